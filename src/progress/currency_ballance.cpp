// The balance label listens to the currency events from its first frame until it is destroyed.
#include "progress/currency_ballance.h"

#include <string>

#include "engine/renderers.h"
#include "progress/currency_controller.h"

// Covers an object destroyed without OnDestroy; after OnDestroy this call finds no subscription
// and does nothing.
CurrencyBallance::~CurrencyBallance() { StopListening(); }

void CurrencyBallance::Awake() { ClaimInstance(this); }

void CurrencyBallance::Start() {
    UpdateBalance();
    // The handler captures `this`, so it must be removed before the object dies. The guard keeps a
    // repeated Start from subscribing twice and losing the first subscription.
    if (!subscription_) subscription_ = CurrencyController::onBalanceChanged->Subscribe([this] { OnBalanceChanged(); });
}

void CurrencyBallance::OnDestroy() { StopListening(); }

void CurrencyBallance::UpdateBalance() {
    auto* label = GetComponent<engine::TextRenderer>();
    if (!label) return;
    label->text = std::to_string(CurrencyController::GetBalance());
}

void CurrencyBallance::OnBalanceChanged() { UpdateBalance(); }

// Resetting the optional makes further calls harmless.
void CurrencyBallance::StopListening() {
    if (!subscription_) return;
    CurrencyController::onBalanceChanged->Unsubscribe(*subscription_);
    subscription_.reset();
}
