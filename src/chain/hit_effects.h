// Effects the chain's hits show: a copy of a registry template at a ball (or the object it touched), moved
// toward the viewer so it draws over the board, optionally following the ball, removed after a time.
#pragma once

#include <glm/vec3.hpp>

#include "chain/mono_utils.h"

class Sphere;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

struct HitEffects {
    static constexpr float LIFT = 1.0f;  // toward the viewer

    // A copy of `effect` at `at` (lifted), removed after `lifetime` seconds; 0 leaves the removal to the
    // effect itself. Null when the registry has no such template.
    static engine::GameObject* At(const MonoUtils::Template& effect, engine::Engine& engine, const glm::vec3& at,
                                  float lifetime);
    // The same on `ball`, keeping its lifted place on the ball while the ball lives.
    static engine::GameObject* Following(const MonoUtils::Template& effect, Sphere& ball, float lifetime);
};
