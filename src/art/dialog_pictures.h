// The pictures of the dialogs: panels at the two sizes the dialogs use, the title ribbon, the icons of their
// round buttons and toggles, and the dimming drawn behind them. Registered with the rest by RegisterPictures.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/picture.h"

namespace art {

namespace pic {
inline constexpr std::string_view kDialogPanelTall = "dialog/Panel/Tall";  // pause, continue, level complete
inline constexpr std::string_view kDialogPanelWide = "dialog/Panel/Wide";  // messages and questions
inline constexpr std::string_view kDialogRibbon = "dialog/Ribbon";         // the title ribbon across a panel's top
inline constexpr std::string_view kDialogOverlay = "dialog/Overlay";       // the dimming, stretched over the screen
}  // namespace pic

// Icons drawn on top of a round button (RoundButtonPictureName), the top bar's pause button among them: white
// with a dark outline; the toggles' off icons are greyed and struck through.
inline constexpr std::array<std::string_view, 15> kDialogIconNames = {
    "Pause", "Resume", "Replay", "Map",  "Close",     "SoundOn",    "SoundOff",
    "MusicOn", "MusicOff", "Next", "MoreGames", "Fullscreen", "Windowed", "AimOn", "AimOff"};
std::string DialogIconName(std::string_view icon);  // "dialog/icon/<name>"

namespace size {
// One picture pixel per UI unit: a panel drawn 5.8 x 8 world units wide is 580 x 800. Both are tall enough to
// hold their content above and below the big banner in the middle of the screen (320 x 100 units).
inline constexpr int kDialogPanelW = 580, kDialogPanelTallH = 800, kDialogPanelWideH = 560;
inline constexpr int kDialogRibbonW = 480, kDialogRibbonH = 150;
inline constexpr int kDialogIcon = 128;
inline constexpr int kDialogOverlayW = 180, kDialogOverlayH = 320;  // smooth, so a small picture stretches well
}  // namespace size

void ForEachDialogPictureMaker(const std::function<void(std::string, engine::PictureLibrary::Maker)>& add);

}  // namespace art
