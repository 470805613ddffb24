// The ball vocabulary: numbers and names of the kinds and states, the ball-class tests, the level record
// defaults and the listed-wave codes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "chain/chain_utils.h"
#include "chain/const.h"
#include "chain/level_data.h"
#include "chain/sphere_types.h"
#include "chain/wave_code.h"

namespace {

using Type = SphereKinds::Type;
using Status = SphereKinds::Status;

// Each kind's number is its position in this table, checked in both directions: TypeName turns 6
// into "Pusher" and ParseType turns "Pusher" back into 6. A kind put in the middle shifts all
// those after it.
TEST(BallKinds, TypeNumbersAndNames) {
    const std::vector<std::string> names = {
        "Sphere1", "Sphere2", "Sphere3", "Sphere4", "Sphere5",  "Sphere6", "Pusher", "MultiColor",
        "Bomb",    "WillExplode", "Trace", "Color", "Hidden",   "Black",   "Fire",   "Ultimate",
        "Ghost",   "Thunder", "BombTime", "Laser", "Arrow",     "Stone",
    };
    // The loop below indexes the table up to TYPE_COUNT, so the table needs an entry for each
    // number below that count.
    ASSERT_EQ(names.size(), 22u);
    for (int number = 0; number < SphereKinds::TYPE_COUNT; ++number) {
        EXPECT_EQ(TypeName(static_cast<Type>(number)), names[size_t(number)]);
        EXPECT_EQ(ParseType(names[size_t(number)]), static_cast<Type>(number));
    }
    // Literal numbers catch what the loop cannot: the enum and the table reordered together would
    // still agree with each other.
    EXPECT_EQ(static_cast<int>(Type::WillExplode), 9);
    EXPECT_EQ(static_cast<int>(Type::Stone), 21);
    // Names are matched with their case, and an unknown name gives an empty result.
    EXPECT_FALSE(ParseType("sphere1"));
    // A number outside the enum gets a placeholder name.
    EXPECT_EQ(TypeName(static_cast<Type>(99)), "?");
}

TEST(BallKinds, StatusNumbersAndNames) {
    const std::vector<std::string> names = {"Preparing", "Joining", "Moving", "Flying", "Exploding", "Destroyed"};
    for (int number = 0; number < SphereKinds::STATUS_COUNT; ++number) {
        EXPECT_EQ(StatusName(static_cast<Status>(number)), names[size_t(number)]);
        EXPECT_EQ(ParseStatus(names[size_t(number)]), static_cast<Status>(number));
    }
    EXPECT_FALSE(ParseStatus("Rolling"));
}

TEST(BallKinds, NormalAndSpecialBalls) {
    // Special is not the opposite of normal: Pusher, Fire or Stone, for example, must fail both
    // tests.
    const std::set<Type> special = {Type::MultiColor, Type::Bomb, Type::Color, Type::Hidden};
    for (int number = 0; number < SphereKinds::TYPE_COUNT; ++number) {
        const auto type = static_cast<Type>(number);
        EXPECT_EQ(ChainUtils::IsNormalBall(type), number <= 5) << TypeName(type);
        EXPECT_EQ(ChainUtils::IsSpecialBall(type), special.count(type) == 1) << TypeName(type);
    }
    // The class tests also take an object with a `type` member, so a minimal struct is enough
    // here.
    struct Ball {
        Type type;
    };
    EXPECT_TRUE(ChainUtils::IsNormalBall(Ball{Type::Sphere6}));
    EXPECT_TRUE(ChainUtils::IsSpecialBall(Ball{Type::Hidden}));
}

TEST(LevelRecords, NewRecordsCarryTheirDefaults) {
    const Attacks level;
    EXPECT_FLOAT_EQ(level.speed, 0.5f);
    EXPECT_EQ(level.numPaths, 1);
    EXPECT_EQ(level.maxSameBalls, 4);
    EXPECT_EQ(level.sameBallCoef, 200);
    EXPECT_EQ(level.colorball, 5);
    EXPECT_EQ(level.score, 2000);
    EXPECT_EQ(level.pointShield, 1000);
    EXPECT_FALSE(level.IsKhien);
    EXPECT_EQ(level.SoLuongKhien, 0);
    EXPECT_EQ(level.shooterType, ShooterType::Rotate);
    EXPECT_EQ(level.itemConfig.maxItems, 5);
    EXPECT_FLOAT_EQ(level.itemConfig.randomCoef, 30.0f);
    EXPECT_EQ(level.itemConfig.minExplodeBalls, 4);
    EXPECT_FLOAT_EQ(level.itemConfig.gapTime, 11.0f);
    // A wave is random while its list is empty; listing "1 2" makes it a fixed one.
    EXPECT_TRUE(Attack{}.IsRandom());
    EXPECT_FALSE(Attack{.listBalls = "1 2"}.IsRandom());
}

TEST(WaveCodes, CodeTable) {
    struct Case {
        const char* code;
        std::optional<Type> kind;
        bool anyOrdinary;
        int ice;
    };
    // A kind needs the whole text to match, so "1" is Sphere1 but "1i23" has no kind. An "n"
    // counts even after another code's letter, as in "bn". Ice is a single digit: "1i23" gives 2
    // layers, not 23.
    const Case cases[] = {
        {"1", Type::Sphere1, false, 0},   {"6", Type::Sphere6, false, 0},  {"h", Type::Hidden, false, 0},
        {"b", Type::Black, false, 0},     {"g", Type::Ghost, false, 0},    {"a", Type::BombTime, false, 0},
        {"n", std::nullopt, true, 0},     {"ni2", std::nullopt, true, 2},  {"bn", std::nullopt, true, 0},
        // Not exactly a table code and no "n": no kind, the chain's random colour.
        {"3i2", std::nullopt, false, 2},  {"hi1", std::nullopt, false, 1}, {"7", std::nullopt, false, 0},
        {"x", std::nullopt, false, 0},    {"1i23", std::nullopt, false, 2},
        // An "i" with no digit right after the first one carries no ice.
        {"i", std::nullopt, false, 0},    {"1ix", std::nullopt, false, 0}, {"ii3", std::nullopt, false, 0},
    };
    for (const Case& c : cases) {
        const WaveCode code = WaveCode::Parse(c.code);
        EXPECT_EQ(code.kind, c.kind) << c.code;
        EXPECT_EQ(code.anyOrdinaryColor, c.anyOrdinary) << c.code;
        EXPECT_EQ(code.iceLayers, c.ice) << c.code;
        // The wave's random colour is what remains when the other two are unset: true for "7",
        // false for "1" and for "ni2".
        EXPECT_EQ(code.UsesWaveRandomColor(), !c.kind && !c.anyOrdinary) << c.code;
    }
}

TEST(WaveCodes, EveryTableCodeNamesItsKind) {
    // The two tables are parallel, so a code and its kind must stay at the same index.
    for (size_t i = 0; i < Const::ballTypeStrings.size(); ++i)
        EXPECT_EQ(WaveCode::Parse(Const::ballTypeStrings[i]).kind, Const::ballTypes[i]);
}

TEST(WaveCodes, SplitTrimsAndSplitsAtWhiteSpace) {
    // A run of mixed white space counts as one separator, and repeated codes are kept in order.
    // Blank text gives no codes rather than one empty code.
    EXPECT_EQ(WaveCode::Split("  1 1\t2  h \n"), (std::vector<std::string>{"1", "1", "2", "h"}));
    EXPECT_TRUE(WaveCode::Split("   ").empty());
}

}  // namespace
