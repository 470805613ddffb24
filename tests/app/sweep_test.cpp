// Sweeps: many (level, seed) runs in one process must print exactly what separate processes print, in order,
// followed by the per-level table; bad lists and pointless combinations are refused; the player's data is
// never touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/chainpop_process.h"

namespace {

using apptest::RunChainpop;
using apptest::TempDir;

// getline drops the newline, so the one that ends the output adds no empty entry, while a blank
// line in between stays as one: "a\n\nb\n" gives "a", "", "b". That makes back() the last line
// printed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The last line a separate `--level L --seed S --autoplay --until end` process prints, on a fresh store.
std::string SeparateRunLine(int level, int seed) {
    TempDir dir;
    const auto run = RunChainpop("--headless --level " + std::to_string(level) + " --seed " + std::to_string(seed) +
                                 " --autoplay --until end --data-dir " + (dir / "data").string());
    // An EXPECT, since gtest's ASSERT macros return without a value and don't compile in a
    // function that returns a string. A failed run is recorded here and the function carries on.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> lines = Lines(run.output);
    // back() on an empty vector is undefined, so a run that printed nothing gives an empty string.
    return lines.empty() ? "" : lines.back();
}

// is_directory goes first because is_empty throws on a path that does not exist; a folder that has
// gone counts as not empty.
bool IsEmptyFolder(const std::filesystem::path& dir) {
    return std::filesystem::is_directory(dir) && std::filesystem::is_empty(dir);
}

}  // namespace

// One thread running every engine in turn and several threads at once must both match separate processes:
// a value shared between engines, or left behind by the previous one, shows here as a differing line.
TEST(Sweep, PrintsWhatSeparateProcessesPrintInLevelThenSeedOrder) {
    std::vector<std::string> expected;
    // The map keeps its levels ascending, the order in which the sweep's table lists them.
    std::map<int, std::pair<std::vector<int>, int>> table;  // level -> seeds won, best score
    int wins = 0;
    // Expected order as (level, seed): (1,2), (1,3), (3,2), (3,3). The sweep below gets both lists
    // backwards, as 3,1 and 3,2, so it matches only if it sorts them.
    for (int level : {1, 3})
        for (int seed : {2, 3}) {
            expected.push_back(SeparateRunLine(level, seed));
            const auto summary = nlohmann::json::parse(expected.back());
            // Bound by reference, so the updates land in the map. The first access creates an
            // empty list and score 0, which gives a level without a win its row too, with
            // "won":[].
            auto& [won, best] = table[level];
            if (summary["outcome"] == "win") {
                won.push_back(seed);
                ++wins;
            }
            best = std::max(best, summary["score"].get<int>());
        }
    for (const auto& [level, row] : table) {
        // The lines are compared as text, so the member order counts: ordered_json keeps the order
        // of insertion, where plain json would sort bestScore ahead of level.
        nlohmann::ordered_json line;
        line["level"] = level;
        line["won"] = row.first;
        line["bestScore"] = row.second;
        expected.push_back(line.dump());
    }
    // Then the profile's total: every run started with a new player's boosters (no --boosters).
    nlohmann::ordered_json total;
    total["bot"] = "expert";
    total["boosters"] = nullptr;
    total["won"] = wins;
    // Two levels times two seeds; this changes with the loops above.
    total["runs"] = 4;
    expected.push_back(total.dump());
    for (const char* jobs : {"1", "3"}) {
        const auto sweep = RunChainpop(std::string("--headless --autoplay --levels 3,1 --seeds 3,2 --jobs ") + jobs);
        ASSERT_EQ(sweep.exitCode, 0) << sweep.output;
        // Compares number, order and text of the lines at once: four runs, two table rows and the
        // total make seven, and an extra line fails as well.
        EXPECT_EQ(Lines(sweep.output), expected) << "--jobs " << jobs;
    }
}

TEST(Sweep, AMissingLevelStopsItBeforeAnyRun) {
    const auto run = RunChainpop("--headless --autoplay --levels 1,999");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("level 999: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Level_999.json"), std::string::npos) << run.output;
    // Level 1 comes first in the list and could be played, so the absence of its line shows that
    // the whole list is checked before the first run.
    EXPECT_EQ(run.output.find("{\"level\""), std::string::npos) << run.output;
}

// The data folder comes from HOME / XDG_DATA_HOME: a plain level run fills it, a sweep must leave it empty.
TEST(Sweep, NeverWritesTheUsersDataFolder) {
    TempDir home;
    for (const char* folder : {"home", "xdg", "cwd"}) std::filesystem::create_directories(home / folder);
    const std::string shell = "cd " + (home / "cwd").string() + " && HOME=" + (home / "home").string() +
                              " XDG_DATA_HOME=" + (home / "xdg").string();

    // Runs without --data-dir, which a sweep refuses, so only the environment and the working
    // directory set above could lead it to a folder.
    const auto sweep = RunChainpop("--headless --autoplay --levels 1 --seeds 1", shell);
    ASSERT_EQ(sweep.exitCode, 0) << sweep.output;
    EXPECT_TRUE(IsEmptyFolder(home / "xdg"));
    EXPECT_TRUE(IsEmptyFolder(home / "home"));
    EXPECT_TRUE(IsEmptyFolder(home / "cwd"));

    // The counter-check: without it, the empty folders would prove nothing if data went elsewhere.
    // It has to come last, because it fills the folder the sweep must leave empty.
    const auto single = RunChainpop("--headless --level 1 --frames 1", shell);
    ASSERT_EQ(single.exitCode, 0) << single.output;
    EXPECT_FALSE(IsEmptyFolder(home / "xdg")) << "the folders above are not where a run keeps its data";
}

struct RefusedSweep {
    // Becomes the end of the gtest test name, so it must be unique in the table and hold no spaces
    // or dashes.
    const char* name;
    const char* args;      // after --headless
    const char* message;   // the first line of the output
};

class RefusedSweepOptions : public testing::TestWithParam<RefusedSweep> {};

TEST_P(RefusedSweepOptions, AreNamedOnTheFirstLine) {
    const RefusedSweep& bad = GetParam();
    const auto run = RunChainpop(std::string("--headless ") + bad.args);
    EXPECT_NE(run.exitCode, 0) << run.output;
    const std::vector<std::string> lines = Lines(run.output);
    ASSERT_FALSE(lines.empty());
    // Only the first line must match exactly; whatever follows it is free to change.
    EXPECT_EQ(lines.front(), bad.message) << run.output;
    EXPECT_EQ(run.output.find("{\"level\""), std::string::npos) << "a refused sweep must not run:\n" << run.output;
}

// Each row breaks one rule. In Twice, 2,1-3 expands to 2,1,2,3 and so repeats 2. WithAReplay also
// lacks --autoplay, yet expects the replay message, which pins that the exclusion is reported
// ahead of the missing bot.
INSTANTIATE_TEST_SUITE_P(
    Sweep, RefusedSweepOptions,
    testing::Values(
        RefusedSweep{"Backwards", "--autoplay --levels 5-3", "--levels 5-3: the range 5-3 runs backwards"},
        RefusedSweep{"LevelZero", "--autoplay --levels 0-2", "--levels 0-2: 0 is below 1"},
        RefusedSweep{"NotANumber", "--autoplay --seeds 1-x", "--seeds 1-x: '1-x' is neither a number nor a range A-B"},
        RefusedSweep{"EmptyItem", "--autoplay --seeds 1,,2", "--seeds 1,,2: '' is neither a number nor a range A-B"},
        RefusedSweep{"Negative", "--autoplay --seeds=-2", "--seeds -2: '-2' is neither a number nor a range A-B"},
        RefusedSweep{"Twice", "--autoplay --levels 2,1-3", "--levels 2,1-3: 2 is listed twice"},
        RefusedSweep{"TooMany", "--autoplay --seeds 1-200000", "--seeds 1-200000: lists more than 100000 numbers"},
        RefusedSweep{"LevelTooLarge", "--autoplay --levels 3000000000",
                     "--levels 3000000000: 3000000000 is above 2147483647"},
        RefusedSweep{"WithoutTheBot", "--levels 1", "--levels: needs --autoplay (the bot plays a sweep)"},
        RefusedSweep{"WithALevel", "--autoplay --levels 1 --level 2", "--level excludes --levels"},
        RefusedSweep{"WithASeed", "--autoplay --seeds 1 --seed 2", "--seed excludes --seeds"},
        RefusedSweep{"WithADump", "--autoplay --levels 1 --dump-state d.json", "--dump-state excludes --levels"},
        RefusedSweep{"WithAScreenshot", "--autoplay --levels 1 --screenshot s.png", "--screenshot excludes --levels"},
        RefusedSweep{"WithADataFolder", "--autoplay --levels 1 --data-dir d", "--data-dir excludes --levels"},
        RefusedSweep{"WithFrameStats", "--autoplay --levels 1 --frame-stats", "--frame-stats excludes --levels"},
        RefusedSweep{"WithAStepLimit", "--autoplay --levels 1 --frames 10", "--frames excludes --levels"},
        RefusedSweep{"WithAReplay", "--levels 1 --replay r.json", "--replay excludes --levels"},
        RefusedSweep{"JobsAlone", "--autoplay --level 1 --jobs 2", "--jobs: needs a sweep (--levels or --seeds)"},
        RefusedSweep{"NoJobs", "--autoplay --levels 1 --jobs 0", "--jobs 0: expected a whole number from 1 to 1024"}),
    [](const testing::TestParamInfo<RefusedSweep>& info) { return std::string(info.param.name); });

// Stands outside the table because the parameterized test puts --headless in front of every row.
TEST(Sweep, NeedsHeadless) {
    const auto run = RunChainpop("--autoplay --levels 1");
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_EQ(Lines(run.output).front(), "--levels: needs --headless") << run.output;
}
