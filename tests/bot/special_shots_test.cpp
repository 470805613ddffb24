// The bot with a special ball in the cannon, on a small board (front first: green, red red, green, blue,
// red red red, blue, green): a fire where its colour has the most balls, a bomb into a full group of five,
// a colour ball where the paint joins the most balls of its colour, an arrow along the most balls; and
// what the game then does matches what the bot counted on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bot/board_view.h"
#include "bot/chain_forecast.h"
#include "bot/shot_planner.h"
#include "bot_scene.h"
#include "chain/sphere_controller.h"
#include "shooter/ball_shooter.h"

namespace {

using bot_test::BotScene;
using bot_test::Fixture;
using Type = Sphere::Type;

class SpecialShots : public BotScene {
protected:
    void SetUp() override {
        BotScene::SetUp();
        Open(1, Fixture("bot_longest.json"));
        Idle(6.0);
    }
    std::vector<Sphere*> Balls() {
        std::vector<Sphere*> out;
        for (const auto& ref : Board::Of(e).Find<MainController>()->sphereControllers.at(0)->spheres)
            if (ref && ref->type != Type::Pusher) out.push_back(ref.get());
        return out;
    }
    int CountOf(Type type) {
        int n = 0;
        for (Sphere* s : Balls()) n += s->type == type ? 1 : 0;
        return n;
    }
    // The current ball made `kind` (a colour ball painting with `paint`); the next one made the same, so
    // the bot has nothing to swap to.
    void Load(Type kind, int paint = 0) {
        for (int slot = 0; slot < 2; ++slot) {
            Sphere* ball = Board::Of(e).Find<BallShooter>()->BallAt(slot);
            ball->type = kind;
            ball->colorIndex = paint;
        }
    }
    std::optional<bot::ShotOption> Plan(Type kind, std::optional<Type> paint = std::nullopt) {
        const bot::BoardView view = bot::BoardView::Look(e);
        const bot::ChainForecast forecast(view, bot::ShotPlanner::StepsFor(view));
        return bot::ShotPlanner(view, forecast).Best(kind, paint);
    }
    // Plays until the bot's shot has left the cannon and everything it set off has settled.
    void FireAndSettle() {
        const int before = player.shots;
        ASSERT_TRUE(PlayUntil(3.0, [&] { return player.shots > before || Board::Of(e).Find<BallShooter>()->flyingBall; }));
        Idle(2.5);
    }
};

TEST_F(SpecialShots, AFireGoesWhereItsColourHasTheMostBalls) {
    ASSERT_EQ(Balls().size(), 10u);
    ASSERT_EQ(CountOf(Type::Sphere1), 5);
    Load(Type::Fire);
    const auto plan = Plan(Type::Fire);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->outcome.exploding, 5) << "every red of the segment";
    FireAndSettle();
    ASSERT_TRUE(player.LastAim());
    EXPECT_EQ(player.LastAim()->outcome.exploding, 5);
    EXPECT_EQ(CountOf(Type::Sphere1), 0) << "the fire took every red";
}

TEST_F(SpecialShots, ABombGoesIntoAFullGroupOfFive) {
    Load(Type::Bomb);
    const auto plan = Plan(Type::Bomb);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->outcome.exploding, 5) << "two balls on each side of the one it meets";
    const size_t before = Balls().size();
    FireAndSettle();
    EXPECT_LE(Balls().size(), before - 5) << "at least the five it counted burst";
}

TEST_F(SpecialShots, AColourBallPaintsWhereItJoinsTheMostBallsOfItsColour) {
    // Red paint over the front five balls joins the red triple behind them: eight reds in a row. Green
    // paint over blue, red red red, blue joins the green on either side: seven.
    const auto red = Plan(Type::Color, Type::Sphere1);
    ASSERT_TRUE(red);
    EXPECT_EQ(red->outcome.run, 8);
    const auto green = Plan(Type::Color, Type::Sphere2);
    ASSERT_TRUE(green);
    EXPECT_EQ(green->outcome.run, 7);

    Load(Type::Color, 0);
    FireAndSettle();
    ASSERT_TRUE(player.LastAim());
    EXPECT_EQ(player.LastAim()->outcome.run, 8);
    int longest = 0;
    for (int run = 0; Sphere* ball : Balls()) longest = std::max(longest, run = ball->type == Type::Sphere1 ? run + 1 : 0);
    EXPECT_GE(longest, 6) << "the paint made a long red run";
}

TEST_F(SpecialShots, AnArrowFliesAlongTheMostBallsAndTakesThemAll) {
    Load(Type::Arrow);
    const auto plan = Plan(Type::Arrow);
    ASSERT_TRUE(plan);
    EXPECT_GE(plan->outcome.exploding, 2) << "a line through the chain meets more than one ball";
    const size_t before = Balls().size();
    FireAndSettle();
    ASSERT_TRUE(player.LastAim());
    EXPECT_GE(before - Balls().size(), static_cast<size_t>(player.LastAim()->outcome.exploding))
        << "the game took at least the balls the bot counted";
}

}  // namespace
