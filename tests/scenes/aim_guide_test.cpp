// The cannon's aim guide on the real game scene: where it says a shot will slide in is where a fired shot
// does, on a turning and on a sliding cannon; and its setting, on for a new player and then as switched.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "art/pictures.h"
#include "chain/board.h"
#include "chain/sphere_controller.h"
#include "engine/engine.h"
#include "engine/settings_store.h"
#include "engine/ui.h"
#include "match/main_controller.h"
#include "progress/aim_guide_setting.h"
#include "progress/level_controller.h"
#include "progress/player_prefs.h"
#include "progress/pref_keys.h"
#include "scenes/game_scene.h"
#include "scenes/scenes.h"
#include "shooter/aim_guide.h"
#include "shooter/ball_shooter.h"

namespace {

std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(CHAINPOP_TEST_FIXTURES) / "levels" / name;
}

class AimGuideScene : public ::testing::Test {
protected:
    void SetUp() override {
        CPlayerPrefs::Init(&store, 4242);
        art::RegisterPictures(e.Pictures());
        scenes::RegisterScenes(e, CHAINPOP_SOURCE_DATA_DIR);
    }
    // Level `level` of the game's content, or a fixture level played as that level.
    void Open(int level, const std::filesystem::path& levelFile = {}) {
        LevelController::SetCurrentLevel(level);
        e.LoadScene(scenes::kGame);
        ASSERT_NE(Board::Of(e).Find<MainController>(), nullptr);
        Board::Of(e).Find<MainController>()->levelFile = levelFile;
        e.Step();
        ASSERT_TRUE(Board::Of(e).Find<MainController>()->loadError.empty()) << Board::Of(e).Find<MainController>()->loadError;
    }
    void Pointer(bool down, bool mouse, glm::vec2 at) {
        engine::RawInput raw;
        raw.pointerDown = down;
        raw.mouseOver = mouse;
        raw.pointerWorld = at;
        raw.pointerCanvas = e.WorldToCanvas(at);
        e.SetRawInput(raw);
        e.Step();
    }
    void Idle(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Pointer(false, false, {});
    }
    void Tap(const std::string& tapName) {
        const engine::Button* b = engine::TappableButton(e, tapName);
        ASSERT_NE(b, nullptr) << tapName;
        const glm::vec2 at = engine::TapPoint(*b);
        Pointer(true, false, at);
        Pointer(false, false, at);
    }
    AimGuide* Guide() {
        const auto guides = e.FindObjectsOfType<AimGuide>();
        return guides.empty() ? nullptr : guides.front();
    }
    // Whether the guide shows with the mouse resting over the field.
    bool GuideShowsOnHover() {
        Pointer(false, true, {-1.0f, 1.0f});
        const AimGuide* guide = Guide();
        return guide && guide->IsShowing();
    }
    bool ReadyToFire() const {
        const BallShooter* s = Board::Of(e).Find<BallShooter>();
        return s && s->BallAt(0) && !s->isReplacing && !s->isExchanging && s->canShoot && Board::Of(e).gameState.IsNormal();
    }
    // The chain holding `ball` and its place in that chain's list (front first); -1 when in none.
    std::pair<int, int> PlaceOf(const Sphere* ball) {
        const auto& chains = Board::Of(e).Find<MainController>()->sphereControllers;
        for (size_t c = 0; c < chains.size(); ++c) {
            const auto& list = chains[c]->spheres;
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i].get() == ball) return {static_cast<int>(c), static_cast<int>(i)};
        }
        return {-1, -1};
    }

    engine::SettingsStore store = engine::SettingsStore::InMemory();
    engine::Engine e;
};

// ---------------------------------------------------------------- the guide against the real shot

struct AimCase {
    const char* level;
    double settle;  // seconds until every wave is in: a ball still to come is no ball the guide can know of
    std::vector<glm::vec2> aims;
};

class GuideMatchesTheShot : public AimGuideScene, public ::testing::WithParamInterface<AimCase> {};

// For each aim: the mouse rests there (the cannon turns, the guide draws), then a click fires. A shot the guide
// says meets a ball slides in beside that very ball, on the side the guide marked; a shot it says misses joins
// no chain. The chain rolls on meanwhile, so the guide must count with where the balls will be.
TEST_P(GuideMatchesTheShot, TheShotSlidesInWhereTheGuideMarkedIt) {
    Open(9, Fixture(GetParam().level));
    Idle(GetParam().settle);
    int hits = 0;
    int checked = 0;
    for (const glm::vec2 aim : GetParam().aims) {
        const std::string which = "aim (" + std::to_string(aim.x) + ", " + std::to_string(aim.y) + ")";
        for (int i = 0; i < 240 && !ReadyToFire(); ++i) Pointer(false, true, aim);
        ASSERT_TRUE(ReadyToFire()) << which;
        Pointer(false, true, aim);
        Pointer(false, true, aim);
        AimGuide* guide = Guide();
        ASSERT_NE(guide, nullptr);
        ASSERT_TRUE(guide->IsShowing()) << which;
        const AimTracer::Trace trace = guide->Shown();

        Pointer(true, true, aim);
        const engine::Ref<Sphere> shot = Board::Of(e).Find<BallShooter>()->flyingBall;
        ASSERT_TRUE(shot && shot->status == Sphere::Status::Flying) << which << ": the click fired nothing";
        Pointer(false, true, aim);
        for (int i = 0; i < 180 && shot && shot->status == Sphere::Status::Flying; ++i) Pointer(false, true, aim);

        ++checked;
        if (!trace.hit) {
            EXPECT_TRUE(!shot || PlaceOf(shot.get()).first < 0) << which << ": the guide showed a miss";
            continue;
        }
        ++hits;
        ASSERT_TRUE(shot) << which;
        ASSERT_TRUE(trace.touched) << which;
        const auto [shotChain, shotAt] = PlaceOf(shot.get());
        const auto [touchedChain, touchedAt] = PlaceOf(trace.touched.get());
        ASSERT_GE(shotChain, 0) << which << ": the shot joined no chain";
        EXPECT_EQ(shotChain, touchedChain) << which;
        EXPECT_EQ(shotAt, touchedAt + (trace.front ? -1 : 1))
            << which << ": the guide marked the slot " << (trace.front ? "ahead of" : "behind") << " the ball";
        // Let the board settle before the next aim.
        for (int i = 0; i < 240 && !ReadyToFire(); ++i) Pointer(false, false, {});
    }
    EXPECT_EQ(checked, static_cast<int>(GetParam().aims.size()));
    EXPECT_GE(hits, static_cast<int>(GetParam().aims.size()) / 2) << "too few aims met the chain to tell";
}

INSTANTIATE_TEST_SUITE_P(
    Cannons, GuideMatchesTheShot,
    ::testing::Values(AimCase{"aim_guide_rotate.json", 6.5, {{-2.5f, 0.0f}, {-1.0f, 0.0f}, {0.5f, 0.0f}, {2.0f, 0.0f},
                                                         {-2.8f, 1.4f}, {1.5f, -0.1f}, {0.0f, 2.0f}, {3.4f, 0.0f}}},
                      AimCase{"aim_guide_up_two_paths.json", 13.0, {{-2.6f, 0.0f}, {-1.2f, 0.0f}, {0.05f, 0.0f}, {1.2f, 0.0f},
                                                               {2.4f, 0.0f}, {-0.6f, 0.0f}, {0.6f, 0.0f}, {1.8f, 0.0f}}}),
    [](const auto& info) { return std::string(info.index == 0 ? "Rotate" : "Up"); });

// ---------------------------------------------------------------- the setting

// A new player has the guide on the first levels, and after them as long as the switch is left alone; the
// pause dialog's switch turns it off at once, is stored, and holds on every later level.
TEST_F(AimGuideScene, OnForTheFirstLevelsThenAsThePlayerLeftIt) {
    EXPECT_TRUE(AimGuideSetting::IsOn());
    EXPECT_FALSE(CPlayerPrefs::HasKey(StoredKeys::AIM_GUIDE)) << "nothing is stored before the player chooses";
    for (int level : {2, 3}) {
        Open(level);
        Idle(3.4);
        EXPECT_TRUE(GuideShowsOnHover()) << "level " << level;
    }

    Tap("pause");
    Idle(0.6);
    Tap("aim-guide");
    EXPECT_FALSE(AimGuideSetting::IsOn());
    Tap("resume");
    Idle(0.6);
    EXPECT_FALSE(GuideShowsOnHover()) << "switched off in the pause dialog";

    for (int level : {2, 5}) {
        Open(level);
        Idle(3.4);
        EXPECT_FALSE(GuideShowsOnHover()) << "level " << level << " after the player switched it off";
    }
    AimGuideSetting::SetOn(true);
    Open(5);
    Idle(3.4);
    EXPECT_TRUE(GuideShowsOnHover()) << "switched on again";
}

// The home screen's switch shows the stored choice and flips it.
TEST_F(AimGuideScene, TheHomeScreenSwitchStoresTheChoice) {
    AimGuideSetting::SetOn(false);
    e.LoadScene(scenes::kHome);
    Idle(0.5);
    Tap("aim-guide");
    EXPECT_TRUE(AimGuideSetting::IsOn());
    Tap("aim-guide");
    EXPECT_FALSE(AimGuideSetting::IsOn());
}

}  // namespace

// ---------------------------------------------------------------- obstacles

// A wall between the cannon and the chain: the guide ends at the wall, not at the balls behind it, and a shot
// fired along it bursts there (the wall goes with it, the chain gains nothing); the next shot along the same
// line, the wall gone, reaches the chain as the guide then says.
TEST_F(AimGuideScene, TheGuideEndsAtAWallAndTheShotBurstsThere) {
    Open(9, Fixture("aim_guide_wall.json"));
    Idle(6.5);
    const glm::vec2 aim{-2.0f, 0.0f};  // through the wall at (-1.5, -2.4) to the chain's bottom row
    for (int i = 0; i < 240 && !ReadyToFire(); ++i) Pointer(false, true, aim);
    ASSERT_TRUE(ReadyToFire());
    Pointer(false, true, aim);
    const AimTracer::Trace blocked = Guide()->Shown();
    EXPECT_TRUE(blocked.blocked);
    EXPECT_FALSE(blocked.hit);
    EXPECT_NEAR(blocked.to.y, -2.4f, 0.6f) << "the guide ends at the wall";

    Pointer(true, true, aim);
    const engine::Ref<Sphere> shot = Board::Of(e).Find<BallShooter>()->flyingBall;
    ASSERT_TRUE(shot);
    for (int i = 0; i < 120 && shot; ++i) Pointer(false, true, aim);
    EXPECT_FALSE(shot) << "the shot burst on the wall (a ball that joined a chain would live on)";
    EXPECT_TRUE(e.FindAllWithTag("vatcan").empty()) << "the wall took its one shot and went";

    for (int i = 0; i < 240 && !ReadyToFire(); ++i) Pointer(false, true, aim);
    Pointer(false, true, aim);
    const AimTracer::Trace open = Guide()->Shown();
    EXPECT_FALSE(open.blocked);
    EXPECT_TRUE(open.hit) << "with the wall gone the line reaches the chain";
}
