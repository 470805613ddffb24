// Scene changes by build index, behind the screen fader when asked (it darkens the screen, the scene loads
// while nothing shows, and the new scene fades in).
#pragma once

namespace engine {
class Engine;
}

class SceneLoading {
public:
    // The game's scenes by build index; every module that changes scenes names them from here.
    static constexpr int HOME_SCENE = 0;
    static constexpr int MAP_SCENE = 1;
    static constexpr int GAME_SCENE = 2;

    // With the fader: the fader's GotoScene; without (or with no fader in this run): DoLoadScene at once.
    static void LoadScene(engine::Engine& engine, int sceneIndex, bool useScreenFader);
    // Replaces the running scene with the one at `sceneIndex` (at the end of the current step). False, with a
    // log line, when the game has no such scene.
    static bool DoLoadScene(engine::Engine& engine, int sceneIndex);
    // LoadScene of the running scene's index.
    static void ReloadScene(engine::Engine& engine, bool useScreenFader);
};
