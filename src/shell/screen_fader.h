// The dark screen that hides scene changes: it fades in over the running scene, the next scene loads behind
// it, and it fades out again over the new one. It lives in the object group kept across scenes and, while it
// shows, takes every press (nothing behind it can be tapped half-way through a change).
#pragma once

#include <functional>

#include "engine/instance.h"
#include "engine/object.h"

namespace engine {
class Animator;
class PanelRenderer;
class UiElement;
}  // namespace engine

class ScreenFader : public engine::Component, public engine::HasInstance<ScreenFader> {
public:
    static constexpr float DURATION = 0.37f;
    static constexpr const char* FADE_OUT_TRIGGER = "fade_out";
    static constexpr const char* FADE_IN_TRIGGER = "fade_in";
    static constexpr const char* OUT_STATE = "ScreenFader_Out";
    static constexpr const char* IN_STATE = "ScreenFader_In";

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::PanelRenderer> image;   // the full-screen dark picture
    engine::Ref<engine::UiElement> blocker;     // takes presses while the picture shows

    void Awake() override { ClaimInstance(this); }
    void OnSceneLoaded() override;
    void LateUpdate() override;

    // Darkens the screen; `onComplete` runs once it is dark.
    void FadeOut(std::function<void()> onComplete = {});
    // Clears the screen; `onComplete` runs once it is clear.
    void FadeIn(std::function<void()> onComplete = {});
    // Darkens the screen, then loads the scene at `sceneIndex`.
    void GotoScene(int sceneIndex);
    bool IsShowing() const;

    static ScreenFader& Create(engine::Engine& engine);

private:
    void SetImageEnabled(bool on);
};
