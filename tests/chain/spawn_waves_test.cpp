// The wave spawner: listed codes, random waves with their special positions, and the waits between waves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "chain/chain_utils.h"
#include "chain_world.h"

using chaintest::ChainWorld;
using chaintest::kDt;
using chaintest::Level;
using chaintest::Listed;
using Type = Sphere::Type;

namespace {

const std::vector<glm::vec3> kLongPath = {{-3, 6, 0}, {3, 4, 0}, {-3, 1, 0}, {3, -2, 0}, {-3, -5, 0}};

// Runs until the spawner has finished its waves.
void RunUntilSpawned(ChainWorld& world, double limit = 60.0) {
    while (!world.controller->completeSpawning && world.engine.Clock().time < limit) world.Steps(1);
}

// The limit is a reading of the engine clock, not a duration from the call. If no ball comes, the
// reading at the limit is returned and the time checks below reject it; with a ball already in the
// chain it returns at once.
double TimeOfFirstBall(ChainWorld& world, double limit = 60.0) {
    while (world.controller->spheres.empty() && world.engine.Clock().time < limit) world.Steps(1);
    return world.engine.Clock().time;
}

TEST(ListedWave, EachCodeMakesItsKindWithItsIceAndAPusherClosesTheWave) {
    struct Expect {
        std::optional<Type> kind;  // none: any ordinary colour
        int ice;
        int maxColour;  // highest colour index a random ball may take
    };
    // colorball 3: colours from the chain's generator stay below 3, "n" codes may take any of the six.
    Attacks level = Level(kLongPath, {Listed("  1 6 h b g a 2i3 ni1 q 4i  ")});
    level.colorball = 3;
    // One entry per code and one for the closing pusher, 10 + 1 = 11; the blanks around the list
    // add no ball. Colour indexes start at 0, so 2 allows Sphere1 to Sphere3 and 5 allows all six.
    // "2i3" is held only to a colour in play under three layers, and "4i", with no number after
    // the i, to such a ball without ice.
    const std::vector<Expect> expected = {
        {Type::Sphere1, 0, 0}, {Type::Sphere6, 0, 0}, {Type::Hidden, 0, 0},  {Type::Black, 0, 0},
        {Type::Ghost, 0, 0},   {Type::BombTime, 0, 0}, {std::nullopt, 3, 2},  {std::nullopt, 1, 5},
        {std::nullopt, 0, 2},  {std::nullopt, 0, 2},   {Type::Pusher, 0, 0},
    };
    ChainWorld world(level);
    RunUntilSpawned(world);
    const auto& chain = world.controller->spheres;
    ASSERT_EQ(chain.size(), expected.size());
    for (size_t i = 0; i < chain.size(); ++i) {
        const Sphere& s = *chain[i];
        if (expected[i].kind) {
            EXPECT_EQ(s.type, *expected[i].kind) << "code " << i;
        } else {
            EXPECT_TRUE(ChainUtils::IsNormalBall(s.type)) << "code " << i;
            EXPECT_LE(static_cast<int>(s.type), expected[i].maxColour) << "code " << i;
        }
        EXPECT_EQ(s.iceLayer, expected[i].ice) << "code " << i;
        // The pusher is checked as well, so the whole wave has to be one chain in which each ball
        // follows its neighbour in the list.
        if (i > 0) {
            EXPECT_EQ(s.leader(), chain[i - 1].get()) << "code " << i;
        }
    }
    EXPECT_LT(static_cast<int>(chain[2]->hiddenType), 3) << "a hidden ball conceals a colour in play";
}

// The ball count leaves out the closing pusher. The leader is always ordinary, so balls - 1
// positions remain for the special kinds, 7 of them in the row with 8 balls.
struct RandomCase {
    int balls;
    int hidden, black, ghost, stone;
    int expectHidden, expectBlack, expectGhost, expectStone;
};

class RandomWave : public ::testing::TestWithParam<RandomCase> {};

TEST_P(RandomWave, OneLeaderThenTheCountdownPositionsThenAPusher) {
    const RandomCase& c = GetParam();
    Attack wave;
    // Equal bounds fix the count, so the chain's size can be checked exactly.
    wave.ballFrom = wave.ballTo = c.balls;
    wave.numHidden = c.hidden;
    wave.numBlack = c.black;
    wave.numGhost = c.ghost;
    wave.numStone = c.stone;
    ChainWorld world(Level(kLongPath, {wave}));
    RunUntilSpawned(world);
    const std::vector<Type> types = world.Types();
    ASSERT_EQ(types.size(), static_cast<size_t>(c.balls + 1));
    EXPECT_TRUE(ChainUtils::IsNormalBall(types.front())) << "the leader is never a special position";
    EXPECT_EQ(types.back(), Type::Pusher);
    auto count = [&types](Type t) { return static_cast<int>(std::count(types.begin(), types.end(), t)); };
    EXPECT_EQ(count(Type::Hidden), c.expectHidden);
    EXPECT_EQ(count(Type::Black), c.expectBlack);
    EXPECT_EQ(count(Type::Ghost), c.expectGhost);
    EXPECT_EQ(count(Type::Stone), c.expectStone);
    EXPECT_EQ(count(Type::Pusher), 1);
    // Pushers and stones are also kept in lists of their own, which have to agree with the chain.
    EXPECT_EQ(world.controller->listPushers.size(), 1u);
    EXPECT_EQ(world.controller->listStones.size(), static_cast<size_t>(c.expectStone));
    for (size_t i = 1; i < types.size(); ++i)
        EXPECT_EQ(world.controller->spheres[i]->leader(), world.controller->spheres[i - 1].get());
}

// The last row fills every position: 20 balls less the leader leave 19, and all of them become
// stones.
INSTANTIATE_TEST_SUITE_P(Table, RandomWave,
                         ::testing::Values(RandomCase{8, 2, 1, 1, 1, 2, 1, 1, 1},
                                           RandomCase{1, 0, 0, 0, 0, 0, 0, 0, 0},
                                           RandomCase{1, 2, 2, 0, 0, 0, 0, 0, 0},  // no positions to draw
                                           RandomCase{3, 3, 1, 1, 0, 2, 0, 0, 0},  // hidden take both
                                           RandomCase{20, 0, 0, 0, 19, 0, 0, 0, 19}));

TEST(RandomWave, BallCountIsDrawnFromTheInclusiveRange) {
    std::vector<int> seen;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Attack wave;
        wave.ballFrom = 2;
        wave.ballTo = 4;
        ChainWorld world(Level(kLongPath, {wave}), seed);
        RunUntilSpawned(world);
        // The closing pusher is taken off, leaving the number that was drawn.
        seen.push_back(static_cast<int>(world.controller->spheres.size()) - 1);
    }
    // Twelve seeds together have to bring up both 2 and 4, which shows that neither end is left
    // out of the draw.
    EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), 2);
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 4);
}

TEST(WaveWaits, EmptyingTheChainCutsTheDelayOfTheNextWaveToOneSecond) {
    Attack second = Listed("2");
    // Far longer than the window checked below, so a spawner that kept to the full delay would
    // miss it by many seconds.
    second.delay = 20.0f;
    ChainWorld world(Level(kLongPath, {Listed("1"), second}));
    TimeOfFirstBall(world);
    world.Steps(5);
    while (!world.controller->spheres.empty()) world.controller->spheres.front()->MyDestroy();
    const double emptied = world.engine.Clock().time;
    const double next = TimeOfFirstBall(world);
    EXPECT_GT(next - emptied, 1.0);
    // The upper edge allows 0.2 s beyond the one-second wait, and two simulation steps for the
    // moments at which the clock is read.
    EXPECT_LT(next - emptied, 1.0 + 0.2 + 2 * kDt);
    EXPECT_EQ(world.controller->spheres.front()->type, Type::Sphere2);
}

TEST(WaveWaits, FirstWaveOfTheSecondPathStartsFourToSevenWholeSecondsLater) {
    std::vector<int> extra;
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        Attacks level = Level(kLongPath, {Listed("1")});
        level.paths.push_back(kLongPath);
        level.numPaths = 2;
        ChainWorld world(level, seed, 1);
        const double first = TimeOfFirstBall(world);
        // Takes off the 3.5 s that the first path waits too, leaving the extra wait: a first ball
        // at 8.5 s gives 5.
        const double late = first - (0.5 + 3.0);
        // Checked before rounding, since a wait of 4.4 s would otherwise pass as a whole 4.
        ASSERT_NEAR(late, std::round(late), 2 * kDt) << "seed " << seed;
        extra.push_back(static_cast<int>(std::round(late)));
    }
    EXPECT_EQ(*std::min_element(extra.begin(), extra.end()), 4);
    EXPECT_EQ(*std::max_element(extra.begin(), extra.end()), 7);
}

TEST(WaveWaits, FirstWaveOfTheFirstPathStartsAfterTheTracerPause) {
    ChainWorld world(Level(kLongPath, {Listed("1")}));
    EXPECT_NEAR(TimeOfFirstBall(world), 3.5, 2 * kDt);
}

TEST(WaveWaits, NextWaveWaitsForRoomAtTheEntrance) {
    ChainWorld world(Level(kLongPath, {Listed("1"), Listed("2")}));
    RunUntilSpawned(world);
    // The second wave's head came only once the first wave's pusher had left 1.04 of room.
    const auto& chain = world.controller->spheres;
    ASSERT_EQ(world.Types(), (std::vector<Type>{Type::Sphere1, Type::Pusher, Type::Sphere2, Type::Pusher}));
    // The second wave starts a segment of its own instead of following the first wave's pusher.
    EXPECT_TRUE(chain[2]->isHeader());
    world.Steps(1);
    // With the tolerance of 0.1 the gap must be at least 0.94 one step after the spawner has
    // finished.
    EXPECT_GE(Sphere::GetDistance(*chain[2], *chain[1]), 1.04f - 0.1f);
}

// A stopped part that already left room at the entrance, counted along the path: on an entrance that curls
// back, its last ball stands near the entrance in a straight line, and the next wave must come all the same.
TEST(WaveWaits, RoomAtTheEntranceIsMeasuredAlongThePath) {
    ChainWorld world(Level(kLongPath, {Listed("2")}));
    // Out 2, across 0.9, and back past the entrance 0.9 beside it.
    world.SetWaypoints({{0, 0, 0}, {2, 0, 0}, {2, 0.9f, 0}, {0, 0.9f, 0}, {-6, 0.9f, 0}});
    const std::vector<Sphere*> part = world.Segment({Type::Sphere1, Type::Pusher}, 4.7f + Sphere::SPACING);
    world.Steps(1);
    world.controller->Stop(*part.back());
    ASSERT_LT(world.controller->DistanceToLast(), 1.04f) << "0.92 in a straight line";
    ASSERT_NEAR(world.controller->ArcToLast(), 4.7f, 0.01f);
    const glm::vec3 stood = part.front()->position();
    ASSERT_TRUE(world.StepUntil([&] { return world.controller->spheres.size() > 2; }, 60 * 10));
    EXPECT_NEAR(world.engine.Clock().time, 3.5, 2 * kDt) << "no wait once the spawner reached the wave";
    EXPECT_EQ(world.controller->spheres[2]->type, Type::Sphere2);
    EXPECT_EQ(part.front()->position(), stood) << "the part stood still: it needed no push";
}

// The gap rules stopped a part while its closing pusher was still coming in, so the pusher stands less than
// 1.04 along the path: nothing else would move it, and a wave still to come pushes it on to make its room.
TEST(WaveWaits, AStoppedLastPartShortOfTheRoomIsPushedOnWhenAWaveIsToCome) {
    ChainWorld world(Level(kLongPath, {Listed("2")}));
    world.SetWaypoints({{0, 0, 0}, {10, 0, 0}});
    const std::vector<Sphere*> part = world.Segment({Type::Sphere1, Type::Pusher}, 1.3f);
    world.Steps(1);
    world.controller->Stop(*part.back());
    const float stoodAt = part.front()->position().x;
    world.RunUntil(3.4);
    EXPECT_FLOAT_EQ(part.front()->position().x, stoodAt) << "stopped until the spawner wants room";
    ASSERT_TRUE(world.StepUntil([&] { return world.controller->spheres.size() > 2; }, 60 * 10));
    EXPECT_NEAR(world.engine.Clock().time, 4.5, 2 * kDt) << "one wait for room: 0.78 plus 0.5 in that second";
    EXPECT_FLOAT_EQ(part.front()->speed, 0.5f) << "rolling at the level's speed";
    EXPECT_EQ(part.front()->direction(), 1);
    EXPECT_EQ(world.controller->spheres[2]->type, Type::Sphere2);
    EXPECT_GE(Sphere::GetDistance(*world.controller->spheres[2], *part.back()), 1.04f - 0.1f);
}

// Once every wave is in, nothing behind would ever push a stopped last part: it rolls on by itself at the
// level's speed (else it could stand for good where no shot reaches it, and the level never end).
TEST(WaveWaits, AStoppedLastPartRollsOnOnceEveryWaveIsIn) {
    ChainWorld world(Level(kLongPath, {Listed("1 2")}));
    world.SetWaypoints({{0, 0, 0}, {10, 0, 0}});
    ASSERT_TRUE(world.StepUntil([&] { return world.controller->completeSpawning; }, 60 * 20));
    world.Steps(120);  // the closing pusher well on the path
    Sphere* head = world.controller->spheres.front().get();
    world.controller->Stop(*world.controller->spheres.back());
    world.Steps(2);
    EXPECT_FLOAT_EQ(head->speed, 0.5f) << "rolling at the level's speed";
    const float x = head->position().x;
    world.Steps(60);
    EXPECT_NEAR(head->position().x - x, 0.5f, 0.02f);
}

}  // namespace
