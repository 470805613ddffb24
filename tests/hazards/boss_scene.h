// The real game scene over a small level with one boss: one path down the left edge with a short wave that
// makes no run, so the boss alone decides the level. Shots at the boss are balls set down on it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "art/pictures.h"
#include "chain/sphere.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/settings_store.h"
#include "match/main_controller.h"
#include "match/score_number.h"
#include "progress/level_controller.h"
#include "progress/player_prefs.h"
#include "scenes/game_scene.h"

namespace boss_test {

inline std::string LevelWith(const std::string& objects) {
    return R"({"speed": 0.2, "numPaths": 1, "colorball": 3, "attacks": [{"listBalls": "1 2 3 1 2 3", "delay": 0}],
  "cannonPosition": [0, -4.8, 0], "score": 3000,
  "paths": [[[-2.8, 5.4, 0], [-2.8, 0, 0], [-2.8, -3.0, 0]]],
  "objects": [)" + objects + "]}";
}

class BossScene : public ::testing::Test {
protected:
    void SetUp() override {
        CPlayerPrefs::Init(&store, 4242);
        art::RegisterPictures(e.Pictures());
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        file = std::filesystem::temp_directory_path() / ("chainpop_boss_" + name + ".json");
    }
    void TearDown() override { std::filesystem::remove(file); }

    void Open(const std::string& objects) {
        std::ofstream(file) << LevelWith(objects);
        LevelController::SetCurrentLevel(31);
        scenes::BuildGameScene(e, CHAINPOP_SOURCE_DATA_DIR);
        ASSERT_NE(Board::Of(e).Find<MainController>(), nullptr);
        Board::Of(e).Find<MainController>()->levelFile = file;
        e.Step();
        e.Step();  // the level's objects, made during the first step, start
        ASSERT_TRUE(Board::Of(e).Find<MainController>()->loadError.empty()) << Board::Of(e).Find<MainController>()->loadError;
    }

    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) e.Step();
    }

    // A ball of `type` set down on `at`: its contact begins in the next step. It is removed after that step.
    void ShotAt(const glm::vec3& at, Sphere::Type type = Sphere::Type::Sphere1) {
        engine::GameObject& o = e.CreateObject("Shot");
        o.tag = "Sphere";
        o.SetPosition(at);
        o.AddComponent<engine::CircleCollider>(Sphere::RADIUS);
        o.AddComponentWith<Sphere>([&](Sphere& s) {
            s.status = Sphere::Status::Flying;
            s.type = type;
        });
        e.Step();
        e.Destroy(o);
        e.Step();
    }

    MainController& Match() const { return *Board::Of(e).Find<MainController>(); }
    bool Completed() const { return Match().status == MainController::Status::Completed; }
    int Score() const { return Board::Of(e).Find<ScoreNumber>() ? Board::Of(e).Find<ScoreNumber>()->Number() : 0; }

    engine::SettingsStore store = engine::SettingsStore::InMemory();
    engine::Engine e;
    std::filesystem::path file;
};

}  // namespace boss_test
