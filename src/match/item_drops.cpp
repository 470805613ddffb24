/*
 * Decides whether, what and where an explosion drops an item. SpawnRandomItem tests run size,
 * chance, level cap and time gap, books the attempt in numItems and lastItemTime, then checks the
 * place and picks a template by weight, or the fixed one near the hole. DropComboItem skips those
 * tests and the bookkeeping and draws one of five templates at a spot clear of the cannon. Both
 * build the object through MakeItem.
 */
#include "match/item_drops.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "progress/cutils.h"
#include "shell/sound.h"
#include "shell/timer.h"

namespace {

constexpr int kComboItemTemplates = 5;
constexpr float kItemSpread = 2.5f;
constexpr float kCannonClearance = 1.0f;
constexpr float kItemPush = 2.0f;

// A rare near-hole item, a rarer last one; one path makes the near-hole item rarer still.
constexpr ItemDrops::Weights kSeveralPaths = {100, 100, 100, 10, 100, 20};
// Weights count as shares of their sum: entry 3 has 5 in 425, about 1.2%, against 10 in 430, about
// 2.3%, with several paths.
constexpr ItemDrops::Weights kOnePath = {100, 100, 100, 5, 100, 20};
constexpr float kNearHoleSeveralPaths = 5.0f;
constexpr float kNearHoleOnePath = 10.0f;

bool WithinCannon(float value, float cannon) {
    return cannon - kCannonClearance <= value && value < cannon + kCannonClearance;
}

// The push equals the full width of the cannon's band, so one step clears it: with the cannon at
// 0.5, a draw of 1.2 lies in [-0.5, 1.5) and moves to 3.2.
float PushAway(float value) { return value >= 0.0f ? value + kItemPush : value - kItemPush; }

}  // namespace

// ---------------------------------------------------------------- random drops

const ItemDrops::Weights& ItemDrops::WeightsFor(int paths) { return paths >= 2 ? kSeveralPaths : kOnePath; }

float ItemDrops::NearHoleDistance(int paths) { return paths >= 2 ? kNearHoleSeveralPaths : kNearHoleOnePath; }

glm::vec2 ItemDrops::VisibleHalfSize() const {
    const float halfHeight = engine().MainCamera().halfHeight;
    return {halfHeight * engine::kCanvasWidth / engine::kCanvasHeight, halfHeight};
}

bool ItemDrops::NearHole() const {
    const SphereController* chain = Board::Of(*this).Find<SphereController>();
    if (!chain || chain->spheres.empty() || !chain->spheres.front()) return false;
    return chain->KhoangCachLo() < NearHoleDistance(numPaths);
}

void ItemDrops::SpawnRandomItem(const std::vector<engine::Ref<Sphere>>& explodedBalls) {
    if (static_cast<int>(explodedBalls.size()) < itemConfig.minExplodeBalls) return;
    const int r = Rand().Range(0, CHANCE_RANGE);
    // A draw equal to the coefficient passes, so 30 lets through 0 to 30, which is 31 draws in
    // 100.
    if (static_cast<float>(r) > itemConfig.randomCoef) return;
    if (numItems >= itemConfig.maxItems) return;
    const float now = static_cast<float>(Time().time);
    if (now < lastItemTime + itemConfig.gapTime) return;
    // From here on the attempt counts, whether or not an item appears.
    numItems += 1;
    lastItemTime = now;
    const Sphere* middle = explodedBalls.empty() ? nullptr : explodedBalls[explodedBalls.size() / 2].get();
    if (!middle) return;
    const bool nearHole = NearHole();
    const glm::vec3 p = middle->position() - glm::vec3(0.0f, 0.0f, DROP_LIFT);
    const glm::vec2 visible = VisibleHalfSize();
    // With half sizes of 3.6 and 6.4 the ball must lie less than 3.3 sideways and 5.4 up or down
    // from the centre.
    if (!(std::fabs(p.x) < visible.x - SIDE_MARGIN && std::fabs(p.y) < visible.y - TOP_BOTTOM_MARGIN)) return;
    if (nearHole) {
        MakeItem(NEAR_HOLE_ITEM, p);
        return;
    }
    const Weights& weights = WeightsFor(numPaths);
    const int index = CUtils::ChooseRandomWithProbs(weights, Rand());
    if (MakeItem(index, p) && Sound::instance) Sound::instance->Play(Sound::Others::booter, SOUND_VOLUME);
}

std::string_view ItemDrops::ItemName(int index) const {
    // A level list of any other length is ignored as a whole, since the weights and NEAR_HOLE_ITEM
    // rely on six fixed places.
    const bool own = itemConfig.items.size() == ITEMS.size() && index >= 0 && index < static_cast<int>(ITEMS.size());
    return own ? std::string_view(itemConfig.items[static_cast<size_t>(index)]) : templates::Entry(ITEMS, index);
}

engine::GameObject* ItemDrops::MakeItem(int index, const glm::vec3& at) {
    engine::GameObject* item = templates::Make(ItemName(index), engine());
    if (!item) return nullptr;
    item->SetPosition(at);
    item->SetRotation(glm::quat(1, 0, 0, 0));
    return item;
}

// ---------------------------------------------------------------- the combo's item near the cannon

glm::vec3 ItemDrops::ComboItemPosition() {
    float x = Rand().Range(-kItemSpread, kItemSpread);
    float y = Rand().Range(-kItemSpread, kItemSpread);
    // Each axis is tested alone, so the item keeps out of a whole column and a whole row around
    // the cannon, not just a square.
    if (WithinCannon(x, cannonPosition.x)) x = PushAway(x);
    if (WithinCannon(y, cannonPosition.y)) y = PushAway(y);
    return {x, y, 0.0f};
}

void ItemDrops::DropComboItem() {
    const glm::vec3 position = ComboItemPosition();
    const int r = Rand().Range(0, kComboItemTemplates);
    engine::GameObject* item = MakeItem(r, position);
    if (!item) return;
    if (Sound::instance) Sound::instance->Play(Sound::Others::booter, SOUND_VOLUME);
    // A shot may remove the item before its time is up, so the timer tests a Ref before destroying
    // it.
    const engine::Ref<engine::GameObject> dropped(item);
    Timer::Schedule(*this, COMBO_ITEM_LIFE, [dropped] {
        if (dropped) dropped->engine().Destroy(*dropped);
    });
}
