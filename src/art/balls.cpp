// Ball pictures: every ball kind, the colour-changer balls, the shadow, the shine overlay and the ice layers.
// Ball bodies are lit the same from every side so that a turned sprite still reads as lit from one side once
// the (unturned) shine is drawn on top.
#include <array>
#include <functional>
#include <glm/vec3.hpp>
#include <map>

#include "art/makers.h"
#include "art/pictures.h"

namespace art {
namespace {

// Half the ball picture's side in pixels, which is also its centre on both axes.
constexpr float kHalf = size::kBall * 0.5f;

// Sets up the coordinates the ball makers draw in: the origin at the picture's centre, y growing
// downward, and the ball's radius equal to 1. The scale is one pixel short of half the picture, so
// the smoothed edge of a unit circle is not cut off at the border.
Canvas BallCanvas() {
    Canvas c(size::kBall, size::kBall);
    c.SetView(vec2(kHalf), kHalf - 1.0f);
    return c;
}

// The unit sphere's surface normal above disc point q, facing the viewer. Outside the disc 1 -
// dot(q, q) goes negative; the max holds it at 0 so that the square root never yields NaN.
glm::vec3 Normal(vec2 q) { return {q.x, q.y, std::sqrt(std::max(0.0f, 1.0f - glm::dot(q, q)))}; }

// A lighter band around a tilted great circle, so that turning the sprite shows the ball rolling.
void DrawSeam(Canvas& c, Color tint, float halfWidth, glm::vec3 axis) {
    // With a unit axis, the dot product with a unit normal is the sine of the angle from the great
    // circle, so `halfWidth` means the same for any axis passed in.
    axis = glm::normalize(axis);
    const float scale = c.PxPerUnit();
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 1.0f); },
           [&](vec2 q, float) {
               const glm::vec3 n = Normal(q);
               // `s` is 0 on the great circle and grows to 1 toward the axis. The sphere is
               // foreshortened on screen, so a fixed step in `s` covers fewer pixels near the rim;
               // the gradient below corrects for that.
               const float s = glm::dot(n, axis);
               // The slope of the sphere grows without bound at the rim, where z reaches 0. The
               // floor of 0.08 keeps the division finite.
               const float nz = std::max(n.z, 0.08f);
               const vec2 grad(axis.x - axis.z * q.x / nz, axis.y - axis.z * q.y / nz);
               // The gradient vanishes where the normal points along the axis, so it too gets a
               // floor before it divides.
               const float g = std::max(glm::length(grad), 1e-3f);
               // Dividing by the gradient turns the difference in `s` into a distance on the
               // picture, and `scale` turns that into pixels, so the band's border is about one
               // pixel soft wherever it runs. With halfWidth 0.07, a point at s = 0.07 gets band
               // 0.5 and edge 1: the thin bright lines lie on the band's two borders.
               const float band = Clamp01(0.5f - (std::abs(s) - halfWidth) / g * scale);
               const float edge = Clamp01(1.0f - std::abs(std::abs(s) - halfWidth) / g * scale * 0.7f);
               // The edges are given in reverse order, so this is 1 up to radius 0.8 and falls to
               // 0 at the rim, where the band would be squeezed too thin to draw well.
               const float fade = Smooth(1.0f, 0.8f, glm::length(q));
               return Alpha(tint, (0.55f * band + 0.6f * edge) * fade);
           },
           Blend::Atop, Rect::Around(vec2(0), 1.0f));
}

engine::Picture NormalBall(int index) {
    Canvas c = BallCanvas();
    const Color base = NormalBallColor(index);
    DrawBody(c, vec2(0), 1.0f, base);
    DrawSeam(c, Lighten(base, 0.55f).WithAlpha(0.5f), 0.07f, {0.55f, -0.75f, 0.5f});
    DrawSymbol(c, NormalBallSymbol(index), vec2(0), 0.34f, Darken(base, 0.55f).WithAlpha(0.75f));
    return c.ToPicture();
}

engine::Picture Pusher() {
    Canvas c = BallCanvas();
    DrawBody(c, vec2(0), 1.0f, Hex(0x8391A6));
    // Brushed steel: fine concentric rings.
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 0.98f); },
           [](vec2 p, float) {
               const float r = glm::length(p);
               // The sine repeats every 2 pi / 90, about 0.07 units, which gives some 14 rings
               // from the centre to the edge. The noise shifts the phase so that they are not
               // perfect circles, and the low alpha leaves the steel colour in charge.
               const float w = 0.5f + 0.5f * std::sin(r * 90.0f + ValueNoise(p * 6.0f, 5u) * 3.0f);
               return Color{1, 1, 1, 0.06f * w};
           },
           Blend::Atop);
    // Gold tyre.
    c.Fill([](vec2 p) { return sdf::Ring(p, vec2(0), 0.66f, 0.09f); },
           [](vec2 p, float d) {
               const float t = Clamp01(p.y * 0.5f + 0.5f);
               return Lighten(Mix(Hex(0xFFD45C), Hex(0xB97800), t), Clamp01(-d * 12.0f) * 0.3f);
           },
           Blend::Over, Rect::Around(vec2(0), 1.0f), 2);
    // Rivets.
    for (int i = 0; i < 8; ++i) {
        // Eight rivets stand 45 degrees apart; the extra 0.2 radians turns the whole set off the
        // axes.
        const float a = 2 * kPi * static_cast<float>(i) / 8.0f + 0.2f;
        DrawLitSphere(c, 0.86f * vec2(std::cos(a), std::sin(a)), 0.07f, Hex(0xC5CEDA));
    }
    // Hub: a dark well with a hexagonal bolt.
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 0.5f); },
           [](vec2 p, float) { return Mix(Hex(0x2E3440), Hex(0x4C5566), Clamp01(p.y + 0.5f)); }, Blend::Over,
           Rect::Around(vec2(0), 0.6f), 2);
    // Subtracting 0.02 from the polygon's distance when it is filled makes the bolt head that much
    // larger on every side.
    const std::vector<vec2> hex = RegularPolygon(vec2(0), 0.3f, 6, kPi / 6);
    c.Fill([&](vec2 p) { return sdf::Polygon(p, hex) - 0.02f; },
           [](vec2 p, float) { return Mix(Hex(0xE1E7F0), Hex(0x7B8597), Clamp01(p.y * 1.6f + 0.5f)); }, Blend::Over,
           Rect::Around(vec2(0), 0.4f), 2);
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 0.11f); }, Solid(Hex(0x3A4150)), Blend::Over,
           Rect::Around(vec2(0), 0.2f), 2);
    return c.ToPicture();
}

engine::Picture MultiColor() {
    Canvas c = BallCanvas();
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 1.0f); },
           [](vec2 p, float) {
               const float r = glm::length(p);
               // The angle, mapped to 0..1, picks the colour, and the radius adds up to 0.35 of a
               // turn, which bends the sectors into a swirl. Where atan2 jumps from pi to -pi the
               // value changes by one whole turn, a full round of the colours, so no cut shows
               // there.
               const float turns = (std::atan2(p.y, p.x) + kPi) / (2 * kPi) + r * 0.35f;
               const float f = turns * kNormalColors;
               const int i0 = FloorInt(f);
               const float t = Smooth(0.85f, 1.0f, f - static_cast<float>(i0));
               // Because of the twist `f` can pass the last colour, so the index wraps. For f =
               // 7.9, i0 is 7, which wraps to colour 1 and blends toward colour 2. A sector keeps
               // its pure colour for the first 85 percent and blends only in the rest.
               Color col = Mix(NormalBallColor(((i0 % 6) + 6) % 6), NormalBallColor(((i0 + 1) % 6 + 6) % 6), t);
               const float nz = std::sqrt(std::max(0.0f, 1.0f - r * r));
               // Shades the flat swirl as a sphere: the factor is 1.1 in the middle, where nz is
               // 1, and 0.65 at the rim, where nz is 0.
               col = Scale(col, 0.65f + 0.45f * std::pow(nz, 0.6f));
               return Darken(col, 0.3f * Smooth(0.75f, 1.0f, r));
           },
           Blend::Over, Rect::Around(vec2(0), 1.0f), 2);
    DrawSymbol(c, Symbol::Star, vec2(0), 0.34f, Hex(0x3A2060, 0.7f));
    return c.ToPicture();
}

engine::Picture Bomb() {
    Canvas c = BallCanvas();
    DrawBomb(c, vec2(-0.12f, 0.16f), 0.76f);
    return c.ToPicture();
}

engine::Picture WillExplode() {
    Canvas c = BallCanvas();
    DrawBody(c, vec2(0), 1.0f, Hex(0x7A1A12));
    // Glowing cracks where the noise crosses its middle.
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 0.97f); },
           [](vec2 p, float) {
               // The places where smooth noise passes through one value form thin winding lines,
               // and these serve as cracks. The strength is 1 at n = 0.5, one half at 0.47 or
               // 0.53, and 0 from 0.06 away. `heat` then makes the cracks yellower toward the
               // centre.
               const float n = Fbm(p * 2.4f, 3, 31u);
               const float crack = Smooth(0.06f, 0.0f, std::abs(n - 0.5f));
               const float heat = 1.0f - glm::length(p) * 0.6f;
               return Alpha(Mix(Hex(0xFF5A1A), Hex(0xFFE27A), crack * heat), crack);
           },
           Blend::Add);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0), 0.15f); }, Hex(0xFFB040, 0.8f), 0.45f, Blend::Add);
    return c.ToPicture();
}

engine::Picture Trace() {
    Canvas c = BallCanvas();
    // A wisp of light: a soft cyan halo, a bright ring and a white-hot heart.
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 1.0f); },
           [](vec2 p, float) {
               const float r = glm::length(p);
               // The exponential alone would still leave a faint glow at the edge of the disc. The
               // Smooth factor takes it from full at radius 0.85 to 0 at 1, so the halo ends
               // without a visible rim.
               return Color{0.45f, 0.85f, 1.0f, 0.75f * std::exp(-r * r * 4.0f) * Smooth(1.0f, 0.85f, r)};
           });
    c.FillSoft([](vec2 p) { return sdf::Ring(p, vec2(0), 0.5f, 0.015f); }, Hex(0xBFF2FF, 0.8f), 0.06f);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0), 0.12f); }, Hex(0xFFFFFF), 0.16f);
    for (int i = 0; i < 4; ++i) {
        const float a = kPi / 2 * static_cast<float>(i) + kPi / 4;
        const vec2 at = 0.7f * vec2(std::cos(a), std::sin(a));
        const std::vector<vec2> star = StarPoints(at, 0.16f, 0.03f, 4);
        c.Fill([&](vec2 p) { return sdf::Polygon(p, star); }, Solid(Color{1, 1, 1, 0.85f}), Blend::Over,
               Rect::Around(at, 0.2f), 2);
    }
    return c.ToPicture();
}

// Places one dot per normal colour on a circle. The start angle of -pi / 2 puts colour 0 at the
// top, since y grows downward, and the rest follow clockwise. Each dot first gets a soft dark disc
// 0.03 larger, which sets it off from a pale body.
void DrawColorDots(Canvas& c, float radius, float dot) {
    for (int i = 0; i < kNormalColors; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kNormalColors - kPi / 2;
        const vec2 at = radius * vec2(std::cos(a), std::sin(a));
        c.FillSoft([&](vec2 p) { return sdf::Circle(p, at, dot + 0.03f); }, Hex(0x1A1A2A, 0.4f), 0.03f);
        DrawLitSphere(c, at, dot, NormalBallColor(i));
    }
}

engine::Picture GenericColorBall() {
    Canvas c = BallCanvas();
    DrawBody(c, vec2(0), 1.0f, Hex(0xF1F2F8));
    DrawColorDots(c, 0.66f, 0.15f);
    // A drop filled with a rainbow.
    const std::array<vec2, 3> point = {vec2(0, -0.4f), vec2(0.24f, 0.05f), vec2(-0.24f, 0.05f)};
    // A circle of radius 0.26 makes the round bottom and a triangle with its tip at y = -0.4 the
    // point. The smooth union rounds the join between them. One distance function serves both the
    // dark outline and the rainbow fill, so a change of shape moves them together.
    auto drop = [&](vec2 p) {
        return sdf::SmoothUnion(sdf::Circle(p, vec2(0, 0.13f), 0.26f), sdf::Polygon(p, point.data(), 3), 0.05f);
    };
    c.FillSoft([&](vec2 p) { return drop(p) - 0.04f; }, Hex(0x30305A, 0.6f), 0.03f);
    // The hue runs from 0 at the tip to about 0.82 at the bottom, y = 0.39. It stops short of a
    // full turn, so the bottom does not come back to the colour of the tip.
    c.Fill(drop, [](vec2 p, float) { return Lighten(Hue((p.y + 0.4f) / 0.8f * 0.83f), 0.15f); }, Blend::Over,
           Rect::Around(vec2(0), 0.5f), 2);
    return c.ToPicture();
}

engine::Picture Hidden() {
    Canvas c = BallCanvas();
    DrawBody(c, vec2(0), 1.0f, Hex(0x4A4F8C));
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 1.0f); },
           [](vec2 p, float) {
               // Each point is turned by an angle that grows with its distance from the centre, so
               // the noise sampled there is drawn out into a spiral of mist.
               const vec2 w = Rotate(p, glm::length(p) * 1.6f);
               const float n = Fbm(w * 2.2f + vec2(3.1f, 0.7f), 3, 71u);
               return Color{0.75f, 0.7f, 1.0f, 0.45f * Smooth(0.45f, 0.8f, n)};
           },
           Blend::Atop);
    DrawQuestionMark(c, vec2(0, -0.04f), 0.5f, engine::kWhite, Hex(0x1E1F45, 0.75f));
    return c.ToPicture();
}

engine::Picture Black() {
    Canvas c = BallCanvas();
    DrawBody(c, vec2(0), 1.0f, Hex(0x2A2A36));
    DrawSeam(c, Hex(0x8A7CC8, 0.35f), 0.06f, {0.55f, -0.75f, 0.5f});
    DrawSymbol(c, Symbol::Moon, vec2(0), 0.36f, Hex(0x000000, 0.7f));
    return c.ToPicture();
}

engine::Picture Fire() {
    Canvas c = BallCanvas();
    // A corona of flame tongues around a white-hot core.
    auto flameRadius = [](vec2 p) {
        // The flame's length depends on direction alone. The noise is read along a circle in its
        // own plane, so the angles -pi and pi read the same spot, and the sine has a whole number
        // of waves, 9. The outline therefore closes without a step.
        const float a = std::atan2(p.y, p.x);
        const vec2 ring(std::cos(a) * 2.2f, std::sin(a) * 2.2f);
        return 0.7f + 0.3f * Fbm(ring + vec2(5, 5), 3, 13u) + 0.05f * std::sin(a * 9.0f);
    };
    c.Fill([&](vec2 p) { return glm::length(p) - flameRadius(p); },
           [&](vec2 p, float) {
               // Measured against the flame's own length in this direction, so 1 is the tip of
               // every tongue, long or short. The colour reddens from the halfway point, and the
               // last fifth fades to half alpha.
               const float t = Clamp01(glm::length(p) / flameRadius(p));
               const Color inner = Hex(0xFFD23A), outer = Hex(0xE8301A);
               return Alpha(Mix(inner, outer, Smooth(0.5f, 1.0f, t)), 1.0f - 0.5f * Smooth(0.8f, 1.0f, t));
           },
           Blend::Over, Rect::Around(vec2(0), 1.0f), 2);
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 0.62f); },
           [](vec2 p, float) {
               const float r = glm::length(p) / 0.62f;
               const float n = Fbm(p * 3.5f, 3, 17u);
               Color col = Mix(Hex(0xFFF3B0), Hex(0xFF7A12), Smooth(0.1f, 1.0f, r));
               col = Mix(col, Hex(0xD8300E), 0.5f * Smooth(0.5f, 0.8f, n) * r);
               return col;
           },
           Blend::Over, Rect::Around(vec2(0), 0.7f), 2);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(-0.08f, -0.1f), 0.1f); }, Hex(0xFFFFF0, 0.9f), 0.3f);
    return c.ToPicture();
}

engine::Picture Ultimate() {
    Canvas c = BallCanvas();
    DrawBody(c, vec2(0), 1.0f, Hex(0xF5B82E));
    // The angle is mapped to exactly one full turn of hue, so the rainbow meets itself where atan2
    // jumps.
    c.Fill([](vec2 p) { return sdf::Ring(p, vec2(0), 0.8f, 0.1f); },
           [](vec2 p, float) { return Lighten(Hue((std::atan2(p.y, p.x) + kPi) / (2 * kPi)), 0.2f); }, Blend::Atop,
           Rect::Around(vec2(0), 1.0f), 2);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0), 0.25f); }, Hex(0xFFF4C0, 0.9f), 0.3f, Blend::Add);
    const std::vector<vec2> star = StarPoints(vec2(0), 0.58f, 0.2f, 8);
    c.FillSoft([&](vec2 p) { return sdf::Polygon(p, star) - 0.04f; }, Hex(0x8A4A00, 0.6f), 0.04f);
    c.Fill([&](vec2 p) { return sdf::Polygon(p, star); },
           [](vec2 p, float) { return Mix(Hex(0xFFFFFF), Hex(0xFFF0B0), Clamp01(glm::length(p) * 2)); }, Blend::Over,
           Rect::Around(vec2(0), 0.7f), 2);
    return c.ToPicture();
}

engine::Picture Ghost() {
    Canvas c = BallCanvas();
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 1.0f); },
           [](vec2 p, float) {
               const float r = glm::length(p);
               // Alpha rises from 0.35 in the middle to 0.65 at the rim, so the ball looks like a
               // hollow bubble and what lies behind it shows through.
               return Color{0.82f, 0.88f, 1.0f, 0.35f + 0.3f * Smooth(0.55f, 1.0f, r)};
           },
           Blend::Over, Rect::Around(vec2(0), 1.0f), 2);
    auto ghost = [](vec2 p) {
        // The head is a circle and the body a box whose lower edge is at y = 0.4. Three circles of
        // radius 0.14 centred at y = 0.47 are then cut away; they reach up to y = 0.33 and so
        // leave a scalloped hem 0.07 deep.
        float d = sdf::Union(sdf::Circle(p, vec2(0, -0.12f), 0.42f), sdf::Box(p, vec2(0, 0.14f), vec2(0.42f, 0.26f)));
        for (int i = -1; i <= 1; ++i) d = sdf::Subtract(d, sdf::Circle(p, vec2(0.28f * static_cast<float>(i), 0.47f), 0.14f));
        return d;
    };
    c.FillSoft([&](vec2 p) { return ghost(p) - 0.04f; }, Hex(0x39407A, 0.35f), 0.05f);
    c.Fill(ghost, VerticalGradient(-0.5f, 0.5f, Hex(0xFFFFFF, 0.97f), Hex(0xDCE4FF, 0.9f)), Blend::Over,
           Rect::Around(vec2(0), 0.7f), 2);
    for (float side : {-1.0f, 1.0f}) {
        const vec2 eye(0.16f * side, -0.12f);
        c.Fill([&](vec2 p) { return sdf::Ellipse(p, eye, vec2(0.07f, 0.11f)); }, Solid(Hex(0x2A2F5E)), Blend::Over,
               Rect::Around(eye, 0.15f), 2);
    }
    c.Fill([](vec2 p) { return sdf::Ellipse(p, vec2(0, 0.1f), vec2(0.07f, 0.05f)); }, Solid(Hex(0x2A2F5E)), Blend::Over,
           Rect::Around(vec2(0, 0.1f), 0.1f), 2);
    return c.ToPicture();
}

engine::Picture Thunder() {
    Canvas c = BallCanvas();
    DrawBody(c, vec2(0), 1.0f, Hex(0x2747C8));
    // Electric arcs: jagged strokes from the middle to the rim.
    for (int k = 0; k < 5; ++k) {
        std::array<vec2, 6> pts;
        const float a = 2 * kPi * static_cast<float>(k) / 5.0f + 0.4f;
        for (size_t i = 0; i < pts.size(); ++i) {
            // The six points of an arc go from radius 0.3 to 0.9 in equal steps. Each is swung
            // sideways by up to 0.25 radians using a hash of the arc and point numbers, so the
            // arcs look random but come out the same each time the picture is made.
            const float t = 0.3f + 0.6f * static_cast<float>(i) / 5.0f;
            const float wob = (Hash01(k, static_cast<int>(i), 9u) - 0.5f) * 0.5f;
            pts[i] = t * vec2(std::cos(a + wob), std::sin(a + wob));
        }
        // The distance to a polyline is the smallest distance to one of its segments. The starting
        // 1e9 only has to be larger than any distance on the ball.
        auto arc = [&](vec2 p) {
            float d = 1e9f;
            for (size_t i = 0; i + 1 < pts.size(); ++i) d = std::min(d, sdf::Segment(p, pts[i], pts[i + 1]));
            return d;
        };
        // The wide glow goes down first and the thin bright core over it; the other way round, the
        // added blue would tint the core.
        c.FillSoft([&](vec2 p) { return arc(p) - 0.01f; }, Hex(0x7FE0FF, 0.7f), 0.06f, Blend::Add);
        c.Fill([&](vec2 p) { return arc(p) - 0.012f; }, Solid(Hex(0xE8FBFF, 0.9f)), Blend::Over,
               Rect::Around(vec2(0), 1.0f), 2);
    }
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0), 0.25f); }, Hex(0x6FD0FF, 0.8f), 0.3f, Blend::Add);
    DrawBolt(c, vec2(0), 0.5f, Hex(0xFFD21F), Hex(0x5A3300, 0.8f));
    return c.ToPicture();
}

engine::Picture BombTime() {
    Canvas c = BallCanvas();
    DrawBody(c, vec2(0), 1.0f, Hex(0x3A3E4C));
    c.FillSoft([](vec2 p) { return sdf::Ring(p, vec2(0), 0.62f, 0.05f); }, Hex(0xFF3B2A, 0.9f), 0.1f, Blend::Add);
    for (int i = 0; i < 4; ++i) {
        const float a = kPi / 2 * static_cast<float>(i) + kPi / 4;
        DrawLitSphere(c, 0.84f * vec2(std::cos(a), std::sin(a)), 0.075f, Hex(0xA0A8B8));
    }
    DrawClock(c, vec2(0), 0.52f);
    return c.ToPicture();
}

engine::Picture Laser() {
    Canvas c = BallCanvas();
    DrawBody(c, vec2(0), 1.0f, Hex(0x252A3C));
    c.FillSoft([](vec2 p) { return sdf::Box(p, vec2(0), vec2(0.9f, 0.015f)); }, Hex(0xFF2A4A, 0.8f), 0.08f, Blend::Add);
    DrawReticle(c, vec2(0), 0.78f, Hex(0xFF2A4A));
    return c.ToPicture();
}

engine::Picture Arrow() {
    Canvas c = BallCanvas();
    DrawBody(c, vec2(0), 1.0f, Hex(0x137C8C));
    DrawSeam(c, Hex(0x9EF0F0, 0.45f), 0.06f, {0.55f, -0.75f, 0.5f});
    DrawArrow(c, vec2(0, 0.02f), vec2(0, -1), 0.5f, Hex(0xFFC21A), Hex(0x3A2400, 0.75f));
    return c.ToPicture();
}

engine::Picture Stone() {
    Canvas c = BallCanvas();
    auto radius = [](vec2 p) {
        const float a = std::atan2(p.y, p.x);
        // Reading the noise on a circle gives a bumpy outline that closes on itself, as it does
        // for the flames of the fire ball.
        return 0.96f - 0.07f * Fbm(vec2(std::cos(a), std::sin(a)) * 1.7f, 3, 41u);
    };
    c.Fill([&](vec2 p) { return glm::length(p) - radius(p); },
           [&](vec2 p, float) {
               // Divided by the local radius, so that r is 1 along the uneven edge and the shading
               // darkens right at the outline rather than at a perfect circle.
               const float r = glm::length(p) / radius(p);
               const float nz = std::sqrt(std::max(0.0f, 1.0f - r * r));
               const float grain = Fbm(p * 4.0f, 4, 43u);
               Color col = Mix(Hex(0x77736C), Hex(0xA6A197), grain);
               col = Scale(col, 0.6f + 0.5f * std::pow(nz, 0.6f));
               // Uses the same trick as the cracks of WillExplode, with lines where the noise is
               // near 0.5, but narrower. The Smooth on the next line fades them out between radius
               // 0.6 and 0.95, before the edge.
               const float crack = Smooth(0.025f, 0.0f, std::abs(Fbm(p * 1.8f + vec2(7, 3), 3, 47u) - 0.5f));
               col = Darken(col, 0.55f * crack * Smooth(0.95f, 0.6f, r));
               // Hashes cells 1/40 of a unit wide and lightens those above 0.94, about 6 in 100.
               const float speck = Hash01(static_cast<int>(p.x * 40), static_cast<int>(p.y * 40), 49u) > 0.94f ? 0.12f : 0.0f;
               return Lighten(col, speck);
           },
           Blend::Over, Rect::Around(vec2(0), 1.0f), 2);
    return c.ToPicture();
}

}  // namespace

// The colour table the other makers in this code share, so balls, dots, paint balls and shields of
// one index match. An index outside the table is clamped: -1 gives the first colour and 9 the
// last.
engine::Color NormalBallColor(int colorIndex) {
    static constexpr std::array<uint32_t, kNormalColors> kColors = {0xD9232E, 0x2FC07E, 0x2B6CF0,
                                                                   0xFFD21F, 0x8A2BB0, 0xFF8A1C};
    return Hex(kColors[static_cast<size_t>(std::clamp(colorIndex, 0, kNormalColors - 1))]);
}

namespace make {

// Looks for the name among the normal colours first, then in the table of special balls. A name
// found in neither gives a default-made Picture, so a new ball type needs an entry here before it
// has a look.
engine::Picture Ball(std::string_view typeName) {
    for (int i = 0; i < kNormalColors; ++i)
        if (typeName == kBallTypeNames[static_cast<size_t>(i)]) return NormalBall(i);
    // Built once, on the first call that gets past the normal colours. The keys are views of
    // string literals, which live as long as the program; a key made from a temporary string would
    // dangle.
    static const std::map<std::string_view, std::function<engine::Picture()>> kMakers = {
        {"Pusher", Pusher},     {"MultiColor", MultiColor}, {"Bomb", Bomb},       {"WillExplode", WillExplode},
        {"Trace", Trace},       {"Color", GenericColorBall}, {"Hidden", Hidden},  {"Black", Black},
        {"Fire", Fire},         {"Ultimate", Ultimate},     {"Ghost", Ghost},     {"Thunder", Thunder},
        {"BombTime", BombTime}, {"Laser", Laser},           {"Arrow", Arrow},     {"Stone", Stone},
    };
    const auto it = kMakers.find(typeName);
    return it == kMakers.end() ? engine::Picture() : it->second();
}

engine::Picture ColorBall(int colorIndex) {
    Canvas c = BallCanvas();
    const Color base = NormalBallColor(colorIndex);
    DrawBody(c, vec2(0), 1.0f, Lighten(base, 0.08f));
    // A ring of white dots marks the paint ball apart from an ordinary ball of its colour.
    for (int i = 0; i < 10; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 10.0f;
        const vec2 at = 0.74f * vec2(std::cos(a), std::sin(a));
        c.Fill([&](vec2 p) { return sdf::Circle(p, at, 0.06f); }, Solid(Color{1, 1, 1, 0.9f}), Blend::Atop,
               Rect::Around(at, 0.1f), 2);
    }
    DrawDrop(c, vec2(0, 0.02f), 0.42f, engine::kWhite, Darken(base, 0.55f).WithAlpha(0.75f));
    return c.ToPicture();
}

engine::Picture BallShadow() {
    Canvas c(size::kBall, size::kBall);
    // Unlike BallCanvas this view leaves no one-pixel margin, so the disc touches the picture's
    // edge. That is fine only because the alpha below reaches 0 there: it is 0.5 at the centre and
    // falls to 0 at radius 1.
    c.SetView(vec2(kHalf), kHalf);
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 1.0f); },
           [](vec2 p, float) {
               const float r2 = glm::dot(p, p);
               return Color{0.02f, 0.02f, 0.06f, 0.5f * std::exp(-r2 * 3.0f) * Smooth(1.0f, 0.7f, std::sqrt(r2))};
           });
    return c.ToPicture();
}

engine::Picture BallShine() {
    Canvas c = BallCanvas();
    // The canvas is still empty, so the shine is drawn with Over; Atop paints only where something
    // is already there and would leave the picture blank.
    DrawShine(c, vec2(0), 1.0f, Blend::Over);
    return c.ToPicture();
}

// Ice grows from a thin glaze (1) through frost with its first hairline cracks (2) and a thick faceted shell
// crazed with cracks (3) to a chunky block (4). The middle stays clear enough that the ball's colour and
// symbol read through every layer; thickness shows at the rim, in the outline and in the cracks.
engine::Picture Ice(int layers) {
    layers = std::clamp(layers, 1, 4);
    Canvas c(size::kIce, size::kIce);
    // Half the picture spans 1.1 units instead of 1, which leaves room for a shell that stands out
    // past the ball's own radius.
    c.SetView(vec2(size::kIce * 0.5f), size::kIce * 0.5f / 1.1f);
    const float t = static_cast<float>(layers - 1) / 3.0f;  // 0 glaze .. 1 block
    // The outline: round for the thin layers, a faceted shell, then a block with rough corners.
    std::vector<vec2> hull;
    if (layers == 3) {
        for (int i = 0; i < 11; ++i) {
            // A corner moves by at most 0.35 of the step between corners, so the corners keep
            // their order round the centre and the outline cannot cross itself.
            const float a = 2 * kPi * (static_cast<float>(i) + 0.35f * Hash01(i, 3, 111u)) / 11.0f;
            hull.push_back((1.0f + 0.06f * Hash01(i, 4, 111u)) * vec2(std::cos(a), std::sin(a)));
        }
    } else if (layers == 4) {
        for (int i = 0; i < 8; ++i) {
            // The half step turns the octagon so that flat sides, not corners, face the picture's
            // edges. The farthest corner, at radius 1.12, then reaches about 1.06 along an axis,
            // and 1.08 with the 0.02 added by `shell`, still inside the 1.1 of the view.
            const float a = 2 * kPi * (static_cast<float>(i) + 0.5f) / 8.0f + 0.12f * (Hash01(i, 5, 113u) - 0.5f);
            hull.push_back((1.09f + 0.03f * Hash01(i, 6, 113u)) * vec2(std::cos(a), std::sin(a)));
        }
    }
    const float round = 1.03f + 0.02f * t;
    // The signed distance to the ice's outline, negative inside. The hull is filled only for 3 and
    // 4 layers, and an empty one stands for the round shape. The body, the frost ring, the cracks
    // and the edge all measure from it, so they follow whichever outline was chosen.
    auto shell = [&](vec2 p) { return hull.empty() ? sdf::Circle(p, vec2(0), round) : sdf::Polygon(p, hull) - 0.02f; };

    // The body of the ice: a clear middle, frost thickening toward the rim, thicker with every layer.
    const float middle = 0.05f + 0.09f * static_cast<float>(layers - 1);
    const float rimStart = 0.7f - 0.1f * t;
    c.Fill(shell,
           [&](vec2 p, float d) {
               const float r = glm::length(p);
               const float frost = Fbm(p * (3.2f + 1.5f * t), 3, 101u + static_cast<uint32_t>(layers));
               const float rim = Smooth(rimStart, rimStart + 0.3f, r) * (0.45f + 0.7f * frost);
               const float inner = Smooth(-0.14f - 0.12f * t, 0.0f, d);  // the shell's own edge, for the thick layers
               // The rim and inner terms are 0 at the centre, so there the alpha is `middle`
               // alone: 0.05 for one layer and 0.32 for four. That limit is what keeps the ball
               // readable. The band along the shell's edge counts only from three layers up.
               const float a = middle + (0.32f + 0.2f * t) * rim + (0.15f + 0.25f * t) * inner * (layers >= 3 ? 1.0f : 0.0f);
               return Color{0.72f + 0.24f * frost, 0.88f + 0.1f * frost, 1.0f, Clamp01(a)};
           },
           Blend::Over, Rect::Around(vec2(0), 1.12f), 2);

    // A ring of frost just inside the edge: what says "frozen" even on the thinnest glaze.
    c.Fill([&](vec2 p) { return sdf::Intersect(std::abs(shell(p) + 0.09f) - 0.06f, shell(p)); },
           [&](vec2 p, float) {
               // This fill covers a band from 0.03 to 0.15 inside the outline. The noise breaks it
               // into patches, whose greatest alpha goes from 0.42 for one layer to 0.78 for four.
               const float n = Fbm(p * 7.0f, 3, 131u + static_cast<uint32_t>(layers));
               return Color{0.9f, 0.97f, 1.0f, (0.3f + 0.12f * static_cast<float>(layers)) * Smooth(0.3f, 0.75f, n)};
           },
           Blend::Over, Rect::Around(vec2(0), 1.15f), 2);

    // Cracks: polylines from the rim inward, seeded per layer count so each count has its own pattern.
    const int cracks = layers == 1 ? 0 : layers == 2 ? 3 : layers == 3 ? 5 : 8;
    // Half the width of a crack, since it is subtracted from the distance to the line: 0.014,
    // 0.022 and 0.030 for two, three and four layers. One layer has no cracks, so its value goes
    // unused.
    const float crackWidth = 0.014f + 0.008f * static_cast<float>(layers - 2);
    for (int k = 0; k < cracks; ++k) {
        const uint32_t seed = 120u + static_cast<uint32_t>(layers);
        // Each crack starts within the first 0.6 of its own sector, so two cracks never start at
        // the same place on the rim.
        const float a0 = 2 * kPi * (static_cast<float>(k) + 0.6f * Hash01(k, 0, seed)) / static_cast<float>(cracks);
        std::array<vec2, 5> pts;
        const float reach = layers == 2 ? 0.42f : 0.45f + 0.2f * Hash01(k, 1, seed);
        for (size_t i = 0; i < pts.size(); ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(pts.size() - 1);
            const float r = 1.0f - reach * f;
            // The sideways swing is scaled by `f`, so a crack starts exactly at its angle on the
            // rim and strays more the deeper it goes, up to about 0.22 radians at the tip.
            const float wob = (Hash01(k, static_cast<int>(i) + 2, seed) - 0.5f) * 0.45f * f;
            pts[i] = r * vec2(std::cos(a0 + wob), std::sin(a0 + wob));
        }
        auto crack = [&](vec2 p) {
            float d = 1e9f;
            for (size_t i = 0; i + 1 < pts.size(); ++i) d = std::min(d, sdf::Segment(p, pts[i], pts[i + 1]));
            return d;
        };
        // A faint dark side under a bright edge gives each crack some depth.
        c.Fill([&](vec2 p) { return sdf::Intersect(crack(p - vec2(0.02f, 0.02f)) - crackWidth, shell(p)); },
               Solid(Hex(0x2E4C6E, 0.35f)), Blend::Over, Rect::Around(vec2(0), 1.12f), 1);
        // Drawn after the dark copy, which is shifted by 0.02 to the lower right, so only a sliver
        // of the shadow stays visible beside the bright line.
        c.Fill([&](vec2 p) { return sdf::Intersect(crack(p) - crackWidth, shell(p)); },
               Solid(Color{0.95f, 0.99f, 1.0f, 0.8f + 0.05f * static_cast<float>(layers)}), Blend::Over,
               Rect::Around(vec2(0), 1.12f), 2);
        // Thick ice forks: a short branch off the middle of each crack.
        if (layers >= 3) {
            const vec2 from = pts[2];
            // Adding pi in the next line points the branch inward, 0.9 radians off the crack's
            // starting direction; even and odd cracks fork to opposite sides. It starts at radius
            // 0.78 at most and heads inward, so it needs no clipping against the shell.
            const float ba = a0 + (k % 2 ? 0.9f : -0.9f);
            const vec2 to = from + 0.22f * vec2(std::cos(ba + kPi), std::sin(ba + kPi));
            c.Fill([&](vec2 p) { return sdf::Segment(p, from, to) - crackWidth * 0.8f; }, Solid(Color{1, 1, 1, 0.75f}),
                   Blend::Over, Rect::Spanning(from, to).Grown(0.05f), 2);
        }
    }

    // Frost crystals at the rim, a few more with each layer.
    const int crystals = 2 + layers * 2;
    for (int i = 0; i < crystals; ++i) {
        const float a = Hash01(i, layers, 7u) * 2 * kPi;
        const float r = 0.62f + 0.3f * Hash01(i, layers, 8u);
        const vec2 at = r * vec2(std::cos(a), std::sin(a));
        const float s = 0.05f + 0.05f * Hash01(i, layers, 9u);
        // Three lines through one centre, 60 degrees apart, make a six-armed flake. The angle that
        // placed the flake also turns it, so the flakes do not all point the same way.
        auto flake = [&](vec2 p) {
            float d = 1e9f;
            for (int k = 0; k < 3; ++k) {
                const vec2 dir = s * vec2(std::cos(kPi / 3 * k + a), std::sin(kPi / 3 * k + a));
                d = std::min(d, sdf::Segment(p, at - dir, at + dir));
            }
            return d - 0.01f;
        };
        c.Fill(flake, Solid(Color{1, 1, 1, 0.7f}), Blend::Over, Rect::Around(at, s + 0.05f), 2);
    }

    // The edge: a thin bright line on the glaze, a bevel on the thick shells (lit upper left, shaded lower right).
    const float edgeWidth = 0.022f + 0.026f * t;
    // The band runs from the outline to twice `edgeWidth` inside it, so a thicker edge grows
    // inward and never widens the ice.
    c.Fill([&](vec2 p) { return std::abs(shell(p) + edgeWidth) - edgeWidth; },
           [&](vec2 p, float) {
               // The vector (0.6, 0.8) has length 1 and points to the lower right, so `lit` is 1
               // at the upper left and 0 opposite. The tiny offset keeps normalize from dividing
               // by zero at the exact centre.
               const float lit = Clamp01(0.5f - 0.5f * glm::dot(glm::normalize(p + vec2(1e-4f)), vec2(0.6f, 0.8f)));
               const Color light{0.86f, 0.97f, 1.0f, 0.7f + 0.3f * t};
               const Color shade{0.45f, 0.62f, 0.8f, 0.35f + 0.4f * t};
               return layers >= 3 ? Mix(shade, light, lit) : Alpha(light, 0.6f + 0.4f * lit);
           },
           Blend::Over, Rect::Around(vec2(0), 1.15f), 2);
    // A cold highlight along the upper left, broader on thicker ice.
    c.Fill([&](vec2 p) { return sdf::Arc(p, vec2(0), round - 0.16f - 0.05f * t, kPi * 1.06f, kPi * 1.44f) - 0.03f - 0.025f * t; },
           Solid(Color{1, 1, 1, 0.45f + 0.35f * t}), Blend::Over, Rect::Around(vec2(0), 1.1f), 2);
    if (layers == 4) {
        // Chunks knocked out at the block's corners catch the light.
        for (int i = 0; i < 4; ++i) {
            // Takes every second of the eight corners, 0, 2, 4 and 6, and pulls the spot in to 0.9
            // of the corner's radius. The index relies on the hull built above for four layers.
            const vec2 at = hull[static_cast<size_t>(i * 2)] * 0.9f;
            c.FillSoft([&](vec2 p) { return sdf::Circle(p, at, 0.04f); }, Color{1, 1, 1, 0.85f}, 0.05f);
        }
    }
    return c.ToPicture();
}

// The countdown window of the timed bomb: a dark glass plate with a red seven-segment digit, its dark
// segments faintly showing, drawn over the ball's clock.
engine::Picture BombTimeDigit(int digit) {
    Canvas c = BallCanvas();
    const vec2 half(0.5f, 0.56f);
    c.FillSoft([&](vec2 p) { return sdf::Box(p, vec2(0, 0.03f), half, 0.16f); }, Hex(0x000000, 0.55f), 0.08f);
    c.Fill([&](vec2 p) { return sdf::Box(p, vec2(0), half, 0.16f); },
           [&](vec2 p, float d) {
               const Color glass = Mix(Hex(0x2A0E10), Hex(0x12060A), Clamp01(p.y / half.y * 0.5f + 0.5f));
               return d > -0.05f ? Hex(0x8E97A8) : glass;  // a steel frame round the glass
           },
           Blend::Over, Rect::Around(vec2(0), half + vec2(0.05f)), 2);
    // Makes the distance function for either the lit or the dark segments of the digit. The inner
    // lambda copies `lines`, because the local list is gone once the outer one returns. An empty
    // list leaves the distance at 1e9 and so draws nothing, as for the dark segments of an 8.
    auto segments = [&](bool lit) {
        const auto lines = DigitSegments(digit, vec2(0.02f, 0), 0.36f, lit);
        return [lines](vec2 p) {
            float d = 1e9f;
            for (const auto& [a, b] : lines) d = std::min(d, sdf::Segment(p, a, b));
            return d - 0.055f;
        };
    };
    const Rect inside = Rect::Around(vec2(0), half);
    c.Fill(segments(false), Solid(Hex(0x5A1A1A, 0.55f)), Blend::Over, inside, 2);
    // The glow goes between the dark segments and the lit ones. The rectangle `inside` limits it
    // to the plate, so it does not spread over the ball around it.
    c.FillSoft(segments(true), Hex(0xFF3020, 0.7f), 0.1f, Blend::Add, inside);
    c.Fill(segments(true), [](vec2, float d) { return Mix(Hex(0xFFE0C8), Hex(0xFF3A26), Smooth(-0.045f, 0.0f, d)); },
           Blend::Over, inside, 2);
    // The glass catches the light across its top.
    c.Fill([&](vec2 p) { return sdf::Intersect(sdf::Box(p, vec2(0), half - vec2(0.05f), 0.12f), p.y + 0.2f - 0.25f * p.x); },
           Solid(Color{1, 1, 1, 0.1f}), Blend::Over, inside, 2);
    return c.ToPicture();
}

// A heater shield in the colour that breaks it, with that colour's symbol, a steel rim and rivets; the broken
// one is grey and split down the middle.
engine::Picture Shield(int type) {
    // Types from kNormalColors up mean the broken shield; below that the type is the colour index,
    // used for both the face and the symbol.
    const bool broken = type >= kNormalColors;
    Canvas c(size::kShield, size::kShield);
    c.SetView(vec2(size::kShield * 0.5f), size::kShield * 0.5f / 1.08f);
    // The top bows a little; the sides run straight, then curve in to the point at the bottom.
    auto side = [](float y) {
        // Stays 0 down to y = 0.05, so the sides are straight at 0.84, and reaches 1 at y = 1.02,
        // where the width is 0. Halfway, at y = 0.535, the curve is 0.5 and the half width about
        // 0.73.
        const float curve = Clamp01((y - 0.05f) / 0.97f);
        return 0.84f * std::sqrt(std::max(0.0f, 1.0f - curve * curve));
    };
    std::vector<vec2> outline;
    for (int i = 0; i <= 12; ++i) {
        const float x = -0.84f + 1.68f * static_cast<float>(i) / 12.0f;
        // At x = 0.84 the bow lowers the edge to about -0.81, the height from which the sides
        // below are counted, so the top corners join up without a notch.
        outline.push_back(vec2(x, -0.86f + 0.07f * x * x));
    }
    const int down = 20;
    for (int i = 1; i <= down; ++i) {
        const float y = -0.81f + 1.83f * static_cast<float>(i) / static_cast<float>(down);
        outline.push_back(vec2(side(y), y));
    }
    // Climbs the left side starting one step above the tip, which the right side has already
    // added, and stops one step below the top left corner, the outline's first point. No point is
    // listed twice, and the polygon closes by itself.
    for (int i = down - 1; i >= 1; --i) {
        const float y = -0.81f + 1.83f * static_cast<float>(i) / static_cast<float>(down);
        outline.push_back(vec2(-side(y), y));
    }
    const float split = broken ? 0.06f : 0.0f;
    auto body = [&](vec2 p) {
        if (!broken) return sdf::Polygon(p, outline);
        // Two halves pushed apart along a jagged crack.
        const float crack = p.x - 0.08f * std::sin(p.y * 9.0f);
        // Moving the sample point one way moves the drawn shape the other: points right of the
        // crack look up the outline 0.06 further left, so the right half appears shifted right,
        // and the left half likewise to the left.
        const vec2 q = p - vec2(crack > 0 ? split : -split, 0);
        // The second term is positive within 0.02 of the crack, and Intersect keeps only what is
        // inside both, so a gap 0.04 wide stays open between the halves.
        return sdf::Intersect(sdf::Polygon(q, outline), 0.02f - std::abs(crack));
    };
    const Color base = broken ? Hex(0x7C8494) : NormalBallColor(type);
    c.FillSoft([&](vec2 p) { return body(p - vec2(0.03f, 0.06f)) - 0.02f; }, Hex(0x000000, 0.45f), 0.08f);
    c.Fill(body,
           [&](vec2 p, float d) {
               // `d` is the depth below the body's edge. On the broken shield the crack is part of
               // that edge, so the steel rim also follows the two sides of the gap.
               if (d > -0.12f) {  // the steel rim, lit from the upper left
                   const float lit = Clamp01(0.5f - 0.5f * (p.x * 0.6f + p.y * 0.8f));
                   return Mix(Hex(0x6C7484), Hex(0xEEF2F8), lit);
               }
               const float shade = Clamp01(p.y * 0.4f + 0.5f);
               return Mix(Lighten(base, 0.25f), Darken(base, 0.35f), shade);
           },
           Blend::Over, Rect::Around(vec2(0), 1.1f), 2);
    // A lighter face across the upper left.
    c.Fill([&](vec2 p) { return sdf::Intersect(body(p) + 0.14f, p.x + p.y * 0.6f + 0.15f); },
           Solid(Color{1, 1, 1, 0.14f}), Blend::Over, Rect::Around(vec2(0), 1.1f), 2);
    // The rivets are moved by `split` along with the halves they sit on; the one at the tip has x
    // = 0 and stays in the middle.
    for (vec2 at : {vec2(-0.68f, -0.72f), vec2(0.68f, -0.72f), vec2(0, 0.9f)})
        DrawLitSphere(c, at + vec2(at.x > 0 ? split : at.x < 0 ? -split : 0, 0), 0.055f, Hex(0xC9D0DC));
    if (broken) {
        c.Fill([&](vec2 p) { return sdf::Segment(p, vec2(-0.3f, -0.3f), vec2(-0.12f, 0.1f)) - 0.02f; },
               Solid(Hex(0x3A404C, 0.8f)), Blend::Atop, Rect::Around(vec2(0), 1.0f), 2);
    } else {
        DrawSymbol(c, NormalBallSymbol(type), vec2(0, -0.06f), 0.36f, Darken(base, 0.55f).WithAlpha(0.8f));
    }
    return c.ToPicture();
}

}  // namespace make
}  // namespace art
