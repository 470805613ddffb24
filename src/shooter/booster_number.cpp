// The counter label follows the stored count from its first frame until it is destroyed.
#include "shooter/booster_number.h"

#include <string>

#include "engine/renderers.h"
#include "progress/utils.h"

// Repeats the OnDestroy cleanup, because the subscribed callback holds a raw this and must not
// outlive the object.
BoosterNumber::~BoosterNumber() { StopListening(); }

void BoosterNumber::Start() {
    Show();
    // A repeated Start only refreshes the label; subscribing again would overwrite the handle
    // needed to remove the first callback.
    if (subscription_) return;
    subscription_ = Utils::onBoosterNumberChanged->Subscribe([this](int id) {
        if (id == boosterID) Show();
    });
}

void BoosterNumber::OnDestroy() { StopListening(); }

void BoosterNumber::Show() {
    const int count = Utils::GetBoosterNumber(boosterID);
    if (auto* label = GetComponent<engine::TextRenderer>()) label->text = std::to_string(count);
    const bool empty = count <= 0;
    if (countBadge) countBadge->SetActive(!empty);
    if (emptyBadge) emptyBadge->SetActive(empty);
}

void BoosterNumber::StopListening() {
    if (!subscription_) return;
    Utils::onBoosterNumberChanged->Unsubscribe(*subscription_);
    // Clearing the handle makes the second call, from OnDestroy or the destructor, do nothing.
    subscription_.reset();
}
