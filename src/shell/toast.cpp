/*
 * Shows queued messages through a cycle of delayed calls: Show, Hide after the message's time,
 * CompleteHiding a second later, then the next message. isShowing stays true for the whole cycle,
 * so ShowMessage starts one only when none is running. Show sets the animator's "show" flag and
 * Hide clears it; LateUpdate turns that flag into the alpha of strip and text.
 */
#include "shell/toast.h"

#include <algorithm>

#include "art/draw_layers.h"
#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/screen_fit.h"

namespace {
constexpr float kUi = engine::kUiUnitsPerWorld;
constexpr float kFadeSeconds = 0.25f;
}  // namespace

void Toast::Awake() { ClaimInstance(this); }

void Toast::SetChildrenActive(bool on) {
    for (engine::GameObject* child : gameObject().children()) child->SetActive(on);
}

void Toast::ShowMessage(std::string msg, float time) {
    // Queued even when the strip is idle, so there is one path to the screen and messages keep
    // their order.
    queue.push({std::move(msg), time});
    if (!isShowing) ShowOldestToast();
}

void Toast::SetMessage(const std::string& msg) {
    if (!messageTransform) return;
    if (auto* text = messageTransform->GetComponent<engine::TextRenderer>()) text->text = msg;
}

void Toast::Show(const AToast& aToast) {
    // The text goes in first because the strip's width is measured from it below.
    SetMessage(aToast.msg);
    if (backgroundTransform && messageTransform) {
        auto* panel = backgroundTransform->GetComponent<engine::PanelRenderer>();
        auto* text = messageTransform->GetComponent<engine::TextRenderer>();
        if (panel && text) panel->size.x = text->PreferredWidth() + 30 / kUi;  // height kept
    }
    SetChildrenActive(true);
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("show", true);
    // A message with a time of 2 holds the strip for 3 s: 2 until Hide, 1 until CompleteHiding.
    Invoke("Hide", aToast.time, [this] { Hide(); });
    isShowing = true;
}

void Toast::Hide() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("show", false);
    // The wait must outlast the 0.25 s fade, or the children would be switched off while still
    // visible.
    Invoke("CompleteHiding", 1, [this] { CompleteHiding(); });
}

void Toast::CompleteHiding() {
    SetChildrenActive(false);
    // Cleared before the next message starts, because Show sets it again; in the other order it
    // would end up false with a message on screen.
    isShowing = false;
    ShowOldestToast();
}

void Toast::ShowOldestToast() {
    if (queue.empty()) return;
    // Copied out because pop destroys the front element, and Show takes its argument by reference.
    AToast next = queue.front();
    queue.pop();
    Show(next);
}

// The strip fades in while "show" is set and out while it is not.
void Toast::LateUpdate() {
    auto* animator = GetComponent<engine::Animator>();
    const bool shown = animator && animator->GetBool("show");
    const float step = Time().deltaTime / kFadeSeconds;
    // A deltaTime of 0.05 gives a step of 0.2, so a full fade takes five such frames. A change of
    // direction continues from the current alpha.
    alpha_ = std::clamp(alpha_ + (shown ? step : -step), 0.0f, 1.0f);
    if (backgroundTransform)
        if (auto* panel = backgroundTransform->GetComponent<engine::PanelRenderer>()) panel->color.a = 0.85f * alpha_;
    if (messageTransform)
        if (auto* text = messageTransform->GetComponent<engine::TextRenderer>()) text->color.a = alpha_;
}

Toast& Toast::Create(engine::Engine& engine) {
    engine::GameObject& root = engine.CreateObject("Toast");
    root.localPosition = {0, -5.3f, art::layer::kToast};
    root.AddComponentWith<engine::ScreenFit>([](engine::ScreenFit& f) { f.mode = engine::ScreenFit::Mode::Bottom; });
    auto& animator = root.AddComponent<engine::Animator>();
    animator.AddState({"Show", 0.25f, ""});
    animator.AddState({"Hide", 0.25f, "Idle"});
    animator.AddTransition({"", "Show", "", "show", true});
    animator.AddTransition({"Show", "Hide", "", "show", false});

    engine::GameObject& bg = engine.CreateObject("Background", &root);
    bg.localPosition = {0, 0, 0};
    auto& panel = bg.AddComponent<engine::PanelRenderer>(glm::vec2{2, 64 / kUi}, engine::Color::Rgb(0x1d1830, 0));
    panel.cornerRadius = 32 / kUi;
    panel.order = 0;
    engine::GameObject& msg = engine.CreateObject("Message", &root);
    msg.localPosition = {0, 0, -0.01f};
    auto& text = msg.AddComponent<engine::TextRenderer>("", 30 / kUi, engine::kWhite.WithAlpha(0));
    text.order = 1;

    auto& toast = root.AddComponent<Toast>();
    toast.backgroundTransform = &bg;
    toast.messageTransform = &msg;
    // Only the children are switched off; the root, with the animator and this component, stays
    // active.
    toast.SetChildrenActive(false);
    return toast;
}
