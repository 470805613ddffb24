// One run of the game: the engine with its content, settings store and scenes, independent of the backend.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/options.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/settings_store.h"

namespace platform {
class TestAdService;
class TestPurchaseService;
}  // namespace platform

namespace app {

class SharedContent;

// Thrown when the game cannot start (a broken build setting); the message names the file and field.
struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Game {
public:
    // The settings store in the data folder (--data-dir, or the user's), content synthesised for this engine.
    explicit Game(const Options& options);
    // A run of a sweep: the given store (one in memory) and the content the process made once.
    Game(const Options& options, engine::SettingsStore store, const SharedContent& content);
    ~Game();

    engine::Engine& Engine() { return *engine_; }
    // Where authored content lives (data/): next to the program when installed, else the source tree's.
    const std::filesystem::path& ContentDir() const { return contentDir_; }
    // Opens the first scene: the home screen, the chain demo, or the game scene at the level the options
    // name (StartError when that level is refused).
    void Start();
    // One JSON line summing up a headless run without a level that took `steps` steps: the scene it ended
    // in, the balance, the unlocked level and the stars stored over the content's levels.
    std::string Summary(int64_t steps) const;
    // The sum of the best stars stored for the content's levels (one per Level_N.json).
    int StoredStars() const;

private:
    std::unique_ptr<engine::SettingsStore> store_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<platform::TestPurchaseService> purchases_;  // installed in the engine, which goes first
    std::unique_ptr<platform::TestAdService> ads_;              // the same
    std::filesystem::path contentDir_;
    std::optional<int> chainDemo_;
    std::optional<int> level_;
    std::filesystem::path levelFile_;
    // The run's seed, and the generator each later attempt of a level draws its scene seed from (the first
    // attempt of every level plays the run's seed itself, so a seeded run's levels open as they always did).
    uint64_t seed_ = 1;
    engine::Random attemptSeeds_;
    std::map<int, int> attempts_;  // game scenes opened per level

    using StoreOpener = std::function<std::unique_ptr<engine::SettingsStore>()>;
    Game(const Options& options, const StoreOpener& openStore, const SharedContent* content);
    void StartLevel();
};

// The user's data folder for the settings store.
std::filesystem::path DefaultDataDir();
std::filesystem::path FindContentDir(const std::string& given);

}  // namespace app
