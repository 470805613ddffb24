// The game configuration comes from a web server, and what a server sends is anyone's text: whatever it is,
// ConfigController::ApplyConfig keeps it as the configuration or refuses it with one log line, and a refused
// text leaves the configuration in use and the one stored as they were. A kept configuration is the stored
// text read over the build's values, and written back as JSON it reads back as the same record.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/config_controller.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "progress/ad_settings.h"
#include "progress/player_prefs.h"

namespace {

// What an earlier run kept, so a refusal has something to leave alone.
constexpr std::string_view kStored = R"({"rewardedVideoPeriod": 7, "admob": {"iosBanner": "kept"}})";

engine::SettingsStore* store = nullptr;
ConfigController* controller = nullptr;
GameConfig buildValues;
std::vector<std::string>* logged = nullptr;

void Require(bool ok) {
    if (!ok) __builtin_trap();
}

// Every member, so two records are the same exactly when their JSON is.
nlohmann::json Written(const GameConfig& c) {
    const Admob& a = c.admob;
    return {{"admob",
             {{"androidInterstitial", a.androidInterstitial},
              {"iosInterstitial", a.iosInterstitial},
              {"androidBanner", a.androidBanner},
              {"iosBanner", a.iosBanner},
              {"androidRewarded", a.androidRewarded},
              {"iosRewarded", a.iosRewarded}}},
            {"adPeriod", c.adPeriod},
            {"rewardedVideoPeriod", c.rewardedVideoPeriod},
            {"rewardedVideoAmount", c.rewardedVideoAmount},
            {"androidPackageID", c.androidPackageID},
            {"iosAppID", c.iosAppID},
            {"macAppID", c.macAppID},
            {"facebookPageID", c.facebookPageID}};
}

std::optional<GameConfig> Parsed(std::string_view text, std::string* why = nullptr) {
    std::string error;
    std::optional<GameConfig> config = ParseGameConfig(text, buildValues, "fuzz", error);
    Require(config.has_value() == error.empty());
    Require(error.find('\n') == std::string::npos);
    if (why) *why = error;
    return config;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogToStderr(false);
    logged = new std::vector<std::string>;
    engine::SetLogSink([](std::string_view line) { logged->emplace_back(line); });
    // The stored values belong to the engine current when they are set up: the engine comes first.
    auto* engine = new engine::Engine(1);
    store = new engine::SettingsStore(engine::SettingsStore::InMemory());
    CPlayerPrefs::Init(store, 4242);
    buildValues.adPeriod = 45;
    buildValues.rewardedVideoPeriod = 60;
    buildValues.androidPackageID = "build.package";
    buildValues.admob.androidBanner = "build-banner";
    controller = &ConfigController::Create(*engine, {"", "1.0", 20}, buildValues);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string key = controller->StoreKey();
    store->SetString(key, kStored);
    controller->LoadStoredConfig();
    const std::optional<GameConfig> before = Parsed(kStored);
    Require(before && Written(controller->config) == Written(*before));
    logged->clear();

    controller->ApplyConfig(text);

    const std::optional<GameConfig> expected = size <= controller->maxAnswerBytes ? Parsed(text) : std::nullopt;
    if (!expected) {
        Require(store->GetString(key) == kStored);
        Require(Written(controller->config) == Written(*before));
        Require(logged->size() == 1 && !logged->front().empty() && logged->front().find('\n') == std::string::npos);
        return 0;
    }
    Require(store->GetString(key) == text);
    Require(Written(controller->config) == Written(*expected));
    // Written back, every member present: the build's values no longer matter, and nothing may change.
    const std::optional<GameConfig> again = Parsed(Written(*expected).dump());
    Require(again && Written(*again) == Written(*expected));
    return 0;
}
