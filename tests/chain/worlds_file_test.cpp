// The worlds file: the shipped campaign's worlds, every member read, and one clear message for each kind of
// bad file, naming the file, the member and the value.
#include "chain/worlds_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "chain/level_file.h"

namespace {

namespace fs = std::filesystem;

const fs::path kData = CHAINPOP_SOURCE_DATA_DIR;

// Builds one world as JSON text. The strings go in unescaped, so a name with a quote would break
// the text. `extra` lands just before the closing brace and must bring its own leading comma. It
// may repeat a member already written, as the "moon" and "Home" cases do; those count on the later
// value being the one read.
std::string World(const std::string& name, int first, int last, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "first": )" + std::to_string(first) + R"(, "last": )" +
           std::to_string(last) + R"(, "backdrop": "forest", "decorations": "forest", "music": "Grove")" + extra + "}";
}

// Joins ready-made world objects under 'worlds', with a separator only once the list holds
// something.
std::string Worlds(const std::vector<std::string>& worlds) {
    std::string list;
    for (const std::string& w : worlds) list += (list.empty() ? "" : ", ") + w;
    return R"({"worlds": [)" + list + "]}";
}

TEST(WorldsFile, TheCampaignIsSixOrMoreWorldsOfEightToTwelveLevelsCoveringEveryLevelFile) {
    const WorldsLoad load = WorldsFile::LoadFrom(kData);
    // Stops the test on a failed load, since the next line dereferences the worlds.
    ASSERT_TRUE(load) << load.error;
    // The leading :: picks the global type; plain World here would name the helper function above.
    const std::vector<::World>& worlds = *load.worlds;
    ASSERT_GE(worlds.size(), 6u);
    for (const ::World& w : worlds) {
        // Both ends belong to the world, hence the + 1: levels 1 to 10 make 10.
        EXPECT_GE(w.last - w.first + 1, 8) << w.name;
        EXPECT_LE(w.last - w.first + 1, 12) << w.name;
        EXPECT_FALSE(w.intro.empty()) << w.name;
    }
    // Each world has its own look and music.
    for (size_t i = 0; i < worlds.size(); ++i)
        for (size_t j = i + 1; j < worlds.size(); ++j) {
            EXPECT_NE(worlds[i].backdrop, worlds[j].backdrop) << worlds[i].name << " / " << worlds[j].name;
            EXPECT_NE(worlds[i].decorations, worlds[j].decorations) << worlds[i].name << " / " << worlds[j].name;
            EXPECT_NE(worlds[i].music, worlds[j].music) << worlds[i].name << " / " << worlds[j].name;
        }
    // Walks the level files from 1 up to the first number without one, so files after a gap are
    // not looked at.
    for (int level = 1; fs::exists(LevelFile::PathFor(kData / "levels", level)); ++level)
        EXPECT_GE(WorldsFile::IndexOf(worlds, level), 0) << "level " << level << " is in no world";
}

TEST(WorldsFile, ReadsEveryMemberAndFindsTheWorldOfALevel) {
    // The second world is written by hand, with values unlike the helper's fixed ones and no
    // intro, so each member is seen to come from its own world.
    const WorldsLoad load = WorldsFile::Parse(
        Worlds({World("Grove", 1, 3, R"(, "intro": "Trees.")"), R"({"name": "Reef", "first": 4, "last": 9,
                 "backdrop": "ocean", "decorations": "reef", "music": "Reef"})"}),
        "w.json");
    ASSERT_TRUE(load) << load.error;
    const std::vector<::World>& w = *load.worlds;
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].name, "Grove");
    EXPECT_EQ(w[0].intro, "Trees.");
    EXPECT_EQ(w[1].intro, "") << "intro may be left out";
    EXPECT_EQ(w[1].backdrop, "ocean");
    EXPECT_EQ(w[1].decorations, "reef");
    EXPECT_EQ(w[1].music, "Reef");
    // Both ends of each range and the levels just outside: 3 is still in world 0, 4 opens world 1,
    // and 0 and 10 give -1.
    const std::vector<std::pair<int, int>> levels = {{0, -1}, {1, 0}, {3, 0}, {4, 1}, {9, 1}, {10, -1}};
    for (const auto& [level, index] : levels) EXPECT_EQ(WorldsFile::IndexOf(w, level), index) << level;
}

TEST(WorldsFile, RefusesABadFileWithOneLineNamingTheMemberAndValue) {
    struct Case {
        std::string text;
        std::string message;
    };
    // A gap (12 after 10) and an overlap (9 after 10) are both refused, as worlds must follow on
    // without a break. The 91-character intro is one over the limit, and its message shows the
    // value cut to the opening quote and 59 characters, then dots.
    const std::vector<Case> cases = {
        {R"({})", "w.json: member 'worlds' is missing"},
        {R"({"worlds": []})", "w.json: member 'worlds' has value [], expected a list of 1 to 50 worlds"},
        {R"({"worlds": [], "levels": 3})", "w.json: member 'levels' is not known (known members: 'worlds')"},
        {Worlds({World("A", 2, 10)}),
         "w.json: member 'worlds[0].first' has value 2, expected 1 (the first world begins at level 1)"},
        {Worlds({World("A", 1, 10), World("B", 12, 20)}),
         "w.json: member 'worlds[1].first' has value 12, expected 11 (the level after worlds[0].last)"},
        {Worlds({World("A", 1, 10), World("B", 9, 20)}),
         "w.json: member 'worlds[1].first' has value 9, expected 11 (the level after worlds[0].last)"},
        {Worlds({World("A", 1, 0)}),
         "w.json: member 'worlds[0].last' has value 0, expected a level from 'first' (1) to 10000"},
        {Worlds({World("", 1, 5)}), "w.json: member 'worlds[0].name' has value \"\", expected a text of 1 to 24 characters"},
        {Worlds({World("A", 1, 5, R"(, "backdrop": "moon")")}),
         "w.json: member 'worlds[0].backdrop' has value \"moon\", expected one of \"dusk\", \"forest\", \"ocean\", "
         "\"candy\", \"glacier\", \"volcano\""},
        {Worlds({World("A", 1, 5, R"(, "music": "Home")")}),
         "w.json: member 'worlds[0].music' has value \"Home\", expected one of \"Main1\", \"Main2\", \"Main3\", "
         "\"Meadow\", \"Grove\", \"Reef\", \"Sweets\", \"Frost\", \"Ember\""},
        {Worlds({World("A", 1, 5, R"(, "intro": ")" + std::string(91, 'x') + "\"")}),
         "w.json: member 'worlds[0].intro' has value \"" + std::string(59, 'x') +
             "..., expected a text of at most 90 characters"},
        {Worlds({World("A", 1, 5, R"(, "colour": 3)")}), "w.json: member 'worlds[0].colour' is not known"},
        {Worlds({R"({"name": "A", "first": 1, "last": 4})"}), "w.json: member 'worlds[0].backdrop' is missing"},
    };
    for (const Case& c : cases) {
        const WorldsLoad load = WorldsFile::Parse(c.text, "w.json");
        ASSERT_FALSE(load) << c.text;
        // Compares only the start of the error, so a case may leave out the tail of a long
        // message.
        EXPECT_EQ(load.error.substr(0, c.message.size()), c.message) << load.error;
    }
}

TEST(WorldsFile, AFolderWithoutAWorldsFileHasNoWorldsAndABrokenOneIsRefused) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("worlds_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const WorldsLoad none = WorldsFile::LoadFrom(dir);
    ASSERT_TRUE(none) << none.error;
    // A missing file is a successful load with an empty list, unlike a file that can't be parsed.
    EXPECT_TRUE(none.worlds->empty());
    // The unnamed stream closes at the end of this statement, so the cut-off JSON is on disk
    // before the load below.
    std::ofstream(WorldsFile::PathIn(dir)) << R"({"worlds": [)";
    const WorldsLoad broken = WorldsFile::LoadFrom(dir);
    ASSERT_FALSE(broken);
    EXPECT_NE(broken.error.find("worlds.json"), std::string::npos) << broken.error;
    fs::remove_all(dir);
}

TEST(WorldsFile, TheIntroSplitsAtTheSpaceNearestItsMiddle) {
    ::World w;
    // A short text stays whole on the first line although it has spaces, leaving the second empty.
    w.intro = "Short and sweet.";
    EXPECT_EQ(w.IntroLines(), std::make_pair(std::string("Short and sweet."), std::string()));
    // The text has 51 characters, so its middle is about index 25; the space at 24 is nearer than
    // the one at 28. The split drops that space from both lines.
    w.intro = "Enemy gunners, thick ice and the boss of the frost.";
    EXPECT_EQ(w.IntroLines(), std::make_pair(std::string("Enemy gunners, thick ice"), std::string("and the boss of the frost.")));
}

}  // namespace
