// Shots in the game scene, end to end: the cannon fires at a held finger, the ball slides in, the run
// explodes and the score label counts it; a chain reaction is praised and paid by the match controller.
// With CHAINPOP_RULES_SHOT set to a path prefix, the chain-reaction test also saves the frame of its first
// explosion as <prefix>-match.png and the first praise as <prefix>-praise.png, to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "art/pictures.h"
#include "chain/board.h"
#include "chain/paths.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "chain_world.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/settings_store.h"
#include "match/combo_controller.h"
#include "match/compliment.h"
#include "match/main_controller.h"
#include "match/score_number.h"
#include "platform/headless/offscreen.h"
#include "progress/level_controller.h"
#include "progress/player_prefs.h"
#include "scenes/game_scene.h"
#include "shooter/ball_shooter.h"

namespace {

using T = Sphere::Type;
constexpr int kLevel = 1;
constexpr float kRowY = 3.0f;
constexpr float kFlightLead = 0.65f;  // seconds a shot takes up to the row: aim where the chain will be

// A straight row across the board rolling slowly, and one wave that waits as long as the chain is not empty.
constexpr const char* kLevelRecord = R"({
  "speed": 0.2, "numPaths": 1, "colorball": 4,
  "attacks": [{"listBalls": "4", "delay": 1000}],
  "cannonPosition": [0, -4.8, 0], "quad": "dusk",
  "paths": [[[-3.4, 3, 0], [3.4, 3, 0]]],
  "score": 20000
})";

class GameShots : public ::testing::Test {
protected:
    void SetUp() override {
        CPlayerPrefs::Init(&store, 4242);
        art::RegisterPictures(e.Pictures());
        content = std::filesystem::temp_directory_path() /
                  ("chainpop_rules_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(content / "levels");
        std::ofstream(content / "levels" / ("Level_" + std::to_string(kLevel) + ".json")) << kLevelRecord;
        LevelController::SetCurrentLevel(kLevel);
        scenes::BuildGameScene(e, content);
        e.Step();
        e.Step();
        ASSERT_NE(Board::Of(e).Find<MainController>(), nullptr);
        ASSERT_TRUE(Board::Of(e).Find<MainController>()->loadError.empty()) << Board::Of(e).Find<MainController>()->loadError;
        chain = Board::Of(e).Find<MainController>()->sphereControllers[0].get();
        Board::Of(e).Find<Paths>()->SetWaypoints(0, {{-3.4f, kRowY, 0}, {3.4f, kRowY, 0}});
    }
    void TearDown() override {
        std::filesystem::remove_all(content);
    }

    // The chain, front first, its front ball `frontArc` along the row.
    std::vector<Sphere*> Lay(const std::vector<T>& types, float frontArc) {
        std::vector<Sphere*> balls;
        for (size_t i = 0; i < types.size(); ++i) {
            Sphere* s = chain->Spawn(i == 0, types[i]);
            chaintest::ChainWorld::Place(*s, frontArc - Sphere::SPACING * static_cast<float>(i));
            balls.push_back(s);
        }
        return balls;
    }

    // Loads a ball of `colour` into the cannon (once the queue is filled and the cannon may fire) and holds
    // the finger where `a` and `b` will meet the shot, until the ball is away.
    void ShootBetween(const Sphere& a, const Sphere& b, T colour) {
        BallShooter* shooter = Board::Of(e).Find<BallShooter>();
        while (e.Clock().time < 3.05 || !shooter->BallAt(0) || !Board::Of(e).gameState.IsNormal()) e.Step();
        Sphere* ball = shooter->BallAt(0);
        SphereController::ChangeSphereType(*ball, colour);
        ball->GetComponent<engine::SpriteRenderer>()->picture = *Sphere::Material(e, static_cast<int>(colour));
        glm::vec3 aim = (a.position() + b.position()) * 0.5f;
        aim.x += a.speed * kFlightLead;
        engine::RawInput finger;
        finger.pointerDown = true;
        finger.pointerWorld = {aim.x, aim.y};
        e.SetRawInput(finger);
        while (Board::Of(e).gameState.IsNormal()) e.Step();
        e.SetRawInput(engine::RawInput{});
    }

    void Run(double seconds) {
        const double end = e.Clock().time + seconds;
        while (e.Clock().time + 1e-9 < end) e.Step();
    }
    int Score() const { return Board::Of(e).Find<ScoreNumber>()->Number(); }

    engine::SettingsStore store = engine::SettingsStore::InMemory();
    engine::Engine e{7};
    std::filesystem::path content;
    SphereController* chain = nullptr;
};

struct ShotCase {
    const char* name;
    std::vector<T> chain;
    int between;  // the shot flies at the gap between this ball and the next
    int score;
    size_t left;  // balls left in the chain
};

class SingleShot : public GameShots, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(SingleShot, ShotJoinsTheRunWhichExplodesAndScores) {
    const ShotCase& c = GetParam();
    const std::vector<Sphere*> balls = Lay(c.chain, 4.2f);
    ShootBetween(*balls[static_cast<size_t>(c.between)], *balls[static_cast<size_t>(c.between) + 1], T::Sphere1);
    Run(1.2);  // before an emptied chain lets the next wave in
    EXPECT_EQ(Score(), c.score);
    EXPECT_EQ(chain->spheres.size(), c.left);
    EXPECT_TRUE(Board::Of(e).gameState.IsNormal());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SingleShot,
    ::testing::Values(ShotCase{"RunOfThree", {T::Sphere3, T::Sphere1, T::Sphere1, T::Sphere2, T::Pusher}, 1, 156, 3},
                      ShotCase{"RunOfFour", {T::Sphere3, T::Sphere1, T::Sphere1, T::Sphere1, T::Sphere2, T::Pusher}, 2, 260, 3},
                      ShotCase{"PusherLeftAtTheFront", {T::Sphere1, T::Sphere1, T::Pusher}, 0, 156 + 10000, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Saves the frame as <CHAINPOP_RULES_SHOT>-<name>.png when the variable is set.
void SaveFrame(engine::Engine& e, const char* name) {
    const char* prefix = std::getenv("CHAINPOP_RULES_SHOT");
    if (!prefix || !*prefix) return;
    engine::DrawList list;
    e.BuildDrawList(list);
    std::string error;
    const std::string path = std::string(prefix) + "-" + name + ".png";
    EXPECT_TRUE(platform::RenderToPng(list, e.Pictures(), platform::kDefaultShotWidth, platform::kDefaultShotHeight,
                                      path, &error))
        << error;
}

TEST_F(GameShots, ChainReactionAtReversingSeamsIsPraisedAndPaidWhenTheSparksArrive) {
    // 1 1 + shot 1 explodes; the 2 2 | 2 gap rolls back and explodes; then the 3 | 3 3 gap does.
    const std::vector<Sphere*> balls =
        Lay({T::Sphere3, T::Sphere2, T::Sphere2, T::Sphere1, T::Sphere1, T::Sphere2, T::Sphere3, T::Sphere3,
             T::Sphere4, T::Pusher},
            5.0f);
    ShootBetween(*balls[3], *balls[4], T::Sphere1);
    struct Paid {
        double at;
        int points;
    };
    std::vector<Paid> paid;
    bool saved = false;
    Compliment* banner = Board::Of(e).Find<MainController>()->combo->compliment.get();
    engine::PictureId firstPraise = engine::kNoPicture;
    for (int step = 0; step < 6 * 60; ++step) {
        const int before = Score();
        e.Step();
        if (Score() != before) paid.push_back({e.Clock().time, Score() - before});
        if (!saved && !paid.empty()) {
            Run(0.15);  // the run half shrunk, its bursts at their brightest
            SaveFrame(e, "match");
            saved = true;
        }
        if (firstPraise == engine::kNoPicture && banner->sRenderer->enabled()) {
            firstPraise = banner->sRenderer->picture;
            SaveFrame(e, "praise");
        }
    }
    ASSERT_EQ(paid.size(), 5u);
    std::vector<int> points;
    for (const Paid& p : paid) points.push_back(p.points);
    EXPECT_EQ(points, (std::vector<int>{156, 156, 156, 1000, 2000})) << "the bonuses come when their sparks land";
    EXPECT_GT(paid[3].at - paid[1].at, 0.2) << "GoodJob's 1000 for the second run";
    EXPECT_GT(paid[4].at - paid[2].at, 0.2) << "Welldone's 2000 for the third";
    EXPECT_EQ(Score(), 3 * 156 + 1000 + 2000);
    EXPECT_EQ(Board::Of(e).Find<MainController>()->combo->numContinuousExplode, 3);
    EXPECT_EQ(firstPraise, e.Pictures().Find(art::ComplimentPictureName("GoodJob")));
    EXPECT_EQ(chain->spheres.size(), 2u) << "the 4 and the pusher";
    EXPECT_TRUE(Board::Of(e).gameState.IsNormal());
}

}  // namespace
