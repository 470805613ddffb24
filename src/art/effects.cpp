// Effect pictures: the spark, the explosion burst and shock ring, smoke, an ice shard, a flame, a lightning
// bolt, a beam and a comet streak, the rainbow sparkle of a colour change and the seconds a timed ball gives.
// The plain ones are light in colour so that a renderer's tint gives them any hue, and soft-edged so that
// scaling and fading suit them.
#include <array>

#include "art/makers.h"
#include "art/pictures.h"

namespace art::make {

// Paints each effect onto a Canvas of its own and returns it as a picture; the functions share no
// state. Each first sets a view in which half the picture's width or height is one unit, so the
// later numbers are fractions of that and y points down. Layers follow from back to front, built
// from distance functions that are negative inside a shape. Colour functions turn the distance or
// the position into alpha, which gives the soft edges. Noise and hashes take fixed seeds, so the
// shapes do not vary between runs.
engine::Picture Spark() {
    Canvas c(size::kSpark, size::kSpark);
    c.SetView(vec2(size::kSpark * 0.5f), size::kSpark * 0.5f);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0), 0.1f); }, Hex(0xFFD27A, 0.7f), 0.55f);
    const std::vector<vec2> star = StarPoints(vec2(0), 0.95f, 0.12f, 4);
    c.FillSoft([&](vec2 p) { return sdf::Polygon(p, star); }, Hex(0xFFF4D0), 0.04f);
    // The smaller star is turned by 45 degrees, so its points fall between those of the large one.
    const std::vector<vec2> small = StarPoints(vec2(0), 0.55f, 0.1f, 4, kPi / 4);
    c.FillSoft([&](vec2 p) { return sdf::Polygon(p, small); }, Hex(0xFFF4D0, 0.8f), 0.04f);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0), 0.12f); }, Hex(0xFFFFFF), 0.08f);
    return c.ToPicture();
}

engine::Picture Burst() {
    Canvas c(size::kBurst, size::kBurst);
    c.SetView(vec2(size::kBurst * 0.5f), size::kBurst * 0.5f);
    // Glow, then a ragged fireball of rays, then a hot core.
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 1.0f); },
           [](vec2 p, float) {
               // The squared radius gives a bell-shaped glow: alpha is 0.55 in the centre and
               // under 0.02 at r = 1, so the disc's edge does not show.
               const float r2 = glm::dot(p, p);
               return Color{1.0f, 0.62f, 0.2f, 0.55f * std::exp(-r2 * 3.5f)};
           });
    auto rays = [](vec2 p) {
        const float a = std::atan2(p.y, p.x);
        // Eleven whole waves fit round the circle, so the outline closes where atan2 jumps from pi
        // to -pi. Cubing narrows the rays: halfway between peak and trough only an eighth of the
        // 0.28 remains.
        const float spikes = std::pow(0.5f + 0.5f * std::cos(a * 11.0f), 3.0f) * 0.28f;
        // Noise is sampled on a circle instead of by the angle itself, so it too meets without a
        // seam.
        const float jag = 0.08f * Fbm(vec2(std::cos(a), std::sin(a)) * 3.0f, 3, 91u);
        // The radius varies with the angle, so this is not a true distance, but its sign is right.
        // With noise up to 1 the outline reaches 0.84, which the 0.9 box below must contain.
        return glm::length(p) - (0.48f + spikes + jag);
    };
    c.Fill(rays,
           [](vec2 p, float) {
               const float r = glm::length(p);
               return Alpha(Mix(Hex(0xFFF2B0), Hex(0xFF7A1A), Smooth(0.15f, 0.8f, r)), 0.9f);
           },
           Blend::Over, Rect::Around(vec2(0), 0.9f), 2);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0), 0.2f); }, Hex(0xFFFFF0), 0.22f);
    for (int i = 0; i < 9; ++i) {
        // The second argument separates the draws: 0 for the angle, 1 for the distance, 2 for the
        // size. Reusing one would tie an ember's size to its place.
        const float a = 2 * kPi * Hash01(i, 0, 93u);
        const float r = 0.55f + 0.35f * Hash01(i, 1, 93u);
        const vec2 at = r * vec2(std::cos(a), std::sin(a));
        const float s = 0.03f + 0.03f * Hash01(i, 2, 93u);
        c.FillSoft([&](vec2 p) { return sdf::Circle(p, at, s); }, Hex(0xFFE9A0, 0.95f), s);
    }
    return c.ToPicture();
}

engine::Picture Ring() {
    Canvas c(size::kBurst, size::kBurst);
    c.SetView(vec2(size::kBurst * 0.5f), size::kBurst * 0.5f);
    // The last number is half the ring's thickness, so the shape covers radii 0.63 to 0.97,
    // exactly where the alpha below reaches zero.
    c.Fill([](vec2 p) { return sdf::Ring(p, vec2(0), 0.8f, 0.17f); },
           [](vec2 p, float) {
               // Alpha climbs slowly from 0.63 to 0.9 and drops between 0.92 and 0.97.
               const float r = glm::length(p);
               // Sharp outer edge, soft trailing inner edge.
               return Color{1, 1, 1, Smooth(0.63f, 0.9f, r) * Smooth(0.97f, 0.92f, r)};
           },
           Blend::Over, Rect::Around(vec2(0), 1.0f), 2);
    return c.ToPicture();
}

engine::Picture Smoke() {
    Canvas c(size::kSmoke, size::kSmoke);
    c.SetView(vec2(size::kSmoke * 0.5f), size::kSmoke * 0.5f);
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 1.0f); },
           [](vec2 p, float) {
               const float r = glm::length(p);
               const float n = Fbm(p * 2.5f, 4, 97u);
               // Noise moves the edge in and out: at n = 0.5 the puff ends at r = 1, at n = 0.2 it
               // ends at 0.82. Lighter patches therefore also reach further.
               const float a = Smooth(1.0f, 0.3f, r + (0.5f - n) * 0.6f);
               return Color{0.78f + 0.2f * n, 0.78f + 0.2f * n, 0.84f + 0.16f * n, 0.8f * a};
           });
    return c.ToPicture();
}

engine::Picture IceShard() {
    Canvas c(size::kIceShard, size::kIceShard);
    c.SetView(vec2(size::kIceShard * 0.5f), size::kIceShard * 0.5f);
    const std::vector<vec2> shard = {vec2(-0.2f, -0.92f), vec2(0.55f, -0.2f), vec2(0.25f, 0.9f), vec2(-0.55f, 0.35f)};
    // Opacity grows toward the upper left: the top corner gets the full 0.9, the bottom one only
    // 0.55.
    c.Fill([&](vec2 p) { return sdf::Polygon(p, shard) - 0.03f; },
           [](vec2 p, float) { return Color{0.85f, 0.96f, 1.0f, 0.55f + 0.35f * Clamp01(-p.x - p.y)}; }, Blend::Over,
           Rect::Around(vec2(0), 1.0f), 2);
    // Atop paints only where the shard already has coverage, so the streak cannot spill past its
    // edge or change its transparency.
    c.Fill([](vec2 p) { return sdf::Segment(p, vec2(-0.2f, -0.8f), vec2(0.2f, 0.75f)) - 0.04f; },
           Solid(Color{1, 1, 1, 0.7f}), Blend::Atop, Rect::Around(vec2(0), 1.0f), 2);
    return c.ToPicture();
}

engine::Picture Flame() {
    Canvas c(size::kFlameW, size::kFlameH);
    const float unit = size::kFlameW * 0.5f;
    // The origin lies 62 percent of the way down, because the tip needs more room above than the
    // round body does below.
    c.SetView(vec2(size::kFlameW * 0.5f, size::kFlameH * 0.62f), unit);
    // A teardrop whose tip licks up and to one side, its edge torn by noise.
    auto tongue = [](vec2 p, float grow) {
        // The bend begins at y = -0.2 with neither offset nor slope, so no kink shows. At the tip,
        // y = -1.15, it amounts to 0.16 and carries the point to the left.
        const vec2 q(p.x + 0.18f * (p.y + 0.2f) * (p.y + 0.2f) * (p.y < -0.2f ? 1.0f : 0.0f), p.y);
        const float body = sdf::Circle(q, vec2(0, 0.28f), 0.5f + grow);
        const std::array<vec2, 3> tip = {vec2(0.02f, -1.15f - grow), vec2(0.44f + grow, 0.1f), vec2(-0.44f - grow, 0.1f)};
        // Taking 0.5 off centres the noise, so it bites into the edge about as often as it pushes
        // it out.
        const float torn = 0.09f * (Fbm(p * 3.2f, 3, 141u) - 0.5f);
        // The smooth union rounds the crease where the tip meets the body; a plain minimum would
        // leave a corner there.
        return sdf::SmoothUnion(body, sdf::Polygon(q, tip.data(), 3), 0.25f) + torn;
    };
    c.FillSoft([&](vec2 p) { return tongue(p, 0.05f); }, Hex(0xFF5A14, 0.55f), 0.18f);
    c.Fill([&](vec2 p) { return tongue(p, 0.0f); },
           [&](vec2 p, float d) {
               // Depth reaches 1 at 0.35 inside the edge, which puts the pale core well within the
               // flame.
               const float depth = Clamp01(-d / 0.35f);
               // Rise runs from 0 at y = 0.6 to 1 at y = -1 and halves the pale core toward the
               // tip.
               const float rise = Clamp01((0.6f - p.y) / 1.6f);
               Color col = Mix(Hex(0xE8300E), Hex(0xFF9A1E), depth);
               col = Mix(col, Hex(0xFFF2B8), Smooth(0.55f, 1.0f, depth) * (1.0f - 0.5f * rise));
               return Alpha(col, 0.75f + 0.25f * depth);
           },
           Blend::Over, {}, 2);
    c.FillSoft([](vec2 p) { return sdf::Ellipse(p, vec2(0, 0.35f), vec2(0.18f, 0.26f)); }, Hex(0xFFFFF0, 0.9f), 0.14f);
    return c.ToPicture();
}

engine::Picture Lightning() {
    Canvas c(size::kLightningW, size::kLightningH);
    const float unit = size::kLightningH * 0.5f;
    c.SetView(vec2(size::kLightningW * 0.5f, size::kLightningH * 0.5f), unit);
    // A jagged stroke from the top to the bottom, with a short fork.
    std::array<vec2, 9> main;
    for (size_t i = 0; i < main.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(main.size() - 1);
        // Inner points stray up to 0.085 to either side, while the first and last stay on the
        // centre line, so the bolt's ends are at known places.
        const float side = (i == 0 || i + 1 == main.size()) ? 0.0f : (Hash01(static_cast<int>(i), 0, 151u) - 0.5f) * 0.17f;
        main[i] = vec2(side, -0.96f + 1.92f * t);
    }
    // The fork starts at a point of the main stroke, so it stays attached whatever offsets the
    // hash gives.
    const std::array<vec2, 3> fork = {main[3], main[3] + vec2(0.1f, 0.2f), main[3] + vec2(0.07f, 0.38f)};
    auto bolt = [&](vec2 p) {
        float d = 1e9f;
        for (size_t i = 0; i + 1 < main.size(); ++i) d = std::min(d, sdf::Segment(p, main[i], main[i + 1]));
        // Adding 0.006 to the distance makes the fork thinner than the main stroke: 0.016 against
        // 0.022 in the white core.
        for (size_t i = 0; i + 1 < fork.size(); ++i) d = std::min(d, sdf::Segment(p, fork[i], fork[i + 1]) + 0.006f);
        return d;
    };
    // The bolt is made of lines with no thickness; each layer subtracts its own half width. The
    // additive glow goes first so that the core stays crisp on top.
    c.FillSoft([&](vec2 p) { return bolt(p) - 0.016f; }, Hex(0x6FD8FF, 0.8f), 0.11f, Blend::Add);
    c.Fill([&](vec2 p) { return bolt(p) - 0.022f; }, Solid(Hex(0xF2FDFF)), Blend::Over, {}, 2);
    return c.ToPicture();
}

engine::Picture Beam() {
    Canvas c(size::kBeamW, size::kBeamH);
    const float unit = size::kBeamH * 0.5f;
    c.SetView(vec2(size::kBeamW * 0.5f, size::kBeamH * 0.5f), unit);
    // Half the length in units of half the height, which is the picture's width divided by its
    // height.
    const float halfLength = size::kBeamW * 0.5f / unit;
    // Uniform along its length but for rounded ends, so it stretches to any length.
    auto beam = [&](vec2 p) { return sdf::Capsule(p, vec2(-halfLength + 0.9f, 0), vec2(halfLength - 0.9f, 0), 0.0f); };
    // The halo reaches 0.12 plus 0.75, or 0.87, so it fades out within the 0.9 kept free at each
    // end.
    c.FillSoft([&](vec2 p) { return beam(p) - 0.12f; }, Color{1, 1, 1, 0.5f}, 0.75f);
    c.FillSoft([&](vec2 p) { return beam(p) - 0.16f; }, Color{1, 1, 1, 1}, 0.1f);
    return c.ToPicture();
}

engine::Picture Streak() {
    Canvas c(size::kStreakW, size::kStreakH);
    const float unit = size::kStreakH * 0.5f;
    c.SetView(vec2(size::kStreakW * 0.5f, size::kStreakH * 0.5f), unit);
    const float halfLength = size::kStreakW * 0.5f / unit;
    // Thick and bright at the head (right), thinning and fading to nothing at the tail.
    auto along = [&](vec2 p) { return Clamp01((p.x + halfLength) / (2 * halfLength)); };
    // Half the thickness grows from 0.1 at the tail through about 0.35 in the middle to 0.85 at
    // the head.
    c.Fill([&](vec2 p) { return std::abs(p.y) - (0.1f + 0.75f * std::pow(along(p), 1.6f)); },
           [&](vec2 p, float d) {
               const float t = along(p);
               const float edge = Smooth(0.0f, -0.25f, d);
               // The power of t fades the tail to nothing, the edge term softens the sides, and
               // the last factor fades the final 0.6 units so the bright head is not cut off at
               // the picture's border.
               return Color{1, 1, 1, std::pow(t, 1.4f) * (0.45f + 0.55f * edge) * Smooth(halfLength, halfLength - 0.6f, p.x)};
           },
           Blend::Over, {}, 2);
    return c.ToPicture();
}

engine::Picture Rainbow() {
    Canvas c(size::kRainbow, size::kRainbow);
    c.SetView(vec2(size::kRainbow * 0.5f), size::kRainbow * 0.5f);
    // Hue here is shifted by half a turn from that of the stars, so each star stands on the ring's
    // opposite colour.
    c.Fill([](vec2 p) { return sdf::Ring(p, vec2(0), 0.58f, 0.05f); },
           [](vec2 p, float) { return Alpha(Lighten(Hue((std::atan2(p.y, p.x) + kPi) / (2 * kPi)), 0.3f), 0.55f); },
           Blend::Over, {}, 2);
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 12.0f;
        // Even stars are large and far out, odd ones small and nearer; the outermost reach 0.8 +
        // 0.15 = 0.95 and stay inside the picture.
        const float r = i % 2 ? 0.62f : 0.8f;
        const vec2 at = r * vec2(std::cos(a), std::sin(a));
        const float s = i % 2 ? 0.09f : 0.15f;
        const Color hue = Lighten(Hue(static_cast<float>(i) / 12.0f), 0.25f);
        const std::vector<vec2> star = StarPoints(at, s, s * 0.28f, 4, a);
        c.FillSoft([&](vec2 p) { return sdf::Circle(p, at, s * 0.25f); }, Alpha(hue, 0.8f), s, Blend::Add);
        c.Fill([&](vec2 p) { return sdf::Polygon(p, star); }, Solid(hue), Blend::Over, Rect::Around(at, s * 1.2f), 2);
        c.FillSoft([&](vec2 p) { return sdf::Circle(p, at, s * 0.12f); }, Hex(0xFFFFFF), s * 0.15f);
    }
    return c.ToPicture();
}

// "+N" in bold lit digits beside a stopwatch: the seconds a timed ball added.
engine::Picture TimeBonus(int seconds) {
    // Values outside 1 to 4 are pulled to the nearest end, so 0 draws "+1" and 9 draws "+4".
    seconds = std::clamp(seconds, 1, 4);
    Canvas c(size::kTimeBonusW, size::kTimeBonusH);
    const float unit = size::kTimeBonusH * 0.5f;
    c.SetView(vec2(size::kTimeBonusW * 0.5f, size::kTimeBonusH * 0.5f), unit);
    DrawClock(c, vec2(-1.22f, 0.04f), 0.6f);
    // A one lights only its right-hand segments: draw it further left so it sits by the plus.
    std::vector<std::pair<vec2, vec2>> lines = DigitSegments(seconds, vec2(seconds == 1 ? 0.85f : 1.2f, 0), 0.6f);
    // The plus joins the digit's list of strokes, so both get the same thickness and layers.
    lines.push_back({vec2(-0.05f, 0), vec2(0.55f, 0)});
    lines.push_back({vec2(0.25f, -0.3f), vec2(0.25f, 0.3f)});
    auto glyphs = [&](vec2 p) {
        float d = 1e9f;
        for (const auto& [a, b] : lines) d = std::min(d, sdf::Segment(p, a, b));
        return d - 0.11f;
    };
    // The box must hold the plus and the digit with their borders; the clock ends at about -0.62,
    // left of it, and is not painted over.
    const Rect box{vec2(-0.4f, -0.95f), vec2(2.1f, 0.95f)};
    c.FillSoft([&](vec2 p) { return glyphs(p - vec2(0.04f, 0.08f)) - 0.08f; }, Hex(0x000000, 0.45f), 0.05f,
               Blend::Over, box);
    // Each layer is thinner than the one before, 0.19, 0.14 and 0.11 to each side of the stroke,
    // so dark green and white remain as rims. In another order the wider layers would cover the
    // digits.
    c.Fill([&](vec2 p) { return glyphs(p) - 0.08f; }, Solid(Hex(0x0E3A1A)), Blend::Over, box, 2);
    c.Fill([&](vec2 p) { return glyphs(p) - 0.03f; }, Solid(Hex(0xFFFFFF)), Blend::Over, box, 2);
    c.Fill(glyphs, VerticalGradient(-0.6f, 0.6f, Hex(0xE8FF8A), Hex(0x2FC07E)), Blend::Over, box, 2);
    return c.ToPicture();
}

}  // namespace art::make
