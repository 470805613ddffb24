// Scene 2, the game: one level of the current level number, from the first wave to the end banner.
#pragma once

#include <filesystem>

namespace engine {
class Engine;
}

namespace scenes {

// Builds the game scene reading the level records from `contentDir`/levels.
void BuildGameScene(engine::Engine& engine, const std::filesystem::path& contentDir);

}  // namespace scenes
