// A wave's head rolls in fast and eases linearly to the level's speed until the entry slow-down ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "chain_world.h"

using chaintest::ChainWorld;
using chaintest::kDt;
using chaintest::Level;
using chaintest::Listed;
using Type = Sphere::Type;

namespace {

// Runs a chain frame by frame and compares the speed of the wave's head with values worked out
// from the engine clock. The ease spans the time from the spawn to the controller's
// endSlowDownTime, so both ends are read from the running world instead of being counted in
// frames. Further tests check how long the ease lasts for given path and ball counts, what
// SetSpeed does during and after it, and when the tracer appears and leaves.
const std::vector<glm::vec3> kLongPath = {{-3, 6, 0}, {3, 4, 0}, {-3, 1, 0}, {3, -2, 0}, {-3, -5, 0}};

TEST(EntryEase, HeadEntersAtFourAndSlowsLinearlyToTheLevelSpeedUntilTheEaseEnds) {
    Attacks level = Level(kLongPath, {Listed("1 2 3")});
    level.speed = 0.5f;
    ChainWorld world(level);
    while (world.controller->spheres.empty()) world.Steps(1);
    const engine::Ref<Sphere> head(world.controller->spheres.front().get());
    const double spawned = world.engine.Clock().time;
    const double end = world.controller->endSlowDownTime;
    EXPECT_NEAR(end - spawned, 5.0, 1e-5) << "one path, up to nine balls: 5 s";

    world.Steps(1);  // the head's first frame
    EXPECT_NEAR(head->speed, 4.0f, 0.03f);
    float previous = head->speed;
    // Stops two frames short of the end so that each sample still lies inside the ease; once the
    // speed settles at 0.5, the strict ASSERT_LT would fail.
    while (world.engine.Clock().time < end - 2 * kDt) {
        world.Steps(1);
        const double t = world.engine.Clock().time;
        // Halfway through the 5 s this gives 4.0 - 3.5 * 0.5 = 2.25.
        const float expected = 4.0f + (0.5f - 4.0f) * static_cast<float>((t - spawned) / (end - spawned));
        ASSERT_NEAR(head->speed, expected, 0.03f) << "at " << t;
        ASSERT_LT(head->speed, previous);
        previous = head->speed;
    }
    world.RunUntil(end + 0.1);
    EXPECT_FLOAT_EQ(head->speed, 0.5f);
    EXPECT_FALSE(head->tweeningTo.has_value());
    EXPECT_EQ(world.Types(), (std::vector<Type>{Type::Sphere1, Type::Sphere2, Type::Sphere3, Type::Pusher}));
    for (size_t i = 1; i < world.controller->spheres.size(); ++i)
        EXPECT_FLOAT_EQ(world.controller->spheres[i]->speed, 0.5f);
}

TEST(EntryEase, TracerRunsThePathBeforeTheFirstWaveAndLeavesUncounted) {
    ChainWorld world(Level(kLongPath, {Listed("1")}));
    // The checks at 0.45 and 0.55 bracket a start near 0.5 s.
    world.RunUntil(0.45);
    EXPECT_EQ(world.engine.FindObjectOfType<Trace>(), nullptr);
    world.RunUntil(0.55);
    const Trace* tracer = world.engine.FindObjectOfType<Trace>();
    ASSERT_NE(tracer, nullptr);
    EXPECT_TRUE(world.controller->spheres.empty()) << "the tracer is in no chain's list";
    // About 3 s of travel after a start near 0.5 s ends around 3.5 s, so 6.0 leaves ample margin.
    // The tracer pointer must not be used after this.
    world.RunUntil(6.0);  // about 24 units at 8 per second
    EXPECT_EQ(world.engine.FindObjectOfType<Trace>(), nullptr);
    EXPECT_EQ(world.fallen, 0);
}

struct SlowDownCase {
    int numPaths;
    int balls;
    float seconds;
};

class SlowDownTime : public ::testing::TestWithParam<SlowDownCase> {};

TEST_P(SlowDownTime, DependsOnThePathCountAndTheBallsOnTheChain) {
    const SlowDownCase& c = GetParam();
    Attacks level = Level(kLongPath);
    level.numPaths = c.numPaths;
    ChainWorld world(level);
    // The first ball is the head and the rest follow it; with c.balls at 0 the chain stays empty.
    for (int i = 0; i < c.balls; ++i) world.controller->Spawn(i == 0, Type::Sphere1);
    EXPECT_FLOAT_EQ(world.controller->GetSlowDownTime(), c.seconds);
}

// Nine and ten balls sit on the two sides of the step from 5 s to 3 s, and a second path halves
// both values.
INSTANTIATE_TEST_SUITE_P(Table, SlowDownTime,
                         ::testing::Values(SlowDownCase{1, 0, 5.0f}, SlowDownCase{1, 9, 5.0f},
                                           SlowDownCase{1, 10, 3.0f}, SlowDownCase{2, 9, 2.5f},
                                           SlowDownCase{2, 10, 1.5f}));

TEST(EntryEase, NewSpeedDuringTheEaseRestartsTheLinearChangeOverTheTimeLeft) {
    ChainWorld world(Level(kLongPath, {Listed("1")}));
    while (world.controller->spheres.empty()) world.Steps(1);
    Sphere* head = world.controller->spheres.front().get();
    world.RunUntil(world.engine.Clock().time + 1.0);
    const double left = head->GetRemainingTime();
    ASSERT_GT(left, 3.5);
    head->SetSpeed(3.0f);
    EXPECT_FLOAT_EQ(head->speed, 3.0f);
    // Half of the time left covers half of the way from 3.0 to 0.5, which is 1.75.
    world.RunUntil(world.engine.Clock().time + left / 2);
    EXPECT_NEAR(head->speed, (3.0f + 0.5f) / 2, 0.03f);
    world.RunUntil(world.controller->endSlowDownTime + 0.05);
    EXPECT_FLOAT_EQ(head->speed, 0.5f);
    EXPECT_FALSE(head->tweeningTo.has_value());
    head->SetSpeed(2.0f);  // no change pending: the speed holds
    EXPECT_FLOAT_EQ(head->speed, 2.0f);
    // Set by hand because the finished ease has cleared it; this makes a pending change whose time
    // has already run out.
    head->tweeningTo = 0.5f;
    head->SetSpeed(2.0f);  // a change pending but no time left: straight to its target
    EXPECT_FLOAT_EQ(head->speed, 0.5f);
}

}  // namespace
