// A shot ball that touches the chain slides into the slot ahead of or behind the ball it touched, pushing
// the part ahead forward to make room; a pusher it touches on the way is only remembered.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "chain_world.h"

using chaintest::ChainWorld;
using chaintest::Level;
using Type = Sphere::Type;

namespace {

// Along +x from the origin, a ball's x equals its distance along the path, so shots can be aimed
// by x alone.
const std::vector<glm::vec3> kStraight = {{0, 0, 0}, {20, 0, 0}};

Attacks StillLevel() {
    Attacks level = Level({{0, 0, 0}, {1, 0, 0}});
    level.speed = 0.0f;  // heads at rest: only the push and the slide move balls
    return level;
}

// One contact: where the shot is, which way it flies and whether it should take the front slot.
// The two marker directions are replaced by real unit vectors in the test, since the aim depends
// on the contact point.
struct SlotCase {
    const char* name;
    glm::vec3 at;
    glm::vec3 direction;  // zero: aim at the back slot; (9, 9, 9): aim at the front slot
    bool front;
};

class SlotRule : public ::testing::TestWithParam<SlotCase> {};

// Touched ball at (5, 0) on a path along +x: the front slot is 0.52 toward +x, the back slot toward -x.
TEST_P(SlotRule, NearerSlotWinsUnlessBothAreNearlyAsNearAndTheFlightPointsClearlyAtTheOther) {
    const SlotCase& c = GetParam();
    const glm::vec3 front{5.52f, 0, 0}, back{4.48f, 0, 0};
    glm::vec3 direction = c.direction;
    // The zero marker is resolved first; the result has length one, so it cannot be mistaken for
    // the second marker.
    if (direction == glm::vec3(0.0f)) direction = glm::normalize(back - c.at);
    if (direction == glm::vec3(9.0f)) direction = glm::normalize(front - c.at);
    EXPECT_EQ(Sphere::PrefersFrontSlot(c.at, direction, front, back), c.front);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SlotRule,
    ::testing::Values(SlotCase{"NearerFront", {5.2f, -0.5f, 0}, {0, 1, 0}, true},
                      SlotCase{"NearerBack", {4.8f, -0.5f, 0}, {0, 1, 0}, false},
                      SlotCase{"EvenDistancesStraightUpTakesBack", {5.0f, -0.5f, 0}, {0, 1, 0}, false},
                      SlotCase{"NearlyEvenAimedAtBack", {5.02f, -0.5f, 0}, {0, 0, 0}, false},
                      SlotCase{"NearlyEvenAimedAtFront", {4.98f, -0.5f, 0}, {9, 9, 9}, true},
                      SlotCase{"ClearlyNearerFrontWhateverTheAim", {5.4f, -0.3f, 0}, {0, 0, 0}, true},
                      SlotCase{"ClearlyNearerBackWhateverTheAim", {4.6f, -0.3f, 0}, {9, 9, 9}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Angles are in degrees and do not depend on the vectors' lengths. A zero vector has no direction,
// so it gives a plain 0 rather than a result that is not a number.
TEST(SlotRule, AngleIsZeroForAZeroVector) {
    EXPECT_FLOAT_EQ(Sphere::Angle({0, 0, 0}, {1, 0, 0}), 0.0f);
    EXPECT_NEAR(Sphere::Angle({1, 0, 0}, {0, 2, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(Sphere::Angle({1, 0, 0}, {-1, 0, 0}), 180.0f, 1e-3f);
}

struct InsertCase {
    const char* name;
    int touched;    // list position of the ball the shot flies at
    float offsetX;  // where the shot passes, from that ball's x
    std::vector<Type> after;
    bool becomesHead;
};

class Insertion : public ::testing::TestWithParam<InsertCase> {};

TEST_P(Insertion, ShotSlidesIntoItsSlotAndTheChainClosesUpBehindIt) {
    const InsertCase& c = GetParam();
    ChainWorld world(StillLevel());
    world.SetWaypoints(kStraight);
    const std::vector<Sphere*> chain =
        world.Segment({Type::Sphere1, Type::Sphere2, Type::Sphere3, Type::Sphere4, Type::Sphere5}, 8.0f);
    world.Steps(1);
    const Sphere* target = chain[static_cast<size_t>(c.touched)];
    // The shot starts 1.45 below the row and flies straight up. An offset of 0.15 keeps the chosen
    // ball the first one hit: its neighbour on that side is 0.37 away in x.
    const glm::vec3 from = target->position() + glm::vec3(c.offsetX, -1.45f, 0);
    Sphere& shot = world.Shoot(Type::Sphere6, from, {0, 1, 0});
    // The reference turns false if the ball is removed, so the second wait below times out instead
    // of reading a ball that is gone.
    const engine::Ref<Sphere> ref(&shot);

    ASSERT_TRUE(world.StepUntil([&] { return shot.status != Sphere::Status::Flying; }, 30));
    EXPECT_EQ(shot.status, Sphere::Status::Joining);
    EXPECT_EQ(shot.controller.get(), world.controller);
    ASSERT_FALSE(world.sounds.empty());
    EXPECT_EQ(world.sounds.back(), chaintest::sound::kHit);
    EXPECT_EQ(Board::Of(world.engine).gameState.GetLastState(), GameState::State::Joining) << "flying ended, joining began";

    // Moving marks the end of the slide, and the ball then has its place in the list. Becoming the
    // head is expected just when nothing is in front of it.
    ASSERT_TRUE(world.StepUntil([&] { return ref && shot.status == Sphere::Status::Moving; }, 120));
    EXPECT_EQ(world.Types(), c.after);
    EXPECT_EQ(shot.isHeader(), c.becomesHead);
    EXPECT_TRUE(Board::Of(world.engine).gameState.IsNormal());
    // Gives the part behind time to close up and the push time to wear off before links and
    // spacing are measured.
    world.Steps(30);
    const auto& list = world.controller->spheres;
    for (size_t i = 1; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->leader(), list[i - 1].get()) << "one segment again, ball " << i;
        EXPECT_NEAR(Sphere::GetDistance(*list[i], *list[i - 1]), 0.52f, 1e-3f) << "ball " << i;
    }
    EXPECT_NEAR(list.front()->speed, 0.0f, 1e-5f) << "the push is taken back once the ball is in";
    EXPECT_TRUE(world.runScores.empty()) << "no run of three";
}

using T = Type;
// The touched position counts from the front: in AheadOfTheMiddleBall position 2 is the 3, so the
// 6 lands between 2 and 3. The two end cases have a neighbour on one side alone.
INSTANTIATE_TEST_SUITE_P(
    Table, Insertion,
    ::testing::Values(
        InsertCase{"AheadOfTheMiddleBall", 2, 0.15f, {T::Sphere1, T::Sphere2, T::Sphere6, T::Sphere3, T::Sphere4, T::Sphere5}, false},
        InsertCase{"BehindTheMiddleBall", 2, -0.15f, {T::Sphere1, T::Sphere2, T::Sphere3, T::Sphere6, T::Sphere4, T::Sphere5}, false},
        InsertCase{"AheadOfTheHead", 0, 0.15f, {T::Sphere6, T::Sphere1, T::Sphere2, T::Sphere3, T::Sphere4, T::Sphere5}, true},
        InsertCase{"BehindTheTail", 4, -0.15f, {T::Sphere1, T::Sphere2, T::Sphere3, T::Sphere4, T::Sphere5, T::Sphere6}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Insertion, ShotPastAPusherIntoTheFrontOfTheSegmentBehindReplacesThePusher) {
    ChainWorld world(StillLevel());
    world.SetWaypoints(kStraight);
    // Ball centres lie at 8, 7.48 and 6.96 for the pusher, with the next segment's head at 6.06.
    // The 0.90 between those two leaves 0.38 free, too little for a ball while the pusher is
    // there.
    const std::vector<Sphere*> ahead = world.Segment({Type::Sphere1, Type::Sphere2, Type::Pusher}, 8.0f);
    // Each wave closes with a pusher: a last ball that is not one would be stopped by the gap rules.
    const std::vector<Sphere*> behind = world.Segment({Type::Sphere3, Type::Sphere4, Type::Pusher}, 6.06f);
    world.Steps(1);
    const engine::Ref<Sphere> pusher(ahead[2]);
    // At x 6.55 the shot passes 0.41 from the pusher and 0.49 from the 3 behind it, so on its way
    // up it reaches the pusher first and the 3 slightly later.
    Sphere& shot = world.Shoot(Type::Sphere5, {6.55f, -1.45f, 0}, {0, 1, 0});

    // Leaving flight also ends this wait, so a shot that wrongly joined at the pusher fails the
    // next checks at once instead of running out the steps.
    ASSERT_TRUE(world.StepUntil([&] { return shot.touchedPusher || shot.status != Sphere::Status::Flying; }, 30));
    EXPECT_EQ(shot.touchedPusher.get(), pusher.get()) << "touched first and only remembered";
    EXPECT_EQ(shot.status, Sphere::Status::Flying);
    ASSERT_TRUE(world.StepUntil([&] { return shot.status == Sphere::Status::Joining; }, 10));
    // The joint holds the ball behind and leaves the leader empty, as the pusher does not count as
    // one. The pending flag carries the replacement over the slide and becomes the real one when
    // joining ends.
    EXPECT_EQ(shot.jointFollower.get(), behind[0]);
    EXPECT_FALSE(shot.jointLeader);
    EXPECT_TRUE(shot.pendingReplacingPusher);

    ASSERT_TRUE(world.StepUntil([&] { return pusher->status == Sphere::Status::Destroyed; }, 30))
        << "the pusher is blown away when joining ends";
    EXPECT_TRUE(shot.replacingPusher);
    EXPECT_TRUE(Board::Of(world.engine).gameState.IsReplacingPusher());
    // The level's speed is zero, so the replacement's boost alone closes the distance. From its
    // slot at 6.58 the shot has 0.38 to go before it touches the ball at 7.48.
    ASSERT_TRUE(world.StepUntil([&] { return shot.leader() != nullptr; }, 120)) << "it closes up on the segment ahead";
    EXPECT_EQ(shot.leader(), ahead[1]);
    EXPECT_FALSE(shot.replacingPusher);
    EXPECT_TRUE(Board::Of(world.engine).gameState.IsNormal());
    EXPECT_NEAR(shot.speed, 0.0f, 1e-5f) << "the replacement's boost is taken back";
    EXPECT_EQ(world.Types(),
              (std::vector<Type>{Type::Sphere1, Type::Sphere2, Type::Sphere5, Type::Sphere3, Type::Sphere4, Type::Pusher}));
}

TEST(Insertion, SlidingBallThatMeetsTheTailAheadPushesThatSegmentOnAndJoinsBoth) {
    ChainWorld world(StillLevel());
    world.SetWaypoints(kStraight);
    const std::vector<Sphere*> ahead = world.Segment({Type::Sphere1, Type::Sphere2}, 8.0f);
    // The front slot of the ball at 6.6 is 7.12, but the tail ahead is at 7.48, just 0.36 away.
    // The segment ahead must move on by 0.16 to give the full spacing.
    const std::vector<Sphere*> behind = world.Segment({Type::Sphere3, Type::Sphere4, Type::Pusher}, 6.6f);
    world.Steps(1);
    Sphere& shot = world.Shoot(Type::Sphere5, behind[0]->position() + glm::vec3(0.15f, -1.45f, 0), {0, 1, 0});
    ASSERT_TRUE(world.StepUntil([&] { return shot.status == Sphere::Status::Joining; }, 30));
    EXPECT_FALSE(shot.jointLeader) << "nothing ahead of the ball it hit";
    ASSERT_TRUE(world.StepUntil([&] { return shot.jointLeader.get() != nullptr; }, 10)) << "met while sliding in";
    EXPECT_EQ(shot.jointLeader.get(), ahead[1]);
    // The push is marked on the head of the segment, not on the tail that was met, because the
    // head's speed carries the balls behind it.
    EXPECT_TRUE(ahead[0]->pushing);
    ASSERT_TRUE(world.StepUntil([&] { return shot.status == Sphere::Status::Moving; }, 120));
    // Lets the push end and its speed be taken back, so that the links, the spacing and the
    // resting head can be checked together.
    world.Steps(20);
    EXPECT_EQ(shot.leader(), ahead[1]);
    EXPECT_EQ(behind[0]->leader(), &shot);
    EXPECT_FALSE(ahead[0]->pushing);
    EXPECT_NEAR(ahead[0]->speed, 0.0f, 1e-5f);
    EXPECT_NEAR(Sphere::GetDistance(shot, *ahead[1]), 0.52f, 1e-3f);
    EXPECT_TRUE(Board::Of(world.engine).gameState.IsNormal());
}

}  // namespace
