#include "match/item_drops.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/engine.h"
#include "engine/random.h"
#include "shell/sound.h"
#include "shell/timer.h"

namespace {

constexpr int kComboItemTemplates = 5;
constexpr float kItemSpread = 2.5f;
constexpr float kCannonClearance = 1.0f;
constexpr float kItemPush = 2.0f;

bool WithinCannon(float value, float cannon) {
    return cannon - kCannonClearance <= value && value < cannon + kCannonClearance;
}

float PushAway(float value) { return value >= 0.0f ? value + kItemPush : value - kItemPush; }

}  // namespace

glm::vec3 ItemDrops::ComboItemPosition() {
    float x = Rand().Range(-kItemSpread, kItemSpread);
    float y = Rand().Range(-kItemSpread, kItemSpread);
    if (WithinCannon(x, cannonPosition.x)) x = PushAway(x);
    if (WithinCannon(y, cannonPosition.y)) y = PushAway(y);
    return {x, y, 0.0f};
}

void ItemDrops::DropComboItem() {
    const glm::vec3 position = ComboItemPosition();
    const int r = Rand().Range(0, kComboItemTemplates);
    const MonoUtils::Template* t = MonoUtils::At(items, r);
    engine::GameObject* item = t ? MonoUtils::Make(*t, engine()) : nullptr;
    if (!item) return;  // the item templates are not in this scene
    item->SetPosition(position);
    item->SetRotation(glm::quat(1, 0, 0, 0));
    if (Sound::instance) Sound::instance->Play(Sound::Others::booter, SOUND_VOLUME);
    const engine::Ref<engine::GameObject> dropped(item);
    Timer::Schedule(*this, COMBO_ITEM_LIFE, [dropped] {
        if (dropped) dropped->engine().Destroy(*dropped);
    });
}
