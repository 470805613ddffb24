// The stored-value encoding: value -> text -> UTF-16LE -> AES-GCM under a key derived from the per-key
// password -> Base64, and back. Number texts use std::to_chars / std::from_chars, which ignore the locale.
#include "progress/player_prefs.h"

#include <charconv>
#include <functional>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "engine/engine_local.h"
#include "engine/log.h"
#include "engine/real_chars.h"
#include "engine/settings_store.h"
#include "progress/prefs_crypto.h"
#include "progress/utf16.h"

namespace {

struct TextHash {
    using is_transparent = void;
    // Together with is_transparent and std::equal_to<>, this lets find() take a string_view
    // without building a std::string. Stored keys and looked-up views are hashed by the same
    // function, so they agree.
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The state behind all the static methods. `store` is borrowed and may be null. `cipherKeys` is
// valid only for the current `salt`, so the salt is changed through setSalt alone.
struct PrefsState {
    engine::SettingsStore* store = nullptr;
    int salt = 0;
    bool rijndael = true;
    // The derived key depends only on the key name and the salt; deriving it is the slow step of every access.
    std::unordered_map<std::string, prefs_crypto::AesKey, TextHash, std::equal_to<>> cipherKeys;
    // Keys whose unreadable value has been logged. A successful write takes the key out, so a
    // later failure is logged again.
    std::unordered_set<std::string, TextHash, std::equal_to<>> reported;
    bool reportedNoStore = false;
};

// Per engine, for the engine's whole run: the store outlives every scene.
engine::RunLocal<PrefsState> prefsState;

PrefsState& State() { return prefsState; }

template <class T>
std::string NumberText(T value) {
    char buffer[64];
    if constexpr (std::is_floating_point_v<T>) {
        return std::string(buffer, engine::RealToChars(buffer, buffer + sizeof buffer, value));
    } else {
        // The longest 64-bit integer takes 20 characters with its sign, so the buffer cannot run
        // out and the error code needs no test.
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    std::from_chars_result read;
    if constexpr (std::is_floating_point_v<T>) {
        read = engine::RealFromChars(text.data(), end, value);
    } else {
        read = std::from_chars(text.data(), end, value);
    }
    // The whole text must be the number: "12" is accepted, while "12a" stops early and is refused.
    // Empty text and values out of range for T are refused as well.
    if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
    return value;
}

// Values written by an older build used the device's decimal separator, which may be a comma.
template <class T>
std::optional<T> ParseReal(std::string_view text) {
    std::string normal(text);
    // Only a lone decimal comma is turned: "3,5" becomes "3.5". "1,234.5" already has a point,
    // stays as it is and is refused by ParseNumber.
    if (size_t comma = normal.find(','); comma != std::string::npos && normal.find('.') == std::string::npos)
        normal[comma] = '.';
    return ParseNumber<T>(normal);
}

void ForgetReported(std::string_view key) {
    auto& reported = State().reported;
    // Erases by iterator, since erasing directly by a string_view only came with C++23.
    if (auto it = reported.find(key); it != reported.end()) reported.erase(it);
}

// The pointer refers into the map. It survives later insertions, as unordered_map does not move
// its elements, but not the clear in setSalt, so callers use it at once and do not keep it. A
// failed derivation is not cached and is tried again on the next access.
const prefs_crypto::AesKey* CipherKey(std::string_view key) {
    PrefsState& state = State();
    if (auto it = state.cipherKeys.find(key); it != state.cipherKeys.end()) return &it->second;
    std::optional<prefs_crypto::AesKey> derived = prefs_crypto::DeriveKey(CPlayerPrefs::getEncryptionPassword(key));
    if (!derived) return nullptr;
    return &state.cipherKeys.emplace(std::string(key), *derived).first->second;
}

}  // namespace

// Earlier reports are dropped because they described the previous store. Derived keys are kept
// when the salt is the same, since they do not depend on the store.
void CPlayerPrefs::Init(engine::SettingsStore* store, int salt) {
    PrefsState& state = State();
    state.store = store;
    state.reported.clear();
    state.reportedNoStore = false;
    setSalt(salt);
}

engine::SettingsStore* CPlayerPrefs::Store() { return State().store; }

bool CPlayerPrefs::HasKey(std::string_view key) { return Store() && Store()->HasKey(key); }

void CPlayerPrefs::DeleteKey(std::string_view key) {
    if (Store()) Store()->DeleteKey(key);
}

void CPlayerPrefs::DeleteAll() {
    if (Store()) Store()->DeleteAll();
    // With the values gone, a key written and damaged later deserves a fresh report.
    State().reported.clear();
}

void CPlayerPrefs::Save() {
    if (Store()) Store()->Save();
}

bool CPlayerPrefs::Transaction(const std::function<void()>& change) {
    if (Store()) return Store()->Transaction(change);
    // Without a store the change still runs, so results the caller collects inside it are set:
    // CUtils::IncreaseNumofEnterScene then returns 1, from the default 0. False is returned
    // because nothing was stored.
    change();
    return false;
}

void CPlayerPrefs::SetInt(std::string_view key, int value) { StoreText(key, NumberText(value)); }
void CPlayerPrefs::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
void CPlayerPrefs::SetLong(std::string_view key, int64_t value) { StoreText(key, NumberText(value)); }
void CPlayerPrefs::SetFloat(std::string_view key, float value) { StoreText(key, NumberText(value)); }
void CPlayerPrefs::SetString(std::string_view key, std::string_view value) { StoreText(key, value); }

// A missing value gives the default silently; one that is there but does not parse gives it too,
// after a report. The other number getters follow the same pattern.
int CPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    std::optional<std::string> text = LoadText(key);
    if (!text) return defaultValue;
    std::optional<int> value = ParseNumber<int>(*text);
    if (!value) ReportUnreadable(key, "does not hold a 32-bit integer");
    return value.value_or(defaultValue);
}

bool CPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    std::optional<std::string> text = LoadText(key);
    if (!text) return defaultValue;
    std::optional<int> value = ParseNumber<int>(*text);
    if (!value) ReportUnreadable(key, "does not hold an integer flag");
    // Only 1 means true. Any other integer, such as 2, reads as false and not as the default.
    return value ? *value == 1 : defaultValue;
}

int64_t CPlayerPrefs::GetLong(std::string_view key, int64_t defaultValue) {
    std::optional<std::string> text = LoadText(key);
    if (!text) return defaultValue;
    std::optional<int64_t> value = ParseNumber<int64_t>(*text);
    if (!value) ReportUnreadable(key, "does not hold a 64-bit integer");
    return value.value_or(defaultValue);
}

float CPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    std::optional<std::string> text = LoadText(key);
    if (!text) return defaultValue;
    std::optional<float> value = ParseReal<float>(*text);
    if (!value) ReportUnreadable(key, "does not hold a number");
    return value.value_or(defaultValue);
}

std::string CPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    // Nothing is parsed here, so a stored empty string comes back as empty and does not fall back
    // to the default.
    return LoadText(key).value_or(std::string(defaultValue));
}

void CPlayerPrefs::SetDouble(std::string_view key, double value) {
    if (!Store()) {
        StoreText(key, {});  // reports the missing store once
        return;
    }
    // Goes to the store directly, past StoreText, so the number stays plain text in either mode.
    // GetDouble must therefore not use LoadText, which would try to decrypt it.
    Store()->SetString(key, NumberText(value));
    ForgetReported(key);
}

double CPlayerPrefs::GetDouble(std::string_view key, double defaultValue) {
    engine::SettingsStore* store = Store();
    if (!store) return defaultValue;
    std::string text = store->GetString(key, "");
    // The empty text can mean a missing key or an empty value; HasKey tells them apart, giving the
    // default for the first and 0 for the second.
    if (text.empty()) return store->HasKey(key) ? 0.0 : defaultValue;
    std::optional<double> value = ParseReal<double>(text);
    if (!value) ReportUnreadable(key, "has value \"" + text + "\", expected a number");
    return value.value_or(defaultValue);
}

std::string CPlayerPrefs::hashSum(std::string_view s) { return prefs_crypto::Md5Hex(s); }

// Hashes the key name followed by the salt in decimal: key "coins" with salt 7 hashes "coins7".
// Each key thus has its own password, and a value copied to another key name or read under another
// salt cannot be decrypted.
std::string CPlayerPrefs::getEncryptionPassword(std::string_view key) {
    return hashSum(std::string(key) + std::to_string(State().salt));
}

// An empty result means failure, whether of the key derivation or of the sealing, and StoreText
// relies on that.
std::string CPlayerPrefs::encrypt(std::string_view key, std::string_view text) {
    const prefs_crypto::AesKey* cipherKey = CipherKey(key);
    if (!cipherKey) return {};
    std::optional<std::string> sealed = prefs_crypto::Seal(*cipherKey, utf16::FromUtf8(text));
    return sealed ? prefs_crypto::Base64Encode(*sealed) : std::string();
}

std::optional<std::string> CPlayerPrefs::decrypt(std::string_view key) {
    engine::SettingsStore* store = Store();
    if (!store) return std::nullopt;
    std::string stored = store->GetString(key, "");
    // A missing key is normal and returns without a report. A key that is present with empty text
    // goes on to the decoding steps.
    if (stored.empty() && !store->HasKey(key)) return std::nullopt;
    std::optional<std::string> sealed = prefs_crypto::Base64Decode(stored);
    if (!sealed) {
        ReportUnreadable(key, "is not Base64 text");
        return std::nullopt;
    }
    const prefs_crypto::AesKey* cipherKey = CipherKey(key);
    // AES-GCM authenticates what it decrypts, so a wrong key or an altered byte gives no result
    // rather than garbled text. A key that could not be derived ends in the same report.
    std::optional<std::string> plain = cipherKey ? prefs_crypto::Unseal(*cipherKey, *sealed) : std::nullopt;
    if (!plain) {
        ReportUnreadable(key, "cannot be decrypted");
        return std::nullopt;
    }
    std::optional<std::string> text = utf16::ToUtf8(*plain);
    if (!text) ReportUnreadable(key, "does not decrypt to UTF-16 text");
    return text;
}

void CPlayerPrefs::setSalt(int salt) {
    PrefsState& state = State();
    // The comparison has to come before the assignment: keys derived from the old salt must go,
    // while setting the same salt again keeps the slow work already done.
    if (state.salt != salt) state.cipherKeys.clear();
    state.salt = salt;
}

// Switches both reading and writing but converts nothing already stored. An encrypted integer read
// in plain mode comes back as its Base64 text, fails to parse and gives the default.
void CPlayerPrefs::useRijndael(bool on) { State().rijndael = on; }

std::optional<std::string> CPlayerPrefs::LoadText(std::string_view key) {
    if (State().rijndael) return decrypt(key);
    engine::SettingsStore* store = Store();
    if (!store || !store->HasKey(key)) return std::nullopt;
    return store->GetString(key, "");
}

void CPlayerPrefs::StoreText(std::string_view key, std::string_view text) {
    PrefsState& state = State();
    if (!state.store) {
        if (!state.reportedNoStore) engine::Log("CPlayerPrefs has no settings store; values are not kept");
        state.reportedNoStore = true;
        return;
    }
    std::string stored = state.rijndael ? encrypt(key, text) : std::string(text);
    // Empty counts as a failure only when encrypting; in plain mode it is an ordinary value. On
    // failure the function leaves before SetString, so the value stored earlier remains.
    if (state.rijndael && stored.empty()) {
        engine::Log("CPlayerPrefs cannot encrypt the value of \"" + std::string(key) + "\"; it was not stored");
        return;
    }
    state.store->SetString(key, stored);
    ForgetReported(key);
}

void CPlayerPrefs::ReportUnreadable(std::string_view key, std::string_view why) {
    // emplace reports whether the key was new, so repeated reads of one bad value log a single
    // line until a write, Init or DeleteAll clears the mark.
    if (!State().reported.emplace(key).second) return;
    engine::Log("Stored value of \"" + std::string(key) + "\" " + std::string(why) + "; reading the default");
}
