/*
 * Places the level map at the newest unlocked level and drives its rating and shop dialogs. Awake
 * fetches the unlocked level and scrolls to it; Start needs that level to decide whether to ask
 * for a rating. The scroll arithmetic sits in static functions that work in UI units, while scene
 * objects hold world units, so ScrollToNewestLevel multiplies by kUi on the way in and divides by
 * it on the way out.
 */
#include "map/map_controller.h"

#include <algorithm>

#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "progress/cutils.h"
#include "progress/level_controller.h"
#include "progress/utils.h"
#include "shell/c_camera.h"
#include "shell/dialog_controller.h"
#include "shell/tab_behaviour.h"

namespace {
constexpr float kUi = engine::kUiUnitsPerWorld;
constexpr float kTargetShare = -0.6f;  // the newest level sits this share of h above the view's bottom edge
}  // namespace

// Falls back on the main camera's half height while no UICamera instance exists.
float UiCameraHeight(engine::Engine& engine) {
    return UICamera::instance ? UICamera::instance->height : engine.MainCamera().halfHeight;
}

MapController::MapController() {
    sceneName = SCENE_NAME;
    music = Music::Type::Home;
}

void MapController::Awake() {
    BaseController::Awake();
    unlockLevel = LevelController::GetUnlockLevel();
    ScrollToNewestLevel();
}

void MapController::Start() {
    BaseController::Start();
    AskForRating();
}

float MapController::ScrollLimit(float h, float contentHeight) {
    // A content shorter than the view does not scroll (rather than being pushed above its place).
    return std::max(0.0f, contentHeight - 2 * h);
}

// The result is zero or negative, as the content moves down to show higher levels. With h = 640
// and a content of 5000 the limit is 3720: a button at 1000 gives target 616 and returns -616, one
// at 4500 gives 4116 and returns -3720, and one at 200 gives a negative target and returns 0.
float MapController::InitialScrollY(float h, int unlockLevel, const std::vector<float>& buttonY, float contentHeight) {
    const int count = static_cast<int>(buttonY.size());
    // An unlocked level below 1 (a damaged store) looks at the first button; no buttons, at the bottom.
    const int i = std::clamp(std::min(unlockLevel - 1, count - 1), 0, std::max(count - 1, 0));
    const float target = (count > 0 ? buttonY[static_cast<size_t>(i)] : 0.0f) + h * kTargetShare;
    const float limit = ScrollLimit(h, contentHeight);
    return target > limit ? -limit : -std::max(target, 0.0f);
}

bool MapController::IsRatingMilestone(int unlockLevel) {
    return unlockLevel == 6 || (unlockLevel >= 7 && unlockLevel % 5 == 0);
}

void MapController::ScrollToNewestLevel() {
    const float h = kUi * UiCameraHeight(engine());
    std::vector<float> buttonY;
    if (levelButtons)
        for (const engine::GameObject* button : levelButtons->children()) buttonY.push_back(button->localPosition.y * kUi);
    const float y = InitialScrollY(h, unlockLevel, buttonY, contentHeight);
    if (scrollArea) {
        // The drag range uses the same limit as InitialScrollY, so the starting offset lies within
        // what the player can reach by dragging.
        scrollArea->minOffset = -ScrollLimit(h, contentHeight) / kUi;
        scrollArea->maxOffset = 0;
    }
    if (content) {
        content->localPosition.x = 0;
        content->localPosition.y = y / kUi;
    }
}

void MapController::AskForRating() {
    if (CUtils::IsGameRated()) return;
    if (!IsRatingMilestone(unlockLevel)) return;
    if (!(CUtils::GetCurrentTime() - Utils::GetAskRateTime() > ASK_RATE_INTERVAL)) return;
    if (DialogController::instance) DialogController::instance->ShowDialog(DialogType::Rate, DialogShow::REPLACE_CURRENT);
}

void MapController::OpenShop() {
    DialogController* dialogs = DialogController::instance;
    if (!dialogs) return;
    Dialog* shop = dialogs->GetDialog(DialogType::Shop);
    if (!shop) return;
    if (auto* tabs = shop->gameObject().GetComponentInChildren<TabBehaviour>(true)) tabs->SetCurrentTab(0);
    dialogs->ShowDialog(shop, DialogShow::REPLACE_CURRENT);
}
