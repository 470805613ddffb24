// The moving bosses as level objects: one template per class, each a boss body (boss_body.h) with its manager
// and the class's motion on it. `at` is where the boss starts and its waypoint A; B is required, C optional
// where the class takes three points. Also the laser's muzzle flash, BanBallLaser.
#include <algorithm>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "art/pictures.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/json_read.h"
#include "engine/renderers.h"
#include "engine/templates.h"
#include "hazards/boss_body.h"
#include "hazards/transforming_bosses.h"
#include "hazards/walking_bosses.h"

namespace {

// ---------------------------------------------------------------- the laser's muzzle flash

constexpr float kMuzzleLifetime = 3.0f;
constexpr float kFlashTime = 0.45f;

// A burst that grows and fades at the laser's mouth; the copy stays (unseen) until it is removed.
class MuzzleFlash : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sprite;
    void Update() override {
        t_ += Time().deltaTime;
        // Held at 1 once the flash is over, so the scale rests at 1.8 and the alpha at 0 instead
        // of running on.
        const float u = std::min(1.0f, t_ / kFlashTime);
        gameObject().localScale = glm::vec3(0.5f + 1.3f * u);
        // Squaring makes the fade quick at first: halfway through, the alpha is already down to
        // 0.225 while the scale has reached 1.15.
        if (sprite) sprite->color.a = 0.9f * (1.0f - u) * (1.0f - u);
    }

private:
    float t_ = 0.0f;
};

engine::GameObject& MakeBanBallLaser(engine::Engine& e) {
    engine::GameObject& o = e.CreateObject("BanBallLaser");
    auto& flash = o.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kSpecialGlow), glm::vec2{0.9f, 0.9f});
    flash.color = {1.0f, 0.4f, 0.3f, 0.9f};
    flash.order = 6;
    o.AddComponentWith<MuzzleFlash>([&](MuzzleFlash& m) { m.sprite = &flash; });
    // Removal is scheduled here, so the code that makes a flash need not keep track of it.
    e.Destroy(o, kMuzzleLifetime);
    return o;
}

// Configure looks the flash up by this same name, so the two strings must stay equal.
const engine::TemplateRegistration kBanBallLaser{"BanBallLaser", MakeBanBallLaser};

// ---------------------------------------------------------------- the members

// Every member a moving boss may have; each class reads its own.
struct MovingFields {
    BossBodyFields body;
    glm::vec3 B{0.0f};
    // Stays empty when the level gives no C, which keeps a two-point route apart from a third
    // point at the origin.
    std::optional<glm::vec3> C;
    float luotban = 3.0f;
    float wait = 3.0f;   // timeban / timeBan / contTime
    int maxcount = 2;
    float speed = 1.5f;
    std::string shot = "Ball";           // ballPrefab / ballBoss / icePrefab
    std::string left = "BallSkullTrai";  // ballBossTrai
    std::string right = "BallSkullPhai"; // ballBossPhai
    std::string laser = "BallLaser";     // ballLaser
    // Read for Move and Move3; for the other classes KindOf fixes the kind from the type.
    std::string manager = "BossManager";
};

// Adds no members. A separate type per boss lets ReadJson and KindOf deduce the class from the
// fields they are given.
template <class Boss>
struct FieldsOf : MovingFields {};

void ReadProjectile(engine::JsonReader& reader, const char* member, std::string& name) {
    reader.Read(member, name);
    // An empty name is accepted and means no projectile: TemplateNamed turns it into an empty
    // template.
    reader.Check(name.empty() || IsProjectileName(name), member,
                 (std::string("\"\" or ") + kProjectileNamesText).c_str());
}

void ReadPoints(engine::JsonReader& reader, MovingFields& f, bool threePoints) {
    reader.Require("B", f.B);
    if (!threePoints) return;
    glm::vec3 c{0.0f};
    // Presence is asked for separately because the value goes through a plain vector, which could
    // not show that C was missing.
    const bool hasC = reader.Has("C");
    reader.Read("C", c);
    if (hasC) f.C = c;
}

void ReadShots(engine::JsonReader& reader, MovingFields& f) {
    reader.Read("luotban", f.luotban);
    reader.Check(f.luotban >= 1.0f && f.luotban <= 100.0f, "luotban", "shots per waypoint from 1 to 100");
}

void ReadWait(engine::JsonReader& reader, MovingFields& f, const char* member) {
    // The member's name is passed in because the classes call this wait differently, and the check
    // then reports the name the level uses.
    reader.Read(member, f.wait);
    reader.Check(f.wait >= 0.1f && f.wait <= 60.0f, member, "seconds from 0.1 to 60");
}

void ReadSpeed(engine::JsonReader& reader, MovingFields& f) {
    reader.Read("speed", f.speed);
    reader.Check(f.speed >= 0.1f && f.speed <= 20.0f, "speed", "units per second from 0.1 to 20");
}

void ReadVolley(engine::JsonReader& reader, MovingFields& f) {
    // Replaces the BallSkullTrai and BallSkullPhai defaults before reading. BossBienHinhSkull does
    // not come through here and keeps them.
    f.left = "Ball";
    f.right = "Ball";
    ReadProjectile(reader, "ballBossTrai", f.left);
    ReadProjectile(reader, "ballBossPhai", f.right);
    ReadProjectile(reader, "ballLaser", f.laser);
    reader.Read("maxcount", f.maxcount);
    reader.Check(f.maxcount >= 0 && f.maxcount <= 100, "maxcount", "side volleys before a laser, 0 to 100");
}

void ReadManager(engine::JsonReader& reader, MovingFields& f) {
    reader.Read("manager", f.manager);
    // Needed just for the call; the result is dropped, and KindOf looks the kind up again from the
    // checked name.
    BossKind kind;
    reader.Check(BossKindNamed(f.manager, kind), "manager", kBossKindNames);
}

template <class Boss>
void ReadJson(engine::JsonReader& reader, FieldsOf<Boss>& f) {
    // The body's members are common to all the classes; the branch compiled for Boss then reads
    // what that class adds.
    ReadBossBody(reader, f.body);
    if constexpr (std::is_same_v<Boss, BossBienHinh>) {
        ReadPoints(reader, f, false);
        ReadShots(reader, f);
        ReadProjectile(reader, "ballPrefab", f.shot);
    } else if constexpr (std::is_base_of_v<BossBienHinhBanGiua, Boss>) {
        // BossBienHinhBanGiuaBossBang and BossBienHinhBanGiuaBossBanhNo come here too, as classes
        // derived from BossBienHinhBanGiua.
        ReadPoints(reader, f, true);
        ReadShots(reader, f);
        ReadWait(reader, f, "timeban");
        ReadProjectile(reader, "ballPrefab", f.shot);
    } else if constexpr (std::is_same_v<Boss, BossBienHinh1>) {
        ReadPoints(reader, f, true);
        ReadShots(reader, f);
        ReadWait(reader, f, "timeBan");
        ReadProjectile(reader, "ballBoss", f.shot);
    } else if constexpr (std::is_same_v<Boss, BossBienHinhSkull>) {
        ReadPoints(reader, f, true);
        ReadShots(reader, f);
        ReadWait(reader, f, "timeBan");
        ReadProjectile(reader, "ballBossTrai", f.left);
        ReadProjectile(reader, "ballBossPhai", f.right);
    } else if constexpr (std::is_same_v<Boss, VornAiCapBienHinh> || std::is_same_v<Boss, VornAiCapdingang1>) {
        ReadPoints(reader, f, true);
        ReadShots(reader, f);
        ReadWait(reader, f, "timeBan");
        ReadVolley(reader, f);
        // The two classes share their points, shots, wait and volley; the speed belongs to
        // VornAiCapdingang1 alone.
        if constexpr (std::is_same_v<Boss, VornAiCapdingang1>) ReadSpeed(reader, f);
    } else if constexpr (std::is_same_v<Boss, Move>) {
        ReadPoints(reader, f, true);
        ReadSpeed(reader, f);
        ReadProjectile(reader, "ballPrefab", f.shot);
        ReadManager(reader, f);
    } else {
        // A class registered without a branch of its own stops the build here instead of being
        // read as a Move3.
        static_assert(std::is_same_v<Boss, Move3>);
        // These defaults differ from those in MovingFields, so they have to be set before the
        // members are read.
        f.shot = "Ball1";
        f.wait = 2.0f;
        ReadPoints(reader, f, false);
        ReadSpeed(reader, f);
        ReadProjectile(reader, "icePrefab", f.shot);
        reader.Read("contTime", f.wait);
        // Checked here instead of through ReadWait because this wait may be 0, where ReadWait
        // starts at 0.1.
        reader.Check(f.wait >= 0.0f && f.wait <= 60.0f, "contTime", "seconds from 0 to 60");
        ReadManager(reader, f);
    }
    // Has to stay after the reads, since they are what names the members a class accepts.
    reader.RejectUnknownMembers();
}

// ---------------------------------------------------------------- the bosses

BossMotion::Template TemplateNamed(const std::string& name) {
    if (name.empty()) return {};
    return engine::MakerOf(name);
}

template <class Boss>
BossKind KindOf(const FieldsOf<Boss>& f) {
    // The kind for classes not named below, such as BossBienHinh1 and VornAiCapBienHinh.
    BossKind kind = BossKind::BossManager2;
    if constexpr (std::is_same_v<Boss, BossBienHinhBanGiuaBossBang>) kind = BossKind::BossManager3;
    if constexpr (std::is_same_v<Boss, BossBienHinhBanGiuaBossBanhNo>) kind = BossKind::BossManager4;
    if constexpr (std::is_same_v<Boss, VornAiCapdingang1>) kind = BossKind::BossManager;
    // The returned flag can be ignored because ReadManager has already checked the name.
    if constexpr (std::is_base_of_v<WalkingBoss, Boss>) BossKindNamed(f.manager, kind);
    return kind;
}

template <class Boss>
void Configure(Boss& b, const FieldsOf<Boss>& f, glm::vec3 at, const BossBody& body) {
    if constexpr (std::is_base_of_v<WalkingBoss, Boss>) {
        at.z = 0.0f;  // a walking boss walks at the balls' depth
        // B's own depth is dropped as well: a start at z -2 and a B of (3, 1, 5) give a walk at z
        // 0 towards (3, 1, 0).
        b.waypoints = {at, {f.B.x, f.B.y, 0.0f}, std::nullopt};
        if (f.C) b.waypoints.C = glm::vec3(f.C->x, f.C->y, 0.0f);
        b.currentPos = at;
        b.speed = f.speed;
        if constexpr (std::is_same_v<Boss, Move>) {
            b.ballPrefab = TemplateNamed(f.shot);
        } else {
            b.icePrefab = TemplateNamed(f.shot);
            b.contTime = f.wait;
        }
    } else {
        // These bosses stay at the depth they start from: with a start at z -1, a B of (3, 4, 7)
        // becomes (3, 4, -1).
        b.waypoints = {at, {f.B.x, f.B.y, at.z}, std::nullopt};
        if (f.C) b.waypoints.C = glm::vec3(f.C->x, f.C->y, at.z);
        b.startPos = at;
        b.currentPos = at;
        b.luotban = f.luotban;
        b.canvasPrefab = body.canvas;
        if constexpr (std::is_same_v<Boss, BossBienHinh>) b.ballPrefab = TemplateNamed(f.shot);
        // Tests for the base class so that the two derived classes get their template and wait as
        // well.
        if constexpr (std::is_base_of_v<BossBienHinhBanGiua, Boss>) {
            b.ballPrefab = TemplateNamed(f.shot);
            b.timeban = f.wait;
        }
        if constexpr (std::is_same_v<Boss, BossBienHinh1>) {
            b.ballBoss = TemplateNamed(f.shot);
            b.timeBan = f.wait;
        }
        if constexpr (std::is_same_v<Boss, BossBienHinhSkull> || std::is_same_v<Boss, VornAiCapBienHinh> ||
                      std::is_same_v<Boss, VornAiCapdingang1>) {
            b.ballBossTrai = TemplateNamed(f.left);
            b.ballBossPhai = TemplateNamed(f.right);
            b.timeBan = f.wait;
        }
        // The blocks here are separate tests, not alternatives: the laser classes have already
        // received their side shots and wait above.
        if constexpr (std::is_same_v<Boss, VornAiCapBienHinh> || std::is_same_v<Boss, VornAiCapdingang1>) {
            b.ballLaser = TemplateNamed(f.laser);
            b.BanBallLaser = engine::MakerOf("BanBallLaser");
            b.maxcount = f.maxcount;
        }
        if constexpr (std::is_same_v<Boss, VornAiCapdingang1>) b.speed = f.speed;
    }
}

template <class Boss>
const char* NameOf() {
    // Compares exact types, because a derived class needs a name of its own and not that of its
    // base.
    if constexpr (std::is_same_v<Boss, BossBienHinh>) return "BossBienHinh";
    if constexpr (std::is_same_v<Boss, BossBienHinhBanGiua>) return "BossBienHinhBanGiua";
    if constexpr (std::is_same_v<Boss, BossBienHinhBanGiuaBossBang>) return "BossBienHinhBanGiuaBossBang";
    if constexpr (std::is_same_v<Boss, BossBienHinhBanGiuaBossBanhNo>) return "BossBienHinhBanGiuaBossBanhNo";
    if constexpr (std::is_same_v<Boss, BossBienHinh1>) return "BossBienHinh1";
    if constexpr (std::is_same_v<Boss, BossBienHinhSkull>) return "BossBienHinhSkull";
    if constexpr (std::is_same_v<Boss, VornAiCapBienHinh>) return "VornAiCapBienHinh";
    if constexpr (std::is_same_v<Boss, VornAiCapdingang1>) return "VornAiCapdingang1";
    if constexpr (std::is_same_v<Boss, Move>) return "Move";
    // What remains is Move3. A new class needs its own line above, or it would take this name.
    return "Move3";
}

template <class Boss>
engine::GameObject& MakeMovingBoss(engine::Engine& e, glm::vec3 at, const FieldsOf<Boss>& f) {
    // The body comes first: the motion component is added to its boss object, and Configure copies
    // its canvas.
    const BossBody body = MakeBossBody(e, at, KindOf(f), f.body, NameOf<Boss>());
    body.boss->AddComponentWith<Boss>([&](Boss& b) { Configure(b, f, at, body); });
    // The level object is the holder, not the boss object that carries the motion.
    return *body.holder;
}

template <class Boss>
struct Registered {
    const engine::TemplateRegistration registration{NameOf<Boss>(), MakeMovingBoss<Boss>};
};

// Constructing these objects at program start registers the templates; a further moving boss needs
// a line here as well as its cases in the functions above.
const Registered<BossBienHinh> kBossBienHinh;
const Registered<BossBienHinhBanGiua> kBossBienHinhBanGiua;
const Registered<BossBienHinhBanGiuaBossBang> kBossBienHinhBanGiuaBossBang;
const Registered<BossBienHinhBanGiuaBossBanhNo> kBossBienHinhBanGiuaBossBanhNo;
const Registered<BossBienHinh1> kBossBienHinh1;
const Registered<BossBienHinhSkull> kBossBienHinhSkull;
const Registered<VornAiCapBienHinh> kVornAiCapBienHinh;
const Registered<VornAiCapdingang1> kVornAiCapdingang1;
const Registered<Move> kMove;
const Registered<Move3> kMove3;

}  // namespace
