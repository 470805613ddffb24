// The obstacles, their templates ("DriftingCrate", "DriftingMine") and their level objects ("TatHienVatChan",
// "ConChanBossBan", "ConChanVornBosss", "Delete").
#include "hazards/obstacles.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>

#include "art/obstacle_pictures.h"
#include "chain/board.h"
#include "engine/clock.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/json_read.h"
#include "engine/random.h"
#include "engine/renderers.h"
#include "engine/templates.h"

// ---------------------------------------------------------------- the wall that comes and goes

void TatHienVatChan::Start() { StartSequence(Blink()); }

// Counts down to the next switch in either state, and falls below zero once that moment has
// passed. WallHint clamps it for this reason.
float TatHienVatChan::UntilChange() const { return static_cast<float>(changesAt_ - Time().time); }

engine::Sequence TatHienVatChan::Blink() {
    // The wall starts hidden. With a = 2 and b = 3 it is away for seconds 0 to 2, shown from 2 to
    // 5, and away again until 7.
    if (VatChan) VatChan->SetActive(false);
    for (;;) {
        // Set before the wait, so that UntilChange already counts towards the coming switch while
        // the sequence sleeps.
        changesAt_ = Time().time + a;
        co_await engine::WaitSeconds{static_cast<double>(a)};
        if (!VatChan) co_return;  // shot down: it does not come back
        VatChan->SetActive(true);
        changesAt_ = Time().time + b;
        co_await engine::WaitSeconds{static_cast<double>(b)};
        // Tested again after this wait too, since the wall can be destroyed while it is showing.
        if (!VatChan) co_return;
        VatChan->SetActive(false);
    }
}

// ---------------------------------------------------------------- the spawner and its blocks

ConChanBossBan* ConChanBossBan::Of(const engine::Component& part) { return Board::Of(part).Find<ConChanBossBan>(); }

// Registration is what lets a block find its spawner through Of, without holding a reference to
// it.
void ConChanBossBan::Awake() { Board::Of(*this).Register(*this); }

void ConChanBossBan::OnDestroy() { Board::Of(*this).Unregister(*this); }

void ConChanBossBan::Start() { StartSequence(Spawn()); }

engine::Sequence ConChanBossBan::Spawn() {
    for (;;) {
        co_await engine::WaitSeconds{static_cast<double>(ThoiGianHien)};
        // One of the three possible values picks VatChanBoomp, the other two VatChan.
        const auto& which = Rand().RangeInclusive(0, 2) == 0 ? VatChanBoomp : VatChan;
        // A maker that was not set skips this turn; the loop and its timing go on.
        if (which) {
            engine::GameObject& block = which(engine());
            block.SetPosition(vitri);
            // The identity turn makes the block's own right the world's +x, the direction
            // ConChanVornBosss moves it in.
            block.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        // A second wait of the same length, so blocks come two waits apart: with ThoiGianHien 4
        // they appear at seconds 4, 12 and 20.
        co_await engine::WaitSeconds{static_cast<double>(ThoiGianHien)};
    }
}

void ConChanVornBosss::Update() {
    const ConChanBossBan* spawner = ConChanBossBan::Of(*this);
    if (!spawner) return;  // no speed to read
    // Read again on each update, so a change of the spawner's speed also reaches blocks already on
    // the field.
    speed = spawner->speed;
    engine::GameObject& o = gameObject();
    // The drift follows the block's own turn. For an unturned block at speed 1, a frame of 0.02
    // seconds adds 0.02 to x.
    const glm::vec3 right = o.Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    o.SetPosition(o.Position() + right * (speed * static_cast<float>(Time().deltaTime)));
    if (o.Position().x > GONE_X) engine().Destroy(o);
}

void Delete::OnTriggerEnter(engine::Collider& other) {
    // Removes the object this component sits on; the ball that touched it is left alone.
    if (other.gameObject().tag == "Sphere") engine().Destroy(gameObject());
}

namespace {

constexpr float kBlockSize = 0.62f;
constexpr float kMineRadius = 0.27f;
constexpr float kWallAspect = 2.0f;  // the wall picture is twice as wide as tall

// The block's look: it rocks a little as it drifts.
class DriftLook : public engine::Component {
public:
    engine::Ref<engine::GameObject> picture;
    float phase = 0.0f;
    void Update() override {
        if (!picture) return;
        // Runs on the game's time, not the block's age, so blocks with equal phase rock together.
        // MakeBlock gives mines another phase than crates.
        const float t = static_cast<float>(Time().time) + phase;
        // Turns the child picture by up to 7 degrees either way. The block itself must not be
        // turned, because its rotation sets the direction of its drift.
        picture->SetAngleZ(7.0f * std::sin(t * 1.7f));
        picture->localPosition.y = 0.04f * std::sin(t * 2.3f);
    }
};

engine::GameObject& MakeBlock(engine::Engine& e, bool mine) {
    engine::GameObject& o = e.CreateObject(mine ? std::string(Obstacles::MINE) : std::string(Obstacles::CRATE));
    o.tag = std::string(Obstacles::TAG);
    if (mine)
        o.AddComponent<engine::CircleCollider>(kMineRadius);
    else
        o.AddComponent<engine::BoxCollider>(glm::vec2{kBlockSize, kBlockSize});
    // The picture is a child so that DriftLook can move it without moving the collider. At 0.7
    // units it is a little larger than the crate's 0.62 box.
    engine::GameObject& picture = e.CreateObject("Picture", &o);
    picture.AddComponent<engine::SpriteRenderer>(
        e.Pictures().Find(mine ? art::pic::kObstacleMine : art::pic::kObstacleCrate), glm::vec2{kBlockSize + 0.08f, kBlockSize + 0.08f});
    o.AddComponent<ConChanVornBosss>();
    o.AddComponent<Delete>();  // a chain ball that rolls into it sweeps it away
    o.AddComponentWith<DriftLook>([&](DriftLook& l) {
        l.picture = &picture;
        l.phase = mine ? 1.3f : 0.0f;
    });
    return o;
}

// Plain one-argument makers, the form that both the registrations and BlockTemplate's return type
// take.
engine::GameObject& MakeCrate(engine::Engine& e) { return MakeBlock(e, false); }
engine::GameObject& MakeMine(engine::Engine& e) { return MakeBlock(e, true); }

const engine::TemplateRegistration kCrate{std::string(Obstacles::CRATE), MakeCrate};
const engine::TemplateRegistration kMine{std::string(Obstacles::MINE), MakeMine};

std::function<engine::GameObject&(engine::Engine&)> BlockTemplate(const std::string& name) {
    // Any name other than the mine's gives a crate; ReadBlockName has already refused names that
    // are neither.
    return name == Obstacles::MINE ? MakeMine : MakeCrate;
}

void ReadBlockName(engine::JsonReader& reader, const char* member, std::string& name) {
    reader.Read(member, name);
    reader.Check(name == Obstacles::CRATE || name == Obstacles::MINE, member,
                 "the name of an obstacle template (\"DriftingCrate\" or \"DriftingMine\")");
}

// --- "TatHienVatChan": the wall at `at`.

// The wall's look while hidden: a faint outline where it will come back, brighter in its last second away.
class WallHint : public engine::Component {
public:
    engine::Ref<TatHienVatChan> blink;
    engine::Ref<engine::SpriteRenderer> outline;
    void LateUpdate() override {
        if (!outline) return;
        // True while the wall exists but is switched off. Once it has been destroyed this stays
        // false, so no outline promises a return.
        const bool waiting = blink && blink->VatChan && !blink->VatChan->activeSelf();
        outline->SetEnabled(waiting);
        if (!waiting) return;
        // Stays 0 until the last second, then climbs to 1: with a quarter of a second left it is
        // 0.75.
        const float soon = 1.0f - std::clamp(blink->UntilChange(), 0.0f, 1.0f);
        // A steady 0.12 at first; near the end the sine makes it flicker between 0.18 and 0.42.
        outline->color.a = 0.12f + 0.3f * soon * (0.6f + 0.4f * std::sin(static_cast<float>(Time().time) * 18.0f));
    }
};

// The wall pops in when it shows.
class WallPop : public engine::Component {
public:
    // Showing the wall enables its picture again, which restarts the pop from the small size.
    void OnEnable() override { age_ = 0.0f; }
    void Update() override {
        age_ += static_cast<float>(Time().deltaTime);
        const float u = std::min(1.0f, age_ / 0.18f);
        // Grows from 0.7 through 0.93 at the halfway point to 1. The sine term speeds up the start
        // and is gone again at the end.
        const float s = 0.7f + 0.3f * u + 0.08f * std::sin(u * 3.14159f);
        gameObject().localScale = {s, s, 1.0f};
    }

private:
    float age_ = 0.0f;
};

struct WallFields {
    int a = 2;
    int b = 3;
    float width = 1.6f;
    float angle = 0.0f;
};

void ReadJson(engine::JsonReader& reader, WallFields& fields) {
    reader.Read("a", fields.a);
    reader.Read("b", fields.b);
    reader.Read("width", fields.width);
    reader.Read("angle", fields.angle);
    reader.Check(fields.a >= 1 && fields.a <= 3600, "a", "whole seconds hidden, from 1 to 3600");
    reader.Check(fields.b >= 1 && fields.b <= 3600, "b", "whole seconds shown, from 1 to 3600");
    reader.Check(fields.width >= 0.4f && fields.width <= 7.2f, "width", "a width from 0.4 to 7.2 (world units)");
    reader.Check(fields.angle >= -360.0f && fields.angle <= 360.0f, "angle", "a turn from -360 to 360 degrees");
}

engine::GameObject& MakeWall(engine::Engine& e, glm::vec3 at, const WallFields& fields) {
    engine::GameObject& o = e.CreateObject("TatHienVatChan");
    o.SetPosition(at);
    // Turns the root, so the outline and the wall below it keep the same angle.
    o.SetAngleZ(fields.angle);
    const glm::vec2 size{fields.width, fields.width / kWallAspect};
    const engine::PictureId picture = e.Pictures().Find(art::pic::kObstacleWall);
    // A child of the root and not of the wall: under the wall it would vanish together with it,
    // just when it is needed.
    engine::GameObject& hint = e.CreateObject("Outline", &o);
    auto& outline = hint.AddComponent<engine::SpriteRenderer>(picture, size, engine::Color::Rgb(0xffffff, 0.15f));
    // The object that Blink switches. The sequence itself sits on the root, which stays active
    // while the wall is away.
    engine::GameObject& wall = e.CreateObject("VatChan", &o);
    wall.tag = std::string(Obstacles::TAG);
    // A small step in depth keeps the two equal-sized pictures out of the same plane.
    wall.localPosition.z = -0.01f;
    // The trigger a little inside the picture's bevelled edge; only the picture pops, the trigger keeps its size.
    wall.AddComponent<engine::BoxCollider>(size * glm::vec2(0.96f, 0.86f));
    engine::GameObject& face = e.CreateObject("Picture", &wall);
    face.AddComponent<engine::SpriteRenderer>(picture, size);
    face.AddComponent<WallPop>();
    auto& blink = o.AddComponentWith<TatHienVatChan>([&](TatHienVatChan& t) {
        t.a = fields.a;
        t.b = fields.b;
        t.VatChan = &wall;
    });
    o.AddComponentWith<WallHint>([&](WallHint& h) {
        h.blink = &blink;
        h.outline = &outline;
    });
    return o;
}

const engine::TemplateRegistration kTatHienVatChan{"TatHienVatChan", MakeWall};

// --- "ConChanBossBan": the spawner at `at`; the blocks start at `vitri` (at `at` when not given).

struct SpawnerFields {
    // Optional, so that a given position at the origin is not mistaken for a missing one;
    // MakeSpawner fills in the spawner's own place.
    std::optional<glm::vec3> vitri;
    float ThoiGianHien = 4.0f;
    float speed = 1.0f;
    std::string VatChan{Obstacles::CRATE};
    std::string VatChanBoomp{Obstacles::MINE};
};

void ReadJson(engine::JsonReader& reader, SpawnerFields& fields) {
    if (reader.Has("vitri")) {
        glm::vec3 at{0.0f};
        reader.Read("vitri", at);
        fields.vitri = at;
    }
    reader.Read("ThoiGianHien", fields.ThoiGianHien);
    reader.Read("speed", fields.speed);
    ReadBlockName(reader, "VatChan", fields.VatChan);
    ReadBlockName(reader, "VatChanBoomp", fields.VatChanBoomp);
    // Spawn waits this long twice per block, so the lowest value gives one block a second.
    reader.Check(fields.ThoiGianHien >= 0.5f && fields.ThoiGianHien <= 3600.0f, "ThoiGianHien",
                 "seconds from 0.5 to 3600");
    // A speed of 0 is allowed and leaves the blocks standing where they appear.
    reader.Check(fields.speed >= 0.0f && fields.speed <= 20.0f, "speed", "a speed from 0 to 20 (world units per second)");
}

engine::GameObject& MakeSpawner(engine::Engine& e, glm::vec3 at, const SpawnerFields& fields) {
    engine::GameObject& o = e.CreateObject("ConChanBossBan");
    o.SetPosition(at);
    o.AddComponentWith<ConChanBossBan>([&](ConChanBossBan& s) {
        s.VatChan = BlockTemplate(fields.VatChan);
        s.VatChanBoomp = BlockTemplate(fields.VatChanBoomp);
        s.vitri = fields.vitri.value_or(at);
        s.ThoiGianHien = fields.ThoiGianHien;
        s.speed = fields.speed;
    });
    return o;
}

// One per level: every block reads the one spawner's speed.
const engine::TemplateRegistration kConChanBossBan{"ConChanBossBan", MakeSpawner, 1};

// --- "ConChanVornBosss": a block already on the field at `at`.

struct BlockFields {
    std::string look{Obstacles::CRATE};
};

void ReadJson(engine::JsonReader& reader, BlockFields& fields) { ReadBlockName(reader, "look", fields.look); }

engine::GameObject& MakePlacedBlock(engine::Engine& e, glm::vec3 at, const BlockFields& fields) {
    // Builds the same object the spawner makes, so a placed block also takes its speed from the
    // level's ConChanBossBan and stands still without one.
    engine::GameObject& o = BlockTemplate(fields.look)(e);
    o.SetPosition(at);
    return o;
}

const engine::TemplateRegistration kConChanVornBosss{"ConChanVornBosss", MakePlacedBlock};

// --- "Delete": a bubble at `at` that any ball pops (a shot flies on through it).

class BubbleLook : public engine::Component {
public:
    engine::Ref<engine::GameObject> picture;
    void Update() override {
        if (!picture) return;
        const float t = static_cast<float>(Time().time);
        const float wobble = 1.0f + 0.04f * std::sin(t * 3.1f);
        // Height gives way as width grows, 1.04 by 0.96 at the extreme, so the bubble seems to
        // keep its volume.
        picture->localScale = {wobble, 2.0f - wobble, 1.0f};
        picture->localPosition.y = 0.06f * std::sin(t * 1.3f);
    }
};

struct BubbleFields {
    float size = 0.8f;
};

void ReadJson(engine::JsonReader& reader, BubbleFields& fields) {
    reader.Read("size", fields.size);
    reader.Check(fields.size >= 0.3f && fields.size <= 3.0f, "size", "a size from 0.3 to 3 (world units)");
}

engine::GameObject& MakeBubble(engine::Engine& e, glm::vec3 at, const BubbleFields& fields) {
    engine::GameObject& o = e.CreateObject("Delete");
    o.SetPosition(at);
    // Slightly inside the picture: a size of 0.8 gives a radius of 0.36 against a half width of
    // 0.4.
    o.AddComponent<engine::CircleCollider>(fields.size * 0.45f);
    engine::GameObject& picture = e.CreateObject("Picture", &o);
    picture.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kObstacleBubble),
                                                 glm::vec2{fields.size, fields.size});
    // The same component that lets a ball sweep a block away. The bubble gets neither the obstacle
    // tag nor the drifting component.
    o.AddComponent<Delete>();
    // The wobble goes to the child picture, so the trigger keeps its size and place.
    o.AddComponentWith<BubbleLook>([&](BubbleLook& l) { l.picture = &picture; });
    return o;
}

const engine::TemplateRegistration kDelete{"Delete", MakeBubble};

}  // namespace
