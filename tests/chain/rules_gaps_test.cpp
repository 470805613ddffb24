// The gap an explosion leaves: the segment ahead stops, or, when the balls on both sides match, waits
// 0.3 s and rolls back at 5 until it meets the segment behind; a reversing seam is checked for a new run.
#include <gtest/gtest.h>

#include <algorithm>

#include "chain_world.h"

using chaintest::ChainWorld;
using chaintest::Level;
using Type = Sphere::Type;
using T = Sphere::Type;

namespace {

// The line starts at the origin and runs along +x, so a ball's x is also its distance along the
// path. Rolling back shows as x falling.
const std::vector<glm::vec3> kStraight = {{0, 0, 0}, {30, 0, 0}};

// Lays one touching segment, front ball first, and steps once so that it is rolling. With the
// front placed at 14 and 0.52 between centres, ball 2 starts at 12.96 and ball 6 at 10.88. Once
// balls 3 to 5 explode, those two are 2.08 apart, so 1.56 must close before they touch.
struct Rolling {
    ChainWorld world{Level({{0, 0, 0}, {1, 0, 0}})};  // the level's speed: 0.5
    // An exploded ball is removed after shrinking for 0.4 s, so once time has run on, these plain
    // pointers are good for the surviving balls alone.
    std::vector<Sphere*> balls;

    explicit Rolling(const std::vector<Type>& types) {
        // The long path goes in first: the level's own is one unit long, and the balls are placed
        // at 14.
        world.SetWaypoints(kStraight);
        balls = world.Segment(types, 14.0f);
        world.Steps(1);
        EXPECT_FLOAT_EQ(balls[0]->speed, 0.5f);
    }
    // Runs the match check directly, between steps, so the explosion and the state of the gap can
    // be read before anything moves. The index must lie in the run: 4 is the middle of the three
    // 3s at 3 to 5.
    void CheckAt(size_t i) { world.controller->OnListSpheresChanged(*balls[i], SphereController::MIN_RUN); }
    double Now() const { return world.engine.Clock().time; }
    float X(size_t i) const { return balls[i]->position().x; }
};

// With the 3s gone, a 4 faces a 2 across the gap. The front stops and the segment behind rolls up
// at 0.5, taking about 3.1 s, or 187 steps, for the 1.56; 400 leaves room.
TEST(Gap, SegmentAheadOfANonMatchingGapStopsAndIsCaughtUpWithoutAMatchCheck) {
    Rolling r({T::Sphere5, T::Sphere4, T::Sphere4, T::Sphere3, T::Sphere3, T::Sphere3, T::Sphere2, T::Pusher});
    r.CheckAt(4);
    EXPECT_EQ(r.world.runScores, std::vector<int>{3});
    EXPECT_FLOAT_EQ(r.balls[0]->speed, 0.0f);
    EXPECT_FALSE(Board::Of(r.world.engine).gameState.IsReversing());
    // Were the seam checked when the segment behind arrives, three 4s would explode.
    SphereController::ChangeSphereType(*r.balls[6], T::Sphere4);
    const float stoppedAt = r.X(0);
    bool stoodStill = true;
    // Arrival is tested before the position is compared, because in the step where ball 6 gains
    // its leader the front may already have been pushed on.
    ASSERT_TRUE(r.world.StepUntil([&] {
        if (r.balls[6]->leader()) return true;
        stoodStill = stoodStill && r.X(0) == stoppedAt;
        return false;
    }, 400));
    EXPECT_TRUE(stoodStill) << "until the segment behind arrived";
    EXPECT_EQ(r.balls[6]->leader(), r.balls[2]);
    r.world.Steps(30);
    EXPECT_EQ(r.world.runScores, std::vector<int>{3});
    // Eight balls less the exploded three: the 4 4 4 now in a row is still there.
    EXPECT_EQ(r.world.controller->spheres.size(), 5u);
    EXPECT_FLOAT_EQ(r.balls[0]->speed, 0.5f) << "pushed on by the segment behind";
    EXPECT_GT(r.X(0), stoppedAt);
    EXPECT_TRUE(Board::Of(r.world.engine).gameState.IsNormal());
}

TEST(Gap, MatchingGapWaitsThenRollsBackAtFiveAndTheSeamExplodes) {
    Rolling r({T::Sphere5, T::Sphere4, T::Sphere4, T::Sphere3, T::Sphere3, T::Sphere3, T::Sphere4, T::Sphere6,
               T::Pusher});
    // Read before the check, since the wait is timed from the explosion.
    const double exploded = r.Now();
    r.CheckAt(4);
    EXPECT_TRUE(Board::Of(r.world.engine).gameState.IsReversing());
    EXPECT_FLOAT_EQ(r.balls[0]->speed, 0.0f) << "stopped at once";
    const float stoppedAt = r.X(0);
    // A step lasts 1/60 s, so 0.28 and 0.32 both lie more than a step away from 0.3 and rounding
    // cannot move either reading across the turn.
    r.world.RunUntil(exploded + 0.28);
    EXPECT_FLOAT_EQ(r.X(0), stoppedAt) << "waits 0.3 s";
    r.world.RunUntil(exploded + 0.32);
    EXPECT_EQ(r.balls[0]->direction(), -1);
    EXPECT_FLOAT_EQ(r.balls[0]->speed, 5.0f);
    EXPECT_LT(r.X(0), stoppedAt);
    const float from = r.X(0);
    r.world.Steps(3);
    EXPECT_NEAR(from - r.X(0), 3 * 5.0f / 60.0f, 1e-4f);

    // At 5 the 1.56 takes about 19 steps even if the segment behind stood still, well inside 60.
    // The seam explosion opens a new gap, which is judged in its turn.
    ASSERT_TRUE(r.world.StepUntil([&] { return r.world.runScores.size() == 2; }, 60)) << "the seam's three 4s";
    EXPECT_EQ(r.world.runScores, (std::vector<int>{3, 3}));
    EXPECT_EQ(r.world.Types(), (std::vector<Type>{T::Sphere5, T::Sphere6, T::Pusher}));
    EXPECT_FALSE(Board::Of(r.world.engine).gameState.IsReversing());
    EXPECT_FLOAT_EQ(r.balls[0]->speed, 0.0f) << "5 | 6 does not match: the front stops";
    EXPECT_TRUE(Board::Of(r.world.engine).gameState.IsNormal());
}

// The part behind a rolling-back part is blown away (a bomb): no seam will close. The part stops, turned
// forward, and its reversal ends, rather than roll back to the entrance and pile up there with the board
// never calm again.
TEST(Gap, APartRollingBackWithNothingLeftBehindStopsAndItsReversalEnds) {
    Rolling r({T::Sphere5, T::Sphere4, T::Sphere4, T::Sphere3, T::Sphere3, T::Sphere3, T::Sphere4, T::Sphere6,
               T::Pusher});
    const double exploded = r.Now();
    r.CheckAt(4);
    // After 0.1 s of rolling back the front part has covered about 0.5 of the 1.56, so it is
    // reversing and the seam is still open.
    r.world.RunUntil(exploded + 0.4);
    ASSERT_EQ(r.balls[0]->direction(), -1);
    for (size_t i : {6, 7, 8}) r.balls[i]->Explode2(r.balls[i]);
    r.world.Steps(1);
    EXPECT_FALSE(Board::Of(r.world.engine).gameState.IsReversing());
    EXPECT_TRUE(Board::Of(r.world.engine).gameState.IsNormal());
    const float stoppedAt = r.X(0);
    // Far longer than the roll back to the seam would have taken, so a part still creeping in
    // either direction would show in x.
    r.world.RunUntil(exploded + 3.0);
    EXPECT_FLOAT_EQ(r.X(0), stoppedAt);
    for (size_t i : {0, 1, 2}) {
        EXPECT_EQ(r.balls[i]->direction(), 1) << i;
        EXPECT_FLOAT_EQ(r.balls[i]->speed, 0.0f) << i;
    }
}

TEST(Gap, SegmentsThatMeetDuringTheWaitDoNotRollBackAndTheSeamIsNotChecked) {
    Rolling r({T::Sphere5, T::Sphere4, T::Sphere4, T::Sphere3, T::Sphere3, T::Sphere3, T::Sphere4, T::Sphere6,
               T::Pusher});
    const double exploded = r.Now();
    r.CheckAt(4);
    Sphere* behind = r.balls[6];
    // The pending ease is dropped first so that it does not act on the speed set next.
    behind->tweeningTo.reset();
    behind->SetSpeedAtOnce(8.0f);  // closes the 1.56 left in about 0.2 s
    // In 0.25 s a speed of 8 could cover 2.0, more than the gap, so the segments have met while
    // the wait still has 0.05 s to run.
    r.world.RunUntil(exploded + 0.25);
    ASSERT_EQ(behind->leader(), r.balls[2]);
    EXPECT_TRUE(Board::Of(r.world.engine).gameState.IsReversing()) << "until the wait is over";
    r.world.RunUntil(exploded + 0.35);
    EXPECT_FALSE(Board::Of(r.world.engine).gameState.IsReversing());
    EXPECT_EQ(r.balls[0]->direction(), 1);
    r.world.Steps(30);
    EXPECT_EQ(r.balls[0]->direction(), 1);
    EXPECT_EQ(r.world.runScores, std::vector<int>{3}) << "the 4 4 4 met moving forward";
    EXPECT_TRUE(Board::Of(r.world.engine).gameState.IsNormal());
}

TEST(Gap, WhileOneSegmentReversesAnotherMatchingGapKeepsItsMotion) {
    // The first check removes the 3s and leaves 4 facing 4; the second removes the 2s and leaves 6
    // facing 6. Both gaps match, but the first already holds the reversal.
    Rolling r({T::Sphere5, T::Sphere4, T::Sphere4, T::Sphere3, T::Sphere3, T::Sphere3, T::Sphere4, T::Sphere6,
               T::Sphere6, T::Sphere2, T::Sphere2, T::Sphere2, T::Sphere6, T::Pusher});
    r.CheckAt(4);
    ASSERT_TRUE(Board::Of(r.world.engine).gameState.IsReversing());
    r.CheckAt(10);
    EXPECT_EQ(r.world.runScores, (std::vector<int>{3, 3}));
    Sphere* middleHead = r.balls[6];
    EXPECT_FLOAT_EQ(middleHead->speed, 0.5f) << "neither stopped nor reversed";
    EXPECT_EQ(middleHead->direction(), 1);
    // Counted in the state list, because a yes or no answer would not show a second reversal
    // entered beside the first.
    EXPECT_EQ(std::count(Board::Of(r.world.engine).gameState.states.begin(), Board::Of(r.world.engine).gameState.states.end(), GameState::State::Reversing), 1);
}

TEST(Gap, SegmentReachingThePusherAheadBlowsItUpAndSpeedsUpToTakeItsPlace) {
    Rolling r({T::Sphere1, T::Sphere2, T::Pusher});
    // The front ball starts 2.96 behind the pusher, so 2.44 must close. At 0.5 that is about 293
    // steps of the 400.
    const std::vector<Sphere*> wave = r.world.Segment({T::Sphere3, T::Sphere4, T::Pusher}, 10.0f);
    r.world.Steps(1);
    r.world.controller->Stop(*r.balls[2]);  // the wave ahead stands still
    const engine::Ref<Sphere> pusher(r.balls[2]);
    ASSERT_TRUE(r.world.StepUntil([&] { return pusher->status != Sphere::Status::Moving; }, 400));
    EXPECT_TRUE(wave[0]->replacingPusher);
    EXPECT_TRUE(Board::Of(r.world.engine).gameState.IsReplacingPusher());
    EXPECT_FLOAT_EQ(wave[0]->speed, 0.5f + Sphere::REPLACE_SPEED);
    // The second ball of the wave ahead is one pusher's width further on, so another 0.52 has to
    // close before the leader link is made and the boost ends.
    ASSERT_TRUE(r.world.StepUntil([&] { return wave[0]->leader() != nullptr; }, 120));
    EXPECT_EQ(wave[0]->leader(), r.balls[1]);
    EXPECT_FALSE(wave[0]->replacingPusher);
    EXPECT_TRUE(Board::Of(r.world.engine).gameState.IsNormal());
    EXPECT_FLOAT_EQ(r.balls[0]->speed, 0.5f) << "the whole chain rolls on at the level's speed";
    EXPECT_TRUE(r.world.runScores.empty()) << "no seam check when the segment behind catches up";
}

TEST(Gap, MultiColorBallAtTheFrontOfAGapPullsTheSegmentAheadBackAtOnce) {
    Rolling r({T::Sphere1, T::Sphere1});
    const std::vector<Sphere*> behind = r.world.Segment({T::MultiColor, T::Sphere2, T::Sphere2, T::Pusher}, 12.0f);
    r.world.Steps(1);
    r.world.controller->listMultiColors.emplace_back(behind[0]);  // as if shot in
    // M 2 2 is already three in a row, yet nothing scores while the gap is open. The gap of 1.48
    // between centres leaves 0.96 to roll back, about 12 steps at 5, and then all five go
    // together.
    r.world.controller->OnListSpheresChanged(*behind[0], SphereController::MIN_RUN);
    EXPECT_TRUE(r.world.runScores.empty()) << "no match across the gap";
    EXPECT_EQ(r.balls[0]->direction(), -1) << "no wait when nothing exploded";
    EXPECT_FLOAT_EQ(r.balls[0]->speed, 5.0f);
    ASSERT_TRUE(r.world.StepUntil([&] { return !r.world.runScores.empty(); }, 60));
    EXPECT_EQ(r.world.runScores, std::vector<int>{5}) << "1 1 M 2 2 once the seam closed";
    EXPECT_EQ(r.world.scores, std::vector<int>{SphereController::PUSHER_AT_FRONT_SCORE}) << "the pusher was left in front";
    EXPECT_TRUE(r.world.controller->spheres.empty());
    EXPECT_FALSE(Board::Of(r.world.engine).gameState.IsReversing());
}

}  // namespace
