// The cryptographic pieces of the stored-value encoding, all from OpenSSL: an MD5 hex digest, Base64, and
// AES-256-GCM under a key derived from a password with PBKDF2. Nothing here knows about keys or the store.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace prefs_crypto {

using AesKey = std::array<unsigned char, 32>;

// The stored values are protected by a password anyone holding the build can compute, so the stretching buys
// no secrecy; the count is kept low enough that a first read of a key (before its derived key is cached)
// stays well under a millisecond.
inline constexpr int kPbkdf2Iterations = 1000;
inline constexpr size_t kIvBytes = 12;
inline constexpr size_t kTagBytes = 16;

// Lowercase hexadecimal, two digits per byte.
std::string Md5Hex(std::string_view bytes);

// Standard alphabet with padding, no line breaks.
std::string Base64Encode(std::string_view bytes);
// Empty when `text` is not padded standard Base64.
std::optional<std::string> Base64Decode(std::string_view text);

// PBKDF2-HMAC-SHA256 of the password with a fixed label as its salt: the same password always gives the same
// key, which is what lets a reader find the key a writer used. Empty only if OpenSSL fails.
std::optional<AesKey> DeriveKey(std::string_view password);

// A random IV, the ciphertext and the authentication tag, in that order. Empty only if OpenSSL fails.
std::optional<std::string> Seal(const AesKey& key, std::string_view plain);
// Empty when `sealed` was not made by Seal under this key (too short, altered, or another key).
std::optional<std::string> Unseal(const AesKey& key, std::string_view sealed);

}  // namespace prefs_crypto
