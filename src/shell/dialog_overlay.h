// The full-screen dimming under the dialogs. It is also what keeps the scene behind them from taking a press:
// its interface element covers the screen while any dialog is open, so a press lands on it (or on a dialog's
// buttons in front of it) and never on the field, the cannon or a scene button.
#pragma once

#include "engine/object.h"
#include "progress/event.h"

namespace engine {
class SpriteRenderer;
class UiElement;
}  // namespace engine

class DialogController;

class DialogOverlay : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> overlay;  // the image; taken from its own object when not set
    engine::Ref<engine::UiElement> blocker;       // likewise
    // In front of the dialogs: for a moment after the first dialog opens, a press lands here and does
    // nothing, so a tap meant for the field cannot hit a dialog that pops up under the finger.
    engine::Ref<engine::UiElement> pressGuard;
    float maxAlpha = 1;                           // the image's alpha once faded in
    static constexpr float FADE_SECONDS = 0.2f;
    static constexpr float PRESS_GUARD_SECONDS = 0.3f;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void Show();
    void HideImage();
    bool IsShown() const { return shown_; }

private:
    engine::Ref<DialogController> manager_;
    Event<>::Subscription opened_ = 0;
    Event<>::Subscription closed_ = 0;
    bool shown_ = false;
    float fade_ = 0;  // 0 .. 1
    float guardLeft_ = 0;  // seconds the press guard still stands
};
