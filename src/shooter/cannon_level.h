// The cannon level: which family of cannon animations ("idle1", "ban1" ...) the shooter and the cannon play.
// It lives with the shooter, the lowest of the two, so the cannon's hit effects above it read the same value.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine_local.h"

struct GetCanonData {
    static inline engine::SceneLocal<int> i{1};
};

// "idle" + cannon level, "ban" + cannon level ...
inline std::string CannonAnimationName(std::string_view name, int cannonLevel = GetCanonData::i) {
    return std::string(name) + std::to_string(cannonLevel);
}
