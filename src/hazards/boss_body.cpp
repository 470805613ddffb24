/*
 * Builds a boss as a small tree of engine objects from the fields of a level entry. ReadBossBody
 * fills and range-checks the fields; MakeBossBody then creates the holder, the boss under it, and
 * the picture, caution sign and bar under the boss. The kind picks the manager, its bar component
 * and the picture. The manager sits on the boss, but the appearance sits on the holder, which
 * stays active while a delayed boss is switched off. Later steps take references to objects made
 * by earlier ones, so the order inside MakeBossBody matters.
 */
#include "hazards/boss_body.h"

#include <algorithm>
#include <glm/vec2.hpp>

#include "art/pictures.h"
#include "chain/template_names.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/templates.h"
#include "hazards/boss_appearance.h"
#include "hazards/boss_look.h"
#include "hazards/boss_manager.h"
#include "hazards/health_boss.h"

namespace {

constexpr float kBarWidth = 1.3f;
constexpr float kBarHeight = 0.2f;

// Must hold the same thirteen names as kProjectileNamesText below, or a message would list a name
// that IsProjectileName turns down.
const char* const kProjectileNames[] = {"Ball",          "BallSprite",    "BallLaser",      "Ball1",
                                        "Ball2",         "BallParabolPhai", "BallParabolTrai", "BallSkullPhai",
                                        "BallSkullTrai", "BallBossKunai", "BallBossKunai1", "MoveDown", "Fireer"};

struct KindName {
    const char* name;
    BossKind kind;
};
// The spellings must match kBossKindNames in the header. A new kind needs a row here and a case in
// both switches below; without the cases it would drop past them and come out as a BossManager4
// with that kind's picture.
constexpr KindName kKinds[] = {{"BossManager", BossKind::BossManager},   {"BossManager1", BossKind::BossManager1},
                               {"BossManagerDacBiet", BossKind::BossManagerDacBiet},
                               {"BossManager2", BossKind::BossManager2}, {"BossManager3", BossKind::BossManager3},
                               {"BossManager4", BossKind::BossManager4}};

// The lives go in through the setup lambda because BossManager2, 3 and 4 copy them into their
// counter in Awake. Set after that, a boss meant to have 5 would count from the default 3 and lose
// 2 lives on its first Update.
template <class Manager, class Bar>
BossManagerCore& AddManager(engine::GameObject& boss, engine::GameObject& bar, engine::SkeletonAnimation& skeleton,
                            int lives) {
    bar.AddComponent<Bar>();
    return boss.AddComponentWith<Manager>([&](Manager& m) {
        m.skeletonAnimation = &skeleton;
        m.lives = lives;
        m.explosion = engine::MakerOf(templates::kBombExplosion);
    });
}

BossManagerCore& AddManager(BossKind kind, engine::GameObject& boss, engine::GameObject& bar,
                            engine::SkeletonAnimation& skeleton, int lives) {
    switch (kind) {
        case BossKind::BossManager: return AddManager<BossManager, HealthBoss>(boss, bar, skeleton, lives);
        case BossKind::BossManager1: return AddManager<BossManager1, HealthBoss1>(boss, bar, skeleton, lives);
        case BossKind::BossManagerDacBiet:
            return AddManager<BossManagerDacBiet, HearthBossDacBiet>(boss, bar, skeleton, lives);
        case BossKind::BossManager2: return AddManager<BossManager2, HealthBoss2>(boss, bar, skeleton, lives);
        case BossKind::BossManager3: return AddManager<BossManager3, HearthBoss3>(boss, bar, skeleton, lives);
        case BossKind::BossManager4: break;
    }
    return AddManager<BossManager4, HearthBoss4>(boss, bar, skeleton, lives);
}

std::string_view PictureOf(BossKind kind) {
    switch (kind) {
        case BossKind::BossManager: return art::pic::kBossOgre;
        case BossKind::BossManager1: return art::pic::kBossBat;
        case BossKind::BossManagerDacBiet: return art::pic::kBossGolem;
        case BossKind::BossManager2: return art::pic::kBossShade;
        case BossKind::BossManager3: return art::pic::kBossYeti;
        case BossKind::BossManager4: break;
    }
    return art::pic::kBossWisp;
}

// What brings the boss on. A HienBoss2Tay is always there: its speed is the flight speed of the shots.
void AddAppearance(engine::GameObject& holder, engine::GameObject& boss, const BossBodyFields& f) {
    const bool sharedSpeedOnly = f.appear != "HienBoss2Tay";
    holder.AddComponentWith<HienBoss2Tay>([&](HienBoss2Tay& h) {
        // Under another appearance this component gets no boss; the one added below holds the
        // reference instead.
        if (!sharedSpeedOnly) h.boss = &boss;
        h.timeL = f.appearDelay;
        h.speed = f.projectileSpeed;
    });
    if (f.appear == "HienBoss") {
        holder.AddComponentWith<HienBoss>([&](HienBoss& h) {
            h.boss = &boss;
            h.timeL = f.appearDelay;
        });
    } else if (f.appear == "HienBoss2") {
        holder.AddComponentWith<HienBoss2>([&](HienBoss2& h) {
            h.boss = &boss;
            h.timeL = f.appearDelay;
            h.timeHide = f.timeHide;
        });
    }
}

// Keeps the life icons on the manager's lives: each change is told to the icons.
class BossLifeIcons : public engine::Component {
public:
    engine::Ref<HealthBossManager> icons;
    engine::Ref<BossManagerCore> manager;

    void Update() override {
        if (!icons || !manager || manager->lives == shown_) return;
        // Keeps the unclamped count, so a drop from 0 to -1 is noticed once and sends 0 again,
        // instead of repeating every frame.
        shown_ = manager->lives;
        // Below 0 (hits during its death) the icons stay at none.
        icons->LifeUpdate(std::max(shown_, 0));
    }

private:
    // Far outside the 1 to 1000 lives a level may give, so the first Update with both references
    // set reports the starting count.
    int shown_ = -1000000;
};

void AddLifeIcons(engine::Engine& e, engine::GameObject& bar, BossManagerCore& manager) {
    engine::GameObject& o = e.CreateObject("LifeIcons", &bar);
    o.localPosition = {0.0f, -0.27f, -0.01f};
    auto& plate = o.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(art::BossLivesPictureName(5)),
                                                         glm::vec2{1.1f, 0.25f});
    plate.order = 4;
    auto& icons = o.AddComponentWith<HealthBossManager>([&](HealthBossManager& h) {
        for (int entry = 0; entry <= 5; ++entry) h.lives.push_back(e.Pictures().Find(art::BossLivesPictureName(entry)));
        h.liveImageDisplay = &plate;
    });
    o.AddComponentWith<BossLifeIcons>([&](BossLifeIcons& w) {
        w.icons = &icons;
        w.manager = &manager;
    });
}

}  // namespace

const char* const kProjectileNamesText =
    "a projectile: \"Ball\", \"BallSprite\", \"BallLaser\", \"Ball1\", \"Ball2\", \"BallParabolPhai\", "
    "\"BallParabolTrai\", \"BallSkullPhai\", \"BallSkullTrai\", \"BallBossKunai\", \"BallBossKunai1\", "
    "\"MoveDown\" or \"Fireer\"";

bool IsProjectileName(const std::string& name) {
    for (const char* known : kProjectileNames)
        if (name == known) return true;
    return false;
}

bool BossKindNamed(const std::string& name, BossKind& kind) {
    for (const KindName& k : kKinds)
        if (name == k.name) {
            kind = k.kind;
            return true;
        }
    return false;
}

void ReadBossBody(engine::JsonReader& reader, BossBodyFields& fields) {
    reader.Read("lives", fields.lives);
    reader.Read("appearDelay", fields.appearDelay);
    reader.Read("appear", fields.appear);
    // Depends on appear, so it has to come after that read. For the other appearances timeHide
    // keeps the value it came with; the default 10 passes the check below.
    if (fields.appear == "HienBoss2") reader.Read("timeHide", fields.timeHide);
    reader.Read("projectileSpeed", fields.projectileSpeed);
    reader.Read("size", fields.size);
    reader.Read("lifeIcons", fields.lifeIcons);
    // The lower bound matters: a boss with 0 lives would start dying, or finish the level, on its
    // manager's first Update.
    reader.Check(fields.lives >= 1 && fields.lives <= 1000, "lives", "a whole number of lives from 1 to 1000");
    reader.Check(fields.appearDelay >= 0.0f && fields.appearDelay <= 3600.0f, "appearDelay",
                 "seconds from 0 to 3600");
    reader.Check(fields.appear == "HienBoss2Tay" || fields.appear == "HienBoss" || fields.appear == "HienBoss2",
                 "appear", "\"HienBoss2Tay\", \"HienBoss\" or \"HienBoss2\"");
    reader.Check(fields.timeHide > 0.0f && fields.timeHide <= 3600.0f, "timeHide", "seconds above 0, up to 3600");
    reader.Check(fields.projectileSpeed >= 0.0f && fields.projectileSpeed <= 50.0f, "projectileSpeed",
                 "a speed from 0 to 50");
    reader.Check(fields.size >= 0.4f && fields.size <= 5.0f, "size", "a width from 0.4 to 5");
}

BossBody MakeBossBody(engine::Engine& e, glm::vec3 at, BossKind kind, const BossBodyFields& f,
                      const char* className) {
    engine::GameObject& holder = e.CreateObject(className);
    holder.SetPosition(at);

    // A delayed boss is switched off before any component is added. The managers that count chain
    // events start listening in Awake, so one that woke early would lose lives to events from
    // before the boss showed.
    engine::GameObject& boss = e.CreateObject("Boss", &holder);
    // A boss that appears later wakes only then (its manager claims the class's instance as it shows).
    if (f.appearDelay > 0.0f) boss.SetActive(false);
    boss.tag = "Boss";
    // A boss 1.6 wide gets a radius of 0.64, so the collider spans 1.28, or 80% of the picture's
    // width.
    boss.AddComponent<engine::CircleCollider>(f.size * 0.4f);
    // BossLook needs these lengths: it takes a one-shot animation without a duration as already
    // over.
    auto& skeleton = boss.AddComponentWith<engine::SkeletonAnimation>([](engine::SkeletonAnimation& s) {
        BossLook::AddDurations(s);
    });

    // The picture is a child of its own because BossLook rewrites its position, scale and
    // rotation. On the boss itself, a swirl down to scale 0 would take the collider and the bar
    // with it.
    engine::GameObject& bodyObject = e.CreateObject("Body", &boss);
    auto& bodySprite =
        bodyObject.AddComponent<engine::SpriteRenderer>(e.Pictures().Find(PictureOf(kind)), glm::vec2{f.size, f.size});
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

    BossManagerCore& manager = AddManager(kind, boss, fill, skeleton, f.lives);
    // Hung on the frame, which is also the returned canvas, so hiding the bar hides the hearts
    // too.
    if (f.lifeIcons) AddLifeIcons(e, frame, manager);
    boss.AddComponentWith<BossLook>([&](BossLook& look) {
        look.skeleton = &skeleton;
        look.body = &bodyObject;
        look.bodySprite = &bodySprite;
        look.warning = &warnSprite;
    });
    // Goes on the holder, since a switched-off boss gets no updates and could not bring itself on.
    AddAppearance(holder, boss, f);
    // Plain pointers without ownership: FinishLevel destroys the boss, and the skeleton, canvas
    // and manager go with it.
    return {&holder, &boss, &skeleton, &frame, &manager};
}
