// The chain demo: one level's chains alone on its backdrop, rolling from the tracer through every wave,
// with no cannon and no match rules. For looking at the chain's motion and spawning.
#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace scenes {

inline constexpr int kChainDemo = 100;  // a build index no real scene uses

// Reads `levelsFolder`/Level_N.json and registers the demo scene for it. False, with the loader's
// message in `error`, when the level is refused.
bool RegisterChainDemo(engine::Engine& engine, const std::filesystem::path& levelsFolder, int level,
                       std::string& error);

}  // namespace scenes
