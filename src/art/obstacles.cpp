// The obstacles' pictures and the hole's danger looks.
#include <algorithm>
#include <cmath>

#include "art/makers.h"
#include "art/obstacle_pictures.h"
#include "art/pictures.h"

namespace art {

namespace {

// Paints the hole's danger looks and the four obstacles from distance functions, and hands each
// out as a name paired with a drawing function. Every painter makes its own canvas, sets a view
// with the origin in the middle and y growing downwards, lays its shapes from back to front and
// returns the result. The order of the fills matters, because each one blends with what is already
// on the canvas. The painters share no state, and ForEachObstaclePictureMaker only passes them on,
// so registering draws nothing.
constexpr float kPi = 3.14159265f;

// The hole at `alarm` 0 (calm) .. 1 (the chain is at its lip): the stone rim warms to a glowing red, the whirl
// turns tighter and hotter, and two eyes in the dark open from sleepy slits to wide, tiny-pupilled alarm.
engine::Picture HoleLook(int entry) {
    // Dividing by kHoleLooks - 1 makes the last look land exactly on 1: entry 0 gives 0, entry 10
    // gives 0.5, entry 20 gives 1.
    const float alarm = Clamp01(static_cast<float>(entry) / static_cast<float>(kHoleLooks - 1));
    Canvas c(size::kHole, size::kHole);
    c.SetView(vec2(size::kHole * 0.5f), size::kHole * 0.5f - 2.0f);
    // A warning halo that grows with the danger.
    if (alarm > 0.0f)
        c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0), 0.9f); }, Hex(0xFF3A20, 0.75f * alarm), 0.1f);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0, 0.03f), 0.92f); }, Hex(0x000000, 0.45f), 0.06f);
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 0.96f); },
           [alarm](vec2 p, float) {
               // The tiny offset keeps normalize from dividing by zero at the centre. The light
               // vector has length 1, so lit runs from 0 at the lower right to 1 at the upper
               // left.
               const float lit = Clamp01(0.5f - 0.5f * glm::dot(glm::normalize(p + vec2(1e-4f)), vec2(0.6f, 0.8f)));
               const float grain = ValueNoise(p * 14.0f, 61u);
               const Color stone = Mix(Hex(0x3A3550), Hex(0x9A92B8), lit * 0.8f + grain * 0.15f);
               const Color hot = Mix(Hex(0x7A1408), Hex(0xFF8A3A), lit * 0.8f + grain * 0.2f);
               // Squaring holds the heat back until late: at alarm 0.5 the rim is only a quarter
               // of the way to hot.
               return Mix(stone, hot, alarm * alarm);
           },
           Blend::Over, Rect::Around(vec2(0), 1.0f), 2);
    const float twist = 7.0f + 6.0f * alarm;
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 0.8f); },
           [alarm, twist](vec2 p, float) {
               // The floor on r keeps the logarithm below finite at the centre.
               const float r = std::max(glm::length(p), 1e-3f);
               const float a = std::atan2(p.y, p.x);
               // Adding log(r) to the angle bends the arms into spirals. The factor on the angle
               // must stay a whole number, here three arms, or a seam would show on the left where
               // atan2 jumps from pi to -pi.
               const float arms = 0.5f + 0.5f * std::sin(3.0f * a + twist * std::log(r));
               const float depth = Smooth(0.05f, 0.8f, r);
               const Color deep = Hex(0x05040C);
               const Color mid = Mix(Hex(0x2C1E5A), Hex(0x5A1420), alarm);
               const Color glow = Mix(Hex(0x6A4FC0), Hex(0xFF6A2A), alarm);
               Color col = Mix(deep, mid, depth);
               // The product depth * (1 - depth) is zero at the centre and at the edge and peaks
               // at 0.25 between them, so the glow's weight tops out at 0.4 when calm and 0.75 at
               // full alarm.
               return Mix(col, glow, arms * arms * depth * (1 - depth) * (1.6f + 1.4f * alarm));
           },
           Blend::Over, Rect::Around(vec2(0), 0.85f), 2);
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 0.8f); },
           [](vec2 p, float) {
               const float r = glm::length(p);
               // Shades the inside of the lip, darkest along the top and gone from y = 0.6
               // downwards, which makes the hole look sunken.
               return Color{0, 0, 0, 0.6f * Smooth(0.62f, 0.8f, r) * Clamp01(0.6f - p.y)};
           },
           Blend::Atop, Rect::Around(vec2(0), 0.85f));
    // The eyes: lids from a slit (calm) to round (alarmed), brows that lift, pupils that shrink.
    const float open = 0.03f + 0.17f * alarm;
    const float pupil = 0.07f - 0.04f * alarm;
    for (float side : {-1.0f, 1.0f}) {
        const vec2 at{0.24f * side, -0.05f};
        c.FillSoft([at, open](vec2 p) { return sdf::Ellipse(p, at, vec2(0.15f, open)); },
                   Alpha(Mix(Hex(0xFFE0A0), Hex(0xFF4020), alarm), 0.5f + 0.4f * alarm), 0.05f);
        c.Fill([at, open](vec2 p) { return sdf::Ellipse(p, at, vec2(0.13f, open)); },
               [alarm](vec2 p, float) { return Mix(Hex(0xFFF6D8), Hex(0xFFFFFF), alarm + 0.0f * p.x); },
               Blend::Over, Rect::Around(at, 0.2f), 2);
        // While the eye is a slit, its height limits the pupil: at entry 0 that is 0.027 instead
        // of 0.07. The pupil therefore grows until about entry 5 and then shrinks to 0.03 at entry
        // 20.
        const float look = std::min(pupil, open * 0.9f);
        c.Fill([at, look](vec2 p) { return sdf::Circle(p, at + vec2(0, 0.01f), look); }, Solid(Hex(0x140818)),
               Blend::Atop, Rect::Around(at, 0.2f), 2);
        // A brow that rises and tilts inward as the danger grows.
        const vec2 inner = at + vec2(-0.09f * side, -0.16f - 0.1f * alarm + 0.04f * alarm);
        // The outer end climbs twice as fast as the inner one, 0.12 against 0.06 over the whole
        // range, so the brow is level at alarm 2/3 and its outer end is the higher one after that.
        // Multiplying x by side mirrors the pair.
        const vec2 outer = at + vec2(0.12f * side, -0.12f - 0.12f * alarm);
        if (alarm > 0.3f)
            c.Fill([inner, outer](vec2 p) { return sdf::Capsule(p, inner, outer, 0.025f); },
                   Solid(Hex(0xFFB070, Smooth(0.3f, 0.6f, alarm))), Blend::Over, Rect::Around(at, 0.35f), 2);
    }
    // At the top of the scale, a small gasping mouth.
    if (alarm > 0.6f) {
        // Entry 13 is the first with a mouth; its half-height grows from about 0.04 to 0.1 at
        // entry 20.
        const float m = 0.04f + 0.06f * Smooth(0.6f, 1.0f, alarm);
        c.Fill([m](vec2 p) { return sdf::Ellipse(p, vec2(0, 0.3f), vec2(m * 0.8f, m)); }, Solid(Hex(0xFF7A40, 0.9f)),
               Blend::Over, Rect::Around(vec2(0, 0.3f), 0.2f), 2);
    }
    return c.ToPicture();
}

// A grey stone slab with a bevel, cracks and moss: the wall that comes and goes.
engine::Picture Wall() {
    Canvas c(size::kObstacleWallW, size::kObstacleWallH);
    // The scale comes from the height, so y spans about -1 to 1 and x about -2.1 to 2.1. That is
    // why the slab's half-width is 1.92.
    c.SetView(vec2(size::kObstacleWallW * 0.5f, size::kObstacleWallH * 0.5f), size::kObstacleWallH * 0.5f - 3.0f);
    const vec2 half{1.92f, 0.9f};
    c.FillSoft([half](vec2 p) { return sdf::Box(p, vec2(0.05f, 0.08f), half, 0.18f); }, Hex(0x000000, 0.45f), 0.1f);
    c.Fill([half](vec2 p) { return sdf::Box(p, vec2(0), half, 0.18f); },
           [half](vec2 p, float d) {
               const float grain = Fbm(p * 5.0f, 3, 17u);
               // d is negative inside the shape and reaches 0 at its edge, so the bevel covers
               // only the outermost 0.14.
               const float bevel = Smooth(-0.14f, 0.0f, d);
               const float lit = Clamp01(0.55f - 0.35f * p.y / half.y);
               Color col = Mix(Hex(0x4A4D5A), Hex(0x9EA3B3), lit * 0.7f + grain * 0.35f);
               // Blocks: two rows of bricks.
               const float row = std::abs(p.y) < 0.04f ? 1.0f : 0.0f;
               const float shift = p.y < 0 ? 0.0f : 0.48f;
               // Bricks are 0.96 wide and the lower row is shifted by half a brick. Adding 4 keeps
               // the operand positive, since fmod takes the sign of its first argument. In the
               // upper row x = -0.16 gives 3.84, four whole bricks, so the remainder is 0 and a
               // joint falls there.
               const float joint = std::abs(std::fmod(p.x + 4.0f + shift, 0.96f) - 0.48f) > 0.455f ? 1.0f : 0.0f;
               // Taking the larger of the two keeps the crossings of row and joint from being
               // darkened twice.
               col = Darken(col, 0.45f * std::max(row, joint));
               // Moss grows only below the middle line, where p.y is positive, and only where the
               // same noise that shades the stone exceeds 0.55.
               col = Mix(col, Hex(0x5E8A3A), Smooth(0.55f, 0.75f, grain) * Clamp01(p.y / half.y) * 0.6f);
               return Lighten(col, 0.25f * bevel * (p.y < 0 ? 1.0f : 0.2f));
           },
           Blend::Over, Rect::Around(vec2(0), half + vec2(0.05f)), 2);
    c.Fill([](vec2 p) {
        return std::min(sdf::Segment(p, vec2(-0.9f, -0.5f), vec2(-0.6f, 0.1f)),
                        sdf::Segment(p, vec2(-0.6f, 0.1f), vec2(-0.75f, 0.5f))) - 0.02f;
    }, Solid(Hex(0x20212A, 0.8f)), Blend::Atop, Rect::Around(vec2(-0.75f, 0.0f), 0.7f), 2);
    return c.ToPicture();
}

// A wooden crate with iron bands and an X brace.
engine::Picture Crate() {
    Canvas c(size::kObstacle, size::kObstacle);
    c.SetView(vec2(size::kObstacle * 0.5f), size::kObstacle * 0.5f - 3.0f);
    const vec2 half{0.86f, 0.86f};
    c.FillSoft([half](vec2 p) { return sdf::Box(p, vec2(0.06f, 0.08f), half, 0.08f); }, Hex(0x000000, 0.45f), 0.1f);
    c.Fill([half](vec2 p) { return sdf::Box(p, vec2(0), half, 0.08f); },
           [](vec2 p, float) {
               // Planks repeat every 0.43 and the gap between them is 0.03 wide; the added 4 keeps
               // fmod's operand positive here too.
               const float plank = std::abs(std::fmod(p.y + 4.0f, 0.43f) - 0.215f) > 0.2f ? 0.35f : 0.0f;
               // Sampling y six times as densely as x stretches the noise into streaks that run
               // along the planks.
               const float grain = Fbm(vec2(p.x * 1.5f, p.y * 9.0f), 3, 5u);
               Color col = Mix(Hex(0x8A5224), Hex(0xD9964A), grain * 0.8f + 0.2f - 0.2f * p.y);
               return Darken(col, plank);
           },
           Blend::Over, Rect::Around(vec2(0), 0.95f), 2);
    // Negating the inner box keeps what lies outside it, and the max with the outer box cuts that
    // down to a frame from 0.7 to 0.86. The min then joins on the two diagonals, each 0.09 to
    // either side of its line.
    auto band = [](vec2 p) {
        const float frame = -sdf::Box(p, vec2(0), vec2(0.7f), 0.0f);
        const float cross = std::min(sdf::Segment(p, vec2(-0.7f), vec2(0.7f)), sdf::Segment(p, vec2(-0.7f, 0.7f), vec2(0.7f, -0.7f)));
        return std::min(std::max(frame, sdf::Box(p, vec2(0), vec2(0.86f), 0.08f)), cross - 0.09f);
    };
    c.Fill(band, [](vec2 p, float) { return Mix(Hex(0xC9CED8), Hex(0x5A606E), Clamp01(0.5f + 0.5f * p.y)); },
           Blend::Atop, Rect::Around(vec2(0), 0.95f), 2);
    // The rivets sit at 0.78, midway across the frame's band of 0.7 to 0.86.
    for (float x : {-0.78f, 0.78f})
        for (float y : {-0.78f, 0.78f}) DrawLitSphere(c, vec2(x, y), 0.06f, Hex(0xE8ECF2));
    return c.ToPicture();
}

// A dark iron mine with spikes and a red warning light.
engine::Picture Mine() {
    Canvas c(size::kObstacle, size::kObstacle);
    c.SetView(vec2(size::kObstacle * 0.5f), size::kObstacle * 0.5f - 3.0f);
    // The second radius, 0.62, equals that of the body sphere drawn later, so change the two
    // together. The fills borrow this list by reference.
    const std::vector<vec2> star = StarPoints(vec2(0), 0.95f, 0.62f, 10, kPi / 10.0f);
    c.FillSoft([&star](vec2 p) { return sdf::Polygon(p - vec2(0.05f, 0.07f), star); }, Hex(0x000000, 0.45f), 0.08f);
    c.Fill([&star](vec2 p) { return sdf::Polygon(p, star) - 0.02f; },
           [](vec2 p, float) { return Mix(Hex(0xB8BECC), Hex(0x3A3F4C), Clamp01(0.5f + 0.6f * p.y)); },
           Blend::Over, Rect::Around(vec2(0), 1.0f), 3);
    DrawLitSphere(c, vec2(0), 0.62f, Hex(0x2C303C));
    // The halo has to come before the lamp, which is then painted over its middle.
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0, -0.05f), 0.12f); }, Hex(0xFF2A1A, 0.9f), 0.16f);
    DrawLitSphere(c, vec2(0, -0.05f), 0.13f, Hex(0xFF3A2A));
    return c.ToPicture();
}

// A soap bubble: a thin rainbow rim, a window shine, nearly clear inside.
engine::Picture Bubble() {
    Canvas c(size::kObstacle, size::kObstacle);
    c.SetView(vec2(size::kObstacle * 0.5f), size::kObstacle * 0.5f - 3.0f);
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 0.95f); },
           [](vec2 p, float d) {
               const float rim = Smooth(-0.22f, 0.0f, d);
               const float a = std::atan2(p.y, p.x);
               Color col = Hue(a / (2.0f * kPi) + 0.3f * p.y);
               col = Mix(Hex(0xDFF4FF), col, 0.55f);
               // Squaring rim pushes the colour outwards: opacity is 0.1 inside, about 0.28
               // halfway through the rim and 0.8 at the edge.
               return Alpha(col, 0.1f + 0.7f * rim * rim);
           },
           Blend::Over, Rect::Around(vec2(0), 1.0f), 2);
    c.Fill([](vec2 p) { return sdf::Ellipse(p, vec2(-0.38f, -0.42f), vec2(0.2f, 0.11f)); },
           Solid(Hex(0xFFFFFF, 0.8f)), Blend::Over, Rect::Around(vec2(-0.38f, -0.42f), 0.3f), 2);
    return c.ToPicture();
}

}  // namespace

// Clamping makes every entry yield a name that is registered below: -3 gives look 0 and 25 gives
// look 20.
std::string HoleLookName(int entry) {
    return std::string(pic::kHole) + "/" + std::to_string(std::clamp(entry, 0, kHoleLooks - 1));
}

void ForEachObstaclePictureMaker(const std::function<void(std::string, engine::PictureLibrary::Maker)>& add) {
    // entry is captured by value because the maker may run long after the loop has ended.
    for (int entry = 0; entry < kHoleLooks; ++entry) add(HoleLookName(entry), [entry] { return HoleLook(entry); });
    add(std::string(pic::kObstacleWall), Wall);
    add(std::string(pic::kObstacleCrate), Crate);
    add(std::string(pic::kObstacleMine), Mine);
    add(std::string(pic::kObstacleBubble), Bubble);
}

}  // namespace art
