// The game's ball and hit templates by name: every ball kind makes its own kind, shields that know the colour
// that breaks them, the materials a recolouring hit picks by number, effects that clear themselves away, the
// timed bomb's digit window, and the trails that show only while a shot flies.
#include <gtest/gtest.h>

#include "art/pictures.h"
#include "chain/khien_ball.h"
#include "chain/sphere.h"
#include "chain/template_names.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/templates.h"

namespace {

using Type = Sphere::Type;

// Each test gets a fresh engine with the pictures registered and one step already run. What a test
// makes stays in that engine until something destroys it, so the tests that count or search for
// objects have to clear up as they go.
class HitTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        art::RegisterPictures(e.Pictures());
        e.Step();
    }
    // Whole steps at 60 a second. The added 0.5 rounds to the nearest, so a product that lands
    // just under a whole number loses no step: 0.1 gives 6 steps, 2.5 gives 150.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) e.Step();
    }
    engine::GameObject& Make(std::string_view name) { return engine::Templates().Get(name).Make(e); }
    engine::Engine e{5};
};

TEST_F(HitTemplates, EveryBallKindMakesABallOfItsKindAndTheOthersHaveNone) {
    // Goes through the kinds by number, so a kind added before TYPE_COUNT is tested without
    // touching this loop.
    for (int t = 0; t < Sphere::TYPE_COUNT; ++t) {
        const Type type = static_cast<Type>(t);
        SCOPED_TRACE(TypeName(type));
        const std::string_view name = templates::BallOf(type);
        // These three have no ball under BallOf, and the empty name must not reach Make. Colour
        // changers and the tracer have templates of their own, checked further down.
        if (type == Type::Color || type == Type::WillExplode || type == Type::Trace) {
            EXPECT_EQ(name, "");
            continue;
        }
        engine::GameObject& ball = Make(name);
        ASSERT_NE(ball.GetComponent<Sphere>(), nullptr);
        EXPECT_EQ(ball.GetComponent<Sphere>()->type, type);
        EXPECT_EQ(ball.tag, "Sphere");
        EXPECT_NE(ball.GetComponent<engine::Collider>(), nullptr);
    }
    // An index outside the table must answer the empty name, both one past the last colour and
    // below zero.
    EXPECT_EQ(templates::Entry(templates::kSpheres, Sphere::ORDINARY_COLOR_COUNT), "") << "past the colours";
    EXPECT_EQ(templates::Entry(templates::kSpheres, -1), "");
    for (int c = 0; c < Sphere::ORDINARY_COLOR_COUNT; ++c) {
        // All changers share the type Color; only colorIndex tells them apart, so it must match
        // the place in the table.
        const Sphere* changer = Make(templates::kColorSpheres[static_cast<size_t>(c)]).GetComponent<Sphere>();
        ASSERT_NE(changer, nullptr);
        EXPECT_EQ(changer->type, Type::Color);
        EXPECT_EQ(changer->colorIndex, c);
    }
    const Sphere* tracer = Make(templates::kTracer).GetComponent<Sphere>();
    ASSERT_NE(tracer, nullptr);
    EXPECT_EQ(tracer->type, Type::Trace);
    EXPECT_EQ(templates::Tracer(1), templates::kTracer);
    EXPECT_EQ(templates::Tracer(2), templates::kTracer);
    EXPECT_EQ(templates::Tracer(3), "") << "a level of three paths has no tracer";
    for (std::string_view overlay : {templates::kBallShadow, templates::kIceCover})
        EXPECT_NE(Make(overlay).GetComponent<engine::SpriteRenderer>(), nullptr) << overlay;
}

TEST_F(HitTemplates, ShieldTemplateCCarriesTypeCAndIsTouchable) {
    for (int c = 0; c < Sphere::ORDINARY_COLOR_COUNT; ++c) {
        engine::GameObject& shield = Make(templates::kShields[static_cast<size_t>(c)]);
        EXPECT_EQ(shield.tag, "Shield");
        EXPECT_NE(shield.GetComponent<engine::Collider>(), nullptr);
        ASSERT_NE(shield.GetComponent<KhienBall>(), nullptr);
        // The place in kShields is the colour that breaks the shield and also picks its picture,
        // so reordering the table breaks both checks.
        EXPECT_EQ(shield.GetComponent<KhienBall>()->BreakingColor(), c);
        EXPECT_EQ(shield.GetComponent<engine::SpriteRenderer>()->picture, e.Pictures().Find(art::ShieldPictureName(c)));
    }
    // A broken shield answers -1, which is no colour's number.
    EXPECT_EQ(Make(templates::kBrokenShield).GetComponent<KhienBall>()->BreakingColor(), -1);
}

TEST_F(HitTemplates, MaterialsAreTheColoursThenTheBlackAndHiddenBalls) {
    for (int c = 0; c < Sphere::ORDINARY_COLOR_COUNT; ++c)
        EXPECT_EQ(Sphere::Material(e, c), e.Pictures().Find(art::BallPictureName(TypeName(OrdinaryType(c))))) << c;
    // 6 and 7 are fixed numbers right after the colours 0 to 5. A seventh ordinary colour would
    // claim 6 as well, and this test would fail.
    EXPECT_EQ(Sphere::Material(e, 6), e.Pictures().Find(art::BallPictureName("Black")));
    EXPECT_EQ(Sphere::Material(e, 7), e.Pictures().Find(art::BallPictureName("Hidden")));
    EXPECT_EQ(Sphere::Material(e, 8), std::nullopt);
    EXPECT_EQ(Sphere::Material(e, -1), std::nullopt);
}

TEST_F(HitTemplates, EveryHitEffectShowsAndThenClearsItselfAway) {
    // Taken before anything is made; the last check wants exactly this count back, so an effect
    // that leaves even one object behind fails.
    const size_t before = e.ObjectCount();
    std::vector<std::string_view> effects = {
        templates::kBombExplosion,   templates::kBombTimeExplosion, templates::kColorExplosion,
        templates::kHiddenExplosion, templates::kGhostExplosion,    templates::kFireExplosion,
        templates::kThunderStrike,   templates::kShieldEffect};
    effects.insert(effects.end(), templates::kTimeBonuses.begin(), templates::kTimeBonuses.end());
    effects.insert(effects.end(), templates::kExplosions.begin(), templates::kExplosions.end());
    for (std::string_view name : effects) Make(name).SetPosition({0, 0, -1});
    for (std::string_view name : templates::kBreakIce) {
        engine::GameObject& made = Make(name);
        made.SetPosition({0, 0, -1});
        // A delayed destroy: the object still draws in the step below and must be gone before the
        // 2.5 seconds are over.
        e.Destroy(made, Sphere::BREAK_ICE_TIME);  // the ball that breaks its ice removes it
        effects.push_back(name);
    }
    e.Step();
    engine::DrawList list;
    e.BuildDrawList(list);
    EXPECT_GT(list.cmds.size(), effects.size()) << "every effect draws";
    Run(2.5);
    EXPECT_EQ(e.ObjectCount(), before);
}

TEST_F(HitTemplates, TheTimedBombCarriesADarkDigitWindow) {
    engine::GameObject& bomb = Make(templates::kBombTime);
    engine::GameObject* timer = bomb.FindChild("Timer");
    ASSERT_NE(timer, nullptr);
    // The window starts without a picture; the loop below makes sure that each digit from 0 to 9
    // has one to put there.
    EXPECT_EQ(timer->GetComponent<engine::SpriteRenderer>()->picture, engine::kNoPicture);
    for (int digit = 0; digit <= 9; ++digit) EXPECT_NE(e.Pictures().Find(art::BombTimeDigitName(digit)), engine::kNoPicture);
}

TEST_F(HitTemplates, ArrowAndLaserTrailOnlyWhileFlying) {
    for (std::string_view name : {templates::kArrow, templates::kLaser}) {
        engine::GameObject& ball = Make(name);
        Sphere& shot = *ball.GetComponent<Sphere>();
        // There is no cannon here, so the test sets the states of a shot by hand and lets the
        // engine run between them.
        shot.status = Sphere::Status::Preparing;
        Run(0.1);
        engine::GameObject* trail = e.Find("FlightTrail");
        EXPECT_EQ(trail, nullptr) << "hidden in the cannon";
        // Set before the status, so the first flying step already has a direction. The shot goes
        // up, which is why the trail must lie at a lower y.
        shot.flyingDirection = {0, 1, 0};
        shot.status = Sphere::Status::Flying;
        Run(0.1);
        trail = e.Find("FlightTrail");
        ASSERT_NE(trail, nullptr);
        EXPECT_LT(trail->Position().y, ball.Position().y) << "behind the shot";
        // 12 units a second for 0.1 seconds make 1.2. The tolerance of 0.25 leaves room for one
        // step of flight, 12 / 60 = 0.2. The length is the sprite's x size even though the shot
        // flies along y.
        EXPECT_NEAR(trail->GetComponent<engine::SpriteRenderer>()->size.x, 12.0f * 0.1f, 0.25f) << "as long as the way flown";
        shot.status = Sphere::Status::Exploding;
        Run(0.05);
        EXPECT_EQ(e.Find("FlightTrail"), nullptr);
        // The trail is looked up by name in the whole engine, so the arrow has to be gone before
        // the laser's turn.
        e.Destroy(ball);
        Run(0.05);
    }
}

}  // namespace
