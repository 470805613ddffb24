// Shots against obstacles: the flight bursts on the first obstacle in its way (a ball behind it is never
// met, one before it is), a moving one where it will be, a blinking one only while it stands; and what the
// watch learns of them by looking step by step: a block's speed, and when a wall will be back.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/templates.h"
#include "hazards/obstacles.h"
#include "shooter/obstacle_watch.h"
#include "shooter/shot_flight.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// One still ball at (0, 2) on a straight path; a cannon at (0, -4) shooting at 12 units a second.
struct Board {
    FlightPath path{{{-3.0f, 2.0f, 0.0f}, {3.0f, 2.0f, 0.0f}}};
    FlightBoard board;
    FlightCannon cannon{ShooterType::Rotate, {0.0f, -4.0f, 0.0f}, {0.0f, -4.0f, 0.0f}, 12.0f};

    Board() {
        board.paths = {&path};
        board.balls = {{0, 0, 3.0f, true}};
        FlightBoard::Segment seg;
        seg.balls = {0};
        board.segments = {seg};
        board.stepSeconds = kStep;
        board.viewHalfSize = {3.6f, 6.4f};
    }
    ShotContact Fly(glm::vec3 touch = {0.0f, 2.0f, 0.0f}) const {
        const FlightForecast forecast(board, ShotFlight::StepsFor(board.viewHalfSize, kStep, cannon.shotSpeed));
        return ShotFlight::Fly(forecast, cannon, touch);
    }
};

FlightObstacle Box(glm::vec2 at, glm::vec2 half = {0.5f, 0.2f}) {
    FlightObstacle o;
    o.center = at;
    o.halfSize = half;
    return o;
}

TEST(ObstacleFlight, TheShotBurstsOnTheFirstObstacleInItsWay) {
    Board b;
    ASSERT_TRUE(b.Fly().Hit()) << "the open line reaches the ball";

    b.board.obstacles = {Box({0.0f, -1.0f})};
    const ShotContact stopped = b.Fly();
    EXPECT_FALSE(stopped.Hit()) << "the ball behind the obstacle is never met";
    ASSERT_TRUE(stopped.Blocked());
    EXPECT_EQ(stopped.obstacle, 0);
    EXPECT_NEAR(stopped.shotAt.y, -1.2f - 0.26f, 0.2f) << "where the ball's edge touches the box";

    // An obstacle beyond the ball, or off the line, changes nothing.
    b.board.obstacles = {Box({0.0f, 4.0f}), Box({2.0f, -1.0f})};
    EXPECT_TRUE(b.Fly().Hit());
    EXPECT_FALSE(b.Fly().Blocked());
}

TEST(ObstacleFlight, AMovingOrBlinkingObstacleStopsTheShotOnlyWhereAndWhenItStands) {
    struct Case {
        const char* what;
        FlightObstacle obstacle;
        bool blocks;
    };
    FlightObstacle crossing = Box({-3.0f, -1.0f});
    crossing.velocity = {12.0f, 0.0f};  // at x = 0 when the shot, 3 units on, gets there (0.25 s)
    FlightObstacle late = crossing;
    late.velocity = {4.0f, 0.0f};  // still at x = -2 then
    FlightObstacle showsLater = Box({0.0f, -1.0f});
    showsLater.from = 1.0f;  // the shot is long past
    FlightObstacle showsInTime = Box({0.0f, -1.0f});
    showsInTime.from = 0.1f;
    FlightObstacle hidesFirst = Box({0.0f, -1.0f});
    hidesFirst.until = 0.1f;
    FlightObstacle round;
    round.center = {0.3f, 0.0f};
    round.radius = 0.2f;  // 0.3 off the line: within a ball's radius of it
    for (const Case& c : {Case{"crossing in time", crossing, true}, Case{"crossing too late", late, false},
                          Case{"showing after the shot passed", showsLater, false},
                          Case{"showing before it gets there", showsInTime, true},
                          Case{"hiding before it gets there", hidesFirst, false}, Case{"a round one", round, true}}) {
        Board b;
        b.board.obstacles = {c.obstacle};
        const ShotContact contact = b.Fly();
        EXPECT_EQ(contact.Blocked(), c.blocks) << c.what;
        EXPECT_EQ(contact.Hit(), !c.blocks) << c.what;
    }
}

// The watch on a real wall (hidden 2 s, shown 3 s) and a real block drifting at 1.5 units a second.
TEST(ObstacleWatch, LearnsABlocksSpeedAndWhenAWallComesBack) {
    engine::Engine e;
    engine::Templates().Get("TatHienVatChan").Make(e, {0.0f, -2.0f, 0.0f});
    ObstacleWatch watch;
    auto lookUntil = [&](double t) {
        while (e.Clock().time + 1e-9 < t) {
            e.Step();
            watch.Look(e);
        }
    };
    lookUntil(1.0);
    EXPECT_TRUE(watch.Obstacles(e.Clock().time).empty()) << "a wall never seen is not known";
    lookUntil(8.0);  // seen shown 2-5 and hidden 5-7; shown again since 7
    std::vector<FlightObstacle> seen = watch.Obstacles(e.Clock().time);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen[0].from, 0.0f);
    EXPECT_NEAR(seen[0].until, 2.0f, 0.05f) << "shown until 10";
    lookUntil(10.5);
    seen = watch.Obstacles(e.Clock().time);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].from, 1.5f, 0.05f) << "back at 12";
    EXPECT_NEAR(seen[0].until, 4.5f, 0.1f) << "for 3 s";

    engine::GameObject& block = engine::MakerOf(Obstacles::CRATE)(e);
    block.SetPosition({-2.0f, 0.0f, 0.0f});
    e.CreateObject("ConChanBossBan").AddComponentWith<ConChanBossBan>([](ConChanBossBan& s) {
        s.ThoiGianHien = 1000.0f;
        s.speed = 1.5f;
    });
    lookUntil(11.0);
    bool found = false;
    for (const FlightObstacle& o : watch.Obstacles(e.Clock().time))
        if (o.velocity.x > 0.0f) {
            found = true;
            EXPECT_NEAR(o.velocity.x, 1.5f, 1e-3f);
            EXPECT_NEAR(o.velocity.y, 0.0f, 1e-4f);
        }
    EXPECT_TRUE(found);
}

}  // namespace
