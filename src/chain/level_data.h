// The level records: one `Attacks` per level with its waves, item drops, cannon, path nodes and scene objects,
// plus the colour-count entry of the board. Plain records; defaults are those of a freshly made record.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "chain/sphere_types.h"
#include "chain/template_names.h"

// The cannon kinds; the shooter names this `BallShooter::Type`.
enum class ShooterType : int32_t {
    Rotate = 0,
    Up = 1,
    Down = 2,
};

struct ItemConfig {
    int32_t maxItems = 5;
    float randomCoef = 30.0f;
    int32_t minExplodeBalls = 4;
    float gapTime = 11.0f;
    // The six drop templates by index (3 is the near-hole item); empty: DEFAULT_ITEMS.
    std::vector<std::string> items;

    // The item templates a level may name, and the game's own six, in weight order.
    static constexpr std::array<std::string_view, 9> ITEM_TEMPLATES = {
        templates::kItemArrow, templates::kItemLaser,    templates::kItemBomb,     templates::kItemColor,
        templates::kItemMultiColor, templates::kItemPause, templates::kItemBackward, templates::kItemRainBomb,
        templates::kItemCoin};
    static constexpr std::array<std::string_view, 6> DEFAULT_ITEMS = {
        templates::kItemBomb,     templates::kItemArrow,      templates::kItemColor,
        templates::kItemBackward, templates::kItemMultiColor, templates::kItemRainBomb};
    static constexpr size_t ITEM_COUNT = DEFAULT_ITEMS.size();
    // The names the level's drops use.
    std::vector<std::string> ItemNames() const {
        if (!items.empty()) return items;
        return {DEFAULT_ITEMS.begin(), DEFAULT_ITEMS.end()};
    }
};

// One wave. A non-empty `listBalls` makes it a listed wave and the random-wave counts are then unused.
struct Attack {
    std::string listBalls;
    int32_t ballFrom = 0;
    int32_t ballTo = 0;
    float delay = 0.0f;
    int32_t numHidden = 0;
    int32_t numBlack = 0;
    int32_t numGhost = 0;
    int32_t numStone = 0;

    bool IsRandom() const { return listBalls.empty(); }
};

// One path's authored nodes, world positions from entrance to hole.
using PathNodes = std::vector<glm::vec3>;

// One scene object a level places: the template that makes it (engine/templates.h), where, and the template's
// own fields as its reader parsed them (empty: the template's defaults).
struct LevelObject {
    std::string templateName;
    glm::vec3 at{0.0f, 0.0f, 0.0f};
    std::any fields;
};

struct Attacks {
    float speed = 0.5f;
    int32_t numPaths = 1;
    int32_t maxSameBalls = 4;
    int32_t sameBallCoef = 200;
    ItemConfig itemConfig;
    int32_t colorball = 5;
    std::vector<Attack> attacks;
    ShooterType shooterType = ShooterType::Rotate;
    glm::vec3 cannonPosition{0.0f, 0.0f, 0.0f};
    std::string quad;                // backdrop style name; empty = no backdrop
    std::vector<PathNodes> paths;    // the path set, in path-number order
    int32_t score = 2000;
    int32_t pointShield = 1000;
    bool IsKhien = false;
    int32_t SoLuongKhien = 0;
    float time_min = 0.0f;
    float time_max = 0.0f;
    std::vector<LevelObject> objects;  // placed in order when the level starts
};

// One colour present on the board and how many balls of it are alive.
struct SphereType {
    SphereKinds::Type type = SphereKinds::Type::Sphere1;
    int32_t number = 0;
};
