// The pictures of the boosters' effects: the falling bomb of a bomb rain, the coin item's spark, the glow
// round a special ball loaded in the cannon, the counter badges of the booster buttons, and the row of balls
// an arrow or a laser item's motif runs through.
#include <array>

#include "art/makers.h"
#include "art/pictures.h"

namespace art {

void DrawPiercedRow(Canvas& c, vec2 at, float size, bool laser) {
    // Three balls in a slanting row, the shot running through all of them and out the far side.
    const vec2 dir = glm::normalize(vec2(1.0f, -0.5f));
    const vec2 side(-dir.y, dir.x);
    const float r = 0.33f * size;
    const vec2 a = at - dir * (1.25f * size), b = at + dir * (1.2f * size);
    const Rect box = Rect::Spanning(a, b).Grown(0.5f * size);
    const Color outline = Hex(0x1A1030, 0.8f);
    for (int i = -1; i <= 1; ++i) {
        const vec2 ball = at + dir * (0.7f * size * static_cast<float>(i));
        c.FillSoft([&](vec2 p) { return sdf::Circle(p, ball, r); }, outline, 0.06f * size);
        DrawLitSphere(c, ball, r, NormalBallColor(i + 1 + (laser ? 3 : 0)));
    }
    if (laser) {
        c.FillSoft([&](vec2 p) { return sdf::Segment(p, a, b); }, Hex(0xFF2A4A, 0.95f), 0.16f * size, Blend::Add, box);
        c.Fill([&](vec2 p) { return sdf::Capsule(p, a, b, 0.05f * size); }, Solid(Hex(0xFFE6EA)), Blend::Over, box, 2);
        c.FillSoft([&](vec2 p) { return sdf::Circle(p, a, 0.12f * size); }, Hex(0xFF7A8E), 0.14f * size, Blend::Add, box);
        c.FillSoft([&](vec2 p) { return sdf::Circle(p, a, 0.06f * size); }, Hex(0xFFFFFF), 0.04f * size, Blend::Over, box);
        return;
    }
    // A thin shaft, its head past the last ball and its feathers behind the first.
    const std::array<vec2, 3> head = {b + dir * (0.34f * size), b + side * (0.24f * size), b - side * (0.24f * size)};
    auto arrow = [&](vec2 p) {
        float d = sdf::Capsule(p, a, b, 0.055f * size);
        d = std::min(d, sdf::Polygon(p, head.data(), 3) - 0.03f * size);
        for (float s : {1.0f, -1.0f}) {
            const std::array<vec2, 3> feather = {a + dir * (0.32f * size), a + side * (s * 0.2f * size) - dir * (0.02f * size),
                                                 a + dir * (0.08f * size)};
            d = std::min(d, sdf::Polygon(p, feather.data(), 3) - 0.02f * size);
        }
        return d;
    };
    c.FillSoft([&](vec2 p) { return arrow(p) - 0.06f * size; }, outline, 0.04f * size, Blend::Over, box);
    c.Fill(arrow, VerticalGradient(at.y - size, at.y + size, Hex(0xFFE07A), Hex(0xFFA81A)), Blend::Over, box, 2);
}

namespace make {

engine::Picture FallingBomb() {
    // The bomb at the bottom, its flame trail rising behind it (drawn up; the rain turns it to its fall).
    Canvas c(size::kFallingBombW, size::kFallingBombH);
    const float unit = size::kFallingBombW * 0.5f;
    c.SetView(vec2(unit, size::kFallingBombH - unit), unit);
    const vec2 head(0.0f, 0.0f);
    auto trail = [&](vec2 p) {
        // A teardrop from the bomb up to the top of the picture, narrowing as it goes.
        const float t = Clamp01(-p.y / 2.6f);
        return std::abs(p.x) - (0.62f * (1.0f - t) * (1.0f - 0.35f * t)) + 0.02f;
    };
    const Rect trailBox{vec2(-1.0f, -3.0f), vec2(1.0f, 0.2f)};
    c.Fill(trail,
           [&](vec2 p, float d) {
               const float t = Clamp01(-p.y / 2.6f);
               const Color hot = Mix(Hex(0xFFF2B0), Hex(0xFF7A1A), Smooth(0.0f, 0.55f, t));
               const Color col = Mix(hot, Hex(0xD0302A), Smooth(0.45f, 1.0f, t));
               const float flicker = 0.75f + 0.25f * Fbm(vec2(p.x * 3.0f, p.y * 2.0f), 3, 131u);
               return Alpha(col, flicker * Smooth(1.0f, 0.55f, t) * Smooth(0.0f, -0.25f, d));
           },
           Blend::Over, trailBox);
    c.FillSoft([&](vec2 p) { return sdf::Circle(p, head, 0.6f); }, Hex(0xFF9A2A, 0.55f), 0.35f, Blend::Add);
    DrawBomb(c, head + vec2(-0.05f, 0.08f), 0.56f);
    return c.ToPicture();
}

engine::Picture CoinSpark() {
    Canvas c(size::kSpark, size::kSpark);
    c.SetView(vec2(size::kSpark * 0.5f), size::kSpark * 0.5f);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0), 0.3f); }, Hex(0xFFD27A, 0.55f), 0.6f);
    DrawCoin(c, vec2(0), 0.55f);
    const std::vector<vec2> glint = StarPoints(vec2(0.3f, -0.32f), 0.42f, 0.06f, 4);
    c.Fill([&](vec2 p) { return sdf::Polygon(p, glint); }, Solid(Hex(0xFFFFF4)), Blend::Over,
           Rect::Around(vec2(0.3f, -0.32f), 0.45f), 2);
    return c.ToPicture();
}

engine::Picture SpecialGlow() {
    // Light in colour so the renderer's tint names the kind; a soft halo with short rays all round.
    Canvas c(size::kSpecialGlow, size::kSpecialGlow);
    c.SetView(vec2(size::kSpecialGlow * 0.5f), size::kSpecialGlow * 0.5f);
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 1.0f); },
           [](vec2 p, float) {
               const float r = glm::length(p);
               const float a = std::atan2(p.y, p.x);
               const float rays = std::pow(0.5f + 0.5f * std::cos(a * 12.0f), 4.0f);
               const float halo = Smooth(0.42f, 0.62f, r) * Smooth(1.0f, 0.62f, r);
               const float ray = rays * Smooth(0.5f, 0.7f, r) * Smooth(1.0f, 0.72f, r);
               return Color{1, 1, 1, Clamp01(0.75f * halo + 0.6f * ray)};
           });
    c.Fill([](vec2 p) { return sdf::Ring(p, vec2(0), 0.6f, 0.025f); }, Solid(Color{1, 1, 1, 0.9f}), Blend::Over,
           Rect::Around(vec2(0), 0.7f), 2);
    return c.ToPicture();
}

// A round badge: a cream rim round a disc shaded from `top` to `bottom`, on a soft shadow.
Canvas BadgeDisc(Color top, Color bottom) {
    Canvas c(size::kBadge, size::kBadge);
    c.SetView(vec2(size::kBadge * 0.5f), size::kBadge * 0.5f - 1.0f);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0, 0.06f), 0.9f); }, Hex(0x1A1030, 0.6f), 0.08f);
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 0.9f); }, Solid(Hex(0xFFF4D8)), Blend::Over,
           Rect::Around(vec2(0), 1.0f), 2);
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 0.76f); }, VerticalGradient(-0.76f, 0.76f, top, bottom),
           Blend::Over, Rect::Around(vec2(0), 0.8f), 2);
    return c;
}

engine::Picture BoosterBadge() { return BadgeDisc(Hex(0xFF5A6E), Hex(0xC21A3A)).ToPicture(); }

engine::Picture BoosterPlus() {
    Canvas c = BadgeDisc(Hex(0x7CEB5A), Hex(0x2E9E2A));
    auto plus = [](vec2 p) {
        return std::min(sdf::Box(p, vec2(0), vec2(0.46f, 0.13f), 0.06f), sdf::Box(p, vec2(0), vec2(0.13f, 0.46f), 0.06f));
    };
    c.FillSoft([&](vec2 p) { return plus(p) - 0.04f; }, Hex(0x1A5A16, 0.7f), 0.05f);
    c.Fill(plus, Solid(Hex(0xFFFFFF)), Blend::Over, Rect::Around(vec2(0), 0.6f), 2);
    return c.ToPicture();
}

}  // namespace make
}  // namespace art
