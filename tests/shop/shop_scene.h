// The game scene as the program opens it, with the purchase service in test mode, the build's product list
// and texts, and the kept group's Purchaser: what the shop and the continue offer are tested on. Presses go
// through the engine's pointer pass at a button's place, found by its tap name.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "art/pictures.h"
#include "chain/board.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/renderers.h"
#include "engine/settings_store.h"
#include "engine/ui.h"
#include "match/main_controller.h"
#include "platform/purchases/test_purchase_service.h"
#include "progress/currency_controller.h"
#include "progress/level_controller.h"
#include "progress/player_prefs.h"
#include "progress/purchase_settings.h"
#include "scenes/scenes.h"
#include "scenes/shop_templates.h"
#include "shell/dialog_controller.h"
#include "shell/localization.h"
#include "shell/toast.h"
#include "shop/purchaser.h"
#include "shop/shop_dialog.h"
#include "shop/video_back.h"

namespace shoptest {

inline const std::filesystem::path kData = CHAINPOP_SOURCE_DATA_DIR;

class ShopScene : public ::testing::Test {
protected:
    void SetUp() override {
        CPlayerPrefs::Init(&store, 4242);
        previousSink = engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
        engine::SetLogToStderr(false);
        art::RegisterPictures(e.Pictures());
        Purchaser::productList = LoadPurchaseSettings(kData / "settings.json").products;
        Localization::Load(kData / Localization::FILE);
    }
    void TearDown() override {
        e.SetPurchaseService(nullptr);
        engine::SetLogSink(previousSink);
        engine::SetLogToStderr(true);
    }

    // The test-mode store, ready once `initSeconds` have passed (Purchaser starts it on its first frame).
    void InstallStore(double initSeconds = 0.5) {
        service = std::make_unique<platform::TestPurchaseService>(e, platform::TestPurchaseService::Settings{initSeconds});
        e.SetPurchaseService(service.get());
    }
    // The game scene at `level`, past its first steps.
    void Open(int level = 1) {
        LevelController::SetCurrentLevel(level);
        scenes::RegisterScenes(e, kData);
        e.LoadScene(scenes::kGame);
        e.Step();
        e.Step();
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) e.Step();
    }
    void SetPointer(bool down, glm::vec2 at) {
        engine::RawInput raw;
        raw.pointerDown = down;
        raw.pointerWorld = at;
        e.SetRawInput(raw);
        e.Step();
    }
    void TapAt(glm::vec2 at) {
        SetPointer(true, at);
        SetPointer(false, at);
    }
    engine::Button* FindButton(const std::string& tapName) {
        for (auto* b : e.FindObjectsOfType<engine::Button>())
            if (b->tapName == tapName && !b->gameObject().IsDestroying()) return b;
        return nullptr;
    }
    glm::vec2 PlaceOf(const std::string& tapName) {
        engine::Button* b = FindButton(tapName);
        EXPECT_NE(b, nullptr) << "no button " << tapName;
        return b ? glm::vec2(b->gameObject().Position()) : glm::vec2(100, 100);
    }
    // A finger press and release on the button of that tap name.
    void Tap(const std::string& tapName) { TapAt(PlaceOf(tapName)); }

    // The dialog on screen (the dialogs' show animation has ended after 0.3 s).
    template <class D>
    D* Showing() {
        DialogController* dialogs = DialogController::instance;
        return dialogs ? dynamic_cast<D*>(dialogs->Current()) : nullptr;
    }
    ShopDialog& OpenShop(int tab = ShopDialog::BOOSTER_TAB) {
        Dialog* dialog = DialogController::instance->GetDialog(DialogType::Shop);
        auto* shop = dynamic_cast<ShopDialog*>(dialog);
        EXPECT_NE(shop, nullptr);
        shop->SelectTab(tab);
        DialogController::instance->ShowDialog(dialog, DialogShow::REPLACE_CURRENT);
        Run(0.4);
        return *shop;
    }
    VideoBack& OpenContinueOffer() {
        for (int i = 0; i < 5; ++i) Board::Of(e).Find<MainController>()->IncreaseFallingHole();  // the fifth opens the offer
        Run(0.4);
        VideoBack* offer = Showing<VideoBack>();
        EXPECT_NE(offer, nullptr);
        return *offer;
    }

    // The toast on screen and those waiting, in order.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        Toast* toast = Toast::instance;
        if (!toast) return out;
        if (toast->isShowing && toast->messageTransform)
            out.push_back(toast->messageTransform->GetComponent<engine::TextRenderer>()->text);
        std::queue<Toast::AToast> waiting = toast->queue;
        for (; !waiting.empty(); waiting.pop()) out.push_back(waiting.front().msg);
        return out;
    }
    bool Logged(const std::string& line) const {
        return std::find(logged.begin(), logged.end(), line) != logged.end();
    }
    int StoredInt(std::string_view key) const { return store.GetInt(key, 0); }

    engine::SettingsStore store = engine::SettingsStore::InMemory();
    engine::Engine e;
    std::unique_ptr<platform::TestPurchaseService> service;
    std::vector<std::string> logged;
    engine::LogSink previousSink;
};

}  // namespace shoptest
