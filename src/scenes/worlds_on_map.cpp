/*
 * Splits the level map's road into one stretch per world and draws each stretch's ground tint and
 * banner. ShiftOf needs only the world list, so it can be asked while the buttons are still being
 * placed; Lay then takes their final positions and fills stretches_. SetAt, OnBanner and Make take
 * the layout from stretches_, so they must come after Lay. The layout stays in UI units, and Make
 * divides by kUi to get world units.
 */
#include "scenes/worlds_on_map.h"

#include <algorithm>
#include <string>

#include "art/world_pictures.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/ui.h"
#include "scenes/widgets.h"

namespace scenes {
namespace {

constexpr float kUi = engine::kUiUnitsPerWorld;
// Depths inside the map's content (local z): over the ground (3) and under the road (2); the banner over the
// road, under the buttons (0).
constexpr float kWashZ = 2.5f, kBannerZ = 0.5f;

engine::Color Tint(uint32_t rgb, float alpha = 1.0f) { return engine::Color::Rgb(rgb, alpha); }

}  // namespace

// Keeps a reference to `worlds`, and Lay stores pointers to its elements, so the list must outlive
// this object and must not be resized after Lay.
WorldsOnMap::WorldsOnMap(const std::vector<World>& worlds, int levels, float spacing)
    : worlds_(worlds), levels_(levels), spacing_(spacing) {}

float WorldsOnMap::ShiftOf(int level) const {
    float shift = 0;
    // With worlds starting at levels 1, 11 and 21, level 12 is pushed up by two gaps, 340.
    for (const World& world : worlds_)
        if (world.first <= level && world.first <= levels_) shift += GAP;
    return shift;
}

// `buttons` must already include the shifts and hold an entry for the first level of every world
// kept. With a spacing of 130, a banner lies (130 + 170) / 2 = 150 below its button.
void WorldsOnMap::Lay(const std::vector<glm::vec2>& buttons, float contentHeight) {
    stretches_.clear();
    for (size_t i = 0; i < worlds_.size(); ++i) {
        const World& world = worlds_[i];
        if (world.first > levels_ || world.first < 1) continue;
        WorldStretch stretch;
        // Numbered by place in the full list, so a skipped world does not renumber the later ones.
        stretch.number = static_cast<int>(i) + 1;
        stretch.world = &world;
        // Half-way through the gap below the first level (the road's step and the banner's gap).
        stretch.bannerY = buttons[static_cast<size_t>(world.first - 1)].y - (spacing_ + GAP) / 2;
        stretches_.push_back(stretch);
    }
    // Needs a second pass, since a top is the next stretch's bannerY; worlds must therefore be
    // listed in ascending order of first level.
    for (size_t i = 0; i < stretches_.size(); ++i)
        stretches_[i].top = i + 1 < stretches_.size() ? stretches_[i + 1].bannerY : contentHeight;
}

const art::MapDecorationSet& WorldsOnMap::SetAt(float y) const {
    // The lower bound is included and the upper is not, so a height exactly on a seam belongs to
    // the stretch above it.
    for (const WorldStretch& stretch : stretches_)
        if (y >= stretch.bannerY && y < stretch.top) return art::MapDecorationSetNamed(stretch.world->decorations);
    return art::MapDecorationSetNamed("meadow");
}

bool WorldsOnMap::OnBanner(glm::vec2 at, float margin) const {
    return std::any_of(stretches_.begin(), stretches_.end(), [&](const WorldStretch& s) {
        // With a margin of 10, a point counts when it is less than 245 sideways and 83.5 up or
        // down from the banner's middle.
        return std::abs(at.x) < BANNER_W / 2 + margin && std::abs(at.y - s.bannerY) < BANNER_H / 2 + margin;
    });
}

void WorldsOnMap::Make(engine::Engine& e, engine::GameObject& content, float viewWidth, int unlockLevel) const {
    const engine::PictureId banner = e.Pictures().Find(art::pic::kWorldBanner);
    for (const WorldStretch& stretch : stretches_) {
        const art::MapDecorationSet& set = art::MapDecorationSetNamed(stretch.world->decorations);
        const std::string name = "World" + std::to_string(stretch.number);
        if (set.washAlpha > 0) {
            // From banner to banner, whose ribbons cover the seams.
            const float bottom = stretch.bannerY, top = stretch.top;
            engine::GameObject& tint = e.CreateObject(name + "Wash", &content);
            tint.localPosition = {0, (bottom + top) / 2 / kUi, kWashZ};
            tint.AddComponent<engine::PanelRenderer>(glm::vec2(viewWidth + 2, (top - bottom) / kUi),
                                                     Tint(set.wash, set.washAlpha), 0.0f);
        }
        const bool reached = unlockLevel >= stretch.world->first;
        engine::GameObject& sign = e.CreateObject(name + "Banner", &content);
        sign.localPosition = {0, stretch.bannerY / kUi, kBannerZ};
        auto& ribbon = sign.AddComponent<engine::SpriteRenderer>(banner, glm::vec2(BANNER_W, BANNER_H) / kUi);
        ribbon.color = reached ? Tint(set.banner) : Tint(0x7C8294);
        const engine::Color text = reached ? engine::kWhite : engine::Color::Rgb(0xD8DCE6);
        auto* number = MakeLabel(e, "Number", "World " + std::to_string(stretch.number), {0, 0.27f, -0.01f}, 26,
                                 reached ? engine::Color::Rgb(0xFFE9A8) : text, &sign)
                           .GetComponent<engine::TextRenderer>();
        auto* title = MakeLabel(e, "Name", stretch.world->name, {0, -0.08f, -0.01f}, 36, text, &sign)
                          .GetComponent<engine::TextRenderer>();
        number->order = title->order = 1;
    }
}

}  // namespace scenes
