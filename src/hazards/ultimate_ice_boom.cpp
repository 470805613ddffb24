// The ice bomb, its fuse bar and its level object "UltimateIceBoom": the bomb with its frost zone and the
// ring of its reach, the fuse bar above it, and the freezing blast (tag "thunder": a chain ball it reaches
// gets a layer of ice) made when the fuse runs out.
#include "hazards/ultimate_ice_boom.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "art/pictures.h"
#include "chain/board.h"
#include "chain/sphere_controller.h"
#include "engine/clock.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/json_read.h"
#include "engine/templates.h"
#include "hazards/cannon.h"
#include "shell/sound.h"
#include "shell/timer.h"

void UltimateIceBoom::Awake() {
    JoinBoard(this);
    Board::Of(*this).events.Listen<IceBombDefused>(*this, [this](const IceBombDefused&) { Defuse(); });
}

void UltimateIceBoom::Start() {
    time = timeH;
    Timer::Schedule(*this, timeL, [this] {
        Show();
        StartSequence(Delay());
    });
}

void UltimateIceBoom::Show() {
    for (engine::GameObject* o : {boss.get(), plane.get(), explosion.get()})
        if (o) o->SetActive(true);
}

engine::Sequence UltimateIceBoom::Delay() {
    while (time >= 0.0f) {
        // While a card has the chains wait, the fuse waits with them.
        while (Board::Of(*this).ClockHeld()) co_await engine::NextFrame{};
        time -= FUSE_STEP;
        co_await engine::WaitSeconds{FUSE_STEP};
    }
    GoOff();
}

// Copies of hidden objects are hidden too: a defused bomb goes off unseen and freezes nothing.
void UltimateIceBoom::GoOff() {
    wentOff_ = true;
    if (!boss) return;
    const glm::vec3 at = boss->Position();
    boss->SetActive(false);
    auto copy = [&](const engine::Ref<engine::GameObject>& original, const Copy& make) {
        if (!original || !make) return;
        engine::GameObject& o = make(engine());
        o.SetPosition(at);
        o.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        o.SetActive(original->activeSelf());
        engine().Destroy(o, COPY_LIFE);
    };
    copy(plane, planeCopy);
    copy(explosion, explosionCopy);
    if (explosion && explosion->activeSelf() && Sound::instance)
        Sound::instance->Play(Sound::Others::Explosion, ChainSounds::VOLUME);
}

void UltimateIceBoom::Defuse() {
    if (plane) plane->SetActive(false);
    if (explosion) explosion->SetActive(false);
}

void TimerNo::Start() {
    timeBar = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
    JoinBoard(this);
}

void TimerNo::Update() {
    const Board& board = Board::Of(*this);
    const UltimateIceBoom* bomb = board.Find<UltimateIceBoom>();
    const TimerNo* shown = board.Find<TimerNo>();
    engine::SpriteRenderer* bar = shown ? shown->timeBar.get() : nullptr;
    if (!bomb || !bar || bomb->timeH <= 0.0f) return;
    const float left = std::clamp(bomb->time / bomb->timeH, 0.0f, 1.0f);
    bar->fillAmount = left;
    // Green while there is time, through amber to red at the end.
    const engine::Color green = engine::Color::Rgb(0x5ee07a), amber = engine::Color::Rgb(0xffb020),
                        red = engine::Color::Rgb(0xff4a3d);
    auto mix = [](engine::Color a, engine::Color b, float t) {
        return engine::Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
    };
    bar->color = left > 0.5f ? mix(amber, green, (left - 0.5f) * 2.0f) : mix(red, amber, left * 2.0f);
}

namespace {

// A picture that grows from `from` to full size over `growTime` and fades over the last `fadeTime` of its life.
class Bloom : public engine::Component {
public:
    float from = 0.3f, growTime = 0.25f, life = 1.0f, fadeTime = 0.4f;
    void Update() override {
        age_ += Time().deltaTime;
        const float g = std::min(1.0f, age_ / growTime);
        const float s = from + (1.0f - from) * (1.0f - (1.0f - g) * (1.0f - g));
        gameObject().localScale = {s, s, 1.0f};
        if (auto* sprite = GetComponent<engine::SpriteRenderer>())
            sprite->color.a = std::clamp((life - age_) / fadeTime, 0.0f, 1.0f);
    }

private:
    float age_ = 0.0f;
};

// The bomb's own motion while it waits: a slow wobble; and the reach ring's pulse.
class IceBombLook : public engine::Component {
public:
    engine::Ref<engine::GameObject> ring;
    void Update() override {
        t_ += Time().deltaTime;
        gameObject().SetAngleZ(8.0f * std::sin(t_ * 2.2f));
        if (ring) {
            const float s = 1.0f + 0.03f * std::sin(t_ * 5.0f);
            ring->localScale = {s, s, 1.0f};
        }
    }

private:
    float t_ = 0.0f;
};

struct IceBombFields {
    float timeL = 2.0f;
    float timeH = 6.0f;
    float radius = 1.6f;
};

void ReadJson(engine::JsonReader& reader, IceBombFields& fields) {
    reader.Read("timeL", fields.timeL);
    reader.Read("timeH", fields.timeH);
    reader.Read("radius", fields.radius);
    reader.Check(fields.timeL >= 0.0f && fields.timeL <= 3600.0f, "timeL", "seconds from 0 to 3600");
    reader.Check(fields.timeH > 0.0f && fields.timeH <= 3600.0f, "timeH", "seconds above 0 and at most 3600");
    reader.Check(fields.radius >= 0.5f && fields.radius <= 6.0f, "radius", "a blast radius from 0.5 to 6 (world units)");
}

constexpr float kBombSize = 1.0f;
constexpr float kBombRadius = 0.36f;  // what the shots hit
constexpr glm::vec2 kBar{1.2f, 0.15f};
constexpr float kBarAbove = 0.62f;
// Depths: the frost lies under the balls, the bomb and its bar over them.
constexpr float kPlaneZ = 1.0f;
constexpr float kBombZ = -0.5f;

engine::SpriteRenderer& Picture(engine::GameObject& o, std::string_view name, float side) {
    return o.AddComponent<engine::SpriteRenderer>(o.engine().Pictures().Find(name), glm::vec2{side, side});
}

engine::GameObject& MakeIceBoom(engine::Engine& e, glm::vec3 at, const IceBombFields& fields) {
    engine::GameObject& root = e.CreateObject("UltimateIceBoom");
    root.SetPosition({at.x, at.y, 0.0f});
    const float diameter = 2.0f * fields.radius;

    engine::GameObject& plane = e.CreateObject("Plane", &root);
    plane.localPosition = {0.0f, 0.0f, kPlaneZ};
    Picture(plane, art::pic::kFrostPlane, diameter).order = -1;
    engine::GameObject& explosion = e.CreateObject("Explosion", &root);
    explosion.localPosition = {0.0f, 0.0f, kPlaneZ - 0.01f};
    auto& ring = Picture(explosion, art::pic::kRing, diameter);
    ring.color = engine::Color::Rgb(0xbfeaff, 0.75f);

    engine::GameObject& boss = e.CreateObject("Boss", &root);
    boss.tag = std::string(UltimateIceBoom::TAG);
    boss.localPosition = {0.0f, 0.0f, kBombZ};
    boss.AddComponent<engine::CircleCollider>(kBombRadius);
    Picture(boss, art::pic::kIceBomb, kBombSize);
    boss.AddComponentWith<IceBombLook>([&](IceBombLook& l) { l.ring = &explosion; });

    // The fuse bar rides with the bomb, upright however it wobbles, so it goes when the bomb goes off or is
    // defused.
    engine::GameObject& frame = e.CreateObject("FuseBar", &boss);
    frame.localPosition = {0.0f, kBarAbove, -0.02f};
    frame.AddComponent<DontRotate>();
    frame.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kHazardBarFrame), kBar).order = 2;
    engine::GameObject& fill = e.CreateObject("Fill", &frame);
    fill.localPosition = {0.0f, 0.0f, -0.01f};
    auto& fillSprite = fill.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::pic::kHazardBarFill), kBar);
    fillSprite.fillMethod = engine::FillMethod::Horizontal;
    fillSprite.order = 3;
    fill.AddComponent<TimerNo>();

    for (engine::GameObject* o : {&boss, &plane, &explosion}) o->SetActive(false);

    const float radius = fields.radius;
    root.AddComponentWith<UltimateIceBoom>([&](UltimateIceBoom& u) {
        u.timeL = fields.timeL;
        u.timeH = fields.timeH;
        u.boss = &boss;
        u.plane = &plane;
        u.explosion = &explosion;
        u.planeCopy = [diameter](engine::Engine& en) -> engine::GameObject& {
            engine::GameObject& o = en.CreateObject("PlaneCopy");
            Picture(o, art::pic::kFrostPlane, diameter).order = -1;
            o.AddComponentWith<Bloom>([](Bloom& b) { b.from = 0.9f; });
            return o;
        };
        u.explosionCopy = [diameter, radius](engine::Engine& en) -> engine::GameObject& {
            engine::GameObject& o = en.CreateObject("IceBlast");
            o.tag = "thunder";
            o.AddComponent<engine::CircleCollider>(radius);
            Picture(o, art::pic::kIceBlast, diameter).order = 4;
            o.AddComponent<Bloom>();
            return o;
        };
    });
    return root;
}

// One per level: a shot defuses the bomb there is, and the fuse bar shows that one.
const engine::TemplateRegistration kUltimateIceBoom{"UltimateIceBoom", MakeIceBoom, 1};

}  // namespace
