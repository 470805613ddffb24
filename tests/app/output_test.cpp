// What a run writes: its summary lines alone on standard output in every run mode, the debug log on standard
// error only when asked for (--verbose, CHAINPOP_VERBOSE), and a fault the player must hear of on standard
// error whether asked for or not.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/chainpop_process.h"

namespace {

using apptest::RunChainpopApart;
using apptest::TempDir;

const std::string kLevel = std::string(CHAINPOP_TEST_FIXTURES) + "/levels/runner_short.json";
// No sound card's complaints from the audio library, nor a display's, and no debug log from the caller's
// environment: what is left on standard error is the game's.
const std::string kQuiet = "env -u CHAINPOP_VERBOSE SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool HasLine(const std::string& text, const std::string& line) {
    for (const std::string& l : Lines(text))
        if (l == line) return true;
    return false;
}

}  // namespace

TEST(Output, EveryRunModePrintsItsSummaryAloneAndTheDebugLogOnlyWhenAsked) {
    // Each run names its seed, so that the quiet and the verbose run are the same game.
    struct Case {
        const char* what;
        std::string args;  // a sweep takes no --data-dir
        size_t summaryLines;
        std::vector<std::string> logged;  // debug lines the run writes
    };
    const Case cases[] = {
        {"home screen", "--headless --seed 1 --frames 120 --data-dir", 1, {"TileManHInh1.78", "OnInitialized: PASS"}},
        {"level run", "--headless --seed 1 --level-file " + kLevel + " --until end --autoplay --data-dir", 1,
         {"OnInitialized: PASS"}},
        {"sweep", "--headless --autoplay --levels 1 --seeds 1", 3, {}},  // the run, the level, the total
        {"campaign", "--headless --seed 1 --autoplay --seconds 20 --data-dir", 1, {"TileManHInh1.78"}},
        {"window", "--seed 1 --frames 30 --data-dir", 0, {"TileManHInh1.78", "On Application Pause"}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const bool store = c.args.ends_with("--data-dir");
        const auto run = [&](const std::string& name, const std::string& more, const std::string& shell) {
            return RunChainpopApart(c.args + (store ? " " + (dir / name).string() : "") + more, dir / (name + ".err"),
                                    shell);
        };
        const auto quiet = run("quiet", "", kQuiet);
        ASSERT_EQ(quiet.exitCode, 0) << c.what << "\n" << quiet.out << quiet.err;
        EXPECT_EQ(quiet.err, "") << c.what;
        const std::vector<std::string> lines = Lines(quiet.out);
        EXPECT_EQ(lines.size(), c.summaryLines) << c.what << "\n" << quiet.out;
        for (const std::string& line : lines) EXPECT_TRUE(line.starts_with("{")) << c.what << ": " << line;

        const auto verbose = run("verbose", " --verbose", kQuiet);
        const auto byEnvironment = run("environment", "", kQuiet + " CHAINPOP_VERBOSE=1");
        for (const auto* shown : {&verbose, &byEnvironment}) {
            ASSERT_EQ(shown->exitCode, 0) << c.what << "\n" << shown->out << shown->err;
            EXPECT_EQ(shown->out, quiet.out) << c.what << ": the debug log never goes to standard output";
            for (const std::string& line : c.logged) EXPECT_TRUE(HasLine(shown->err, line)) << c.what << ": " << line;
        }
    }
}

// A settings store that cannot keep the progress says so on standard error, and the run goes on.
TEST(Output, AStoreThatCannotKeepTheProgressSaysSoUnasked) {
    TempDir dir;
    apptest::WriteText(dir / "file", "");
    const auto run = RunChainpopApart("--headless --frames 10 --data-dir " + (dir / "file" / "data").string(),
                                      dir / "err", kQuiet);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Lines(run.out).size(), 1u) << run.out;
    EXPECT_NE(run.err.find("Settings store: cannot create the folder " + (dir / "file" / "data").string()),
              std::string::npos)
        << run.err;
}
