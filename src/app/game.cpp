#include "app/game.h"

#include <SDL.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/shared_content.h"
#include "art/pictures.h"
#include "art/sounds.h"
#include "chain/level_file.h"
#include "chain/worlds_file.h"
#include "engine/json_read.h"
#include "engine/log.h"
#include "engine/web_download.h"
#include "match/level_start.h"
#include "platform/ads/test_ad_service.h"
#include "platform/purchases/test_purchase_service.h"
#include "progress/ad_settings.h"
#include "progress/currency_controller.h"
#include "progress/development_only.h"
#include "progress/level_controller.h"
#include "progress/player_prefs.h"
#include "progress/prefs_salt.h"
#include "progress/purchase_settings.h"
#include "progress/run_state.h"
#include "progress/utils.h"
#include "scenes/chain_demo.h"
#include "scenes/scenes.h"
#include "shell/localization.h"
#include "shooter/footer_booster.h"

namespace app {
namespace {
constexpr uint64_t kAttemptSeedMix = 0xa77e3b7dULL;
}  // namespace

std::filesystem::path DefaultDataDir() {
    char* pref = SDL_GetPrefPath("chainpop", "chainpop");
    if (!pref) return std::filesystem::current_path() / "chainpop-data";
    std::filesystem::path p(pref);
    SDL_free(pref);
    return p;
}

// The first "data" folder holding "levels" beside the program or above it (an installed game, a build tree
// inside the sources), else the source tree's.
std::filesystem::path FindContentDir(const std::string& given) {
    if (!given.empty()) return given;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (!ec) {
        for (std::filesystem::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            if (std::filesystem::is_directory(dir / "data" / "levels", ec)) return dir / "data";
            if (dir == dir.root_path()) break;
        }
    }
    return CHAINPOP_SOURCE_DATA_DIR;
}

Game::Game(const Options& options)
    : Game(
          options,
          [&options] {
              const std::filesystem::path dataDir =
                  options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
              return std::make_unique<engine::SettingsStore>(dataDir / "progress.sqlite");
          },
          nullptr) {}

Game::Game(const Options& options, engine::SettingsStore store, const SharedContent& content)
    : Game(
          options, [&store] { return std::make_unique<engine::SettingsStore>(std::move(store)); }, &content) {}

Game::Game(const Options& options, const StoreOpener& openStore, const SharedContent* content)
    : chainDemo_(options.chainDemo),
      level_(options.level),
      levelFile_(options.levelFile),
      seed_(options.seed),
      attemptSeeds_(options.seed ^ kAttemptSeedMix) {
    contentDir_ = FindContentDir(options.contentDir);
    int salt = 0;
    PurchaseSettings purchases;
    AdSettings ads;
    Localization::Texts texts;
    try {
        salt = LoadPrefsSalt(contentDir_ / "settings.json");
        purchases = LoadPurchaseSettings(contentDir_ / "settings.json");
        ads = LoadAdSettings(contentDir_ / "settings.json");
        texts = Localization::Read(contentDir_ / Localization::FILE);
    } catch (const engine::ContentError& e) {
        throw StartError(e.what());
    }
    // The worlds are read by the map and by every level; a broken file stops the run here, with its one line.
    if (const WorldsLoad worlds = WorldsFile::LoadFrom(contentDir_); !worlds) throw StartError(worlds.error);
    // The engine first: the progress facades keep their store per engine.
    engine_ = std::make_unique<engine::Engine>(options.seed);
    if (options.headless) engine_->SetScreenSize(options.HeadlessWidth(), options.HeadlessHeight());
    // A retry of a level deals new balls: every game scene after a level's first draws a seed of its own.
    engine_->SetSceneSeedSource([this](int index) {
        if (index != scenes::kGame) return seed_;
        return attempts_[LevelController::GetCurrentLevel()]++ == 0 ? seed_ : attemptSeeds_.Next();
    });
    if (!options.seedGiven)
        engine::Log("Seed " + std::to_string(options.seed) + " (play this game again with --seed " +
                    std::to_string(options.seed) + ")");
    store_ = openStore();
    CPlayerPrefs::Init(store_.get(), salt);
    DevelopmentOptions dev;
    dev.setRuby = options.devRuby.has_value();
    dev.ruby = options.devRuby.value_or(0);
    dev.setUnlockLevel = options.devUnlock.has_value();
    dev.unlockLevel = options.devUnlock.value_or(0);
    dev.clearAllPrefs = options.devClear;
    if (dev.setRuby || dev.setUnlockLevel || dev.clearAllPrefs) ApplyDevelopmentOptions(dev);
    if (options.boosters)
        for (int id = 0; id < FooterBooster::BOOSTER_COUNT; ++id) Utils::SetBoosterNumber(id, *options.boosters);

    engine_->SetSettings(store_.get());
    // No store on this machine: the purchase service in test mode, selling the build's products. A sweep's runs
    // buy nothing and print nothing but their summaries, so they keep the engine's store that never opens.
    if (!content) {
        purchases_ = std::make_unique<platform::TestPurchaseService>(
            *engine_, platform::TestPurchaseService::Settings{purchases.testPurchases.initSeconds});
        engine_->SetPurchaseService(purchases_.get());
    }
    // The ad network in test mode, as the purchase service: not in a sweep, and in a level run only when asked
    // for, so that no ad takes a press from the bot or changes a level's play.
    if (!content && (!options.PlaysLevel() || options.ads)) {
        const TestAdSettings& test = ads.testAds;
        ads_ = std::make_unique<platform::TestAdService>(
            *engine_, platform::TestAdService::Settings{test.loadSeconds, test.fillRate, test.failToLoad, test.failToShow,
                                                        options.seed});
        engine_->SetAdService(ads_.get());
    }
    if (!options.configRoot.empty()) ads.configServer.rootUrl = options.configRoot;
    if (content) ads.configServer.rootUrl.clear();  // a sweep's runs ask no server
    RunState::adSettings = std::move(ads);
    RunState::tutorialEnabled = options.TutorialShown();
    RunState::products = std::move(purchases.products);
    Localization::texts = std::move(texts);
    if (content) {
        content->InstallInto(*engine_);
    } else {
        art::RegisterPictures(engine_->Pictures());
        art::RegisterClips(engine_->Clips());
    }
    scenes::RegisterScenes(*engine_, contentDir_);
}

Game::~Game() {
    engine_.reset();  // scene objects may still write progress while they go; the store outlives the engine
    store_->Save();
}

std::string Game::Summary(int64_t steps) const {
    nlohmann::json j;
    j["scene"] = engine_->ActiveSceneName();
    j["frames"] = steps;
    j["seed"] = seed_;
    j["balance"] = CurrencyController::GetBalance();
    j["unlocked"] = LevelController::GetUnlockLevel();
    j["stars"] = StoredStars();
    return j.dump();
}

int Game::StoredStars() const {
    const std::filesystem::path levels = contentDir_ / "levels";
    int stars = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(levels, ec)) {
        // Level_N.json, N a level number as the map counts them.
        const std::string name = entry.path().filename().string();
        int level = 0;
        if (std::sscanf(name.c_str(), "Level_%d.json", &level) != 1 || level < 1) continue;
        if (entry.path() != LevelFile::PathFor(levels, level)) continue;  // "Level_01.json", "Level_2.json.bak"
        stars += LevelController::GetNumStar(level, 0);
    }
    return stars;
}

void Game::Start() {
    // The web downloader starts its worker and the network library here, before the first frame, rather than
    // in the frame that asks the configuration server.
    if (!RunState::adSettings->configServer.rootUrl.empty()) engine_->Web();
    if (chainDemo_) {
        std::string error;
        if (!scenes::RegisterChainDemo(*engine_, contentDir_ / "levels", *chainDemo_, error)) throw StartError(error);
        engine_->LoadScene(scenes::kChainDemo);
        return;
    }
    if (level_ || !levelFile_.empty()) {
        StartLevel();
        return;
    }
    engine_->LoadScene(scenes::kHome);
}

// As the map's level button does it: the chosen level becomes the current level, then the game scene
// loads. The record is read here, so a broken one stops the run instead of showing an empty board, and handed
// to the scene with its level number.
void Game::StartLevel() {
    const int level = level_.value_or(1);
    const std::filesystem::path file =
        levelFile_.empty() ? LevelFile::PathFor(contentDir_ / "levels", level) : levelFile_;
    LevelLoad load = LevelFile::Load(file);
    if (!load) throw StartError("level " + std::to_string(level) + ": " + load.error);
    LevelController::SetCurrentLevel(level);  // the chosen level, stored as the level button stores it
    // The scene plays the record just read: the file is read once.
    engine_->LoadScene(scenes::kGame, LevelStart{level, std::move(load.attacks), levelFile_.empty()});
}

}  // namespace app
