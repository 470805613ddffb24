// OpenSSL calls behind the stored-value encoding; every failure comes back as an empty optional.
#include "progress/prefs_crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <vector>

namespace prefs_crypto {
namespace {

// Domain separation for the key derivation, so the derived key serves this one purpose only.
constexpr std::string_view kKdfLabel = "chainpop stored value v1";

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The deleter frees the context on every return path. The pointer is null when OpenSSL cannot
// allocate, so Seal and Unseal test it before use.
CipherContext NewContext() { return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free); }

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

bool IsBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// OpenSSL's decoder skips white space and stray padding; stored values are checked strictly first.
bool IsStrictBase64(std::string_view text, size_t& padding) {
    if (text.size() % 4 != 0) return false;
    // "QUI=" gives padding 1 and "QQ==" gives 2. The count stops at 2, so in "A===" the second
    // character is still checked as a letter and the text is refused.
    padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    for (size_t i = 0; i + padding < text.size(); ++i)
        if (!IsBase64Letter(text[i])) return false;
    return true;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Failure gives an empty string, which no real digest can produce, as MD5 always yields 32
    // digits.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half comes first: the byte 0x3f becomes "3" and then "f".
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0f]);
    }
    return hex;
}

std::string Base64Encode(std::string_view bytes) {
    // Each started group of three bytes takes four characters: 30 bytes need 40 and 31 need 44.
    // The extra one is for the terminating zero EVP_EncodeBlock writes, and the resize below drops
    // it.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), Bytes(bytes),
                                 static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    size_t padding = 0;
    if (!IsStrictBase64(text, padding)) return std::nullopt;
    // Every four characters decode to three bytes before padding is taken off: "QQ==" decodes to
    // 3, less 2 for the padding, leaving the single byte "A".
    std::string bytes(3 * (text.size() / 4) + 1, '\0');
    int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), Bytes(text),
                                 static_cast<int>(text.size()));
    if (length < 0) return std::nullopt;
    // The decoder counts padding as zero bytes.
    bytes.resize(static_cast<size_t>(length) - padding);
    return bytes;
}

std::optional<AesKey> DeriveKey(std::string_view password) {
    AesKey key{};
    // The label, the iteration count and the hash all shape the key, so changing any of them makes
    // every value sealed before unreadable.
    int ok = PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(kKdfLabel),
                               static_cast<int>(kKdfLabel.size()), kPbkdf2Iterations, EVP_sha256(),
                               static_cast<int>(key.size()), key.data());
    if (ok != 1) return std::nullopt;
    return key;
}

std::optional<std::string> Seal(const AesKey& key, std::string_view plain) {
    // One buffer holds all three parts. The text "7" is 2 bytes in UTF-16, so it takes 12 + 2 + 16
    // = 30 bytes.
    std::string sealed(kIvBytes + plain.size() + kTagBytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    // The IV is written straight into its final place at the front. It must be fresh for each
    // call, because reusing an IV under one key breaks both the secrecy and the authentication of
    // GCM.
    if (RAND_bytes(out, static_cast<int>(kIvBytes)) != 1) return std::nullopt;
    CipherContext ctx = NewContext();
    int length = 0;
    int finalLength = 0;
    // GCM adds no block padding, so the ciphertext is exactly as long as the plain text and the
    // tag starts right behind it. The tag can be fetched only after the final call has completed
    // it.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), out) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out + kIvBytes, &length, Bytes(plain), static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out + kIvBytes + length, &finalLength) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes),
                            out + kIvBytes + plain.size()) != 1)
        return std::nullopt;
    return sealed;
}

std::optional<std::string> Unseal(const AesKey& key, std::string_view sealed) {
    // 28 bytes is the least Seal can produce, for an empty text. Without this test the subtraction
    // below would wrap around to a huge size.
    if (sealed.size() < kIvBytes + kTagBytes) return std::nullopt;
    const unsigned char* iv = Bytes(sealed);
    const unsigned char* cipher = iv + kIvBytes;
    size_t cipherBytes = sealed.size() - kIvBytes - kTagBytes;
    // The tag is only read by OpenSSL; the control call takes it through a non-const pointer.
    std::vector<unsigned char> tag(cipher + cipherBytes, cipher + cipherBytes + kTagBytes);
    std::string plain(cipherBytes + 1, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    CipherContext ctx = NewContext();
    int length = 0;
    int finalLength = 0;
    // The tag has to be set before the final call, which compares it with the computed one. Until
    // that call succeeds the bytes in the buffer are unverified, so a failure returns none of
    // them.
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), iv) != 1 ||
        EVP_DecryptUpdate(ctx.get(), out, &length, cipher, static_cast<int>(cipherBytes)) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes), tag.data()) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), out + length, &finalLength) != 1)
        return std::nullopt;
    plain.resize(static_cast<size_t>(length + finalLength));
    return plain;
}

}  // namespace prefs_crypto
