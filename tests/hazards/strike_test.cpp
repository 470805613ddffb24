// The strike point on a still chain ball: each tag's bolt does to the ball what the ball's rule for that tag
// says, at the strike's rhythm; and its members refused with one clear line.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chain/chain_world.h"
#include "chain/level_file.h"
#include "chain/level_objects.h"
#include "hazards/strike.h"

namespace {

// A still ball 3 units along a straight path, and a strike point on it.
struct StrikeScene {
    std::unique_ptr<chaintest::ChainWorld> world;
    engine::Ref<Sphere> ball;

    // The ball under test is the middle of three (index 1), so it has a neighbour on each side. It
    // is asked for at 3.0 along the straight path from x = -3 to x = 3. The strike entry is then
    // written with the ball's own position as its "at".
    StrikeScene(const std::string& fields, int ice = 0) {
        Attacks level = chaintest::Level({{-3, 0, 0}, {3, 0, 0}});
        level.speed = 0.0f;
        world = std::make_unique<chaintest::ChainWorld>(level);
        Sphere* s = world->Segment({Sphere::Type::Sphere2, Sphere::Type::Sphere3, Sphere::Type::Sphere1}, 3.0f)[1];
        // Speeds are zeroed and pending tweens dropped on the whole chain, since a neighbour still
        // moving could push the ball off the point the strike is placed on.
        for (const auto& b : world->controller->spheres) {
            b->speed = 0.0f;
            b->tweeningTo.reset();
        }
        if (ice > 0) {
            s->Freeze();
            // Freeze gives the first layer and the loop adds the rest: for ice = 2 it runs once.
            // The test asserts the resulting count before any bolt falls.
            for (int i = 1; i < ice; ++i) s->AddIceLayer();
        }
        ball = s;
        const glm::vec3 at = s->position();
        const LevelLoad load = LevelFile::Parse(R"({"attacks": [{"listBalls": "1"}], "paths": [[[0, 0, 0], [1, 0, 0]]],
            "objects": [{"template": "Strike", "at": [)" + std::to_string(at.x) + ", " + std::to_string(at.y) + "], " + fields + "}]}",
                                                "mem.json");
        // An EXPECT, because gtest's fatal ASSERT macros cannot be used in a constructor; the
        // check on the next line keeps a failed parse from being dereferenced.
        EXPECT_TRUE(load) << load.error;
        if (load) PlaceLevelObject(world->engine, load.attacks->objects[0]);
    }
};

TEST(Strike, EachTagDoesWhatTheBallsRuleSays) {
    struct Case {
        const char* tag;
        int ice;
        // When true, type and iceAfter are not looked at, since there is no ball left to read them
        // from.
        bool removed;
        Sphere::Type type;
        int iceAfter;
    };
    for (const Case c : {Case{"thunder1", 0, false, Sphere::Type::Black, 0}, Case{"thunder2", 0, false, Sphere::Type::Hidden, 0},
                         Case{"thunder", 0, false, Sphere::Type::Sphere3, 1}, Case{"xoabang", 2, false, Sphere::Type::Sphere3, 0},
                         Case{"bua", 0, true, Sphere::Type::Sphere3, 0}}) {
        SCOPED_TRACE(c.tag);
        StrikeScene scene(std::string(R"("tag": ")") + c.tag + R"(", "every": 1, "radius": 0.1)", c.ice);  // the middle ball alone
        ASSERT_TRUE(scene.ball);
        ASSERT_EQ(scene.ball->iceLayer, c.ice);
        // With "every" at 1, the two stops bracket the first bolt: nothing has changed at 0.9, and
        // its effect must show by 1.4, before a second bolt is due.
        scene.world->RunUntil(0.9);
        EXPECT_EQ(scene.ball->type, Sphere::Type::Sphere3) << "nothing before the first bolt";
        scene.world->RunUntil(1.4);
        if (c.removed) {
            EXPECT_FALSE(scene.ball) << "hammered away";
            // Two of the three balls remain, so the hammer took the struck ball and left its
            // neighbours.
            EXPECT_EQ(scene.world->controller->spheres.size(), 2u);
            continue;
        }
        ASSERT_TRUE(scene.ball);
        EXPECT_EQ(scene.ball->type, c.type);
        EXPECT_EQ(scene.ball->iceLayer, c.iceAfter);
    }
}

TEST(Strike, BadMembersAreRefusedWithOneLine) {
    struct Case {
        const char* entry;
        const char* message;
    };
    // Each entry breaks one member only, and the whole message is compared, so a change to its
    // wording, a range or the list of tags must be repeated here.
    const Case cases[] = {
        {R"({"template": "Strike", "at": [0, 0], "tag": "Sphere"})",
         "mem.json: member 'objects[0].tag' has value \"Sphere\", expected one of \"thunder\", \"thunder1\", \"thunder2\", "
         "\"thunder3\", \"thunder4\", \"thunder5\", \"xoabang\", \"bua\""},
        {R"({"template": "Strike", "at": [0, 0], "every": 0})",
         "mem.json: member 'objects[0].every' has value 0, expected seconds from 0.5 to 3600"},
        {R"({"template": "Strike", "at": [0, 0], "radius": 3})",
         "mem.json: member 'objects[0].radius' has value 3, expected a radius from 0.1 to 2 (world units)"},
    };
    for (const Case& c : cases) {
        const LevelLoad load = LevelFile::Parse(
            R"({"attacks": [{"listBalls": "1"}], "paths": [[[0, 0, 0], [1, 0, 0]]], "objects": [)" + std::string(c.entry) + "]}",
            "mem.json");
        EXPECT_FALSE(load) << c.entry;
        EXPECT_EQ(load.error, c.message) << c.entry;
    }
}

}  // namespace
