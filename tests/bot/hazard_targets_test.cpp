// The bot sees the hazards a shot can take out as targets: a timed ball, which it shoots for the seconds it
// adds to the countdown, and the ice bomb.
#include <gtest/gtest.h>

#include <algorithm>

#include "bot/board_view.h"
#include "bot_scene.h"
#include "engine/templates.h"
#include "hazards/timer_countdown.h"
#include "hazards/ultimate_gauge.h"
#include "hazards/ultimate_ice_boom.h"
#include "shooter/ball_shooter.h"

namespace {

using bot_test::BotScene;
using Kind = bot::SeenItem::Kind;
constexpr int kLevelClock = 45;  // level 29's countdown

class HazardTargets : public BotScene {
protected:
    int BallShooterShots() const { return player.shots; }
};

int CountSeen(const bot::BoardView& view, Kind kind) {
    return static_cast<int>(std::count_if(view.items.begin(), view.items.end(),
                                          [&](const bot::SeenItem& i) { return i.kind == kind; }));
}

TEST_F(HazardTargets, ShootsATimedBallForItsSeconds) {
    Open(29);  // a countdown with timed balls
    Idle(0.5);
    engine::GameObject& ball = engine::Templates().Get("BallTime").Make(e, {1.4f, -2.4f, 0.0f});
    const engine::Ref<engine::GameObject> target(ball);
    const bot::BoardView view = bot::BoardView::Look(e);
    ASSERT_GE(CountSeen(view, Kind::TimedBall), 1);
    EXPECT_TRUE(std::any_of(view.items.begin(), view.items.end(),
                            [](const bot::SeenItem& i) { return i.kind == Kind::TimedBall && i.Worth(); }));
    ASSERT_EQ(Board::Of(e).Find<TimerCountdown>()->timed, kLevelClock);
    const double start = e.Clock().time;
    ASSERT_TRUE(PlayUntil(6.0, [&] { return !target; })) << "the timed ball was never shot";
    EXPECT_GT(e.Clock().time - start, 2.0) << "gone before the cannon could fire";
    EXPECT_GT(BallShooterShots(), 0);
    // One to four seconds more than the clock alone would show (it started a step after the level).
    Idle(0.1);
    const int ticks = static_cast<int>(e.Clock().time - 1.0 / 60 + 1e-6);
    const int bonus = Board::Of(e).Find<TimerCountdown>()->timed - (kLevelClock - ticks);
    EXPECT_GE(bonus, 1);
    EXPECT_LE(bonus, 4);
}

TEST_F(HazardTargets, SeesTheIceBombOnlyWhileItShows) {
    Open(32);  // the ice bomb shows after 12 s
    Idle(1.0);
    EXPECT_EQ(CountSeen(bot::BoardView::Look(e), Kind::IceBomb), 0);
    Idle(11.5);
    const bot::BoardView view = bot::BoardView::Look(e);
    ASSERT_EQ(CountSeen(view, Kind::IceBomb), 1);
    const auto bomb = std::find_if(view.items.begin(), view.items.end(),
                                   [](const bot::SeenItem& i) { return i.kind == Kind::IceBomb; });
    EXPECT_TRUE(bomb->HoldsChainsBack());
    EXPECT_NEAR(bomb->position.x, Board::Of(e).Find<UltimateIceBoom>()->boss->Position().x, 1e-4f);
    EXPECT_GT(bomb->radius, 0.0f);
}

TEST_F(HazardTargets, PressesTheUltimateGaugeOnceItIsFull) {
    Open(33);  // the level with the gauge
    ASSERT_NE(Board::Of(e).Find<UltiMate>(), nullptr);
    Idle(4.0);
    EXPECT_FALSE(bot::BoardView::Look(e).fullUltimateGauge);
    Board::Of(e).Find<UltiMate>()->OnRunExploded(100);
    Idle(1.0 / 60);  // the bar is drawn full
    EXPECT_TRUE(bot::BoardView::Look(e).fullUltimateGauge);
    ASSERT_TRUE(PlayUntil(3.0, [this] { return Board::Of(e).Find<UltiMate>()->value == 0.0f; })) << "never pressed";
    EXPECT_EQ(player.ultimatePresses, 1);
    Idle(0.2);
    EXPECT_EQ(Board::Of(e).Find<BallShooter>()->BallAt(0)->type, Sphere::Type::Ultimate);
}

}  // namespace
