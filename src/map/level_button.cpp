/*
 * Dresses a level button from the stored progress and starts its level on a tap. Start derives the
 * level number from the button's place among its siblings, then compares it with the highest
 * unlocked level to pick the locked, passed or newest look. OnClick reuses that number, so it
 * depends on Start having run.
 */
#include "map/level_button.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/log.h"
#include "engine/renderers.h"
#include "map/c_button.h"
#include "progress/level_controller.h"
#include "progress/run_state.h"
#include "shell/localization.h"
#include "shell/scene_loading.h"
#include "shell/toast.h"

namespace {

// Without a parent the index is 0, which makes the button level 1.
int SiblingIndex(const engine::GameObject& o) {
    const engine::GameObject* parent = o.parent();
    if (!parent) return 0;
    const auto& siblings = parent->children();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), &o) - siblings.begin());
}

}  // namespace

void LevelButton::Start() {
    level = SiblingIndex(gameObject()) + 1;
    if (levelText) levelText->text = std::to_string(level);

    const int unlocked = LevelController::GetUnlockLevel();
    if (level > unlocked) {
        if (auto* button = GetComponent<CButton>()) button->SetActiveState(false);
    } else if (level < unlocked) {
        if (stars) stars->SetActive(true);
        const int s = LevelController::GetNumStar(level, 1);
        // Exactly 1, 2 or 3 select the images; any other stored value shows none of them.
        if (s >= 1 && s <= 3) {
            if (star1) star1->SetActive(true);
            if (star2 && s >= 2) star2->SetActive(true);
            if (star3 && s == 3) star3->SetActive(true);
        }
    }

    if (level == unlocked) {
        if (starEffect) {
            engine::GameObject& effect = starEffect(engine());
            // Parented first, then placed in world space at the button's position with z lowered
            // by 1, in front of it.
            effect.SetParent(&gameObject(), false);
            effect.SetPosition(gameObject().Position() + glm::vec3(0, 0, -1));
            effect.SetRotation(glm::quat(1, 0, 0, 0));
        }
        RunState::rubyIncreaseFlag = false;
    }
}

void LevelButton::OnClick() {
    if (const std::string why = levelProblem ? levelProblem(level) : std::string(); !why.empty()) {
        engine::Log("Level " + std::to_string(level) + " cannot be played: " + why);
        RunState::unplayableLevel = "level " + std::to_string(level) + ": " + why;
        if (Toast::instance) Toast::instance->ShowMessage(Localization::Get(CANNOT_PLAY_TEXT), TOAST_SECONDS);
        return;
    }
    // Must precede the flag below, which reads this value back: with level 5 unlocked, playing 3
    // gives false and playing 5 gives true.
    LevelController::SetCurrentLevel(level);
    SceneLoading::LoadScene(engine(), GAME_SCENE, true);
    // Read back from the store, not from this button: without a step running, the load above has already
    // replaced the scene this button was in.
    RunState::rubyIncreaseFlag = LevelController::GetCurrentLevel() >= LevelController::GetUnlockLevel();
}
