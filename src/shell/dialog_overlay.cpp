/*
 * Follows the dialog controller's opened and closed events and fades the dimming image
 * accordingly. Show and HideImage set the target and switch the press-taking elements at once;
 * LateUpdate moves the fade towards that target and counts the press guard down.
 */
#include "shell/dialog_overlay.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/ui.h"
#include "shell/dialog_controller.h"

void DialogOverlay::Awake() {
    if (!overlay) overlay = GetComponent<engine::SpriteRenderer>();
    if (!blocker) blocker = GetComponent<engine::UiElement>();
    // Taken before LateUpdate starts writing this alpha, so it is the full strength of the fade.
    if (overlay) maxAlpha = overlay->color.a;
    HideImage();
    fade_ = 0;
    if (overlay) overlay->SetEnabled(false);
    if (pressGuard) pressGuard->SetEnabled(false);
}

void DialogOverlay::Start() {
    DialogController* manager = DialogController::instance;
    if (!manager) return;
    manager_ = manager;
    opened_ = manager->onDialogsOpened.Subscribe([this] { Show(); });
    closed_ = manager->onDialogsClosed.Subscribe([this] { HideImage(); });
    // A dialog opened in the step this overlay was made in came before the subscription.
    if (manager->IsDialogShowing()) Show();
}

void DialogOverlay::OnDestroy() {
    // Set only once Start has subscribed, so without it there is nothing to undo.
    if (!manager_) return;
    manager_->onDialogsOpened.Unsubscribe(opened_);
    manager_->onDialogsClosed.Unsubscribe(closed_);
}

void DialogOverlay::Show() {
    // Only the change from hidden to shown starts the guard; a repeated Show does not extend it.
    if (!shown_ && pressGuard) {
        guardLeft_ = PRESS_GUARD_SECONDS;
        pressGuard->SetEnabled(true);
    }
    shown_ = true;
    if (overlay) overlay->SetEnabled(true);
    if (blocker) blocker->SetEnabled(true);
}

void DialogOverlay::HideImage() {
    shown_ = false;
    guardLeft_ = 0;
    if (pressGuard) pressGuard->SetEnabled(false);
    if (blocker) blocker->SetEnabled(false);
}

// The dimming fades in and out; the blocker switches at once, so a press in the fade-out already goes through.
void DialogOverlay::LateUpdate() {
    if (guardLeft_ > 0) {
        guardLeft_ -= Time().deltaTime;
        if (guardLeft_ <= 0 && pressGuard) pressGuard->SetEnabled(false);
    }
    const float step = Time().deltaTime / FADE_SECONDS;
    // A step of 0.05 s moves the fade by 0.25, and a reversal halfway continues from the current
    // value.
    fade_ = std::clamp(fade_ + (shown_ ? step : -step), 0.0f, 1.0f);
    if (!overlay) return;
    overlay->color.a = maxAlpha * fade_;
    overlay->SetEnabled(fade_ > 0);
}
