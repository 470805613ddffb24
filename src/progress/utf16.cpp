// Code point by code point: decode one form, encode the other.
#include "progress/utf16.h"

#include <cstdint>

namespace utf16 {
namespace {

// Converts text both ways between UTF-8 and little-endian UTF-16 held as raw bytes in a
// std::string. Going out, FromUtf8 takes code points from NextCodePoint and appends one or two
// 16-bit units for each, so malformed text turns into U+FFFD and the conversion goes on. Coming
// back, ToUtf8 joins surrogate pairs itself, hands the code points to PutUtf8 and gives up at the
// first bad unit. No state is shared, and well-formed UTF-8 survives the round trip unchanged.
constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Reads one code point at `i` and advances past it; malformed input yields U+FFFD and skips one byte.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    auto lead = static_cast<unsigned char>(s[i]);
    // A continuation byte, or a lead of 0xF8 and above, fits no pattern and gets length 0, which
    // the next test rejects.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > s.size()) {
        ++i;
        return kReplacement;
    }
    // The mask drops the length bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        auto byte = static_cast<unsigned char>(s[i + k]);
        if (!IsContinuation(byte)) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (byte & 0x3F);
    }
    // Indexed by length, to refuse overlong forms: C0 80 decodes to 0, below the 0x80 a two-byte
    // sequence must reach.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    bool valid = cp >= kSmallest[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    i += valid ? length : 1;
    return valid ? cp : kReplacement;
}

void PutUnit(std::string& out, uint16_t unit) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8));
}

void PutUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::string FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() * 2);
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = NextCodePoint(utf8, i);
        if (cp < 0x10000) {
            PutUnit(out, static_cast<uint16_t>(cp));
        } else {
            // U+1F600 leaves 0xF600, which splits into the units D83D and DE00.
            cp -= 0x10000;
            PutUnit(out, static_cast<uint16_t>(0xD800 | (cp >> 10)));
            PutUnit(out, static_cast<uint16_t>(0xDC00 | (cp & 0x3FF)));
        }
    }
    return out;
}

std::optional<std::string> ToUtf8(std::string_view bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    auto unitAt = [&](size_t i) {
        return static_cast<uint16_t>(static_cast<unsigned char>(bytes[i]) |
                                     (static_cast<unsigned char>(bytes[i + 1]) << 8));
    };
    std::string out;
    out.reserve(bytes.size() / 2);
    for (size_t i = 0; i < bytes.size(); i += 2) {
        uint16_t unit = unitAt(i);
        // A low surrogate is consumed together with its high one below, so meeting one here means
        // it stands alone.
        if (unit >= 0xDC00 && unit <= 0xDFFF) return std::nullopt;
        if (unit < 0xD800 || unit > 0xDBFF) {
            PutUtf8(out, unit);
            continue;
        }
        if (i + 2 >= bytes.size()) return std::nullopt;
        uint16_t low = unitAt(i + 2);
        if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
        PutUtf8(out, 0x10000 + ((static_cast<char32_t>(unit - 0xD800) << 10) | (low - 0xDC00)));
        // Skips the low surrogate; the loop's own step skips the high one.
        i += 2;
    }
    return out;
}

}  // namespace utf16
