// Effect pictures: the spark, the explosion burst and shock ring, smoke and an ice shard. They are light
// in colour so that a renderer's tint gives them any hue, and soft-edged so that scaling and fading suit them.
#include "art/makers.h"
#include "art/pictures.h"

namespace art::make {

engine::Picture Spark() {
    Canvas c(size::kSpark, size::kSpark);
    c.SetView(vec2(size::kSpark * 0.5f), size::kSpark * 0.5f);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0), 0.1f); }, Hex(0xFFD27A, 0.7f), 0.55f);
    const std::vector<vec2> star = StarPoints(vec2(0), 0.95f, 0.12f, 4);
    c.FillSoft([&](vec2 p) { return sdf::Polygon(p, star); }, Hex(0xFFF4D0), 0.04f);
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
               const float r2 = glm::dot(p, p);
               return Color{1.0f, 0.62f, 0.2f, 0.55f * std::exp(-r2 * 3.5f)};
           });
    auto rays = [](vec2 p) {
        const float a = std::atan2(p.y, p.x);
        const float spikes = std::pow(0.5f + 0.5f * std::cos(a * 11.0f), 3.0f) * 0.28f;
        const float jag = 0.08f * Fbm(vec2(std::cos(a), std::sin(a)) * 3.0f, 3, 91u);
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
    c.Fill([](vec2 p) { return sdf::Ring(p, vec2(0), 0.8f, 0.17f); },
           [](vec2 p, float) {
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
               const float a = Smooth(1.0f, 0.3f, r + (0.5f - n) * 0.6f);
               return Color{0.78f + 0.2f * n, 0.78f + 0.2f * n, 0.84f + 0.16f * n, 0.8f * a};
           });
    return c.ToPicture();
}

engine::Picture IceShard() {
    Canvas c(size::kIceShard, size::kIceShard);
    c.SetView(vec2(size::kIceShard * 0.5f), size::kIceShard * 0.5f);
    const std::vector<vec2> shard = {vec2(-0.2f, -0.92f), vec2(0.55f, -0.2f), vec2(0.25f, 0.9f), vec2(-0.55f, 0.35f)};
    c.Fill([&](vec2 p) { return sdf::Polygon(p, shard) - 0.03f; },
           [](vec2 p, float) { return Color{0.85f, 0.96f, 1.0f, 0.55f + 0.35f * Clamp01(-p.x - p.y)}; }, Blend::Over,
           Rect::Around(vec2(0), 1.0f), 2);
    c.Fill([](vec2 p) { return sdf::Segment(p, vec2(-0.2f, -0.8f), vec2(0.2f, 0.75f)) - 0.04f; },
           Solid(Color{1, 1, 1, 0.7f}), Blend::Atop, Rect::Around(vec2(0), 1.0f), 2);
    return c.ToPicture();
}

}  // namespace art::make
