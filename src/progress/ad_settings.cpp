/*
 * Turns JSON into checked ad settings and game configurations. Two paths share the field readers
 * in the unnamed namespace. At start-up LoadAdSettings hands the file to ReadAdSettings, which
 * reads "gameConfig" through wrapper types that refuse unknown members. ParseGameConfig instead
 * reads a text over a copy of given defaults and lets unknown members pass. Values are read into
 * place first and checked there, so a value kept from the defaults meets the same rules as a new
 * one. A failure travels as engine::ContentError: the first path lets it out, the second turns it
 * into an error text.
 */
#include "progress/ad_settings.h"

#include <algorithm>
#include <cctype>

#include "engine/shown_text.h"

namespace {

// The limit counts bytes, so a two-byte UTF-8 letter uses two of the 200. The cast matters where
// char is signed: bytes from 0x80 up would be negative there and fail the `< 0x20` test as if they
// were control characters. Empty text passes.
bool IsOneLine(const std::string& text) {
    return text.size() <= kMaxAdText && std::none_of(text.begin(), text.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return byte < 0x20 || byte == 0x7F;
           });
}

// Only the space needs its own test, since tabs and line breaks already fail IsOneLine. An empty
// id passes; a caller that needs one has to test for that itself.
bool IsUnitId(const std::string& id) {
    return IsOneLine(id) && std::none_of(id.begin(), id.end(), [](char c) { return c == ' '; });
}

// "1.0", "2", "3.1.4": it names a folder on the server and a stored key, so ".." or "" never passes.
bool IsVersionName(const std::string& name) {
    // Emptiness is tested first because front() and back() on an empty string are undefined. ".5"
    // and "2." stop here, "1..0" on the next line.
    if (name.empty() || name.size() > 40 || name.front() == '.' || name.back() == '.') return false;
    if (name.find("..") != std::string::npos) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; });
}

void ReadText(engine::JsonReader& reader, const char* member, std::string& out) {
    reader.Read(member, out);
    // The message spells out kMaxAdText as a number, so the two change together.
    reader.Check(IsOneLine(out), member, "one line of at most 200 characters");
}

void ReadNumber(engine::JsonReader& reader, const char* member, int& out) {
    reader.Read(member, out);
    // 365 * 24 * 3600 is the 31536000 of the message; a new kMaxConfigNumber needs a new text
    // here.
    reader.Check(out >= 0 && out <= kMaxConfigNumber, member, "a whole number from 0 to 31536000");
}

void ReadUnitIds(engine::JsonReader& reader, const char* member, std::vector<std::string>& out) {
    reader.Read(member, out);
    // An empty list is valid, and a single bad id refuses the whole list.
    const bool valid = std::all_of(out.begin(), out.end(), [](const std::string& id) { return IsUnitId(id); });
    reader.Check(valid, member, "a list of ad unit ids (one line each, no spaces)");
}

// Shared by the strict and the lenient reader, so the decision about unknown members stays with
// the callers.
void ReadAdmobMembers(engine::JsonReader& reader, Admob& admob) {
    ReadText(reader, "androidInterstitial", admob.androidInterstitial);
    ReadText(reader, "iosInterstitial", admob.iosInterstitial);
    ReadText(reader, "androidBanner", admob.androidBanner);
    ReadText(reader, "iosBanner", admob.iosBanner);
    ReadText(reader, "androidRewarded", admob.androidRewarded);
    ReadText(reader, "iosRewarded", admob.iosRewarded);
}

void ReadConfigNumbersAndTexts(engine::JsonReader& reader, GameConfig& config) {
    ReadNumber(reader, "adPeriod", config.adPeriod);
    ReadNumber(reader, "rewardedVideoPeriod", config.rewardedVideoPeriod);
    ReadNumber(reader, "rewardedVideoAmount", config.rewardedVideoAmount);
    ReadText(reader, "androidPackageID", config.androidPackageID);
    ReadText(reader, "iosAppID", config.iosAppID);
    ReadText(reader, "macAppID", config.macAppID);
    ReadText(reader, "facebookPageID", config.facebookPageID);
}

// The build's own configuration values: a member a configuration does not have is a typo there.
struct BuildAdmob {
    Admob value;
};
// The wrappers give the same data a second type, so overload resolution picks the strict ReadJson
// for it; Admob and GameConfig themselves have the lenient one.
struct BuildGameConfig {
    GameConfig value;
};

void ReadJson(engine::JsonReader& reader, BuildAdmob& admob) {
    ReadAdmobMembers(reader, admob.value);
    reader.RejectUnknownMembers();
}

void ReadJson(engine::JsonReader& reader, BuildGameConfig& config) {
    // Starts from the ids already there, so those the JSON leaves out survive the copy back.
    // Reading into config.value.admob directly would choose the lenient overload, and a misspelt
    // ad member would go unnoticed.
    BuildAdmob admob{config.value.admob};
    reader.Read("admob", admob);
    config.value.admob = admob.value;
    ReadConfigNumbersAndTexts(reader, config.value);
    reader.RejectUnknownMembers();
}

}  // namespace

bool IsConfigRootUrl(const std::string& url) {
    if (url.empty()) return true;
    const bool web = url.starts_with("http://") || url.starts_with("https://");
    return web && url.ends_with("/") && IsUnitId(url);
}

void ReadJson(engine::JsonReader& reader, AdUnitIds& units) {
    // All four or none: a build that names some of its units would find the others missing only when an ad is due.
    for (auto [member, id] : {std::pair{"banner", &units.banner}, std::pair{"bigBanner", &units.bigBanner},
                              std::pair{"interstitial", &units.interstitial}, std::pair{"rewarded", &units.rewarded}}) {
        // Presence is checked on its own because Read leaves a missing member's value as it was.
        if (!reader.Has(member)) reader.Check(false, member, "an ad unit id (the four units are all named)");
        reader.Read(member, *id);
        // The emptiness test is needed here because IsUnitId accepts "".
        reader.Check(!id->empty() && IsUnitId(*id), member,
                     "an ad unit id: one line of 1 to 200 characters without spaces");
    }
    reader.RejectUnknownMembers();
}

// Each member is checked right after its read, so the first bad one in this order is the one
// reported. Both ends of each range are allowed.
void ReadJson(engine::JsonReader& reader, TestAdSettings& settings) {
    reader.Read("loadSeconds", settings.loadSeconds);
    reader.Check(settings.loadSeconds >= 0 && settings.loadSeconds <= 60, "loadSeconds", "seconds from 0 to 60");
    reader.Read("fillRate", settings.fillRate);
    reader.Check(settings.fillRate >= 0 && settings.fillRate <= 1, "fillRate", "a share from 0 to 1");
    ReadUnitIds(reader, "failToLoad", settings.failToLoad);
    ReadUnitIds(reader, "failToShow", settings.failToShow);
    reader.RejectUnknownMembers();
}

void ReadJson(engine::JsonReader& reader, ConfigServerSettings& settings) {
    reader.Read("rootUrl", settings.rootUrl);
    reader.Check(IsConfigRootUrl(settings.rootUrl), "rootUrl",
                 "empty, or an http:// or https:// address ending in \"/\" (one line, no spaces)");
    reader.Read("versionAPI", settings.versionAPI);
    reader.Check(IsVersionName(settings.versionAPI), "versionAPI",
                 "a plain version such as \"1.0\": numbers separated by single dots, at most 40 characters");
    reader.Read("timeoutSeconds", settings.timeoutSeconds);
    reader.Check(settings.timeoutSeconds >= 1 && settings.timeoutSeconds <= 120, "timeoutSeconds",
                 "seconds from 1 to 120");
    reader.RejectUnknownMembers();
}

void ReadJson(engine::JsonReader& reader, Admob& admob) { ReadAdmobMembers(reader, admob); }

// Writes straight into `config`, so an error halfway leaves the earlier members already changed. A
// caller that must keep its old values passes a copy, as ParseGameConfig does.
void ReadJson(engine::JsonReader& reader, GameConfig& config) {
    reader.Read("admob", config.admob);
    ReadConfigNumbersAndTexts(reader, config);
}

AdSettings ReadAdSettings(engine::JsonReader& reader) {
    AdSettings settings;
    reader.Read("adUnits", settings.units);
    reader.Read("testAds", settings.testAds);
    reader.Read("configServer", settings.configServer);
    // The wrapper starts from the default configuration, so a missing "gameConfig" copies the
    // defaults back unchanged.
    BuildGameConfig config{settings.gameConfig};
    reader.Read("gameConfig", config);
    settings.gameConfig = config.value;
    return settings;
}

AdSettings LoadAdSettings(const std::filesystem::path& settingsJson) {
    const nlohmann::json doc = engine::ReadJsonFile(settingsJson);
    engine::JsonReader reader(engine::ShownFileName(settingsJson.string()), doc);
    return ReadAdSettings(reader);
}

std::optional<GameConfig> ParseGameConfig(std::string_view text, const GameConfig& defaults, const std::string& source,
                                          std::string& error) {
    try {
        const nlohmann::json doc = engine::ParseJsonText(text, source);
        // Text such as "[]" or "3" is valid JSON and parses without an error, so the kind is
        // checked before any member is read.
        if (!doc.is_object()) {
            error = source + ": the configuration is " + engine::JsonExcerpt(doc) + ", expected a JSON object";
            return std::nullopt;
        }
        engine::JsonReader reader(source, doc);
        // Members absent from the text keep the default, and `defaults` itself stays untouched if
        // a later member fails.
        GameConfig config = defaults;
        ReadJson(reader, config);
        return config;
    } catch (const engine::ContentError& e) {
        error = e.what();
        return std::nullopt;
    }
}
