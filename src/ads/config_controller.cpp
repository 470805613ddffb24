/*
 * Chooses the configuration in use from the build's values, the stored text and the server's
 * answer. Awake saves the build's values and reads the store; Start then fetches a new text, which
 * ApplyConfig checks, stores and loads through the same reading path. A refused text leaves config
 * unchanged.
 */
#include "ads/config_controller.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "progress/ad_settings.h"
#include "progress/player_prefs.h"
#include "progress/run_state.h"

void ConfigController::Awake() {
    ClaimInstance(this);
    // Copied before LoadStoredConfig can overwrite config; afterwards the build's values could no
    // longer be told from stored ones.
    buildValues_ = config;
    LoadStoredConfig();
}

void ConfigController::Start() {
    if (rootUrl.empty()) return;
    StartSequence(GetDataFromServer(rootUrl + versionAPI + CONFIG_FILE, [this](const std::string& data) { ApplyConfig(data); }));
}

void ConfigController::ApplyConfig(const std::string& data) {
    // Checked before it is stored: a broken answer must not take the place of a good stored configuration.
    if (data.size() > maxAnswerBytes) {
        engine::Log("ConfigController: the configuration from the server is refused: it is " +
                    std::to_string(data.size()) + " bytes, more than " + std::to_string(maxAnswerBytes));
        return;
    }
    std::string error;
    // Parsed over the build's values, not over config: a member the new answer leaves out returns
    // to the build's value instead of keeping the one an earlier answer set.
    const std::optional<GameConfig> parsed = ParseGameConfig(data, buildValues_, "the configuration from the server", error);
    if (!parsed) {
        engine::Log("ConfigController: the configuration from the server is refused: " + error);
        return;
    }
    // Plain text, not through the encrypted values: it is no secret and is read back as it came.
    engine::SettingsStore* store = CPlayerPrefs::Store();
    if (!store) {
        // Without a store the answer holds for this run only.
        config = *parsed;
        return;
    }
    store->SetString(StoreKey(), data);
    LoadStoredConfig();
}

void ConfigController::LoadStoredConfig() {
    const engine::SettingsStore* store = CPlayerPrefs::Store();
    // The key contains versionAPI, so a text stored under another version is not found and config
    // stays as it is.
    if (!store || !store->HasKey(StoreKey())) return;
    std::string error;
    const std::string key = StoreKey();
    if (auto stored = ParseGameConfig(store->GetString(key), buildValues_, "the stored configuration \"" + key + "\"", error)) {
        config = *stored;
        return;
    }
    engine::Log("ConfigController: " + error + "; the build's configuration is used");
}

// The reference is to the controller's own member, so it shows a later ApplyConfig and must not be
// kept beyond the controller.
const GameConfig& ConfigController::Config() {
    if (const ConfigController* controller = instance) return controller->config;
    return RunState::adSettings->gameConfig;
}

ConfigController& ConfigController::Create(engine::Engine& engine, const ConfigServerSettings& server,
                                           const GameConfig& values) {
    return engine.CreateObject("ConfigController").AddComponentWith<ConfigController>([&](ConfigController& c) {
        // Awake needs versionAPI for the store key and config for its copy, so both are set in
        // this callback.
        c.rootUrl = server.rootUrl;
        c.versionAPI = server.versionAPI;
        c.timeoutSeconds = server.timeoutSeconds;
        c.config = values;
    });
}
