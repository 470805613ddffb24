// What holds or turns back the chains: the game pause, the pause booster and the backward boosters, each
// acting only on heads that roll at the level's speed (the game pause excepted).
#include <gtest/gtest.h>

#include "chain_world.h"

using chaintest::ChainWorld;
using chaintest::Level;
using T = Sphere::Type;

namespace {

const std::vector<glm::vec3> kStraight = {{0, 0, 0}, {30, 0, 0}};

// A segment at the level's speed (0.5) ahead of one pushed along at 2.
struct TestBoard {
    ChainWorld world{Level({{0, 0, 0}, {1, 0, 0}})};
    Sphere* normal = nullptr;
    Sphere* pushed = nullptr;

    TestBoard() {
        world.SetWaypoints(kStraight);
        normal = world.Segment({T::Sphere1, T::Sphere2, T::Pusher}, 20.0f)[0];
        pushed = world.Segment({T::Sphere3, T::Sphere4, T::Pusher}, 3.0f)[0];
        world.Steps(1);
        pushed->tweeningTo.reset();
        pushed->SetSpeedAtOnce(2.0f);
    }
    double Now() const { return world.engine.Clock().time; }
    ::Board& Chains() { return ::Board::Of(world.engine); }
    // How far a ball moves along the path (+x) over `seconds`.
    float Moved(const Sphere* s, double seconds) {
        const float x = s->position().x;
        world.RunUntil(Now() + seconds);
        return s->position().x - x;
    }
};

TEST(GamePause, FreezesEveryHeadWhateverItsSpeedButNotTheTracer) {
    TestBoard b;
    b.world.RunUntil(0.6);  // the tracer is out
    const Trace* tracer = b.world.engine.FindObjectOfType<Trace>();
    ASSERT_NE(tracer, nullptr);
    Board::Of(b.world.engine).gameState.pauseGame = true;
    b.world.Steps(1);
    const float tracerX = tracer->position().x;
    EXPECT_FLOAT_EQ(b.Moved(b.normal, 1.0), 0.0f);
    EXPECT_FLOAT_EQ(b.Moved(b.pushed, 0.5), 0.0f);
    EXPECT_TRUE(b.normal->isPausing);
    EXPECT_TRUE(b.world.controller->At(1)->isPausing) << "followers copy the flag";
    EXPECT_GT(tracer->position().x, tracerX + 5.0f);
    Board::Of(b.world.engine).gameState.pauseGame = false;
    EXPECT_NEAR(b.Moved(b.normal, 1.0), 0.5f, 0.01f);
}

TEST(PauseBooster, HoldsHeadsAtTheLevelSpeedForFiveSecondsWhilePushedOnesMoveOn) {
    TestBoard b;
    const double start = b.Now();
    SphereController::Pause(b.Chains());
    EXPECT_TRUE(b.Chains().isPausing);
    EXPECT_NEAR(b.Chains().endPausedTime, start + 5.0, 1e-4);
    EXPECT_EQ(b.world.sounds.back(), chaintest::sound::kPause);
    EXPECT_FLOAT_EQ(b.Moved(b.normal, 2.0), 0.0f);
    EXPECT_GT(b.Moved(b.pushed, 0.5), 0.9f);

    SphereController::Pause(b.Chains());  // a second pause moves the end, but the first one's clear still comes
    EXPECT_NEAR(b.Chains().endPausedTime, start + 7.5, 1e-3);
    b.world.RunUntil(start + 4.95);
    EXPECT_TRUE(b.Chains().isPausing);
    b.world.RunUntil(start + 5.05);
    EXPECT_FALSE(b.Chains().isPausing);
    EXPECT_NEAR(b.Moved(b.normal, 1.0), 0.5f, 0.01f);
}

TEST(PauseBooster, APauseLeftRunningWhenALevelEndsDoesNotHoldTheNextLevel) {
    {
        TestBoard last;
        SphereController::Pause(last.Chains());
        last.world.Steps(60);
        ASSERT_TRUE(last.Chains().isPausing);
    }  // the level is gone, and with it the pause's clear
    TestBoard next;
    EXPECT_FALSE(next.Chains().isPausing);
    EXPECT_NEAR(next.Moved(next.normal, 1.0), 0.5f, 0.01f);
}

struct BackwardCase {
    const char* name;
    void (*start)(Board&);
    double seconds;
    bool endsPause;
};

class BackwardBooster : public ::testing::TestWithParam<BackwardCase> {};

TEST_P(BackwardBooster, TurnsHeadsAtTheLevelSpeedBackForItsTimeThenRestoresThem) {
    const BackwardCase& c = GetParam();
    TestBoard b;
    const double start = b.Now();
    c.start(b.Chains());
    EXPECT_TRUE(Board::Of(b.world.engine).gameState.IsBackwarding());
    EXPECT_FALSE(Board::Of(b.world.engine).gameState.IsNormal());
    EXPECT_EQ(b.world.sounds.back(), chaintest::sound::kMoveBack);
    EXPECT_NEAR(b.Chains().endBackwardingTime, start + c.seconds, 1e-3);
    b.world.Steps(2);
    EXPECT_TRUE(b.normal->isBackwarding);
    EXPECT_EQ(b.normal->direction(), -1);
    EXPECT_FLOAT_EQ(b.normal->speed, 2.5f);
    EXPECT_FALSE(b.pushed->isBackwarding) << "a pushed head is not at the level's speed";
    EXPECT_EQ(b.pushed->direction(), 1);

    b.world.RunUntil(start + c.seconds - 0.05);
    EXPECT_TRUE(Board::Of(b.world.engine).gameState.IsBackwarding());
    b.world.RunUntil(start + c.seconds + 0.05);
    EXPECT_FALSE(Board::Of(b.world.engine).gameState.IsBackwarding());
    EXPECT_FALSE(b.normal->isBackwarding);
    EXPECT_EQ(b.normal->direction(), 1);
    EXPECT_FLOAT_EQ(b.normal->speed, 0.5f);
    EXPECT_TRUE(Board::Of(b.world.engine).gameState.IsNormal());
}

TEST_P(BackwardBooster, EndsARunningPauseOnlyWhenBought) {
    const BackwardCase& c = GetParam();
    TestBoard b;
    SphereController::Pause(b.Chains());
    c.start(b.Chains());
    EXPECT_EQ(b.Chains().isPausing, !c.endsPause);
    b.world.Steps(2);
    EXPECT_EQ(b.normal->isBackwarding, c.endsPause) << "a paused head does not turn back";
}

INSTANTIATE_TEST_SUITE_P(Kinds, BackwardBooster,
                         ::testing::Values(BackwardCase{"Backward", &SphereController::Backward, 1.3, true},
                                           BackwardCase{"BackwardAds", &SphereController::BackwardAds, 5.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BackwardBooster, PushedHeadTurnsBackOnceItIsBackAtTheLevelSpeed) {
    TestBoard b;
    SphereController::Backward(b.Chains());
    b.world.Steps(10);
    EXPECT_EQ(b.pushed->direction(), 1);
    b.pushed->SetSpeedAtOnce(0.5f);
    b.world.Steps(1);
    EXPECT_TRUE(b.pushed->isBackwarding);
    EXPECT_EQ(b.pushed->direction(), -1);
    b.world.RunUntil(1.5);
    EXPECT_EQ(b.pushed->direction(), 1);
    EXPECT_FLOAT_EQ(b.pushed->speed, 0.5f);
}

// A ball of a part turned back by the booster is blown away (a bomb of the rain): the part behind it goes on
// turned back as its own segment and is turned forward with the rest when the booster ends, instead of rolling
// back to the entrance for good.
TEST(BackwardBooster, APartLeftByABlownBallIsTurnedForwardWithTheRest) {
    for (size_t blown : {size_t{0}, size_t{1}}) {  // the head, a ball in the middle
        TestBoard b;
        for (Sphere* s = b.normal; s; s = s->follower()) s->tweeningTo.reset();  // its entry ease long over
        const double start = b.Now();
        SphereController::Backward(b.Chains());
        b.world.Steps(2);
        Sphere* ball = b.world.controller->At(static_cast<int>(blown));
        Sphere* behind = b.world.controller->At(static_cast<int>(blown) + 1);
        ball->Explode2(ball);
        b.world.Steps(1);
        ASSERT_TRUE(behind->isHeader()) << blown;
        EXPECT_TRUE(behind->isBackwarding) << blown;
        EXPECT_EQ(behind->direction(), -1) << blown;
        b.world.RunUntil(start + 1.35);
        for (const auto& s : b.world.controller->spheres) {
            EXPECT_EQ(s->direction(), 1) << blown;
            if (s->isHeader()) {
                EXPECT_FALSE(s->isBackwarding) << blown;
            }
        }
        EXPECT_FLOAT_EQ(behind->speed, 0.5f) << blown;
        EXPECT_NEAR(b.Moved(behind, 1.0), 0.5f, 0.01f) << blown;
        EXPECT_TRUE(Board::Of(b.world.engine).gameState.IsNormal()) << blown;
    }
}

}  // namespace

namespace {

// The board counts a reversal that nothing on it carries out any more (the part that rolled back was blown up
// or turned forward another way): it is ended a second later, so the cannon and a bomb rain are not held for
// good. A part that really rolls back keeps it.
TEST(StuckReversal, IsEndedWhenNoPartRollsBackAndKeptWhileOneDoes) {
    TestBoard b;
    Board::Of(b.world.engine).gameState.BeginReversing();
    b.world.RunUntil(b.Now() + 0.5);
    EXPECT_TRUE(Board::Of(b.world.engine).gameState.IsReversing()) << "not before a second has passed";
    b.world.RunUntil(b.Now() + 0.7);
    EXPECT_TRUE(Board::Of(b.world.engine).gameState.IsNormal());

    Board::Of(b.world.engine).gameState.BeginReversing();
    for (Sphere* s = b.normal; s; s = s->leader()) s->SetDirection(-1);
    b.world.RunUntil(b.Now() + 2.0);
    EXPECT_TRUE(Board::Of(b.world.engine).gameState.IsReversing()) << "a part rolling back is a reversal under way";
}

// A part that rolled back and was stopped on the way (the gap rules at its gap after another explosion) keeps
// its backward direction but closes nothing; with the part behind it standing too, nothing else would end
// the reversal.
TEST(StuckReversal, APartStoppedWhileRollingBackRollsBackNoMore) {
    TestBoard b;
    Board::Of(b.world.engine).gameState.BeginReversing();
    b.world.controller->DoReverse(*b.world.controller->At(2));
    b.world.RunUntil(b.Now() + 0.5);
    EXPECT_TRUE(Board::Of(b.world.engine).gameState.IsReversing()) << "rolling back";
    b.world.controller->Stop(*b.world.controller->At(2));
    b.world.controller->Stop(*b.world.controller->spheres.back());
    ASSERT_EQ(b.normal->direction(), -1);
    b.world.RunUntil(b.Now() + 0.9);
    EXPECT_TRUE(Board::Of(b.world.engine).gameState.IsReversing()) << "not before a second has passed";
    b.world.RunUntil(b.Now() + 0.2);
    EXPECT_TRUE(Board::Of(b.world.engine).gameState.IsNormal());
}

}  // namespace
