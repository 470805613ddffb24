// The level map's scene controller: on entry it scrolls the level column so that the newest unlocked level is
// in view, asks for a rating at fixed unlock milestones, and opens the shop from the shop button.
#pragma once

#include <vector>

#include "engine/object.h"
#include "shell/base_controller.h"

namespace engine {
class Engine;
class ScrollArea;
}  // namespace engine

// The UI camera's fitted height in world units: its orthographic size, half of what it shows from top to
// bottom (6.4 on the fixed 9:16 view the engine draws today).
float UiCameraHeight(engine::Engine& engine);

class MapController : public BaseController {
public:
    static constexpr const char* SCENE_NAME = "MapScene";
    // The rating prompt waits this long (seconds) after the player declined it.
    static constexpr double ASK_RATE_INTERVAL = 1800;

    engine::Ref<engine::GameObject> levelButtons;  // its children are the level buttons, in level order
    // The scrolling content: its local y is the content's anchored position (in world units; 0 shows its
    // bottom edge at the bottom of the view). Its rectangle's height is `contentHeight`, in UI units.
    engine::Ref<engine::GameObject> content;
    float contentHeight = 0;
    engine::Ref<engine::ScrollArea> scrollArea;  // the area that drags and wheels `content`; its limits are set here
    int unlockLevel = 1;

    MapController();
    void Awake() override;
    void Start() override;
    // The shop dialog on its first tab (the boosters), in place of any dialog on screen.
    void OpenShop();

    // The anchored y (UI units, from 0 down to -limit) that brings the button of the newest unlocked level
    // into the lower part of the view. `h`: 100 x the UI camera's height; `buttonY`: the buttons' local y
    // (UI units) in level order.
    static float InitialScrollY(float h, int unlockLevel, const std::vector<float>& buttonY, float contentHeight);
    // How far (UI units) the content scrolls: its height less the view's, never below 0.
    static float ScrollLimit(float h, float contentHeight);
    // The unlocked levels at which the map asks for a rating: 6, then every multiple of 5 from 10 on.
    static bool IsRatingMilestone(int unlockLevel);

private:
    void ScrollToNewestLevel();
    void AskForRating();
};
