/*
 * Makes hit effects from templates: At places a copy and times its removal, and Following builds
 * on it, adding the component that tracks the ball.
 */
#include "chain/hit_effects.h"

#include "chain/follow_object.h"
#include "chain/sphere.h"
#include "chain/template_names.h"
#include "engine/engine.h"

namespace {
const glm::vec3 kLift{0.0f, 0.0f, -HitEffects::LIFT};
}

engine::GameObject* HitEffects::At(std::string_view effect, engine::Engine& engine, const glm::vec3& at,
                                   float lifetime) {
    engine::GameObject* made = templates::Make(effect, engine);
    if (!made) return nullptr;
    made->SetPosition(at + kLift);
    if (lifetime > 0.0f) engine.Destroy(*made, lifetime);
    return made;
}

engine::GameObject* HitEffects::Following(std::string_view effect, Sphere& ball, float lifetime) {
    engine::GameObject* made = At(effect, ball.engine(), ball.position(), lifetime);
    if (!made) return nullptr;
    engine::GameObject* target = &ball.gameObject();
    made->AddComponentWith<FollowObject>([target](FollowObject& f) {
        f.target = target;
        // The same lift as in At, so the first follow does not shift the effect in depth.
        f.offset = kLift;
    });
    return made;
}
