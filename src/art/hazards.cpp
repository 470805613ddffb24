// The hazards' pictures: the timed ball, the timed bomb's body, the ice bomb with its frost and blast, the
// bars of the fuse and the ultimate gauge, and the ruby pickup.
#include <array>
#include <cmath>

#include "art/makers.h"
#include "art/pictures.h"

namespace art::make {
namespace {

Canvas Square(int px, float unitsAcross) {
    Canvas c(px, px);
    c.SetView(vec2(px * 0.5f), px / unitsAcross);
    return c;
}

// Six frost arms with side twigs, white with a cold outline.
void DrawSnowflake(Canvas& c, vec2 at, float r, Color fill) {
    // Takes the smallest distance to any centre line, then subtracts 0.07 r to give the lines
    // their thickness. The result is negative inside, as the fills need.
    auto flake = [&](vec2 p) {
        float d = 1e9f;
        for (int i = 0; i < 6; ++i) {
            // The quarter-turn offset points arm 0 straight down and arm 3 straight up, so the
            // flake stands upright.
            const float a = kPi / 3.0f * static_cast<float>(i) + kPi / 2.0f;
            const vec2 dir(std::cos(a), std::sin(a));
            d = std::min(d, sdf::Segment(p, at, at + dir * r));
            // Twigs leave each arm at 45% and 70% of its length, 0.8 radians to either side. The
            // outer pair ends at about 0.7 + 0.28 * cos(0.8) = 0.9 r, short of the arm's tip.
            for (float t : {0.45f, 0.7f}) {
                const vec2 base = at + dir * (r * t);
                for (float side : {-1.0f, 1.0f})
                    d = std::min(d, sdf::Segment(p, base, base + Rotate(dir, side * 0.8f) * (r * 0.28f)));
            }
        }
        return d - 0.07f * r;
    };
    // Strokes end at 1.07 r, and the outline with its softness adds about 0.09 r, so 1.3 r holds
    // the whole flake. Thicker strokes or a wider outline need a larger box.
    const Rect box = Rect::Around(at, r * 1.3f);
    c.FillSoft([&](vec2 p) { return flake(p) - 0.04f * r; }, Hex(0x0B3C6E, 0.6f), 0.05f * r, Blend::Over, box);
    c.Fill(flake, Solid(fill), Blend::Over, box, 2);
}

}  // namespace

// Painted back to front: shadow, sphere, pale ring, then the clock, whose radius of 0.62 keeps it
// inside the ring at 0.9.
engine::Picture TimedBall() {
    Canvas c = Square(size::kBall, 2.1f);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0.03f, 0.05f), 0.98f); }, Hex(0x000000, 0.3f), 0.05f);
    DrawLitSphere(c, vec2(0), 1.0f, Hex(0x1FB58F));
    c.Fill([](vec2 p) { return sdf::Ring(p, vec2(0), 0.9f, 0.05f); }, Solid(Hex(0xB8FFE6, 0.8f)), Blend::Over, {}, 2);
    DrawClock(c, vec2(0), 0.62f);
    return c.ToPicture();
}

engine::Picture TimeBombBody() {
    Canvas c = Square(size::kHazard, 2.8f);
    // The body is set left of and below the centre, which leaves more room above and to the right
    // for the parts that stick out of it. The rim below repeats this centre, so the two must move
    // together.
    DrawBomb(c, vec2(-0.08f, 0.12f), 1.0f);
    // The digit window's rim; the digit itself is drawn over it.
    c.Fill([](vec2 p) { return sdf::Ring(p, vec2(-0.08f, 0.12f), 0.6f, 0.06f); },
           VerticalGradient(-0.6f, 0.7f, Hex(0xFFE9A8), Hex(0xB9771F)), Blend::Over, {}, 2);
    return c.ToPicture();
}

// Starts from the same bomb at the same place as TimeBombBody. The glaze and the rime use
// Blend::Atop, which tints only what the bomb has already covered and leaves the transparent
// surroundings alone, so the bomb has to come first.
engine::Picture IceBomb() {
    Canvas c = Square(size::kHazard, 2.8f);
    DrawBomb(c, vec2(-0.08f, 0.12f), 1.0f);
    // Frozen over: a cold glaze on the body, a crust of rime at the bottom and a snowflake on the face.
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(-0.08f, 0.12f), 1.0f); },
           [](vec2 p, float) { return Mix(Hex(0x9FE4FF, 0.55f), Hex(0x2C6FD1, 0.55f), Clamp01(p.y * 0.5f + 0.5f)); },
           Blend::Atop, {}, 2);
    // Intersects the body with everything below a wavy line. The line swings between y = 0.56 and
    // 0.68 while the body ends at y = 1.12, so the crust is about half a unit deep.
    c.Fill([](vec2 p) {
               const float wave = 0.06f * FastSin(p.x * 14.0f);
               return sdf::Intersect(sdf::Circle(p, vec2(-0.08f, 0.12f), 1.0f), 0.62f + wave - p.y);
           },
           Solid(Hex(0xEAF8FF, 0.9f)), Blend::Atop, {}, 2);
    DrawSnowflake(c, vec2(-0.1f, 0.1f), 0.5f, Hex(0xFFFFFF));
    return c.ToPicture();
}

// A see-through disc: the low alphas keep whatever lies under it visible, more so in the middle
// than at the edge.
engine::Picture FrostPlane() {
    Canvas c = Square(size::kHazard, 2.1f);
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 1.0f); },
           [](vec2 p, float) {
               const float r = glm::length(p);
               const float speck = Fbm(p * 6.0f, 3, 41u);
               // Inside radius 0.3 the tint stays at alpha 0.10, then it rises to 0.34 at the rim.
               const Color cold = Mix(Hex(0x6FC8FF, 0.10f), Hex(0xBDEBFF, 0.34f), Smooth(0.3f, 1.0f, r));
               // White specks appear where the noise passes 0.62 and are full at 0.8, but cover at
               // most 60% of the tint, so the plate stays translucent.
               return Mix(cold, Hex(0xFFFFFF, 0.45f), Smooth(0.62f, 0.8f, speck) * 0.6f);
           },
           Blend::Over, {}, 2);
    c.Fill([](vec2 p) { return sdf::Ring(p, vec2(0), 0.96f, 0.025f); }, Solid(Hex(0xE6F7FF, 0.8f)), Blend::Over, {}, 2);
    // Frost creeping in from the edge, one crystal every twelfth of a turn.
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 12.0f;
        const vec2 dir(std::cos(a), std::sin(a));
        // Each crystal starts on the ring's radius, 0.96, and points inward to 0.8.
        c.Fill([&](vec2 p) { return sdf::Capsule(p, dir * 0.96f, dir * 0.8f, 0.018f); }, Solid(Hex(0xFFFFFF, 0.7f)),
               Blend::Over, {}, 2);
    }
    return c.ToPicture();
}

engine::Picture IceBlast() {
    Canvas c = Square(size::kHazard, 2.1f);
    // The glow is added to the empty canvas first, so the star and the snowflake cover its middle
    // and it shows between the star's points.
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0), 0.55f); }, Hex(0xCFF3FF, 0.75f), 0.45f, Blend::Add);
    const std::vector<vec2> star = StarPoints(vec2(0), 0.98f, 0.42f, 12, 0.13f);
    // The colour depends on the distance from the centre alone: nearly opaque white in the middle,
    // thinner blue toward the tips.
    c.Fill([&](vec2 p) { return sdf::Polygon(p, star); },
           [](vec2 p, float) { return Mix(Hex(0xFFFFFF, 0.95f), Hex(0x5FB8F2, 0.7f), Clamp01(glm::length(p))); },
           Blend::Over, {}, 2);
    DrawSnowflake(c, vec2(0), 0.42f, Hex(0xFFFFFF));
    return c.ToPicture();
}

engine::Picture HazardBarFrame() {
    // Frame and fill are separate pictures made from the same two size constants. Changing the
    // size for one alone would stop the fill from matching its trough.
    return BarFrame(size::kHazardBarW, size::kHazardBarH,
                    {Hex(0xF2F6FF), Hex(0x7C8BA8), Hex(0x0E1328, 0.95f), Hex(0x2B3558, 0.95f), 0.4f});
}

// Light, to be tinted: the fuse burns orange, the gauge glows violet.
engine::Picture HazardBarFill() {
    // The shade is a neutral grey ramp, so a tint keeps its hue. It is white above y = -0.71 and
    // reaches its darkest grey at y = 0.71, where the clamp takes over.
    return BarFill(
        size::kHazardBarW, size::kHazardBarH,
        [](vec2 p, vec2) { return Mix(Hex(0xFFFFFF), Hex(0xA9A9A9), Clamp01(p.y * 0.7f + 0.5f)); }, 0.55f);
}

engine::Picture RubyPickup() {
    Canvas c = Square(size::kHazard, 2.4f);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0), 0.7f); }, Hex(0xFF3C7A, 0.45f), 0.35f, Blend::Add);
    c.Fill([](vec2 p) { return sdf::Ring(p, vec2(0), 0.86f, 0.07f); },
           VerticalGradient(-0.9f, 0.9f, Hex(0xFFF1B0), Hex(0xC98A22)), Blend::Over, {}, 2);
    for (int i = 0; i < 8; ++i) {
        // The extra eighth of pi turns the beads by half a step, so they sit at 22.5, 67.5 degrees
        // and so on, and none lands exactly at the top, bottom or sides.
        const float a = 2 * kPi * static_cast<float>(i) / 8.0f + kPi / 8.0f;
        // The beads use the ring's own radius, 0.86, which threads them on it. Change both
        // together.
        const vec2 at(std::cos(a) * 0.86f, std::sin(a) * 0.86f);
        c.Fill([&](vec2 p) { return sdf::Circle(p, at, 0.07f); }, Solid(Hex(0xFFFBE0)), Blend::Over, {}, 2);
    }
    DrawRuby(c, vec2(0, -0.02f), 0.58f);
    return c.ToPicture();
}

}  // namespace art::make
