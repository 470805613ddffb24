// Stored values live in a file on the player's device, which anyone may edit: whatever a key holds, every
// typed getter must give a value or the caller's default, never crash. The first input byte picks how the rest
// reaches the store:
//   0  it is the stored text itself (Base64 of IV, ciphertext and tag, as the encoder writes it);
//   1  it is the plain bytes, sealed under the key's real cipher key: a forger who has the build, and the only
//      way past the authentication tag to the UTF-16 and number decoders;
//   2  it is the stored text with encryption off;
//   3  it is written through the typed setters, and must read back as written.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "progress/player_prefs.h"
#include "progress/prefs_crypto.h"

namespace {

constexpr std::string_view kKey = "unlocked_level";
constexpr int kSalt = 443543210;  // data/settings.json's, so the seeds are values the game really stores

engine::SettingsStore* store = nullptr;
prefs_crypto::AesKey cipherKey{};

void Require(bool ok) {
    if (!ok) __builtin_trap();
}

void ReadWithEveryGetter() {
    CPlayerPrefs::HasKey(kKey);
    CPlayerPrefs::GetInt(kKey, -1);
    CPlayerPrefs::GetBool(kKey, true);
    CPlayerPrefs::GetLong(kKey, -1);
    CPlayerPrefs::GetFloat(kKey, -1.0f);
    CPlayerPrefs::GetDouble(kKey, -1.0);
    CPlayerPrefs::GetString(kKey, "default");
    CPlayerPrefs::decrypt(kKey);
}

template <class T>
T Leading(std::string_view bytes) {
    T value{};
    std::memcpy(&value, bytes.data(), std::min(sizeof value, bytes.size()));
    return value;
}

template <class T>
bool SameNumber(T a, T b) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
        return std::memcmp(&a, &b, sizeof a) == 0;  // tells 0 from -0
    }
    return a == b;
}

void WriteAndReadBack(std::string_view bytes) {
    // Any text is stored (malformed UTF-8 as U+FFFD), and what reads back is stored again unchanged.
    const std::string absent = "\xff";  // never valid UTF-8, so never a decoded text
    CPlayerPrefs::SetString(kKey, bytes);
    const std::string text = CPlayerPrefs::GetString(kKey, absent);
    Require(text != absent);
    CPlayerPrefs::SetString(kKey, text);
    Require(CPlayerPrefs::GetString(kKey, absent) == text);

    const auto i = Leading<int>(bytes);
    CPlayerPrefs::SetInt(kKey, i);
    Require(CPlayerPrefs::GetInt(kKey, static_cast<int>(static_cast<unsigned>(i) + 1)) == i);
    const auto l = Leading<int64_t>(bytes);
    CPlayerPrefs::SetLong(kKey, l);
    Require(CPlayerPrefs::GetLong(kKey, static_cast<int64_t>(static_cast<uint64_t>(l) + 1)) == l);
    const auto f = Leading<float>(bytes);
    CPlayerPrefs::SetFloat(kKey, f);
    Require(SameNumber(CPlayerPrefs::GetFloat(kKey, 0.5f), f) || SameNumber(f, 0.5f));
    const auto d = Leading<double>(bytes);
    CPlayerPrefs::SetDouble(kKey, d);
    Require(SameNumber(CPlayerPrefs::GetDouble(kKey, 0.5), d) || SameNumber(d, 0.5));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogToStderr(false);
    new engine::Engine;  // the prefs' class-wide values belong to an engine; this one lives as long as the run
    store = new engine::SettingsStore(engine::SettingsStore::InMemory());
    CPlayerPrefs::Init(store, kSalt);
    const std::optional<prefs_crypto::AesKey> derived =
        prefs_crypto::DeriveKey(CPlayerPrefs::getEncryptionPassword(kKey));
    Require(derived.has_value());
    cipherKey = *derived;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    CPlayerPrefs::DeleteAll();  // also forgets which keys were reported, so each input takes the report path
    CPlayerPrefs::useRijndael(data[0] != 2);
    switch (data[0]) {
        case 0:
        case 2:
            store->SetString(kKey, rest);
            ReadWithEveryGetter();
            break;
        case 1: {
            const std::optional<std::string> sealed = prefs_crypto::Seal(cipherKey, rest);
            Require(sealed.has_value());
            store->SetString(kKey, prefs_crypto::Base64Encode(*sealed));
            ReadWithEveryGetter();
            break;
        }
        case 3:
            WriteAndReadBack(rest);
            break;
        default:
            break;
    }
    return 0;
}
