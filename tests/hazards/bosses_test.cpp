// Boss lives: what takes them for each kind of boss, the hit reactions, the death and the finish that wins the
// level with its bonus on the label and in the dialog alike; the bars, the life icons, the appearance
// components and the level-file checks of the boss templates.
#include <gtest/gtest.h>

#include "boss_scene.h"
#include "chain/board.h"
#include "chain/level_file.h"
#include "chain/sphere_controller.h"
#include "engine/animation.h"
#include "engine/renderers.h"
#include "hazards/boss_appearance.h"
#include "hazards/boss_look.h"
#include "hazards/boss_manager.h"
#include "hazards/health_boss.h"
#include "progress/run_state.h"

namespace {

using boss_test::BossScene;

// Plays whole boss fights on small levels written as JSON and checks what the player would see. A
// test opens a level with one boss template, hurts the boss with shots or raised chain events,
// steps the engine, then reads the lives, the skeleton's track and the match result. Shot bosses
// finish after a death delay, event-hurt bosses in the frame that empties their lives. Later tests
// leave the scene aside and check the bar's fill, the life icons, the replay hiding and the level
// loader directly.
class ShotBoss : public BossScene {};

// With 3 lives the hits leave 2, 1 and 0. The first two play the hit reaction, the third starts
// the death instead, and the win waits for DEATH_DELAY.
TEST_F(ShotBoss, ThreeHitsKillItAndTheLevelIsWonTwoSecondsLaterWithTheBonusOnTheLabelAndTheDialog) {
    Open(R"({"template": "BossManager", "at": [0, 3], "lives": 3})");
    BossManager* boss = Board::Of(e).Find<BossManager>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->maxlife, 3);
    const glm::vec3 at = boss->BossPosition();
    engine::SkeletonAnimation& skeleton = *boss->skeletonAnimation;
    for (int hit = 1; hit <= 3; ++hit) {
        ShotAt(at);
        EXPECT_EQ(boss->lives, 3 - hit);
        if (hit < 3) {
            EXPECT_EQ(skeleton.Current(BossManagerCore::TRACK), "trungdan") << hit;
        }
    }
    EXPECT_EQ(skeleton.Current(BossManagerCore::TRACK), "die");
    EXPECT_TRUE(skeleton.IsLooping(BossManagerCore::TRACK));
    // Taken after the killing hit and before the finish, so the difference measured later is the
    // 20000 bonus alone.
    const int before = Score();

    // A fourth hit while it dies still counts; the level completes once all the same.
    ShotAt(at);
    // Lives are not clamped at zero: 3 - 4 gives -1, so code reading them must cope with negative
    // values.
    EXPECT_EQ(boss->lives, -1);
    // The two runs bracket the delay: 0.2 s before its end nothing is completed, and 0.1 s after
    // it the level is won.
    Run(BossContactManager::DEATH_DELAY - 0.2);
    EXPECT_FALSE(Completed());
    Run(0.3);
    ASSERT_TRUE(Completed());
    EXPECT_TRUE(Match().isWin);
    EXPECT_EQ(Match().outcome.score, before + 20000);
    EXPECT_EQ(Score(), before + 20000) << "the label shows the dialog's score";
    EXPECT_EQ(Board::Of(e).Find<BossManager>(), nullptr) << "the boss is removed";
    // An extra second gives the flying bonus time to arrive. If its landing added points again,
    // the label would exceed the dialog's score.
    Run(1.0);
    EXPECT_EQ(Score(), before + 20000) << "the flying bonus lands on a final score";
}

TEST_F(ShotBoss, TheThunderProofBossLosesLivesToThunderBallsOnly) {
    Open(R"({"template": "BossManagerDacBiet", "at": [0, 3], "lives": 2})");
    BossManagerDacBiet* boss = Board::Of(e).Find<BossManagerDacBiet>();
    ASSERT_NE(boss, nullptr);
    const glm::vec3 at = boss->BossPosition();
    // Four other ball types hit the same spot first, so a life lost to one of them shows up as
    // fewer than 2 below.
    for (Sphere::Type type : {Sphere::Type::Sphere1, Sphere::Type::Bomb, Sphere::Type::Fire, Sphere::Type::Laser})
        ShotAt(at, type);
    EXPECT_EQ(boss->lives, 2);
    ShotAt(at, Sphere::Type::Thunder);
    EXPECT_EQ(boss->lives, 1);
    EXPECT_EQ(boss->skeletonAnimation->Current(0), "trungdan");
    ShotAt(at, Sphere::Type::Thunder);
    EXPECT_EQ(boss->skeletonAnimation->Current(BossManagerCore::TRACK), "die");
    // This boss plays its death once, while the plain BossManager loops the same animation until
    // it is removed.
    EXPECT_FALSE(boss->skeletonAnimation->IsLooping(BossManagerCore::TRACK));
    Run(BossContactManager::DEATH_DELAY + 0.1);
    EXPECT_TRUE(Completed());
    EXPECT_TRUE(Match().isWin);
}

// The chain-hurt bosses: each counts one kind of the chain's events.
struct CounterCase {
    // Also serves as the suffix of the generated test name, so it must be unique and hold just
    // letters, digits and underscores.
    const char* templateName;
    int kind;  // its event: 0 black run, 1 last ice layer, 2 ghost
    // Looks the boss up by its concrete type and hands it back as the shared base, which lets one
    // test body serve all three classes.
    BossManagerCore* (*manager)(engine::Engine&);
};

// Raises the events without stepping the engine, so a caller can pile up several for one frame and
// then step. A kind outside 0 to 2 raises nothing.
void RaiseKind(engine::Engine& e, int kind, int times) {
    BoardEvents& events = Board::Of(e).events;
    for (int i = 0; i < times; ++i) {
        if (kind == 0) events.Raise(BlackRunExploded{});
        if (kind == 1) events.Raise(IceLayerBroken{});
        if (kind == 2) events.Raise(GhostDestroyed{});
    }
}

class CounterBoss : public BossScene, public ::testing::WithParamInterface<CounterCase> {};

// Lives go from 5 to 3 after two own events and to 0 after three more. Events of the two other
// kinds leave both lives and animation alone.
TEST_P(CounterBoss, CountsOnlyItsEventsManyInOneFrameAreOneReactionAndZeroFinishesInThatFrame) {
    const CounterCase& c = GetParam();
    Open(std::string(R"({"template": ")") + c.templateName + R"(", "at": [0, 3], "lives": 5})");
    BossManagerCore* boss = c.manager(e);
    ASSERT_NE(boss, nullptr);
    Run(1.5);  // past the greeting
    for (int other = 0; other < 3; ++other)
        if (other != c.kind) RaiseKind(e, other, 2);
    e.Step();
    EXPECT_EQ(boss->lives, 5) << "the other bosses' events";
    EXPECT_EQ(boss->skeletonAnimation->Current(BossManagerCore::TRACK), "idle");

    // Both events wait for the same step: each takes a life, yet the boss goes through one
    // reaction and is idle again a second later.
    RaiseKind(e, c.kind, 2);
    e.Step();
    EXPECT_EQ(boss->lives, 3);
    EXPECT_EQ(boss->skeletonAnimation->Current(BossManagerCore::TRACK), "trungdan");
    Run(1.0);
    EXPECT_EQ(boss->skeletonAnimation->Current(BossManagerCore::TRACK), "idle");
    EXPECT_FALSE(Completed());

    // Three events on the 3 lives left reach exactly zero, and a single step is enough to complete
    // the level, with no death delay.
    RaiseKind(e, c.kind, 3);
    e.Step();
    EXPECT_TRUE(Completed());
    EXPECT_TRUE(Match().isWin);
}

// The lambdas capture nothing and spell out their return type because they must convert to a plain
// function pointer returning the base class.
INSTANTIATE_TEST_SUITE_P(
    Bosses, CounterBoss,
    ::testing::Values(
        CounterCase{"BossManager2", 0,
                    [](engine::Engine& e) -> BossManagerCore* { return Board::Of(e).Find<BossManager2>(); }},
        CounterCase{"BossManager3", 1,
                    [](engine::Engine& e) -> BossManagerCore* { return Board::Of(e).Find<BossManager3>(); }},
        CounterCase{"BossManager4", 2,
                    [](engine::Engine& e) -> BossManagerCore* { return Board::Of(e).Find<BossManager4>(); }}),
    [](const auto& info) { return std::string(info.param.templateName); });

TEST_F(ShotBoss, TheBarShowsLivesOverMaxlifeAndTheBossShowsAfterItsDelay) {
    Open(R"({"template": "BossManager1", "at": [0, 3], "lives": 4, "appearDelay": 1.0})");
    EXPECT_EQ(Board::Of(e).Find<BossManager1>(), nullptr) << "hidden until it appears";
    Run(1.1);
    BossManager1* boss = Board::Of(e).Find<BossManager1>();
    ASSERT_NE(boss, nullptr);
    e.Step();
    // Writes the lives directly and leaves maxlife at 4, so after the next step the bar must show
    // 1 / 4 = 0.25.
    boss->lives = 1;
    e.Step();
    const HealthBoss1* bar = Board::Of(e).Find<HealthBoss1>();
    ASSERT_TRUE(bar && bar->HealthBar);
    EXPECT_FLOAT_EQ(bar->HealthBar->fillAmount, 0.25f);
}

// Lives below zero give an empty bar, not a negative fill. A maxlife of 0 gives a full bar and
// must not lead to a division by zero.
TEST(HealthBar, FillIsClampedAndAnUnstartedBossShowsFull) {
    EXPECT_FLOAT_EQ(HealthBoss::Fill(1, 4), 0.25f);
    EXPECT_FLOAT_EQ(HealthBoss::Fill(4, 4), 1.0f);
    EXPECT_FLOAT_EQ(HealthBoss::Fill(-1, 4), 0.0f);
    EXPECT_FLOAT_EQ(HealthBoss::Fill(3, 0), 1.0f);
}

TEST(HealthBossManager, LifeUpdateShowsTheEntryForTheLivesAndLeavesFiveAndTenAlone) {
    engine::Engine e;
    engine::GameObject& o = e.CreateObject("Lives");
    auto& image = o.AddComponent<engine::SpriteRenderer>();
    auto& icons = o.AddComponentWith<HealthBossManager>([&](HealthBossManager& m) {
        for (int i = 0; i < 6; ++i) m.lives.push_back(static_cast<engine::PictureId>(100 + i));
        m.liveImageDisplay = &image;
    });
    // Above five, neighbouring lives share an entry: 9 and 8 both show entry 4, picture 104. From
    // 4 down the entry equals the lives. Negative lives change nothing, like 5 and 10.
    const struct {
        int life;
        int entry;  // -1: unchanged
    } cases[] = {{12, 5}, {11, 5}, {9, 4}, {8, 4}, {7, 3}, {6, 3}, {4, 4}, {1, 1}, {0, 0}, {5, -1}, {10, -1}, {-3, -1}};
    for (const auto& c : cases) {
        // 999 lies outside the icons' 100 to 105, so a picture left untouched can be told from one
        // set again, whatever the previous row showed.
        image.picture = 999;
        icons.LifeUpdate(c.life);
        EXPECT_EQ(image.picture, c.entry < 0 ? 999u : static_cast<engine::PictureId>(100 + c.entry)) << c.life;
    }
}

TEST(HienBoss2, OnAReplayTheBossIsHiddenAtOnceAndNeverShows) {
    for (bool newest : {false, true}) {
        engine::Engine e;
        // The flag is static and outlives each engine, so each pass sets it before the first step
        // lets the component act on it.
        RunState::rubyIncreaseFlag = newest;
        engine::GameObject& boss = e.CreateObject("Boss");
        engine::GameObject& holder = e.CreateObject("Holder");
        holder.AddComponentWith<HienBoss2>([&](HienBoss2& h) {
            h.boss = &boss;
            h.timeL = 1.0f;
            h.timeHide = 2.0f;
        });
        // The boss may be destroyed during the run. This reference can then be tested, whereas the
        // plain one would dangle.
        const engine::Ref<engine::GameObject> ref(boss);
        e.Step();
        EXPECT_EQ(boss.activeSelf(), newest) << newest;
        // 150 steps of 1/60 s end before timeL + timeHide = 3 s, so with the flag set the boss
        // must still be there and active.
        for (int i = 0; i < 150; ++i) e.Step();  // 2.5 s
        EXPECT_EQ(static_cast<bool>(ref) && ref->activeSelf(), newest) << newest;
        for (int i = 0; i < 60; ++i) e.Step();  // 3.5 s: past timeL + timeHide
        if (newest) {
            EXPECT_FALSE(ref) << "removed timeL + timeHide after the start";
        } else {
            // With the flag clear the object still exists and is merely inactive: hiding does not
            // remove it.
            EXPECT_FALSE(ref->activeSelf());
        }
    }
}

TEST(BossTemplate, ABadBossFieldIsRefusedWithOneLineNamingFileMemberAndValue) {
    // Each message is just the start of the expected error, so the wording after the member and
    // value stays free to change.
    const struct {
        const char* object;
        const char* message;
    } cases[] = {
        {R"({"template": "BossManager2", "at": [0, 3], "lives": "five"})",
         "Level_40.json: member 'objects[0].lives' has value \"five\""},
        {R"({"template": "BossManager", "at": [0, 3], "live": 3})", "Level_40.json: member 'objects[0].live'"},
        {R"({"template": "BossManager3", "at": [0, 3], "lives": 0})", "Level_40.json: member 'objects[0].lives' has value 0"},
        {R"({"template": "BossManager4", "at": [0, 3], "appear": "HienBoss3"})",
         "Level_40.json: member 'objects[0].appear' has value \"HienBoss3\""},
    };
    for (const auto& c : cases) {
        const LevelLoad load = LevelFile::Parse(boss_test::LevelWith(c.object), "Level_40.json");
        ASSERT_FALSE(load) << c.object;
        EXPECT_EQ(load.error.find('\n'), std::string::npos) << load.error;
        // Searching backwards from position 0 can match at the very start alone, which makes this
        // a prefix test.
        EXPECT_EQ(load.error.rfind(c.message, 0), 0u) << load.error;
    }
    // The counterpart of the refusals: a boss with its optional fields filled in must load.
    EXPECT_TRUE(LevelFile::Parse(boss_test::LevelWith(R"({"template": "BossManagerDacBiet", "at": [0, 3], "lives": 2,
        "appearDelay": 1.5, "appear": "HienBoss2", "timeHide": 20, "projectileSpeed": 2, "size": 1.2})"),
                                 "Level_40.json"));
}

}  // namespace
