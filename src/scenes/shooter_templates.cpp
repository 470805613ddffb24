// The cannon as the game scene holds it: a base that never turns its plate, a turning body with the barrel
// and the shooter, the two queue places (the breech, and behind it the next ball) and the press area.
#include "scenes/shooter_templates.h"

#include "art/pictures.h"
#include "chain/level_data.h"
#include "chain/sphere.h"
#include "engine/animation.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "hazards/cannon.h"
#include "scenes/booster_templates.h"
#include "shooter/ball_shooter.h"
#include "shooter/ui_event.h"

namespace scenes {
namespace {

// Sizes in world units; the ball in the breech is 0.52 across.
constexpr float kPlateSize = 1.36f;
constexpr glm::vec2 kBarrelSize{0.9f, 1.8f};
constexpr float kHitRadius = 0.6f;    // what the enemy projectiles hit
constexpr float kPressRadius = 0.75f;  // what the finger presses to swap
// Depth: smaller is nearer. The press area lies in front of the queued balls so a press reaches it.
constexpr float kPlateZ = 0.3f;
constexpr float kBarrelZ = 0.1f;
constexpr glm::vec3 kCurrentSlot{0.0f, 0.0f, -0.2f};
constexpr glm::vec3 kNextSlot{0.0f, -0.56f, -0.15f};
constexpr float kPressZ = -0.6f;

engine::GameObject& Child(engine::Engine& e, const char* name, engine::GameObject& parent, glm::vec3 local) {
    engine::GameObject& o = e.CreateObject(name, &parent);
    o.localPosition = local;
    return o;
}

engine::SpriteRenderer& Picture(engine::GameObject& o, std::string_view name, glm::vec2 size) {
    return o.AddComponent<engine::SpriteRenderer>(o.engine().Pictures().Find(name), size);
}

}  // namespace

ShooterObjects MakeShooter(engine::Engine& e, const Attacks& attacks) {
    engine::GameObject& base = e.CreateObject("Cannon");
    base.tag = "Cannon";
    base.SetPosition(attacks.cannonPosition);
    base.AddComponent<engine::CircleCollider>(kHitRadius);

    engine::GameObject& plate = Child(e, "Plate", base, {0.0f, 0.0f, kPlateZ});
    engine::SpriteRenderer& plateSprite = Picture(plate, art::pic::kCannonBase, {kPlateSize, kPlateSize});
    plate.AddComponent<DontRotate>();

    engine::GameObject& body = Child(e, "Body", base, {0.0f, 0.0f, 0.0f});
    engine::GameObject& barrel = Child(e, "Barrel", body, {0.0f, 0.0f, kBarrelZ});
    engine::SpriteRenderer& barrelSprite = Picture(barrel, art::pic::kCannonBarrel, kBarrelSize);
    auto& skeleton = body.AddComponentWith<engine::SkeletonAnimation>(
        [](engine::SkeletonAnimation& s) { CannonLook::AddDurations(s); });
    body.AddComponentWith<CannonLook>([&](CannonLook& look) {
        look.skeleton = &skeleton;
        look.barrel = &barrel;
        look.barrelSprite = &barrelSprite;
        look.baseSprite = &plateSprite;
    });

    engine::GameObject& current = Child(e, "Slot0", base, kCurrentSlot);
    engine::GameObject& next = Child(e, "Slot1", base, kNextSlot);

    engine::GameObject& press = Child(e, "PressArea", base, {0.0f, 0.0f, kPressZ});
    press.AddComponent<engine::CircleCollider>(kPressRadius);
    UIEvent& pressArea = press.AddComponent<UIEvent>();

    BallShooter& shooter = body.AddComponentWith<BallShooter>([&](BallShooter& s) {
        s.skeletonAnimation = &skeleton;
        s.uiEvent = &pressArea;
        s.slots[0].transform = &current;
        s.slots[1].transform = &next;
    });
    shooter.SetUp(attacks);
    AddLoadedBallGlow(e, base, shooter);
    // After the shooter exists: the cannon reads its speed factor and blocks it when it starts.
    Cannon& cannon = base.AddComponent<Cannon>();
    return {base, shooter, cannon};
}

}  // namespace scenes
