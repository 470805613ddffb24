// One level on the map: its number, and by the stored progress whether it can be played (levels up to the
// highest unlocked one), the best stars of a passed level, and the highlight of the newest unlocked level.
// A tap starts the level.
#pragma once

#include <functional>
#include <string>

#include "engine/instance.h"
#include "engine/object.h"
#include "shell/scene_loading.h"

namespace engine {
class Engine;
class TextRenderer;
}  // namespace engine

class LevelButton : public engine::Component, public engine::HasInstance<LevelButton> {
public:
    using Template = std::function<engine::GameObject&(engine::Engine&)>;

    static constexpr int GAME_SCENE = SceneLoading::GAME_SCENE;

    engine::Ref<engine::GameObject> stars;  // the star group, hidden until the level is passed
    engine::Ref<engine::GameObject> star1, star2, star3;
    Template starEffect;  // the highlight of the newest unlocked level
    int level = 0;        // set before the first frame: its place among its siblings + 1
    engine::Ref<engine::TextRenderer> levelText;
    // Why `level` cannot be played (the level loader's message), empty when it can; unset, every level can.
    std::function<std::string(int level)> levelProblem;

    static constexpr const char* CANNOT_PLAY_TEXT = "LEVEL_CANNOT_BE_PLAYED";  // the toast's text, by key
    static constexpr float TOAST_SECONDS = 3.0f;

    void Awake() override { ClaimInstance(this); }
    void Start() override;
    // Stores the level as the one to play and goes to the game behind the fader; a level whose record cannot be
    // played is not started: the player is told so in a toast and stays on the map.
    void OnClick();
};
