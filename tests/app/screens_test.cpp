// The runner on the screens around the match: taps on named buttons, dumps that show the scene, its dialogs
// and the buttons a tap reaches, runs from the home screen, and the frame statistics.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/chainpop_process.h"

namespace {

using apptest::RunChainpop;
using apptest::TempDir;
using nlohmann::json;

const std::string kLevel = std::string(CHAINPOP_TEST_FIXTURES) + "/levels/runner_short.json";
// The game scene's own buttons: the booster footer and the pause button.
const std::vector<std::string> kGameButtons = {"booster-0", "booster-1", "booster-2", "booster-3", "booster-4", "pause"};
const std::vector<std::string> kPauseButtons = {"aim-guide", "close", "map", "music", "replay", "resume", "sound"};
// What a dump holds only in the game scene.
const char* const kMatchFields[] = {"level",     "status",      "isWin",          "score",   "stars",
                                    "numBallFallHoles", "numCompletePaths", "gameStates", "pauseGame",
                                    "shooter",   "chains"};

// Writes `replay` into dir and runs it with `args`, the dumps going to dir/dump.json.
apptest::ProcessResult RunReplay(const TempDir& dir, const std::string& replay, const std::string& args) {
    apptest::WriteText(dir / "replay.json", replay);
    return RunChainpop("--headless " + args + " --replay " + (dir / "replay.json").string() + " --data-dir " +
                       (dir / "data").string() + " --dump-state " + (dir / "dump.json").string());
}

json Dumps(const TempDir& dir) { return json::parse(apptest::ReadText(dir / "dump.json")); }

std::vector<std::string> Lines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(Screens, ATapPressesTheNamedButtonAndTheDumpsShowTheDialogOverTheGame) {
    TempDir dir;
    const auto run = RunReplay(dir, R"({"input": [{"at": 1.0, "tap": "pause"}, {"at": 3.0, "tap": "resume"}],
                                        "dump": [0.9, 2.0, 4.0]})",
                               "--level-file " + kLevel + " --seconds 4");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const json dumps = Dumps(dir);
    ASSERT_EQ(dumps.size(), 3u);
    for (const json& dump : dumps) {
        EXPECT_EQ(dump["scene"], 2);
        for (const char* field : kMatchFields) EXPECT_TRUE(dump.contains(field)) << field;
    }
    EXPECT_EQ(dumps[0]["dialogs"], json::array());
    EXPECT_EQ(dumps[0]["buttons"], json(kGameButtons));
    // The pause dialog open: its buttons only, the pause button lies behind its overlay; the game halted.
    EXPECT_EQ(dumps[1]["dialogs"], json({"Pause"}));
    EXPECT_EQ(dumps[1]["buttons"], json(kPauseButtons));
    EXPECT_EQ(dumps[1]["pauseGame"], true);
    EXPECT_EQ(dumps[2]["dialogs"], json::array());
    EXPECT_EQ(dumps[2]["buttons"], json(kGameButtons));
    EXPECT_EQ(dumps[2]["pauseGame"], false);
}

TEST(Screens, ARunFromTheHomeScreenTapsItsDialogsAndDumpsWithoutTheMatch) {
    TempDir dir;
    // The back key opens the quit dialog; "no" keeps the game.
    const auto run = RunReplay(dir, R"({"input": [{"at": 0.5, "key": "back"}, {"at": 2.0, "tap": "no"}],
                                        "dump": [0.4, 1.5, "end"]})",
                               "--seconds 3");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const json dumps = Dumps(dir);
    ASSERT_EQ(dumps.size(), 3u);
    const std::vector<int> frames = {24, 90, 180};
    for (size_t i = 0; i < dumps.size(); ++i) {
        const json& dump = dumps[i];
        EXPECT_EQ(dump["frame"], frames[i]);
        EXPECT_EQ(dump["scene"], 0);
        EXPECT_TRUE(dump["buttons"].is_array());
        for (const char* field : kMatchFields) EXPECT_FALSE(dump.contains(field)) << field;
        EXPECT_EQ(dump["balance"], 10);
        EXPECT_EQ(dump["boosters"], json({2, 2, 2, 2, 2}));
    }
    EXPECT_EQ(dumps[0]["dialogs"], json::array());
    EXPECT_EQ(dumps[1]["dialogs"], json({"QuitGame"}));
    EXPECT_EQ(dumps[1]["buttons"], json({"no", "yes"}));
    // Where they are, in the screen's pixels (720 x 1280): the answers below the big banner in the middle.
    const json& rects = dumps[1]["rects"];
    EXPECT_EQ(rects["ads"], json::parse(R"({"bigBanner": [200.0, 590.0, 320.0, 100.0]})"));
    ASSERT_EQ(rects["buttons"].size(), 2u);
    for (const char* answer : {"yes", "no"}) {
        const json& r = rects["buttons"][answer];
        ASSERT_EQ(r.size(), 4u) << answer;
        EXPECT_GT(r[1].get<double>(), 690.0) << answer;
        EXPECT_LT(r[1].get<double>() + r[3].get<double>(), 1280.0) << answer;
    }
    EXPECT_EQ(dumps[0]["rects"]["ads"], json::object());
    EXPECT_EQ(dumps[2]["dialogs"], json::array());
    json summary = json::parse(Lines(run.output).back());
    EXPECT_TRUE(summary["seed"].is_number_unsigned()) << "a run without --seed names the seed it took";
    summary.erase("seed");
    EXPECT_EQ(summary, json::parse(R"({"balance":10,"frames":180,"scene":"HomeScene","stars":0,"unlocked":1})"));

    // Without a replay: one dump at the end.
    TempDir plain;
    const auto one = RunChainpop("--headless --frames 30 --data-dir " + (plain / "data").string() +
                                 " --dump-state " + (plain / "dump.json").string());
    ASSERT_EQ(one.exitCode, 0) << one.output;
    const json end = Dumps(plain);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0]["frame"], 30);
    EXPECT_EQ(end[0]["scene"], 0);

    // A tap on what is not there stops the run with the entry and its time, as in a level.
    TempDir refused;
    const auto missing = RunReplay(refused, R"({"input": [{"at": 0.5, "tap": "cannon"}]})", "--seconds 1");
    EXPECT_EQ(missing.exitCode, 1) << missing.output;
    EXPECT_NE(missing.output.find("input[0]: tap \"cannon\" at 0.5000 s, but the scene has no cannon at that time"),
              std::string::npos)
        << missing.output;
}

TEST(Screens, TheBotWithoutALevelStartsTheCampaignAtTheHomeScreen) {
    TempDir dir;
    const auto run = RunChainpop("--headless --autoplay --seconds 1 --data-dir " + (dir / "data").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const json summary = json::parse(Lines(run.output).back());
    EXPECT_FALSE(summary.contains("level")) << run.output;
    EXPECT_EQ(summary["frames"], 60);
    EXPECT_EQ(summary["unlocked"], 1);
    EXPECT_EQ(summary["stars"], 0);
}

TEST(Screens, FrameStatsComeAsOneLineAfterTheSummary) {
    TempDir dir;
    const std::string data = " --data-dir " + (dir / "data").string();
    struct Case {
        const char* what;
        std::string args;
        bool window;
    };
    const Case cases[] = {
        {"headless", "--headless --level-file " + kLevel + " --frames 30 --frame-stats" + data, false},
        {"window", "--frames 30 --frame-stats" + data, true},
    };
    for (const Case& c : cases) {
        const auto run = RunChainpop(c.args);
        ASSERT_EQ(run.exitCode, 0) << c.what << "\n" << run.output;
        std::vector<std::string> lines = Lines(run.output);
        std::erase_if(lines, [](const std::string& line) { return line.empty() || line[0] != '{'; });
        ASSERT_EQ(lines.size(), c.window ? 1u : 2u) << c.what << "\n" << run.output;
        if (!c.window) {
            EXPECT_EQ(lines[0].rfind("{\"level\"", 0), 0u) << run.output;
        }
        const auto line = nlohmann::ordered_json::parse(lines.back());  // the members in their written order
        ASSERT_EQ(line.size(), 1u) << lines.back();
        const auto& stats = line["frameStats"];
        std::vector<std::string> keys;
        for (const auto& [key, value] : stats.items()) keys.push_back(key);
        std::vector<std::string> expected{"steps", "frames", "medianMs", "p99Ms", "maxMs", "firstFrameMs", "cpuPerWall"};
        if (c.window)  // what drawing cost
            expected.insert(expected.end(),
                            {"drawCallsMedian", "drawCallsMax", "blendedScreensMedian", "blendedScreensMax", "firstStepMs"});
        EXPECT_EQ(keys, expected) << c.what;
        EXPECT_EQ(stats["steps"], 30) << c.what;
        // Headless, each frame is one step; a window may draw frames that step nothing.
        if (c.window) {
            EXPECT_GE(stats["frames"].get<int>(), 2) << c.what;
        } else {
            EXPECT_EQ(stats["frames"], 30) << c.what;
        }
        const double median = stats["medianMs"].get<double>(), p99 = stats["p99Ms"].get<double>();
        EXPECT_GE(median, 0.0) << c.what;
        EXPECT_LE(median, p99) << c.what;
        EXPECT_LE(p99, stats["maxMs"].get<double>()) << c.what;
        EXPECT_GT(stats["cpuPerWall"].get<double>(), 0.0) << c.what;
        if (c.window) {
            // The home screen draws its backdrop, title, chain and buttons: some blending, at least the clear.
            EXPECT_GE(stats["drawCallsMedian"].get<double>(), 1.0);
            EXPECT_LE(stats["drawCallsMedian"].get<double>(), stats["drawCallsMax"].get<double>());
            EXPECT_GT(stats["blendedScreensMax"].get<double>(), 0.0);
        }
    }
}

// The whole game through its screens: home, map, levels, the level-complete dialog's next and replay. A
// quarter of an hour of play gets well into the campaign, and what it stored is what the next run finds.
// A level the campaign cannot play ends the run with the loader's message and exit code 1, whether it is the
// first (level 1) or the one after a won level (level 2: the dialog has no "next" into it, and the map refuses it).
TEST(Screens, TheCampaignEndsWithTheLoadersMessageAtALevelItCannotPlay) {
    for (int broken : {1, 2}) {
        SCOPED_TRACE(broken);
        TempDir dir;
        const std::filesystem::path content = dir / "content";
        std::filesystem::copy(CHAINPOP_SOURCE_DATA_DIR, content, std::filesystem::copy_options::recursive);
        const std::filesystem::path level = content / "levels" / ("Level_" + std::to_string(broken) + ".json");
        apptest::WriteText(level, R"({"speed": "fast"})");
        const auto run = RunChainpop("--headless --autoplay --seconds 300 --content-dir " + content.string() +
                                     " --data-dir " + (dir / "data").string());
        EXPECT_EQ(run.exitCode, 1) << run.output;
        const std::string why = level.string() + ": member 'speed' has value \"fast\", expected a number";
        EXPECT_NE(run.output.find("chainpop: level " + std::to_string(broken) + ": " + why + "\n"), std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("{\"balance\""), std::string::npos) << "no summary of a run that failed";
    }
}

// A broken worlds file stops the program before any scene, in a level run as in the campaign, with its one line.
TEST(Screens, ABrokenWorldsFileStopsTheProgramWithItsMessage) {
    TempDir dir;
    const std::filesystem::path content = dir / "content";
    std::filesystem::copy(CHAINPOP_SOURCE_DATA_DIR, content, std::filesystem::copy_options::recursive);
    apptest::WriteText(content / "worlds.json", R"({"worlds": [{"name": "A", "first": 2, "last": 9, "backdrop": "dusk",
        "decorations": "meadow", "music": "Meadow"}]})");
    for (const std::string mode : {"--autoplay --seconds 5", "--level 3 --seconds 1"}) {
        SCOPED_TRACE(mode);
        const auto run = RunChainpop("--headless " + mode + " --content-dir " + content.string() + " --data-dir " +
                                     (dir / "data").string());
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find((content / "worlds.json").string() +
                                  ": member 'worlds[0].first' has value 2, expected 1 (the first world begins at level 1)"),
                  std::string::npos)
            << run.output;
    }
}

TEST(Screens, TheCampaignPlaysOnThroughTheScreensAndItsProgressIsKept) {
    TempDir dir;
    const std::string data = " --data-dir " + (dir / "data").string();
    auto summaryOf = [](const std::string& output) {
        for (const std::string& line : Lines(output))
            if (line.rfind("{\"balance\"", 0) == 0) return json::parse(line);
        return json();
    };
    const auto campaign = RunChainpop("--headless --autoplay --seconds 900" + data);
    ASSERT_EQ(campaign.exitCode, 0) << campaign.output;
    const json played = summaryOf(campaign.output);
    ASSERT_TRUE(played.is_object()) << campaign.output;
    EXPECT_GE(played["unlocked"].get<int>(), 6) << campaign.output;
    EXPECT_GE(played["stars"].get<int>(), played["unlocked"].get<int>() - 1) << "at least a star per level passed";

    const auto next = RunChainpop("--headless --seconds 1" + data);
    ASSERT_EQ(next.exitCode, 0) << next.output;
    const json home = summaryOf(next.output);
    EXPECT_EQ(home["scene"], "HomeScene");
    EXPECT_EQ(home["unlocked"], played["unlocked"]);
    EXPECT_EQ(home["stars"], played["stars"]);
}

// The skilled player out of boosters and rubies watches the map's video to its end (15 rubies) and buys the
// booster it reaches for first (10) before it plays; with the rubies at hand it only buys.
TEST(Screens, TheSkilledPlayerOutOfBoostersEarnsAndBuysMoreOnTheMap) {
    for (const auto& [rubies, balance] : {std::pair{0, 5}, std::pair{12, 2}}) {
        TempDir dir;
        const auto run = RunChainpop("--headless --autoplay --bot skilled --boosters 0 --dev-unlock 5 --seconds 12 "
                                     "--seed 3 --dev-ruby " + std::to_string(rubies) + " --data-dir " +
                                     (dir / "data").string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const json summary = json::parse(Lines(run.output).back());
        EXPECT_EQ(summary["scene"], "GameScene") << run.output;
        EXPECT_EQ(summary["balance"], balance) << "rubies " << rubies;
    }
}
