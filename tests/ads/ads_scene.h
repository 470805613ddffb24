// The game's scenes as the program opens them, with the ad network in test mode and the build's ad units,
// products and texts: what the placements and the rewards are tested on. Presses go through the engine's
// pointer pass at the centre of the button a tap of that name would reach, as the runner's taps do.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ads/admob_controller.h"
#include "art/pictures.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/ui.h"
#include "match/main_controller.h"
#include "platform/ads/test_ad_service.h"
#include "progress/ad_settings.h"
#include "progress/currency_controller.h"
#include "progress/level_controller.h"
#include "progress/player_prefs.h"
#include "progress/pref_keys.h"
#include "progress/purchase_settings.h"
#include "progress/run_state.h"
#include "scenes/scenes.h"
#include "shell/dialog_controller.h"
#include "shell/localization.h"
#include "shop/purchaser.h"
#include "shop/video_back.h"

namespace adstest {

inline const std::filesystem::path kData = CHAINPOP_SOURCE_DATA_DIR;
using Ads = std::vector<std::string>;

class AdsScene : public ::testing::Test {
protected:
    void SetUp() override {
        CPlayerPrefs::Init(&store, 4242);
        previousSink = engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
        engine::SetLogToStderr(false);
        art::RegisterPictures(e.Pictures());
        Purchaser::productList = LoadPurchaseSettings(kData / "settings.json").products;
        RunState::adSettings = LoadAdSettings(kData / "settings.json");
        Localization::Load(kData / Localization::FILE);
        scenes::RegisterScenes(e, kData);
    }
    void TearDown() override {
        e.SetAdService(nullptr);
        engine::SetLogSink(previousSink);
        engine::SetLogToStderr(true);
    }

    // The test-mode network, before the kept group's ads controller starts.
    void InstallNetwork(platform::TestAdService::Settings settings = {}) {
        network = std::make_unique<platform::TestAdService>(e, std::move(settings));
        e.SetAdService(network.get());
    }
    // A scene (the game at `level`), past its first steps and the ads' loading.
    void Open(int scene, int level = 1) {
        LevelController::SetCurrentLevel(level);
        e.LoadScene(scene);
        Run(1.0);
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) e.Step();
    }
    // A press and a release at the centre of the button named `tapName` a press would reach now.
    void Tap(const std::string& tapName) {
        engine::Button* button = engine::TappableButton(e, tapName);
        ASSERT_NE(button, nullptr) << "no button \"" << tapName << "\" can be tapped";
        const glm::vec2 at = engine::TapPoint(*button);
        engine::RawInput raw;
        raw.pointerDown = true;
        raw.pointerWorld = at;
        e.SetRawInput(raw);
        e.Step();
        raw.pointerDown = false;
        e.SetRawInput(raw);
        e.Step();
    }
    void PressBack() {
        engine::RawInput raw;
        raw.backPresses = 1;
        e.SetRawInput(raw);
        e.Step();
        e.SetRawInput({});
    }
    bool CanTap(const std::string& tapName) const { return engine::TappableButton(e, tapName) != nullptr; }
    // The placements on the screen now.
    Ads Showing() const { return AdmobController::instance ? AdmobController::instance->ShowingAds() : Ads{"no controller"}; }
    // A rewarded video watched to its end and closed.
    void WatchToTheEnd() {
        Run(platform::TestAdService::REWARDED_SECONDS + 0.1);
        Tap(platform::TestAdService::CLOSE_TAP);
        e.Step();
    }
    void ShowDialog(DialogType type) {
        DialogController::instance->ShowDialog(type, DialogShow::REPLACE_CURRENT);
        Run(0.4);
    }
    VideoBack& OpenContinueOffer() {
        for (int i = 0; i < 5; ++i) Board::Of(e).Find<MainController>()->IncreaseFallingHole();  // the fifth opens the offer
        Run(0.4);
        EXPECT_NE(Board::Of(e).Find<VideoBack>(), nullptr);
        return *Board::Of(e).Find<VideoBack>();
    }
    bool Logged(const std::string& line) const { return std::find(logged.begin(), logged.end(), line) != logged.end(); }
    int StoredInt(std::string_view key) const { return store.GetInt(key, 0); }

    engine::SettingsStore store = engine::SettingsStore::InMemory();
    engine::Engine e;
    std::unique_ptr<platform::TestAdService> network;
    std::vector<std::string> logged;
    engine::LogSink previousSink;
};

}  // namespace adstest
