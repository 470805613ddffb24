// The game configuration: the build's values, replaced by the configuration the server last sent, which is kept
// in the settings store under "game_config_" + versionAPI (plain text) for the next runs. Once per run, before
// its first frame, it asks the server for rootUrl + versionAPI + "/config.txt". An answer that is not a
// configuration (not a JSON object, a member of the wrong kind, or longer than the connector takes) is refused
// with a log line, and the configuration in use and the one stored stay as they were. It lives in the object
// group kept across scenes; the game reads it through Config().
#pragma once

#include <string>

#include "ads/connect_server.h"
#include "engine/instance.h"
#include "progress/ad_config.h"

class ConfigController : public ConnectServer, public engine::HasInstance<ConfigController> {
public:
    // --- Editor field: the build's values, for every member the stored configuration leaves out.
    GameConfig config;

    static constexpr const char* CONFIG_KEY = "game_config_";
    static constexpr const char* CONFIG_FILE = "/config.txt";

    void Awake() override;
    // Without a server address (rootUrl empty) nothing is asked.
    void Start() override;

    // A text the server sent: kept when it is a configuration, then read back from the store.
    void ApplyConfig(const std::string& data);
    // The stored configuration when there is one and it reads as a configuration.
    void LoadStoredConfig();
    std::string StoreKey() const { return CONFIG_KEY + versionAPI; }

    // The configuration in use: the controller's, or the build's values while there is none.
    static const GameConfig& Config();

    // The kept group's controller, for the build's server and configuration values.
    static ConfigController& Create(engine::Engine& engine, const ConfigServerSettings& server, const GameConfig& values);

private:
    GameConfig buildValues_;  // what absent members of a configuration read as
};
