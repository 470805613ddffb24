// The one wording of outside text in messages, used by every reader.
#include "engine/shown_text.h"

#include <cstdio>
#include <limits>

namespace engine {
namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0 when there is none.
size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range, narrower after some leads
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else return 0;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no UTF-16 surrogates
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    return length;
}

std::string Escaped(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02x", byte);
    return text;
}

}  // namespace

std::string ShownText(std::string_view text, size_t length) {
    std::string shown;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::string piece;
        if (byte >= 0x20 && byte < 0x7F) {
            piece = text[i];
            ++i;
        } else if (const size_t sequence = byte >= 0x80 ? Utf8SequenceLength(text.substr(i)) : 0; sequence > 0) {
            piece = text.substr(i, sequence);
            i += sequence;
        } else {
            piece = Escaped(byte);
            ++i;
        }
        if (shown.size() + piece.size() > length) return shown + "...";
        shown += piece;
    }
    return shown;
}

std::string ShownFileName(std::string_view name) { return ShownText(name, std::numeric_limits<size_t>::max()); }

}  // namespace engine
