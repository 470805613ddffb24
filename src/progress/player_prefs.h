// Typed, encrypted values in the settings store. Every value but a double is written as text, encrypted under a
// password made from its key and the build's salt, and stored as Base64; doubles are stored as plain text.
//
// Nothing is cached but the derived cipher keys: every read goes to the store, every write goes to it at once
// (durable at the next Save), so another process sharing the store sees each write and is never overwritten
// with an old copy. A read followed by a write that depends on it runs inside Transaction(). A stored value that cannot be decoded, decrypted or parsed reads as the caller's
// default, is reported once per key in the log, and is left as it is.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SettingsStore;
}

class CPlayerPrefs {
public:
    // The store behind the facade (null: reads give defaults, writes are dropped) and the build's salt.
    // Forgets the cached cipher keys and which keys were reported unreadable.
    static void Init(engine::SettingsStore* store, int salt);
    static engine::SettingsStore* Store();

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
    // Runs `change` (reads and writes through these facades) as one transaction of the store: no other
    // process's commit falls between its reads and its writes. Without a store it just runs `change`.
    static bool Transaction(const std::function<void()>& change);

    static void SetInt(std::string_view key, int value);
    static void SetBool(std::string_view key, bool value);
    static void SetLong(std::string_view key, int64_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static int GetInt(std::string_view key, int defaultValue = 0);
    // True exactly when the stored integer is 1.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    // Plain text in a fixed round-trip form; reading accepts '.' or ',' as the decimal separator. An empty
    // stored text reads as 0.
    static void SetDouble(std::string_view key, double value);
    static double GetDouble(std::string_view key, double defaultValue = 0);

    // Lowercase hexadecimal MD5 of the UTF-8 bytes of `s`.
    static std::string hashSum(std::string_view s);
    // hashSum(key + the salt in decimal).
    static std::string getEncryptionPassword(std::string_view key);
    // The stored form of `text` under `key`'s password (Base64); empty only if the cipher fails.
    static std::string encrypt(std::string_view key, std::string_view text);
    // The text stored under `key`, decrypted; empty when absent or unreadable.
    static std::optional<std::string> decrypt(std::string_view key);

    static void setSalt(int salt);
    // On from start-up; off stores the value texts as they are.
    static void useRijndael(bool on);

private:
    static std::optional<std::string> LoadText(std::string_view key);
    static void StoreText(std::string_view key, std::string_view text);
    static void ReportUnreadable(std::string_view key, std::string_view why);
};
