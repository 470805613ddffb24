// The gunners, their patrols, the turret and the obstacle spawners as level objects, and the plain templates
// they make (the sideways and pop-up obstacles, the turret's bullet); docs/levels.md. The laser's muzzle
// flash is the bosses' "BanBallLaser".
//
// A gunner entry makes one object at `at`: its skeleton, the gunner, its picture (GunnerLook). Given `B` (and
// maybe `C`), it walks A = `at` -> B (-> C) -> A at `speed`: a BossMoi, or for the volley-and-laser gunners a
// MoveLaser, whose speed their lasers drive (those gunners always walk one, standing still without `B`).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "art/pictures.h"
#include "engine/animation.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/json_read.h"
#include "engine/renderers.h"
#include "engine/templates.h"
#include "hazards/cannon.h"
#include "hazards/gunner_look.h"
#include "hazards/gunner_obstacles.h"
#include "hazards/gunners.h"
#include "hazards/patrols.h"
#include "hazards/projectiles.h"

namespace {

using Maker = Gunner::Maker;

// ---------------------------------------------------------------- plain templates

constexpr float kObstacleZ = -0.5f;
// Width and height of the picture; the collider's radius below is a little less than half of it,
// 0.34 against 0.4, so a shot overlaps the drawn edge slightly before it touches.
constexpr float kObstacleSize = 0.8f;
constexpr float kObstacleRadius = 0.34f;

// The common body of all three obstacles: tag, round collider and picture. The callers add a mover
// component or nothing, and the spawner that calls the maker then sets the place and rotation of
// the copy.
engine::GameObject& Obstacle(engine::Engine& e, const char* name, std::string_view picture) {
    engine::GameObject& o = e.CreateObject(name);
    o.tag = "vatcan";
    o.localPosition.z = kObstacleZ;
    o.AddComponent<engine::CircleCollider>(kObstacleRadius);
    auto& sprite = o.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(picture), glm::vec2{kObstacleSize, kObstacleSize});
    sprite.order = 4;
    return o;
}

// This mover and the next share picture and collider; only the component differs, and it decides
// the direction and the side edge at which the obstacle is removed.
engine::GameObject& MakeConChanVornDiNgang(engine::Engine& e) {
    engine::GameObject& o = Obstacle(e, "ConChanVornDiNgang", art::pic::kGunnerCrate);
    o.AddComponent<ConChanVornDiNgang>();
    return o;
}
engine::GameObject& MakeConChanVornDiNgangphaiquatrai(engine::Engine& e) {
    engine::GameObject& o = Obstacle(e, "ConChanVornDiNgangphaiquatrai", art::pic::kGunnerCrate);
    o.AddComponent<ConChanVornDiNgangphaiquatrai>();
    return o;
}
// The pop-up obstacle has no behaviour of its own: its spawner shows and removes it.
engine::GameObject& MakeHienRaVatChan(engine::Engine& e) { return Obstacle(e, "VatChan", art::pic::kGunnerPillar); }

// The turret's bullet: moved by the turret itself; the cannon reads its tag (slowed shots).
engine::GameObject& MakeQuaySungBullet(engine::Engine& e) {
    // The collider's radius, 0.2, is just under half of the 0.45 picture. No moving component is
    // added here.
    engine::GameObject& o = e.CreateObject("QuaySungBullet");
    o.tag = "Ball";
    o.AddComponent<engine::CircleCollider>(0.2f);
    auto& sprite = o.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kGunnerBullet), glm::vec2{0.45f, 0.45f});
    sprite.order = 5;
    return o;
}

// These four are made by other objects during play. Their names have to stay equal to the strings
// given to Of further down ("HienRaVatChan", "QuaySungBullet") and to the two values that the
// sideways spawner accepts for VatChan.
const engine::TemplateRegistration kConChanVornDiNgangTemplate{"ConChanVornDiNgang", MakeConChanVornDiNgang};
const engine::TemplateRegistration kConChanVornDiNgangphaiquatraiTemplate{"ConChanVornDiNgangphaiquatrai",
                                                                          MakeConChanVornDiNgangphaiquatrai};
const engine::TemplateRegistration kHienRaVatChan{"HienRaVatChan", MakeHienRaVatChan};
const engine::TemplateRegistration kQuaySungBullet{"QuaySungBullet", MakeQuaySungBullet};

// ---------------------------------------------------------------- members

const char* const kProjectiles[] = {"Ball",          "BallSprite",    "BallLaser",      "Ball1",
                                    "Ball2",         "BallParabolPhai", "BallParabolTrai", "BallSkullPhai",
                                    "BallSkullTrai", "BallBossKunai", "BallBossKunai1", "MoveDown", "Fireer"};
// The text shown when a name is not in the list above. It is written by hand, so a projectile
// added to the array has to be added here as well.
constexpr const char* kProjectileList =
    "a projectile: \"Ball\", \"BallSprite\", \"BallLaser\", \"Ball1\", \"Ball2\", \"BallParabolPhai\", "
    "\"BallParabolTrai\", \"BallSkullPhai\", \"BallSkullTrai\", \"BallBossKunai\", \"BallBossKunai1\", \"MoveDown\" "
    "or \"Fireer\"";

// Checks the name as it stands after the read, so a default that is not in the list is reported
// just like a wrong name in the level data.
void ReadProjectile(engine::JsonReader& r, const char* member, std::string& name) {
    r.Read(member, name);
    bool known = false;
    for (const char* p : kProjectiles) known = known || name == p;
    r.Check(known, member, kProjectileList);
}

// The limit picks the message too, and the message for a limit above zero says 0.5. Callers
// therefore pass either 0.5, for waits between rounds, or 0, for times that may be nothing;
// another limit would need a text of its own.
void ReadSeconds(engine::JsonReader& r, const char* member, float& seconds, float least) {
    r.Read(member, seconds);
    r.Check(seconds >= least && seconds <= 600.0f, member,
            least > 0.0f ? "seconds from 0.5 to 600" : "seconds from 0 to 600");
}

// Zero is accepted, so a gunner given a count has to cope with none.
void ReadCount(engine::JsonReader& r, const char* member, int& count) {
    r.Read(member, count);
    r.Check(count >= 0 && count <= 100, member, "a whole number from 0 to 100");
}

// The walk: A is `at`; B and C given make a patrol.
struct PatrolFields {
    // Optional rather than a zero point, because the origin is a place a gunner may walk to.
    // Whether B is set decides if a plain gunner gets a patrol at all.
    std::optional<glm::vec3> B, C;
    float speed = 1.0f;
};

// A position that may be left out (read either way, so the member is known to the reader's messages).
void ReadOptionalPoint(engine::JsonReader& r, const char* member, std::optional<glm::vec3>& out) {
    // Whether the member is there is asked separately, since a point of 0, 0, 0 in the level data
    // is a real point. When the member is left out, the target stays empty and the caller chooses
    // what that means: no walk for B, the cannon's place for touchPoint.
    glm::vec3 point{0.0f};
    const bool given = r.Has(member);
    r.Read(member, point);
    if (given) out = point;
}

// Shared by every gunner that can walk, so B, C and speed mean the same and have the same limits
// in each of their entries.
void ReadPatrol(engine::JsonReader& r, PatrolFields& f) {
    ReadOptionalPoint(r, "B", f.B);
    ReadOptionalPoint(r, "C", f.C);
    r.Read("speed", f.speed);
    // B alone passes and so does B with C, but C alone is reported: the walk goes through B to
    // reach C, and MaybeWalk looks only at B.
    r.Check(!f.C || f.B, "C", "a third waypoint only after \"B\"");
    r.Check(f.speed >= 0.0f && f.speed <= 10.0f, "speed", "a walking speed from 0 to 10");
}

// ---------------------------------------------------------------- the gunner's object

struct Look {
    // One number serves as width and height, and GunnerObject also places the muzzle flash and the
    // warning sign by it, so a bigger gunner needs no other change.
    std::string_view picture;
    float size;
};
// Gunners of one family share a look: the imp for Ban, Ban1 and BanThuong, the drone for the
// volley-and-laser gunners, the totem for the middle ones.
constexpr Look kImp{art::pic::kGunnerImp, 1.1f};
constexpr Look kSkull{art::pic::kGunnerSkullMage, 1.15f};
constexpr Look kCrystal{art::pic::kGunnerCrystal, 0.9f};
constexpr Look kDrone{art::pic::kGunnerDrone, 1.1f};
constexpr Look kTotem{art::pic::kGunnerTotem, 1.05f};

// Builds the parts common to the gunners: a root at the gunner's place with body, flash and
// warning sign as children. The walk and the gunner component go on the root, while GunnerLook
// moves only the body below it, so the bobbing and kicking never shift the gunner itself.
engine::GameObject& GunnerObject(engine::Engine& e, const char* name, glm::vec3 at, const Look& look, bool skeleton) {
    engine::GameObject& o = e.CreateObject(name);
    o.SetPosition(at);
    engine::SkeletonAnimation* bones = nullptr;
    if (skeleton)
        bones = &o.AddComponentWith<engine::SkeletonAnimation>(
            [](engine::SkeletonAnimation& s) { GunnerLook::AddDurations(s); });

    engine::GameObject& body = e.CreateObject("Body", &o);
    auto& bodySprite =
        body.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(look.picture), glm::vec2{look.size, look.size});
    bodySprite.order = 2;

    engine::GameObject& flash = e.CreateObject("Flash", &o);
    // Just inside the lower edge of the picture: at size 1.1 the flash sits at -0.495 and the edge
    // is at -0.55. GunnerLook keeps this as the rest place and shifts the flash sideways from it
    // for side shots.
    flash.localPosition = {0.0f, -look.size * 0.45f, -0.1f};
    auto& flashSprite = flash.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kGunnerFlash), glm::vec2{0.5f, 0.5f});
    flashSprite.order = 6;

    engine::GameObject& warn = e.CreateObject("Caution", &o);
    // The centre of the sign lies above the head: at size 1.1 it is at 0.682, with the picture's
    // top at 0.55.
    warn.localPosition = {0.0f, look.size * 0.62f, -0.2f};
    auto& warnSprite = warn.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kBossCaution), glm::vec2{0.45f, 0.45f});
    warnSprite.order = 6;

    o.AddComponentWith<GunnerLook>([&](GunnerLook& l) {
        // A gunner without a skeleton leaves this unset, and its picture then only breathes.
        if (bones) l.skeleton = bones;
        l.body = &body;
        l.bodySprite = &bodySprite;
        l.flash = &flash;
        l.warning = &warn;
    });
    return o;
}

// Adds a patrol of type P, which needs the members A, B, C, speed and startPoint. The walk starts
// from the gunner's own place, so A and startPoint are the same point.
template <class P>
void Walk(engine::GameObject& o, glm::vec3 at, const PatrolFields& f) {
    o.AddComponentWith<P>([&](P& p) {
        p.A = at;
        // Without B both ends of the walk are the same point. That is how a laser gunner stands
        // still and yet has the MoveLaser it needs.
        p.B = f.B.value_or(at);
        p.C = f.C;
        p.speed = f.speed;
        p.startPoint = at;
    });
}

// For gunners that do not depend on a patrol: without B no walking component is added at all.
void MaybeWalk(engine::GameObject& o, glm::vec3 at, const PatrolFields& f) {
    if (f.B) Walk<BossMoi>(o, at, f);
}

// Turns a template name, from the level data or fixed in this code, into the maker that a gunner,
// turret or spawner keeps for making its shots or obstacles.
Maker Of(const std::string& name) { return engine::MakerOf(name); }

// ---------------------------------------------------------------- single and side shooters

struct BanFields {
    // The values used when a level entry leaves the member out. They pass the checks in ReadJson,
    // which test defaults as well.
    std::string ballBoss = "Ball";
    float distance = 3.0f;
    PatrolFields patrol;
};
// ReadJson is overloaded once for each type of fields that a level object takes. Helpers for
// shared fields have names of their own, ReadSidePair and ReadLaser, so a derived type cannot fall
// back on the overload of its base by accident.
void ReadJson(engine::JsonReader& r, BanFields& f) {
    ReadProjectile(r, "ballBoss", f.ballBoss);
    ReadSeconds(r, "distance", f.distance, 0.5f);
    ReadPatrol(r, f.patrol);
}
engine::GameObject& MakeBan(engine::Engine& e, glm::vec3 at, const BanFields& f) {
    engine::GameObject& o = GunnerObject(e, "Ban", at, kImp, true);
    MaybeWalk(o, at, f.patrol);
    o.AddComponentWith<Ban>([&](Ban& g) {
        g.ballBoss = Of(f.ballBoss);
        g.distance = f.distance;
    });
    return o;
}

// Differs from BanFields only in the default projectile, "Ball1" instead of "Ball".
struct Ban1Fields {
    std::string ballBoss = "Ball1";
    float distance = 3.0f;
    PatrolFields patrol;
};
void ReadJson(engine::JsonReader& r, Ban1Fields& f) {
    ReadProjectile(r, "ballBoss", f.ballBoss);
    ReadSeconds(r, "distance", f.distance, 0.5f);
    ReadPatrol(r, f.patrol);
}
engine::GameObject& MakeBan1(engine::Engine& e, glm::vec3 at, const Ban1Fields& f) {
    engine::GameObject& o = GunnerObject(e, "Ban1", at, kImp, true);
    MaybeWalk(o, at, f.patrol);
    o.AddComponentWith<Ban1>([&](Ban1& g) {
        g.ballBoss = Of(f.ballBoss);
        g.distance = f.distance;
    });
    return o;
}

// Fields of a gunner with a separate projectile for each side. The two names start empty here, and
// an empty name fails the projectile check, so each derived type has to set its defaults.
struct SidePairFields {
    std::string ballBossTrai, ballBossPhai;
    float distance = 3.0f;
    PatrolFields patrol;
};
// Takes the base type, so the two derived types share one reader, with their own defaults already
// in place when it runs.
void ReadSidePair(engine::JsonReader& r, SidePairFields& f) {
    ReadProjectile(r, "ballBossTrai", f.ballBossTrai);
    ReadProjectile(r, "ballBossPhai", f.ballBossPhai);
    ReadSeconds(r, "distance", f.distance, 0.5f);
    ReadPatrol(r, f.patrol);
}

struct BanThuongFields : SidePairFields {
    // The names belong to the base, so their defaults have to be assigned in a constructor instead
    // of beside a declaration.
    BanThuongFields() {
        ballBossTrai = "BallParabolTrai";
        ballBossPhai = "BallParabolPhai";
    }
};
void ReadJson(engine::JsonReader& r, BanThuongFields& f) { ReadSidePair(r, f); }
engine::GameObject& MakeBanThuong(engine::Engine& e, glm::vec3 at, const BanThuongFields& f) {
    engine::GameObject& o = GunnerObject(e, "BanThuong", at, kImp, true);
    MaybeWalk(o, at, f.patrol);
    o.AddComponentWith<BanThuong>([&](BanThuong& g) {
        g.ballBossTrai = Of(f.ballBossTrai);
        g.ballBossPhai = Of(f.ballBossPhai);
        g.distance = f.distance;
    });
    return o;
}

struct BanSkullFields : SidePairFields {
    // The same arrangement as BanThuongFields with the skull pair as defaults; a level may still
    // name other projectiles.
    BanSkullFields() {
        ballBossTrai = "BallSkullTrai";
        ballBossPhai = "BallSkullPhai";
    }
};
void ReadJson(engine::JsonReader& r, BanSkullFields& f) { ReadSidePair(r, f); }
engine::GameObject& MakeBanSkull(engine::Engine& e, glm::vec3 at, const BanSkullFields& f) {
    engine::GameObject& o = GunnerObject(e, "BanSkull", at, kSkull, true);
    MaybeWalk(o, at, f.patrol);
    o.AddComponentWith<BanSkull>([&](BanSkull& g) {
        g.ballBossTrai = Of(f.ballBossTrai);
        g.ballBossPhai = Of(f.ballBossPhai);
        g.distance = f.distance;
    });
    return o;
}

// The smallest entry: no interval and no patrol can be given, so a "distance" or "B" in the level
// data is not read for this gunner.
struct SpriteBanFields {
    std::string ballBoss = "BallSprite";
};
void ReadJson(engine::JsonReader& r, SpriteBanFields& f) { ReadProjectile(r, "ballBoss", f.ballBoss); }
engine::GameObject& MakeSpriteBan(engine::Engine& e, glm::vec3 at, const SpriteBanFields& f) {
    // The only gunner built without a skeleton: its picture breathes by the clock and shows
    // neither the flash nor the warning sign.
    engine::GameObject& o = GunnerObject(e, "SpriteBan", at, kCrystal, false);
    o.AddComponentWith<SpriteBan>([&](SpriteBan& g) { g.ballBoss = Of(f.ballBoss); });
    return o;
}

// ---------------------------------------------------------------- volley-and-laser shooters

struct LaserFields {
    // The part that all volley-and-laser gunners share: the laser's projectile and the walk. The
    // derived types add their volleys.
    std::string ballLaser = "BallLaser";
    PatrolFields patrol;
};
void ReadLaser(engine::JsonReader& r, LaserFields& f) {
    ReadProjectile(r, "ballLaser", f.ballLaser);
    ReadPatrol(r, f.patrol);
}
// Sets the two makers that every laser gunner needs. The level chooses the laser, but the muzzle
// flash is fixed, so it has no member to read or check.
void SetLaser(LaserGunner& g, const LaserFields& f) {
    g.ballLaser = Of(f.ballLaser);
    g.BanBallLaser = Of("BanBallLaser");
}

// Used by both BanOTren3 and BanOTren4, so a new default or member here changes both.
struct BanOTren3Fields : LaserFields {
    std::string ballBossTrai = "Ball2", ballBossPhai = "Ball2";
    float distance = 2.0f;
    int maxcount = 2;
};
void ReadJson(engine::JsonReader& r, BanOTren3Fields& f) {
    ReadProjectile(r, "ballBossTrai", f.ballBossTrai);
    ReadProjectile(r, "ballBossPhai", f.ballBossPhai);
    ReadSeconds(r, "distance", f.distance, 0.5f);
    // A number of things, not a time: 0 to 100, with 2 when left out.
    ReadCount(r, "maxcount", f.maxcount);
    ReadLaser(r, f);
}
// The two gunner types have the same members to fill, so one template serves both. The name is
// passed along because it becomes the object's name.
template <class G>
engine::GameObject& MakeOTren(engine::Engine& e, const char* name, glm::vec3 at, const BanOTren3Fields& f) {
    engine::GameObject& o = GunnerObject(e, name, at, kDrone, true);
    // Walk and not MaybeWalk: the patrol component has to be there even when the level gives no B.
    Walk<MoveLaser>(o, at, f.patrol);
    o.AddComponentWith<G>([&](G& g) {
        SetLaser(g, f);
        g.ballBossTrai = Of(f.ballBossTrai);
        g.ballBossPhai = Of(f.ballBossPhai);
        g.distance = f.distance;
        g.maxcount = f.maxcount;
    });
    return o;
}
engine::GameObject& MakeBanOTren3(engine::Engine& e, glm::vec3 at, const BanOTren3Fields& f) {
    return MakeOTren<BanOTren3>(e, "BanOTren3", at, f);
}
engine::GameObject& MakeBanOTren4(engine::Engine& e, glm::vec3 at, const BanOTren3Fields& f) {
    return MakeOTren<BanOTren4>(e, "BanOTren4", at, f);
}

struct BanOTren2Fields : LaserFields {
    std::string ballBossTrai = "Ball2", ballBossPhai = "Ball2";
    float Thoigianchodebanluot2 = 2.0f;
    // Read as a whole number from 0 to 100, although its name looks like those of the times around
    // it, which are in seconds.
    int Thoigianchodenbandanvip = 2;
    float Thoigianbanphat1 = 0.3f, Thoigianbanphat2 = 1.2f;
};
void ReadJson(engine::JsonReader& r, BanOTren2Fields& f) {
    ReadProjectile(r, "ballBossTrai", f.ballBossTrai);
    ReadProjectile(r, "ballBossPhai", f.ballBossPhai);
    // At least half a second, while the two shot times below may be 0. An entry with 0.2 here is
    // reported, but 0.2 for Thoigianbanphat1 is accepted.
    ReadSeconds(r, "Thoigianchodebanluot2", f.Thoigianchodebanluot2, 0.5f);
    ReadCount(r, "Thoigianchodenbandanvip", f.Thoigianchodenbandanvip);
    ReadSeconds(r, "Thoigianbanphat1", f.Thoigianbanphat1, 0.0f);
    ReadSeconds(r, "Thoigianbanphat2", f.Thoigianbanphat2, 0.0f);
    ReadLaser(r, f);
}
engine::GameObject& MakeBanOTren2(engine::Engine& e, glm::vec3 at, const BanOTren2Fields& f) {
    engine::GameObject& o = GunnerObject(e, "BanOTren2", at, kDrone, true);
    Walk<MoveLaser>(o, at, f.patrol);
    o.AddComponentWith<BanOTren2>([&](BanOTren2& g) {
        SetLaser(g, f);
        g.ballBossTrai = Of(f.ballBossTrai);
        g.ballBossPhai = Of(f.ballBossPhai);
        g.Thoigianchodebanluot2 = f.Thoigianchodebanluot2;
        g.Thoigianchodenbandanvip = f.Thoigianchodenbandanvip;
        g.Thoigianbanphat1 = f.Thoigianbanphat1;
        g.Thoigianbanphat2 = f.Thoigianbanphat2;
    });
    return o;
}

// Four projectiles, each with a default of its own and each checked separately, so a single volley
// may mix kinds.
struct BannhieuphatFields : LaserFields {
    std::string ball1phat = "Ball2", ball2phat = "Ball", ball3phat = "Ball2", ball4phat = "BallSprite";
    float Thoigianchodebanluot2 = 2.0f;
    int Thoigianchodenbandanvip = 2;
    float Thoigianbanphat1 = 0.3f, Thoigianbanphat2 = 0.4f, Thoigianbanphat3 = 0.4f, Thoigianbanphat4 = 0.4f;
};
void ReadJson(engine::JsonReader& r, BannhieuphatFields& f) {
    ReadProjectile(r, "ball1phat", f.ball1phat);
    ReadProjectile(r, "ball2phat", f.ball2phat);
    ReadProjectile(r, "ball3phat", f.ball3phat);
    ReadProjectile(r, "ball4phat", f.ball4phat);
    ReadSeconds(r, "Thoigianchodebanluot2", f.Thoigianchodebanluot2, 0.5f);
    ReadCount(r, "Thoigianchodenbandanvip", f.Thoigianchodenbandanvip);
    // All four shot times may be 0, unlike Thoigianchodebanluot2 above, which has to be at least
    // 0.5.
    ReadSeconds(r, "Thoigianbanphat1", f.Thoigianbanphat1, 0.0f);
    ReadSeconds(r, "Thoigianbanphat2", f.Thoigianbanphat2, 0.0f);
    ReadSeconds(r, "Thoigianbanphat3", f.Thoigianbanphat3, 0.0f);
    ReadSeconds(r, "Thoigianbanphat4", f.Thoigianbanphat4, 0.0f);
    ReadLaser(r, f);
}
engine::GameObject& MakeBannhieuphat(engine::Engine& e, glm::vec3 at, const BannhieuphatFields& f) {
    // The name starts with a small letter, as the class and the registered template do; level
    // entries have to spell it the same way.
    engine::GameObject& o = GunnerObject(e, "bannhieuphat", at, kDrone, true);
    Walk<MoveLaser>(o, at, f.patrol);
    o.AddComponentWith<bannhieuphat>([&](bannhieuphat& g) {
        SetLaser(g, f);
        g.ball1phat = Of(f.ball1phat);
        g.ball2phat = Of(f.ball2phat);
        g.ball3phat = Of(f.ball3phat);
        g.ball4phat = Of(f.ball4phat);
        g.Thoigianchodebanluot2 = f.Thoigianchodebanluot2;
        g.Thoigianchodenbandanvip = f.Thoigianchodenbandanvip;
        g.Thoigianbanphat1 = f.Thoigianbanphat1;
        g.Thoigianbanphat2 = f.Thoigianbanphat2;
        g.Thoigianbanphat3 = f.Thoigianbanphat3;
        g.Thoigianbanphat4 = f.Thoigianbanphat4;
    });
    return o;
}

// ---------------------------------------------------------------- middle shooters

// BanOGIua and BanOGIua1 take their time from their spawner, so they have no `distance` of their own.
struct FollowerFields {
    // A "distance" in such an entry would have no effect, as nothing here reads it; the interval
    // is set on the spawner's entry instead.
    std::string ballBoss = "Ball";
    PatrolFields patrol;
};
void ReadJson(engine::JsonReader& r, FollowerFields& f) {
    ReadProjectile(r, "ballBoss", f.ballBoss);
    ReadPatrol(r, f.patrol);
}
// Fills only the projectile and, if B is given, the walk. The interval is left to the gunner type
// G, which gets it from its spawner during play.
template <class G>
engine::GameObject& MakeFollower(engine::Engine& e, const char* name, glm::vec3 at, const FollowerFields& f) {
    engine::GameObject& o = GunnerObject(e, name, at, kTotem, true);
    MaybeWalk(o, at, f.patrol);
    o.AddComponentWith<G>([&](G& g) { g.ballBoss = Of(f.ballBoss); });
    return o;
}
engine::GameObject& MakeBanOGIua(engine::Engine& e, glm::vec3 at, const FollowerFields& f) {
    return MakeFollower<BanOGIua>(e, "BanOGIua", at, f);
}
engine::GameObject& MakeBanOGIua1(engine::Engine& e, glm::vec3 at, const FollowerFields& f) {
    return MakeFollower<BanOGIua1>(e, "BanOGIua1", at, f);
}

// This middle gunner keeps its own time, so it adds the interval that the two followers lack.
struct ConBossBanOGiuaFields : FollowerFields {
    float distance = 3.0f;
};
// Being an exact match, this overload is chosen over the one for FollowerFields. Without it the
// base reader would accept the same entry and leave distance at 3 whatever the level says.
void ReadJson(engine::JsonReader& r, ConBossBanOGiuaFields& f) {
    ReadProjectile(r, "ballBoss", f.ballBoss);
    ReadSeconds(r, "distance", f.distance, 0.5f);
    ReadPatrol(r, f.patrol);
}
engine::GameObject& MakeConBossBanOGiua(engine::Engine& e, glm::vec3 at, const ConBossBanOGiuaFields& f) {
    engine::GameObject& o = GunnerObject(e, "ConBossBanOGiua", at, kTotem, true);
    MaybeWalk(o, at, f.patrol);
    o.AddComponentWith<ConBossBanOGiua>([&](ConBossBanOGiua& g) {
        g.ballBoss = Of(f.ballBoss);
        g.distance = f.distance;
    });
    return o;
}

// Stands apart from FollowerFields because it has two projectiles with a time for each, where the
// followers have a single ballBoss.
struct NhieuphatFields {
    std::string ball1phat = "Ball", ball2phat = "Ball2";
    float distance = 3.0f;
    float Thoigianbanphat1 = 0.3f, Thoigianbanphat2 = 0.4f;
    PatrolFields patrol;
};
void ReadJson(engine::JsonReader& r, NhieuphatFields& f) {
    ReadProjectile(r, "ball1phat", f.ball1phat);
    ReadProjectile(r, "ball2phat", f.ball2phat);
    ReadSeconds(r, "distance", f.distance, 0.5f);
    // The shot times may be 0, while the distance above has to be at least 0.5.
    ReadSeconds(r, "Thoigianbanphat1", f.Thoigianbanphat1, 0.0f);
    ReadSeconds(r, "Thoigianbanphat2", f.Thoigianbanphat2, 0.0f);
    ReadPatrol(r, f.patrol);
}
engine::GameObject& MakeConBossBanOGiuanhieuphat(engine::Engine& e, glm::vec3 at, const NhieuphatFields& f) {
    engine::GameObject& o = GunnerObject(e, "ConBossBanOGiuanhieuphat", at, kTotem, true);
    MaybeWalk(o, at, f.patrol);
    o.AddComponentWith<ConBossBanOGiuanhieuphat>([&](ConBossBanOGiuanhieuphat& g) {
        g.ball1phat = Of(f.ball1phat);
        g.ball2phat = Of(f.ball2phat);
        g.distance = f.distance;
        g.Thoigianbanphat1 = f.Thoigianbanphat1;
        g.Thoigianbanphat2 = f.Thoigianbanphat2;
    });
    return o;
}

// ---------------------------------------------------------------- the turret

struct QuaySungFields {
    // The place of the touch sensor in board coordinates, not measured from the turret.
    glm::vec3 sensor{0.0f};
    std::optional<glm::vec3> touchPoint;  // absent: where the cannon stands when the level starts
    float speed = 6.0f;
};
void ReadJson(engine::JsonReader& r, QuaySungFields& f) {
    // The sensor has no sensible default, so an entry without it is an error. The touch point and
    // the speed may be left out.
    r.Require("sensor", f.sensor);
    ReadOptionalPoint(r, "touchPoint", f.touchPoint);
    r.Read("speed", f.speed);
    // The lower limit is above 0, unlike a walking speed, so a bullet cannot be told to stand
    // still.
    r.Check(f.speed >= 0.5f && f.speed <= 50.0f, "speed", "a bullet speed from 0.5 to 50");
}

// A little less than half of the sensor's 0.75 picture, so a ball has to overlap the drawn edge
// before it touches.
constexpr float kSensorRadius = 0.3f;
constexpr float kTurretSize = 1.0f;

// Aims at the cannon as it stands at the level's start when the level named no point.
class AimAtCannon : public engine::Component {
public:
    // The cannon is looked up in Start and not while the turret is built, when it may not be there
    // yet. This works through GetComponent, so the component has to sit on the same object as
    // QuaySung, which is the head.
    void Start() override {
        QuaySung* turret = gameObject().GetComponent<QuaySung>();
        if (!turret) return;
        // With no cannon found the touch point stays as MakeQuaySung set it, at zero.
        if (const std::optional<glm::vec3> cannon = projectiles::CannonPosition(engine())) turret->touchPoint = *cannon;
    }
};

// Builds a root with three parts: a base, a head and a sensor. QuaySung sits on the head, so only
// the head and what hangs from it turn, while base and sensor keep still.
engine::GameObject& MakeQuaySung(engine::Engine& e, glm::vec3 at, const QuaySungFields& f) {
    engine::GameObject& o = e.CreateObject("QuaySung");
    o.SetPosition(at);
    engine::GameObject& base = e.CreateObject("Base", &o);
    base.localPosition = {0.0f, 0.0f, 0.1f};
    base.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kGunnerTurretBase), glm::vec2{kTurretSize, kTurretSize})
        .order = 2;
    // The head turns its up axis away from the target, so its picture is drawn turned about: the muzzle (the
    // head's down side) faces the target.
    engine::GameObject& head = e.CreateObject("Head", &o);
    // The skeleton is on the head, beside the QuaySung that plays it and the GunnerLook that reads
    // it.
    auto& bones = head.AddComponentWith<engine::SkeletonAnimation>([](engine::SkeletonAnimation& s) { GunnerLook::AddDurations(s); });
    engine::GameObject& body = e.CreateObject("Body", &head);
    body.localRotation = glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    auto& bodySprite =
        body.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kGunnerTurretBarrel), glm::vec2{kTurretSize, kTurretSize});
    bodySprite.order = 3;
    engine::GameObject& muzzle = e.CreateObject("duoisung", &head);
    // A child of the head, so the place where bullets come out turns along with it. It lies on the
    // head's down side, 0.45 from the centre for a turret of size 1.
    muzzle.localPosition = {0.0f, -kTurretSize * 0.45f, 0.0f};
    engine::GameObject& flash = e.CreateObject("Flash", &muzzle);
    flash.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kGunnerFlash), glm::vec2{0.5f, 0.5f}).order = 6;
    // No warning sign is given, as the turret has none; GunnerLook tests for it before use. The
    // track has to be the one QuaySung plays on, or the picture would stay idle through every
    // shot.
    head.AddComponentWith<GunnerLook>([&](GunnerLook& l) {
        l.skeleton = &bones;
        l.track = QuaySung::TRACK;
        l.body = &body;
        l.bodySprite = &bodySprite;
        l.flash = &flash;
    });
    head.AddComponentWith<QuaySung>([&](QuaySung& q) {
        q.skeletonAnimation = &bones;
        q.bullet = Of("QuaySungBullet");
        q.duoisung = &muzzle;
        // Zero only fills the place when the level names no point: AimAtCannon, added below in
        // just that case, replaces it at Start.
        q.touchPoint = f.touchPoint.value_or(glm::vec3(0.0f));
        q.speed = f.speed;
    });
    if (!f.touchPoint) head.AddComponent<AimAtCannon>();

    engine::GameObject& sensor = e.CreateObject("VaChamBong", &o);
    // Sets a world position although the sensor is a child of the turret, so the level's x and y
    // count from the board's origin. The level's z is dropped for a fixed depth.
    sensor.SetPosition({f.sensor.x, f.sensor.y, -0.05f});
    sensor.AddComponent<engine::CircleCollider>(kSensorRadius);
    sensor.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kGunnerSensor), glm::vec2{0.75f, 0.75f}).order = 1;
    // Ties the sensor to the head and not to the root, because the head is the object that carries
    // QuaySung.
    sensor.AddComponentWith<VaChamBong>([&](VaChamBong& v) { v.sung = &head; });
    return o;
}

// ---------------------------------------------------------------- the spawners

struct SidewaysFields {
    std::string VatChan = "ConChanVornDiNgang";
    // An obstacle comes every 6 seconds with this default, twice the value. The distance below is
    // separate: it sets the interval of the middle gunners that follow this spawner, and changing
    // one does not change the other.
    float ThoiGianHien = 3.0f;
    float speed = 1.0f;
    float distance = 3.0f;
};
void ReadJson(engine::JsonReader& r, SidewaysFields& f) {
    r.Read("VatChan", f.VatChan);
    // Only the two movers are accepted, since another template would appear at the spawn point and
    // never cross the board.
    r.Check(f.VatChan == "ConChanVornDiNgang" || f.VatChan == "ConChanVornDiNgangphaiquatrai", "VatChan",
            "\"ConChanVornDiNgang\" (to the right) or \"ConChanVornDiNgangphaiquatrai\" (to the left)");
    ReadSeconds(r, "ThoiGianHien", f.ThoiGianHien, 0.5f);
    r.Read("speed", f.speed);
    // A speed of 0 passes; the obstacles then stay at the spawn point, never reach an edge and
    // pile up, one more after each round.
    r.Check(f.speed >= 0.0f && f.speed <= 10.0f, "speed", "a speed from 0 to 10");
    ReadSeconds(r, "distance", f.distance, 0.5f);
}
engine::GameObject& MakeHienThiConChanVornDiNgang(engine::Engine& e, glm::vec3 at, const SidewaysFields& f) {
    engine::GameObject& o = e.CreateObject("HienThiConChanVornDiNgang");
    o.SetPosition(at);
    o.AddComponentWith<HienThiConChanVornDiNgang>([&](HienThiConChanVornDiNgang& s) {
        s.VatChan = Of(f.VatChan);
        // Obstacles start from the spawner's own place, so the entry's `at` is also the spawn
        // point. The direction does not follow from it: a mover to the right belongs at the left
        // side.
        s.vitri = at;
        s.ThoiGianHien = f.ThoiGianHien;
        s.speed = f.speed;
        s.distance = f.distance;
    });
    return o;
}

// With the default of 4 an obstacle comes at 4 seconds, goes at 8, and the next comes at 12.
struct PopUpFields {
    std::vector<glm::vec3> vitri;
    float ThoiGianHien = 4.0f;
    float distance = 3.0f;
};
void ReadJson(engine::JsonReader& r, PopUpFields& f) {
    r.Require("vitri", f.vitri);
    // Stricter than ConChanHienRa::Spawn, which copes with fewer than three points by choosing
    // among those it has. Points after the third are accepted and ignored.
    r.Check(f.vitri.size() >= 3 && f.vitri.size() <= 100, "vitri", "a list of 3 to 100 positions (the first three are used)");
    ReadSeconds(r, "ThoiGianHien", f.ThoiGianHien, 0.5f);
    ReadSeconds(r, "distance", f.distance, 0.5f);
}
engine::GameObject& MakeConChanHienRa(engine::Engine& e, glm::vec3 at, const PopUpFields& f) {
    engine::GameObject& o = e.CreateObject("ConChanHienRa");
    o.SetPosition(at);
    o.AddComponentWith<ConChanHienRa>([&](ConChanHienRa& s) {
        // The obstacle is fixed here, so unlike the sideways spawner this one has no template name
        // to read.
        s.boss = Of("HienRaVatChan");
        // Obstacles come at these points only; the entry's `at` places the spawner object and has
        // no part in where they show.
        s.vitri = f.vitri;
        s.ThoiGianHien = f.ThoiGianHien;
        s.distance = f.distance;
    });
    return o;
}

// ---------------------------------------------------------------- the idle second cannon

struct MoveCannonFields {
    // The width of the plate; the barrel is scaled from it.
    float size = 1.0f;
};
void ReadJson(engine::JsonReader& r, MoveCannonFields& f) {
    r.Read("size", f.size);
    r.Check(f.size >= 0.4f && f.size <= 3.0f, "size", "a width from 0.4 to 3");
}
// A second picture of the cannon that only idles, on a plate that turns slowly (CsRotate).
engine::GameObject& MakeMoveCannon(engine::Engine& e, glm::vec3 at, const MoveCannonFields& f) {
    // Plate and barrel are separate children, so CsRotate turns the plate without turning the
    // barrel.
    engine::GameObject& o = e.CreateObject("MoveCannon");
    o.SetPosition(at);
    engine::GameObject& plate = e.CreateObject("Plate", &o);
    plate.localPosition = {0.0f, 0.0f, 0.05f};
    plate.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kCannonBase), glm::vec2{f.size, f.size}).order = 1;
    plate.AddComponent<CsRotate>();
    engine::GameObject& barrel = e.CreateObject("Barrel", &o);
    // Narrower and a little shorter than the plate at every size: with size 2 the plate is 2 by 2
    // and the barrel 1.1 by 1.8.
    auto& barrelSprite = barrel.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kCannonBarrel),
                                                                     glm::vec2{f.size * 0.55f, f.size * 0.9f});
    barrelSprite.order = 2;
    // Takes its lengths from CannonLook and not from GunnerLook as the gunners do, because
    // CannonLook reads this skeleton. MoveCannon and CannonLook have to share the one skeleton for
    // the picture to follow what is played.
    auto& bones = o.AddComponentWith<engine::SkeletonAnimation>([](engine::SkeletonAnimation& s) { CannonLook::AddDurations(s); });
    o.AddComponentWith<MoveCannon>([&](MoveCannon& m) { m.skeletonAnimation = &bones; });
    o.AddComponentWith<CannonLook>([&](CannonLook& l) {
        l.skeleton = &bones;
        l.barrel = &barrel;
        l.barrelSprite = &barrelSprite;
    });
    return o;
}

// Makers registered from here on also take a place and fields, unlike the plain templates above.
// The string is the name for level data, and the type of the maker's last parameter has to have a
// ReadJson overload. Each constant does its work by being constructed at program start, so it has
// to stay even though nothing refers to it.
const engine::TemplateRegistration kBan{"Ban", MakeBan};
const engine::TemplateRegistration kBan1{"Ban1", MakeBan1};
const engine::TemplateRegistration kBanThuong{"BanThuong", MakeBanThuong};
const engine::TemplateRegistration kBanSkull{"BanSkull", MakeBanSkull};
const engine::TemplateRegistration kSpriteBan{"SpriteBan", MakeSpriteBan};
const engine::TemplateRegistration kBanOTren2{"BanOTren2", MakeBanOTren2};
const engine::TemplateRegistration kBanOTren3{"BanOTren3", MakeBanOTren3};
const engine::TemplateRegistration kBanOTren4{"BanOTren4", MakeBanOTren4};
const engine::TemplateRegistration kBannhieuphat{"bannhieuphat", MakeBannhieuphat};
// The two followers share fields and builder but need an entry each, as the name decides which
// gunner type is made.
const engine::TemplateRegistration kBanOGIua{"BanOGIua", MakeBanOGIua};
const engine::TemplateRegistration kBanOGIua1{"BanOGIua1", MakeBanOGIua1};
const engine::TemplateRegistration kConBossBanOGiua{"ConBossBanOGiua", MakeConBossBanOGiua};
const engine::TemplateRegistration kConBossBanOGiuanhieuphat{"ConBossBanOGiuanhieuphat", MakeConBossBanOGiuanhieuphat};
const engine::TemplateRegistration kQuaySung{"QuaySung", MakeQuaySung};
const engine::TemplateRegistration kHienThiConChanVornDiNgang{"HienThiConChanVornDiNgang", MakeHienThiConChanVornDiNgang};
const engine::TemplateRegistration kConChanHienRa{"ConChanHienRa", MakeConChanHienRa};
const engine::TemplateRegistration kMoveCannon{"MoveCannon", MakeMoveCannon};

}  // namespace
