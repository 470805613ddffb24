// The projectiles on a bare board: a "Cannon" object (with or without a collider) is all they aim at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <string>
#include <vector>

#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "hazards/boss_appearance.h"
#include "hazards/projectiles.h"

namespace {

// Throws single projectiles at a lone cannon and checks their flight, aim and removal by stepping
// the engine. The fixture supplies the cannon object, a speed holder set to 3 and a log sink that
// collects lines; Throw makes a shot, and StepsUntilGone measures how long it lives. The cannon
// gets a collider only where contact matters, so elsewhere a shot ends by reaching the cannon's
// height. The kunai's target choice is tested apart from the engine, through its static functions.
class ProjectileBoard : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so the previous one is kept and put back in TearDown;
        // otherwise later log lines would be written into a destroyed object.
        previousSink = engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
        engine::SetLogToStderr(false);
        cannon = &e.CreateObject("Cannon");
        cannon->tag = "Cannon";
        cannon->SetPosition({0.0f, -4.0f, 0.0f});
        engine::GameObject& holder = e.CreateObject("Speed");
        holder.AddComponentWith<HienBoss2Tay>([](HienBoss2Tay& h) { h.speed = 3.0f; });
    }
    void TearDown() override {
        engine::SetLogSink(previousSink);
        engine::SetLogToStderr(true);
    }

public:
    // Public because the makers in the flight-time table call it through a ProjectileBoard
    // reference, which a derived test class may not do with a protected member. A radius of 0 adds
    // no collider, so such a shot cannot touch anything.
    template <class P>
    P& Throw(const glm::vec3& at, float radius = 0.0f) {
        engine::GameObject& o = e.CreateObject("Shot");
        o.SetPosition(at);
        if (radius > 0.0f) o.AddComponent<engine::CircleCollider>(radius);
        P& p = o.AddComponent<P>();
        // Only types derived from Projectile are given the effect factory; the compile-time check
        // lets the same helper throw other components. The factory makes a bare named object, so a
        // test can find the hit effect by that name.
        if constexpr (std::is_base_of_v<Projectile, P>) {
            p.CryEmo = [](engine::Engine& en) -> engine::GameObject& { return en.CreateObject("CryEmo"); };
        }
        return p;
    }
protected:
    // Steps until the ref empties (or `limit` steps); the steps taken.
    template <class T>
    int StepsUntilGone(const engine::Ref<T>& ref, int limit = 1000) {
        int n = 0;
        // A result equal to the limit means the object may still exist, so callers must check for
        // a smaller count.
        while (ref && n < limit) {
            e.Step();
            ++n;
        }
        return n;
    }

    engine::Engine e;
    engine::GameObject* cannon = nullptr;
    std::vector<std::string> logged;
    engine::LogSink previousSink;
};

// Each shot starts at y 2 and the cannon is at y -4, so the seconds give the speed: 6 units in 2 s
// is 3 units a second, and in 0.5 s it is 12.
TEST_F(ProjectileBoard, StraightSeekersReachTheCannonsHeightInDistanceOverSpeedAndGoThere) {
    const struct {
        const char* name;
        float seconds;  // for 6 units
        engine::Component& (*make)(ProjectileBoard&, glm::vec3);
    } cases[] = {
        {"Ball", 2.0f, [](ProjectileBoard& b, glm::vec3 at) -> engine::Component& { return b.Throw<Ball>(at); }},
        {"BallLaser", 0.5f, [](ProjectileBoard& b, glm::vec3 at) -> engine::Component& { return b.Throw<BallLaser>(at); }},
        {"BallSprite", 3.0f, [](ProjectileBoard& b, glm::vec3 at) -> engine::Component& { return b.Throw<BallSprite>(at); }},
        {"Ball2", 2.0f, [](ProjectileBoard& b, glm::vec3 at) -> engine::Component& { return b.Throw<Ball2>(at); }},
        {"Ball1", 2.0f, [](ProjectileBoard& b, glm::vec3 at) -> engine::Component& { return b.Throw<Ball1>(at); }},
    };
    for (const auto& c : cases) {
        // A Ref empties when its object is destroyed, whereas a plain reference would dangle once
        // the shot is gone.
        const engine::Ref<engine::GameObject> shot(c.make(*this, {0.0f, 2.0f, 0.0f}).gameObject());
        const int steps = StepsUntilGone(shot);
        EXPECT_NEAR(steps, c.seconds * 60.0f, 1.5f) << c.name;
        EXPECT_EQ(e.Find("CryEmo"), nullptr) << c.name << ": no hit effect without touching the cannon";
    }
}

TEST_F(ProjectileBoard, TouchingTheCannonRemovesItAndShowsTheEffectWhereTheCannonWas) {
    cannon->AddComponent<engine::CircleCollider>(0.5f);
    Ball& ball = Throw<Ball>({0.0f, 2.0f, -1.0f}, 0.25f);
    const engine::Ref<engine::GameObject> shot(ball.gameObject());
    const int steps = StepsUntilGone(shot);
    // The radii add up to 0.75, so contact comes after about 5.25 of the 6 units. At 3 units a
    // second that is about 105 steps, against 120 for the full way.
    EXPECT_LT(steps, 120) << "removed on contact, before it reached the cannon's height";
    engine::GameObject* effect = e.Find("CryEmo");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Position(), glm::vec3(0.0f, -4.0f, -1.0f));
    // Exactly one line: a contact handled twice would log twice.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "Va Cham voi Canon"), 1);
    const engine::Ref<engine::GameObject> fx(effect);
    for (int i = 0; i < 2 * 60 + 2; ++i) e.Step();
    EXPECT_FALSE(fx) << "the effect goes after 2 s";
}

TEST_F(ProjectileBoard, Ball1FliesToWhereTheCannonWasButItsEffectIsWhereTheCannonIsNow) {
    Ball1& shot = Throw<Ball1>({0.0f, 2.0f, 0.0f});
    // The shot takes its aim in this step, so the cannon has to move after it for the old and new
    // positions to differ.
    e.Step();
    cannon->SetPosition({1.5f, -4.2f, 0.0f});
    // 30 steps at 3 units a second cover 1.5 of the 6 units, so the shot is still in flight and
    // the reference to it stays valid.
    for (int i = 0; i < 30; ++i) e.Step();
    EXPECT_FLOAT_EQ(shot.x, 0.0f);
    EXPECT_FLOAT_EQ(shot.y, -4.0f);
    EXPECT_NEAR(shot.gameObject().Position().x, 0.0f, 1e-5f) << "it does not follow";
    // The contact is handed over directly, with a separate object tagged as the cannon. Since that
    // object is never placed at the cannon, the effect's position must come from the cannon
    // itself.
    engine::GameObject& touching = e.CreateObject("CannonCollider");
    touching.tag = "Cannon";
    shot.OnTriggerEnter(touching.AddComponent<engine::CircleCollider>(0.5f));
    engine::GameObject* effect = e.Find("CryEmo");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Position(), glm::vec3(1.5f, -4.2f, -1.0f));
}

TEST_F(ProjectileBoard, TheCurvingShotsAimPointDriftsOneWayAboveTheTurningHeightAndBackBelowIt) {
    BallParabolPhai& phai = Throw<BallParabolPhai>({2.0f, 4.0f, 0.0f});
    BallParabolTrai& trai = Throw<BallParabolTrai>({-2.0f, 4.0f, 0.0f});
    e.Step();
    // The thrower is at y 4 and the cannon at y -4, so the turning height is (4 - 4) / 2 = 0.
    EXPECT_FLOAT_EQ(phai.k, 0.0f) << "half-way between the thrower and the cannon";
    for (int i = 1; i < 10; ++i) e.Step();
    EXPECT_NEAR(phai.i, -0.5f, 1e-4f) << "0.05 a frame, 3 units a second at 60 frames";
    EXPECT_NEAR(trai.i, 0.5f, 1e-4f);
    int below = 0;
    // The step cap keeps a shot that never descends from hanging the test.
    while (phai.gameObject().Position().y > phai.k && below < 600) {
        e.Step();
        ++below;
    }
    // Read only once the shot is at or below the turning height, so both following steps drift the
    // same way: 2 x 0.05 = 0.1.
    const float turned = phai.i;
    e.Step();
    e.Step();
    EXPECT_NEAR(phai.i, turned + 0.1f, 1e-4f) << "back toward the right below the turning height";
}

TEST(BallBossKunai1, CandidatesTakeBallJOfEveryChainInTurn) {
    std::vector<glm::vec3> first, second;
    for (int j = 0; j < 10; ++j) first.emplace_back(static_cast<float>(j), 0.0f, 0.0f);
    for (int j = 0; j < 3; ++j) second.emplace_back(static_cast<float>(j), 1.0f, 0.0f);
    const std::vector<glm::vec3> c = BallBossKunai1::Candidates({first, second});
    ASSERT_EQ(c.size(), 13u);
    // The chains alternate while both have a ball j; from j = 3 on only the longer one
    // contributes, giving 3 x 2 + 7 = 13.
    const std::vector<glm::vec3> expected = {first[0], second[0], first[1], second[1], first[2], second[2], first[3],
                                             first[4], first[5],  first[6],  first[7], first[8], first[9]};
    EXPECT_EQ(c, expected);
    // With the short chain first, a loop bounded by the first count alone would stop after three
    // rounds with 6 candidates.
    EXPECT_EQ(BallBossKunai1::Candidates({second, first}).size(), 13u) << "the larger of the first two counts";
    EXPECT_TRUE(BallBossKunai1::Candidates({}).empty());
}

TEST(BallBossKunai1, ChoiceByDrawAndCount) {
    // The chosen value is an index into the candidates. With two chains taking turns, indices 4
    // and 5 are ball 2 of the first and of the second.
    const struct {
        size_t count;
        // Draws of 0 to 5 count as low and give 4 + pick, but only from six candidates up: {6, 5,
        // 1} gives 5, while {5, 0, 3} falls back to the pick itself, 3.
        int r, pick;
        int chosen;
    } cases[] = {
        {13, 0, 0, 4}, {13, 5, 1, 5},  // a low draw with six or more: ball 2 of either chain
        {13, 6, 11, 11}, {13, 9, 0, 0},  // otherwise any but the last
        {6, 5, 1, 5},  {5, 0, 3, 3},
        {2, 0, 1, 0},  {2, 9, 0, 0},   // two: always the first
        {1, 0, 0, 0},  {1, 9, 0, 0},   // one: that one
        {0, 0, 0, -1},                  // none: no target
    };
    for (const auto& c : cases)
        EXPECT_EQ(BallBossKunai1::Choose(c.count, c.r, c.pick), c.chosen) << c.count << " " << c.r << " " << c.pick;
}

TEST_F(ProjectileBoard, AKunaiWithNoChainBallToAimAtRemovesItself) {
    const engine::Ref<engine::GameObject> shot(Throw<BallBossKunai1>({0.0f, 2.0f, 0.0f}).gameObject());
    // The board has no chains, so there is no candidate to choose. The limit of 3 lies above the
    // allowed 2, so a shot that stays fails the check.
    EXPECT_LE(StepsUntilGone(shot, 3), 2);
}

TEST_F(ProjectileBoard, AHomingSkullTurnsTowardTheCannonAndIsRemovedAtItsHeight) {
    BallSkullTrai& skull = Throw<BallSkullTrai>({1.0f, 3.0f, 0.0f});
    skull.Speed = 4.0f;
    skull.DampingStart = 2.0f;
    skull.SpreadMin = {-50.0f, 50.0f, 0.0f};
    skull.SpreadMax = {50.0f, 100.0f, 0.0f};
    const engine::Ref<engine::GameObject> shot(skull.gameObject());
    const int steps = StepsUntilGone(shot, 60 * 20);
    // Only an upper bound is checked: a skull that never got down to the cannon's height would use
    // up all 1200 steps.
    EXPECT_LT(steps, 60 * 20) << "it reaches the cannon's height";
}

TEST_F(ProjectileBoard, TheFallingBombHangsForTwoSecondsThenFallsAtTenUnitsASecond) {
    MoveDown& bomb = Throw<MoveDown>({0.5f, 3.0f, 0.0f});
    for (int i = 0; i < 2 * 60; ++i) e.Step();
    EXPECT_NEAR(bomb.gameObject().Position().y, 3.0f, 1e-5f);
    for (int i = 0; i < 30; ++i) e.Step();  // 2.5 s
    // 30 steps after the check at 2 s the bomb is 3 units down, not 5, so it has been falling for
    // about 0.3 s of that half second. The tolerance is one step's fall, 10 / 60.
    EXPECT_NEAR(bomb.gameObject().Position().y, 3.0f - 10.0f * 0.3f, 10.0f / 60.0f + 1e-3f);
    EXPECT_FLOAT_EQ(bomb.y, -4.0f);
}

TEST_F(ProjectileBoard, TheFlameKeepsToTheCannonsHeight) {
    engine::GameObject& flame = e.CreateObject("Fire");
    flame.SetPosition({2.5f, 1.0f, -1.0f});
    // The component is pointed at its own object, so the flame itself is moved: x stays at 2.5
    // while y goes to the cannon's -4 and z to 0.
    flame.AddComponentWith<Fireer>([&](Fireer& f) { f.fire = &flame; });
    e.Step();
    EXPECT_EQ(flame.Position(), glm::vec3(2.5f, -4.0f, 0.0f));
}

}  // namespace
