// Positions, directions and velocities must be finite numbers: an infinite or NaN one entering the engine would
// poison every sum it takes part in (a contact grid of infinite size, a shot that never lands). The engine
// checks at the places such values come in.
#pragma once

#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

inline bool IsFinite(float v) { return std::isfinite(v); }
inline bool IsFinite(const glm::vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool IsFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace engine
