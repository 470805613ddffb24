// A path is cleared once its last wave is out and nothing but stones and at most one ball are left; the
// end-of-path bonus then walks the rest of the path.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "chain_world.h"

using chaintest::ChainWorld;
using chaintest::Level;
using chaintest::Listed;
using Type = Sphere::Type;

namespace {

struct CompleteCase {
    const char* name;
    std::vector<Type> chain;
    bool spawningDone;
    std::vector<int> removeOrder;  // list positions at the time of each removal
    int completeAfter;             // removals until the report; -1: never
};

class Completion : public ::testing::TestWithParam<CompleteCase> {};

TEST_P(Completion, ReportedOnceWhenOnlyStonesAndOneBallAreLeft) {
    const CompleteCase& c = GetParam();
    ChainWorld world(Level({{0, 0, 0}, {10, 0, 0}}));
    SphereController& chain = *world.controller;
    // The first argument is true just once, while the list is still empty; the rest are spawned
    // behind that first ball.
    for (Type t : c.chain) chain.Spawn(chain.spheres.empty(), t);
    chain.completeSpawning = c.spawningDone;
    int reportedAt = -1;
    // Positions refer to the list as it stands at that moment: {3, 2, 1} takes Sphere3, Sphere2
    // and Sphere1 from the back, while {0, 0} takes the front ball twice.
    for (size_t i = 0; i < c.removeOrder.size(); ++i) {
        chain.At(c.removeOrder[i])->MyDestroy();
        if (reportedAt < 0 && !world.completedPaths.empty()) reportedAt = static_cast<int>(i) + 1;
    }
    EXPECT_EQ(reportedAt, c.completeAfter);
    // StonesPlusTwo and Emptied go on removing balls after the report, so a second report would
    // show up here.
    EXPECT_LE(world.completedPaths.size(), 1u);
}

// In StonesPlusTwo the first removal leaves two balls beside the stone and the second leaves Stone
// and Sphere1, hence 2. In Emptied the pusher left alone is already enough, hence 1.
INSTANTIATE_TEST_SUITE_P(
    Table, Completion,
    ::testing::Values(CompleteCase{"StonesPlusOne", {Type::Stone, Type::Sphere1, Type::Stone, Type::Sphere2}, true, {3}, 1},
                      CompleteCase{"StonesPlusTwo", {Type::Stone, Type::Sphere1, Type::Sphere2, Type::Sphere3}, true,
                                   {3, 2, 1}, 2},
                      CompleteCase{"Emptied", {Type::Sphere1, Type::Pusher}, true, {0, 0}, 1},
                      CompleteCase{"StillSpawning", {Type::Sphere1, Type::Pusher}, false, {0, 0}, -1},
                      CompleteCase{"PusherLeftWithStones", {Type::Stone, Type::Sphere4, Type::Pusher}, true, {1}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompletionBonus, PaysOnePointPerTwoUnitsLeftEveryFifthOfASecondAndHoldsTheWinUntilAfter) {
    ChainWorld world(Level({{0, 0, 0}, {1, 0, 0}}));
    // Waypoints one unit apart make x equal to the waypoint index, so the expected points can be
    // read straight off the segments.
    world.SetWaypoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}});
    SphereController& chain = *world.controller;
    Sphere* last = chain.Spawn(true, Type::Sphere1);
    ChainWorld::Place(*last, 1.5f);
    // Has to be set before the ball is destroyed, since the removal is what brings the report.
    chain.completeSpawning = true;
    const double now = world.engine.Clock().time;
    last->MyDestroy();

    // From 1.5: 3.5 on segment 3, then 2.0 on from the starts of the segments found: 3 -> 5, 4 -> 6, 5 -> 7.
    const std::vector<float> xs = {1.5f, 3.5f, 5.0f, 6.0f, 7.0f};
    ASSERT_EQ(world.completedPaths, std::vector<int>{0});
    ASSERT_EQ(world.completeTimes.size(), 1u);
    // Five points at 0.2 s each and one more second put the win at now + 2.0.
    EXPECT_NEAR(world.completeTimes[0], now + 0.2 * xs.size() + 1.0, 1e-4);
    EXPECT_TRUE(world.compliments.empty());
    // Stops 0.05 s after the fifth payment falls due at now + 1.0, well ahead of the win time.
    world.RunUntil(now + 0.2 * xs.size() + 0.05);
    ASSERT_EQ(world.compliments.size(), xs.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        EXPECT_NEAR(world.compliments[i].first.x, xs[i], 1e-4f);
        EXPECT_EQ(world.compliments[i].second, 1000);
    }
}

TEST(CompletionBonus, WalkEndsOnSegmentsOfTwoUnitsOrMore) {
    ChainWorld world(Level({{0, 0, 0}, {1, 0, 0}}));
    world.SetWaypoints({{0, 0, 0}, {10, 0, 0}, {10, 2, 0}, {10, 9, 0}});
    const std::vector<glm::vec3> points = world.controller->CompletionBonusPositions({1, 0, 0}, 0);
    // From x 9 one unit is left to the corner, so the next point lies one unit up, at {10, 1, 0}.
    // The one after that is two units from the corner itself, at {10, 2, 0}, and the walk stops at
    // y 8 because 10 would pass the end at 9.
    const std::vector<glm::vec3> expected = {{1, 0, 0},  {3, 0, 0},  {5, 0, 0},  {7, 0, 0},  {9, 0, 0},
                                             {10, 1, 0}, {10, 2, 0}, {10, 4, 0}, {10, 6, 0}, {10, 8, 0}};
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < points.size(); ++i) EXPECT_NEAR(glm::distance(points[i], expected[i]), 0.0f, 1e-4f) << i;
}

TEST(CompletionBonus, WalkOnADenseSmoothedPathStepsAtMostTwoUnits) {
    ChainWorld world(Level({{-3, 6, 0}, {3, 4, 0}, {-3, 1, 0}, {3, -2, 0}}));
    const Waypoints w = world.W();
    const std::vector<glm::vec3> points = world.controller->CompletionBonusPositions(w[0], 0);
    const float length = PathGeometry::Length(w);
    ASSERT_GE(points.size(), static_cast<size_t>(length / 2.0f));
    // The straight distance can't exceed the stretch of path between two points, so a step of two
    // units along the path bounds it too.
    for (size_t i = 1; i < points.size(); ++i) EXPECT_LE(glm::distance(points[i], points[i - 1]), 2.0f + 1e-4f);
}

TEST(Completion, ChainEmptiedBeforeTheClosingPusherStillClearsThePath) {
    Attack wave;
    wave.ballFrom = wave.ballTo = 1;  // a leader, then the pusher once there is room
    ChainWorld world(Level({{-3, 6, 0}, {3, 4, 0}, {-3, 1, 0}}, {wave}));
    while (world.controller->spheres.empty()) world.Steps(1);
    // Takes the leader while the pusher is still waiting for room, so the chain is empty before
    // the wave has ended.
    world.controller->spheres.front()->MyDestroy();
    world.Steps(3);
    EXPECT_TRUE(world.controller->completeSpawning);
    EXPECT_EQ(world.completedPaths, std::vector<int>{0});
    EXPECT_TRUE(world.completeTimes.empty()) << "no ball left to pay a bonus from";
}

}  // namespace
