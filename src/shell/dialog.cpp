/*
 * Runs one dialog's life from Show through Close to DoClose, which destroys the object. The
 * `isShowing` flag and the animator's idle state decide which steps apply: Show animates only from
 * idle, and Close either schedules DoClose after the hide clip or runs it at once. Listeners hear
 * onDialogClosed while the dialog still exists and onDialogCompleteClosed after its destruction
 * has been requested.
 */
#include "shell/dialog.h"

#include "ads/admob_controller.h"
#include "engine/animation.h"
#include "engine/engine.h"
#include "shell/timer.h"

namespace {

void ShowBannerBig() {
    if (AdmobController* ads = AdmobController::instance) ads->ShowBannerBig();
}

void HideBannerBig() {
    if (AdmobController* ads = AdmobController::instance) ads->HideBannerBig();
}

}  // namespace

void Dialog::Awake() {
    if (!anim) anim = GetComponent<engine::Animator>();
}

void Dialog::Start() {
    // The handler holds a handle rather than `this`, because the event is raised from a copy after
    // the dialog may already be destroyed.
    completeClosedSubscription_ = onDialogCompleteClosed.Subscribe([self = engine::Ref<Dialog>(this)] {
        if (self) self->OnDialogCompleteClosed();
    });
}

void Dialog::Show() {
    if (anim && IsIdle()) {
        isShowing = true;
        anim->SetTrigger(SHOW_TRIGGER);
        onDialogOpened.Raise(*this);
    }
    ShowBannerBig();  // in every case
}

void Dialog::Close() {
    if (!isShowing) return;
    // Cleared first, so a second Close during the hide clip returns early and the closing events
    // are not scheduled twice.
    isShowing = false;
    closing_ = true;
    // Closed in the step it was shown: it goes straight to hiding instead of first popping in.
    if (anim) anim->ResetTrigger(SHOW_TRIGGER);
    if (anim && IsIdle() && hidingAnimation > 0) {
        anim->SetTrigger(HIDE_TRIGGER);
        Timer::Schedule(*this, hidingAnimation, [this] { DoClose(); });
    } else {
        DoClose();
    }
    HideBannerBig();
}

void Dialog::OnDestroy() {
    // Close has already cleared the flag and hidden the banner, so this acts only on a dialog
    // destroyed while showing.
    if (isShowing) HideBannerBig();
}

void Dialog::DoClose() {
    if (gameObject().IsDestroying()) return;
    onDialogClosed.Raise(*this);
    // Outside a step the engine destroys at once: what is told afterwards must not need this dialog.
    const Event<> completeClosed = onDialogCompleteClosed;
    engine().Destroy(gameObject());
    completeClosed.Raise();
}

void Dialog::Hide() {
    gameObject().SetActive(false);
    // A hidden dialog ignores Close until Show has run again; `closing_` stays false, so the stack
    // still counts it as open.
    isShowing = false;
}

bool Dialog::IsIdle() const { return anim && anim->IsInState(IDLE_STATE); }

void Dialog::OnDialogCompleteClosed() { onDialogCompleteClosed.Unsubscribe(completeClosedSubscription_); }

void Dialog::OnBackKey() {
    if (dialogType != DialogType::Complete) Close();
}

void Dialog::OnButtonCloseClick() {
    if (!isShowing) return;
    onButtonCloseClicked.Raise(*this);
    Close();
}
