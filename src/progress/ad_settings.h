// Reading the ads' build settings from data/settings.json ("adUnits", "testAds", "configServer" and
// "gameConfig", the configuration's build values), strictly, at start-up with the salt, so a typo stops the
// start; and reading a game configuration that came from the server, leniently about members it does not know
// (a newer server may send more) but never about a member of the wrong kind.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json_read.h"
#include "progress/ad_config.h"

inline constexpr size_t kMaxAdText = 200;               // characters of a unit id, an address, a version name
inline constexpr int kMaxConfigNumber = 365 * 24 * 3600;  // a year of seconds, far above any period or amount

// Members "banner", "bigBanner", "interstitial" and "rewarded", all four required: one-line ids without spaces.
void ReadJson(engine::JsonReader& reader, AdUnitIds& units);
// The configuration server's root address: empty (no server), or an http:// or https:// address ending in "/",
// one line of at most kMaxAdText characters without spaces. The command line's --config-root keeps to it too.
bool IsConfigRootUrl(const std::string& url);

// Members "loadSeconds" (0 to 60), "fillRate" (0 to 1), "failToLoad" and "failToShow" (lists of unit ids).
void ReadJson(engine::JsonReader& reader, TestAdSettings& settings);
// Members "rootUrl" (empty, or an http:// or https:// address ending in "/"), "versionAPI" (a plain version:
// numbers separated by single dots, at most 40 characters) and "timeoutSeconds" (1 to 120).
void ReadJson(engine::JsonReader& reader, ConfigServerSettings& settings);
// A configuration member by member over the values already there; members it does not know are left alone.
// Texts are one line of at most kMaxAdText characters, numbers whole, from 0 to kMaxConfigNumber.
void ReadJson(engine::JsonReader& reader, Admob& admob);
void ReadJson(engine::JsonReader& reader, GameConfig& config);

// The ads' members of the settings object `reader` is on (each optional; "gameConfig" refuses members a
// configuration does not have); throws engine::ContentError naming the file, the member path and the value.
AdSettings ReadAdSettings(engine::JsonReader& reader);
// The same from the settings file (its other members are LoadPrefsSalt's, which checks them).
AdSettings LoadAdSettings(const std::filesystem::path& settingsJson);

// `text` (a downloaded or a stored configuration, named `source` in messages) read over `defaults`; empty, with
// `error` saying why, when it is not a JSON object or a member is of the wrong kind or out of range.
std::optional<GameConfig> ParseGameConfig(std::string_view text, const GameConfig& defaults, const std::string& source,
                                          std::string& error);
