// The bosses that stand still as level objects, one template per manager kind (their body: boss_body.h),
// the thunder pick-up, and the projectile templates the bosses throw.
#include <glm/vec2.hpp>
#include <string_view>

#include "art/pictures.h"
#include "chain/template_names.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/json_read.h"
#include "engine/renderers.h"
#include "engine/templates.h"
#include "hazards/boss_body.h"
#include "hazards/boss_manager.h"
#include "hazards/projectiles.h"

namespace {

// ---------------------------------------------------------------- projectiles

constexpr float kProjectileZ = -1.0f;

BossManagerCore::Effect RegistryEffect(std::string_view effect) { return engine::MakerOf(effect); }

// The shared base of the touching projectiles. `size` is the picture and `radius` the collider,
// set apart on purpose: Ball's picture reaches 0.35 from its centre but its circle only 0.25, so a
// graze of the picture's edge is no contact.
engine::GameObject& Shell(engine::Engine& e, const char* name, const char* tag, std::string_view picture,
                          glm::vec2 size, float radius) {
    engine::GameObject& o = e.CreateObject(name);
    o.tag = tag;
    o.localPosition.z = kProjectileZ;
    o.AddComponent<engine::CircleCollider>(radius);
    auto& sprite = o.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(picture), size);
    // Sits between the boss's health bar (3 and 4) and its caution sign (6).
    sprite.order = 5;
    return o;
}

template <class P>
P& WithEffect(engine::GameObject& o, std::string_view effect = templates::kBombExplosion) {
    return o.AddComponentWith<P>([&](P& p) { p.CryEmo = RegistryEffect(effect); });
}

// A straight or curving shot: its picture, trigger and tag, and the effect its hit shows.
template <class P>
engine::GameObject& Straight(engine::Engine& e, const char* name, const char* tag, std::string_view picture,
                             glm::vec2 size, float radius,
                             std::string_view effect = templates::kBombExplosion) {
    engine::GameObject& o = Shell(e, name, tag, picture, size, radius);
    WithEffect<P>(o, effect);
    return o;
}

engine::GameObject& MakeBall(engine::Engine& e) {
    return Straight<Ball>(e, "Ball", "Ball", art::pic::kBossOrb, {0.7f, 0.7f}, 0.25f);
}
engine::GameObject& MakeBallSprite(engine::Engine& e) {
    return Straight<BallSprite>(e, "BallSprite", "Ball", art::pic::kBossOrb, {0.5f, 0.5f}, 0.22f);
}
engine::GameObject& MakeBallLaser(engine::Engine& e) {
    return Straight<BallLaser>(e, "BallLaser", "BallLaser", art::pic::kBossLaser, {0.3f, 1.2f}, 0.2f,
                               templates::kColorExplosion);
}
// The ice shot: it freezes the cannon, and a shot ball can knock it down.
engine::GameObject& MakeBall1(engine::Engine& e) {
    return Straight<Ball1>(e, "Ball1", "Ball1", art::pic::kBossIceOrb, {0.6f, 0.6f}, 0.26f, templates::kColorExplosion);
}
engine::GameObject& MakeBall2(engine::Engine& e) {
    return Straight<Ball2>(e, "Ball2", "Ball2", art::pic::kBossFireball, {0.75f, 0.75f}, 0.25f);
}
// The curving shots carry no tag the cannon reads: they only show their effect, and can be shot down.
engine::GameObject& MakeBallParabolPhai(engine::Engine& e) {
    return Straight<BallParabolPhai>(e, "BallParabolPhai", "BallThuong", art::pic::kBossFireball, {0.7f, 0.7f}, 0.24f);
}
engine::GameObject& MakeBallParabolTrai(engine::Engine& e) {
    return Straight<BallParabolTrai>(e, "BallParabolTrai", "BallThuong", art::pic::kBossFireball, {0.7f, 0.7f}, 0.24f);
}

template <class P>
engine::GameObject& Homing(engine::Engine& e, const char* name, const char* tag, std::string_view picture,
                           float speed) {
    engine::GameObject& o = Shell(e, name, tag, picture, {0.55f, 0.55f}, 0.22f);
    auto& body = o.AddComponent<engine::PhysicsBody>();
    o.AddComponentWith<P>([&](P& p) {
        p.CryEmo = RegistryEffect(templates::kBombExplosion);
        p.Speed = speed;
        p.DampingStart = 0.5f;
        p.DampingSpeed = 2.0f;
        p.SpreadMin = {-100.0f, -100.0f, 0.0f};
        p.SpreadMax = {100.0f, 30.0f, 0.0f};
        p.rigidBody = &body;
    });
    return o;
}
engine::GameObject& MakeBallSkullPhai(engine::Engine& e) {
    return Homing<BallSkullPhai>(e, "BallSkullPhai", "Ball", art::pic::kBossSkull, 3.0f);
}
engine::GameObject& MakeBallSkullTrai(engine::Engine& e) {
    return Homing<BallSkullTrai>(e, "BallSkullTrai", "Ball", art::pic::kBossSkull, 3.0f);
}
engine::GameObject& MakeBallBossKunai(engine::Engine& e) {
    return Homing<BallBossKunai>(e, "BallBossKunai", "Ball2", art::pic::kBossKunai, 3.5f);
}
// Thrown at the chain: the ball it touches freezes (one more ice layer when it has some).
engine::GameObject& MakeBallBossKunai1(engine::Engine& e) {
    return Homing<BallBossKunai1>(e, "BallBossKunai1", "Bullet", art::pic::kBossKunai, 3.5f);
}
engine::GameObject& MakeMoveDown(engine::Engine& e) {
    engine::GameObject& o = Shell(e, "MoveDown", "Ball2", art::pic::kFallingBomb, {0.6f, 0.6f}, 0.26f);
    o.AddComponent<MoveDown>();
    return o;
}
// A flame that keeps to the cannon's height, burning at the side of the board.
engine::GameObject& MakeFireer(engine::Engine& e) {
    engine::GameObject& o = e.CreateObject("Fireer");
    o.localPosition.z = kProjectileZ;
    auto& flame = o.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kFlame), glm::vec2{0.6f, 0.9f});
    flame.color = {1.0f, 0.8f, 0.5f, 0.85f};
    o.AddComponentWith<Fireer>([&](Fireer& f) { f.fire = &o; });
    return o;
}

// These constants register the makers as they are constructed at program start. They have internal
// linkage, so no other file can refer to them; in a static library the linker may drop the file,
// and its templates with it, unless told to keep it whole.
const engine::TemplateRegistration kBall{"Ball", MakeBall};
const engine::TemplateRegistration kBallSprite{"BallSprite", MakeBallSprite};
const engine::TemplateRegistration kBallLaser{"BallLaser", MakeBallLaser};
const engine::TemplateRegistration kBall1{"Ball1", MakeBall1};
const engine::TemplateRegistration kBall2{"Ball2", MakeBall2};
const engine::TemplateRegistration kBallParabolPhai{"BallParabolPhai", MakeBallParabolPhai};
const engine::TemplateRegistration kBallParabolTrai{"BallParabolTrai", MakeBallParabolTrai};
const engine::TemplateRegistration kBallSkullPhai{"BallSkullPhai", MakeBallSkullPhai};
const engine::TemplateRegistration kBallSkullTrai{"BallSkullTrai", MakeBallSkullTrai};
const engine::TemplateRegistration kBallBossKunai{"BallBossKunai", MakeBallBossKunai};
const engine::TemplateRegistration kBallBossKunai1{"BallBossKunai1", MakeBallBossKunai1};
const engine::TemplateRegistration kMoveDown{"MoveDown", MakeMoveDown};
const engine::TemplateRegistration kFireer{"Fireer", MakeFireer};

// ---------------------------------------------------------------- bosses

// A boss that stands where it is placed; the moving bosses (moving_boss_templates.cpp) bring one of these
// managers with them.
struct BossFields {
    BossBodyFields body;
};

void ReadJson(engine::JsonReader& reader, BossFields& fields) {
    ReadBossBody(reader, fields.body);
    reader.RejectUnknownMembers();
}

template <BossKind kind>
engine::GameObject& MakeStandingBoss(engine::Engine& e, glm::vec3 at, const BossFields& f) {
    constexpr const char* kNames[] = {"BossManager", "BossManager1", "BossManagerDacBiet",
                                      "BossManager2", "BossManager3", "BossManager4"};
    return *MakeBossBody(e, at, kind, f.body, kNames[static_cast<int>(kind)]).holder;
}

// ---------------------------------------------------------------- the thunder pick-up

// A pick-up tagged "ItemBoomb": a shot that touches it bursts and the cannon loads a thunder ball (the ball's
// own reaction). A new one appears `respawn` seconds after it is taken.
class ThunderPickUpSpawner : public engine::Component {
public:
    float respawn = 8.0f;
    static constexpr float SIZE = 0.7f;

    // The first pick-up is there at once; `respawn` only delays the later ones.
    void Start() override { Spawn(); }
    void Update() override {
        // The Ref turns false when the pick-up is destroyed, and that is the only sign that it was
        // taken. Until then the wait does not run, so with 8 seconds the count starts in the first
        // frame without a pick-up.
        if (current_) return;
        wait_ -= Time().deltaTime;
        if (wait_ > 0.0f) return;
        Spawn();
    }

private:
    void Spawn() {
        engine::Engine& e = engine();
        engine::GameObject& o = e.CreateObject("ThunderPickUp", &gameObject());
        o.tag = "ItemBoomb";
        // At the spawner's own place, as it is the spawner's child.
        o.localPosition = {0.0f, 0.0f, 0.0f};
        // A radius of 0.315, a little inside the picture's half width of 0.35.
        o.AddComponent<engine::CircleCollider>(SIZE * 0.45f);
        auto& sprite = o.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kBossThunderPickUp),
                                                              glm::vec2{SIZE, SIZE});
        sprite.order = 5;
        current_ = &o;
        // Refilled at each spawn, ready for when this pick-up goes.
        wait_ = respawn;
    }
    engine::Ref<engine::GameObject> current_;
    float wait_ = 0.0f;
};

struct ThunderPickUpFields {
    float respawn = 8.0f;  // seconds after it is taken before the next one
};

// The overload for the pick-up's fields, in the same order as for the boss: read, reject the
// unknown, then check.
void ReadJson(engine::JsonReader& reader, ThunderPickUpFields& fields) {
    reader.Read("respawn", fields.respawn);
    reader.RejectUnknownMembers();
    reader.Check(fields.respawn >= 0.5f && fields.respawn <= 3600.0f, "respawn", "seconds from 0.5 to 3600");
}

// `respawn` is set in the callback because Start's first Spawn already copies it into the wait;
// set later, it would miss the first round.
engine::GameObject& MakeThunderPickUp(engine::Engine& e, glm::vec3 at, const ThunderPickUpFields& f) {
    engine::GameObject& o = e.CreateObject("ThunderPickUps");
    o.SetPosition(at);
    o.AddComponentWith<ThunderPickUpSpawner>([&](ThunderPickUpSpawner& s) { s.respawn = f.respawn; });
    return o;
}

const engine::TemplateRegistration kThunderPickUp{"ThunderPickUp", MakeThunderPickUp};

const engine::TemplateRegistration kBossManager{"BossManager", MakeStandingBoss<BossKind::BossManager>};
const engine::TemplateRegistration kBossManager1{"BossManager1", MakeStandingBoss<BossKind::BossManager1>};
const engine::TemplateRegistration kBossManagerDacBiet{"BossManagerDacBiet",
                                                       MakeStandingBoss<BossKind::BossManagerDacBiet>};
const engine::TemplateRegistration kBossManager2{"BossManager2", MakeStandingBoss<BossKind::BossManager2>};
const engine::TemplateRegistration kBossManager3{"BossManager3", MakeStandingBoss<BossKind::BossManager3>};
const engine::TemplateRegistration kBossManager4{"BossManager4", MakeStandingBoss<BossKind::BossManager4>};

}  // namespace
