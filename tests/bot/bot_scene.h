// The game scene with the autoplay bot at the finger: a level opened from the game's content or a fixture
// level file, stepped with the bot's input before every step.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "art/pictures.h"
#include "bot/autoplay.h"
#include "engine/engine.h"
#include "engine/settings_store.h"
#include "match/main_controller.h"
#include "progress/level_controller.h"
#include "progress/player_prefs.h"
#include "scenes/game_scene.h"

namespace bot_test {

inline std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(CHAINPOP_TEST_FIXTURES) / "levels" / name;
}

class BotScene : public ::testing::Test {
protected:
    void SetUp() override {
        CPlayerPrefs::Init(&store, 4242);
        art::RegisterPictures(e.Pictures());
    }

    // Opens level `level` of the game's content, or the given level file in its place.
    void Open(int level, const std::filesystem::path& levelFile = {}) {
        LevelController::SetCurrentLevel(level);
        scenes::BuildGameScene(e, CHAINPOP_SOURCE_DATA_DIR);
        ASSERT_NE(Board::Of(e).Find<MainController>(), nullptr);
        Board::Of(e).Find<MainController>()->levelFile = levelFile;
        e.Step();
        ASSERT_TRUE(Board::Of(e).Find<MainController>()->loadError.empty()) << Board::Of(e).Find<MainController>()->loadError;
    }

    // Steps with no finger at all.
    void Idle(double seconds) {
        for (int i = 0; i < Steps(seconds); ++i) e.Step();
    }
    // One step with the bot's input.
    void BotStep() {
        engine::RawInput raw = player.NextInput(e);
        raw.pointerCanvas = e.WorldToCanvas(raw.pointerWorld);
        e.SetRawInput(raw);
        e.Step();
    }
    // Steps with the bot playing until `done` holds or the time runs out; true when `done` held.
    template <class Done>
    bool PlayUntil(double seconds, Done done) {
        for (int i = 0; i < Steps(seconds); ++i) {
            BotStep();
            if (done()) return true;
        }
        return false;
    }
    bool Ended() const {
        return Board::Of(e).Find<MainController>() && Board::Of(e).Find<MainController>()->status == MainController::Status::Completed;
    }
    static int Steps(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }

    engine::SettingsStore store = engine::SettingsStore::InMemory();
    engine::Engine e;
    bot::Autoplay player;
};

}  // namespace bot_test
