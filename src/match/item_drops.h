// Items dropped onto the playing field by explosions: today the item near the cannon on the fifth explosion
// of a chain reaction. It sits on the match controller's object and keeps the level's drop bookkeeping.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "chain/mono_utils.h"
#include "engine/instance.h"
#include "engine/object.h"

class ItemDrops : public engine::Component, public engine::HasInstance<ItemDrops> {
public:
    // --- Editor fields
    // The item templates (the combo draws from the first five).
    std::vector<MonoUtils::Template> items;
    // --- State
    int numItems = 0;
    float lastItemTime = 0.0f;
    // Where the cannon stands this level (no item lands within 1 unit of it on either axis).
    glm::vec3 cannonPosition{0.0f};

    static constexpr float COMBO_ITEM_LIFE = 8.0f;
    static constexpr float SOUND_VOLUME = 0.5f;

    void Awake() override { ClaimInstance(this); }

    // Where the fifth explosion's item lands: random, but never within 1 unit of the cannon on either axis.
    glm::vec3 ComboItemPosition();
    void DropComboItem();
};
