// The bomb rain: the ball positions it aims at, where each bomb falls, how many fall and how far apart, and
// the falling bomb that wakes only where it lands.
#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <vector>

#include "chain/chain_world.h"
#include "chain/mono_utils.h"
#include "engine/random.h"

namespace {

using chaintest::ChainWorld;
using T = Sphere::Type;

// The tests let bombs fall on a chain that stands still and measure when, where and how many. A
// rain is started on the registry object, each engine step moves it on, and the fixture notes
// every new bomb with its time, so the expectations read from those two lists. By default a noted
// bomb loses its collider and the balls stay as they were laid; tests of the landing itself keep
// it. Positions and target choice are checked on their own, the choice by drawing many times from
// a seeded generator.
const std::vector<glm::vec3> kLongPath = {{-3.0f, 5.0f, 0.0f}, {3.0f, 5.0f, 0.0f}, {3.0f, 2.0f, 0.0f},
                                          {-3.0f, 2.0f, 0.0f}, {-3.0f, -1.0f, 0.0f}, {3.0f, -1.0f, 0.0f}};

// A chain that stands still (no waves), and a rain watched after every step: each new bomb is noted, and
// unless `live`, loses its trigger so the board never changes under the rain.
struct RainWorld : ChainWorld {
    std::vector<double> drops;                            // when each bomb was made
    std::vector<engine::Ref<engine::GameObject>> bombs;  // each bomb, in the order they were made
    bool live = false;

    RainWorld() : ChainWorld(chaintest::Level(kLongPath)) {}

    // Looks each bomb up by object identity among those already noted, so a bomb that falls over
    // many steps is entered once. A drop time is the clock after the step that made the bomb,
    // which is why this must run after every step and not after a batch.
    void Watch() {
        for (const engine::Ref<engine::GameObject>& bomb : registry->Bombs()) {
            if (std::any_of(bombs.begin(), bombs.end(), [&](const auto& seen) { return seen.get() == bomb.get(); }))
                continue;
            bombs.push_back(bomb);
            drops.push_back(engine.Clock().time);
            if (!live) engine.Destroy(*bomb->GetComponent<engine::Collider>());
        }
    }
    // This and the two helpers below hide the base class's versions of the same name. They are not
    // virtual, so stepping the world through a ChainWorld reference or through the engine directly
    // would note no bombs.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Step();
            Watch();
        }
    }
    // The condition is asked before each step and once more after the last, so it may also do
    // per-step sampling. With a limit of 600 at most 600 steps run, and one that holds at the
    // start costs none.
    template <class Pred>
    bool StepUntil(Pred done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine.Step();
            Watch();
        }
        return done();
    }
    void RunUntil(double time) {
        while (engine.Clock().time + 1e-9 < time) Steps(1);
    }

    // Lays equal balls from `frontArc` backwards and brings them to rest. The stop has to follow
    // the step: cleared before it, the speed and the tween would be set again by the head's start.
    std::vector<Sphere*> StillSegment(int balls, float frontArc = 20.0f) {
        std::vector<Sphere*> made = Segment(std::vector<Sphere::Type>(static_cast<size_t>(balls), T::Sphere1), frontArc);
        engine.Step();  // the head's start sets it rolling in: stop it again
        for (Sphere* s : made) {
            s->tweeningTo.reset();
            s->SetSpeedAtOnce(0.0f);
        }
        return made;
    }
};

TEST(BombRain, PositionsRunFromTheFrontBackwardsAlternatingBetweenTheChains) {
    Attacks level = chaintest::Level(kLongPath);
    level.numPaths = 2;
    level.paths.push_back({{-3.0f, -3.0f, 0.0f}, {3.0f, -3.0f, 0.0f}, {3.0f, -5.0f, 0.0f}});
    ChainWorld world(level);
    SphereController& second = world.engine.CreateObject("Chain2").AddComponentWith<SphereController>(
        [](SphereController& c) { c.index = 1; });
    // The fixture's own set-up step ran before this second controller existed, so it needs one
    // more before balls are spawned on it.
    world.engine.Step();
    const std::vector<Sphere*> a = world.Segment({T::Sphere1, T::Sphere2, T::Sphere3}, 12.0f);
    std::vector<Sphere*> b;
    for (int i = 0; i < 5; ++i) b.push_back(second.Spawn(i == 0, T::Sphere4));
    for (int i = 0; i < 5; ++i) ChainWorld::Place(*b[static_cast<size_t>(i)], 6.0f - Sphere::SPACING * static_cast<float>(i));

    // With 3 and 5 balls the chains take turns for three rounds, then the longer one supplies its
    // last two, which makes 8. No step runs between placing and reading, so the positions can be
    // compared exactly.
    const std::vector<glm::vec3> expected = {a[0]->position(), b[0]->position(), a[1]->position(), b[1]->position(),
                                             a[2]->position(), b[2]->position(), b[3]->position(), b[4]->position()};
    EXPECT_EQ(world.registry->GetPositions(), expected);
    EXPECT_EQ(world.registry->GetTotalBalls(), 8);
}

TEST(BombRain, TargetsAreMostlyTheFifthOrSixthBallAndNeverTheLast) {
    engine::Random random(3);
    std::vector<glm::vec3> ten;
    // Each point's x is its index, so the x of a chosen target tells which ball was picked.
    for (int i = 0; i < 10; ++i) ten.push_back({static_cast<float>(i), 0.0f, 0.0f});
    std::map<float, int> hits;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) ++hits[MonoUtils::ChooseRainTarget(ten, random).x];
    // 6 in 10 go to the fifth or sixth ball; the others spread over the first nine, those two included.
    const double likely = (hits[4.0f] + hits[5.0f]) / static_cast<double>(kDraws);
    // The two favoured balls get 0.6 directly and 2 of the 9 equal shares of the other 0.4,
    // together about 0.689. The first ball gets a single share, about 0.044. Over 20000 draws the
    // standard deviations are near 0.003 and 0.0015, so the tolerances leave more than four of
    // them.
    EXPECT_NEAR(likely, 0.6 + 0.4 * 2.0 / 9.0, 0.015);
    // This uses count because operator[] would insert the key it asks for.
    EXPECT_EQ(hits.count(9.0f), 0u) << "the last ball is never a target";
    EXPECT_NEAR(hits[0.0f] / static_cast<double>(kDraws), 0.4 / 9.0, 0.008);

    struct Small {
        size_t balls;
        std::vector<float> targets;
    };
    // The last ball is left out unless it is the only one: 1 and 2 balls both give just the first,
    // 3 give the first two. With 5 the fifth is the last, so the favourite place falls away and
    // the first four remain. The map keeps its keys sorted, so the collected list can be compared
    // in order.
    for (const Small& s : {Small{1, {0}}, Small{2, {0}}, Small{3, {0, 1}}, Small{5, {0, 1, 2, 3}}}) {
        SCOPED_TRACE(s.balls);
        const std::vector<glm::vec3> few(ten.begin(), ten.begin() + static_cast<long>(s.balls));
        std::map<float, int> seen;
        for (int i = 0; i < 2000; ++i) ++seen[MonoUtils::ChooseRainTarget(few, random).x];
        std::vector<float> got;
        for (const auto& [x, n] : seen) got.push_back(x);
        EXPECT_EQ(got, s.targets);
    }
}

TEST(BombRain, DropsSixBombsAtLeastSixTenthsApartOnlyWhileTheBoardIsCalm) {
    RainWorld world;
    world.StillSegment(12);
    Board::Of(world.engine).gameState.BeginFlying();  // a shot in the air holds the rain back
    world.registry->RainBomb();
    world.Steps(90);
    EXPECT_TRUE(world.drops.empty());
    // The counter stands at 1 before any bomb has dropped: it counts rains still running, not
    // bombs.
    EXPECT_EQ(world.registry->numDroppingBomb, 1);
    Board::Of(world.engine).gameState.EndFlying();
    const double calm = world.engine.Clock().time;
    world.StepUntil([&] { return world.registry->numDroppingBomb == 0; }, 3600);
    ASSERT_EQ(world.drops.size(), static_cast<size_t>(6));
    EXPECT_LT(world.drops.front() - calm, 0.15);
    for (size_t i = 1; i < world.drops.size(); ++i)
        EXPECT_GE(world.drops[i] - world.drops[i - 1], 0.6 - 1e-6) << i;
    // The rain is over 0.6 s after its last bomb.
    EXPECT_NEAR(world.engine.Clock().time - world.drops.back(), 0.6, 0.1);
}

TEST(BombRain, TwoRainsFallTogetherAndTheCounterCountsBoth) {
    RainWorld world;
    world.StillSegment(12);
    world.registry->RainBomb();
    world.Steps(1);
    world.registry->RainBomb();
    world.Steps(1);
    EXPECT_EQ(world.registry->numDroppingBomb, 2);
    world.StepUntil([&] { return world.registry->numDroppingBomb == 0; }, 3600);
    EXPECT_EQ(world.drops.size(), static_cast<size_t>(2 * 6));
}

TEST(BombRain, WithOneBallLeftEveryBombFallsOnItAndTheRainEndsSoonAfterItGoes) {
    RainWorld world;
    Sphere* last = world.StillSegment(1).front();
    const glm::vec3 target = last->position();
    // An alias of the fixture's list, which grows while the world steps; a reference in it turns
    // false once its bomb is gone.
    const std::vector<engine::Ref<engine::GameObject>>& markers = world.bombs;
    std::vector<glm::vec3> firstSeen, lastSeen;
    // Called once per step through the condition below. The first position is kept from the first
    // sight of a bomb, while the last is overwritten as long as the bomb exists, so after it has
    // gone the entry holds the place it reached.
    auto watch = [&] {
        for (size_t i = 0; i < markers.size(); ++i) {
            if (!markers[i]) continue;
            if (firstSeen.size() <= i) firstSeen.push_back(markers[i]->Position());
            if (lastSeen.size() <= i) lastSeen.resize(i + 1);
            lastSeen[i] = markers[i]->Position();
        }
    };
    world.registry->RainBomb();
    world.StepUntil([&] {
        watch();
        // Stops once the third bomb has come and gone. The bombs carry no collider here, so the
        // one ball survives each of them and the target stays the same for all three.
        return markers.size() >= 3 && !markers[2];
    });
    ASSERT_GE(lastSeen.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The first sight comes after the step that made the bomb, so it may have moved a little
        // already; the landing below is held to a far tighter bound.
        EXPECT_LT(glm::distance(firstSeen[i], target + glm::vec3(-3.0f, 8.0f, -4.0f)), 0.3f) << "it falls from up left";
        EXPECT_LT(glm::distance(lastSeen[i], target), 1e-4f) << "and lands on the one ball";
    }
    last->MyDestroy();
    const double gone = world.engine.Clock().time;
    world.StepUntil([&] { return world.registry->numDroppingBomb == 0; }, 600);
    EXPECT_LT(world.drops.size(), static_cast<size_t>(6));
    EXPECT_NEAR(world.engine.Clock().time - gone, 0.6, 0.12);
}

TEST(BombRain, TheFallingBombTouchesNothingOnItsWayAndWakesWhereItLands) {
    RainWorld world;
    const std::vector<Sphere*> segment = world.StillSegment(8);
    std::vector<engine::Ref<Sphere>> balls(segment.begin(), segment.end());
    world.live = true;
    world.registry->RainBomb();
    Sphere* bomb = nullptr;
    world.StepUntil([&] {
        for (Sphere* s : world.engine.FindObjectsOfType<Sphere>())
            if (s->type == T::Bomb) bomb = s;
        return bomb != nullptr;
    });
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->status, Sphere::Status::Flying);
    EXPECT_TRUE(Board::Of(world.engine).gameState.IsNormal()) << "a falling bomb is no shot of the cannon";
    auto* trigger = bomb->GetComponent<engine::Collider>();
    EXPECT_FALSE(trigger->enabled());
    const engine::Ref<Sphere> falling(bomb);
    world.RunUntil(world.engine.Clock().time + 0.7 - 0.05);  // a bomb falls for 0.7 s
    // The trigger pointer belongs to the bomb and may be read only while the bomb lives, so this
    // must stop the test before the next check.
    ASSERT_TRUE(falling);
    EXPECT_FALSE(trigger->enabled()) << "nothing on its way";
    EXPECT_EQ(std::count_if(balls.begin(), balls.end(), [](const auto& b) { return static_cast<bool>(b); }), 8);
    // It wakes where it lands, on the chain, and goes off there.
    world.RunUntil(world.engine.Clock().time + 0.6);
    EXPECT_FALSE(falling);
    EXPECT_LT(std::count_if(balls.begin(), balls.end(), [](const auto& b) { return static_cast<bool>(b) && !b->gameObject().IsDestroying(); }), 8);
}

TEST(BombRain, ABombThatLandsWhereNoBallIsAnyMoreGoesByItself) {
    RainWorld world;
    Sphere* one = world.StillSegment(1, 3.0f).front();
    // The bomb keeps its collider, so it can react to what it meets; with its target destroyed
    // right after the drop, it meets no ball.
    world.live = true;
    world.registry->RainBomb();
    world.StepUntil([&] { return !world.bombs.empty(); });
    const engine::Ref<Sphere> bomb(world.bombs[0]->GetComponent<Sphere>());
    one->MyDestroy();
    world.RunUntil(world.engine.Clock().time + MonoUtils::RAIN_FALL_TIME + MonoUtils::RAIN_LINGER + 0.05);
    // Still one bomb: with no ball left to aim at, the rain made no second one while this one fell
    // and lingered.
    ASSERT_EQ(world.bombs.size(), 1u);
    EXPECT_FALSE(bomb) << "removed after landing on nothing";
}

}  // namespace
