// The obstacles on small scenes: the wall's hidden and shown seconds, the spawner's rhythm and its blocks'
// shared speed, the bubble any ball pops; the hole's danger looks, and its smoke and warning once per
// approach; and the obstacles' level-file members refused with one clear line.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "chain/chain_world.h"
#include "chain/level_file.h"
#include "engine/engine.h"
#include "engine/templates.h"
#include "hazards/hang_vorn.h"
#include "hazards/obstacles.h"
#include "shell/sound.h"

namespace {

double Now(const engine::Engine& e) { return e.Clock().time; }

// t is a point on the engine's clock, not a duration, so a test asks for rising times; one already
// reached takes no step. The 1e-9 keeps rounding in the clock from costing an extra step.
void RunTo(engine::Engine& e, double t) {
    while (Now(e) + 1e-9 < t) e.Step();
}

// ---------------------------------------------------------------- the wall that comes and goes

TEST(Obstacles, TheWallIsHiddenForASecondsThenShownForB) {
    engine::Engine e;
    // The level object's defaults: a = 2, b = 3.
    engine::GameObject& o = engine::Templates().Get("TatHienVatChan").Make(e, {0.0f, -2.0f, 0.0f});
    const TatHienVatChan* wall = o.GetComponent<TatHienVatChan>();
    ASSERT_NE(wall, nullptr);
    ASSERT_TRUE(wall->VatChan);
    EXPECT_EQ(wall->VatChan->tag, "vatcan");
    e.Step();
    struct Sample {
        double at;
        bool shown;
    };
    // Hidden 0-2, shown 2-5, hidden 5-7, shown 7-10; sampled clear of the edges.
    for (const Sample s : {Sample{0.1, false}, Sample{1.9, false}, Sample{2.1, true}, Sample{4.9, true},
                           Sample{5.1, false}, Sample{6.9, false}, Sample{7.1, true}, Sample{9.9, true},
                           Sample{10.1, false}}) {
        RunTo(e, s.at);
        EXPECT_EQ(wall->VatChan->activeInHierarchy(), s.shown) << "at " << s.at << " s";
    }
    // Shot down, it stays gone.
    e.Destroy(*wall->VatChan);
    e.Step();
    // The cycle is 2 + 3 = 5 s, so a live wall would be shown from 12 to 15 s. At 13 s an empty
    // search therefore means that the wall is gone, not just hidden.
    RunTo(e, 13.0);
    EXPECT_TRUE(e.FindAllWithTag("vatcan").empty());
}

// ---------------------------------------------------------------- the spawner and its blocks

ConChanBossBan& MakeSpawner(engine::Engine& e, float T, float speed) {
    // T is the wait before the first block, and twice T is the gap between later ones. The
    // component belongs to the engine, so the returned reference is good only while e and the
    // spawner's object live.
    return e.CreateObject("ConChanBossBan").AddComponentWith<ConChanBossBan>([&](ConChanBossBan& s) {
        s.VatChan = engine::MakerOf(Obstacles::CRATE);
        s.VatChanBoomp = engine::MakerOf(Obstacles::MINE);
        s.vitri = {-3.0f, -2.0f, 0.0f};
        s.ThoiGianHien = T;
        s.speed = speed;
    });
}

// Found by tag, which the wall of TatHienVatChan carries too. The pointers are plain and a step
// may destroy a block, so a test that steps on holds an engine::Ref.
std::vector<engine::GameObject*> Blocks(const engine::Engine& e) { return e.FindAllWithTag("vatcan"); }

TEST(Obstacles, TheSpawnerSendsABlockAtTThenEveryTwoT) {
    engine::Engine e;
    MakeSpawner(e, 4.0f, 0.0f);
    std::vector<double> spawns;
    size_t seen = 0;
    while (Now(e) < 21.0) {
        e.Step();
        if (Blocks(e).size() > seen) spawns.push_back(Now(e));
        seen = Blocks(e).size();
    }
    ASSERT_EQ(spawns.size(), 3u);
    // With T = 4 the blocks come at 4, 12 and 20 s; the next, at 28, lies past the 21 s watched.
    for (size_t i = 0; i < spawns.size(); ++i) EXPECT_NEAR(spawns[i], 4.0 + 8.0 * static_cast<double>(i), 2.0 / 60);
    for (const engine::GameObject* b : Blocks(e)) {
        EXPECT_NEAR(b->Position().x, -3.0f, 1e-5f) << "at speed 0 the blocks stand where they came";
        EXPECT_TRUE(b->name == Obstacles::CRATE || b->name == Obstacles::MINE) << b->name;
    }
}

TEST(Obstacles, OneBlockInThreeIsTheOtherKind) {
    engine::Engine e(7);
    MakeSpawner(e, 0.5f, 0.0f);
    // T = 0.5 sends blocks at 0.5, 1.5 and so on, so number 300 comes at 299.5 s and number 301
    // not before 300.5.
    RunTo(e, 0.5 + 299 * 1.0 + 0.1);  // 300 blocks
    int mines = 0;
    const auto blocks = Blocks(e);
    for (const engine::GameObject* b : blocks) mines += b->name == Obstacles::MINE;
    ASSERT_EQ(blocks.size(), 300u);
    EXPECT_NEAR(mines / 300.0, 1.0 / 3.0, 0.08);
}

TEST(Obstacles, BlocksDriftAtTheSpawnersSpeedAndGoPastTheEdge) {
    engine::Engine e;
    ConChanBossBan& spawner = MakeSpawner(e, 1.0f, 2.0f);
    RunTo(e, 1.05);
    ASSERT_EQ(Blocks(e).size(), 1u);
    // The block is destroyed during this test; a Ref then turns false, where a plain pointer would
    // dangle.
    const engine::Ref<engine::GameObject> block(Blocks(e).front());
    const float x0 = block->Position().x;
    RunTo(e, 1.55);
    EXPECT_NEAR(block->Position().x - x0, 1.0f, 0.05f) << "2 units a second";
    // Blocks read the spawner's speed as they move, so one already under way speeds up: 1 unit so
    // far plus 0.5 s at 4 makes 3.
    spawner.speed = 4.0f;  // every block at once
    RunTo(e, 2.05);
    EXPECT_NEAR(block->Position().x - x0, 3.0f, 0.08f);
    RunTo(e, 3.0);
    EXPECT_FALSE(block) << "gone once past x = 3.5";

    // Without its spawner a block has no speed to read and stands.
    RunTo(e, 3.1);
    ASSERT_FALSE(Blocks(e).empty());
    const engine::Ref<engine::GameObject> left(Blocks(e).front());
    // The remaining block is the second one, sent at 3.0 s. Had it kept a speed of 4 for itself,
    // it would be about 3.6 units further on by 4.0 s.
    e.Destroy(spawner.gameObject());
    e.Step();
    const float x = left->Position().x;
    RunTo(e, 4.0);
    ASSERT_TRUE(left);
    EXPECT_FLOAT_EQ(left->Position().x, x);
}

TEST(Obstacles, ABallTouchingABlockOrABubbleTakesItAway) {
    for (const char* name : {"DriftingCrate", "Delete"}) {
        SCOPED_TRACE(name);
        engine::Engine e;
        const engine::Template& t = engine::Templates().Get(name);
        // A template that is a level object is made with a position, the other sort without.
        // Either thing is then put at the origin, where a ball at x = 0.1 with radius 0.26
        // overlaps it.
        const engine::Ref<engine::GameObject> thing(t.IsLevelObject() ? &t.Make(e, {0.0f, 0.0f, 0.0f}) : &t.Make(e));
        thing->SetPosition({0.0f, 0.0f, 0.0f});
        auto ball = [&](const char* tag) {
            engine::GameObject& b = e.CreateObject("Ball");
            b.tag = tag;
            b.SetPosition({0.1f, 0.0f, 0.0f});
            b.AddComponent<engine::CircleCollider>(0.26f);
            return engine::Ref<engine::GameObject>(&b);
        };
        // This ball differs from the later one only in its tag, so the tag is what decides. It
        // gets the same two steps, so the thing is not found intact merely because the check came
        // early.
        const auto other = ball("Item");
        e.Step();
        e.Step();
        EXPECT_TRUE(thing) << "only a ball takes it";
        e.Destroy(*other);
        ball("Sphere");
        e.Step();
        e.Step();
        EXPECT_FALSE(thing);
    }
}

// ---------------------------------------------------------------- the hole's danger display

TEST(HoleDanger, TheLookForEachDistance) {
    struct Case {
        float d;
        int entry;
    };
    // Limits are tried from both sides. A distance on a limit takes the nearer look, as 9.0 gives
    // 3 and 9.01 gives 2, except that 10.0 is still entry 0 and 9.99 is the first to change.
    for (const Case c : {Case{25.0f, 0}, Case{10.0f, 0}, Case{9.99f, 1}, Case{9.5f, 2}, Case{9.01f, 2},
                         Case{9.0f, 3}, Case{8.2f, 3}, Case{8.0f, 5}, Case{7.6f, 5}, Case{7.5f, 6},
                         Case{5.2f, 10}, Case{3.0f, 15}, Case{1.01f, 18}, Case{1.0f, 20}, Case{0.7f, 20},
                         Case{0.0f, 20}}) {
        EXPECT_EQ(hangVorn::EntryFor(c.d), c.entry) << "at " << c.d;
    }
    // Entries 4 and 19 are skipped: 8.2 gives 3 and 8.0 gives 5, 1.01 gives 18 and 1.0 gives 20.
    // The sweep also compares each distance with one 0.01 further out, whose entry may not be
    // higher.
    for (float d = 0.0f; d < 11.0f; d += 0.01f) {
        const int entry = hangVorn::EntryFor(d);
        EXPECT_NE(entry, 4) << d;
        EXPECT_NE(entry, 19) << d;
        EXPECT_GE(entry, hangVorn::EntryFor(d + 0.01f)) << "never calmer nearer the hole, at " << d;
    }
}

// One chain on a straight path of exact waypoints 0.1 apart, 20 long, its hole with the display.
class HoleDangerScene : public ::testing::Test {
protected:
    void SetUp() override {
        Attacks level = chaintest::Level({{0, 10, 0}, {0, -10, 0}});
        level.speed = 0.0f;
        world = std::make_unique<chaintest::ChainWorld>(level);
        std::vector<glm::vec3> w;
        for (int i = 0; i <= 200; ++i) w.push_back({0.0f, 10.0f - 0.1f * static_cast<float>(i), 0.0f});
        world->SetWaypoints(w);
        const auto holes = world->engine.FindObjectsOfType<hangVorn>();
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests can use hole
        // without checking it.
        ASSERT_EQ(holes.size(), 1u) << "every hole carries the display";
        hole = holes.front();
        hole->gameObject().SetPosition({0.0f, -10.0f, hole->gameObject().Position().z});
        ball = world->Segment({Sphere::Type::Sphere1}, 1.0f).front();
        // With the level's speed at 0 as well and the tween cleared, the ball stays where At puts
        // it.
        ball->speed = 0.0f;
        ball->tweeningTo.reset();
    }
    // The front ball `d` from the hole, then one step.
    void At(float d) {
        // The path is 20 long in segments of 0.1. For d = 9.3 the ball goes to 10.75, midway
        // between 10.7 and 10.8; measured from 10.7 the rest is 9.3. The middle keeps rounding
        // from picking the neighbouring segment.
        chaintest::ChainWorld::Place(*ball, 20.0f - d + 0.05f);  // mid-segment: measured from its start
        world->engine.Step();
    }
    int Warnings() const {
        return static_cast<int>(std::count(world->sounds.begin(), world->sounds.end(),
                                           static_cast<int>(Sound::Others::Ganchet)));
    }

    std::unique_ptr<chaintest::ChainWorld> world;
    hangVorn* hole = nullptr;
    Sphere* ball = nullptr;
};

TEST_F(HoleDangerScene, SmokeAndWarningOncePerApproach) {
    At(9.3f);
    EXPECT_EQ(hole->Entry(), 2);
    EXPECT_FALSE(hole->smokeHole);
    EXPECT_EQ(Warnings(), 0);
    At(8.9f);
    EXPECT_EQ(hole->Entry(), 3);
    ASSERT_TRUE(hole->smokeHole);
    EXPECT_EQ(Warnings(), 1);
    const glm::vec3 smokeAt = hole->smokeHole->Position();
    const glm::vec3 holeAt = hole->gameObject().Position();
    EXPECT_NEAR(smokeAt.x - holeAt.x, -0.05f, 1e-4f);
    EXPECT_NEAR(smokeAt.y - holeAt.y, -0.05f, 1e-4f);
    EXPECT_NEAR(smokeAt.z - holeAt.z, -0.5f, 1e-4f);
    for (float d : {8.5f, 6.0f, 3.0f}) At(d);
    EXPECT_EQ(hole->Smokes(), 1);
    EXPECT_EQ(Warnings(), 1) << "one warning for one approach";
    // The look for 9 is still entry 3, but the smoke needs less than 9, so it goes here. This also
    // readies the warning for the next approach.
    At(9.0f);
    EXPECT_FALSE(hole->smokeHole) << "pushed back to 9, the smoke goes";
    EXPECT_EQ(hole->Smokes(), 0);
    At(8.8f);
    EXPECT_TRUE(hole->smokeHole);
    EXPECT_EQ(Warnings(), 2) << "a new approach warns again";
}

TEST_F(HoleDangerScene, StartingCloseMakesTwoPuffsAndBothGo) {
    At(2.0f);
    EXPECT_EQ(hole->Entry(), 17);
    EXPECT_EQ(hole->Smokes(), 2);
    EXPECT_EQ(Warnings(), 1);
    // A handle of the test's own, so it can tell that the object itself is gone whatever the hole
    // does with its member. Smokes() covers the second puff.
    const engine::Ref<engine::GameObject> held = hole->smokeHole;
    At(9.5f);
    EXPECT_EQ(hole->Smokes(), 0);
    EXPECT_FALSE(held);
    EXPECT_EQ(Warnings(), 1);
}

// ---------------------------------------------------------------- the level file

TEST(ObstacleFields, BadMembersAreRefusedWithOneLine) {
    struct Case {
        const char* entry;
        const char* message;
    };
    // The messages are compared whole, so a change of wording in the parser has to be made here
    // too.
    const Case cases[] = {
        {R"({"template": "TatHienVatChan", "at": [0, 0], "a": 0})",
         "mem.json: member 'objects[0].a' has value 0, expected whole seconds hidden, from 1 to 3600"},
        {R"({"template": "TatHienVatChan", "at": [0, 0], "b": 2.5})",
         "mem.json: member 'objects[0].b' has value 2.5, expected an integer"},
        {R"({"template": "TatHienVatChan", "at": [0, 0], "width": 9})",
         "mem.json: member 'objects[0].width' has value 9, expected a width from 0.4 to 7.2 (world units)"},
        {R"({"template": "ConChanBossBan", "at": [0, 0], "ThoiGianHien": 0.1})",
         "mem.json: member 'objects[0].ThoiGianHien' has value 0.1, expected seconds from 0.5 to 3600"},
        {R"({"template": "ConChanBossBan", "at": [0, 0], "speed": -1})",
         "mem.json: member 'objects[0].speed' has value -1, expected a speed from 0 to 20 (world units per second)"},
        {R"({"template": "ConChanBossBan", "at": [0, 0], "VatChan": "BallTime"})",
         "mem.json: member 'objects[0].VatChan' has value \"BallTime\", expected the name of an obstacle template "
         "(\"DriftingCrate\" or \"DriftingMine\")"},
        {R"({"template": "ConChanBossBan", "at": [0, 0], "vitri": [1]})",
         "mem.json: member 'objects[0].vitri' has value [1], expected [x, y] or [x, y, z]"},
        {R"({"template": "ConChanBossBan", "at": [0, 0]}, {"template": "ConChanBossBan", "at": [0, 1]})",
         "mem.json: member 'objects[1].template' has value \"ConChanBossBan\", expected at most 1 \"ConChanBossBan\" "
         "in a level (objects[0] is one)"},
        {R"({"template": "ConChanVornBosss", "at": [0, 0], "look": "Rock"})",
         "mem.json: member 'objects[0].look' has value \"Rock\", expected the name of an obstacle template "
         "(\"DriftingCrate\" or \"DriftingMine\")"},
        {R"({"template": "Delete", "at": [0, 0], "size": 0})",
         "mem.json: member 'objects[0].size' has value 0, expected a size from 0.3 to 3 (world units)"},
    };
    for (const Case& c : cases) {
        // Apart from the entry the level is just one attack and one path. The entry is pasted in
        // as text, which is how one row can hold two objects and reach objects[1].
        const std::string level = R"({"attacks": [{"listBalls": "1"}], "paths": [[[0, 0, 0], [1, 0, 0]]], "objects": [)" +
                                  std::string(c.entry) + "]}";
        const LevelLoad load = LevelFile::Parse(level, "mem.json");
        EXPECT_FALSE(load) << c.entry;
        EXPECT_EQ(load.error, c.message) << c.entry;
    }
}

}  // namespace
