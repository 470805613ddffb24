// The campaign's worlds on the level map: each world's stretch of the road (a gap before its first level
// holding its banner, a tint over its ground, its own scenery).
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "art/world_pictures.h"
#include "chain/worlds_file.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

// Where the map's stretches lie (UI units of the map's content, y up): one per world that has a level on the
// map, from the banner before its first level to the next world's banner.
struct WorldStretch {
    int number = 0;       // the world's number, from 1
    const World* world = nullptr;
    float bannerY = 0;    // the banner's middle, in the gap before the world's first level
    float top = 0;        // where the next stretch begins (the content's top for the last)
};

class WorldsOnMap {
public:
    static constexpr float GAP = 170;  // UI units of road added before a world's first level, for its banner
    static constexpr float BANNER_W = 470, BANNER_H = 147;

    // `levels` level buttons; `spacing` the road's step between two levels of one world.
    WorldsOnMap(const std::vector<World>& worlds, int levels, float spacing);

    // How far up level `level` (from 1) is pushed by the banners below it and its own.
    float ShiftOf(int level) const;
    // The stretches, once the buttons are placed (their y in level order) and the content's height known.
    void Lay(const std::vector<glm::vec2>& buttons, float contentHeight);
    const std::vector<WorldStretch>& Stretches() const { return stretches_; }
    // The scenery set at height y of the content: its stretch's, the meadow's outside every stretch.
    const art::MapDecorationSet& SetAt(float y) const;
    // Whether (x, y) lies on a banner, where nothing grows.
    bool OnBanner(glm::vec2 at, float margin) const;

    // The tints and the banners, under `content`; a world not reached yet (`unlockLevel` below its first
    // level) shows its banner greyed.
    void Make(engine::Engine& e, engine::GameObject& content, float viewWidth, int unlockLevel) const;

private:
    const std::vector<World>& worlds_;
    int levels_;
    float spacing_;
    std::vector<WorldStretch> stretches_;
};

}  // namespace scenes
