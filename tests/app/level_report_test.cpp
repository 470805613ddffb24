// The level report: for a level file, a PNG preview where it is asked for (or beside the file) and one JSON
// line with the level's figures and every profile's results with and without boosters; a file the loader
// refuses is refused with the loader's message and no picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/chainpop_process.h"

namespace {

using apptest::RunChainpop;
using apptest::TempDir;
using json = nlohmann::json;

const std::string kFixtures = CHAINPOP_TEST_FIXTURES;

std::string LastLine(const std::string& text) {
    std::istringstream in(text);
    std::string last;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) last = line;
    return last;
}

bool IsPng(const std::filesystem::path& file) {
    const std::string bytes = apptest::ReadText(file);
    return bytes.size() > 8 && bytes.compare(1, 3, "PNG") == 0;
}

TEST(LevelReport, WritesThePreviewAndOneLineOfFigures) {
    TempDir dir;
    const std::filesystem::path level = dir / "short.json";
    std::filesystem::copy_file(kFixtures + "/levels/runner_short.json", level);

    // Beside the level file by default, and on every profile with and without boosters.
    const auto run = RunChainpop("--level-report " + level.string() + " --seeds 1-2 --jobs 2");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const json report = json::parse(LastLine(run.output));
    EXPECT_EQ(report["png"], (dir / "short.png").string());
    EXPECT_TRUE(IsPng(dir / "short.png"));
    EXPECT_EQ(report["seeds"], 2);
    ASSERT_EQ(report["paths"].size(), 1u);
    EXPECT_GT(report["paths"][0]["length"].get<double>(), 1.0);
    EXPECT_GT(report["paths"][0]["secondsToHole"].get<double>(), 0.0);
    for (const char* profile : {"expert", "skilled", "newcomer"})
        for (const char* boosters : {"boosters", "none"}) {
            const json& figures = report["profiles"][profile][boosters];
            EXPECT_EQ(figures["runs"], 2) << profile << " " << boosters;
            EXPECT_GE(figures["winRate"].get<double>(), 0.0);
            EXPECT_LE(figures["winRate"].get<double>(), 100.0);
            EXPECT_EQ(figures["stars"].size(), 3u);
            EXPECT_TRUE(figures.contains("medianWinSeconds") && figures.contains("medianFallen"));
        }

    // Where --screenshot says.
    const auto named = RunChainpop("--level-report " + level.string() + " --seeds 1 --screenshot " +
                                   (dir / "there.png").string());
    ASSERT_EQ(named.exitCode, 0) << named.output;
    EXPECT_EQ(json::parse(LastLine(named.output))["png"], (dir / "there.png").string());
    EXPECT_TRUE(IsPng(dir / "there.png"));
}

TEST(LevelReport, RefusesABadFileWithTheLoadersMessage) {
    TempDir dir;
    const std::filesystem::path level = dir / "bad.json";
    std::filesystem::copy_file(kFixtures + "/levels/bad_shooter_type.json", level);
    const auto run = RunChainpop("--level-report " + level.string() + " --seeds 1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("member 'shooterType' has value \"Sideways\""), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "bad.png"));
    EXPECT_NE(RunChainpop("--level-report " + level.string() + " --levels 1").exitCode, 0) << "not a sweep";
}

}  // namespace
