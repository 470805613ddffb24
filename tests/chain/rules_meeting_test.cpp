// Parts of a chain never pass through each other: a shot sliding in between two segments that close on
// each other joins them at once, and a wave's next ball waits for a shot sliding in behind its tail. When
// parts meet, neither hands the other a speed that is not its own: a wave rolling in fast does not shove
// the chain ahead, and a push given to make room for a shot is taken back once the shot is in.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "chain_world.h"

using chaintest::ChainWorld;
using chaintest::Level;
using chaintest::Listed;
using Type = Sphere::Type;

namespace {

const std::vector<glm::vec3> kStraight = {{0, 0, 0}, {20, 0, 0}};

// The same line in short steps, as a smoothed path is: a ball's place is then read through its waypoint.
std::vector<glm::vec3> DenseStraight() {
    std::vector<glm::vec3> w;
    for (int i = 0; i <= 200; ++i) w.emplace_back(0.1f * static_cast<float>(i), 0.0f, 0.0f);
    return w;
}

// Along the list every ball lies behind the one before it, and a follower sits one spacing behind its
// leader: nothing has overtaken anything.
void ExpectInOrder(const ChainWorld& world) {
    const auto& list = world.controller->spheres;
    for (size_t i = 1; i < list.size(); ++i) {
        EXPECT_LT(list[i]->position().x, list[i - 1]->position().x - 0.5f) << "ball " << i;
        if (Sphere* l = list[i]->leader()) {
            EXPECT_EQ(l, list[i - 1].get()) << "ball " << i;
            EXPECT_NEAR(Sphere::GetDistance(*list[i], *l), 0.52f, 1e-3f) << "ball " << i;
        }
    }
}

TEST(Meeting, ShotBetweenASegmentAndAFasterOneBehindJoinsBothAtOnce) {
    Attacks level = Level({{0, 0, 0}, {1, 0, 0}});
    level.speed = 0.0f;
    ChainWorld world(level);
    world.SetWaypoints(kStraight);
    const std::vector<Sphere*> ahead = world.Segment({Type::Sphere1, Type::Sphere2}, 8.0f);
    const std::vector<Sphere*> behind = world.Segment({Type::Sphere3, Type::Sphere4, Type::Pusher}, 6.6f);
    world.Steps(1);
    Sphere& shot = world.Shoot(Type::Sphere5, behind[0]->position() + glm::vec3(0.15f, -1.45f, 0), {0, 1, 0});
    ASSERT_TRUE(world.StepUntil([&] { return shot.jointLeader && shot.jointFollower; }, 30));
    ASSERT_EQ(shot.status, Sphere::Status::Joining);
    // A wave rushing in after its pusher went: faster than the push the sliding ball gives the part ahead.
    behind[0]->SetSpeedAtOnce(Sphere::PUSH_SPEED * 2.0f);
    behind[0]->replacingPusher = true;
    Board::Of(world.engine).gameState.BeginReplacingPusher();

    ASSERT_TRUE(world.StepUntil([&] { return shot.status == Sphere::Status::Moving; }, 20))
        << "no room can open while the part behind gains: the ball takes its slot";
    world.Steps(5);
    EXPECT_EQ(shot.leader(), ahead[1]);
    EXPECT_EQ(behind[0]->leader(), &shot);
    EXPECT_FALSE(behind[0]->replacingPusher);
    EXPECT_TRUE(Board::Of(world.engine).gameState.IsNormal()) << "the replacement ended where the parts met: the cannon may fire";
    EXPECT_EQ(world.Types(),
              (std::vector<Type>{Type::Sphere1, Type::Sphere2, Type::Sphere5, Type::Sphere3, Type::Sphere4, Type::Pusher}));
    ExpectInOrder(world);
}

// The part ahead of a shot is pushed to make room, and the gap rules stop it before the shot is in: the push
// it lost already is not taken back from it a second time. The joined chain stands still rather than roll
// away from its waypoints at a negative speed and off its path.
TEST(Meeting, PartStoppedWhileAShotSlidesInStandsStillOnceTheShotIsIn) {
    ChainWorld world(Level({{0, 0, 0}, {1, 0, 0}}));  // the level's speed: 0.5
    world.SetWaypoints(DenseStraight());
    const std::vector<Sphere*> chain =
        world.Segment({Type::Sphere1, Type::Sphere2, Type::Sphere3, Type::Sphere4, Type::Sphere5, Type::Pusher}, 8.0f);
    world.Steps(1);
    for (Sphere* s : chain) s->tweeningTo.reset();  // the entry ease long over
    Sphere& shot = world.Shoot(Type::Sphere6, chain[2]->position() + glm::vec3(-0.15f, -1.45f, 0), {0, 1, 0});
    ASSERT_TRUE(world.StepUntil([&] { return shot.status == Sphere::Status::Joining; }, 30));
    ASSERT_EQ(shot.jointLeader.get(), chain[2]);
    ASSERT_TRUE(chain[0]->pushing);
    world.controller->Stop(*chain[2]);
    ASSERT_TRUE(world.StepUntil([&] { return shot.status == Sphere::Status::Moving; }, 60));
    float frontX = chain[0]->position().x;
    for (int step = 0; step < 120; ++step) {
        world.Steps(1);
        for (const auto& s : world.controller->spheres) {
            ASSERT_GE(s->speed, 0.0f) << "step " << step;
            ASSERT_EQ(s->position().y, 0.0f) << "step " << step;
        }
        ASSERT_GE(chain[0]->position().x, frontX) << "step " << step;
        frontX = chain[0]->position().x;
    }
    ExpectInOrder(world);
}

TEST(Meeting, WaveWaitsForAShotSlidingInBehindItsTailBeforeTheNextBall) {
    ChainWorld world(Level({{0, 0, 0}, {1, 0, 0}}, {Listed("1 2 3 4 5 6 1 2")}));
    world.SetWaypoints(DenseStraight());
    // Just before the wave's fourth ball comes in, a shot from beside the path lands behind its tail: the
    // entrance looks clear while the shot still slides in, and a ball linked behind it would touch it and
    // the two would chase each other along the path.
    ASSERT_TRUE(world.StepUntil([&] { return world.controller->spheres.size() == 3; }, 2000));
    Sphere* tail = world.controller->spheres.back().get();
    ASSERT_TRUE(world.StepUntil([&] { return tail->position().x > 0.4f; }, 20));
    ASSERT_EQ(world.controller->spheres.size(), 3u);
    Sphere& shot = world.Shoot(Type::Sphere6, tail->position() + glm::vec3(0.0f, -0.6f, 0), {0, 1, 0});
    ASSERT_TRUE(world.StepUntil([&] { return shot.status == Sphere::Status::Joining; }, 10));
    ASSERT_EQ(shot.jointLeader.get(), tail) << "the shot takes the slot behind the tail";

    ASSERT_TRUE(world.StepUntil([&] { return world.controller->completeSpawning; }, 600));
    world.Steps(120);  // the closing pusher comes at once and rolls onto the path behind the last ball
    EXPECT_EQ(world.controller->spheres.size(), 10u) << "eight balls, the shot and the pusher";
    EXPECT_EQ(world.controller->spheres.back()->type, Type::Pusher);
    ExpectInOrder(world);
}

// A new wave still rolling in at its entry speed catches up with the part ahead (rolling at the level's
// speed, or stopped by the gap rules): the joined chain goes on at the level's speed, neither lurching
// forward at the wave's entry speed nor standing still.
class WaveMeetsPartAhead : public ::testing::TestWithParam<bool> {};

TEST_P(WaveMeetsPartAhead, TheJoinedChainRollsAtTheLevelsSpeed) {
    const bool aheadStopped = GetParam();
    ChainWorld world(Level({{0, 0, 0}, {1, 0, 0}}));  // the level's speed: 0.5
    world.SetWaypoints(DenseStraight());
    const std::vector<Sphere*> ahead = world.Segment({Type::Sphere1, Type::Sphere2, Type::Sphere3}, 12.0f);
    const std::vector<Sphere*> wave = world.Segment({Type::Sphere4, Type::Sphere5}, 12.0f - 3 * 0.52f - 1.5f);
    world.Steps(1);
    for (Sphere* s : ahead) s->tweeningTo.reset();  // its own entry long over
    if (aheadStopped) world.controller->Stop(*ahead[2]);
    // The wave's head eases from its entry speed down to the level's over three seconds.
    world.controller->endSlowDownTime = static_cast<float>(world.engine.Clock().time) + 3.0f;
    wave[0]->tweeningTo = 0.5f;
    wave[0]->SetSpeed(Sphere::ENTRY_SPEED);
    ASSERT_TRUE(world.StepUntil([&] { return wave[0]->leader() == ahead[2]; }, 120)) << "the wave caught up";

    const float before = ahead[0]->position().x;
    world.Steps(60);
    const float rolled = ahead[0]->position().x - before;
    EXPECT_NEAR(rolled, 0.5f, 0.05f) << "one second at the level's speed";
    EXPECT_NEAR(ahead[0]->speed, 0.5f, 1e-3f);
    ExpectInOrder(world);
}

INSTANTIATE_TEST_SUITE_P(Ahead, WaveMeetsPartAhead, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Stopped" : "Rolling"); });

// A shot that slides in behind the last ball of a wave still coming in (its tail near the entrance, where the
// gap rules leave the last part rolling) pushes the wave on to make room; once it is in, the wave rolls on
// as it did before the push: not stopped at the entrance, not still pushed.
TEST(Meeting, ShotBehindAPartsLastBallLeavesThePartItsSpeed) {
    ChainWorld world(Level({{0, 0, 0}, {1, 0, 0}}));
    world.SetWaypoints(DenseStraight());
    const std::vector<Sphere*> chain = world.Segment({Type::Sphere1, Type::Sphere2, Type::Sphere3}, 1.9f);
    world.Steps(1);
    for (Sphere* s : chain) s->tweeningTo.reset();
    Sphere& shot = world.Shoot(Type::Sphere4, chain[2]->position() + glm::vec3(-0.3f, -1.45f, 0), {0, 1, 0});
    ASSERT_TRUE(world.StepUntil([&] { return shot.status == Sphere::Status::Joining; }, 30));
    ASSERT_EQ(shot.jointLeader.get(), chain[2]);
    ASSERT_FALSE(shot.jointFollower);
    ASSERT_TRUE(world.StepUntil([&] { return shot.status == Sphere::Status::Moving; }, 60));
    world.Steps(1);
    EXPECT_FALSE(chain[0]->pushing);
    EXPECT_NEAR(chain[0]->speed, 0.5f, 1e-3f);
    EXPECT_EQ(shot.leader(), chain[2]);
}

// The ball a shot slides in behind goes while the shot is on its way in: the push the part ahead was given
// is taken back all the same, and that part does not roll on at the pushed speed for good.
TEST(Meeting, PushIsTakenBackWhenTheBallAheadOfTheShotGoes) {
    ChainWorld world(Level({{0, 0, 0}, {1, 0, 0}}));
    world.SetWaypoints(DenseStraight());
    const std::vector<Sphere*> chain =
        world.Segment({Type::Sphere1, Type::Sphere2, Type::Sphere3, Type::Sphere4, Type::Sphere5}, 8.0f);
    world.Steps(1);
    for (Sphere* s : chain) s->tweeningTo.reset();
    Sphere& shot = world.Shoot(Type::Sphere6, chain[2]->position() + glm::vec3(-0.15f, -1.45f, 0), {0, 1, 0});
    ASSERT_TRUE(world.StepUntil([&] { return shot.status == Sphere::Status::Joining; }, 30));
    ASSERT_EQ(shot.jointLeader.get(), chain[2]);
    ASSERT_TRUE(chain[0]->pushing);
    chain[2]->MyDestroy();
    ASSERT_TRUE(world.StepUntil([&] { return shot.status == Sphere::Status::Moving; }, 60));
    world.Steps(1);
    EXPECT_FALSE(chain[0]->pushing);
    EXPECT_LE(chain[0]->speed, 0.5f + 1e-3f) << "still pushed";
}

}  // namespace
