// Scene 2, the game: one level of the current level number, from the first wave to the end banner.
#pragma once

#include <filesystem>

struct LevelStart;

namespace engine {
class Engine;
}

namespace scenes {

// Builds the game scene reading the level records from `contentDir`/levels.
// `start`: the level given with the scene (null: the progress store's current level, its record from the
// content's levels folder).
void BuildGameScene(engine::Engine& engine, const std::filesystem::path& contentDir,
                    const LevelStart* start = nullptr);

}  // namespace scenes
