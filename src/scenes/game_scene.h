// Scene 2, the game: one level of the current level number, from the first wave to the end banner.
#pragma once

#include <filesystem>

namespace engine {
class Engine;
}

namespace scenes {

// Builds the game scene reading the level records from `contentDir`/levels.
void BuildGameScene(engine::Engine& engine, const std::filesystem::path& contentDir);

// The same with the content folder found next to the program (its "data" folder), as the game does.
void BuildGame(engine::Engine& engine);

// The content folder: the first "data" folder holding "levels" beside the program or above it.
std::filesystem::path FindContentDir();

}  // namespace scenes
