// JSON content readers: typed members, defaults, and the exact wording of every kind of content error.
#include "engine/json_read.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

namespace engine {
namespace {

// Reads small JSON documents into sample records and compares the results, or the complete error
// text, with what content authors should see. Text passes through ParseJsonText, which bounds
// nesting, and then a JsonReader handed to the ReadJson overload of the record; Level reaches
// Attack through its attacks array, and the error path grows along the way. Later tests skip the
// text and hand over values built in code, or start from files in a temporary folder.
enum class Kind { Fire, Ice, Stone = 5 };

// The unnamed parameter only selects the overload for this enum. The table is static, so the
// returned reference stays valid, and its order is the order of names in error messages. Stone's 5
// leaves a gap: the number 5 is accepted as a kind, 3 is not.
const auto& JsonEnumNames(Kind) {
    static constexpr EnumName<Kind> names[] = {{"fire", Kind::Fire}, {"ice", Kind::Ice}, {"stone", Kind::Stone}};
    return names;
}

struct Attack {
    double delay = 1.0;
    Kind kind = Kind::Fire;
    std::vector<int> lanes;
};

// Require fails when the member is absent, while Read then leaves the field's default alone.
// RejectUnknownMembers has to come last: the members asked for so far are the known ones, so a
// member read after it would be reported as unknown.
void ReadJson(JsonReader& r, Attack& a) {
    r.Require("delay", a.delay);
    r.Read("kind", a.kind);
    r.Read("lanes", a.lanes);
    r.Check(a.delay >= 0, "delay", "a number >= 0");
    r.RejectUnknownMembers();
}

struct Level {
    std::string name;
    int number = 0;
    float speed = 1.5f;
    bool boss = false;
    // Nonzero on purpose: reading [1.5, -2] must set z to 0, and a leftover 9 would show that the
    // missing coordinate was skipped.
    glm::vec3 start{9, 9, 9};
    std::vector<Attack> attacks;
    // A non-empty default, so that a reader which cleared the list for an absent member would be
    // caught.
    std::vector<std::string> tags{"default"};
    // The field's type sets the accepted range: 255 is read, -1 is refused with "from 0 to 255".
    uint8_t lives = 3;
};

// The order of these calls is also the order in which the "known members" message lists the names,
// so moving a line changes an expected text below.
void ReadJson(JsonReader& r, Level& l) {
    r.Require("name", l.name);
    r.Read("number", l.number);
    r.Read("speed", l.speed);
    r.Read("boss", l.boss);
    r.Read("start", l.start);
    r.Read("attacks", l.attacks);
    r.Read("tags", l.tags);
    r.Read("lives", l.lives);
    r.RejectUnknownMembers();
}

// The file name is only a label for messages; nothing is opened. A fresh Level is filled each
// time, so absent members show the defaults above.
Level ReadLevel(const std::string& text) {
    nlohmann::json doc = ParseJsonText(text, "Level_3.json");
    JsonReader reader("Level_3.json", doc);
    Level level;
    ReadJson(reader, level);
    return level;
}

TEST(JsonReader, FillsEveryTypeAndKeepsDefaultsOfAbsentMembers) {
    Level level = ReadLevel(R"({
        "name": "Meadow", "number": -7, "boss": true, "start": [1.5, -2],
        "attacks": [{"delay": 0.25, "kind": "ice", "lanes": [1, 2]}, {"delay": 2, "kind": 5}],
        "lives": 255
    })");
    EXPECT_EQ(level.name, "Meadow");
    EXPECT_EQ(level.number, -7);
    EXPECT_FLOAT_EQ(level.speed, 1.5f);
    EXPECT_TRUE(level.boss);
    EXPECT_EQ(level.start, glm::vec3(1.5f, -2.0f, 0.0f));
    ASSERT_EQ(level.attacks.size(), 2u);
    EXPECT_DOUBLE_EQ(level.attacks[0].delay, 0.25);
    EXPECT_EQ(level.attacks[0].kind, Kind::Ice);
    EXPECT_EQ(level.attacks[0].lanes, (std::vector<int>{1, 2}));
    EXPECT_EQ(level.attacks[1].kind, Kind::Stone);
    EXPECT_TRUE(level.attacks[1].lanes.empty());
    EXPECT_EQ(level.tags, std::vector<std::string>{"default"});
    EXPECT_EQ(level.lives, 255);
}

TEST(JsonReader, ReportsFileMemberPathValueAndExpectation) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Numbers too big for a double are reported before the records are read: the case with 1e400
    // in lanes also lacks the required delay, yet the number is what gets named, and a bare 1e400
    // is not reported as a missing top object. They are quoted as written, whereas 1e40, which
    // fits a double but not a float, appears as 1e+40. Long values and member names are cut after
    // 60 characters, followed by "...".
    const Case cases[] = {
        {R"([1, 2])", "Level_3.json: expected a JSON object at the top, got [1,2]"},
        {R"({})", "Level_3.json: member 'name' is missing"},
        {R"({"name": 5})", "Level_3.json: member 'name' has value 5, expected a string"},
        {R"({"name": "a", "attacks": [{"delay": 1}, {"delay": "x"}]})",
         "Level_3.json: member 'attacks[1].delay' has value \"x\", expected a number"},
        {R"({"name": "a", "attacks": [{"kind": "ice"}]})", "Level_3.json: member 'attacks[0].delay' is missing"},
        {R"({"name": "a", "attacks": [{"delay": -1}]})",
         "Level_3.json: member 'attacks[0].delay' has value -1, expected a number >= 0"},
        {R"({"name": "a", "attacks": [{"delay": 1, "lanes": [1, 2.5]}]})",
         "Level_3.json: member 'attacks[0].lanes[1]' has value 2.5, expected an integer"},
        {R"({"name": "a", "attacks": [{"delay": 1, "kind": "lava"}]})",
         "Level_3.json: member 'attacks[0].kind' has value \"lava\", expected one of \"fire\", \"ice\", \"stone\" "
         "(or its number)"},
        {R"({"name": "a", "attacks": [{"delay": 1, "kind": 3}]})",
         "Level_3.json: member 'attacks[0].kind' has value 3, expected one of \"fire\", \"ice\", \"stone\" "
         "(or its number)"},
        {R"({"name": "a", "attacks": [{"delay": 1, "dealy": 2}]})",
         "Level_3.json: member 'attacks[0].dealy' is not known (known members: 'delay', 'kind', 'lanes')"},
        {R"({"name": "a", "attacks": [3]})", "Level_3.json: member 'attacks[0]' has value 3, expected an object"},
        {R"({"name": "a", "attacks": {"delay": 1}})",
         "Level_3.json: member 'attacks' has value {\"delay\":1}, expected an array"},
        {R"({"name": "a", "number": 2.5})", "Level_3.json: member 'number' has value 2.5, expected an integer"},
        {R"({"name": "a", "number": 3000000000})",
         "Level_3.json: member 'number' has value 3000000000, expected an integer from -2147483648 to 2147483647"},
        {R"({"name": "a", "lives": -1})",
         "Level_3.json: member 'lives' has value -1, expected an integer from 0 to 255"},
        {R"({"name": "a", "speed": "fast"})", "Level_3.json: member 'speed' has value \"fast\", expected a number"},
        {R"({"name": "a", "speed": 1e40})",
         "Level_3.json: member 'speed' has value 1e+40, expected a number in the range of a float"},
        {R"({"name": "a", "boss": "yes"})", "Level_3.json: member 'boss' has value \"yes\", expected true or false"},
        {R"({"name": "a", "boss": null})", "Level_3.json: member 'boss' has value null, expected true or false"},
        {R"({"name": "a", "start": [1]})", "Level_3.json: member 'start' has value [1], expected [x, y] or [x, y, z]"},
        {R"({"name": "a", "start": [1, 2, 3, 4]})",
         "Level_3.json: member 'start' has value [1,2,3,4], expected [x, y] or [x, y, z]"},
        {R"({"name": "a", "start": [1, "up"]})", "Level_3.json: member 'start[1]' has value \"up\", expected a number"},
        {R"({"name": "a", "tags": ["x", 1]})", "Level_3.json: member 'tags[1]' has value 1, expected a string"},
        {R"({"name": "a", "speeed": 2})",
         "Level_3.json: member 'speeed' is not known (known members: 'name', 'number', 'speed', 'boss', 'start', "
         "'attacks', 'tags', 'lives')"},
        {R"({"name": ["a very long tag that goes on", "and on and on", "and still on"]})",
         "Level_3.json: member 'name' has value [\"a very long tag that goes on\",\"and on and on\",\"and still o...,"
         " expected a string"},
        {R"({"name": "a", "attacks": [{"delay": 1}, {"delay": -1e999}]})",
         "Level_3.json: member 'attacks[1].delay' has value -1e999, expected a number of at most 1.8e308 in size"},
        {R"({"name": "a", "attacks": [{"lanes": [1, 2, 1e400]}]})",
         "Level_3.json: member 'attacks[0].lanes[2]' has value 1e400, expected a number of at most 1.8e308 in size"},
        {"1e400", "Level_3.json: the top value is 1e400, expected a number of at most 1.8e308 in size"},
        {R"({"name": "a", "lives": 1e400})",
         "Level_3.json: member 'lives' has value 1e400, expected a number of at most 1.8e308 in size"},
        {R"({"name": "a", "a name far longer than any member of any record could ever be, surely": 1})",
         "Level_3.json: member 'a name far longer than any member of any record could ever b...' is not known "
         "(known members: 'name', 'number', 'speed', 'boss', 'start', 'attacks', 'tags', 'lives')"},
    };
    for (const Case& c : cases) {
        // Adds the JSON text to a failure, since the cases share the same lines of code.
        SCOPED_TRACE(c.json);
        try {
            ReadLevel(c.json);
            ADD_FAILURE() << "no error";
        } catch (const ContentError& error) {
            // The whole text must match. Wrapping what() in a string makes this compare
            // characters; two char pointers would be compared by address.
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

// Builds depth arrays inside one another around inner, so Nested(2, "1") gives [[1]].
std::string Nested(int depth, const std::string& inner = "") {
    return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
}

TEST(JsonReader, NestingIsBoundedBeforeParsing) {
    EXPECT_NO_THROW(ParseJsonText(Nested(kMaxJsonDepth), "ok.json"));
    // The escaped quote does not end the string, so the brace after it is still text and must not
    // count as a level.
    EXPECT_NO_THROW(ParseJsonText("[\"" + std::string(1000, '[') + "\\\"{\"]", "ok.json")) << "brackets in a string";
    try {
        ParseJsonText("{\"a\":\n " + Nested(kMaxJsonDepth), "deep.json");
        ADD_FAILURE() << "no error";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "deep.json: arrays and objects nested deeper than 64 levels, at line 2, column 65");
    }
}

// Values made in code are bounded by nothing: the excerpt must not walk them whole.
TEST(JsonReader, ExcerptVisitsOnlyWhatItShows) {
    nlohmann::json deep = nlohmann::json::array();
    // Moving the value into its new parent avoids copying the whole nest on each of the 100000
    // rounds.
    for (int i = 0; i < 100000; ++i) deep = nlohmann::json::array({std::move(deep)});
    EXPECT_EQ(JsonExcerpt(deep), std::string(60, '[') + "...");
    // The opening quote counts towards the 60 characters, which leaves room for 59 of the x's.
    EXPECT_EQ(JsonExcerpt(std::string(1 << 20, 'x')), "\"" + std::string(59, 'x') + "...");
    // Keys come out sorted, as nlohmann::json keeps its objects ordered by key, not by insertion.
    EXPECT_EQ(JsonExcerpt({{"b", 2}, {"a", "x"}}), R"({"a":"x","b":2})");
    // The library's own dump would write null here, which would hide the offending value.
    EXPECT_EQ(JsonExcerpt(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(JsonExcerpt("\xE2\x82\xAC"), "\"\xE2\x82\xAC\"");
}

TEST(JsonReader, NumbersMadeInCodeMustBeFinite) {
    struct Numbers {
        float f = 0.0f;
        double d = 0.0;
    };
    // JSON text has no notation for these values, so the document is built in code. Negative
    // infinity read into a float must give the "finite" message, not the one about a float's
    // range.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
        for (const char* member : {"f", "d"}) {
            nlohmann::json doc = {{member, bad}};
            JsonReader reader("made.json", doc);
            Numbers n;
            try {
                if (member[0] == 'f') reader.Read(member, n.f);
                else reader.Read(member, n.d);
                ADD_FAILURE() << member << " accepted " << bad;
            } catch (const ContentError& error) {
                EXPECT_EQ(std::string(error.what()), "made.json: member '" + std::string(member) + "' has value " +
                                                         JsonExcerpt(bad) + ", expected a finite number");
            }
        }
    }
}

TEST(JsonReader, RecordWithNoMembersRejectsAnyMember) {
    nlohmann::json doc = {{"x", 1}};
    JsonReader reader("empty.json", doc);
    try {
        // Nothing was read beforehand, so there are no known names to list and the message takes
        // its other form.
        reader.RejectUnknownMembers();
        ADD_FAILURE() << "no error";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "empty.json: member 'x' is not known (this record has no members)");
    }
}

class JsonFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder name, so tests of this fixture do not share files
        // or delete each other's.
        folder = std::filesystem::temp_directory_path() /
                 ("json_read_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::filesystem::path file = folder / name;
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its path is returned. Binary mode keeps line ends as given, on which the expected
        // columns depend.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    std::filesystem::path folder;
};

TEST_F(JsonFileTest, ReadsAWellFormedFile) {
    nlohmann::json doc = ReadJsonFile(Write("ok.json", R"({"name": "a"})"));
    EXPECT_EQ(doc["name"], "a");
}

// Unrelated to ContentError, so catching it proves that the template throws the type it was given.
// The inherited constructors let it be built from a message.
struct ReaderError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

TEST_F(JsonFileTest, TextForAReaderOfItsOwnIsBoundedAlike) {
    // The brackets do not match, yet the text comes back unchanged: this path checks depth and
    // leaves the syntax to its caller.
    EXPECT_EQ(ReadJsonText<ReaderError>(Write("replay.json", R"({"input": [}")")), R"({"input": [}")") << "not parsed";
    const std::filesystem::path deep = Write("deep.json", Nested(kMaxJsonDepth + 1));
    try {
        ReadJsonText<ReaderError>(deep);
        ADD_FAILURE() << "no error";
    } catch (const ReaderError& error) {
        EXPECT_EQ(std::string(error.what()),
                  deep.string() + ": arrays and objects nested deeper than 64 levels, at line 1, column 65");
    }
    // Failing to read the file at all, here because it is a folder, must raise the caller's type
    // too.
    EXPECT_THROW(ReadJsonText<ReaderError>(folder), ReaderError);
}

TEST_F(JsonFileTest, FileErrorsNameTheFileAndWhere) {
    struct Case {
        std::filesystem::path file;
        std::string message;
    };
    const Case cases[] = {
        {folder / "absent.json", "absent.json: file not found"},
        {folder, ": is a folder, not a file"},
        {Write("empty.json", ""), "empty.json: parse error at line 1, column 1: syntax error while parsing value - unexpected end of input"},
        {Write("broken.json", "{\n  \"name\": \"a\",\n  \"speed\": ,\n}"),
         "broken.json: parse error at line 3, column 12: syntax error while parsing value"},
        {Write("trailing.json", "{} x"), "trailing.json: parse error at line 1, column 4: syntax error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        try {
            ReadJsonFile(c.file);
            ADD_FAILURE() << "no error";
        } catch (const ContentError& error) {
            std::string message = error.what();
            EXPECT_EQ(message.rfind(c.file.string(), 0), 0u) << message;  // the full path comes first
            // Only a part is compared, because the parser library adds wording of its own after
            // some of these texts.
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace engine
