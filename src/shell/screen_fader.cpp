/*
 * Covers a scene change with a dark panel driven by an animator. GotoScene fades out, then asks
 * for the load; OnSceneLoaded starts the fade back in. Triggers move the animator between states,
 * LateUpdate turns the state into darkness, and delayed calls of the same DURATION mark the end of
 * each fade.
 */
#include "shell/screen_fader.h"

#include <algorithm>

#include "art/draw_layers.h"
#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/ui.h"
#include "shell/scene_loading.h"

namespace {
// Larger than any window shape's view, so no edge of the scene shows through.
constexpr glm::vec2 kCover{60.0f, 60.0f};
const engine::Color kDark = engine::Color::Rgb(0x0b0816);
}  // namespace

ScreenFader& ScreenFader::Create(engine::Engine& engine) {
    engine::GameObject& root = engine.CreateObject("ScreenFader");
    root.localPosition = {0, 0, art::layer::kScreenFader};
    auto& animator = root.AddComponent<engine::Animator>();
    // This state gets length 0, so LateUpdate measures the darkening by StateTime against
    // DURATION; the In state has a real length and uses NormalizedTime.
    animator.AddState({OUT_STATE, 0.0f, ""});
    animator.AddState({IN_STATE, DURATION, "Idle"});
    animator.AddTransition({"", OUT_STATE, FADE_OUT_TRIGGER, "", true});
    animator.AddTransition({OUT_STATE, IN_STATE, FADE_IN_TRIGGER, "", true});
    auto& panel = root.AddComponent<engine::PanelRenderer>(kCover, kDark.WithAlpha(0), 0.0f);
    panel.SetEnabled(false);
    auto& block = root.AddComponent<engine::UiElement>();
    block.size = kCover;
    block.SetEnabled(false);
    auto& fader = root.AddComponent<ScreenFader>();
    fader.anim = &animator;
    fader.image = &panel;
    fader.blocker = &block;
    return fader;
}

void ScreenFader::SetImageEnabled(bool on) {
    if (image) image->SetEnabled(on);
    if (blocker) blocker->SetEnabled(on);
}

bool ScreenFader::IsShowing() const { return image && image->enabled(); }

void ScreenFader::FadeOut(std::function<void()> onComplete) {
    if (anim) anim->SetTrigger(FADE_OUT_TRIGGER);
    // On from the start of the fade, so presses are blocked while the screen is still darkening.
    SetImageEnabled(true);
    Invoke("FadeOut", DURATION, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void ScreenFader::FadeIn(std::function<void()> onComplete) {
    if (anim) anim->SetTrigger(FADE_IN_TRIGGER);
    Invoke("FadeIn", DURATION, [this, onComplete = std::move(onComplete)] {
        // Switched off before the callback, so a callback that starts a new fade-out keeps its
        // panel and blocker.
        SetImageEnabled(false);
        if (onComplete) onComplete();
    });
}

void ScreenFader::GotoScene(int sceneIndex) {
    // A scene the game does not have leaves the running one: the screen clears again.
    FadeOut([this, sceneIndex] {
        // Without a load OnSceneLoaded would not come, and the screen would stay dark.
        if (!SceneLoading::DoLoadScene(engine(), sceneIndex)) FadeIn();
    });
}

void ScreenFader::OnSceneLoaded() {
    // A scene loaded without the fader finds the animator in another state and causes no fade.
    if (anim && anim->IsInState(OUT_STATE)) FadeIn();
}

// The picture's darkness follows the animation: rising while fading out, full while out, falling back in.
void ScreenFader::LateUpdate() {
    if (!image || !anim) return;
    // Stays 0 in any other state. Halfway through fading out, at 0.185 s, alpha is 0.5; a quarter
    // into fading in it is 0.75.
    float alpha = 0.0f;
    if (anim->IsInState(OUT_STATE))
        alpha = std::min(1.0f, anim->StateTime() / DURATION);
    else if (anim->IsInState(IN_STATE))
        alpha = 1.0f - anim->NormalizedTime();
    image->color = kDark.WithAlpha(alpha);
}
