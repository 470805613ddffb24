// The pictures of the level map: the meadow the journey crosses (it tiles top to bottom), the road between
// the levels, the level buttons in their two looks, the glow that marks the newest level, the trees and
// stones along the road, the flag at the road's end, the bars at the top and bottom and their icons.
// Registered with the rest by RegisterPictures.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/picture.h"

namespace art {

namespace pic {
inline constexpr std::string_view kMapGround = "map/Ground";          // tiles vertically, fully opaque
inline constexpr std::string_view kMapRoad = "map/Road";              // a road section: uniform along x, edges at top and bottom
inline constexpr std::string_view kMapRoadDash = "map/RoadDash";      // the dashes along the road's middle
inline constexpr std::string_view kMapNodeOpen = "map/Node/Open";     // a level that can be played
inline constexpr std::string_view kMapNodeLocked = "map/Node/Locked"; // a level not reached yet
inline constexpr std::string_view kMapGlow = "map/Glow";              // soft light behind the newest level
inline constexpr std::string_view kMapPulse = "map/Pulse";            // the ring that spreads out from it
inline constexpr std::string_view kMapSparkle = "map/Sparkle";        // a four-pointed twinkle
inline constexpr std::string_view kMapPointer = "map/Pointer";        // the arrow bobbing over the newest level
inline constexpr std::string_view kMapFlag = "map/Flag";              // the goal at the road's end
inline constexpr std::string_view kMapHeader = "map/Header";          // the top bar (its shadow below it)
inline constexpr std::string_view kMapFooter = "map/Footer";          // the bottom bar (its shadow above it)
}  // namespace pic

// What grows beside the road: "map/deco/<name>".
inline constexpr std::array<std::string_view, 5> kMapDecorations = {"Tree", "Pine", "Bush", "Rock", "Flowers"};
std::string MapDecorationName(std::string_view name);

// White icons with a dark outline for round buttons: "map/icon/<name>".
inline constexpr std::array<std::string_view, 2> kMapIconNames = {"Home", "Shop"};
std::string MapIconName(std::string_view icon);

namespace size {
inline constexpr int kMapGroundW = 720, kMapGroundH = 1280;  // one screen: one pixel per UI unit
inline constexpr int kMapRoadW = 32, kMapRoadH = 128;
inline constexpr int kMapRoadDashW = 64, kMapRoadDashH = 24;
inline constexpr int kMapNode = 192;
inline constexpr int kMapGlow = 256;
inline constexpr int kMapPulse = 256;
inline constexpr int kMapSparkle = 64;
inline constexpr int kMapPointerW = 96, kMapPointerH = 112;
inline constexpr int kMapFlagW = 224, kMapFlagH = 256;
inline constexpr int kMapBarW = 720, kMapHeaderH = 150, kMapFooterH = 180;
inline constexpr int kMapDecoW = 160, kMapDecoH = 192;
inline constexpr int kMapIcon = 128;
}  // namespace size

void ForEachMapPictureMaker(const std::function<void(std::string, engine::PictureLibrary::Maker)>& add);

}  // namespace art
