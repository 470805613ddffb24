// The timed hazards on a small match: the level countdown with its hurry-up second and the seconds timed
// balls add, the timed balls' spawner, the timed bomb's digits and endings, the ice bomb's fuse, blast and
// defusing, and the ruby pickup.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chain/board_events.h"
#include "chain/level_file.h"
#include "engine/contacts.h"
#include "engine/templates.h"
#include "hazards/bomb_time.h"
#include "hazards/ruby_increase.h"
#include "hazards/timed_balls.h"
#include "hazards/timer_countdown.h"
#include "hazards/ultimate_ice_boom.h"
#include "match/match_scene.h"
#include "progress/currency_controller.h"

namespace {

class TimedHazardsTest : public MatchScene {
protected:
    // Builds level 1 with these scene objects. Its one path has no balls and soon counts as cleared; the
    // controller is told of a second path that never clears, so only the hazards end the level (a countdown
    // that wins counts that second path).
    void BuildWith(const std::string& objects) {
        const std::string text = R"({"speed": 0.5, "numPaths": 1, "colorball": 3,
            "attacks": [{"listBalls": "1 1 2 2 3 3"}], "paths": [[[-2.5, 4, 0], [2.5, 4, 0], [2.5, 1, 0]]],
            "score": 2000, "objects": )" + objects + "}";
        LevelLoad load = LevelFile::Parse(text, "mem.json");
        ASSERT_TRUE(load) << load.error;
        record = std::move(*load.attacks);
        Build(1);
        controller->numPaths = 2;
        e.Step();  // the objects the level made start

    }
    // Steps until `done` holds; false when `seconds` pass first.
    template <class F>
    bool RunUntil(F done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            if (done()) return true;
            e.Step();
        }
        return done();
    }
    double Now() const { return e.Clock().time; }
    bool Ended() const { return controller->status == MainController::Status::Completed; }
    TimerCountdown& Countdown() const { return *Board::Of(e).Find<TimerCountdown>(); }
    std::string Label() const { return Countdown().timerCountdown->text; }
    bool HurryUp() const { return Countdown().hurryUp->enabled(); }
};

// A second's tick lands within a step of its second.
constexpr double kStep = 1.5 / 60;

TEST_F(TimedHazardsTest, CountdownTicksWithItsHurryUpSecondAndEndsTheLevel) {
    for (bool winOrLose : {false, true}) {
        SCOPED_TRACE(winOrLose ? "running out wins" : "running out loses");
        Clear();
        BuildWith(std::string(R"([{"template": "TimerCountdown", "at": [-2, 5.4], "timed": 12, "winOrLose": )") +
                  (winOrLose ? "true" : "false") + "}]");
        const double start = Now();
        EXPECT_EQ(Label(), "Timer:  12");
        EXPECT_FALSE(HurryUp());
        Played();
        struct Tick {
            double at;
            const char* label;
            bool hurry;
        };
        for (const Tick& t : {Tick{1, "Timer:  11", false}, Tick{2, "Timer:  10", true}, Tick{3, "Timer:  9", false}}) {
            ASSERT_TRUE(RunUntil([&] { return Label() == t.label; }, 1.5)) << t.label;
            EXPECT_NEAR(Now() - start, t.at, kStep);
            EXPECT_EQ(HurryUp(), t.hurry) << t.label;
            const std::vector<std::string> clips = Played();
            EXPECT_EQ(std::count(clips.begin(), clips.end(), "timer"), t.hurry ? 1 : 0) << t.label;
        }
        ASSERT_TRUE(RunUntil([&] { return Ended(); }, 10.0));
        EXPECT_NEAR(Now() - start, 12.0, kStep);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].isWin, winOrLose);
        EXPECT_EQ(Countdown().timed, 0);
        EXPECT_FALSE(Countdown().timerCountdown->gameObject().activeInHierarchy());
    }
}

// A level file cannot start its clock at 0 (the loader refuses it); a countdown made at 0 still ends the level
// before its first tick.
TEST_F(TimedHazardsTest, CountdownAtZeroEndsTheLevelAtOnce) {
    BuildWith("[]");
    engine::Templates().Get("TimerCountdown").Make(e, {0.0f, 5.0f, 0.0f});
    Countdown().timed = 0;
    const std::string made = Label();
    e.Step();
    EXPECT_TRUE(Ended());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0].isWin);
    EXPECT_EQ(Label(), made);  // no tick came
}

TEST_F(TimedHazardsTest, TimedBallSecondsCarryIntoTheNextTick) {
    BuildWith(R"([{"template": "TimerCountdown", "at": [0, 5], "timed": 8}])");
    ASSERT_TRUE(RunUntil([&] { return Label() == "Timer:  5"; }, 4.0));
    const double at = Now();
    BoardEvents::Of(e).Raise(TimedBallHit{3});  // a shot took a timed ball worth 3 s
    BoardEvents::Of(e).HandOut();
    EXPECT_EQ(Countdown().timed, 8);
    ASSERT_TRUE(RunUntil([&] { return Label() != "Timer:  5"; }, 1.5));
    EXPECT_EQ(Label(), "Timer:  7");
    EXPECT_NEAR(Now() - at, 1.0, kStep);
    ASSERT_TRUE(RunUntil([&] { return Ended(); }, 8.0));
    EXPECT_NEAR(Now() - at, 8.0, kStep);
}

TEST_F(TimedHazardsTest, TimedBallsAppearAtTheirPointsEveryInterval) {
    BuildWith(R"([{"template": "HienTimerBall", "at": [0, 0], "time": 2, "life": 8,
                   "point": [[-2, -2], [2, -2.5, 0]]}])");
    auto balls = [&] { return e.FindAllWithTag("BallTime"); };
    ASSERT_TRUE(RunUntil([&] { return !balls().empty(); }, 2.5));
    EXPECT_NEAR(Now(), 2.0, 2 * kStep);
    Run(7.0);
    const std::vector<engine::GameObject*> made = balls();
    EXPECT_EQ(made.size(), 4u);  // at 2, 4, 6 and 8 s
    int left = 0;
    for (const engine::GameObject* b : made) {
        const glm::vec3 p = b->Position();
        // A timed ball bobs a little about its point.
        const bool atPoint = (p.x == -2.0f && std::abs(p.y + 2.0f) < 0.1f) || (p.x == 2.0f && std::abs(p.y + 2.5f) < 0.1f);
        EXPECT_TRUE(atPoint) << p.x << ", " << p.y;
        left += p.x < 0;
        EXPECT_NE(b->GetComponent<engine::CircleCollider>(), nullptr);
    }
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 4);
}

TEST_F(TimedHazardsTest, TimedBallGoesAtTheEndOfItsLife) {
    BuildWith(R"([{"template": "HienTimerBall", "at": [0, 0], "time": 2, "life": 1.5, "point": [[0, -2]]}])");
    Run(2.1);
    ASSERT_EQ(e.FindAllWithTag("BallTime").size(), 1u);
    Run(1.5);
    EXPECT_EQ(e.FindAllWithTag("BallTime").size(), 0u);  // gone 1.5 s after it came
    Run(0.5);
    EXPECT_EQ(e.FindAllWithTag("BallTime").size(), 1u);  // the next one
}

// A digit stays as many seconds as it shows, so the level ends a(a - 1) / 2 seconds after the start.
TEST_F(TimedHazardsTest, TimedBombCountsDownItsDigitsAndEndsTheLevel) {
    struct Case {
        int first;
        double ends;
    };
    for (const Case& c : {Case{6, 15.0}, Case{7, 21.0}, Case{8, 28.0}}) {
        SCOPED_TRACE(c.first);
        Clear();
        BuildWith(R"([{"template": "BombTime", "at": [2, -2]}])");
        BombTime& bomb = *e.FindObjectOfType<BombTime>();
        ASSERT_GE(bomb.Shown(), 5) << "a random 5, 6 or 7";
        ASSERT_LE(bomb.Shown(), 7);
        bomb.StopAllSequences();  // the drawn start, replaced by the case's
        const double start = Now();
        bomb.StartSequence(bomb.taotimer(c.first));
        std::vector<std::pair<int, double>> shownAt;  // each digit and when it appeared
        while (!Ended() && Now() - start < 40) {
            if (shownAt.empty() || shownAt.back().first != bomb.Shown()) shownAt.push_back({bomb.Shown(), Now() - start});
            e.Step();
        }
        ASSERT_TRUE(Ended());
        EXPECT_NEAR(Now() - start, c.ends, kStep);
        EXPECT_FALSE(shown.at(0).isWin);
        ASSERT_EQ(static_cast<int>(shownAt.size()), c.first);
        double at = 0;
        for (int d = c.first - 1; d >= 0; --d) {
            const auto& [digit, when] = shownAt[static_cast<size_t>(c.first - 1 - d)];
            EXPECT_EQ(digit, d);
            EXPECT_NEAR(when, at, kStep) << "digit " << d;
            at += d;
        }
        EXPECT_EQ(bomb.timer->picture, bomb.so[0]);
    }
}

TEST_F(TimedHazardsTest, TimedBombThatDrewOneOfSixToEightEndsTheLevelOnTime) {
    BuildWith(R"([{"template": "BombTime", "at": [2, -2]}])");
    const double start = Now() - 1.0 / 60;  // it started in the step before
    const int first = e.FindObjectOfType<BombTime>()->Shown() + 1;
    ASSERT_TRUE(RunUntil([&] { return Ended(); }, 30.0));
    EXPECT_NEAR(Now() - start, first * (first - 1) / 2.0, 3.5 / 60);  // and the one frame of the 0
}

class IceBombTest : public TimedHazardsTest {
protected:
    void SetUp() override {
        TimedHazardsTest::SetUp();
        BuildWith(R"([{"template": "UltimateIceBoom", "at": [1, 0], "timeL": 1, "timeH": 0.5, "radius": 1.2}])");
        bomb = Board::Of(e).Find<UltimateIceBoom>();
        ASSERT_NE(bomb, nullptr);
    }
    engine::GameObject* Blast() const { return e.FindWithTag("thunder"); }
    float Fuse() { return Board::Of(e).Find<TimerNo>()->timeBar->fillAmount; }
    UltimateIceBoom* bomb = nullptr;
};

TEST_F(IceBombTest, ShowsAfterItsDelayBurnsItsFuseAndFreezesWhereItGoesOff) {
    EXPECT_FALSE(bomb->boss->activeSelf());
    EXPECT_FALSE(bomb->plane->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return bomb->boss->activeSelf(); }, 1.5));
    EXPECT_NEAR(Now(), 1.0, 2 * kStep);
    EXPECT_TRUE(bomb->plane->activeSelf());
    EXPECT_TRUE(bomb->explosion->activeSelf());
    EXPECT_EQ(bomb->boss->tag, "Fire");
    // 0.01 of fuse a frame: 0.5 lasts about 51 frames, and the bar follows it down.
    Run(25.0 / 60);
    EXPECT_NEAR(bomb->time, 0.5f - 0.26f, 0.02f);
    EXPECT_NEAR(Fuse(), bomb->time / 0.5f, 0.03f);
    ASSERT_TRUE(RunUntil([&] { return bomb->WentOff(); }, 1.0));
    EXPECT_NEAR(Now(), 1.0 + 51.0 / 60, 3.0 / 60);
    EXPECT_FALSE(bomb->boss->activeSelf());
    engine::GameObject* blast = Blast();
    ASSERT_NE(blast, nullptr);  // the freezing copy, where the bomb was
    EXPECT_NEAR(blast->Position().x, 1.0f, 1e-4f);
    EXPECT_NE(blast->GetComponent<engine::CircleCollider>(), nullptr);
    EXPECT_NE(e.Find("PlaneCopy"), nullptr);
    Run(1.05);
    EXPECT_EQ(Blast(), nullptr);  // removed after 1 s
}

TEST_F(IceBombTest, DefusedBombGoesOffUnseen) {
    ASSERT_TRUE(RunUntil([&] { return bomb->boss->activeSelf(); }, 1.5));
    bomb->boss->SetActive(false);  // the chain hides the bomb a shot touched ...
    BoardEvents::Of(e).Raise(IceBombDefused{});  // ... and asks for the rest to be hidden
    BoardEvents::Of(e).HandOut();
    EXPECT_FALSE(bomb->plane->activeSelf());
    EXPECT_FALSE(bomb->explosion->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return bomb->WentOff(); }, 1.5));
    EXPECT_EQ(Blast(), nullptr);
    EXPECT_EQ(e.Find("IceBlast"), nullptr);  // copies of hidden objects are hidden
    EXPECT_EQ(e.Find("PlaneCopy"), nullptr);
}

// A ball touching the pickup credits 1 to 4 rubies and plays the burst of as many; a second ball within its
// last 0.2 s credits again.
TEST_F(TimedHazardsTest, RubyPickupCreditsOneToFourRubiesPerBallTouch) {
    BuildWith(R"([{"template": "RubyIncrease", "at": [0, -2]}])");
    RubyIncrease* pickup = Board::Of(e).Find<RubyIncrease>();
    ASSERT_NE(pickup, nullptr);
    const engine::Ref<engine::GameObject> object(pickup->gameObject());
    EXPECT_EQ(pickup->skeletoAnimation->Current(RubyIncrease::TRACK), "idle");
    auto touch = [&](const char* tag) {
        engine::GameObject& ball = e.CreateObject("Toucher");
        ball.tag = tag;
        ball.SetPosition({0.0f, -2.0f, 0.0f});
        ball.AddComponent<engine::CircleCollider>(0.26f);
        e.Step();
        e.Destroy(ball);
    };
    Run(0.5);
    touch("Item");
    EXPECT_EQ(CurrencyController::GetBalance(), 10) << "the starting balance";
    const bool flag = RubyIncrease::flag;
    int balance = CurrencyController::GetBalance();
    for (int contact = 1; contact <= 2; ++contact) {
        SCOPED_TRACE(contact);
        touch("Sphere");
        ASSERT_TRUE(object) << "removed too early";
        EXPECT_GE(pickup->x, 1);
        EXPECT_LE(pickup->x, 4);
        EXPECT_EQ(CurrencyController::GetBalance(), balance + pickup->x);
        EXPECT_EQ(pickup->skeletoAnimation->Current(RubyIncrease::TRACK), "bomb" + std::to_string(pickup->x));
        EXPECT_EQ(RubyIncrease::flag, contact == 1 ? !flag : flag);
        balance = CurrencyController::GetBalance();
    }
    // A third ball in that moment credits nothing: a row of chain balls rolling over a pickup is not a mine.
    touch("Sphere");
    ASSERT_TRUE(object);
    EXPECT_EQ(CurrencyController::GetBalance(), balance);
    EXPECT_EQ(RubyIncrease::flag, flag);
    Run(0.25);
    EXPECT_FALSE(object);
}

}  // namespace
