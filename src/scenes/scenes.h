// The game's scenes by build index (0 home, 1 map, 2 game) and the object group kept across them.
#pragma once

#include <filesystem>

#include "shell/scene_loading.h"

namespace engine {
class Engine;
}

namespace scenes {

inline constexpr int kHome = SceneLoading::HOME_SCENE;
inline constexpr int kMap = SceneLoading::MAP_SCENE;
inline constexpr int kGame = SceneLoading::GAME_SCENE;

// Registers every scene's builder with the engine; levels are read from `contentDir`/levels.
void RegisterScenes(engine::Engine& engine, const std::filesystem::path& contentDir);

// Scene 1, the level map: one button per level file in `contentDir`/levels (Level_1.json, Level_2.json ...
// up to the first number with no file), on a road that scrolls up the screen.
void BuildMapScene(engine::Engine& engine, const std::filesystem::path& contentDir);

// Makes, once per run, the objects that survive scene changes (the toast strip, the music and sound players,
// the screen fader, the purchaser, the ads controller and the game configuration).
void EnsurePersistentGroup(engine::Engine& engine);

}  // namespace scenes
