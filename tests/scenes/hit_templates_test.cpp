// The game's templates for the hits: shields that know the colour that breaks them, the materials a
// recolouring hit picks by number, effects that clear themselves away, the timed bomb's digit window, and
// the trails that show only while a shot flies.
#include <gtest/gtest.h>

#include "art/pictures.h"
#include "chain/khien_ball.h"
#include "chain/sphere.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "scenes/mono_utils.h"

namespace {

using Type = Sphere::Type;

// Every test starts with its own engine and no scene loaded: the pictures are registered, the
// templates built and one step taken. The tests copy templates out of m straight into e. m is null
// until SetUp has run, and its object belongs to e.
class HitTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        art::RegisterPictures(e.Pictures());
        m = &scenes::MakeMonoUtils(e);
        e.Step();
    }
    // Counts in steps of a sixtieth of a second. The cast cuts off fractions, so the added 0.5
    // rounds to the nearest step: 0.05 gives 3 steps, 2.5 gives 150.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) e.Step();
    }
    engine::Engine e{5};
    MonoUtils* m = nullptr;
};

// The index into shieldPrefab is itself the breaking colour, so reordering that table fails here.
TEST_F(HitTemplates, ShieldTemplateCCarriesTypeCAndIsTouchable) {
    ASSERT_EQ(m->shieldPrefab.size(), static_cast<size_t>(Sphere::ORDINARY_COLOR_COUNT));
    for (int c = 0; c < Sphere::ORDINARY_COLOR_COUNT; ++c) {
        engine::GameObject& shield = *MonoUtils::Make(m->shieldPrefab[static_cast<size_t>(c)], e);
        EXPECT_EQ(shield.tag, "Shield");
        EXPECT_NE(shield.GetComponent<engine::Collider>(), nullptr);
        ASSERT_NE(shield.GetComponent<KhienBall>(), nullptr);
        EXPECT_EQ(shield.GetComponent<KhienBall>()->BreakingColor(), c);
        EXPECT_EQ(shield.GetComponent<engine::SpriteRenderer>()->picture, e.Pictures().Find(art::ShieldPictureName(c)));
    }
    // Colours count from 0, so -1 matches none of them.
    EXPECT_EQ(MonoUtils::Make(m->BrokenShield, e)->GetComponent<KhienBall>()->BreakingColor(), -1);
}

TEST_F(HitTemplates, MaterialsSixAndSevenAreTheBlackAndHiddenBalls) {
    ASSERT_EQ(m->sphereMaterials.size(), 8u);
    EXPECT_EQ(m->sphereMaterials[6], e.Pictures().Find(art::BallPictureName("Black")));
    EXPECT_EQ(m->sphereMaterials[7], e.Pictures().Find(art::BallPictureName("Hidden")));
}

TEST_F(HitTemplates, EveryHitEffectShowsAndThenClearsItselfAway) {
    // Taken before any effect is made; the count at the end must come back to exactly this.
    const size_t before = e.ObjectCount();
    std::vector<const MonoUtils::Template*> effects = {&m->bombExplosion, &m->Bomtime,        &m->colorExplosion,
                                                       &m->hiddenExplosion, &m->GhostExplosion, &m->fireExplosion,
                                                       &m->thunderStrike, &m->effectShield};
    for (const auto& t : m->time) effects.push_back(&t);
    for (const auto& t : m->breakIceFx) effects.push_back(&t);
    // These sizes must hold before the loop below, which reads breakIceFx at 0 to 3.
    ASSERT_EQ(m->time.size(), 4u);
    ASSERT_EQ(m->breakIceFx.size(), 4u);
    for (const MonoUtils::Template* t : effects) {
        engine::GameObject* made = MonoUtils::Make(*t, e);
        ASSERT_NE(made, nullptr);
        made->SetPosition({0, 0, -1});
        // Ice effects are given their removal time here, as the owner of the ice would do; the
        // others get no help and must end by themselves.
        if (t == &m->breakIceFx[0] || t == &m->breakIceFx[1] || t == &m->breakIceFx[2] || t == &m->breakIceFx[3])
            e.Destroy(*made, Sphere::BREAK_ICE_TIME);  // the ball that breaks its ice removes it
    }
    e.Step();
    engine::DrawList list;
    e.BuildDrawList(list);
    EXPECT_GT(list.cmds.size(), effects.size()) << "every effect draws";
    // 150 steps must outlast the longest effect and BREAK_ICE_TIME, so a longer effect needs a
    // longer run here.
    Run(2.5);
    EXPECT_EQ(e.ObjectCount(), before);
}

TEST_F(HitTemplates, TheTimedBombCarriesADarkDigitWindow) {
    engine::GameObject& bomb = *MonoUtils::Make(m->BombTime, e);
    engine::GameObject* timer = bomb.FindChild("Timer");
    ASSERT_NE(timer, nullptr);
    // The template leaves the window without a picture; the ten digit pictures are looked up by
    // name.
    EXPECT_EQ(timer->GetComponent<engine::SpriteRenderer>()->picture, engine::kNoPicture);
    for (int digit = 0; digit <= 9; ++digit) EXPECT_NE(e.Pictures().Find(art::BombTimeDigitName(digit)), engine::kNoPicture);
}

TEST_F(HitTemplates, ArrowAndLaserTrailOnlyWhileFlying) {
    for (const MonoUtils::Template* t : {&m->Arrow, &m->Laser}) {
        engine::GameObject& ball = *MonoUtils::Make(*t, e);
        Sphere& shot = *ball.GetComponent<Sphere>();
        shot.status = Sphere::Status::Preparing;
        Run(0.1);
        engine::GameObject* trail = e.Find("FlightTrail");
        EXPECT_EQ(trail, nullptr) << "hidden in the cannon";
        // Flying straight up makes "behind" mean a smaller y, which the check on the trail's
        // position relies on.
        shot.flyingDirection = {0, 1, 0};
        shot.status = Sphere::Status::Flying;
        Run(0.1);
        trail = e.Find("FlightTrail");
        ASSERT_NE(trail, nullptr);
        EXPECT_LT(trail->Position().y, ball.Position().y) << "behind the shot";
        // 12 units a second for 0.1 s is 1.2; the tolerance of 0.25 covers one step of flight, 12
        // / 60 = 0.2.
        EXPECT_NEAR(trail->GetComponent<engine::SpriteRenderer>()->size.x, 12.0f * 0.1f, 0.25f) << "as long as the way flown";
        shot.status = Sphere::Status::Exploding;
        Run(0.05);
        EXPECT_EQ(e.Find("FlightTrail"), nullptr);
        // The trail is found by name across the whole engine, so the arrow must be gone before the
        // laser's turn.
        e.Destroy(ball);
        Run(0.05);
    }
}

}  // namespace
