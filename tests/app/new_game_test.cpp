// A newcomer's first minutes through the program: the first hint holds the chains at their entries, a run
// without --seed is a new game that says how to play it again, a retry of a level deals new balls while a
// seeded run stays byte for byte the same, and the newcomer bot plays the same game the same way.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/chainpop_process.h"

namespace {

using apptest::RunChainpop;
using apptest::TempDir;
using json = nlohmann::json;

json SummaryOf(const std::string& output) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("{\"level\"", 0) == 0) return json::parse(line);
    ADD_FAILURE() << "no summary line in:\n" << output;
    return {};
}

json Dumps(const TempDir& dir) { return json::parse(apptest::ReadText(dir / "dump.json")); }

// The balls of every chain in a dump, by kind, front first.
std::vector<std::string> Kinds(const json& dump) {
    std::vector<std::string> kinds;
    for (const json& chain : dump["chains"])
        for (const json& ball : chain["balls"]) kinds.push_back(ball["type"]);
    return kinds;
}

std::string Level(int level, const TempDir& dir, const std::string& extra) {
    return "--headless --level " + std::to_string(level) + " --data-dir " + (dir / "data").string() + " --dump-state " +
           (dir / "dump.json").string() + " " + extra;
}

// With nothing pressed the first hint stays up, listed in the dump, and the chains wait at their entries:
// ten seconds in no ball has gone past the first tenth of the path (nothing has rolled in at all).
TEST(NewGame, TheFirstHintHoldsTheChainsAtTheirEntries) {
    TempDir dir;
    const auto run = RunChainpop(Level(1, dir, "--tutorial --seed 5 --seconds 10"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const json last = Dumps(dir).back();
    EXPECT_EQ(last["hints"], json::array({"AimAndFire"}));
    for (const json& chain : last["chains"])
        for (const json& ball : chain["balls"]) EXPECT_LE(ball["pathIndex"].get<int>(), 2) << ball.dump();

    // The hint's button lets them roll.
    std::ofstream(dir / "next.json") << R"({"input": [{"at": 1.0, "tap": "tutorial-next"}], "dump": ["end"]})";
    const auto rolled = RunChainpop(Level(1, dir, "--tutorial --seed 5 --seconds 10 --replay " + (dir / "next.json").string()));
    ASSERT_EQ(rolled.exitCode, 0) << rolled.output;
    EXPECT_FALSE(Kinds(Dumps(dir).back()).empty()) << "the chains never came once the hint went";
}

// Two runs without --seed are two games, and each says its seed, in the summary and in the debug log.
TEST(NewGame, ARunWithoutASeedTakesAFreshOneAndPrintsIt) {
    TempDir a, b;
    const auto first = RunChainpop(Level(2, a, "--seconds 6 --verbose"));
    const auto second = RunChainpop(Level(2, b, "--seconds 6"));
    const json s1 = SummaryOf(first.output);
    const json s2 = SummaryOf(second.output);
    EXPECT_NE(s1["seed"], s2["seed"]);
    const std::string seed = std::to_string(s1["seed"].get<uint64_t>());
    EXPECT_NE(first.output.find("--seed " + seed), std::string::npos) << first.output;

    // The seed printed plays the same game again (level 2 opens with a random wave).
    TempDir c;
    RunChainpop(Level(2, c, "--seconds 6 --seed " + seed));
    EXPECT_EQ(Kinds(Dumps(a).back()), Kinds(Dumps(c).back()));
}

// Pause, replay: the second attempt deals other balls than the first; the whole run stays the same bytes
// for the same seed, and the first attempt is dealt as a seeded run always dealt it.
TEST(NewGame, AReplayDealsNewBallsAndTheSeededRunStaysTheSame) {
    TempDir dir;
    std::ofstream(dir / "retry.json") << R"({"input": [{"at": 6.2, "tap": "pause"}, {"at": 7.0, "tap": "replay"}],
        "dump": [6.0, 13.5]})";
    // Level 2 opens with a random wave: what a seed deals is in sight six seconds in.
    const std::string level2 = "--headless --level 2 --seed 11 --data-dir ";
    const std::string args = level2 + (dir / "data").string() + " --dump-state " + (dir / "dump.json").string() +
                             " --seconds 13.5 --replay " + (dir / "retry.json").string();
    ASSERT_EQ(RunChainpop(args).exitCode, 0);
    const json dumps = Dumps(dir);
    ASSERT_EQ(dumps.size(), 2u);
    const std::vector<std::string> first = Kinds(dumps[0]);
    const std::vector<std::string> second = Kinds(dumps[1]);
    ASSERT_GE(first.size(), 6u);
    ASSERT_GE(second.size(), 6u);
    EXPECT_NE(first, second) << "the retry dealt the very balls of the first attempt";
    const std::string bytes = apptest::ReadText(dir / "dump.json");

    ASSERT_EQ(RunChainpop(args).exitCode, 0);
    EXPECT_EQ(apptest::ReadText(dir / "dump.json"), bytes);

    TempDir plain;
    RunChainpop(level2 + (plain / "data").string() + " --seconds 6 --dump-state " + (plain / "dump.json").string());
    EXPECT_EQ(Kinds(Dumps(plain).back()), first) << "the first attempt of a seeded run is dealt as before";
}

// The newcomer is a player of its own, slower than the expert, and as deterministic: the same seed, the
// same game and the same lines.
TEST(NewGame, TheNewcomerBotPlaysSlowerThanTheExpertAndTheSameEachTime) {
    const std::string sweep = "--headless --autoplay --levels 1 --seeds 2 --jobs 1 --tutorial";
    const auto newcomer = RunChainpop(sweep + " --bot newcomer");
    const auto again = RunChainpop(sweep + " --bot newcomer");
    const auto expert = RunChainpop(sweep);
    ASSERT_EQ(newcomer.exitCode, 0) << newcomer.output;
    EXPECT_EQ(newcomer.output, again.output);
    const json n = SummaryOf(newcomer.output);
    const json x = SummaryOf(expert.output);
    EXPECT_EQ(n["outcome"], "win");
    const double newcomerRate = n["shots"].get<double>() / (n["frames"].get<double>() / 60.0);
    EXPECT_LE(newcomerRate, 1.2) << newcomer.output;
    EXPECT_GT(n["frames"].get<int>(), x["frames"].get<int>()) << newcomer.output << expert.output;
    EXPECT_NE(RunChainpop("--headless --autoplay --level 1 --bot nobody").exitCode, 0);

    // The skilled player sits between them: quicker than the newcomer, never above 2 shots a second.
    const auto skilled = RunChainpop(sweep + " --bot skilled");
    ASSERT_EQ(skilled.exitCode, 0) << skilled.output;
    const json k = SummaryOf(skilled.output);
    EXPECT_EQ(k["outcome"], "win");
    EXPECT_LE(k["shots"].get<double>() / (k["frames"].get<double>() / 60.0), 2.0) << skilled.output;
    EXPECT_LT(k["frames"].get<int>(), n["frames"].get<int>()) << skilled.output << newcomer.output;

    // A sweep's run is the separate process with the same options, --bot and --tutorial included.
    TempDir dir;
    const auto alone = RunChainpop("--headless --autoplay --level 1 --seed 2 --until end --bot newcomer --tutorial "
                                   "--data-dir " + (dir / "data").string());
    EXPECT_EQ(SummaryOf(alone.output), n);
}

}  // namespace
