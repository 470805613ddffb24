// What the runner reads off the screen between two steps, the way a player sees it: the scene, the dialogs
// open on it, the buttons a tap can reach, and where the cannon takes a press. The replay's taps, the dumps
// and the autoplay's screens all read it here.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/draw_list.h"

#include "shell/dialog_type.h"

namespace engine {
class Engine;
}

namespace app {

// The replay's name for a tap on the cannon's press area (a collider, not a button).
inline constexpr std::string_view kCannonTap = "cannon";

// The cannon's press area as the shooter built it (its pivot when it has none), in world units; none while
// the scene has no cannon.
std::optional<glm::vec2> CannonPressPoint(const engine::Engine& engine);

// Where a tap on `name` lands now: the cannon's press area for "cannon", else the centre of the button of
// that tap name that a press would reach (engine::TappableButton); none when nothing of that name can be
// tapped now.
std::optional<glm::vec2> TapPointOf(const engine::Engine& engine, std::string_view name);

// The tap names of the buttons a press would reach now, sorted, each once.
std::vector<std::string> TappableNames(const engine::Engine& engine);

// A rectangle of the screen in pixels: its top-left corner (x right, y down from the screen's top edge), width
// and height.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
};
// Where a rectangle of the world lies on the screen now.
PixelRect ToScreenPixels(const engine::Engine& engine, const engine::WorldRect& world);

// The press area of each button a press would reach now, by tap name (the one a tap on that name lands on),
// sorted by name, in screen pixels.
std::vector<std::pair<std::string, PixelRect>> TappableRects(const engine::Engine& engine);

// The ads on the screen (as AdsOnScreen) with where each covers it in screen pixels, where the network tells.
std::vector<std::pair<std::string, PixelRect>> AdRects(const engine::Engine& engine);

// The open dialogs of the running scene, bottom first (none without a dialog manager).
std::vector<DialogType> OpenDialogTypes();

// The ads on the screen (AdmobController::ShowingAds): "banner", "bigBanner", "interstitial", "rewarded".
std::vector<std::string> AdsOnScreen();
// An interstitial or a rewarded video covers the screen.
bool FullScreenAdOnScreen();


// The highest N of the "level-N" buttons in the scene (active ones, reachable or not), 0 when there is none.
int LastLevelButton(const engine::Engine& engine);

}  // namespace app
