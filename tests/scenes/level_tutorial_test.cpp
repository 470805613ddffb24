// The first level's hints on the real game scene: one after another, each gone for good once dismissed or
// done, none on a second run or on another level, and the first shot held while the first hint is up.
#include <gtest/gtest.h>

#include <string>

#include "art/pictures.h"
#include "engine/engine.h"
#include "engine/settings_store.h"
#include "engine/ui.h"
#include "match/level_tutorial.h"
#include "chain/board.h"
#include "chain/paths.h"
#include "chain/sphere_controller.h"
#include "match/main_controller.h"
#include "progress/level_controller.h"
#include "progress/player_prefs.h"
#include "scenes/scenes.h"
#include "shooter/ball_shooter.h"

namespace {

using Hint = LevelTutorial::Hint;

class Tutorial : public ::testing::Test {
protected:
    void SetUp() override {
        CPlayerPrefs::Init(&store, 4242);
        LevelTutorial::enabled = true;
        art::RegisterPictures(e.Pictures());
        scenes::RegisterScenes(e, CHAINPOP_SOURCE_DATA_DIR);
    }
    void Open(int level) {
        LevelController::SetCurrentLevel(level);
        e.LoadScene(scenes::kGame);
        e.Step();
        e.Step();  // a hint waits for the board to be laid, which the first step does
    }
    void Pointer(bool down, glm::vec2 at) {
        engine::RawInput raw;
        raw.pointerDown = down;
        raw.pointerWorld = at;
        raw.pointerCanvas = e.WorldToCanvas(at);
        e.SetRawInput(raw);
        e.Step();
    }
    void Idle(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Pointer(false, {});
    }
    void Tap(const std::string& tapName) {
        const engine::Button* b = engine::TappableButton(e, tapName);
        ASSERT_NE(b, nullptr) << tapName;
        const glm::vec2 at = engine::TapPoint(*b);
        Pointer(true, at);
        Pointer(false, at);
    }
    void IdleUntilShowing(Hint hint, double atMost) {
        for (int i = 0; i < static_cast<int>(atMost * 60 + 1.5) && Showing() != hint; ++i) Pointer(false, {});
    }
    std::optional<Hint> Showing() {
        return Board::Of(e).Find<LevelTutorial>() ? Board::Of(e).Find<LevelTutorial>()->Showing() : std::nullopt;
    }
    bool PanelUp(Hint hint) {
        const auto& panel = Board::Of(e).Find<LevelTutorial>()->panels[static_cast<size_t>(hint)];
        return panel && panel->activeInHierarchy();
    }

    engine::SettingsStore store = engine::SettingsStore::InMemory();
    engine::Engine e;
};

// Dismissed one by one, then skipped: each hint comes after the one before has gone, and a second run of the
// level shows none.
TEST_F(Tutorial, ShowsEachHintOnceAndASecondRunShowsNone) {
    Open(1);
    ASSERT_EQ(Showing(), Hint::AimAndFire);
    EXPECT_TRUE(PanelUp(Hint::AimAndFire));
    Idle(1.0);
    Tap("tutorial-next");
    EXPECT_EQ(Showing(), std::nullopt);
    EXPECT_FALSE(PanelUp(Hint::AimAndFire));
    IdleUntilShowing(Hint::MakeThree, LevelTutorial::NEXT_HINT_DELAY + LevelTutorial::MAKE_THREE_WAIT);
    ASSERT_EQ(Showing(), Hint::MakeThree);
    EXPECT_TRUE(PanelUp(Hint::MakeThree));
    Tap("tutorial-skip");
    Idle(2.0);
    EXPECT_EQ(Showing(), std::nullopt);
    for (int i = 0; i < LevelTutorial::HINT_COUNT; ++i) EXPECT_TRUE(LevelTutorial::Seen(static_cast<Hint>(i))) << i;

    Open(1);
    for (int i = 0; i < 10 * 60; ++i) {
        Pointer(false, {});
        ASSERT_EQ(Showing(), std::nullopt) << "second run, step " << i;
    }
}

// Doing what a hint says takes it away too: the first shot the first hint, a swap the third. The first shot
// waits for the level's third second while the first hint is up.
TEST_F(Tutorial, AHintGoesWhenThePlayerDoesWhatItSays) {
    LevelTutorial::MarkSeen(Hint::MakeThree);
    Open(1);
    ASSERT_EQ(Showing(), Hint::AimAndFire);
    Idle(1.5);
    ASSERT_NE(Board::Of(e).Find<BallShooter>()->BallAt(0), nullptr);
    Board::Of(e).Find<BallShooter>()->canShoot = true;  // past the cannon's own start block: the hint alone holds the shot
    Pointer(true, {0.0f, 2.0f});
    EXPECT_FALSE(Board::Of(e).Find<BallShooter>()->flyingBall) << "fired while the first hint holds the shot";
    Pointer(false, {0.0f, 2.0f});
    Idle(LevelTutorial::FIRST_SHOT_HOLD - 1.5);
    Pointer(true, {0.0f, 2.0f});
    Pointer(false, {0.0f, 2.0f});
    EXPECT_TRUE(Board::Of(e).Find<BallShooter>()->flyingBall) << "the hold ends at the third second";
    EXPECT_NE(Showing(), Hint::AimAndFire);
    EXPECT_TRUE(LevelTutorial::Seen(Hint::AimAndFire));

    Idle(LevelTutorial::NEXT_HINT_DELAY + 0.5);
    ASSERT_EQ(Showing(), Hint::Swap) << "the hint already seen is passed over";
    Board::Of(e).Find<BallShooter>()->OnCannonPointerDown();
    Board::Of(e).Find<BallShooter>()->OnCannonPointerUp();
    Idle(0.1);
    EXPECT_EQ(Showing(), std::nullopt);
    EXPECT_TRUE(LevelTutorial::Seen(Hint::Swap));
}

// Every ball of the level, front first.
std::vector<engine::Ref<Sphere>> Balls(engine::Engine& e) {
    std::vector<engine::Ref<Sphere>> balls;
    if (Board::Of(e).Find<MainController>())
        for (const auto& chain : Board::Of(e).Find<MainController>()->sphereControllers)
            if (chain) balls.insert(balls.end(), chain->spheres.begin(), chain->spheres.end());
    return balls;
}

// While a hint is up the chains wait: nothing rolls in under the first one, and the balls in sight stand
// still under the second; each hint stands clear of the path and the hole. The swap hint goes by itself.
TEST_F(Tutorial, TheChainsWaitWhileAHintIsUpAndEveryHintStandsInFreeSpace) {
    Open(1);
    ASSERT_EQ(Showing(), Hint::AimAndFire);
    Idle(12.0);
    EXPECT_TRUE(Balls(e).empty()) << "a chain came in under the first hint";
    Tap("tutorial-next");
    IdleUntilShowing(Hint::MakeThree, LevelTutorial::NEXT_HINT_DELAY + LevelTutorial::MAKE_THREE_WAIT);
    ASSERT_EQ(Showing(), Hint::MakeThree);
    std::vector<glm::vec3> before;
    for (const auto& ball : Balls(e)) before.push_back(ball->position());
    ASSERT_GE(before.size(), 3u) << "the second hint came before the chain was in sight";
    Idle(3.0);
    std::vector<glm::vec3> after;
    for (const auto& ball : Balls(e)) after.push_back(ball->position());
    EXPECT_EQ(after, before) << "the chain rolled on under the second hint";

    // A shot fired meanwhile slides in: the part it pushes on moves, and the board comes calm again.
    const glm::vec3 target = Balls(e)[2]->position();
    Pointer(true, {target.x, target.y});
    Pointer(false, {target.x, target.y});
    ASSERT_TRUE(Board::Of(e).Find<BallShooter>()->flyingBall) << "no shot under the second hint";
    Idle(2.5);
    EXPECT_TRUE(Board::Of(e).gameState.IsNormal()) << "the shot never finished joining the held chain";
    EXPECT_NE(Balls(e).size(), before.size()) << "the shot neither joined nor popped";

    // Clear of every waypoint's ball and of the hole.
    const std::vector<glm::vec3>& path = Board::Of(e).Find<Paths>()->waypoints()[0];
    for (int i = 0; i < LevelTutorial::HINT_COUNT; ++i) {
        const glm::vec3 centre = Board::Of(e).Find<LevelTutorial>()->panels[static_cast<size_t>(i)]->Position();
        const glm::vec2 half = LevelTutorial::PANEL_SIZE * 0.5f;
        for (const glm::vec3& p : path)
            EXPECT_TRUE(std::abs(p.x - centre.x) > half.x + Sphere::RADIUS ||
                        std::abs(p.y - centre.y) > half.y + Sphere::RADIUS)
                << "hint " << i << " over the waypoint " << p.x << ", " << p.y;
    }

    if (Showing() == Hint::MakeThree) Tap("tutorial-next");  // else the shot made three and it went itself
    IdleUntilShowing(Hint::Swap, LevelTutorial::NEXT_HINT_DELAY + 0.1);
    ASSERT_EQ(Showing(), Hint::Swap);
    const glm::vec3 tail = Balls(e).back()->position();
    Idle(LevelTutorial::SWAP_HINT_SECONDS + 0.1);
    EXPECT_EQ(Showing(), std::nullopt) << "the swap hint stays without a swap";
    EXPECT_FALSE(Board::Of(e).ClockHeld());
    Idle(1.0);
    EXPECT_NE(Balls(e).back()->position(), tail) << "the chains roll on once the last hint has gone";
}

// Where a hint stands: the free height nearest the preferred one, or the least covered when none is free.
TEST(TutorialPlace, APanelTakesTheFreeHeightNearestThePreferredOne) {
    using KeepOut = LevelTutorial::KeepOut;
    const glm::vec2 size{6.0f, 1.0f};
    struct Case {
        const char* name;
        KeepOut keepOut;
        float expected;
    };
    const std::vector<Case> cases = {
        {"nothing in the way", {}, -2.0f},
        // Half the panel, half the line and the margin from the line: 0.5 + 0.25 + 0.1.
        {"a path across the preferred height", {{{{-3.0f, -2.0f}, {3.0f, -2.0f}}}, 0.5f, {}, {}}, -2.85f},
        {"a hole under the preferred height", {{}, 0.0f, {{{0.0f, -2.5f}, 0.6f}}, {}}, -1.27f},
        {"another card over the preferred height", {{}, 0.0f, {}, {{{0.0f, -2.6f}, {6.0f, 0.8f}}}}, -1.6f},
        {"paths at every height but one",
         {{{{-3.0f, 3.0f}, {3.0f, 3.0f}}, {{-3.0f, -3.0f}, {3.0f, -3.0f}}}, 0.5f, {}, {}},
         -2.0f},
        {"no free height: the least covered", {{}, 0.0f, {{{0.0f, 1.0f}, 10.0f}}, {}}, -4.0f},
    };
    for (const Case& c : cases) {
        const float y = LevelTutorial::FreeHeight(c.keepOut, size, -4.0f, 4.0f, -2.0f);
        EXPECT_NEAR(y, c.expected, 0.06f) << c.name;
    }
}

// Only the first level has hints, and a run that switched them off (the headless runner's) has none.
TEST_F(Tutorial, NoHintsOnOtherLevelsOrWhenSwitchedOff) {
    Open(2);
    Idle(2.0);
    EXPECT_EQ(Showing(), std::nullopt);
    LevelTutorial::enabled = false;
    Open(1);
    Idle(2.0);
    EXPECT_EQ(Showing(), std::nullopt);
    EXPECT_FALSE(LevelTutorial::Seen(Hint::AimAndFire)) << "a run without hints marks none as seen";
}

}  // namespace
