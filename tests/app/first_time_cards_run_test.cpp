// The first-time cards through the program: with --tutorial the card on screen is listed in the dump's
// "hints" and its OK is tappable by name in a replay; without it a run shows none.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/chainpop_process.h"

namespace {

using apptest::RunChainpop;
using apptest::TempDir;
using json = nlohmann::json;

std::string Level28(const TempDir& dir, const std::string& extra) {
    return "--headless --level 28 --seed 3 --seconds 4 --data-dir " + (dir / "data").string() + " --dump-state " +
           (dir / "dump.json").string() + " " + extra;
}

json Hints(const TempDir& dir) {
    const json last = json::parse(apptest::ReadText(dir / "dump.json")).back();
    return last.contains("hints") ? last["hints"] : json::array();
}

TEST(FirstTimeCardsRun, TheCardOnScreenIsInTheDumpAndItsOkIsTappableByName) {
    TempDir dir;
    const auto run = RunChainpop(Level28(dir, "--tutorial"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Hints(dir), json::array({"Boosters"})) << "the footer's card first, then the countdown's";

    std::ofstream(dir / "ok.json") << R"({"input": [{"at": 1.0, "tap": "card-ok"}], "dump": ["end"]})";
    const auto next = RunChainpop(Level28(dir, "--tutorial --replay " + (dir / "ok.json").string()));
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(Hints(dir), json::array({"CountdownSurvive"}));

    TempDir plain;
    const auto without = RunChainpop(Level28(plain, ""));
    ASSERT_EQ(without.exitCode, 0) << without.output;
    EXPECT_EQ(Hints(plain), json::array());
}

}  // namespace
