// Level files: every member read by name, absent members at their defaults, one clear message for each kind
// of bad file (fixtures in tests/fixtures/levels), and the content that could crash, hang or never end a game
// refused before it plays.
#include "chain/level_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/file_read.h"

namespace {

namespace fs = std::filesystem;

// Level texts go through LevelFile, either from a fixture, from a file made for the test or from a
// string, and the tests look at the record or the error that comes back. A good text is checked
// member by member or against a freshly built record. A bad one must give no record and a message
// that starts with the source's name and holds the pieces its table row lists. The long table of
// faults feeds one parameterized test, whose temporary folder is put up and cleared for each row.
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
    // A path of a single node is accepted; only an empty one is refused.
    EXPECT_EQ(level.paths[1], (PathNodes{{1, 1, 0}}));
    EXPECT_EQ(level.score, 4200);
    EXPECT_EQ(level.pointShield, 800);
    EXPECT_TRUE(level.IsKhien);
    EXPECT_EQ(level.SoLuongKhien, 3);
    EXPECT_FLOAT_EQ(level.time_min, 2.5f);
    EXPECT_FLOAT_EQ(level.time_max, 6.0f);
}

TEST(LevelFileTest, AbsentMembersKeepTheDefaultsOfANewRecord) {
    const LevelLoad load = LoadFixture("fewest_members.json");
    ASSERT_TRUE(load) << load.error;
    const Attacks& level = *load.attacks;
    // Compares with a default-built record instead of written numbers, so a changed default needs
    // no change here and only a reader that sets an absent member fails.
    const Attacks fresh;
    EXPECT_EQ(level.speed, fresh.speed);
    EXPECT_EQ(level.numPaths, fresh.numPaths);
    EXPECT_EQ(level.maxSameBalls, fresh.maxSameBalls);
    EXPECT_EQ(level.sameBallCoef, fresh.sameBallCoef);
    EXPECT_EQ(level.itemConfig.maxItems, fresh.itemConfig.maxItems);
    EXPECT_EQ(level.itemConfig.gapTime, fresh.itemConfig.gapTime);
    EXPECT_EQ(level.colorball, fresh.colorball);
    ASSERT_EQ(level.attacks.size(), 1u);
    const Attack& wave = level.attacks[0];
    // The same idea for the wave: its counts stay at their defaults because a listed wave takes
    // its balls from the codes.
    const Attack freshWave;
    EXPECT_EQ(wave.listBalls, "1");
    EXPECT_EQ(wave.ballFrom, freshWave.ballFrom) << "a listed wave needs no random-wave counts";
    EXPECT_EQ(wave.ballTo, freshWave.ballTo);
    EXPECT_EQ(wave.delay, freshWave.delay);
    EXPECT_EQ(level.shooterType, fresh.shooterType);
    EXPECT_EQ(level.quad, "");
    EXPECT_EQ(level.score, fresh.score);
    EXPECT_EQ(level.pointShield, fresh.pointShield);
    EXPECT_EQ(level.IsKhien, fresh.IsKhien);
    EXPECT_TRUE(level.objects.empty());
}

TEST(LevelFileTest, ShooterTypeByNumber) {
    const LevelLoad load = LevelFile::Parse(
        R"({"shooterType": 1, "attacks": [{"listBalls": "1"}], "paths": [[[-2, 4, 0], [2, 4, 0]]]})", "mem.json");
    ASSERT_TRUE(load) << load.error;
    EXPECT_EQ(load.attacks->shooterType, ShooterType::Up);
}

TEST(LevelFileTest, RefusesBadFilesNamingFileMemberAndValue) {
    struct Case {
        const char* file;
        std::vector<std::string> mentions;
    };
    // Each row names a fixture and the fragments its message must hold, not the whole sentence, so
    // the wording may change around them. For a misspelt name such as 'sped' the fragments include
    // the name that would have been right.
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
        {"negative_hidden.json", {"'attacks[1].numHidden'", "-1", "from 0 to 500"}},
        {"negative_ball_from.json", {"'attacks[0].ballFrom'", "-3", "from 1 to 500"}},
        {"negative_delay.json", {"'attacks[0].delay'", "-2", "from 0 to 3600"}},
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
    EXPECT_TRUE(LevelFile::Parse(R"({"attacks": [{"listBalls": "1"}], "paths": [[[0, 0, 0], [1, 0, 0]]]})", "inline"));
    const LevelLoad bad = LevelFile::Parse(R"({"colorball": "red", "paths": [[[0, 0, 0]]]})", "download");
    // rfind with position 0 can match only at the very start, so this is a prefix test: the given
    // name must come first. The text has no waves either, yet the message is about the wrong type.
    EXPECT_EQ(bad.error.rfind("download: member 'colorball'", 0), 0u) << bad.error;
}

// ---- content that would crash, hang or never end a game

constexpr const char* kPath = R"("paths": [[[-2, 4, 0], [2, 4, 0], [2, 1, 0]]])";
constexpr const char* kWave = R"("attacks": [{"listBalls": "1 2"}])";

// A playable level with `members` in front; a member given there is not given again.
std::string LevelWith(const std::string& members) {
    // A size of 1 means only the opening brace is there, so the first member goes in without a
    // comma. An empty argument gives the path and the wave alone; one that holds "paths" gets just
    // the wave added. The search includes the quotes, so a member such as "numPaths" does not
    // count as the path list.
    std::string text = "{" + members;
    if (members.find("\"paths\"") == std::string::npos) text += (text.size() > 1 ? ", " : "") + std::string(kPath);
    if (members.find("\"attacks\"") == std::string::npos) text += (text.size() > 1 ? ", " : "") + std::string(kWave);
    return text + "}";
}

// Gives `count` codes with single spaces between them: 3 gives "1 1 1", and 0 an empty string.
std::string Codes(int count) {
    std::string codes;
    for (int i = 0; i < count; ++i) codes += i == 0 ? "1" : " 1";
    return codes;
}

// The folder a file-making row puts its file in; made fresh for each row.
struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "level_faults_XXXXXX").string();
        // mkdtemp replaces the six X in place, so it needs the writable buffer of a string. When
        // it fails the path stays empty, which the test asserts on before it uses the folder.
        if (mkdtemp(pattern.data())) path = pattern;
    }
    // Gives the owner access again before removing, because a row may have closed a folder and its
    // contents could not be listed for deletion. Only the folder and its direct entries are
    // opened, so a row must not close anything deeper. Errors go into a code, as a destructor must
    // not throw.
    ~TempFolder() {
        std::error_code ignored;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (const auto& entry : fs::directory_iterator(path, ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path, ignored);
    }
};

// One row of bad content. Either the text is used or, when the function is set, the file it
// returns; a row with a file leaves the text empty. The name also becomes part of the test's name.
struct Fault {
    const char* name;
    std::string text;                             // parsed from memory as "Level_3.json" ...
    std::function<fs::path(const fs::path&)> file;  // ... unless a file is made for the row and loaded
    std::vector<std::string> message;             // every piece must appear
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name on a failure;
// without it the struct would be shown as raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

fs::path Fifo(const fs::path& folder) {
    const fs::path file = folder / "Level_1.json";
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a
    // loader that simply opened it would hang the test.
    mkfifo(file.c_str(), 0600);
    return file;
}

fs::path OverTheCap(const fs::path& folder) {
    const fs::path file = folder / "Level_1.json";
    std::ofstream(file) << "{}";
    // One byte past the cap: 4 MiB is 4194304 bytes, and the expected message names 4194305. The
    // content begins with an empty JSON object, but the size is what the row expects to be
    // reported.
    fs::resize_file(file, engine::kContentFileCap + 1);  // a hole: no disk is used
    return file;
}

// A level inside a folder nobody may enter.
fs::path InAClosedFolder(const fs::path& folder) {
    const fs::path levels = folder / "levels";
    fs::create_directory(levels);
    std::ofstream(levels / "Level_1.json") << LevelWith("");
    // The permissions go last, since the file could not be written into a closed folder.
    // TempFolder opens it again when the row is done.
    fs::permissions(levels, fs::perms::none);
    return levels / "Level_1.json";
}

// `count` copies of a JSON value, comma-separated.
std::string Repeated(const std::string& value, int count) {
    // Joins with a comma and a space and adds no brackets; the caller puts them round the result.
    std::string list;
    for (int i = 0; i < count; ++i) list += (i == 0 ? "" : ", ") + value;
    return list;
}

// Each node has two coordinates, which the reader takes with z left out, so a row using this can
// fail only on the number of nodes.
std::string Nodes(int count) {
    std::string nodes;
    for (int i = 0; i < count; ++i) nodes += i == 0 ? "[0, 0]" : ", [0, 0]";
    return nodes;
}

std::vector<Fault> Faults() {
    // The opening text takes 10 columns, so the first bracket stands in column 11. The object is
    // level 1 and the 63 brackets up to column 73 reach level 64; the one in column 74 is the
    // first too deep, and that is the place the message must name.
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    // Written by hand because LevelWith would add the waves whose absence is the point.
    const std::string noWaves = "{" + std::string(kPath) + "}";
    const std::string waves = "expected a list of 1 to 40 waves";
    const std::string oneTo500 = "expected a ball count from 1 to 500";
    // A row spoils one thing in a level that is otherwise playable, so the message can have only
    // that cause. The limits are tried just past their edge where that is cheap: 501 codes against
    // 500, one node, wave or object over the reader's own constants. Long input must be cut: of
    // 100000 letters in a member name 60 are shown, and of a broken token 59, as its opening quote
    // is the sixtieth character. Numbers are tried past the range of a double, a float and a
    // 32-bit integer in turn.
    return {
        {"NestedFiftyThousandDeep", "{\"speed\": " + deep + "}", {},
         {"Level_3.json: arrays and objects nested deeper than 64 levels, at line 1, column 74"}},
        {"NumberBeyondADouble", LevelWith(R"("attacks": [{"ballFrom": 1, "ballTo": 1e400}])"), {},
         {"Level_3.json: member 'attacks[0].ballTo' has value 1e400, expected a number of at most 1.8e308"}},
        {"NumberBeyondAFloat", LevelWith(R"("speed": 1e39)"), {},
         {"member 'speed' has value 1e+39, expected a number in the range of a float"}},
        {"IntegerWithAFraction", LevelWith(R"("score": 2.5)"), {},
         {"member 'score' has value 2.5, expected an integer"}},
        {"IntegerBeyondInt32", LevelWith(R"("score": 10000000000)"), {},
         {"member 'score' has value 10000000000, expected an integer from -2147483648 to 2147483647"}},
        {"CoordinateFarOff", LevelWith(R"("cannonPosition": [0, -5000])"), {},
         {"member 'cannonPosition[1]' has value -5000, expected a coordinate from -1000 to 1000"}},
        {"NodeFarOff", LevelWith(R"("paths": [[[0, 0, 0], [1, 0, 1e30]]])"), {},
         {"member 'paths[0][1][2]' has value 1e+30, expected a coordinate from -1000 to 1000"}},
        {"WaveOfIntMaxBalls", LevelWith(R"("attacks": [{"ballFrom": 1, "ballTo": 2147483647}])"), {},
         {"member 'attacks[0].ballTo' has value 2147483647, " + oneTo500}},
        {"WaveOfTwoBillionBalls", LevelWith(R"("attacks": [{"ballFrom": 2000000000, "ballTo": 2000000000}])"), {},
         {"member 'attacks[0].ballFrom' has value 2000000000, " + oneTo500}},
        {"ListedWaveTooLong", LevelWith(R"("attacks": [{"listBalls": ")" + Codes(501) + "\"}]"), {},
         {"member 'attacks[0].listBalls' has value \"1 1 1", "expected 1 to 500 ball codes"}},
        {"ListedWaveOfNoCode", LevelWith(R"("attacks": [{"listBalls": "   "}])"), {},
         {"member 'attacks[0].listBalls' has value \"   \", expected 1 to 500 ball codes"}},
        {"NoPath", LevelWith(R"("numPaths": 0, "paths": [])"), {},
         {"member 'paths' has value [], expected at least 1 and at most 2 node lists"}},
        {"PathOfTooManyNodes", LevelWith(R"("paths": [[)" + Nodes(LevelFile::MAX_PATH_NODES + 1) + "]]"), {},
         {"member 'paths[0]' holds 1001 nodes, expected at most 1000"}},
        {"NoWaves", noWaves, {}, {"member 'attacks' is missing, " + waves}},
        {"TooManyWaves", LevelWith(R"("attacks": [)" + Repeated(R"({"listBalls": "1"})", LevelFile::MAX_WAVES + 1) + "]"),
         {}, {"member 'attacks' has value [{\"listBalls\":\"1\"}", waves}},
        {"TooManyObjects",
         LevelWith(R"("objects": [)" +
                   Repeated(R"({"template": "Decoration", "at": [0, 0], "picture": "fx/Ring"})", LevelFile::MAX_OBJECTS + 1) + "]"),
         {}, {"member 'objects' has value [{", "expected at most 100 scene objects"}},
        {"EmptyWaveList", LevelWith(R"("attacks": [])"), {}, {"member 'attacks' has value [], " + waves}},
        {"RandomWaveOfNoBall", LevelWith(R"("attacks": [{"ballFrom": 0, "ballTo": 0}])"), {},
         {"member 'attacks[0].ballFrom' has value 0, " + oneTo500}},
        {"RandomWaveWithoutCounts", LevelWith(R"("attacks": [{"delay": 2}])"), {},
         {"member 'attacks[0].ballFrom' is missing, " + oneTo500}},
        {"SpeedBackwards", LevelWith(R"("speed": -0.5)"), {},
         {"member 'speed' has value -0.5, expected a speed above 0"}},
        {"SpeedAtRest", LevelWith(R"("speed": 0)"), {}, {"member 'speed' has value 0, expected a speed above 0"}},
        {"ScoreTargetOfZero", LevelWith(R"("score": 0)"), {},
         {"member 'score' has value 0, expected a score target of 1 or more"}},
        {"ShieldWaitsCrossed", LevelWith(R"("time_min": 5, "time_max": 2)"), {},
         {"member 'time_max' has value 2, expected at least 'time_min' (5)"}},
        {"NulInAMemberName", LevelWith(R"("sp\u0000eed\n": 1)"), {}, {R"(member 'sp\x00eed\x0a' is not known)"}},
        {"LongMemberName", LevelWith("\"" + std::string(100000, 'x') + "\": 1"), {},
         {"member '" + std::string(60, 'x') + "...' is not known"}},
        {"LongBrokenToken", LevelWith("\"speed\": \"" + std::string(100000, 'x') + "\x01\""), {},
         {"last read: '\"" + std::string(59, 'x') + "...'"}},
        {"Fifo", "", Fifo, {"is not a regular file (a FIFO)"}},
        {"EndlessDevice", "", [](const fs::path&) { return fs::path("/dev/zero"); },
         {"is not a regular file (a character device)"}},
        {"Folder", "", [](const fs::path& folder) { return folder; }, {"is a folder, not a file"}},
        {"OverTheCap", "", OverTheCap, {"is 4194305 bytes, more than the cap of 4 MiB for a content file"}},
        {"UnreadableFolder", "", InAClosedFolder, {"permission denied"}},
    };
}

class ContentFault : public testing::TestWithParam<Fault> {};

TEST_P(ContentFault, IsRefusedNamingFileMemberAndValue) {
    const Fault& fault = GetParam();
    TempFolder folder;
    // A fatal check: without a folder the rows would make their files relative to the current
    // directory.
    ASSERT_FALSE(folder.path.empty());
    fs::path file;
    if (fault.file) {
        file = fault.file(folder.path);
        // Permission bits do not stop root, so the closed folder would be readable and the row
        // could not produce its error. Asking access for the real answer skips it in that case
        // alone.
        if (fault.message[0] == "permission denied" && access(file.c_str(), R_OK) == 0)
            GTEST_SKIP() << "permissions do not bind this user (root)";
    }
    // An empty path marks a text row; the name passed to Parse takes the place of the file name in
    // the message.
    const LevelLoad load = file.empty() ? LevelFile::Parse(fault.text, "Level_3.json") : LevelFile::Load(file);
    ASSERT_FALSE(load) << "accepted";
    const std::string source = file.empty() ? "Level_3.json: " : file.string() + ": ";
    EXPECT_EQ(load.error.rfind(source, 0), 0u) << load.error;
    for (const std::string& piece : fault.message) EXPECT_NE(load.error.find(piece), std::string::npos) << load.error;
}

// The rows are built when the tests are registered, before any of them runs, so Faults must not
// touch the disk; that is why a row carries a function that makes its file later. GoogleTest needs
// these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(LevelFileTest, ContentFault, testing::ValuesIn(Faults()),
                         [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

// The file's name starts every message; a control character in it is escaped there too.
TEST(LevelFileTest, AFileNameIsShownEscaped) {
    TempFolder folder;
    // No such file is made: the not-found message is enough to show the name. The raw escape byte
    // goes in, and the four characters \x1b must come out, so a terminal that prints the message
    // does not act on it.
    const LevelLoad load = LevelFile::Load(folder.path / "Level\x1b[2J.json");
    EXPECT_EQ(load.error, (folder.path / "Level\\x1b[2J.json: file not found").string());
}

TEST(LevelFileTest, EveryLimitIsReachable) {
    // The other side of the fault table: values on the edge of their range must still be accepted,
    // among them 500 balls, 500 listed codes, a delay of 3600, coordinates of 1000 and -1000, and
    // equal waiting times. A limit tightened by one, or a comparison that leaves out its end,
    // fails here.
    const std::string text = R"({"speed": 10, "numPaths": 2, "score": 1,
        "cannonPosition": [1000, -1000, 1000], "SoLuongKhien": 100, "time_min": 3600, "time_max": 3600,
        "attacks": [{"ballFrom": 500, "ballTo": 500, "numHidden": 500, "delay": 3600},
                    {"ballFrom": 1, "ballTo": 1}, {"listBalls": ")" + Codes(500) + R"("}],
        "paths": [[[-1000, 1000, 0]], [[0, 0, 0], [1, 0, 0]]]})";
    const LevelLoad load = LevelFile::Parse(text, "bounds.json");
    ASSERT_TRUE(load) << load.error;
    EXPECT_EQ(load.attacks->attacks[0].ballTo, 500);
}

TEST(LevelFileTest, LevelNamesAndPaths) {
    EXPECT_EQ(LevelFile::RecordName(12), "Level_12");
    EXPECT_EQ(LevelFile::PathFor("data/levels", 3), std::filesystem::path("data/levels/Level_3.json"));
}

}  // namespace

namespace {

// A level's own six drop templates: read as named, and refused when there are not six or one is no item.
TEST(LevelFileItems, ALevelNamesItsSixDropTemplates) {
    // Puts the list into a level that is playable without it, so a refusal can come only from the
    // items.
    auto parse = [](const std::string& items) {
        return LevelFile::Parse(R"({"attacks": [{"listBalls": "1"}], "paths": [[[0, 0, 0], [1, 0, 0]]],
            "itemConfig": {"items": )" + items + "}}", "mem.json");
    };
    const LevelLoad good = parse(R"(["ItemLaser", "ItemArrow", "ItemPause", "ItemBackward", "ItemCoin", "ItemCoin"])");
    ASSERT_TRUE(good) << good.error;
    EXPECT_EQ(good.attacks->itemConfig.items.size(), 6u);
    EXPECT_EQ(good.attacks->itemConfig.items[4], "ItemCoin");
    EXPECT_EQ(LevelFile::Parse(R"({"attacks": [{"listBalls": "1"}], "paths": [[[0, 0, 0], [1, 0, 0]]]})", "mem.json")
                  .attacks->itemConfig.ItemNames()[3],
              "ItemBackward")
        << "without a list, the game's six";

    const LevelLoad shorter = parse(R"(["ItemLaser"])");
    EXPECT_EQ(shorter.error,
              "mem.json: member 'itemConfig.items' has value [\"ItemLaser\"], expected a list of the 6 drop templates");
    // Six entries, so the length is right and only the third name can be the reason.
    const LevelLoad unknown = parse(R"(["ItemLaser", "ItemArrow", "BallTime", "ItemBackward", "ItemCoin", "ItemCoin"])");
    EXPECT_FALSE(unknown);
    EXPECT_NE(unknown.error.find("member 'itemConfig.items'"), std::string::npos) << unknown.error;
    EXPECT_NE(unknown.error.find("\"BallTime\" is none"), std::string::npos) << unknown.error;
}

}  // namespace
