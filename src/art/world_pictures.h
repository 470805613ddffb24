// The worlds' pictures on the level map: what grows beside each world's stretch of the road (a decoration set
// per world, named in data/worlds.json) and the banner that opens a world.
// Registered with the rest by RegisterPictures.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/picture.h"

namespace art {

namespace pic {
inline constexpr std::string_view kWorldBanner = "world/Banner";  // a ribbon with folded tails, light, for tinting
}  // namespace pic

namespace size {
inline constexpr int kWorldBannerW = 512, kWorldBannerH = 160;
}  // namespace size

// The worlds' own scenery pictures, "map/deco/<name>" as the meadow's (MapDecorationName), 160 x 192.
inline constexpr std::array<std::string_view, 10> kWorldDecorations = {
    "Mushroom", "Coral", "Kelp", "Shell", "Lollipop", "Gumdrop", "SnowPine", "Crystal", "LavaRock", "DeadTree"};

// One kind of scenery of a set: its picture, drawn width (UI units) and share of the cells that get something.
struct MapDecorationKind {
    std::string_view name;
    float width = 0;
    float share = 0;  // 0: an unused place in the set
};

// What grows along one world's stretch: up to five kinds, the tint over its ground (its strength in
// `washAlpha`) and the colour of its banner.
struct MapDecorationSet {
    std::string_view name;
    std::array<MapDecorationKind, 5> kinds;
    uint32_t wash = 0xFFFFFF;
    float washAlpha = 0;
    uint32_t banner = 0xFFFFFF;
};

inline constexpr std::array<MapDecorationSet, 6> kMapDecorationSetList = {{
    {"meadow", {{{"Tree", 132, 0.3f}, {"Pine", 118, 0.2f}, {"Bush", 100, 0.22f}, {"Rock", 78, 0.13f}, {"Flowers", 74, 0.15f}}},
     0xFFFFFF, 0.0f, 0x4FB34A},
    {"forest", {{{"Pine", 124, 0.38f}, {"Tree", 132, 0.2f}, {"Mushroom", 80, 0.2f}, {"Bush", 96, 0.14f}, {"Rock", 74, 0.08f}}},
     0x0E4A2A, 0.42f, 0x2E8A57},
    {"reef", {{{"Coral", 110, 0.32f}, {"Kelp", 96, 0.28f}, {"Shell", 70, 0.2f}, {"Rock", 78, 0.2f}, {}}},
     0x1E78C8, 0.5f, 0x2A8FD8},
    {"sweets", {{{"Lollipop", 100, 0.34f}, {"Gumdrop", 78, 0.3f}, {"Flowers", 74, 0.2f}, {"Bush", 96, 0.16f}, {}}},
     0xFFC2E4, 0.84f, 0xE2579E},
    {"glacier", {{{"SnowPine", 120, 0.42f}, {"Crystal", 84, 0.3f}, {"Rock", 78, 0.28f}, {}, {}}},
     0xE6F4FF, 0.62f, 0x4A9BD6},
    {"volcano", {{{"LavaRock", 90, 0.4f}, {"DeadTree", 116, 0.34f}, {"Crystal", 80, 0.26f}, {}, {}}},
     0x2E0E0A, 0.86f, 0xD0482A},
}};

// The set names, in the order above: the values a world's "decorations" may take.
inline constexpr std::array<std::string_view, 6> kMapDecorationSets = {"meadow", "forest", "reef",
                                                                       "sweets", "glacier", "volcano"};

// The set of that name; the meadow's for any other.
const MapDecorationSet& MapDecorationSetNamed(std::string_view name);

void ForEachWorldPictureMaker(const std::function<void(std::string, engine::PictureLibrary::Maker)>& add);

}  // namespace art
