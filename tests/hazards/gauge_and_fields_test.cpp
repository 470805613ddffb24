// The ultimate gauge's button on a cannon, and the hazards' level-file fields refused with one clear line.
#include <gtest/gtest.h>

#include <string>

#include "chain/board_events.h"
#include "chain/level_file.h"
#include "engine/templates.h"
#include "engine/ui.h"
#include "hazards/ruby_increase.h"
#include "hazards/ultimate_gauge.h"
#include "shooter/shooter_fixture.h"

namespace {

// Checks the gauge in play and the loader's handling of hazard fields. The gauge tests feed
// explosions through the board's events, step the engine, click the button and compare the gauge's
// value, its glass and the shooter's current ball. The field tests need no scene: they splice
// entries into a minimal level, parse it and compare the error or the number of objects read.
class GaugeTest : public ShooterFixture {
protected:
    void SetUp() override {
        Build();
        engine::Templates().Get("UltiMate").Make(e, {-2.2f, -4.2f, 0.0f});
        // The queue has to be filled before a test calls Current(), which dereferences the ball at
        // index 0.
        WaitForQueue();
        gauge = Board::Of(e).Find<UltiMate>();
        ASSERT_NE(gauge, nullptr);
        // The scene may hold several buttons, so the gauge's own is picked by its tap name.
        for (engine::Button* b : e.FindObjectsOfType<engine::Button>())
            if (b->tapName == "ultimate") button = b;
        ASSERT_NE(button, nullptr);
    }
    // Hands the event out itself, so two calls count as two separate explosions. The list in the
    // event stays empty; the gauge tests rely on the ball count, at 10 points a ball.
    void Explode(int balls) {
        BoardEvents& events = BoardEvents::Of(e);
        events.Raise(RunExploded{{}, balls});
        events.HandOut();
    }
    Type Current() const { return shooter->BallAt(0)->type; }

    // Both pointers are borrowed from objects living in the engine and are set again by SetUp for
    // each test.
    UltiMate* gauge = nullptr;
    engine::Button* button = nullptr;
};

// One ball short of full is the closest case: 99 balls give 990 of 1000, a fill of 0.99, and the
// click must neither spend the value nor change the ball.
TEST_F(GaugeTest, ButtonDoesNothingUntilTheGaugeIsFull) {
    const Type before = Current();
    Explode(99);  // 990 of 1000
    Step();
    EXPECT_FLOAT_EQ(gauge->value, 990.0f);
    EXPECT_FLOAT_EQ(gauge->ultimate->fillAmount, 0.99f);
    EXPECT_EQ(gauge->playing, "");
    button->Click();
    // The same three steps are enough for a full gauge to act on its click in the next test, so no
    // change here means the click was refused.
    Step(3);
    EXPECT_FLOAT_EQ(gauge->value, 990.0f);
    EXPECT_EQ(Current(), before);
}

// Two explosions of 60 balls would make 1200, but the value stops at 1000. The click then spends
// all of it, turns the current ball into an Ultimate one and hides the glass again.
TEST_F(GaugeTest, FullGaugeLoadsAnUltimateBallAndEmpties) {
    Explode(60);
    Explode(60);  // more than full keeps it full
    Step();
    EXPECT_FLOAT_EQ(gauge->value, 1000.0f);
    EXPECT_EQ(gauge->playing, "Glass_animation");
    EXPECT_TRUE(gauge->glass->activeSelf());
    button->Click();
    Step(3);
    EXPECT_FLOAT_EQ(gauge->value, 0.0f);
    EXPECT_EQ(Current(), Type::Ultimate);
    EXPECT_EQ(gauge->playing, "");
    EXPECT_FALSE(gauge->glass->activeSelf());
}

// Joins the entries with commas but adds none at either end, so the caller supplies the separator
// to its neighbours. The x positions repeat after five: entries 0 and 5 both sit at x = 0. A count
// of 0 gives an empty string.
std::string RubyPickups(int count) {
    std::string entries;
    for (int i = 0; i < count; ++i)
        entries += std::string(i ? ", " : "") + R"({"template": "RubyIncrease", "at": [)" + std::to_string(i % 5) + ", -3]}";
    return entries;
}

// Entries of `objects` of a small level, and the one line the loader refuses them with.
TEST(HazardFieldsTest, BadFieldsAreRefusedNamingTheMemberAndValue) {
    // An entry may hold several objects separated by commas, which is how the limits per level are
    // tested. The message is the complete error.
    struct Case {
        const char* entry;
        const char* message;
    };
    // Kept in a named variable because a row below stores its c_str(), which must stay valid
    // through the loop. Eleven pickups put the one too many at objects[10], since indexes start at
    // 0.
    const std::string rubies = RubyPickups(11);
    // Values sit just outside their range where that matters: with 'time' at 2 the longest 'life'
    // is 4 x 2 = 8, so 8.5 is refused although it is far below 3600. When a limit per level is
    // broken, the error names the surplus entry, not the first one.
    const Case cases[] = {
        {R"({"template": "TimerCountdown", "at": [0, 5]})",
         "mem.json: member 'objects[0].timed' is missing"},
        {R"({"template": "TimerCountdown", "at": [0, 5], "timed": -1})",
         "mem.json: member 'objects[0].timed' has value -1, expected a number of seconds from 1 to 3600"},
        // A clock of 0 ends the level at its first step: a survival level would be won with no score.
        {R"({"template": "TimerCountdown", "at": [0, 5], "timed": 0, "winOrLose": true})",
         "mem.json: member 'objects[0].timed' has value 0, expected a number of seconds from 1 to 3600"},
        // One countdown and one ice bomb a level; a few ruby pickups.
        {R"({"template": "TimerCountdown", "at": [0, 5], "timed": 30}, {"template": "BombTime", "at": [0, 0]},
            {"template": "TimerCountdown", "at": [0, 4], "timed": 20})",
         "mem.json: member 'objects[2].template' has value \"TimerCountdown\", expected at most 1 \"TimerCountdown\" "
         "in a level (objects[0] is one)"},
        {R"({"template": "UltimateIceBoom", "at": [0, 0]}, {"template": "UltimateIceBoom", "at": [1, 0]})",
         "mem.json: member 'objects[1].template' has value \"UltimateIceBoom\", expected at most 1 \"UltimateIceBoom\" "
         "in a level (objects[0] is one)"},
        {rubies.c_str(),
         "mem.json: member 'objects[10].template' has value \"RubyIncrease\", expected at most 10 \"RubyIncrease\" "
         "in a level (this is number 11)"},
        {R"({"template": "TimerCountdown", "at": [0, 5], "timed": 30, "winOrLose": "yes"})",
         "mem.json: member 'objects[0].winOrLose' has value \"yes\", expected true or false"},
        {R"({"template": "HienTimerBall", "at": [0, 0], "point": []})",
         "mem.json: member 'objects[0].point' has value [], expected a list of 1 to 100 positions"},
        {R"({"template": "HienTimerBall", "at": [0, 0], "point": [[1]]})",
         "mem.json: member 'objects[0].point[0]' has value [1], expected [x, y] or [x, y, z]"},
        {R"({"template": "HienTimerBall", "at": [0, 0], "point": [[1, 2]], "time": 0})",
         "mem.json: member 'objects[0].time' has value 0, expected seconds between two balls, from 0.5 to 3600"},
        {R"({"template": "HienTimerBall", "at": [0, 0], "point": [[1, 2]], "time": 2, "life": 8.5})",
         "mem.json: member 'objects[0].life' has value 8.5, expected seconds above 0 and at most 3600 and 4 times 'time'"},
        {R"({"template": "BombTime", "at": [0, 0], "size": "big"})",
         "mem.json: member 'objects[0].size' has value \"big\", expected a number"},
        {R"({"template": "UltimateIceBoom", "at": [0, 0], "timeH": 0})",
         "mem.json: member 'objects[0].timeH' has value 0, expected seconds above 0 and at most 3600"},
        {R"({"template": "UltimateIceBoom", "at": [0, 0], "radius": 9})",
         "mem.json: member 'objects[0].radius' has value 9, expected a blast radius from 0.5 to 6 (world units)"},
        {R"({"template": "UltiMate", "at": [0, 0], "max": 500})",
         "mem.json: member 'objects[0].max' is not known (known members: 'template', 'at')"},
        {R"({"template": "RubyIncrease", "at": [0, 0], "rubies": 3})",
         "mem.json: member 'objects[0].rubies' is not known (known members: 'template', 'at')"},
    };
    for (const Case& c : cases) {
        // The attack and the two-point path are the same ones the accepted level uses, which
        // leaves the spliced entry as the cause of an error.
        const std::string level = R"({"attacks": [{"listBalls": "1"}], "paths": [[[0, 0, 0], [1, 0, 0]]], "objects": [)" +
                                  std::string(c.entry) + "]}";
        const LevelLoad load = LevelFile::Parse(level, "mem.json");
        EXPECT_FALSE(load) << c.entry;
        // Compares the whole text, so changing a range, a known-member list or the wording in the
        // loader means changing the row here too.
        EXPECT_EQ(load.error, c.message) << c.entry;
    }
}

// Each limited template appears exactly as often as allowed, so a limit that is off by one fails
// here. The ball timer's 'life' of 6 passes because it is below 4 x 4 = 16.
TEST(HazardFieldsTest, GoodFieldsAreRead) {
    // One countdown, one ice bomb and as many ruby pickups as a level may hold.
    const std::string level = R"({"attacks": [{"listBalls": "1"}], "paths": [[[0, 0, 0], [1, 0, 0]]], "objects": [
        {"template": "TimerCountdown", "at": [0, 5], "timed": 30, "winOrLose": true},
        {"template": "HienTimerBall", "at": [0, 0], "time": 4, "life": 6, "point": [[1, 2], [3, 4, 0]]},
        {"template": "BombTime", "at": [2, -2], "size": 1.5},
        {"template": "UltimateIceBoom", "at": [1, -2], "timeL": 3, "timeH": 5, "radius": 2},
        {"template": "UltiMate", "at": [-2, -4]},
        {"template": "RubyIncrease", "at": [2, -3]}, )" + RubyPickups(RubyIncrease::MOST_PER_LEVEL - 1) + "]}";
    const LevelLoad load = LevelFile::Parse(level, "mem.json");
    // Stops the test on a refusal, because the next line reads through load.attacks.
    ASSERT_TRUE(load) << load.error;
    // Five other hazards, one pickup written out and MOST_PER_LEVEL - 1 generated ones: at a limit
    // of 10 that makes 15 objects.
    EXPECT_EQ(load.attacks->objects.size(), 5u + RubyIncrease::MOST_PER_LEVEL);
}

}  // namespace
