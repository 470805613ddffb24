// Names of the stored progress keys. `PrefKeys` holds the three shared constants; `StoredKeys` the other fixed
// names with their kind and default, and the builders of the per-level, per-booster and per-action names.
#pragma once

#include <string>
#include <string_view>

struct PrefKeys {
    static constexpr std::string_view CURRENCY = "coins";
    static constexpr std::string_view CURRENT_LEVEL = "current_level";
    static constexpr std::string_view SAVE_VERSION_CODE = "save_version_code";  // reserved, nothing uses it yet
};

struct StoredKeys {
    // Encrypted through CPlayerPrefs unless marked otherwise.
    static constexpr std::string_view UNLOCKED_LEVEL = "unlocked_level";  // int, default 1
    static constexpr std::string_view ASK_RATE_TIME = "ask_rate_time";    // plain double text, default 0
    static constexpr std::string_view RATE_GAME = "rate_game";            // bool, default false
    static constexpr std::string_view MUSIC_ENABLED = "music_enabled";    // bool, default true
    static constexpr std::string_view SOUND_ENABLED = "sound_enabled";    // bool, default true
    static constexpr std::string_view BUY_ITEM = "buy_item";              // bool, default false
    static constexpr std::string_view MUSIC_VOLUME = "music_volume";      // float 0..1, default 1
    static constexpr std::string_view SOUND_VOLUME = "sound_volume";      // float 0..1, default 1
    static constexpr std::string_view REMOVE_ADS = "remove_ads";          // bool, default false
    static constexpr std::string_view LEVEL_CANON = "levelCanon";         // int, set before any read
    static constexpr std::string_view BOOSTER_HINT_SHOWN = "booster_hint_shown";  // bool, default false
    // bool, written only by the player's switch; none stored: on (AimGuideSetting)
    static constexpr std::string_view AIM_GUIDE = "aim_guide";
    // bool per level-1 hint (0 aim and fire, 1 three of a colour, 2 swap), default false
    static std::string TutorialHintSeen(int hint) { return "tutorial_hint_" + std::to_string(hint) + "_seen"; }
    // bool per first-time card, by its name (FirstTimeCards::CARD_NAMES: "card_Ghost_seen" ...), default false
    static std::string CardSeen(std::string_view card) { return "card_" + std::string(card) + "_seen"; }
    // The build's version strings, one per store platform (string, written by the home screen).
    static constexpr std::string_view ANDROID_VERSION = "android_version";
    static constexpr std::string_view IOS_VERSION = "ios_version";
    static constexpr std::string_view WP_VERSION = "wp_version";
    // Plain ints written straight into the settings store.
    static constexpr std::string_view NOADS_ACTIVE = "Noads_active";  // default 0; NOADS_ON switches interstitials off
    static constexpr std::string_view VIDEOCLICK = "videoclick";      // default 0; VIDEOCLICK_CONTINUE: see below
    static constexpr int NOADS_ON = 5;
    // The next earned rewarded video continues the running level instead of paying rubies.
    static constexpr int VIDEOCLICK_CONTINUE = 3;

    static constexpr bool MUSIC_ENABLED_DEFAULT = true;
    static constexpr bool SOUND_ENABLED_DEFAULT = true;

    static std::string NumStarLevel(int level) { return "num_star_level_" + std::to_string(level); }
    static std::string BoosterNumber(int boosterID) { return "booster_" + std::to_string(boosterID) + "_number"; }
    static std::string NumAttemptLevel(int level) { return "num_attempt_level_" + std::to_string(level); }
    static std::string ShowTipLevel(int level) { return "show_tip_level_" + std::to_string(level); }
    static std::string ActionTime(std::string_view action) { return std::string(action) + "_time"; }
    static std::string NumofEnterScene(std::string_view sceneName) {
        return "numof_enter_scene_" + std::string(sceneName);
    }
};
