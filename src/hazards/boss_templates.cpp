// The bosses as level objects, one template per manager kind, and the projectile templates they throw.
//
// A boss entry of a level's `objects` list makes: a holder at `at` with the appearance component
// (HienBoss2Tay: the boss shows `appearDelay` seconds into the level; its `speed` is the shared flight speed
// of the Ball1 / Ball2 / curving shots), and under it the boss itself: collider (tag "Boss"), skeleton, the
// manager, the attack, the picture and its health bar.
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "art/pictures.h"
#include "chain/template_names.h"
#include "engine/animation.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/json_read.h"
#include "engine/renderers.h"
#include "engine/templates.h"
#include "hazards/boss_appearance.h"
#include "hazards/boss_look.h"
#include "hazards/boss_manager.h"
#include "hazards/health_boss.h"
#include "hazards/projectiles.h"

namespace {

// ---------------------------------------------------------------- projectiles

constexpr float kProjectileZ = -1.0f;

BossManagerCore::Effect RegistryEffect(std::string_view effect) { return engine::MakerOf(effect); }

engine::GameObject& Shell(engine::Engine& e, const char* name, const char* tag, std::string_view picture,
                          glm::vec2 size, float radius) {
    engine::GameObject& o = e.CreateObject(name);
    o.tag = tag;
    o.localPosition.z = kProjectileZ;
    o.AddComponent<engine::CircleCollider>(radius);
    auto& sprite = o.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(picture), size);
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

const char* const kProjectileNames[] = {"Ball",          "BallSprite",    "BallLaser",      "Ball1",
                                        "Ball2",         "BallParabolPhai", "BallParabolTrai", "BallSkullPhai",
                                        "BallSkullTrai", "BallBossKunai", "BallBossKunai1", "MoveDown", "Fireer"};

bool IsProjectileName(const std::string& name) {
    for (const char* known : kProjectileNames)
        if (name == known) return true;
    return false;
}

// ---------------------------------------------------------------- bosses

struct BossFields {
    int lives = 5;
    float appearDelay = 0.0f;        // seconds into the level before the boss shows
    std::string projectile = "Ball";  // the projectile template thrown, "" for none
    float interval = 5.0f;           // seconds between throws
    float firstDelay = 3.0f;         // seconds from the boss showing to its first throw
    float projectileSpeed = 3.0f;    // units per second of Ball1, Ball2 and the curving shots
    float size = 1.6f;               // world units across
};

void ReadJson(engine::JsonReader& reader, BossFields& fields) {
    reader.Read("lives", fields.lives);
    reader.Read("appearDelay", fields.appearDelay);
    reader.Read("projectile", fields.projectile);
    reader.Read("interval", fields.interval);
    reader.Read("firstDelay", fields.firstDelay);
    reader.Read("projectileSpeed", fields.projectileSpeed);
    reader.Read("size", fields.size);
    reader.RejectUnknownMembers();

    reader.Check(fields.lives >= 1 && fields.lives <= 1000, "lives", "a whole number of lives from 1 to 1000");
    reader.Check(fields.appearDelay >= 0.0f && fields.appearDelay <= 3600.0f, "appearDelay",
                 "seconds from 0 to 3600");
    reader.Check(fields.projectile.empty() || IsProjectileName(fields.projectile), "projectile",
                 "\"\" or a projectile: \"Ball\", \"BallSprite\", \"BallLaser\", \"Ball1\", \"Ball2\", "
                 "\"BallParabolPhai\", \"BallParabolTrai\", \"BallSkullPhai\", \"BallSkullTrai\", "
                 "\"BallBossKunai\", \"BallBossKunai1\", \"MoveDown\" or \"Fireer\"");
    reader.Check(fields.interval >= 0.5f && fields.interval <= 600.0f, "interval", "seconds from 0.5 to 600");
    reader.Check(fields.firstDelay >= 0.0f && fields.firstDelay <= 3600.0f, "firstDelay", "seconds from 0 to 3600");
    reader.Check(fields.projectileSpeed >= 0.0f && fields.projectileSpeed <= 50.0f, "projectileSpeed",
                 "a speed from 0 to 50");
    reader.Check(fields.size >= 0.4f && fields.size <= 5.0f, "size", "a width from 0.4 to 5");
}

constexpr float kBarWidth = 1.3f;
constexpr float kBarHeight = 0.2f;

template <class Manager, class Bar>
engine::GameObject& MakeBoss(engine::Engine& e, glm::vec3 at, const BossFields& f, std::string_view picture,
                             const char* className) {
    engine::GameObject& holder = e.CreateObject(className);
    holder.SetPosition(at);

    engine::GameObject& boss = e.CreateObject("Boss", &holder);
    // A boss that appears later wakes only then (its manager joins the level's board as it shows).
    if (f.appearDelay > 0.0f) boss.SetActive(false);
    boss.tag = "Boss";
    boss.AddComponent<engine::CircleCollider>(f.size * 0.4f);
    auto& skeleton = boss.AddComponentWith<engine::SkeletonAnimation>([](engine::SkeletonAnimation& s) {
        BossLook::AddDurations(s);
    });

    engine::GameObject& bodyObject = e.CreateObject("Body", &boss);
    auto& bodySprite = bodyObject.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(picture), glm::vec2{f.size, f.size});
    bodySprite.order = 2;

    engine::GameObject& warnObject = e.CreateObject("Caution", &boss);
    warnObject.localPosition = {0.0f, f.size * 0.62f, -0.2f};
    auto& warnSprite =
        warnObject.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kBossCaution), glm::vec2{0.5f, 0.5f});
    warnSprite.order = 6;
    warnObject.SetActive(false);

    // The bar floats under the boss.
    engine::GameObject& frame = e.CreateObject("HealthFrame", &boss);
    frame.localPosition = {0.0f, -f.size * 0.56f, -0.3f};
    auto& frameSprite = frame.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kBossBarFrame),
                                                                   glm::vec2{kBarWidth + 0.1f, kBarHeight + 0.1f});
    frameSprite.order = 3;
    engine::GameObject& fill = e.CreateObject("HealthBar", &frame);
    fill.localPosition = {0.0f, 0.0f, -0.01f};
    auto& fillSprite =
        fill.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kBossBarFill), glm::vec2{kBarWidth, kBarHeight});
    fillSprite.fillMethod = engine::FillMethod::Horizontal;
    fillSprite.order = 4;
    fill.AddComponent<Bar>();

    Manager& manager = boss.AddComponentWith<Manager>([&](Manager& m) {
        m.skeletonAnimation = &skeleton;
        m.lives = f.lives;
        m.explosion = RegistryEffect(templates::kBombExplosion);
    });
    const engine::Ref<Manager> managerRef(manager);
    boss.AddComponentWith<BossAttack>([&](BossAttack& a) {
        if (!f.projectile.empty()) a.projectile = engine::MakerOf(f.projectile);
        a.warns = f.projectile == "BallLaser";
        a.interval = f.interval;
        a.firstDelay = f.firstDelay;
        a.skeleton = &skeleton;
        a.muzzle = {0.0f, -f.size * 0.3f, -1.0f};
        a.livesLeft = [managerRef] { return managerRef ? managerRef->lives : 0; };
    });
    boss.AddComponentWith<BossLook>([&](BossLook& look) {
        look.skeleton = &skeleton;
        look.body = &bodyObject;
        look.bodySprite = &bodySprite;
        look.warning = &warnSprite;
    });

    holder.AddComponentWith<HienBoss2Tay>([&](HienBoss2Tay& h) {
        h.boss = &boss;
        h.timeL = f.appearDelay;
        h.speed = f.projectileSpeed;
    });
    return holder;
}

engine::GameObject& MakeBossManager(engine::Engine& e, glm::vec3 at, const BossFields& f) {
    return MakeBoss<BossManager, HealthBoss>(e, at, f, art::pic::kBossOgre, "BossManager");
}
engine::GameObject& MakeBossManager1(engine::Engine& e, glm::vec3 at, const BossFields& f) {
    return MakeBoss<BossManager1, HealthBoss1>(e, at, f, art::pic::kBossBat, "BossManager1");
}
engine::GameObject& MakeBossManagerDacBiet(engine::Engine& e, glm::vec3 at, const BossFields& f) {
    return MakeBoss<BossManagerDacBiet, HearthBossDacBiet>(e, at, f, art::pic::kBossGolem, "BossManagerDacBiet");
}
engine::GameObject& MakeBossManager2(engine::Engine& e, glm::vec3 at, const BossFields& f) {
    return MakeBoss<BossManager2, HealthBoss2>(e, at, f, art::pic::kBossShade, "BossManager2");
}
engine::GameObject& MakeBossManager3(engine::Engine& e, glm::vec3 at, const BossFields& f) {
    return MakeBoss<BossManager3, HearthBoss3>(e, at, f, art::pic::kBossYeti, "BossManager3");
}
engine::GameObject& MakeBossManager4(engine::Engine& e, glm::vec3 at, const BossFields& f) {
    return MakeBoss<BossManager4, HearthBoss4>(e, at, f, art::pic::kBossWisp, "BossManager4");
}

// ---------------------------------------------------------------- the thunder pick-up

// A pick-up tagged "ItemBoomb": a shot that touches it bursts and the cannon loads a thunder ball (the ball's
// own reaction). A new one appears `respawn` seconds after it is taken.
class ThunderPickUpSpawner : public engine::Component {
public:
    float respawn = 8.0f;
    static constexpr float SIZE = 0.7f;

    void Start() override { Spawn(); }
    void Update() override {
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
        o.localPosition = {0.0f, 0.0f, 0.0f};
        o.AddComponent<engine::CircleCollider>(SIZE * 0.45f);
        auto& sprite = o.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kBossThunderPickUp),
                                                              glm::vec2{SIZE, SIZE});
        sprite.order = 5;
        current_ = &o;
        wait_ = respawn;
    }
    engine::Ref<engine::GameObject> current_;
    float wait_ = 0.0f;
};

struct ThunderPickUpFields {
    float respawn = 8.0f;  // seconds after it is taken before the next one
};

void ReadJson(engine::JsonReader& reader, ThunderPickUpFields& fields) {
    reader.Read("respawn", fields.respawn);
    reader.RejectUnknownMembers();
    reader.Check(fields.respawn >= 0.5f && fields.respawn <= 3600.0f, "respawn", "seconds from 0.5 to 3600");
}

engine::GameObject& MakeThunderPickUp(engine::Engine& e, glm::vec3 at, const ThunderPickUpFields& f) {
    engine::GameObject& o = e.CreateObject("ThunderPickUps");
    o.SetPosition(at);
    o.AddComponentWith<ThunderPickUpSpawner>([&](ThunderPickUpSpawner& s) { s.respawn = f.respawn; });
    return o;
}

const engine::TemplateRegistration kThunderPickUp{"ThunderPickUp", MakeThunderPickUp};

const engine::TemplateRegistration kBossManager{"BossManager", MakeBossManager};
const engine::TemplateRegistration kBossManager1{"BossManager1", MakeBossManager1};
const engine::TemplateRegistration kBossManagerDacBiet{"BossManagerDacBiet", MakeBossManagerDacBiet};
const engine::TemplateRegistration kBossManager2{"BossManager2", MakeBossManager2};
const engine::TemplateRegistration kBossManager3{"BossManager3", MakeBossManager3};
const engine::TemplateRegistration kBossManager4{"BossManager4", MakeBossManager4};

}  // namespace
