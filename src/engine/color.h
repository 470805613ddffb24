// Colours in straight (not premultiplied) RGBA, each channel 0..1.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Reads 0xRRGGBB and ignores higher bits: 0xff8000 gives r = 1, g = 128/255 (about 0.5), b =
    // 0.
    static constexpr Color Rgb(uint32_t hex, float alpha = 1.0f) {
        return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Multiplies each channel, alpha included, so kWhite leaves a colour unchanged and two
    // half-transparent colours give alpha 0.25.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
