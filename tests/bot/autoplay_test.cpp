// The autoplay bot in the real game scene: where its shots land against a moving chain, which shot it
// prefers, when it swaps, what it knows of hidden balls, and a whole easy level.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "bot_scene.h"
#include "chain/sphere_controller.h"
#include "hazards/cannon.h"
#include "shooter/ball_shooter.h"

namespace {

using bot_test::BotScene;
using bot_test::Fixture;
using Type = Sphere::Type;

class Autoplay : public BotScene {
protected:
    SphereController& Chain() { return *Board::Of(e).Find<MainController>()->sphereControllers.at(0); }
    std::vector<Sphere*> Balls() {
        std::vector<Sphere*> out;
        for (const auto& ref : Chain().spheres)
            if (ref) out.push_back(ref.get());
        return out;
    }
    int CountOf(Type type) {
        int n = 0;
        for (Sphere* s : Balls()) n += s->type == type ? 1 : 0;
        return n;
    }
    void SetQueue(Type current, Type next) {
        Board::Of(e).Find<BallShooter>()->BallAt(0)->type = current;
        Board::Of(e).Find<BallShooter>()->BallAt(1)->type = next;
    }
    // Plays until the bot's next shot has left the cannon; false when none did in `seconds`.
    bool PlayOneShot(double seconds = 3.0) {
        const int before = player.shots;
        // The bot counts a shot when it next looks; the ball is in the air at the end of the step it aimed in.
        return PlayUntil(seconds, [&] {
            const auto& aim = player.LastAim();
            const Sphere* flying = Board::Of(e).Find<BallShooter>()->flyingBall.get();
            return player.shots > before || (aim && aim->frame == e.Clock().frameCount && flying &&
                                              flying->status == Sphere::Status::Flying);
        });
    }
};

// ---------------------------------------------------------------- aiming at a moving chain

class AimAtMovingChain : public Autoplay, public ::testing::WithParamInterface<const char*> {};

// Each shot slides in beside the ball the bot predicted it would meet, that ball is within a radius of where
// the bot expected it at the moment of contact, and the contact comes in the step it expected; the chain
// meanwhile moves well over a ball's width, so aiming at where a ball is now would miss it.
TEST_P(AimAtMovingChain, TheShotMeetsThePredictedBallWhereAndWhenPredicted) {
    Open(1, Fixture(GetParam()));
    constexpr int kShots = 6;
    int checked = 0;
    float largestMove = 0.0f;
    engine::Ref<Sphere> flying;
    bot::Autoplay::Aimed aim;
    glm::vec3 touchedWhenAimed{0.0f};
    PlayUntil(30.0, [&] {
        const auto& last = player.LastAim();
        if (!flying && last && last->frame == e.Clock().frameCount && Board::Of(e).Find<BallShooter>()->flyingBall) {
            flying = Board::Of(e).Find<BallShooter>()->flyingBall;
            aim = *last;
            touchedWhenAimed = aim.touched->position();
            return false;
        }
        if (!flying || flying->status == Sphere::Status::Flying) return false;
        const Sphere* shot = flying.get();
        flying.reset();
        ++checked;
        const std::string which = "shot " + std::to_string(checked);
        EXPECT_TRUE(shot->jointLeader == aim.touched.get() || shot->jointFollower == aim.touched.get()) << which;
        EXPECT_NEAR(static_cast<double>(e.Clock().frameCount - aim.frame), aim.contactStep, 1.0) << which;
        EXPECT_TRUE(aim.touched) << which;
        if (!aim.touched) return checked >= kShots;
        const glm::vec3 now = aim.touched->position();
        EXPECT_LT(glm::length(glm::vec2(now - aim.touchedAtContact)), Sphere::RADIUS) << which;
        largestMove = std::max(largestMove, glm::length(glm::vec2(now - touchedWhenAimed)));
        return checked >= kShots;
    });
    EXPECT_EQ(checked, kShots);
    EXPECT_GT(largestMove, 2.0f * Sphere::RADIUS) << "the chain hardly moved during the flights";
}

INSTANTIATE_TEST_SUITE_P(Cannons, AimAtMovingChain, ::testing::Values("bot_moving.json", "bot_moving_up.json"),
                         [](const auto& info) { return std::string(info.index == 0 ? "Rotate" : "Up"); });

// The human profiles on the same moving chain: after each shot lands each waits its settling time at least,
// never fires faster than its most shots a second, and misses the expert's aim by its hand's error, never by
// more than a few of its spreads; the newcomer presses no booster.
struct HumanPace {
    const char* name;
    bot::Profile profile;
    int shotGap;        // fewest steps between two shots (60 / most shots a second, rounded down)
    int afterLanding;   // fewest steps between a shot landing and the next (the least settling time)
    float largestMiss;  // off the line of fire at the contact, world units
};

class HumanProfiles : public Autoplay, public ::testing::WithParamInterface<HumanPace> {};

TEST_P(HumanProfiles, TakeTheirTimeAndMissByLittle) {
    const HumanPace& pace = GetParam();
    Open(1, Fixture("bot_moving.json"));
    player = bot::Autoplay(pace.profile, 7);
    std::vector<int64_t> shotFrames;
    std::vector<int64_t> landFrames;
    engine::Ref<Sphere> flying;
    float largestMiss = 0.0f;
    PlayUntil(40.0, [&] {
        const auto& aim = player.LastAim();
        const int64_t now = e.Clock().frameCount;
        if (!flying && aim && aim->frame == now && Board::Of(e).Find<BallShooter>()->flyingBall) {
            flying = Board::Of(e).Find<BallShooter>()->flyingBall;
            shotFrames.push_back(now);
            // The expert's finger on this very board: the human's is turned off it by its hand's error.
            if (aim->target) {
                const glm::vec3 pivot = Board::Of(e).Find<BallShooter>()->CannonBase().Position();
                const glm::vec2 d = aim->pointer - glm::vec2(pivot);
                const glm::vec2 to = glm::vec2(aim->shotAtContact) - glm::vec2(pivot);
                const float miss = std::abs(d.x * to.y - d.y * to.x) / glm::length(d);  // off the line, at contact
                largestMiss = std::max(largestMiss, miss);
            }
        } else if (flying && flying->status != Sphere::Status::Flying) {
            flying.reset();
            landFrames.push_back(now);
        }
        return shotFrames.size() >= 8 || Ended();
    });
    ASSERT_GE(shotFrames.size(), 5u);
    for (size_t i = 1; i < shotFrames.size(); ++i) {
        EXPECT_GE(shotFrames[i] - shotFrames[i - 1], pace.shotGap) << "shot " << i << " came too quickly";
        if (i - 1 < landFrames.size()) {
            EXPECT_GE(shotFrames[i] - landFrames[i - 1], pace.afterLanding) << "shot " << i << " without a look at the last";
        }
    }
    EXPECT_GT(largestMiss, 0.01f) << "a steady hand";
    EXPECT_LT(largestMiss, pace.largestMiss);
    if (pace.profile == bot::Profile::Newcomer) {
        EXPECT_EQ(player.boosterPresses, 0);
        EXPECT_EQ(player.ultimatePresses, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paces, HumanProfiles,
    ::testing::Values(HumanPace{"Newcomer", bot::Profile::Newcomer, 50, 36, 2.0f * Sphere::RADIUS},
                      HumanPace{"Skilled", bot::Profile::Skilled, 30, 15, 0.8f * Sphere::RADIUS}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- which shot

// Front first: green, red red, green, blue, red red red, blue, green. A red shot could finish the pair (3)
// nearer the hole or the triple (4): it takes the triple, and the four burst.
TEST_F(Autoplay, PrefersTheShotThatCompletesTheLongestRun) {
    Open(1, Fixture("bot_longest.json"));
    Idle(6.0);
    ASSERT_EQ(Balls().size(), 11u) << "ten balls and the pusher on screen";
    const std::vector<Sphere*> list = Balls();
    SetQueue(Type::Sphere1, Type::Sphere1);
    ASSERT_TRUE(PlayOneShot());
    const auto& aim = player.LastAim();
    ASSERT_TRUE(aim);
    EXPECT_EQ(aim->outcome.run, 4);
    const auto at = std::find(list.begin(), list.end(), aim->touched.get()) - list.begin();
    EXPECT_GE(at, 4) << "beside the triple (list places 5 to 7)";
    EXPECT_LE(at, 8);

    Idle(2.0);  // no finger: the shot joins and the run bursts
    EXPECT_EQ(CountOf(Type::Sphere1), 2) << "only the pair is left";
}

struct SwapCase {
    const char* name;
    Type current;
    Type next;
    bool swaps;
};

class SwapChoice : public Autoplay, public ::testing::WithParamInterface<SwapCase> {};

// Front first: green, red red, blue, green, blue, green, blue, green, blue: only red makes a run.
TEST_P(SwapChoice, SwapsOnlyWhenTheNextBallIsTheBetterOne) {
    const SwapCase c = GetParam();
    Open(1, Fixture("bot_swap.json"));
    Idle(6.0);
    SetQueue(c.current, c.next);
    const glm::vec3 cannon = Board::Of(e).Find<BallShooter>()->CannonBase().Position();

    const engine::RawInput first = player.NextInput(e);
    ASSERT_TRUE(first.pointerDown);
    const float fromCannon = glm::length(first.pointerWorld - glm::vec2(cannon));
    if (c.swaps)
        EXPECT_LT(fromCannon, Sphere::RADIUS) << "a press on the cannon";
    else
        EXPECT_GT(fromCannon, 1.0f) << "a finger on the field";
    e.SetRawInput(first);
    e.Step();

    ASSERT_TRUE(PlayOneShot());
    EXPECT_EQ(player.swaps, c.swaps ? 1 : 0);
    ASSERT_TRUE(player.LastAim());
    EXPECT_EQ(player.LastAim()->colour, c.swaps ? c.next : c.current);
    if (c.swaps || c.current == Type::Sphere1) {
        EXPECT_EQ(player.LastAim()->outcome.run, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Queues, SwapChoice,
                         ::testing::Values(SwapCase{"OnlyNextMatches", Type::Sphere3, Type::Sphere1, true},
                                           SwapCase{"CurrentMatches", Type::Sphere1, Type::Sphere3, false},
                                           SwapCase{"SameColour", Type::Sphere3, Type::Sphere3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same board with two blue balls queued: no run anywhere. The bot makes a blue pair rather than a lone
// ball, keeps the red pair whole, and does it toward the back of the chain, where nothing ahead is pushed
// much nearer the hole.
TEST_F(Autoplay, WithoutARunItShootsWhereItDoesLeastHarm) {
    Open(1, Fixture("bot_swap.json"));
    Idle(6.0);
    SetQueue(Type::Sphere3, Type::Sphere3);
    const std::vector<Sphere*> list = Balls();
    ASSERT_TRUE(PlayOneShot());
    const auto& aim = player.LastAim();
    ASSERT_TRUE(aim);
    EXPECT_EQ(aim->outcome.run, 2);
    const Sphere* shot = Board::Of(e).Find<BallShooter>()->flyingBall.get();
    ASSERT_NE(shot, nullptr);
    Idle(1.0);
    ASSERT_EQ(shot->status, Sphere::Status::Moving) << "the shot has joined";
    const Sphere* ahead = shot->leader();
    const Sphere* behind = shot->follower();
    EXPECT_FALSE(ahead && behind && ahead->type == Type::Sphere1 && behind->type == Type::Sphere1)
        << "it parted the red pair";
    EXPECT_TRUE((ahead && ahead->type == Type::Sphere3) || (behind && behind->type == Type::Sphere3)) << "a blue pair";
    const auto at = std::find(list.begin(), list.end(), aim->touched.get()) - list.begin();
    EXPECT_GE(at, 5) << "in the back half of the chain";
}

// ---------------------------------------------------------------- hidden balls

// Front first: green, hidden hidden, green, blue, red, blue, red, blue, green. Whatever colour the two hidden
// balls hide, the bot gives the very same input and sees no run for a red shot: no visible red pair exists.
TEST_F(Autoplay, AHiddenBallsColourNeverChangesItsChoice) {
    Open(1, Fixture("bot_hidden.json"));
    Idle(6.0);
    SetQueue(Type::Sphere1, Type::Sphere1);
    auto hideAs = [&](Type colour) {
        int hidden = 0;
        for (Sphere* s : Balls())
            if (s->type == Type::Hidden) {
                s->hiddenType = colour;
                ++hidden;
            }
        return hidden;
    };
    ASSERT_EQ(hideAs(Type::Sphere1), 2);
    bot::Autoplay red;
    const engine::RawInput asRed = red.NextInput(e);
    hideAs(Type::Sphere3);
    bot::Autoplay blue;
    const engine::RawInput asBlue = blue.NextInput(e);

    ASSERT_TRUE(asRed.pointerDown);
    EXPECT_EQ(asRed.pointerDown, asBlue.pointerDown);
    EXPECT_EQ(asRed.pointerWorld, asBlue.pointerWorld);
    ASSERT_TRUE(red.LastAim());
    EXPECT_LT(red.LastAim()->outcome.run, 3) << "two hidden balls are no red pair";
}

// ---------------------------------------------------------------- a whole level

// Twelve balls of three colours: the bot clears the path with none fallen, its shot count is the match
// controller's, and once the level has ended it holds no finger.
TEST_F(Autoplay, WinsAShortEasyLevel) {
    Open(1, Fixture("bot_easy.json"));
    int stamped = 0;
    float lastStamp = Board::Of(e).Find<MainController>()->LastShootTime();
    const bool ended = PlayUntil(120.0, [&] {
        const MainController* match = Board::Of(e).Find<MainController>();
        if (match->LastShootTime() != lastStamp) {
            lastStamp = match->LastShootTime();
            ++stamped;
        }
        return Ended();
    });
    ASSERT_TRUE(ended) << "still playing after 120 s, " << player.shots << " shots";
    EXPECT_TRUE(Board::Of(e).Find<MainController>()->outcome.isWin);
    EXPECT_EQ(Board::Of(e).Find<MainController>()->numBallFallHoles, 0);
    EXPECT_GT(player.shots, 3);
    EXPECT_EQ(player.shots, stamped);
    EXPECT_FALSE(player.NextInput(e).pointerDown) << "nothing to do once the level has ended";
}

TEST_F(Autoplay, HoldsNoFingerWhileTheCannonCannotFire) {
    Open(1, Fixture("bot_easy.json"));
    for (int i = 0; i < Steps(Cannon::START_BLOCK_TIME - 0.1); ++i) {
        const engine::RawInput raw = player.NextInput(e);
        ASSERT_FALSE(raw.pointerDown) << "at " << e.Clock().time << " s";
        e.SetRawInput(raw);
        e.Step();
    }
    EXPECT_EQ(player.shots, 0);
}

}  // namespace
