// Level files: every member read by name, absent members at their defaults, and one clear message for each
// kind of bad file (fixtures in tests/fixtures/levels).
#include "chain/level_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(CHAINPOP_TEST_FIXTURES) / "levels";

LevelLoad LoadFixture(const std::string& name) { return LevelFile::Load(kFixtures / name); }

TEST(LevelFileTest, ReadsEveryMember) {
    const LevelLoad load = LoadFixture("full.json");
    ASSERT_TRUE(load) << load.error;
    const Attacks& level = *load.attacks;
    EXPECT_FLOAT_EQ(level.speed, 0.7f);
    EXPECT_EQ(level.numPaths, 2);
    EXPECT_EQ(level.maxSameBalls, 3);
    EXPECT_EQ(level.sameBallCoef, 150);
    EXPECT_EQ(level.itemConfig.maxItems, 2);
    EXPECT_FLOAT_EQ(level.itemConfig.randomCoef, 12.5f);
    EXPECT_EQ(level.itemConfig.minExplodeBalls, 6);
    EXPECT_FLOAT_EQ(level.itemConfig.gapTime, 9.0f);
    EXPECT_EQ(level.colorball, 6);
    ASSERT_EQ(level.attacks.size(), 2u);
    EXPECT_EQ(level.attacks[0].listBalls, "1 1 2 h 3i2");
    EXPECT_FLOAT_EQ(level.attacks[0].delay, 0.0f);
    const Attack& random = level.attacks[1];
    EXPECT_TRUE(random.IsRandom());
    EXPECT_EQ(random.ballFrom, 20);
    EXPECT_EQ(random.ballTo, 30);
    EXPECT_EQ(random.numHidden, 2);
    EXPECT_EQ(random.numBlack, 1);
    EXPECT_EQ(random.numGhost, 3);
    EXPECT_EQ(random.numStone, 4);
    EXPECT_FLOAT_EQ(random.delay, 4.5f);
    EXPECT_EQ(level.shooterType, ShooterType::Down);
    EXPECT_EQ(level.cannonPosition, glm::vec3(0.5f, -4.8f, 0.0f));  // z may be left out
    EXPECT_EQ(level.quad, "ocean");
    ASSERT_EQ(level.paths.size(), 2u);
    EXPECT_EQ(level.paths[0], (PathNodes{{-3.2f, 5.0f, 0}, {2.8f, 4.2f, 0}, {0, 0.5f, 0}}));
    EXPECT_EQ(level.paths[1], (PathNodes{{1, 1, 0}}));
    EXPECT_EQ(level.score, 4200);
    EXPECT_EQ(level.pointShield, 800);
    EXPECT_TRUE(level.IsKhien);
    EXPECT_EQ(level.SoLuongKhien, 3);
    EXPECT_FLOAT_EQ(level.time_min, 2.5f);
    EXPECT_FLOAT_EQ(level.time_max, 6.0f);
}

TEST(LevelFileTest, AbsentMembersKeepTheDefaultsOfANewRecord) {
    const LevelLoad load = LoadFixture("minimal.json");
    ASSERT_TRUE(load) << load.error;
    const Attacks& level = *load.attacks;
    const Attacks fresh;
    EXPECT_EQ(level.speed, fresh.speed);
    EXPECT_EQ(level.numPaths, fresh.numPaths);
    EXPECT_EQ(level.maxSameBalls, fresh.maxSameBalls);
    EXPECT_EQ(level.sameBallCoef, fresh.sameBallCoef);
    EXPECT_EQ(level.itemConfig.maxItems, fresh.itemConfig.maxItems);
    EXPECT_EQ(level.itemConfig.gapTime, fresh.itemConfig.gapTime);
    EXPECT_EQ(level.colorball, fresh.colorball);
    EXPECT_TRUE(level.attacks.empty());
    EXPECT_EQ(level.shooterType, fresh.shooterType);
    EXPECT_EQ(level.quad, "");
    EXPECT_EQ(level.score, fresh.score);
    EXPECT_EQ(level.pointShield, fresh.pointShield);
    EXPECT_EQ(level.IsKhien, fresh.IsKhien);
    EXPECT_TRUE(level.objects.empty());
}

TEST(LevelFileTest, ShooterTypeByNumber) {
    const LevelLoad load = LoadFixture("shooter_type_number.json");
    ASSERT_TRUE(load) << load.error;
    EXPECT_EQ(load.attacks->shooterType, ShooterType::Up);
}

TEST(LevelFileTest, RefusesBadFilesNamingFileMemberAndValue) {
    struct Case {
        const char* file;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {"no_such_level.json", {"file not found"}},
        {"malformed.json", {"parse error", "line"}},
        {"not_an_object.json", {"JSON object", "[1,2,3]"}},
        {"unknown_member.json", {"'sped'", "not known", "'speed'"}},
        {"unknown_item_member.json", {"'itemConfig.maxItem'", "not known", "'maxItems'"}},
        {"unknown_attack_member.json", {"'attacks[1].listBall'", "not known"}},
        {"wrong_type_speed.json", {"'speed'", "\"fast\"", "a number"}},
        {"wrong_type_ball_to.json", {"'attacks[0].ballTo'", "2.5", "an integer"}},
        {"wrong_type_flag.json", {"'IsKhien'", "1", "true or false"}},
        {"wrong_type_node.json", {"'paths[0][1][1]'", "\"x\""}},
        {"bad_shooter_type.json", {"'shooterType'", "\"Sideways\"", "\"Rotate\""}},
        {"bad_quad.json", {"'quad'", "\"space\"", "\"dusk\""}},
        {"empty_path.json", {"'paths[1]'", "[]", "at least one node"}},
        {"three_paths.json", {"'paths'", "at most 2"}},
        {"num_paths_mismatch.json", {"'numPaths'", "2", "(1)"}},
        {"no_paths.json", {"'paths' is missing"}},
        {"colorball_zero.json", {"'colorball'", "0", "from 1 to 6"}},
        {"colorball_seven.json", {"'colorball'", "7", "from 1 to 6"}},
        {"negative_hidden.json", {"'attacks[1].numHidden'", "-1", "0 or more"}},
        {"negative_ball_from.json", {"'attacks[0].ballFrom'", "-3", "0 or more"}},
        {"negative_delay.json", {"'attacks[0].delay'", "-2", "0 or more"}},
        {"ball_from_above_ball_to.json", {"'attacks[0].ballFrom'", "30", "'ballTo' (20)"}},
    };
    for (const Case& c : cases) {
        const LevelLoad load = LoadFixture(c.file);
        EXPECT_FALSE(load) << c.file;
        EXPECT_NE(load.error.find(c.file), std::string::npos) << load.error;
        for (const std::string& mention : c.mentions)
            EXPECT_NE(load.error.find(mention), std::string::npos) << c.file << ": " << load.error;
    }
}

TEST(LevelFileTest, ParsesTextInMemoryUnderAGivenName) {
    EXPECT_TRUE(LevelFile::Parse(R"({"paths": [[[0, 0, 0], [1, 0, 0]]]})", "inline"));
    const LevelLoad bad = LevelFile::Parse(R"({"colorball": "red", "paths": [[[0, 0, 0]]]})", "download");
    EXPECT_EQ(bad.error.rfind("download: member 'colorball'", 0), 0u) << bad.error;
}

TEST(LevelFileTest, LevelNamesAndPaths) {
    EXPECT_EQ(LevelFile::RecordName(12), "Level_12");
    EXPECT_EQ(LevelFile::PathFor("data/levels", 3), std::filesystem::path("data/levels/Level_3.json"));
}

}  // namespace
