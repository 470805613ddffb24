// The template registry: plain templates and level objects registered by name in this file, making copies,
// the fields a level object reads, and the registry's refusals (unknown, duplicate and late names).
#include "engine/templates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Two templates, a crate and a lamp, are registered by namespace-scope objects before any test
// runs, and the tests look them up in the shared registry that engine::Templates() returns.
// Looking a name up gives a Template, whose Make calls the registered maker and puts the copy in
// the engine it is handed. A level object also has readFields, which turns a JSON entry into the
// fields that Make passes on. The first look-up closes the shared registry, so the test of bad
// entries fills a registry of its own.
constexpr glm::vec3 kCrateHome{1.0f, 2.0f, 3.0f};

engine::GameObject& MakeCrate(engine::Engine& e) {
    engine::GameObject& o = e.CreateObject("Crate");
    o.SetPosition(kCrateHome);
    return o;
}

// Its 0.0 differs from the 0.5 of LampFields, so a made lamp showing 0.5 can only have got it from
// the default fields.
struct Lamp : engine::Component {
    float brightness = 0.0f;
};

struct LampFields {
    float brightness = 0.5f;
};

// No RejectUnknownMembers here on purpose: the registration refuses unknown members all the same.
void ReadJson(engine::JsonReader& reader, LampFields& fields) { reader.Read("brightness", fields.brightness); }

// The place is not used here, yet the test finds the lamp at the place given to Make, so a maker
// need not set it itself.
engine::GameObject& MakeLamp(engine::Engine& e, glm::vec3, const LampFields& fields) {
    engine::GameObject& o = e.CreateObject("Lamp");
    o.AddComponent<Lamp>().brightness = fields.brightness;
    return o;
}

// These must stay at namespace scope: registered inside a test, they could come after a look-up
// and throw.
const engine::TemplateRegistration kCrate{"EngineTestCrate", MakeCrate};
const engine::TemplateRegistration kLamp{"EngineTestLamp", MakeLamp};

TEST(TemplatesTest, PlainTemplateMakesACopyAtItsOwnPlaceOrAtAGivenOne) {
    engine::Engine e;
    const engine::Template& crate = engine::Templates().Get("EngineTestCrate");
    EXPECT_FALSE(crate.IsLevelObject());

    EXPECT_EQ(crate.Make(e).Position(), kCrateHome);
    // The given place wins over the one MakeCrate sets.
    engine::GameObject& placed = crate.Make(e, {-1.0f, 0.5f, 0.0f});
    EXPECT_EQ(placed.Position(), glm::vec3(-1.0f, 0.5f, 0.0f));
    // As a component field holds it.
    const std::function<engine::GameObject&(engine::Engine&)> field = engine::MakerOf("EngineTestCrate");
    EXPECT_EQ(field(e).name, "Crate");
    // One copy each from the two Make calls and the call through the field.
    EXPECT_EQ(e.ObjectCount(), 3u);
    EXPECT_THROW(engine::MakerOf("EngineTestCrane"), engine::UnknownTemplate);
}

TEST(TemplatesTest, LevelObjectTakesTheFieldsItsReaderParsedOrItsDefaults) {
    engine::Engine e;
    const engine::Template& lamp = engine::Templates().Get("EngineTestLamp");
    ASSERT_TRUE(lamp.IsLevelObject());

    const nlohmann::json entry = {{"brightness", 0.9}};
    engine::JsonReader reader("lamp.json", entry);
    // What readFields returns goes straight into Make, which hands it to MakeLamp as LampFields.
    engine::GameObject& bright = lamp.Make(e, {0.0f, 4.0f, 1.0f}, lamp.readFields(reader));
    EXPECT_FLOAT_EQ(bright.GetComponent<Lamp>()->brightness, 0.9f);
    EXPECT_EQ(bright.Position(), glm::vec3(0.0f, 4.0f, 1.0f));

    // Made without fields, the lamp gets a default LampFields.
    EXPECT_FLOAT_EQ(lamp.Make(e).GetComponent<Lamp>()->brightness, 0.5f);
}

TEST(TemplatesTest, LevelObjectReaderRefusesMembersItDoesNotRead) {
    const nlohmann::json entry = {{"brightness", 0.9}, {"colour", "red"}};
    engine::JsonReader reader("lamp.json", entry);
    try {
        // No engine is needed: the refusal comes while reading, before anything is made.
        engine::Templates().Get("EngineTestLamp").readFields(reader);
        FAIL() << "an unknown member passed";
    } catch (const engine::ContentError& error) {
        EXPECT_STREQ(error.what(), "lamp.json: member 'colour' is not known (known members: 'brightness')");
    }
}

TEST(TemplatesTest, UnknownNameIsNamedWithTheKnownOnes) {
    const engine::TemplateRegistry& templates = engine::Templates();
    EXPECT_EQ(templates.Find("EngineTestCrane"), nullptr);
    try {
        templates.Get("EngineTestCrane");
        FAIL() << "an unknown name was found";
    } catch (const engine::UnknownTemplate& error) {
        EXPECT_THAT(error.what(), HasSubstr("no template named 'EngineTestCrane' (known templates: "));
        EXPECT_THAT(error.what(), HasSubstr("'EngineTestCrate', 'EngineTestLamp'"));
    }
}

TEST(TemplatesTest, NamesAreSortedAndLevelObjectsListedApart) {
    // The match is exact, so another template registered in this test program would break it.
    EXPECT_THAT(engine::Templates().Names(), ElementsAre("EngineTestCrate", "EngineTestLamp"));
    EXPECT_THAT(engine::Templates().LevelObjectNames(), ElementsAre("EngineTestLamp"));
}

TEST(TemplatesTest, RegistryRefusesANameTakenTwiceEmptyOrWithoutMaker) {
    // Would fail the first Add below if registering called the maker.
    auto maker = [](engine::Engine&, glm::vec3, const engine::TemplateFields&) -> engine::GameObject& {
        throw std::logic_error("not made in this test");
    };
    engine::TemplateRegistry registry;
    // A null reader is accepted and only a null maker is refused, as the Barrel line shows.
    registry.Add({"Crate", nullptr, maker});
    EXPECT_THROW(registry.Add({"Crate", nullptr, maker}), std::logic_error);
    EXPECT_THROW(registry.Add({"", nullptr, maker}), std::logic_error);
    EXPECT_THROW(registry.Add({"Barrel", nullptr, nullptr}), std::logic_error);
    // The refused entries leave nothing behind.
    EXPECT_THAT(registry.Names(), ElementsAre("Crate"));
}

TEST(TemplatesTest, RegistrationAfterTheFirstLookUpIsRefused) {
    // Makes sure a look-up has happened even when this test runs alone.
    engine::Templates();
    EXPECT_THROW(engine::TemplateRegistration("EngineTestLate", MakeCrate), std::logic_error);
    EXPECT_EQ(engine::Templates().Find("EngineTestLate"), nullptr);
}

}  // namespace
