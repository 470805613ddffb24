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

constexpr float kHalf = size::kBall * 0.5f;

Canvas BallCanvas() {
    Canvas c(size::kBall, size::kBall);
    c.SetView(vec2(kHalf), kHalf - 1.0f);
    return c;
}

glm::vec3 Normal(vec2 q) { return {q.x, q.y, std::sqrt(std::max(0.0f, 1.0f - glm::dot(q, q)))}; }

// A lighter band around a tilted great circle, so that turning the sprite shows the ball rolling.
void DrawSeam(Canvas& c, Color tint, float halfWidth, glm::vec3 axis) {
    axis = glm::normalize(axis);
    const float scale = c.PxPerUnit();
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 1.0f); },
           [&](vec2 q, float) {
               const glm::vec3 n = Normal(q);
               const float s = glm::dot(n, axis);
               const float nz = std::max(n.z, 0.08f);
               const vec2 grad(axis.x - axis.z * q.x / nz, axis.y - axis.z * q.y / nz);
               const float g = std::max(glm::length(grad), 1e-3f);
               const float band = Clamp01(0.5f - (std::abs(s) - halfWidth) / g * scale);
               const float edge = Clamp01(1.0f - std::abs(std::abs(s) - halfWidth) / g * scale * 0.7f);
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
        const float a = 2 * kPi * static_cast<float>(i) / 8.0f + 0.2f;
        DrawLitSphere(c, 0.86f * vec2(std::cos(a), std::sin(a)), 0.07f, Hex(0xC5CEDA));
    }
    // Hub: a dark well with a hexagonal bolt.
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 0.5f); },
           [](vec2 p, float) { return Mix(Hex(0x2E3440), Hex(0x4C5566), Clamp01(p.y + 0.5f)); }, Blend::Over,
           Rect::Around(vec2(0), 0.6f), 2);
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
               const float turns = (std::atan2(p.y, p.x) + kPi) / (2 * kPi) + r * 0.35f;
               const float f = turns * kNormalColors;
               const int i0 = FloorInt(f);
               const float t = Smooth(0.85f, 1.0f, f - static_cast<float>(i0));
               Color col = Mix(NormalBallColor(((i0 % 6) + 6) % 6), NormalBallColor(((i0 + 1) % 6 + 6) % 6), t);
               const float nz = std::sqrt(std::max(0.0f, 1.0f - r * r));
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
    auto drop = [&](vec2 p) {
        return sdf::SmoothUnion(sdf::Circle(p, vec2(0, 0.13f), 0.26f), sdf::Polygon(p, point.data(), 3), 0.05f);
    };
    c.FillSoft([&](vec2 p) { return drop(p) - 0.04f; }, Hex(0x30305A, 0.6f), 0.03f);
    c.Fill(drop, [](vec2 p, float) { return Lighten(Hue((p.y + 0.4f) / 0.8f * 0.83f), 0.15f); }, Blend::Over,
           Rect::Around(vec2(0), 0.5f), 2);
    return c.ToPicture();
}

engine::Picture Hidden() {
    Canvas c = BallCanvas();
    DrawBody(c, vec2(0), 1.0f, Hex(0x4A4F8C));
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 1.0f); },
           [](vec2 p, float) {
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
        const float a = std::atan2(p.y, p.x);
        const vec2 ring(std::cos(a) * 2.2f, std::sin(a) * 2.2f);
        return 0.7f + 0.3f * Fbm(ring + vec2(5, 5), 3, 13u) + 0.05f * std::sin(a * 9.0f);
    };
    c.Fill([&](vec2 p) { return glm::length(p) - flameRadius(p); },
           [&](vec2 p, float) {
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
               return Color{0.82f, 0.88f, 1.0f, 0.35f + 0.3f * Smooth(0.55f, 1.0f, r)};
           },
           Blend::Over, Rect::Around(vec2(0), 1.0f), 2);
    auto ghost = [](vec2 p) {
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
            const float t = 0.3f + 0.6f * static_cast<float>(i) / 5.0f;
            const float wob = (Hash01(k, static_cast<int>(i), 9u) - 0.5f) * 0.5f;
            pts[i] = t * vec2(std::cos(a + wob), std::sin(a + wob));
        }
        auto arc = [&](vec2 p) {
            float d = 1e9f;
            for (size_t i = 0; i + 1 < pts.size(); ++i) d = std::min(d, sdf::Segment(p, pts[i], pts[i + 1]));
            return d;
        };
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
        return 0.96f - 0.07f * Fbm(vec2(std::cos(a), std::sin(a)) * 1.7f, 3, 41u);
    };
    c.Fill([&](vec2 p) { return glm::length(p) - radius(p); },
           [&](vec2 p, float) {
               const float r = glm::length(p) / radius(p);
               const float nz = std::sqrt(std::max(0.0f, 1.0f - r * r));
               const float grain = Fbm(p * 4.0f, 4, 43u);
               Color col = Mix(Hex(0x77736C), Hex(0xA6A197), grain);
               col = Scale(col, 0.6f + 0.5f * std::pow(nz, 0.6f));
               const float crack = Smooth(0.025f, 0.0f, std::abs(Fbm(p * 1.8f + vec2(7, 3), 3, 47u) - 0.5f));
               col = Darken(col, 0.55f * crack * Smooth(0.95f, 0.6f, r));
               const float speck = Hash01(static_cast<int>(p.x * 40), static_cast<int>(p.y * 40), 49u) > 0.94f ? 0.12f : 0.0f;
               return Lighten(col, speck);
           },
           Blend::Over, Rect::Around(vec2(0), 1.0f), 2);
    return c.ToPicture();
}

}  // namespace

engine::Color NormalBallColor(int colorIndex) {
    static constexpr std::array<uint32_t, kNormalColors> kColors = {0xD9232E, 0x2FC07E, 0x2B6CF0,
                                                                   0xFFD21F, 0x8A2BB0, 0xFF8A1C};
    return Hex(kColors[static_cast<size_t>(std::clamp(colorIndex, 0, kNormalColors - 1))]);
}

namespace make {

engine::Picture Ball(std::string_view typeName) {
    for (int i = 0; i < kNormalColors; ++i)
        if (typeName == kBallTypeNames[static_cast<size_t>(i)]) return NormalBall(i);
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
    DrawShine(c, vec2(0), 1.0f, Blend::Over);
    return c.ToPicture();
}

engine::Picture Ice(int layers) {
    layers = std::clamp(layers, 1, 4);
    Canvas c(size::kIce, size::kIce);
    c.SetView(vec2(size::kIce * 0.5f), size::kIce * 0.5f / 1.1f);
    const float t = static_cast<float>(layers - 1) / 3.0f;  // 0 thin frost .. 1 thick ice
    const float outer = 0.98f + 0.1f * t;
    auto hull = [&](vec2 p) {
        if (layers < 4) return sdf::Circle(p, vec2(0), outer);
        const std::vector<vec2> hex = RegularPolygon(vec2(0), 1.1f, 8, kPi / 8);
        return sdf::Polygon(p, hex) - 0.02f;
    };
    // The film: a cold tint that thickens with the layers, frosted by noise toward the rim.
    c.Fill(hull,
           [&](vec2 p, float) {
               const float r = glm::length(p);
               const float frost = Fbm(p * (3.0f + 2.0f * t), 3, 101u + static_cast<uint32_t>(layers));
               const float rimFrost = Smooth(0.55f - 0.4f * t, 1.0f, r) * (0.4f + 0.8f * frost);
               const float a = 0.1f + 0.2f * t + 0.4f * rimFrost * (0.6f + 0.4f * t);
               return Color{0.8f + 0.15f * frost, 0.92f + 0.06f * frost, 1.0f, Clamp01(a)};
           },
           Blend::Over, Rect::Around(vec2(0), 1.1f), 2);
    // Frost crystals: small six-armed stars, more of them as the layers grow.
    const int crystals = 3 + layers * 2;
    for (int i = 0; i < crystals; ++i) {
        const float a = Hash01(i, layers, 7u) * 2 * kPi;
        const float r = 0.45f + 0.45f * Hash01(i, layers, 8u);
        const vec2 at = r * vec2(std::cos(a), std::sin(a));
        const float s = 0.07f + 0.06f * Hash01(i, layers, 9u);
        auto flake = [&](vec2 p) {
            float d = 1e9f;
            for (int k = 0; k < 3; ++k) {
                const vec2 dir = s * vec2(std::cos(kPi / 3 * k + a), std::sin(kPi / 3 * k + a));
                d = std::min(d, sdf::Segment(p, at - dir, at + dir));
            }
            return d - 0.012f;
        };
        c.Fill(flake, Solid(Color{1, 1, 1, 0.75f}), Blend::Over, Rect::Around(at, s + 0.05f), 2);
    }
    // Thicker ice gets facet lines and a hard rim.
    if (layers >= 3) {
        static constexpr std::array<std::array<float, 4>, 5> kFacets = {{
            {-0.9f, -0.2f, -0.2f, -0.75f}, {-0.2f, -0.75f, 0.6f, -0.55f}, {0.6f, -0.55f, 0.85f, 0.3f},
            {-0.55f, 0.7f, 0.2f, 0.3f},    {0.2f, 0.3f, 0.85f, 0.3f},
        }};
        for (const auto& f : kFacets) {
            const vec2 a(f[0], f[1]), b(f[2], f[3]);
            c.Fill([&](vec2 p) { return sdf::Segment(p, a, b) - 0.012f * static_cast<float>(layers - 2); },
                   Solid(Color{1, 1, 1, 0.45f}), Blend::Atop, Rect::Spanning(a, b).Grown(0.05f), 2);
        }
    }
    c.Fill([&](vec2 p) { return std::abs(hull(p) + 0.03f) - (0.015f + 0.02f * t); },
           [&](vec2 p, float) {
               const float lit = Clamp01(0.5f - 0.5f * glm::dot(glm::normalize(p + vec2(1e-4f)), vec2(0.6f, 0.8f)));
               return Color{0.92f, 0.98f, 1.0f, (0.35f + 0.4f * t) * (0.4f + 0.6f * lit)};
           },
           Blend::Over, Rect::Around(vec2(0), 1.15f), 2);
    // A cold highlight along the upper left.
    c.Fill([&](vec2 p) { return sdf::Arc(p, vec2(0), outer - 0.14f, kPi * 1.08f, kPi * 1.42f) - 0.035f - 0.02f * t; },
           Solid(Color{1, 1, 1, 0.5f + 0.4f * t}), Blend::Over, Rect::Around(vec2(0), 1.1f), 2);
    return c.ToPicture();
}

}  // namespace make
}  // namespace art
