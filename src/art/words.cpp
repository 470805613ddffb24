// Compliment word banners. The letters come from a small stroke font of our own (centre lines of round-capped
// strokes, cap height 1), unioned into one distance field and painted in layers: shadow, dark outline, white
// rim, gradient fill, gloss.
#include <array>
#include <map>

#include "art/makers.h"
#include "art/pictures.h"

namespace art {
namespace {

using Stroke = std::vector<vec2>;

struct Glyph {
    float advance = 0;
    std::vector<Stroke> strokes;
};

Stroke Line(std::initializer_list<vec2> pts) { return Stroke(pts); }

// An elliptical arc from angle a0 to a1 (y down, so angles turn clockwise on screen).
Stroke ArcStroke(vec2 c, vec2 radii, float a0, float a1) {
    Stroke s;
    const int n = std::max(4, static_cast<int>(std::abs(a1 - a0) / (kPi / 14)));
    for (int i = 0; i <= n; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
        s.push_back(c + radii * vec2(std::cos(a), std::sin(a)));
    }
    return s;
}

const std::map<char, Glyph>& Font() {
    static const std::map<char, Glyph> kFont = [] {
        const float pi = kPi;
        std::map<char, Glyph> f;
        f['A'] = {0.82f, {Line({{0, 0.5f}, {0.41f, -0.5f}, {0.82f, 0.5f}}), Line({{0.18f, 0.14f}, {0.64f, 0.14f}})}};
        f['B'] = {0.7f,
                  {Line({{0.38f, 0}, {0, 0}, {0, -0.5f}, {0.36f, -0.5f}}), ArcStroke({0.36f, -0.25f}, {0.26f, 0.25f}, -pi / 2, pi / 2),
                   Line({{0, 0}, {0, 0.5f}, {0.42f, 0.5f}}), ArcStroke({0.42f, 0.25f}, {0.28f, 0.25f}, -pi / 2, pi / 2),
                   Line({{0, 0}, {0.42f, 0}})}};
        f['C'] = {0.74f, {ArcStroke({0.44f, 0}, {0.44f, 0.5f}, pi * 0.27f, pi * 1.73f)}};
        f['D'] = {0.74f,
                  {Line({{0.26f, -0.5f}, {0, -0.5f}, {0, 0.5f}, {0.26f, 0.5f}}),
                   ArcStroke({0.26f, 0}, {0.48f, 0.5f}, -pi / 2, pi / 2)}};
        f['E'] = {0.6f, {Line({{0.6f, -0.5f}, {0, -0.5f}, {0, 0.5f}, {0.6f, 0.5f}}), Line({{0, 0}, {0.48f, 0}})}};
        f['F'] = {0.58f, {Line({{0.58f, -0.5f}, {0, -0.5f}, {0, 0.5f}}), Line({{0, 0}, {0.46f, 0}})}};
        f['G'] = {0.88f,
                  {ArcStroke({0.44f, 0}, {0.44f, 0.5f}, 0.0f, pi * 1.75f), Line({{0.88f, 0.02f}, {0.5f, 0.02f}})}};
        f['H'] = {0.72f, {Line({{0, -0.5f}, {0, 0.5f}}), Line({{0.72f, -0.5f}, {0.72f, 0.5f}}), Line({{0, 0}, {0.72f, 0}})}};
        f['I'] = {0.0f, {Line({{0, -0.5f}, {0, 0.5f}})}};
        f['J'] = {0.56f, {Line({{0.56f, -0.5f}, {0.56f, 0.2f}}), ArcStroke({0.28f, 0.2f}, {0.28f, 0.3f}, 0.0f, pi)}};
        f['L'] = {0.56f, {Line({{0, -0.5f}, {0, 0.5f}, {0.56f, 0.5f}})}};
        f['M'] = {0.92f, {Line({{0, 0.5f}, {0, -0.5f}, {0.46f, 0.2f}, {0.92f, -0.5f}, {0.92f, 0.5f}})}};
        f['N'] = {0.72f, {Line({{0, 0.5f}, {0, -0.5f}, {0.72f, 0.5f}, {0.72f, -0.5f}})}};
        f['O'] = {0.9f, {ArcStroke({0.45f, 0}, {0.45f, 0.5f}, 0.0f, 2 * pi)}};
        f['R'] = {0.7f,
                  {Line({{0, 0.5f}, {0, -0.5f}, {0.36f, -0.5f}}), ArcStroke({0.36f, -0.24f}, {0.3f, 0.26f}, -pi / 2, pi / 2),
                   Line({{0.36f, 0.02f}, {0, 0.02f}}), Line({{0.3f, 0.02f}, {0.7f, 0.5f}})}};
        f['S'] = {0.68f,
                  {ArcStroke({0.34f, -0.25f}, {0.32f, 0.25f}, pi / 2, pi * 1.8f),
                   ArcStroke({0.34f, 0.25f}, {0.34f, 0.25f}, -pi / 2, pi * 0.8f)}};
        f['T'] = {0.72f, {Line({{0, -0.5f}, {0.72f, -0.5f}}), Line({{0.36f, -0.5f}, {0.36f, 0.5f}})}};
        f['U'] = {0.72f, {Line({{0, -0.5f}, {0, 0.14f}}), ArcStroke({0.36f, 0.14f}, {0.36f, 0.36f}, 0.0f, pi),
                          Line({{0.72f, 0.14f}, {0.72f, -0.5f}})}};
        f['W'] = {1.08f, {Line({{0, -0.5f}, {0.26f, 0.5f}, {0.54f, -0.25f}, {0.82f, 0.5f}, {1.08f, -0.5f}})}};
        f['X'] = {0.72f, {Line({{0, -0.5f}, {0.72f, 0.5f}}), Line({{0.72f, -0.5f}, {0, 0.5f}})}};
        f['!'] = {0.0f, {Line({{0, -0.5f}, {0, 0.16f}}), Line({{0, 0.5f}, {0, 0.5f}})}};
        f[' '] = {0.3f, {}};
        return f;
    }();
    return kFont;
}

constexpr float kStrokeHalf = 0.14f;  // half the stroke width, in cap heights
constexpr float kLetterGap = 0.2f;    // between the outer edges of neighbouring letters

struct Scheme {
    uint32_t top, bottom, outline;
};

constexpr std::array<Scheme, 7> kSchemes = {{
    {0x9FF4FF, 0x1E9BE8, 0x102A5A},  // Threehit
    {0xC6FFB0, 0x19B58A, 0x0F3A34},  // Fourhit
    {0xF4FF8A, 0x4CC83A, 0x14401A},  // GoodJob
    {0xFFF27A, 0xFF8A1C, 0x5A1E00},  // Great
    {0xB8E4FF, 0x3A6BFF, 0x141E5C},  // Welldone
    {0xFFC2F0, 0xE0328E, 0x4A0A38},  // Excellent
    {0xFFE85A, 0xFF4A2A, 0x3C0A4A},  // Awesome
}};

// The width of a word in cap heights, measured between the centre lines of its outer strokes.
float WordWidth(std::string_view word) {
    float w = 0;
    for (size_t i = 0; i < word.size(); ++i) {
        const auto it = Font().find(word[i]);
        if (it == Font().end()) continue;
        w += it->second.advance;
        if (i + 1 < word.size()) w += 2 * kStrokeHalf + kLetterGap;
    }
    return w;
}

}  // namespace

namespace make {

engine::Picture Compliment(int index) {
    index = std::clamp(index, 0, static_cast<int>(kComplimentWords.size()) - 1);
    const std::string_view word = kComplimentWords[static_cast<size_t>(index)];
    const Scheme& scheme = kSchemes[static_cast<size_t>(index)];
    Canvas c(size::kComplimentW, size::kComplimentH);
    // Fit the word with room for outline, shadow and a slight tilt.
    const float margin = 0.42f, arch = 0.16f;
    const float half = WordWidth(word) * 0.5f;
    const float width = 2 * half + 2 * (kStrokeHalf + margin);
    const float capPx = std::min(size::kComplimentH / (1.0f + arch + 2 * (kStrokeHalf + margin)), size::kComplimentW / width);
    c.SetView(vec2(size::kComplimentW * 0.5f, size::kComplimentH * 0.5f), capPx);
    // A gentle arch across the word gives the banner some life.
    auto archY = [&](float px) { return arch * ((px / half) * (px / half) - 0.5f); };

    Field field(c, 2);
    const float pad = kStrokeHalf + 0.35f;
    Rect inked{vec2(1e9f), vec2(-1e9f)};
    float x = -half;
    for (char ch : word) {
        const auto it = Font().find(ch);
        if (it == Font().end()) continue;
        for (const Stroke& s : it->second.strokes) {
            Stroke placed;
            for (vec2 p : s) {
                const float px = p.x + x - p.y * 0.12f;  // a slight italic lean
                placed.push_back(vec2(px, p.y + archY(px)));
            }
            // Each segment is stamped on its own, over its own small box: far cheaper than every pixel of
            // the letter asking every segment.
            if (placed.size() == 1) placed.push_back(placed[0]);
            for (size_t i = 0; i + 1 < placed.size(); ++i) {
                const vec2 a = placed[i], b = placed[i + 1];
                const Rect box = Rect::Spanning(a, b).Grown(pad);
                field.Add([&](vec2 p) { return sdf::Segment(p, a, b) - kStrokeHalf; }, box);
                inked = {glm::min(inked.min, box.min), glm::max(inked.max, box.max)};
            }
        }
        x += it->second.advance + 2 * kStrokeHalf + kLetterGap;
    }

    // All layers from the one field in a single pass: shadow, dark outline, white rim, gradient fill, gloss.
    const Color outline = Hex(scheme.outline);
    const Color top = Hex(scheme.top), bottom = Hex(scheme.bottom);
    const vec2 shadowOffset(0.05f, 0.12f);
    const float pix = c.PixelSize();
    auto cover = [pix](float d) { return Clamp01(0.5f - d / pix); };
    c.Fill([](vec2) { return -1.0f; },
           [&](vec2 p, float) {
               Color col{0, 0, 0, 0};
               col = Over(col, Hex(0x000000, 0.45f), Smooth(0.06f, 0.0f, field(p - shadowOffset) - 0.13f));
               const float d = field(p);
               if (d > 0.13f + pix) return col;
               const float y = p.y - archY(p.x);
               col = Over(col, outline, cover(d - 0.13f));
               col = Over(col, Hex(0xFFFFFF), cover(d - 0.06f));
               col = Over(col, Mix(top, bottom, Clamp01((y + 0.5f) / 1.05f)), cover(d));
               return Over(col, Color{1, 1, 1, 0.45f * Clamp01(-y * 1.6f)}, cover(std::max(d + 0.04f, y + 0.02f)));
           },
           Blend::Over, Rect{inked.min, inked.max + shadowOffset});
    // A few sparkles around the word.
    const std::array<vec2, 3> sparkles = {vec2(-half - 0.15f, -0.55f), vec2(half + 0.2f, -0.45f), vec2(half * 0.35f, 0.72f)};
    for (size_t i = 0; i < sparkles.size(); ++i) {
        const vec2 at = sparkles[i];
        const float s = i == 2 ? 0.16f : 0.24f;
        const std::vector<vec2> star = StarPoints(at, s, s * 0.22f, 4);
        c.FillSoft([&](vec2 p) { return sdf::Circle(p, at, s * 0.2f); }, Alpha(top, 0.8f), s * 0.8f, Blend::Add);
        c.Fill([&](vec2 p) { return sdf::Polygon(p, star); }, Solid(Hex(0xFFFFFF)), Blend::Over, Rect::Around(at, s), 2);
    }
    return c.ToPicture();
}

}  // namespace make
}  // namespace art
