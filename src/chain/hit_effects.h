// Effects the chain's hits show: a copy of a template by name (chain/template_names.h) at a ball (or the object
// it touched), moved toward the viewer so it draws over the board, optionally following the ball, removed after
// a time.
#pragma once

#include <glm/vec3.hpp>
#include <string_view>

class Sphere;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

struct HitEffects {
    static constexpr float LIFT = 1.0f;  // toward the viewer

    // A copy of `effect` at `at` (lifted), removed after `lifetime` seconds; 0 leaves the removal to the
    // effect itself. Null for "" (a family's index past its end).
    static engine::GameObject* At(std::string_view effect, engine::Engine& engine, const glm::vec3& at,
                                  float lifetime);
    // The same on `ball`, keeping its lifted place on the ball while the ball lives.
    static engine::GameObject* Following(std::string_view effect, Sphere& ball, float lifetime);
};
