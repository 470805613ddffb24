// The text width estimate used where no font is at hand (headless runs without a text backend).
#include "engine/draw_list.h"

namespace engine {

namespace {
constexpr float kEstimatedAdvancePerLine = 0.55f;

// Counts code points, not bytes, so accented and non-Latin text is not measured as several glyphs.
size_t CountCodePoints(const std::string& text) {
    size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}
}  // namespace

float TextMeasurer::Width(const std::string& text, float lineHeight, bool /*bold*/) const {
    return static_cast<float>(CountCodePoints(text)) * kEstimatedAdvancePerLine * lineHeight;
}

}  // namespace engine
