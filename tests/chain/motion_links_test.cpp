// Chain motion on exact polylines: follower spacing, the entrance and the hole, and balls sliding in.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "chain/template_names.h"
#include "chain_world.h"

using chaintest::ChainWorld;
using chaintest::kDt;
using chaintest::Level;
using Type = Sphere::Type;

namespace {

// Rolls short chains of balls along simple hand-made polylines, so that expected places and gaps
// can be worked out by arithmetic. The tests build a ChainWorld, swap in their own waypoints and
// spawn the head before its followers. Those about motion then place the head at an arc length,
// step the world, and only afterwards override speeds or start a join. BeginJoin sets up the state
// of a ball sliding in for the joining tests, and the last test checks neighbour lookup without
// stepping at all.
const std::vector<glm::vec3> kStraight = {{0, 0, 0}, {10, 0, 0}};
// Three legs of 3, so 9 long, with right-angled corners at arc lengths 3 and 6.
const std::vector<glm::vec3> kU = {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}};

// headSpeed times seconds is 6 in the cases below (0.5 * 12 and 4 * 1.5). That is longer than the
// 2.08 that four gaps of 0.52 take up, and shorter than both paths, so no ball drops into the hole
// before the check.
struct FollowCase {
    const char* name;
    std::vector<glm::vec3> waypoints;
    float headSpeed;
    double seconds;
};

class FollowerSpacing : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowerSpacing, EveryFollowerSitsOneSpacingBehindItsLeaderAlongThePath) {
    const FollowCase& c = GetParam();
    ChainWorld world(Level({{0, 0, 0}, {1, 0, 0}}));
    world.SetWaypoints(c.waypoints);
    Sphere* head = world.controller->Spawn(true, Type::Sphere1);
    for (int i = 0; i < 4; ++i) world.controller->Spawn(false, Type::Sphere2);
    world.Steps(1);
    head->SetSpeedAtOnce(c.headSpeed);
    world.RunUntil(world.engine.Clock().time + c.seconds);

    const auto& chain = world.controller->spheres;
    ASSERT_EQ(chain.size(), 5u);
    for (size_t i = 1; i < chain.size(); ++i) {
        EXPECT_EQ(chain[i]->leader(), chain[i - 1].get());
        // The gap is measured along the path. Around a corner of kU the straight line between two
        // balls is shorter than 0.52, so a plain distance would not do here.
        EXPECT_NEAR(Sphere::GetDistance(*chain[i], *chain[i - 1]), 0.52f, 1e-4f) << "ball " << i;
        EXPECT_FLOAT_EQ(chain[i]->speed, c.headSpeed);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, FollowerSpacing,
                         ::testing::Values(FollowCase{"StraightSlow", kStraight, 0.5f, 12.0},
                                           FollowCase{"AroundTwoCorners", kU, 0.5f, 12.0},
                                           FollowCase{"AroundTwoCornersFast", kU, 4.0f, 1.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EntranceTest, BackwardHeadIsHeldOnTheEntrance) {
    ChainWorld world(Level({{0, 0, 0}, {1, 0, 0}}));
    world.SetWaypoints({{0, 0, 0}, {4, 0, 0}});
    Sphere* head = world.controller->Spawn(true, Type::Sphere1);
    ChainWorld::Place(*head, 0.2f);
    world.Steps(1);
    head->BeginBackwarding();  // 2.5 toward the entrance, 0.2 away: there in five steps
    // 120 frames run far beyond the five steps needed to arrive, so this also shows that the head
    // stays put once it is there.
    for (int frame = 0; frame < 120; ++frame) {
        world.Steps(1);
        ASSERT_EQ(head->pathIndex, 0) << "frame " << frame;
        ASSERT_GE(head->position().x, 0.0f) << "never past the entrance, frame " << frame;
        // Frame 5 is the sixth step, one more than needed. The comparison is exact: the head has
        // to sit on the waypoint itself, not merely near it.
        if (frame >= 5) {
            ASSERT_EQ(head->position(), world.W()[0]) << "frame " << frame;
        }
    }
    EXPECT_EQ(world.controller->spheres.size(), 1u);
}

// A head heads for its next waypoint; with a speed below zero it would move away from it in a straight line,
// past the corner behind it and off the path for good. It stands still instead.
TEST(EntranceTest, HeadWithASpeedBelowZeroStaysOnItsPath) {
    ChainWorld world(Level({{0, 0, 0}, {1, 0, 0}}));
    world.SetWaypoints({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}});
    Sphere* head = world.controller->Spawn(true, Type::Sphere1);
    ChainWorld::Place(*head, 4.0f);  // (3, 1), on the leg up
    world.Steps(1);
    // Drops any pending speed ease, which could otherwise replace the negative speed set next.
    head->tweeningTo.reset();
    head->SetSpeedAtOnce(-3.14f);
    // Read after the first step, since that step may already have moved the head on from (3, 1).
    const glm::vec3 at = head->position();
    world.Steps(120);
    EXPECT_EQ(head->position(), at);
    EXPECT_EQ(head->pathIndex, 1);
}

// A follower belongs 0.52 behind its leader, which for a head at 0.3 would be before the start of
// the path. It has to wait where it spawned until the head has covered another 0.22.
TEST(EntranceTest, FollowerOfALeaderNearTheEntranceKeepsItsPlace) {
    ChainWorld world(Level({{0, 0, 0}, {1, 0, 0}}));
    world.SetWaypoints({{0, 0, 0}, {4, 0, 0}});
    Sphere* head = world.controller->Spawn(true, Type::Sphere1);
    Sphere* follower = world.controller->Spawn(false, Type::Sphere1);
    ChainWorld::Place(*head, 0.3f);
    const glm::vec3 start = follower->position();
    world.Steps(10);  // the head is still less than 0.52 from the entrance
    EXPECT_EQ(follower->position(), start);
    world.Steps(40);  // now it is not
    EXPECT_NEAR(Sphere::GetDistance(*follower, *head), 0.52f, 1e-4f);
}

// counted is the value expected in world.fallen after the one ball has gone: 1 if it counts, 0 if
// it is exempt.
struct HoleCase {
    Type type;
    int counted;
};

class HoleTest : public ::testing::TestWithParam<HoleCase> {};

TEST_P(HoleTest, BallOnTheLastWaypointIsRemovedAtOnceAndCountedUnlessItIsExempt) {
    const HoleCase& c = GetParam();
    ChainWorld world(Level({{0, 0, 0}, {1, 0, 0}}));
    world.SetWaypoints({{0, 0, 0}, {2, 0, 0}});
    Sphere* ball = nullptr;
    // The tracer is built from its template and tied to the controller by Init, instead of going
    // through the controller's Spawn like the other kinds.
    if (c.type == Type::Trace) {
        ball = engine::Templates().Get(templates::kTracer).Make(world.engine).GetComponent<Sphere>();
        ball->Init(*world.controller);
    } else {
        ball = world.controller->Spawn(true, c.type);
    }
    // Just short of the hole at 2.0, leaving the single step below to bring the ball there.
    ChainWorld::Place(*ball, 2.0f - 0.004f);
    // The raw pointer dangles once the ball is destroyed; the Ref turns false instead and can
    // still be tested.
    const engine::Ref<Sphere> ref(ball);
    world.Steps(1);
    EXPECT_FALSE(ref) << "gone in the step it reached the hole, not shrunk away";
    EXPECT_TRUE(world.controller->spheres.empty());
    EXPECT_EQ(world.fallen, c.counted);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HoleTest,
                         ::testing::Values(HoleCase{Type::Sphere1, 1}, HoleCase{Type::Hidden, 1},
                                           HoleCase{Type::Black, 1}, HoleCase{Type::Ghost, 1},
                                           HoleCase{Type::Pusher, 0}, HoleCase{Type::Trace, 0},
                                           HoleCase{Type::Stone, 0}),
                         [](const auto& info) { return std::string(TypeName(info.param.type)); });

TEST(HoleTest, BallBehindTakesOverAsHeadWithTheSameSpeedAndFallsInTurn) {
    ChainWorld world(Level({{0, 0, 0}, {1, 0, 0}}));
    world.SetWaypoints({{0, 0, 0}, {2, 0, 0}});
    Sphere* head = world.controller->Spawn(true, Type::Sphere1);
    Sphere* second = world.controller->Spawn(false, Type::Sphere2);
    world.controller->Spawn(false, Type::Pusher);
    ChainWorld::Place(*head, 1.9f);
    world.Steps(1);
    head->tweeningTo.reset();  // no entry ease pending: a new head keeps the speed it is handed
    head->SetSpeedAtOnce(1.2f);
    // At 1.2 a step of 1/60 s covers 0.02, so six steps make 0.12, enough for the 0.1 left to the
    // hole.
    world.Steps(6);
    ASSERT_EQ(world.controller->spheres.size(), 2u);
    EXPECT_TRUE(second->isHeader());
    EXPECT_FLOAT_EQ(second->speed, 1.2f);
    // 60 steps cover 1.2. The second ball is about 0.5 from the hole and the pusher about 1.02, so
    // both get there.
    world.Steps(60);
    EXPECT_TRUE(world.controller->spheres.empty());
    EXPECT_EQ(world.fallen, 2);  // the pusher does not count
}

// A shot ball that is sliding in: what the insertion leaves it with.
Sphere& BeginJoin(ChainWorld& world, Sphere* leader, Sphere* follower, size_t listPosition, glm::vec3 at) {
    // At least one of leader and follower must be non-null, because the path index is taken from
    // the follower or, failing that, the leader. The neighbours are set before BeginJoining and
    // PushHeadToJoin are called. The destroy callback holds world by reference, so world must
    // outlive the ball.
    Sphere* j = SphereController::Spawn(Board::Of(world.engine), Type::Sphere3);
    j->gameObject().SetParent(&world.controller->gameObject(), true);
    j->controller = world.controller;
    j->gameObject().SetPosition(at);
    j->pathIndex = follower ? follower->pathIndex : leader->pathIndex;
    auto& list = world.controller->spheres;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(listPosition), engine::Ref<Sphere>(j));
    j->onDestroyed = [&world](Sphere& s) { world.controller->OnSphereDestroyed(s); };
    j->jointLeader = leader;
    j->jointFollower = follower;
    j->BeginJoining();
    j->PushHeadToJoin();
    // The join is timed from this clock value; the front insertion test counts its 0.06 s from
    // here.
    j->beginJointTime = static_cast<float>(world.engine.Clock().time);
    return *j;
}

TEST(JoiningTest, BallInsertedAtTheFrontBecomesTheHeadWithTheSpeedBehindIt) {
    ChainWorld world(Level({{0, 0, 0}, {1, 0, 0}}));
    world.SetWaypoints(kStraight);
    Sphere* head = world.controller->Spawn(true, Type::Sphere1);
    ChainWorld::Place(*head, 3.0f);
    world.Steps(1);
    // No leader and list position 0: the new ball goes in ahead of the old head, slightly off the
    // line.
    Sphere& j = BeginJoin(world, nullptr, head, 0, head->position() + glm::vec3(0.6f, 0.1f, 0));
    world.Steps(4);  // 0.0667 s > 0.06 s
    EXPECT_EQ(j.status, Sphere::Status::Moving);
    EXPECT_TRUE(j.isHeader());
    EXPECT_EQ(head->leader(), &j);
    EXPECT_FLOAT_EQ(j.speed, head->speed);
    EXPECT_FALSE(Board::Of(world.engine).gameState.IsJoining());
    world.Steps(30);
    EXPECT_NEAR(Sphere::GetDistance(*head, j), 0.52f, 1e-4f);
}

TEST(JoiningTest, BallInsertedInTheMiddlePushesTheFrontAheadThenEveryoneRollsOnTogether) {
    ChainWorld world(Level({{0, 0, 0}, {1, 0, 0}}));
    world.SetWaypoints(kStraight);
    int checks = 0;
    // Counts the chain checks that the join triggers; one finished join must give exactly one,
    // with a minimum of 3.
    world.controller->onListSpheresChanged = [&checks](Sphere&, int minimum) {
        EXPECT_EQ(minimum, 3);
        ++checks;
    };
    Sphere* a = world.controller->Spawn(true, Type::Sphere1);
    Sphere* b = world.controller->Spawn(false, Type::Sphere2);
    Sphere* c = world.controller->Spawn(false, Type::Sphere2);
    ChainWorld::Place(*a, 4.0f);
    world.Steps(2);
    ASSERT_NEAR(Sphere::GetDistance(*b, *a), 0.52f, 1e-4f);
    // Halfway along the 0.52 gap between a and b, and 0.3 to the side. That gap has to grow to
    // 1.04 before the new ball fits with 0.52 on either side.
    Sphere& j = BeginJoin(world, a, b, 1, b->position() + glm::vec3(0.26f, 0.3f, 0));
    EXPECT_TRUE(a->pushing);
    EXPECT_FLOAT_EQ(a->speed, 0.5f + 3.5f);  // its own speed and the push
    // b is cut loose from a while the gap opens, and gets the new ball as its leader when the join
    // ends.
    EXPECT_EQ(b->leader(), nullptr);

    // The limit of 120 steps makes a join that does not finish fail the assertion below instead of
    // looping forever.
    for (int i = 0; i < 120 && j.status == Sphere::Status::Joining; ++i) world.Steps(1);
    ASSERT_EQ(j.status, Sphere::Status::Moving);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(j.leader(), a);
    EXPECT_EQ(b->leader(), &j);
    EXPECT_EQ(c->leader(), b);
    EXPECT_FALSE(a->pushing);
    EXPECT_FLOAT_EQ(a->speed, 0.5f);
    EXPECT_FALSE(Board::Of(world.engine).gameState.IsJoining());
    world.Steps(10);
    EXPECT_NEAR(Sphere::GetDistance(j, *a), 0.52f, 1e-4f);
    EXPECT_NEAR(Sphere::GetDistance(*b, j), 0.52f, 1e-4f);
}

TEST(JoiningTest, BallWhoseNeighboursBothVanishedIsDestroyedAndEndsJoining) {
    ChainWorld world(Level({{0, 0, 0}, {1, 0, 0}}));
    world.SetWaypoints(kStraight);
    Sphere* head = world.controller->Spawn(true, Type::Sphere1);
    ChainWorld::Place(*head, 3.0f);
    world.Steps(1);
    Sphere& j = BeginJoin(world, nullptr, head, 0, head->position() + glm::vec3(0.6f, 0, 0));
    const engine::Ref<Sphere> ref(&j);
    // The head is the joining ball's only neighbour, as its leader was null from the start. After
    // the next step j refers to a destroyed ball, so only ref may be used.
    head->MyDestroy();
    world.Steps(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(Board::Of(world.engine).gameState.IsJoining());
    EXPECT_TRUE(world.controller->spheres.empty());
}

TEST(LinksTest, AroundSpheresStopAtStonesAndPushersBehindButTakeAPusherAhead) {
    ChainWorld world(Level({{0, 0, 0}, {1, 0, 0}}));
    world.SetWaypoints(kStraight);
    SphereController& chain = *world.controller;
    // The list is empty only for the first ball, so the Stone becomes the head at index 0 and the
    // last Pusher ends up at index 5.
    for (Type t : {Type::Stone, Type::Pusher, Type::Sphere1, Type::Sphere2, Type::Sphere3, Type::Pusher})
        chain.Spawn(chain.spheres.empty(), t);
    Sphere* mid = chain.At(3);
    EXPECT_EQ(mid->GetAroundSpheres(0), (std::vector<Sphere*>{mid}));
    // Results run from front to back. Ahead of index 3 come 2 and the pusher at 1, then the stone
    // at 0 stops the walk; behind it comes 4, then the pusher at 5 stops it. The limit of 5 per
    // side is not reached.
    EXPECT_EQ(mid->GetAroundSpheres(5), (std::vector<Sphere*>{chain.At(2), chain.At(1), mid, chain.At(4)}));
    EXPECT_EQ(chain.At(2)->GetAroundSpheres(1), (std::vector<Sphere*>{chain.At(1), chain.At(2), chain.At(3)}));
}

}  // namespace
