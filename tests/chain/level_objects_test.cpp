// A level's `objects`: read from level text with each template's own fields, refused with the loader's
// messages, and placed in a running engine in file order. "TestBeacon" is this file's own level object.
#include "chain/level_objects.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/pictures.h"
#include "chain/clip_player.h"
#include "chain/level_file.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/templates.h"

namespace {

using ::testing::HasSubstr;

// Registers two small templates and follows a level's objects from JSON text to components in an
// engine. For TestBeacon, ReadJson fills a BeaconFields and MakeBeacon copies it into a Beacon
// component; TestFlag takes no fields and stands for a template that a level may not name.
// ParseWithObjects wraps an objects value in an otherwise playable level, and PlaceLevelObjects
// turns the parsed records into game objects. Bad text is refused at parsing, while a record built
// in code with an unknown template fails with an exception when placed.
struct Beacon : engine::Component {
    float speed = 0.0f;
};

struct BeaconFields {
    // The value a beacon gets when the level leaves speed out. It differs from the 0 in Beacon, so
    // a test can tell that the fields really reached the component.
    float speed = 1.0f;
};

void ReadJson(engine::JsonReader& reader, BeaconFields& fields) {
    reader.Read("speed", fields.speed);
    // Comes after the Read calls, since the members asked for so far are the known ones: a
    // misspelt 'sped' is answered with 'template', 'at', 'speed'. A field read after this line
    // would be refused as unknown.
    reader.RejectUnknownMembers();
    // Reached with speed either read or at its default of 1, which passes. -2 is refused with this
    // text after "expected".
    reader.Check(fields.speed >= 0.0f, "speed", "a speed of 0 or more");
}

// The position parameter is unnamed and unused, yet the placing test finds the beacon at (1, 2,
// 0). The position is therefore set outside this function, and a template need not do it.
engine::GameObject& MakeBeacon(engine::Engine& e, glm::vec3, const BeaconFields& fields) {
    engine::GameObject& o = e.CreateObject("Beacon");
    o.AddComponent<Beacon>().speed = fields.speed;
    return o;
}

engine::GameObject& MakeFlag(engine::Engine& e) { return e.CreateObject("Flag"); }

// Namespace-scope objects like this one are constructed before the tests run, so the templates are
// known by the first parse. The registered name is what levels write; the object itself is named
// "Beacon".
const engine::TemplateRegistration kBeacon{"TestBeacon", MakeBeacon};
const engine::TemplateRegistration kFlag{"TestFlag", MakeFlag};  // plain: no level may place it

// Takes the whole JSON value, not just the entries, so that a row can also pass something that is
// not a list, such as {}.
LevelLoad ParseWithObjects(const std::string& objects) {
    const std::string level = R"({"attacks": [{"listBalls": "1"}], "paths": [[[0, 0, 0], [1, 0, 0]]], "objects": )";
    return LevelFile::Parse(level + objects + "}", "mem.json");
}

// Nothing in this program refers to src/chain/decoration.cpp by name: only linking the chain whole keeps it.
TEST(LevelObjectsTest, DecorationIsKeptByItsRegistrationAlone) {
    const engine::Template* decoration = engine::Templates().Find("Decoration");
    // ASSERT, as the pointer is dereferenced next.
    ASSERT_NE(decoration, nullptr);
    EXPECT_TRUE(decoration->IsLevelObject());
}

TEST(LevelObjectsTest, ObjectsAreReadAndPlacedInFileOrderWithTheirFields) {
    const LevelLoad load = ParseWithObjects(R"([
        {"template": "TestBeacon", "at": [1, 2], "speed": 3.5},
        {"template": "Decoration", "at": [-1, 4, 80], "picture": "ui/StarFull", "width": 1.5, "angle": 30,
         "spin": 45, "alpha": 0.25},
        {"template": "TestBeacon", "at": [0, -1, 0]}
    ])");
    ASSERT_TRUE(load) << load.error;
    ASSERT_EQ(load.attacks->objects.size(), 3u);
    EXPECT_EQ(load.attacks->objects[1].templateName, "Decoration");

    engine::Engine e;
    // Parsing has already accepted "ui/StarFull" without an engine. The pictures are registered
    // here so that this engine can look up the star's picture for the comparison below.
    art::RegisterPictures(e.Pictures());
    // The result runs parallel to the objects list: placed[1] comes from objects[1]. The checks
    // below rely on that order.
    const std::vector<engine::GameObject*> placed = PlaceLevelObjects(e, *load.attacks);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0]->name, "Beacon");
    // The level gave only [1, 2], so z becomes 0.
    EXPECT_EQ(placed[0]->Position(), glm::vec3(1.0f, 2.0f, 0.0f));
    EXPECT_FLOAT_EQ(placed[0]->GetComponent<Beacon>()->speed, 3.5f);
    EXPECT_FLOAT_EQ(placed[2]->GetComponent<Beacon>()->speed, 1.0f);  // left out: the template's default

    engine::GameObject* star = e.Find("Decoration");
    ASSERT_EQ(star, placed[1]);
    EXPECT_EQ(star->Position(), glm::vec3(-1.0f, 4.0f, 80.0f));
    EXPECT_NEAR(star->AngleZ(), 30.0f, 1e-3f);
    const auto* sprite = star->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->picture, e.Pictures().Find(art::pic::kStarFull));
    EXPECT_EQ(sprite->size, glm::vec2(1.5f, 1.5f));  // height left out: the width
    EXPECT_FLOAT_EQ(sprite->color.a, 0.25f);
    ASSERT_NE(star->GetComponent<ClipPlayer>(), nullptr);
    EXPECT_FLOAT_EQ(star->GetComponent<ClipPlayer>()->degreesPerSecond, 45.0f);

    engine::DrawList frame;
    e.BuildDrawList(frame);
    // Counts the draw commands that show the star's picture. Exactly one is expected, so a sprite
    // drawn twice fails as well as one not drawn.
    const auto drawn = std::count_if(frame.cmds.begin(), frame.cmds.end(),
                                     [&](const engine::DrawCmd& cmd) { return cmd.picture == sprite->picture; });
    EXPECT_EQ(drawn, 1);
}

TEST(LevelObjectsTest, StillDecorationTurnsNot) {
    // Only height is given, so width keeps its default of 1 and the size is (1, 2). With no spin
    // there must be no ClipPlayer at all, rather than one turning at speed 0.
    const LevelLoad load =
        ParseWithObjects(R"([{"template": "Decoration", "at": [0, 0], "picture": "fx/Ring", "height": 2}])");
    ASSERT_TRUE(load) << load.error;
    engine::Engine e;
    engine::GameObject& ring = PlaceLevelObject(e, load.attacks->objects[0]);
    EXPECT_EQ(ring.GetComponent<ClipPlayer>(), nullptr);
    EXPECT_EQ(ring.GetComponent<engine::SpriteRenderer>()->size, glm::vec2(1.0f, 2.0f));
}

TEST(LevelObjectsTest, LevelWithoutObjectsPlacesNothing) {
    const LevelLoad load =
        LevelFile::Parse(R"({"attacks": [{"listBalls": "1"}], "paths": [[[0, 0, 0], [1, 0, 0]]]})", "mem.json");
    ASSERT_TRUE(load) << load.error;
    engine::Engine e;
    EXPECT_TRUE(PlaceLevelObjects(e, *load.attacks).empty());
    // The object count is checked too, as an empty result alone would not show an object created
    // but not returned.
    EXPECT_EQ(e.ObjectCount(), 0u);
}

struct RefusedCase {
    const char* what;
    const char* objects;
    std::vector<std::string> message;  // every piece must appear
};

// Each row passes its objects value to ParseWithObjects. The unknown template row looks for
// "Decoration" and "TestBeacon" as separate pieces, so other registered names may stand between
// them. Several rows put the bad entry after good ones to prove that the index in the message is
// right, as with objects[2].speed.
const RefusedCase kRefused[] = {
    {"unknown template",
     R"([{"template": "Fountain", "at": [0, 0]}])",
     {"mem.json: member 'objects[0].template' has value \"Fountain\", expected the name of a level object template "
      "(one of ",
      "\"Decoration\"", "\"TestBeacon\""}},
    {"plain template",
     R"([{"template": "TestFlag", "at": [0, 0]}])",
     {"member 'objects[0].template' has value \"TestFlag\", expected the name of a level object template"}},
    {"missing template", R"([{"at": [0, 0]}])", {"mem.json: member 'objects[0].template' is missing"}},
    {"template not a name",
     R"([{"template": 7, "at": [0, 0]}])",
     {"mem.json: member 'objects[0].template' has value 7, expected a string"}},
    {"missing at", R"([{"template": "TestBeacon"}])", {"mem.json: member 'objects[0].at' is missing"}},
    {"at of one number",
     R"([{"template": "TestBeacon", "at": [0, 0]}, {"template": "TestBeacon", "at": [4]}])",
     {"mem.json: member 'objects[1].at' has value [4], expected [x, y] or [x, y, z]"}},
    {"at with a word",
     R"([{"template": "TestBeacon", "at": [0, "top"]}])",
     {"mem.json: member 'objects[0].at[1]' has value \"top\", expected a number"}},
    {"field of the wrong type",
     R"([{"template": "TestBeacon", "at": [0, 0]}, {"template": "TestBeacon", "at": [0, 0]},
         {"template": "TestBeacon", "at": [0, 0], "speed": "fast"}])",
     {"mem.json: member 'objects[2].speed' has value \"fast\", expected a number"}},
    {"field failing the template's check",
     R"([{"template": "TestBeacon", "at": [0, 0], "speed": -2}])",
     {"mem.json: member 'objects[0].speed' has value -2, expected a speed of 0 or more"}},
    {"member the template does not know",
     R"([{"template": "TestBeacon", "at": [0, 0], "sped": 2}])",
     {"mem.json: member 'objects[0].sped' is not known (known members: 'template', 'at', 'speed')"}},
    {"entry not an object", R"([5])", {"mem.json: member 'objects[0]' has value 5, expected an object"}},
    {"objects not a list", R"({})", {"mem.json: member 'objects' has value {}, expected an array"}},
    {"decoration without picture",
     R"([{"template": "Decoration", "at": [0, 0]}])",
     {"mem.json: member 'objects[0].picture' is missing"}},
    {"decoration of an unknown picture",
     R"([{"template": "Decoration", "at": [0, 0], "picture": "fx/Rnig"}])",
     {"mem.json: member 'objects[0].picture' has value \"fx/Rnig\", expected the name of a picture of the game"}},
    {"decoration of no width",
     R"([{"template": "Decoration", "at": [0, 0], "picture": "fx/Ring", "width": 0}])",
     {"mem.json: member 'objects[0].width' has value 0, expected a width above 0"}},
    {"decoration more than opaque",
     R"([{"template": "Decoration", "at": [0, 0], "picture": "fx/Ring", "alpha": 1.5}])",
     {"mem.json: member 'objects[0].alpha' has value 1.5, expected an opacity from 0 to 1"}},
};

TEST(LevelObjectsTest, BadObjectsAreRefusedWithFileMemberAndValue) {
    for (const RefusedCase& c : kRefused) {
        // Adds the row's description to every failure in this pass of the loop.
        SCOPED_TRACE(c.what);
        const LevelLoad load = ParseWithObjects(c.objects);
        // ASSERT ends the whole test, so rows after a wrongly accepted one are not tried.
        ASSERT_FALSE(load);
        for (const std::string& piece : c.message) EXPECT_THAT(load.error, HasSubstr(piece));
    }
}

TEST(LevelObjectsTest, RecordBuiltInCodeTakesDefaultsAndNamesAnUnknownTemplate) {
    engine::Engine e;
    Attacks level;
    // This record does not pass through the loader, so nothing has checked its template name or
    // fields. The empty last member stands for no fields given, and the beacon gets the default
    // speed of 1.
    level.objects.push_back({"TestBeacon", {2.0f, 0.0f, 0.0f}, {}});
    EXPECT_FLOAT_EQ(PlaceLevelObjects(e, level)[0]->GetComponent<Beacon>()->speed, 1.0f);

    level.objects.push_back({"Fountain", {}, {}});
    try {
        // The name is looked up again when placing, which is why a record the loader never saw
        // still fails with a list of the known templates.
        PlaceLevelObjects(e, level);
        // Reached only if nothing was thrown; without it a silent success would pass the test.
        FAIL() << "an unknown template was placed";
    } catch (const engine::UnknownTemplate& error) {
        EXPECT_THAT(error.what(), HasSubstr("no template named 'Fountain' (known templates: "));
        EXPECT_THAT(error.what(), HasSubstr("'TestBeacon'"));
    }
}

}  // namespace
