// Items dropped onto the playing field by explosions: the random drop where a large run exploded, and the
// item near the cannon on the fifth explosion of a chain reaction. It sits on the match controller's object
// and keeps the level's drop bookkeeping.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "chain/board.h"
#include "chain/level_data.h"
#include "chain/template_names.h"
#include "engine/object.h"

class Sphere;

class ItemDrops : public engine::Component, public BoardPart<ItemDrops> {
public:
    // Relative weights of the item templates 0 .. 5 for a random drop.
    using Weights = std::array<float, 6>;

    // The game's item templates by index, in the order the weights give them: 0 bomb, 1 arrow, 2 colour, 3
    // backward (NEAR_HOLE_ITEM, the one a chain near its hole always gets), 4 multi-colour, 5 bomb rain. The
    // combo's item near the cannon draws from the first five.
    static constexpr std::array<std::string_view, 6> ITEMS = ItemConfig::DEFAULT_ITEMS;

    // --- State
    int numItems = 0;
    float lastItemTime = 0.0f;
    // The level's drop settings, its number of paths and where its cannon stands (no combo item lands
    // within 1 unit of it on either axis); set at level start.
    ItemConfig itemConfig;
    int numPaths = 1;
    glm::vec3 cannonPosition{0.0f};

    static constexpr int NEAR_HOLE_ITEM = 3;
    static constexpr float COMBO_ITEM_LIFE = 8.0f;
    static constexpr float SOUND_VOLUME = 0.5f;
    static constexpr float DROP_LIFT = 0.3f;       // a dropped item floats this much toward the viewer
    static constexpr float SIDE_MARGIN = 0.3f;     // how far inside the visible area a drop must lie
    static constexpr float TOP_BOTTOM_MARGIN = 1.0f;
    static constexpr int CHANCE_RANGE = 100;       // the chance test draws 0 .. 99

    void Awake() override { JoinBoard(this); }

    // After a matched run exploded: maybe one item where it happened.
    void SpawnRandomItem(const std::vector<engine::Ref<Sphere>>& explodedBalls);
    // The drop weights and the near-hole distance of a level with `numPaths` paths.
    static const Weights& WeightsFor(int numPaths);
    static float NearHoleDistance(int numPaths);
    // Half the width and height of what the game camera shows, centred on the world origin.
    glm::vec2 VisibleHalfSize() const;
    // Whether the front ball of the last-made chain is near its hole (an empty chain is far from it).
    bool NearHole() const;

    // Where the fifth explosion's item lands: random, but never within 1 unit of the cannon on either axis.
    glm::vec3 ComboItemPosition();
    void DropComboItem();

private:
    // The template of drop `index`: the level's own (itemConfig.items) when it names six, else ITEMS.
    std::string_view ItemName(int index) const;
    engine::GameObject* MakeItem(int index, const glm::vec3& at);
};
