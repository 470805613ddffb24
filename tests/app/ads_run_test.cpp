// The ads in the runner: a lost level continued by the test video through named taps, the dumps' `ads`, and
// level runs that keep the ads out unless asked (a sweep never has them).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/chainpop_process.h"

namespace {

using apptest::RunChainpop;
using apptest::TempDir;
using nlohmann::json;

// The replay's timed input was made for this level, so the two fixtures have to change together,
// and the times used in the tests below with them.
const std::string kLevel = std::string(CHAINPOP_TEST_FIXTURES) + "/levels/runner_short.json";
const std::string kReplay = std::string(CHAINPOP_TEST_FIXTURES) + "/replays/runner_short.json";

// The golden replay's input up to its answer to the continue offer, then `tail`. With seed 1 the offer comes at
// the fifth fallen ball (11.9 s) and can be answered from 12.4 s.
std::string ReplayTo(const TempDir& dir, const json& tail, const json& dumps) {
    // The fixture is parsed and altered in memory, then written into the test's own folder, so the
    // shared recording stays as it is.
    json replay = json::parse(apptest::ReadText(kReplay));
    json& input = replay["input"];
    // This drops whatever entry comes last, so the recording must hold at least one entry and end
    // with its answer to the offer. An entry added after that answer would be dropped in its
    // place, and the old answer would still be played before `tail`.
    input.erase(input.end() - 1);  // its answer to the offer
    for (const json& entry : tail) input.push_back(entry);
    // Replaces the dump times of the recording, if it has some, so the dumps come back in the
    // order of this list.
    replay["dump"] = dumps;
    apptest::WriteText(dir / "replay.json", replay.dump());
    return (dir / "replay.json").string();
}

// Gives one entry per dump, in order. A dump without the member gives null, so the comparison
// fails at that place instead of the list becoming shorter.
json Field(const json& dumps, const char* name) {
    json out = json::array();
    for (const json& dump : dumps) out.push_back(dump.value(name, json()));
    return out;
}

TEST(AdsRun, ALostLevelContinuesByTheTestVideoWithNamedTaps) {
    TempDir dir;
    // The first tap comes 0.1 s after the offer can be answered. The dumps at 12.4 and 12.6 stand
    // on either side of it, those at 17.9 and 18.5 on either side of the closing tap.
    const json tail = {{{"at", 12.5}, {"tap", "video"}}, {{"at", 18.0}, {"tap", "close"}}};
    const std::string replay = ReplayTo(dir, tail, {12.4, 12.6, 17.9, 18.5, "end"});
    const auto run = RunChainpop("--headless --ads --level-file " + kLevel + " --seed 1 --until end --replay " +
                                 replay + " --data-dir " + (dir / "data").string() + " --dump-state " +
                                 (dir / "dump.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const json dumps = json::parse(apptest::ReadText(dir / "dump.json"));
    ASSERT_EQ(dumps.size(), 5u);
    // One list for each dump time: the banner alone under the offer, twice the video above it,
    // nothing once play goes on, and at the end of the level the banner again with an
    // interstitial.
    EXPECT_EQ(Field(dumps, "ads"), json::parse(R"([["bigBanner"], ["bigBanner", "rewarded"], ["bigBanner", "rewarded"],
                                                  [], ["bigBanner", "interstitial"]])"));
    EXPECT_EQ(dumps[0]["dialogs"], json({"VideoBack"}));
    EXPECT_EQ(dumps[1]["buttons"], json({"close"})) << "the video covers the offer";
    EXPECT_EQ(dumps[2]["balance"], dumps[0]["balance"]) << "nothing is paid before the end";
    EXPECT_EQ(dumps[3]["dialogs"], json::array()) << "the offer went with the reward";
    EXPECT_EQ(dumps[3]["pauseGame"], false);
    // Compared with the balance before the video, so the test doesn't depend on how many rubies a
    // new player starts with.
    EXPECT_EQ(dumps[3]["balance"].get<int>(), dumps[0]["balance"].get<int>() + 15);
    // The offer came at the fifth fallen ball, and the continue keeps that count instead of
    // starting again from 0.
    EXPECT_EQ(dumps[3]["numBallFallHoles"], 5);
    EXPECT_EQ(dumps[4]["status"], "Completed");
    EXPECT_GT(dumps[4]["numBallFallHoles"].get<int>(), 5) << "played on after the continue";
    EXPECT_GT(dumps[4]["time"].get<double>(), 30.0) << "played on after the continue";
}

TEST(AdsRun, ALevelRunHasNoAdsUnlessAskedAndASweepRefusesThem) {
    TempDir dir;
    // The same tap as in the test above, but without --ads. The dump at 13.0 leaves the tap half a
    // second to take effect and lies before the run's end at 13.5.
    const std::string replay = ReplayTo(dir, {{{"at", 12.5}, {"tap", "video"}}}, {13.0});
    const auto run = RunChainpop("--headless --level-file " + kLevel + " --seed 1 --seconds 13.5 --replay " + replay +
                                 " --data-dir " + (dir / "data").string() + " --dump-state " +
                                 (dir / "dump.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const json dumps = json::parse(apptest::ReadText(dir / "dump.json"));
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["ads"], json::array());
    EXPECT_EQ(dumps[0]["dialogs"], json({"VideoBack"})) << "no video came, the offer stays";

    const auto sweep = RunChainpop("--headless --autoplay --levels 1 --ads");
    // A crash would give a code other than 0 as well; the option's name in the output shows that
    // the program refused it.
    EXPECT_NE(sweep.exitCode, 0);
    EXPECT_NE(sweep.output.find("--ads"), std::string::npos) << sweep.output;
    const auto root = RunChainpop("--headless --frames 1 --config-root ftp://config.example/");
    EXPECT_NE(root.exitCode, 0);
    EXPECT_NE(root.output.find("--config-root"), std::string::npos) << root.output;
}

TEST(AdsRun, ARunFromTheHomeScreenShowsTheBigBannerOnItsDialogs) {
    TempDir dir;
    // The back key at 1.0 opens the dialog with the no and yes buttons, so the first dump shows
    // the home screen without an ad and the second the dialog with the banner. No --ads is passed:
    // a run from the home screen has its ads without it.
    apptest::WriteText(dir / "replay.json", R"({"input": [{"at": 1.0, "key": "back"}], "dump": [0.9, 2.0]})");
    const auto run = RunChainpop("--headless --seconds 2 --replay " + (dir / "replay.json").string() + " --data-dir " +
                                 (dir / "data").string() + " --dump-state " + (dir / "dump.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const json dumps = json::parse(apptest::ReadText(dir / "dump.json"));
    EXPECT_EQ(Field(dumps, "ads"), json::parse(R"([[], ["bigBanner"]])"));
    EXPECT_EQ(dumps[1]["buttons"], json({"no", "yes"})) << "the banner leaves the answers tappable";
}

}  // namespace
