// One dialog on its template object: it animates in and out with the object's animator and destroys its own
// copy once it has closed. The dialog manager (DialogController) makes, stacks and shows it. A dialog shows
// the ads controller's big banner while it is shown and hides it when it closes.
#pragma once

#include <string>

#include "engine/object.h"
#include "progress/event.h"
#include "shell/dialog_type.h"

namespace engine {
class Animator;
class TextRenderer;
}  // namespace engine

class Dialog : public engine::Component {
public:
    static constexpr const char* SHOW_TRIGGER = "show";
    static constexpr const char* HIDE_TRIGGER = "hide";
    static constexpr const char* IDLE_STATE = "Idle";

    // Taken from the dialog's own object when the template leaves it empty.
    engine::Ref<engine::Animator> anim;
    // The length of the hide clip in seconds: the time from the start of closing to the destruction. 0: there
    // is no hide clip and a close is immediate.
    float hidingAnimation = 0;
    engine::Ref<engine::TextRenderer> title;    // may be absent
    engine::Ref<engine::TextRenderer> message;  // may be absent
    Event<Dialog&> onDialogOpened;
    Event<Dialog&> onDialogClosed;
    Event<> onDialogCompleteClosed;
    Event<Dialog&> onButtonCloseClicked;
    DialogType dialogType = DialogType::QuitGame;
    bool isShowing = false;

    void Awake() override;
    // Subclasses run this first.
    void Start() override;
    // A dialog that goes without closing (its scene unloads) takes the big banner with it.
    void OnDestroy() override;
    virtual void Show();
    virtual void Close();
    virtual void OnDialogCompleteClosed();

    void DoClose();
    // Stack mode: out of sight but kept, not closed.
    void Hide();
    bool IsIdle() const;
    bool IsShowing() const { return isShowing; }
    // Close has started and the copy is on its way out; it is never shown again.
    bool IsClosing() const { return closing_; }

    // The back key reached this dialog on top of the stack: any dialog but the level-complete one closes,
    // through the plain close (no button of it runs).
    virtual void OnBackKey();
    // The close button: tells onButtonCloseClicked, then closes.
    void OnButtonCloseClick();

private:
    Event<>::Subscription completeClosedSubscription_ = 0;
    bool closing_ = false;
};
