// The only class-wide values of the game that outlive a scene change, each with its reason. They belong to
// one engine (two engines in one process share none of them); every other class-wide counter, flag and list
// of the game is an engine::SceneLocal and starts from its initial value in each new scene. `instance`
// pointers are per engine too and clear themselves when their object goes. One more run-wide value is private
// to its facade: CPlayerPrefs's store, salt and derived cipher keys (player_prefs.cpp), the progress store
// itself, which every scene reads.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/engine_local.h"
#include "progress/ad_config.h"
#include "progress/event.h"
#include "progress/iap_item.h"

namespace engine {
class PurchaseService;
}

struct RunState {
    // MainController.overnomore: the continue offer has been used up; the level-complete flow reads it after
    // the game scene it was set in has gone.
    static inline engine::RunLocal<int> overnomore{0};

    // CurrencyController.onBalanceChanged / onBallanceIncreased and Utils.onBoosterNumberChanged: the listeners
    // subscribe and unsubscribe themselves; those in the object group kept across scenes keep listening.
    static inline engine::RunLocal<Event<>> balanceChanged;
    static inline engine::RunLocal<Event<int>> ballanceIncreased;
    static inline engine::RunLocal<Event<int>> boosterNumberChanged;

    // CUtils.currentTimeSource: the calendar the action timers read (a test or headless clock), for the whole run.
    static inline engine::RunLocal<std::function<double()>> currentTimeSource;

    // PauseDialog.adscount: every second pause dialog of the run shows an interstitial, whichever scenes they
    // were opened in.
    static inline engine::RunLocal<int> adscount{0};

    // CompleteDialog.adscount: every second level end of the run shows an interstitial, counted from the start
    // of the application.
    static inline engine::RunLocal<int> completeAdscount{0};

    // RubyIncrease.flag: the level being started is the newest unlocked one. The map's level button sets it
    // as the game scene loads, and the game scene's ruby pickup reads it after the map has gone.
    static inline engine::RunLocal<bool> rubyIncreaseFlag{true};

    // StorePage.opener: how this platform opens a web address (a store page), installed once by the program;
    // empty in tests and headless runs, where an address is only logged.
    static inline engine::RunLocal<std::function<void(const std::string&)>> openAddress;

    // The build's product list (data/settings.json), read once by the program at start-up: the Purchaser of the
    // kept group is made from it, in whichever scene makes that group first.
    static inline engine::RunLocal<std::vector<IAPItem>> products;

    // Purchaser.storeController: the purchase service handed over when it finished initialising, which is once
    // per run; a Purchaser made later must not start it again.
    static inline engine::RunLocal<engine::PurchaseService*> storeController{nullptr};

    // Localization: the texts of the player's language, read once by the program at start-up, and the keys
    // found without a text, each logged once per run.
    static inline engine::RunLocal<std::map<std::string, std::string, std::less<>>> localizedTexts;
    static inline engine::RunLocal<std::set<std::string, std::less<>>> missingTextKeys;
    // Localization.touchScreen: the player points with a finger (a phone) rather than a mouse; set once by the
    // program.
    static inline engine::RunLocal<bool> touchScreen{false};

    // The build's ad units, configuration server and configuration values (data/settings.json), read once by
    // the program at start-up: the kept group's AdmobController and ConfigController are made from them, in
    // whichever scene makes that group first.
    static inline engine::RunLocal<AdSettings> adSettings;

    // CUtils's banner: the small banner's show and hide of the ads controller of the kept group, installed
    // while it lives (CUtils sits below it); empty while there is none.
    struct BannerCalls {
        std::function<void()> show;
        std::function<void()> hide;
    };
    static inline engine::RunLocal<BannerCalls> bannerAd;

    // The loader's message for a level the game refused to start because its record cannot be played (a level
    // button of the map, or the game scene's start-up): the headless runner ends its run with it. Empty while
    // every level started could be played.
    static inline engine::RunLocal<std::string> unplayableLevel;

    // LevelController's current level as this run chose it (none yet: the stored one). Two windows or jobs on
    // one data folder each play, and record the result of, the level they chose, though the store keeps only
    // the latest choice of either.
    static inline engine::RunLocal<std::optional<int>> currentLevel;

    // LevelTutorial.enabled: the program's choice for the whole run, made once at start-up. Headless runs and
    // the bot play without the first level's hints unless asked, so that their levels play as before; an
    // engine the program did not set up (a test's) shows none either, as the hints hold the chains.
    static inline engine::RunLocal<bool> tutorialEnabled{false};
};

// The class-wide values of the game outside the engine besides the ones above, file by file, with how many
// `SceneLocal<` and `HasInstance<` each holds (tests/layers reads these lines and fails on any other, and on a
// count that went down without its line). `kept`: the `instance` of a component of the object group kept across
// scenes, which survives as the group does. `scene`: a scene's own component or value, to become a look-up on
// the scene. `board`: the board's own slot in the engine (chain/board.h), and the level's hook table and
// template table, which move to the board's events and the template registry. A new one is never added here:
// a level's value is a member of the board (chain/board.h) or of the part that owns it.
//
//   class-wide kept src/ads/admob_controller.h 1
//   class-wide kept src/ads/config_controller.h 1
//   class-wide kept src/shell/back_key.h 1
//   class-wide kept src/shell/job_worker.h 2
//   class-wide kept src/shell/music.h 1
//   class-wide kept src/shell/screen_fader.h 1
//   class-wide kept src/shell/sound.h 1
//   class-wide kept src/shell/toast.h 1
//   class-wide kept src/shop/purchaser.h 1
//   class-wide scene src/map/level_button.h 1
//   class-wide scene src/progress/currency_ballance.h 1
//   class-wide scene src/shell/c_camera.h 1
//   class-wide scene src/shell/dialog_controller.h 1
//   class-wide scene src/shell/first_scene_controller.h 1
//   class-wide scene src/shell/timer.h 1
//   class-wide scene src/shop/rewarded_button.h 2
//   class-wide board src/chain/board.h 1
//   class-wide board src/chain/mono_utils.h 1
