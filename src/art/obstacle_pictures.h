// The pictures of the obstacles and of the hole's danger look: the wall that comes and goes, the crate and the
// spiked mine that drift across the field, the bubble any ball pops, and the hole in 21 looks from calm (0)
// to alarmed (20), its eyes opening and its rim glowing hotter as the chain nears. Registered with the rest
// by RegisterPictures.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/picture.h"

namespace art {

namespace pic {
inline constexpr std::string_view kObstacleWall = "obstacle/Wall";    // a stone slab, twice as wide as tall
inline constexpr std::string_view kObstacleCrate = "obstacle/Crate";  // a banded wooden crate, square
inline constexpr std::string_view kObstacleMine = "obstacle/Mine";    // a spiked mine, round inside a square
inline constexpr std::string_view kObstacleBubble = "obstacle/Bubble";  // a soap bubble, round
}  // namespace pic

// The hole's looks by danger entry 0 .. 20: "board/Hole/0" ... "board/Hole/20", the size of the plain hole.
inline constexpr int kHoleLooks = 21;
std::string HoleLookName(int entry);

namespace size {
inline constexpr int kObstacleWallW = 256, kObstacleWallH = 128;
inline constexpr int kObstacle = 160;
}  // namespace size

void ForEachObstaclePictureMaker(const std::function<void(std::string, engine::PictureLibrary::Maker)>& add);

}  // namespace art
