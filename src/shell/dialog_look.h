// How a dialog looks while its animator is in "show", at rest and in "hide": it pops in from a smaller size
// and fades, and shrinks away when it closes. Drawing reads the animator's state; the rules never read this.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/color.h"
#include "engine/object.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

class Dialog;

class DialogLook : public engine::Component {
public:
    engine::Ref<Dialog> dialog;  // taken from its own object when not set

    // The standard animator of a dialog: "Idle" at rest, the trigger "show" plays "Show" back to "Idle", the
    // trigger "hide" plays "Hide" (hideSeconds long, which the dialog's hidingAnimation must match).
    static engine::Animator& AddAnimator(engine::GameObject& dialogObject, float showSeconds, float hideSeconds);
    static constexpr float SHOW_SECONDS = 0.3f;
    static constexpr float HIDE_SECONDS = 0.2f;
    static constexpr const char* SHOW_STATE = "Show";
    static constexpr const char* HIDE_STATE = "Hide";

    void Awake() override;
    void LateUpdate() override;

private:
    struct Tinted {
        engine::Ref<engine::Renderer> renderer;
        float alpha = 1;   // its colour's own alpha
        float second = 1;  // its outline's or border's
    };
    void CollectRenderers(engine::GameObject& object);
    void Apply(float scale, float alpha);
    std::vector<Tinted> renderers_;
    bool collected_ = false;
    glm::vec3 restScale_{1, 1, 1};
};
