// The headless runner as scripts and bug reports use it: a replay played on a fixture level against a stored
// golden dump, the same run twice giving the same bytes, and replays refused with the faulty entry named.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/chainpop_process.h"

namespace {

using apptest::RunChainpop;
using apptest::TempDir;

// The macro expands to a string literal, and the paths below are built from this string. They must
// stay after it, since globals of one file are initialized in the order they are defined.
const std::string kFixtures = CHAINPOP_TEST_FIXTURES;
const std::string kLevel = kFixtures + "/levels/runner_short.json";
const std::string kReplay = kFixtures + "/replays/runner_short.json";
// Input and output both: the golden test compares against this file, or overwrites it when the
// update flag is set. The 9:16 test reads the same file.
const std::string kGolden = kFixtures + "/replays/runner_short.golden.json";
// The stored dump holds for this seed together with this level and this replay. Changing any of
// the three calls for a rewritten golden dump.
constexpr int kGoldenSeed = 7;

// A headless run of the fixture level with a fresh settings store; the dumps go to dir/dump.json.
std::string LevelRun(const TempDir& dir, int seed, const std::string& replay, const std::string& extra = "") {
    // The data folder and the dump file both lie under the caller's temporary folder, so a test
    // that makes a new TempDir per run carries no progress, booster counts or old dump from one
    // run into the next. The caller's extra options go last and must say when the run stops, as
    // "--seconds 9" or "--until end" do.
    return "--headless --level-file " + kLevel + " --replay " + replay + " --seed " + std::to_string(seed) +
           " --data-dir " + (dir / "data").string() + " --dump-state " + (dir / "dump.json").string() + " " + extra;
}

// The closing summary line of a level run.
nlohmann::json SummaryOf(const std::string& output) {
    // Finds the summary by how the line begins, since the captured output may hold other lines as
    // well. The first match is returned.
    std::istringstream lines(output);
    // rfind with position 0 can match at the start of the line alone, which makes it a plain
    // "starts with" test that does not search the rest of the line.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("{\"level\"", 0) == 0) return nlohmann::json::parse(line);
    // ADD_FAILURE marks the test as failed but does not leave the function, so a value still has
    // to be returned. The caller gets a JSON null, and its own checks on members then fail as
    // well, after this message has shown the whole output.
    ADD_FAILURE() << "no summary line in:\n" << output;
    return {};
}

// Switches the golden tests from comparing to rewriting. The value must be exactly "1"; unset,
// empty or "true" all leave the comparison on.
bool UpdatingGolden() {
    const char* flag = std::getenv("CHAINPOP_UPDATE_GOLDEN");
    // The null check comes first because getenv returns null for an unset variable, and a
    // std::string must not be built from null.
    return flag && std::string(flag) == "1";
}

}  // namespace

// Plays the recorded replay until the level ends and compares the whole dump as text, so a change
// in number formatting or member order fails it just as a change in play does. The checks after
// the comparison state what must hold of any golden dump, also of one that was just rewritten and
// is being compared for the first time.
TEST(Runner, RecordedReplayMatchesTheGoldenDump) {
    TempDir dir;
    const auto run = RunChainpop(LevelRun(dir, kGoldenSeed, kReplay, "--until end"));
    // Stops the test before the rewrite below, so a run that failed cannot replace the golden
    // file.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string dump = apptest::ReadText(dir / "dump.json");
    // In update mode the new dump is stored and the test ends as skipped, because comparing the
    // file with what was just written to it would prove nothing. A second run without the flag is
    // needed to check the new file.
    if (UpdatingGolden()) {
        apptest::WriteText(kGolden, dump);
        GTEST_SKIP() << "golden dump rewritten: " << kGolden;
    }
    EXPECT_EQ(dump, apptest::ReadText(kGolden))
        << "the run no longer matches " << kGolden << "; if the change is meant, rerun with CHAINPOP_UPDATE_GOLDEN=1";

    // The contract around the bytes: one dump per entry, "end" on the step the level ended, the summary agreeing.
    const auto dumps = nlohmann::json::parse(dump);
    const nlohmann::json summary = SummaryOf(run.output);
    // Five timed dumps and the closing "end". This is an ASSERT because the lines below index into
    // the list.
    ASSERT_EQ(dumps.size(), 6u);
    // Frames are steps of 1/60 s: 180 is 3.0 s, 276 is 4.6 s, 315 is 5.25 s, 390 is 6.5 s and 480
    // is 8.0 s. The sixth dump has no fixed number here; it is held against the summary instead.
    const std::vector<int> frames = {180, 276, 315, 390, 480};
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(dumps[i]["frame"], frames[i]) << "dump " << i;
    const auto& end = dumps.back();
    EXPECT_EQ(end["frame"], summary["frames"]);
    EXPECT_EQ(end["status"], "Completed");
    // "running" is what the summary reports for a run that stopped before its level was decided,
    // as the two-second run of level 2 further down does. With --until end it would mean that the
    // run stopped too early.
    EXPECT_NE(summary["outcome"], "running");
    // The same count is reported in two places under two names, so a change to either one has to
    // keep them equal.
    EXPECT_EQ(summary["fallen"], end["numBallFallHoles"]);
    EXPECT_GE(summary["shots"].get<int>(), 1);
    EXPECT_EQ(summary["level"], 1);
    EXPECT_EQ(summary["seed"], kGoldenSeed);
}

// The screen's size is no part of a 9:16 run: a window of any 9:16 size replays the golden run byte for byte.
// The rectangles are in the screen's pixels: the golden run's (720 x 1280) scaled to the screen. Everything else
// is the same to the byte.
TEST(Runner, AnyNineBySixteenScreenSizePlaysTheGoldenRunByteForByte) {
    // During a rewrite the golden file may still be the old one or be half written by the test
    // above, so nothing can be compared with it.
    if (UpdatingGolden()) GTEST_SKIP() << "the golden dump is being rewritten";
    // The parameter is taken by value, so erasing "rects" changes a copy and the originals keep
    // theirs for the check further down. ordered_json keeps members in file order, which makes the
    // resulting text sensitive to their order too; plain json would sort them by name.
    const auto withoutRects = [](nlohmann::ordered_json dumps) {
        for (auto& dump : dumps) dump.erase("rects");
        return dumps.dump(2);
    };
    const nlohmann::ordered_json golden = nlohmann::ordered_json::parse(apptest::ReadText(kGolden));
    // The scale is the tested width over the golden width of 720: 540 / 720 = 0.75 and 1080 / 720
    // = 1.5. The heights give the same factors, 960 / 1280 and 1920 / 1280. A new size needs its
    // own factor here.
    for (const auto& [size, scale] : {std::pair{"540x960", 0.75}, std::pair{"1080x1920", 1.5}}) {
        SCOPED_TRACE(size);
        TempDir dir;
        const auto run = RunChainpop(LevelRun(dir, kGoldenSeed, kReplay, std::string("--until end --window-size ") + size));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const nlohmann::ordered_json dumps = nlohmann::ordered_json::parse(apptest::ReadText(dir / "dump.json"));
        EXPECT_EQ(withoutRects(dumps), withoutRects(golden));
        ASSERT_EQ(dumps.size(), golden.size());
        // With equal sizes and each golden name looked up through at(), which throws when the name
        // is absent, the two sets of names must be the same. Each rectangle has four numbers, all
        // of them scaled: a golden 100 must come out as 75 on the 540 pixel screen. The small
        // tolerance is there because scaled values need not match to the last bit.
        for (size_t i = 0; i < dumps.size(); ++i)
            for (const char* kind : {"buttons", "ads"}) {
                const auto& mine = dumps[i]["rects"][kind];
                const auto& theirs = golden[i]["rects"][kind];
                ASSERT_EQ(mine.size(), theirs.size()) << i << " " << kind;
                for (auto it = theirs.begin(); it != theirs.end(); ++it)
                    for (size_t k = 0; k < 4; ++k)
                        EXPECT_NEAR(mine.at(it.key())[k].get<double>(), it.value()[k].get<double>() * scale, 1e-3)
                            << i << " " << it.key();
            }
    }
}

// Runs a and b differ in their folders and in nothing else, so equal output also means that the
// run prints no path of its own. Run c changes the seed alone; without it a game that ignored the
// seed would pass.
TEST(Runner, SameSeedAndInputGiveTheSameBytesAndAnotherSeedDoesNot) {
    TempDir a, b, c;
    const auto first = RunChainpop(LevelRun(a, 11, kReplay, "--seconds 9"));
    const auto second = RunChainpop(LevelRun(b, 11, kReplay, "--seconds 9"));
    const auto other = RunChainpop(LevelRun(c, 12, kReplay, "--seconds 9"));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_EQ(second.exitCode, 0) << second.output;
    ASSERT_EQ(other.exitCode, 0) << other.output;
    const std::string dumpA = apptest::ReadText(a / "dump.json");
    // Two empty dumps would compare equal, so the test first makes sure that there is something to
    // compare.
    ASSERT_FALSE(dumpA.empty());
    EXPECT_EQ(dumpA, apptest::ReadText(b / "dump.json"));
    EXPECT_EQ(first.output, second.output);
    EXPECT_NE(dumpA, apptest::ReadText(c / "dump.json"));
}

// Dumps the queue at 3.9 s, just before the tap, and at 4.3 s, once the swap has had time to
// happen, and expects the two slots to have changed places.
TEST(Runner, TapOnTheCannonSwapsTheQueueAndNeverFires) {
    // The queue's colours depend on the seed; take the first seed whose two queued balls differ.
    const std::string replay = R"({"input": [{"at": 4.0, "tap": "cannon"}], "dump": [3.9, 4.3, "end"]})";
    // Each seed gets its own folder, so the tries do not affect one another. The loop ends at the
    // first seed that can show a swap.
    for (int seed = 1; seed <= 20; ++seed) {
        TempDir dir;
        apptest::WriteText(dir / "tap.json", replay);
        const auto run = RunChainpop(LevelRun(dir, seed, (dir / "tap.json").string(), "--seconds 4.5"));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto dumps = nlohmann::json::parse(apptest::ReadText(dir / "dump.json"));
        const auto before = dumps[0]["shooter"]["slots"];
        // With two equal colours a swapped queue looks the same as an untouched one, so such a
        // seed says nothing and the next one is tried.
        if (before[0] == before[1]) continue;
        const auto after = dumps[1]["shooter"]["slots"];
        EXPECT_EQ(after[0], before[1]);
        EXPECT_EQ(after[1], before[0]);
        // The tap is a press and release on the screen, which elsewhere would fire. A count of 0
        // shows that the cannon took it as a swap.
        EXPECT_EQ(SummaryOf(run.output)["shots"], 0);
        // An "end" entry is honoured when a time limit stops the run, too: it is taken at the last
        // step, 4.5 s times 60 = 270, although the level is still going.
        EXPECT_EQ(dumps[2]["frame"], 270);
        // One seed that shows the swap is enough. Falling out of the loop means that the test
        // never got to check anything, which counts as a failure.
        return;
    }
    FAIL() << "no seed from 1 to 20 queued two different colours";
}

// A booster entry presses that footer button: the count goes down and the cannon holds the booster's ball;
// every ball and the item list say what is special about them.
TEST(Runner, BoosterEntryPressesTheFooterButtonAndTheDumpShowsSpecialKinds) {
    // The booster's id is also its place in the "boosters" list: pressing id 1 lowers the second
    // count from 2 to 1 and leaves the other four alone. The second dump comes 0.2 s, or 12 steps,
    // after the press.
    TempDir dir;
    apptest::WriteText(dir / "booster.json", R"({"input": [{"at": 4.0, "booster": 1}], "dump": [3.9, 4.2]})");
    const auto run = RunChainpop(LevelRun(dir, kGoldenSeed, (dir / "booster.json").string(), "--seconds 4.3"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto dumps = nlohmann::json::parse(apptest::ReadText(dir / "dump.json"));
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["boosters"], nlohmann::json::parse("[2, 2, 2, 2, 2]"));
    // Rules out that the seed had dealt a bomb already; otherwise the check after the press would
    // pass without the press doing anything.
    EXPECT_NE(dumps[0]["shooter"]["slots"][0], "Bomb");
    EXPECT_EQ(dumps[1]["boosters"], nlohmann::json::parse("[2, 1, 2, 2, 2]"));
    EXPECT_EQ(dumps[1]["shooter"]["slots"][0], "Bomb");
    // Loading a booster into the cannon is not counted as a shot.
    EXPECT_EQ(SummaryOf(run.output)["shots"], 0);
    for (const auto& dump : dumps) {
        ASSERT_TRUE(dump["items"].is_array());
        EXPECT_TRUE(dump["items"].empty());
        const auto& balls = dump["chains"][0]["balls"];
        // An empty chain would let the loop below pass without checking a single ball.
        ASSERT_FALSE(balls.empty());
        // The fixture's wave "1 1 2 2 n 3 3 1": ordinary colours and the pusher behind them.
        for (const auto& ball : balls)
            EXPECT_EQ(ball.at("special"), ball["type"] == "Pusher" ? nlohmann::json("Pusher") : nlohmann::json(nullptr)) << ball;
    }
}

// --boosters N gives every booster N before the run starts: with 0 the press on the bomb booster loads
// nothing and takes nothing; with 3 it takes one. A count below 0 is refused.
TEST(Runner, BoostersOptionSetsEveryCountTheRunStartsWith) {
    // One row per starting count: the lists expected before and after the press, and whether the
    // press puts a bomb into the cannon.
    struct Case {
        int boosters;
        const char* before;
        const char* after;
        bool loadsBomb;
    };
    for (const Case& c : {Case{0, "[0, 0, 0, 0, 0]", "[0, 0, 0, 0, 0]", false},
                          Case{3, "[3, 3, 3, 3, 3]", "[3, 2, 3, 3, 3]", true}}) {
        TempDir dir;
        apptest::WriteText(dir / "booster.json", R"({"input": [{"at": 4.0, "booster": 1}], "dump": [3.9, 4.2]})");
        const auto run = RunChainpop(LevelRun(dir, kGoldenSeed, (dir / "booster.json").string(),
                                              "--seconds 4.3 --boosters " + std::to_string(c.boosters)));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto dumps = nlohmann::json::parse(apptest::ReadText(dir / "dump.json"));
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_EQ(dumps[0]["boosters"], nlohmann::json::parse(c.before)) << c.boosters;
        EXPECT_EQ(dumps[1]["boosters"], nlohmann::json::parse(c.after)) << c.boosters;
        // Compares two truth values, so the row with 0 boosters also checks that no bomb appears,
        // not merely that the counts stay at 0.
        EXPECT_EQ(dumps[1]["shooter"]["slots"][0] == "Bomb", c.loadsBomb) << c.boosters;
    }
    TempDir dir;
    const auto refused = RunChainpop("--headless --level 1 --seconds 1 --boosters -1 --data-dir " +
                                     (dir / "data").string());
    EXPECT_NE(refused.exitCode, 0);
    // The expected text stops before the upper limit, so that limit can change without touching
    // this test.
    EXPECT_NE(refused.output.find("--boosters -1: expected a whole number from 0 to"), std::string::npos)
        << refused.output;
}

// A level whose drops never fail: the run that bursts drops an item where its middle ball was, and the dump
// lists it by kind and place while it floats there.
TEST(Runner, DumpListsTheItemsOnTheField) {
    // The wave is six balls of one kind. The shot aims at [1.8, 1.6], which is itself a point of
    // the path, between a dump at 4.4 s that must show no item and one at 6.0 s, 1.4 s after the
    // finger is lifted, that must show one.
    TempDir dir;
    const std::string level = (dir / "drops.json").string();
    apptest::WriteText(level, R"({
      "speed": 0.5, "numPaths": 1, "maxSameBalls": 3, "colorball": 1,
      "itemConfig": {"maxItems": 5, "randomCoef": 100, "minExplodeBalls": 3, "gapTime": 0},
      "attacks": [{"listBalls": "1 1 1 1 1 1", "delay": 0}],
      "shooterType": "Rotate", "cannonPosition": [0, -4.8, 0],
      "paths": [[[-2.6, 4.0, 0], [-1.3, 4.0, 0], [0.0, 4.0, 0], [1.3, 4.0, 0], [2.4, 3.6, 0], [2.6, 2.5, 0],
                 [1.8, 1.6, 0], [0.6, 1.4, 0], [-0.6, 1.4, 0], [-1.8, 1.2, 0], [-2.4, 0.4, 0]]],
      "score": 100000})");
    apptest::WriteText(dir / "shot.json", R"({"input": [{"at": 4.5, "press": [1.8, 1.6]}, {"at": 4.6, "release": true}],
                                            "dump": [4.4, 6.0]})");
    const auto run = RunChainpop("--headless --level-file " + level + " --replay " + (dir / "shot.json").string() +
                                 " --seed 3 --seconds 6.1 --data-dir " + (dir / "data").string() + " --dump-state " +
                                 (dir / "dump.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto dumps = nlohmann::json::parse(apptest::ReadText(dir / "dump.json"));
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_TRUE(dumps[0]["items"].empty());
    const auto& items = dumps[1]["items"];
    // Exactly one: a single burst drops a single item, although maxItems would allow five.
    ASSERT_EQ(items.size(), 1u) << dumps[1].dump();
    EXPECT_EQ(items[0]["type"].get<std::string>().rfind("Item", 0), 0u) << items[0];
    ASSERT_EQ(items[0]["pos"].size(), 2u);
    // The path's points run from y = 4.0 down to 0.4, so an item left on it has a positive y,
    // while the cannon stands at -4.8.
    EXPECT_GT(items[0]["pos"][1].get<double>(), 0.0) << "dropped on the path, far above the cannon";
}

// Two moments of one fight are dumped. At 4.3 s the boss is between its wind-up at 4 s and its
// first throw at 4.6 s; at 14.5 s it is 0.7 s past its third throw and inside the 2 s for which it
// is gone. Changing the level's timings means choosing new moments here.
TEST(Runner, DumpListsABossWithWhereItIsWhatEachTrackPlaysAndWhetherItHasVanished) {
    TempDir dir;
    // Level 20's shade winds up from 4 s ("shoot"), throws at 4.6 s, 9.2 s and 13.8 s from its first spot, then
    // vanishes for 2 s.
    apptest::WriteText(dir / "watch.json", R"({"input": [], "dump": [4.3, 14.5]})");
    const auto run = RunChainpop("--headless --level 20 --replay " + (dir / "watch.json").string() +
                                 " --seed 3 --seconds 14.6 --data-dir " + (dir / "data").string() + " --dump-state " +
                                 (dir / "dump.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto dumps = nlohmann::json::parse(apptest::ReadText(dir / "dump.json"));
    ASSERT_EQ(dumps.size(), 2u);
    ASSERT_EQ(dumps[0]["bosses"].size(), 1u) << dumps[0]["bosses"];
    const auto& throwing = dumps[0]["bosses"][0];
    EXPECT_EQ(throwing["class"], "BossManager2");
    EXPECT_EQ(throwing["motion"], "BossBienHinh");
    EXPECT_EQ(throwing["tracks"]["0"], "shoot");
    EXPECT_EQ(throwing["vanished"], false);
    // Compared without a tolerance, so the dump must write the place as these short decimals and
    // the boss must still stand exactly on its first spot.
    EXPECT_EQ(throwing["position"], nlohmann::json::parse("[-1.2, 3.8, -0.5]"));
    const auto& away = dumps[1]["bosses"][0];
    EXPECT_EQ(away["tracks"]["1"], "bienmat");
    EXPECT_EQ(away["vanished"], true);
}

// Without a replay there is no list of dump times, and --dump-state then yields one dump at the
// last step: 2 s times 60 = 120. The balance of 10 and the two boosters of each kind are what a
// new settings store starts with.
TEST(Runner, RunsAShippedLevelAndWritesOneDumpAtTheEndWithoutAReplay) {
    TempDir dir;
    const auto run = RunChainpop("--headless --level 2 --seconds 2 --seed 3 --data-dir " + (dir / "data").string() +
                                 " --dump-state " + (dir / "dump.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json summary = SummaryOf(run.output);
    EXPECT_EQ(summary["level"], 2);
    EXPECT_EQ(summary["outcome"], "running");
    EXPECT_EQ(summary["frames"], 120);
    EXPECT_EQ(summary["balance"], 10);
    const auto dumps = nlohmann::json::parse(apptest::ReadText(dir / "dump.json"));
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["frame"], 120);
    EXPECT_EQ(dumps[0]["level"], 2);
    EXPECT_EQ(dumps[0]["boosters"], nlohmann::json::parse("[2, 2, 2, 2, 2]"));
}

// Three refusals of different kinds. A level that does not exist must end with code 1 and name the
// level file it looked for; options that do not fit together need just some nonzero code, but the
// message must name the option and what it lacks.
TEST(Runner, RefusesWhatItCannotRun) {
    TempDir dir;
    const std::string data = " --data-dir " + (dir / "data").string();
    const auto missing = RunChainpop("--headless --level 999 --seconds 1" + data);
    EXPECT_EQ(missing.exitCode, 1) << missing.output;
    EXPECT_NE(missing.output.find("Level_999.json"), std::string::npos) << missing.output;

    const auto noLevel = RunChainpop("--headless --until end" + data);
    EXPECT_NE(noLevel.exitCode, 0) << noLevel.output;
    EXPECT_NE(noLevel.output.find("--until: needs --level N"), std::string::npos) << noLevel.output;
    const auto window = RunChainpop("--replay " + kReplay + data);
    EXPECT_NE(window.exitCode, 0) << window.output;
    EXPECT_NE(window.output.find("--replay: needs --headless"), std::string::npos) << window.output;
}

// One malformed replay. The name becomes part of the test's name, so it must be unique in the list
// and made of letters and digits.
struct BadReplay {
    const char* name;
    std::string text;
    std::string expected;  // in the message, after the file name
};

// The shared end of several messages, beginning at the number itself. The case with a negative
// number puts its "-" in front of it.
const std::string kBeyondDoubles = "1e400, expected a number of at most 1.8e308 in size";
// Far longer than a message should repeat. The case that uses it expects the first 60 characters
// followed by "...", both times the name is mentioned.
const std::string kLongName(100000, 'x');

// An empty fixture: it exists to hand each BadReplay to the test body, which runs once per case.
class MalformedReplay : public testing::TestWithParam<BadReplay> {};

TEST_P(MalformedReplay, IsRefusedNamingTheEntry) {
    const BadReplay& bad = GetParam();
    TempDir dir;
    const auto file = dir / "bad.json";
    apptest::WriteText(file, bad.text);
    // The run lasts 1 s, so a case whose fault shows when its tap takes effect must place that tap
    // earlier. The latest ones are at 0.9 s.
    const auto run = RunChainpop(LevelRun(dir, 1, file.string(), "--seconds 1"));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // The expected text must follow the file name and a colon directly, but may be just the
    // beginning of the message, so many cases leave out its tail.
    EXPECT_NE(run.output.find(file.string() + ": " + bad.expected), std::string::npos) << run.output;
    // Holds also for taps that are refused while the level is already being played: such a run
    // must end without a summary that a script could take for a result.
    EXPECT_EQ(run.output.find("{\"level\""), std::string::npos) << "a refused replay must not run:\n" << run.output;
}

// NotJson fails at column 12 because its text is 11 characters long. The hover case shows the
// scale of the screen: 720 x 1560 pixels reach to 3.6 and 7.8, so 100 pixels make one unit, and a
// height of 1280 reaches to 6.4, which puts the press at 6.5 just off the top.
// PressInTheReleaseStep has times 0.01 s apart, less than a step of 1/60 s, so release and press
// fall together. The lambda at the end gives each case its own name as the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Runner, MalformedReplay,
    testing::Values(
        BadReplay{"NotJson", R"({"input": [)", "parse error at line 1, column 12: syntax error while parsing value"},
        BadReplay{"NotAnObject", "[]", "expected an object"},
        BadReplay{"UnknownTopMember", R"({"inputs": []})", "unknown member 'inputs'"},
        BadReplay{"UnknownTopMemberWithAnEscape", R"({"in\u001b[2Jput": []})", "unknown member 'in\\x1b[2Jput'"},
        BadReplay{"InputNotAList", R"({"input": {}})", "'input' must be a list"},
        BadReplay{"EntryNotAnObject", R"({"input": [5]})", "input[0]: expected an object"},
        BadReplay{"MissingAt", R"({"input": [{"at": 1, "release": true}, {"press": [0, 1]}]})",
                  "input[1]: missing 'at'"},
        BadReplay{"NegativeAt", R"({"input": [{"at": -1, "release": true}]})", "input[0]: 'at': expected a time"},
        BadReplay{"TextAt", R"({"input": [{"at": "soon", "release": true}]})", "input[0]: 'at': expected a time"},
        BadReplay{"NoAction", R"({"input": [{"at": 1}]})", "input[0]: expected exactly one of"},
        BadReplay{"TwoActions", R"({"input": [{"at": 1, "press": [0, 1], "release": true}]})",
                  "input[0]: expected exactly one of"},
        BadReplay{"PressOneNumber", R"({"input": [{"at": 1, "press": [0]}]})", "input[0]: 'press' must be [x, y]"},
        BadReplay{"PressText", R"({"input": [{"at": 1, "press": ["a", 1]}]})", "input[0]: 'press' must be [x, y]"},
        BadReplay{"PressBeyondFloats", R"({"input": [{"at": 1, "press": [1e39, 0]}]})", "input[0]: 'press' [1e+39,0] is off the screen"},
        BadReplay{"PressFarLeft", R"({"input": [{"at": 1, "press": [-1e20, 0]}]})", "input[0]: 'press' [-1e+20,0] is off the screen"},
        BadReplay{"PressJustOffTheTop", R"({"input": [{"at": 1, "press": [0, 6.5]}]})", "input[0]: 'press' [0,6.5] is off the screen"},
        // Numbers beyond any type are refused as a level's are, naming the entry and the member.
        BadReplay{"AtBeyondDoubles", R"({"input": [{"at": 1e400, "release": true}]})",
                  "member 'input[0].at' has value " + kBeyondDoubles},
        BadReplay{"PressBeyondDoubles", R"({"input": [{"at": 1, "press": [0, -1e400]}]})",
                  "member 'input[0].press[1]' has value -" + kBeyondDoubles},
        BadReplay{"BoosterBeyondDoubles", R"({"input": [{"at": 1, "booster": 1e400}]})",
                  "member 'input[0].booster' has value " + kBeyondDoubles},
        BadReplay{"DumpBeyondDoubles", R"({"dump": [2, 1e400]})", "member 'dump[1]' has value " + kBeyondDoubles},
        BadReplay{"ReleaseFalse", R"({"input": [{"at": 1, "release": false}]})", "input[0]: 'release' must be true"},
        BadReplay{"TapNotAName", R"({"input": [{"at": 1, "tap": 5}]})",
                  "input[0]: 'tap' names what is tapped: \"cannon\" or a button's tap name, got 5"},
        BadReplay{"TapEmptyName", R"({"input": [{"at": 1, "tap": ""}]})", "input[0]: 'tap' names what is tapped"},
        BadReplay{"BoosterNotAnId", R"({"input": [{"at": 1, "booster": 5}]})",
                  "input[0]: 'booster' is a booster id, a whole number from 0 to 4, got 5"},
        BadReplay{"BoosterText", R"({"input": [{"at": 1, "booster": "bomb"}]})", "input[0]: 'booster' is a booster id"},
        BadReplay{"BoosterFraction", R"({"input": [{"at": 1, "booster": 1.5}]})", "input[0]: 'booster' is a booster id"},
        BadReplay{"BoosterWhileDown", R"({"input": [{"at": 1, "press": [0, 1]}, {"at": 2, "booster": 0}]})",
                  "input[1]: taps while the finger of input[0] is still down"},
        BadReplay{"UnknownKey", R"({"input": [{"at": 1, "key": "escape"}]})", "input[0]: 'key' names a key"},
        BadReplay{"UnknownEntryMember", R"({"input": [{"at": 1, "hold": true}]})", "input[0]: unknown member 'hold'"},
        BadReplay{"UnknownEntryMemberWithANul", R"({"input": [{"at": 1, "h\u0000ld": true}]})",
                  "input[0]: unknown member 'h\\x00ld' (an entry has 'at' and one of"},
        BadReplay{"OutOfOrder", R"({"input": [{"at": 2, "release": true}, {"at": 1, "release": true}]})",
                  "input[1]: 'at' 1 is before"},
        BadReplay{"TapWhileDown", R"({"input": [{"at": 1, "press": [0, 1]}, {"at": 2, "tap": "cannon"}]})",
                  "input[1]: taps while the finger of input[0] is still down"},
        BadReplay{"PressDuringTap", R"({"input": [{"at": 1, "tap": "cannon"}, {"at": 1.01, "press": [0, 1]}]})",
                  "input[1]: comes while the tap of input[0]"},
        BadReplay{"PressInTheReleaseStep",
                  R"({"input": [{"at": 1, "press": [0, 1]}, {"at": 1.99, "release": true}, {"at": 2, "press": [0, 1]}]})",
                  "input[2]: presses in the same step"},
        // What a recorded game says of its run, and the actions only a mouse makes.
        BadReplay{"SeedNegative", R"({"seed": -1})", "'seed' must be a whole number from 0 to 18446744073709551615, got -1"},
        BadReplay{"SeedText", R"({"seed": "7"})", "'seed' must be a whole number"},
        BadReplay{"ScreenOneSide", R"({"screen": [720]})", "'screen' must be [width, height] in pixels, each from 90 to 8192"},
        BadReplay{"ScreenTooSmall", R"({"screen": [720, 80]})", "'screen' must be [width, height]"},
        BadReplay{"LevelZero", R"({"level": 0})", "'level' must be a level number, 1 or more, got 0"},
        BadReplay{"TutorialText", R"({"tutorial": "yes"})", "'tutorial' must be true or false"},
        BadReplay{"FramesZero", R"({"frames": 0})", "'frames' must be the steps the game ran, 1 to 100000000, got 0"},
        BadReplay{"HoverWhileDown", R"({"input": [{"at": 1, "press": [0, 1]}, {"at": 2, "hover": [0, 2]}]})",
                  "input[1]: hovers while the finger of input[0] is down"},
        BadReplay{"HoverOffTheRecordedScreen", R"({"screen": [720, 1560], "input": [{"at": 1, "hover": [0, 8]}]})",
                  "input[0]: 'hover' [0,8] is off the screen (x from -3.6 to 3.6, y from -7.8 to 7.8)"},
        BadReplay{"LeaveFalse", R"({"input": [{"at": 1, "leave": false}]})", "input[0]: 'leave' must be true"},
        BadReplay{"WheelZero", R"({"input": [{"at": 1, "wheel": 0}]})", "input[0]: 'wheel' is the notches turned"},
        BadReplay{"WheelHuge", R"({"input": [{"at": 1, "wheel": 1000}]})", "input[0]: 'wheel' is the notches turned"},
        BadReplay{"DumpNotAList", R"({"dump": 4})", "'dump' must be a list"},
        BadReplay{"DumpText", R"({"dump": ["later"]})", "dump[0]: expected a time"},
        BadReplay{"DumpEndNotLast", R"({"dump": ["end", 4]})", "dump[0]: \"end\" must be the last"},
        BadReplay{"DumpOutOfOrder", R"({"dump": [4, 2]})", "dump[1]: 2 is before"},
        // Well formed, but the cannon is built only when the level starts, in the first step.
        BadReplay{"TapBeforeTheCannonExists", R"({"input": [{"at": 0, "tap": "cannon"}]})",
                  "input[0]: tap \"cannon\" at 0.0000 s, but the scene has no cannon"},
        // Buttons are found when the tap takes effect: only one a finger could press there and then.
        BadReplay{"TapAButtonNotOnScreen", R"({"input": [{"at": 0.5, "tap": "shop"}]})",
                  "input[0]: tap \"shop\" at 0.5000 s, but no button \"shop\" can be tapped at that time "
                  "(buttons that can: \"booster-0\", \"booster-1\", \"booster-2\", \"booster-3\", \"booster-4\", "
                  "\"pause\")"},
        BadReplay{"TapOfALongName", R"({"input": [{"at": 0.5, "tap": ")" + kLongName + "\"}]}",
                  "input[0]: tap \"" + kLongName.substr(0, 60) + "...\" at 0.5000 s, but no button \"" +
                      kLongName.substr(0, 60) + "...\" can be tapped at that time (buttons that can: \"booster-0\""},
        BadReplay{"TapAButtonBehindADialogsOverlay",
                  R"({"input": [{"at": 0.2, "tap": "pause"}, {"at": 0.9, "tap": "pause"}]})",
                  "input[1]: tap \"pause\" at 0.9000 s, but no button \"pause\" can be tapped at that time "
                  "(buttons that can: \"aim-guide\", \"close\", \"map\", \"music\", \"replay\", \"resume\", \"sound\")"},
        BadReplay{"BoosterBehindADialogsOverlay",
                  R"({"input": [{"at": 0.2, "tap": "pause"}, {"at": 0.9, "booster": 2}]})",
                  "input[1]: tap \"booster-2\" at 0.9000 s, but no button \"booster-2\" can be tapped at that time "
                  "(buttons that can: \"aim-guide\", \"close\", \"map\", \"music\", \"replay\", \"resume\", \"sound\")"}),
    [](const testing::TestParamInfo<BadReplay>& info) { return std::string(info.param.name); });

// A recorded game carries its run: played with no other option it takes the file's seed, level, screen and
// length (a press above the canvas, on the taller screen it was made on, is accepted); the command line's own
// choices come first.
TEST(Runner, ARecordedGamePlaysAsItsFileSaysUnlessTheCommandLineChooses) {
    // The file's screen of 720 x 1560 reaches up to y = 7.8, so the press at 7.5 is on it; on a
    // 720 x 1280 screen, which ends at 6.4, the same press would be refused. The run's 360 steps
    // are 6 s and leave room for the input, which ends at 4.7 s.
    TempDir dir;
    const auto file = dir / "recorded.json";
    apptest::WriteText(file, R"({"seed": 7, "screen": [720, 1560], "level": 2, "frames": 360,
        "input": [{"at": 1, "hover": [1, 7.5]}, {"at": 4, "press": [0, 7.5]}, {"at": 4.5, "release": true},
                  {"at": 4.6, "wheel": 1.5}, {"at": 4.7, "leave": true}], "dump": ["end"]})");
    // The two runs append "1" and "2" to this path, so each has its own settings store and the
    // first cannot affect the second.
    const std::string data = " --data-dir " + (dir / "data").string();
    const auto asRecorded = RunChainpop("--headless --replay " + file.string() + data + "1");
    ASSERT_EQ(asRecorded.exitCode, 0) << asRecorded.output;
    const nlohmann::json summary = SummaryOf(asRecorded.output);
    EXPECT_EQ(summary["level"], 2);
    EXPECT_EQ(summary["seed"], 7);
    EXPECT_EQ(summary["frames"], 360);
    // Only the press at 4 s, released at 4.5 s, counts as a shot. The hover, the wheel and the
    // leave entries around it must not add any.
    EXPECT_EQ(summary["shots"], 1) << "the press above the canvas fired";

    // Seed and length are overridden, while the level is still taken from the file. At 60 steps
    // the run stops after 1 s, so entries later than the end of the run are no error.
    const auto chosen = RunChainpop("--headless --replay " + file.string() + " --seed 8 --frames 60" + data + "2");
    ASSERT_EQ(chosen.exitCode, 0) << chosen.output;
    EXPECT_EQ(SummaryOf(chosen.output)["seed"], 8);
    EXPECT_EQ(SummaryOf(chosen.output)["frames"], 60);
}

// The file is never created, and the message must give its full path in front of the reason, as
// for a malformed replay.
TEST(Runner, UnreadableReplayFileIsNamed) {
    TempDir dir;
    const std::string missing = (dir / "none.json").string();
    const auto run = RunChainpop(LevelRun(dir, 1, missing, "--seconds 1"));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(missing + ": file not found"), std::string::npos) << run.output;
}

// A replay must be a plain file of sensible size and depth: nothing that reads for ever, blocks or overflows.
TEST(Runner, ReplaysThatAreNoPlainFileOrTooDeepAreRefused) {
    // Each case must be refused from what the file is, with a message of its own. The brackets go
    // 50000 deep against a limit of 64, which would exhaust the stack of a parser that recursed
    // into them; the folder has a .json name, so the name alone cannot decide; and /dev/zero has
    // no end, so reading it whole would not return.
    TempDir dir;
    const auto deep = dir / "deep.json";
    apptest::WriteText(deep, "{\"input\": " + std::string(50000, '[') + std::string(50000, ']') + "}");
    const auto folder = dir / "folder.json";
    std::filesystem::create_directory(folder);
    const std::pair<std::string, std::string> cases[] = {
        {deep.string(), "arrays and objects nested deeper than 64 levels"},
        {folder.string(), "is a folder, not a file"},
        {"/dev/zero", "is not a regular file"},
    };
    for (const auto& [file, expected] : cases) {
        const auto run = RunChainpop(LevelRun(dir, 1, file, "--seconds 1"));
        EXPECT_EQ(run.exitCode, 1) << file << "\n" << run.output;
        EXPECT_NE(run.output.find(file + ": " + expected), std::string::npos) << run.output;
    }
}

// Both runs use the same data folder on purpose: the second reads the progress that the first has
// stored. Giving them separate folders would break the checks at the end.
TEST(Runner, TheBotWinsLevelOneToTheEnd) {
    TempDir dir;
    const std::string data = " --data-dir " + (dir / "data").string();
    const auto run = RunChainpop("--headless --level 1 --seed 1 --autoplay --until end" + data);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Takes the text from the last opening brace on, which works as long as the summary is printed
    // last and holds no nested object.
    const auto summary = nlohmann::json::parse(run.output.substr(run.output.rfind('{')));
    EXPECT_EQ(summary["outcome"], "win") << run.output;
    EXPECT_GT(summary["shots"].get<int>(), 5);
    EXPECT_GT(summary["stars"].get<int>(), 0);

    // A run without a level sums up the stored progress: the next level unlocked, the stars kept.
    const auto home = RunChainpop("--headless --frames 1" + data);
    ASSERT_EQ(home.exitCode, 0) << home.output;
    const auto progress = nlohmann::json::parse(home.output.substr(home.output.rfind('{')));
    EXPECT_EQ(progress["unlocked"], 2) << home.output;
    // The total equals the stars of the one run because level 1 is the only level won in this new
    // store.
    EXPECT_EQ(progress["stars"], summary["stars"]) << home.output;
}

// The countdown's seconds left are in the dumps of a level that has one, and absent from every other.
TEST(Runner, DumpsTheCountdownOnlyOnALevelWithOne) {
    // The timer shows whole seconds of a 45 s countdown: at 0.5 s no full second is gone and it
    // says 45, at 3.5 s three are gone and it says 42, at 12.5 s twelve are gone and it says 33.
    // The dumps lie halfway between two ticks, so a step more or less does not change the number.
    TempDir dir;
    apptest::WriteText(dir / "dumps.json", R"({"input": [], "dump": [0.5, 3.5, 12.5]})");
    const auto run = RunChainpop("--headless --level 29 --replay " + (dir / "dumps.json").string() +
                                 " --seed 3 --seconds 12.6 --data-dir " + (dir / "data").string() + " --dump-state " +
                                 (dir / "dump.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto dumps = nlohmann::json::parse(apptest::ReadText(dir / "dump.json"));
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["timer"], 45);
    EXPECT_EQ(dumps[1]["timer"], 42);
    EXPECT_EQ(dumps[2]["timer"], 33);  // no shot was fired, so no timed ball added any

    const auto plain = RunChainpop("--headless --level 2 --seconds 1 --seed 3 --data-dir " + (dir / "data2").string() +
                                   " --dump-state " + (dir / "plain.json").string());
    ASSERT_EQ(plain.exitCode, 0) << plain.output;
    const auto plainDumps = nlohmann::json::parse(apptest::ReadText(dir / "plain.json"));
    ASSERT_EQ(plainDumps.size(), 1u);
    // The member must be missing altogether; a timer of 0 or null would fail here.
    EXPECT_FALSE(plainDumps[0].contains("timer"));
}

// The gunners are in the dumps of a level that has them: class, place, the animation per track and the patrol
// a walking one follows; a level without gunners has no such member.
TEST(Runner, DumpsTheGunnersWithTheirTracksAndPatrols) {
    // The same gunner is looked at twice, at 0.2 s while its track 1 plays "shoot" and at 2.0 s
    // when that track is back to "idle" and the gunner has moved. The checks go by index, so they
    // rely on the gunners keeping their order in the dump.
    TempDir dir;
    apptest::WriteText(dir / "dumps.json", R"({"input": [], "dump": [0.2, 2.0]})");
    const auto run = RunChainpop("--headless --level 41 --replay " + (dir / "dumps.json").string() +
                                 " --seed 3 --seconds 2.1 --data-dir " + (dir / "data").string() + " --dump-state " +
                                 (dir / "dump.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto dumps = nlohmann::json::parse(apptest::ReadText(dir / "dump.json"));
    ASSERT_EQ(dumps.size(), 2u);
    const auto& drone = dumps[0]["gunners"][0];
    EXPECT_EQ(drone["class"], "BanOTren3");
    // The nested braces of name and value pairs make a JSON object. Comparing it whole means that
    // an extra track, or an extra member in the patrol below, fails the test too.
    EXPECT_EQ(drone["tracks"], nlohmann::json({{"0", "idle"}, {"1", "shoot"}}));  // its patrol idles on track 0
    EXPECT_EQ(drone["patrol"], nlohmann::json({{"class", "MoveLaser"}, {"speed", 0.6}}));
    EXPECT_EQ(dumps[1]["gunners"][0]["tracks"]["1"], "idle");
    EXPECT_GT(dumps[1]["gunners"][0]["pos"][0].get<double>(), drone["pos"][0].get<double>()) << "walks toward B";
    EXPECT_EQ(dumps[0]["gunners"][1]["class"], "BanSkull");
    EXPECT_EQ(dumps[0]["gunners"][1]["patrol"]["class"], "BossMoi");

    const auto plain = RunChainpop("--headless --level 2 --seconds 1 --seed 3 --data-dir " + (dir / "data2").string() +
                                   " --dump-state " + (dir / "plain.json").string());
    ASSERT_EQ(plain.exitCode, 0) << plain.output;
    EXPECT_FALSE(nlohmann::json::parse(apptest::ReadText(dir / "plain.json"))[0].contains("gunners"));
}

// A shot that defused the ice bomb flies on and may slide into a part of the chain that is rolling back; the
// board must still come calm again, so the cannon goes on firing (a run that kept the board waiting fired 12
// shots and lost).
TEST(Runner, TheCannonGoesOnFiringAfterAShotSlidIntoAPartRollingBack) {
    // The bot plays one fixed seed that leads to the situation described above, so the run repeats
    // exactly. A change to the level, the bot or the dealing of balls can lead it past that
    // situation, and the test would then pass without covering it.
    TempDir dir;
    const auto run = RunChainpop("--headless --autoplay --level 32 --seed 3 --until end --data-dir " +
                                 (dir / "data").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json summary = SummaryOf(run.output);
    // A lower bound rather than an exact count: it has to stay clearly above the 12 shots of a
    // stalled run. Whether the level is won is not checked.
    EXPECT_GE(summary["shots"].get<int>(), 25) << summary.dump();
}
