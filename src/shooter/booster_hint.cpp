/*
 * Shows a panel once: Start hides it and decides whether it is still owed, Update waits until the
 * clock runs and no other tip is up, then records it and schedules Hide.
 */
#include "shooter/booster_hint.h"

#include "chain/sphere_controller.h"
#include "progress/utils.h"

void BoosterHint::Start() {
    if (!content) return;
    content->SetActive(false);
    waiting_ = !Utils::IsBoosterHintShown();
}

void BoosterHint::Update() {
    if (!waiting_ || Board::Of(*this).ClockHeld() || (otherTipShowing && otherTipShowing())) return;
    waiting_ = false;
    if (Utils::IsBoosterHintShown()) return;  // said meanwhile by the footer's first-time card
    Utils::ShowBoosterHint();
    if (content) content->SetActive(true);
    Invoke("Hide", showTime, [this] { Hide(); });
}

void BoosterHint::Hide() {
    if (content) content->SetActive(false);
}
