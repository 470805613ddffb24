// The enemy gunners, the turret and its sensor, and the obstacles that cross or pop up on
// the board. Picture units: the centre is the origin, y grows downward, the picture spans about -1 ... 1.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "art/makers.h"
#include "art/pictures.h"

namespace art {
namespace {

using SdfFn = std::function<float(vec2)>;

// Puts the origin at the middle pixel and makes one picture unit px / 2 - 3 pixels, so a shape
// that reaches 1.0 still has 3 pixels for its soft edge. With px = 128 the centre is 64 and the
// unit 61 pixels, so x = 1 lands at 125.
Canvas SquareCanvas(int px) {
    Canvas c(px, px);
    c.SetView(vec2(px * 0.5f), px * 0.5f - 3.0f);
    return c;
}

// A lit shape: a soft drop shadow, a fill light at the upper left and dark at the lower right, a rim, a gloss.
void LitShape(Canvas& c, const SdfFn& shape, Color light, Color dark, Color rim, vec2 gloss = vec2(-0.3f, -0.4f)) {
    // Shifting the sample point by (-0.05, -0.07) moves the shadow the other way, right and down.
    // It has to go first so that the body covers all but the strip that sticks out.
    c.FillSoft([&](vec2 p) { return shape(p - vec2(0.05f, 0.07f)); }, Hex(0x000000, 0.4f), 0.08f);
    c.Fill([&](vec2 p) { return shape(p); },
           [&](vec2 p, float d) {
               // The weight runs from dark at 0 to light at 1, and y counts more than x. At (-0.5,
               // -0.5) it is 0.55 + 0.34 = 0.89, at (0.5, 0.5) it is 0.21.
               const Color col = Mix(dark, light, Clamp01(0.55f - 0.5f * (p.x * 0.5f + p.y * 0.85f)));
               // The distance d is negative inside the shape, hence the falling range: pure rim
               // colour at the outline, pure fill from 0.06 inward. The fill box around the origin
               // reaches 1.0, so shapes passed in must stay within that; the tallest, the hood in
               // SkullMage, ends at -0.98.
               return Mix(rim, col, Smooth(0.0f, -0.06f, d));
           },
           Blend::Over, Rect::Around(vec2(0), 1.0f), 2);
    // Atop lays the gloss on what is already painted, so it does not spill onto bare canvas where
    // a shape is narrower than the ellipse.
    c.FillSoft([gloss](vec2 p) { return sdf::Ellipse(p, gloss, vec2(0.18f, 0.09f)); }, Color{1, 1, 1, 0.35f}, 0.07f,
               Blend::Atop);
}

// Paints from back to front: white, iris, pupil, glint, then the brow if angry. The lambdas hold
// references to the arguments and locals here, so they must not outlive the call.
void Eye(Canvas& c, vec2 at, float r, Color iris, bool angry) {
    c.Fill([&](vec2 p) { return sdf::Ellipse(p, at, vec2(r, r * 1.1f)); }, Solid(Hex(0xFFFFFF)), Blend::Over,
           Rect::Around(at, r * 1.4f), 2);
    // Iris and pupil sit a quarter radius low, so the eye looks down the board. The iris then ends
    // 0.8 r below the centre, still inside the white, which ends at 1.1 r.
    const vec2 pupil = at + vec2(0.0f, r * 0.25f);
    c.Fill([&](vec2 p) { return sdf::Circle(p, pupil, r * 0.55f); }, Solid(iris), Blend::Over, Rect::Around(pupil, r), 2);
    c.Fill([&](vec2 p) { return sdf::Circle(p, pupil, r * 0.25f); }, Solid(Hex(0x0A0A12)), Blend::Over,
           Rect::Around(pupil, r), 2);
    c.Fill([&](vec2 p) { return sdf::Circle(p, pupil + vec2(-r * 0.25f, -r * 0.3f), r * 0.14f); }, Solid(Hex(0xFFFFFF)),
           Blend::Over, Rect::Around(pupil, r), 2);
    if (!angry) return;
    // The brow's direction comes from the sign of at.x, so a pair must be placed on either side of
    // x = 0; an eye exactly on the axis counts as a right one.
    const float side = at.x < 0 ? -1.0f : 1.0f;
    // The inner end is lower than the outer one, which makes the frown. For the imp's left eye at
    // (-0.2, -0.1) with r = 0.13 the brow runs from about (-0.33, -0.30) to (-0.08, -0.22).
    const vec2 outer = at + vec2(side * r * 1.0f, -r * 1.5f), inner = at + vec2(-side * r * 0.9f, -r * 0.9f);
    c.Fill([&](vec2 p) { return sdf::Capsule(p, outer, inner, r * 0.28f); }, Solid(Hex(0x2A1208)), Blend::Over,
           Rect::Around((outer + inner) * 0.5f, r * 2.0f), 2);
}

// A short gun barrel held in front of the belly, pointing down at the cannon.
void Barrel(Canvas& c, vec2 from, vec2 to, float r, Color metal) {
    // The metal is shaded by x alone, from light at from.x - r to dark at from.x + r. That reads
    // as a round tube for an upright barrel, up or down; on a slanted one the shading would run
    // along its length. r must not be zero, since it divides.
    c.Fill([&](vec2 p) { return sdf::Capsule(p, from, to, r); },
           [&](vec2 p, float) { return Mix(Lighten(metal, 0.45f), Darken(metal, 0.5f), Clamp01(0.5f + (p.x - from.x) / (2 * r))); },
           Blend::Over, Rect::Around((from + to) * 0.5f, glm::length(to - from) * 0.5f + r + 0.05f), 2);
    // The muzzle's rim and dark bore go at `to`, so the order of the two end points decides which
    // way the gun faces.
    c.Fill([&](vec2 p) { return sdf::Ring(p, to, r * 0.9f, r * 0.22f); }, Solid(Darken(metal, 0.6f)), Blend::Over,
           Rect::Around(to, r * 1.5f), 2);
    c.Fill([&](vec2 p) { return sdf::Circle(p, to, r * 0.55f); }, Solid(Hex(0x14080A)), Blend::Over,
           Rect::Around(to, r), 2);
}

// The gunner imp of the single and side shooters: an orange goblin with long ears and a blunderbuss.
engine::Picture Imp() {
    Canvas c = SquareCanvas(size::kGunner);
    // Ears go on before the body, whose outline then hides their roots at x = 0.38 and 0.48.
    // Shading by the absolute x gives both ears the same gradient, paler near the head.
    for (float side : {-1.0f, 1.0f}) {
        const std::vector<vec2> ear = {vec2(side * 0.38f, -0.35f), vec2(side * 0.95f, -0.62f), vec2(side * 0.48f, -0.05f)};
        c.Fill([&](vec2 p) { return sdf::Polygon(p, ear) - 0.03f; },
               [](vec2 p, float) { return Mix(Hex(0xFFB46A), Hex(0xA8501E), Clamp01(std::abs(p.x) - 0.3f)); },
               Blend::Over, Rect::Around(vec2(side * 0.65f, -0.35f), 0.45f), 2);
    }
    LitShape(c, [](vec2 p) { return sdf::Ellipse(p, vec2(0, 0.05f), vec2(0.58f, 0.64f)); }, Hex(0xFFC078), Hex(0xB0521C),
             Hex(0x5A2608));
    // A leather cap with a brass badge.
    c.Fill([](vec2 p) { return std::max(sdf::Circle(p, vec2(0, -0.2f), 0.5f), p.y + 0.28f); },
           [](vec2 p, float) { return Mix(Hex(0x8A5A3A), Hex(0x4A2A16), Clamp01(p.x * 0.8f + 0.5f)); }, Blend::Atop,
           Rect::Around(vec2(0, -0.45f), 0.6f), 2);
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0, -0.47f), 0.08f); }, Solid(Hex(0xF4C542)), Blend::Over,
           Rect::Around(vec2(0, -0.47f), 0.12f), 2);
    Eye(c, vec2(-0.2f, -0.1f), 0.13f, Hex(0x2E8B57), true);
    Eye(c, vec2(0.2f, -0.1f), 0.13f, Hex(0x2E8B57), true);
    // A toothy grin.
    c.Fill([](vec2 p) { return std::max(sdf::Ellipse(p, vec2(0, 0.2f), vec2(0.24f, 0.1f)), -(p.y - 0.19f)); },
           Solid(Hex(0x3A0A0A)), Blend::Over, Rect::Around(vec2(0, 0.24f), 0.3f), 2);
    // The mouth is an ellipse cut off flat at y = 0.19. The teeth are 0.03 to either side of y =
    // 0.22, so their tops meet that flat edge and they hang down to 0.25.
    for (float x : {-0.12f, 0.0f, 0.12f})
        c.Fill([x](vec2 p) { return sdf::Box(p, vec2(x, 0.22f), vec2(0.035f, 0.03f)); }, Solid(Hex(0xFFF8E8)),
               Blend::Over, Rect::Around(vec2(x, 0.22f), 0.06f), 2);
    Barrel(c, vec2(0.0f, 0.42f), vec2(0.0f, 0.84f), 0.11f, Hex(0x8C6A3A));
    return c.ToPicture();
}

// The skull gunner: a hooded skull with a purple glow, casting skulls.
engine::Picture SkullMage() {
    Canvas c = SquareCanvas(size::kGunner);
    // The glow is painted first and is slightly wider than the hood, so it shows as a halo around
    // it.
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0, 0.05f), 0.78f); }, Hex(0x9B59B6, 0.35f), 0.2f);
    const std::vector<vec2> hood = {vec2(0, -0.92f), vec2(0.7f, -0.1f), vec2(0.62f, 0.8f), vec2(-0.62f, 0.8f),
                                    vec2(-0.7f, -0.1f)};
    LitShape(c, [&](vec2 p) { return sdf::Polygon(p, hood) - 0.06f; }, Hex(0x6C3FA0), Hex(0x241040), Hex(0x120820));
    // Taking the smaller of two distances joins the shapes: a round cranium down to y = 0.35 and a
    // jaw box that starts above that, so no gap or seam shows between them.
    auto skull = [](vec2 p) {
        return std::min(sdf::Circle(p, vec2(0, -0.05f), 0.4f), sdf::Box(p, vec2(0, 0.33f), vec2(0.22f, 0.14f), 0.06f));
    };
    c.Fill(skull, [](vec2 p, float) { return Mix(Hex(0xFFFFFF), Hex(0xB9B2A8), Clamp01(0.4f + 0.6f * (p.x + p.y))); },
           Blend::Over, Rect::Around(vec2(0, 0.1f), 0.6f), 2);
    // Dark sockets first, then a small soft pink light in the middle of each; the other order
    // would bury the light.
    for (float side : {-1.0f, 1.0f}) {
        const vec2 at(side * 0.16f, -0.02f);
        c.Fill([&](vec2 p) { return sdf::Ellipse(p, at, vec2(0.11f, 0.12f)); }, Solid(Hex(0x1A0828)), Blend::Over,
               Rect::Around(at, 0.15f), 2);
        c.FillSoft([&](vec2 p) { return sdf::Circle(p, at, 0.04f); }, Hex(0xFF4FD8), 0.04f);
    }
    // Thin dark slits across the jaw box, which leave the bone between them looking like teeth.
    for (float x : {-0.1f, 0.0f, 0.1f})
        c.Fill([x](vec2 p) { return sdf::Box(p, vec2(x, 0.36f), vec2(0.02f, 0.08f)); }, Solid(Hex(0x4A4038)),
               Blend::Over, Rect::Around(vec2(x, 0.36f), 0.1f), 2);
    // Two hands holding small flames at its sides.
    for (float side : {-1.0f, 1.0f}) {
        // The hand is just a white dot on a soft violet glow, centred near the hood's side edge so
        // that it stands out against the dark cloth.
        const vec2 at(side * 0.7f, 0.55f);
        c.FillSoft([&](vec2 p) { return sdf::Circle(p, at, 0.12f); }, Hex(0xD08CFF, 0.8f), 0.1f);
        c.Fill([&](vec2 p) { return sdf::Circle(p, at, 0.07f); }, Solid(Hex(0xFFFFFF)), Blend::Over,
               Rect::Around(at, 0.1f), 2);
    }
    return c.ToPicture();
}

// The crystal that shoots on its own: a floating violet gem.
engine::Picture Crystal() {
    Canvas c = SquareCanvas(size::kGunner);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0), 0.7f); }, Hex(0xB07CFF, 0.4f), 0.25f);
    const std::vector<vec2> gem = {vec2(0, -0.85f), vec2(0.48f, -0.2f), vec2(0.3f, 0.75f), vec2(-0.3f, 0.75f),
                                   vec2(-0.48f, -0.2f)};
    c.Fill([&](vec2 p) { return sdf::Polygon(p, gem); },
           [](vec2 p, float) {
               // Facets: light on the left faces, deep on the right.
               const float facet = p.x < 0 ? (p.y < -0.2f ? 0.9f : 0.6f) : (p.y < -0.2f ? 0.45f : 0.2f);
               // Four flat tones split at x = 0 and y = -0.2, with no gradient between them. The
               // upper left is nearly the pale colour at 0.9, the lower right nearly the deep one
               // at 0.2.
               return Mix(Hex(0x3A1A7A), Hex(0xE8D8FF), facet);
           },
           Blend::Over, Rect::Around(vec2(0), 0.9f), 2);
    // These lines run along the same two splits as the facet tones, x = 0 and y = -0.2, and end on
    // the gem's corners; move one and the other has to follow. The `a = a, b = b` copies are there
    // because C++17 does not let a lambda capture structured bindings by name.
    for (const auto& [a, b] : std::vector<std::pair<vec2, vec2>>{{vec2(-0.48f, -0.2f), vec2(0.48f, -0.2f)},
                                                                 {vec2(0, -0.85f), vec2(0, 0.75f)}})
        c.Fill([a = a, b = b](vec2 p) { return sdf::Segment(p, a, b) - 0.012f; }, Solid(Color{1, 1, 1, 0.5f}),
               Blend::Atop, Rect::Around(vec2(0), 0.9f), 2);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(-0.16f, -0.4f), 0.07f); }, Color{1, 1, 1, 0.9f}, 0.05f);
    return c.ToPicture();
}

// The laser gunner: a riveted drone with one big red eye and side thrusters.
engine::Picture Drone() {
    Canvas c = SquareCanvas(size::kGunner);
    // The thruster pods reach in to x = 0.56, under the body's radius of 0.62, so drawing the body
    // afterwards makes them look attached.
    for (float side : {-1.0f, 1.0f}) {
        const vec2 at(side * 0.72f, 0.1f);
        c.Fill([&](vec2 p) { return sdf::Box(p, at, vec2(0.16f, 0.3f), 0.08f); },
               [](vec2 p, float) { return Mix(Hex(0x9AA4B2), Hex(0x3A4250), Clamp01(p.y + 0.5f)); }, Blend::Over,
               Rect::Around(at, 0.4f), 2);
        c.FillSoft([&](vec2 p) { return sdf::Ellipse(p, at + vec2(0, 0.42f), vec2(0.1f, 0.16f)); }, Hex(0x5CE1FF, 0.8f),
                   0.1f);
    }
    LitShape(c, [](vec2 p) { return sdf::Circle(p, vec2(0, 0), 0.62f); }, Hex(0xD0D8E4), Hex(0x4A5466), Hex(0x1E2430));
    // Eight rivets, 0.785 radians (about 45 degrees) apart. At radius 0.52 they lie between the
    // eye's dark plate, which ends at y = 0.39, and the body's edge at 0.62.
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.785f;
        const vec2 at(0.52f * std::cos(a), 0.52f * std::sin(a));
        c.Fill([at](vec2 p) { return sdf::Circle(p, at, 0.035f); }, Solid(Hex(0x6A7486)), Blend::Over,
               Rect::Around(at, 0.05f), 2);
    }
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0, 0.05f), 0.34f); }, Solid(Hex(0x1A1E28)), Blend::Over,
           Rect::Around(vec2(0, 0.05f), 0.4f), 2);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0, 0.05f), 0.24f); }, Hex(0xFF2A3C, 0.9f), 0.1f);
    // The eye's core fades from near white at its centre to the glow's own red at radius 0.13, so
    // its edge melts into the glow painted just before.
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0, 0.05f), 0.13f); },
           [](vec2 p, float) { return Mix(Hex(0xFFF0F0), Hex(0xFF2A3C), Clamp01(glm::length(p - vec2(0, 0.05f)) / 0.13f)); },
           Blend::Over, Rect::Around(vec2(0, 0.05f), 0.2f), 2);
    // The antenna starts at y = -0.62, exactly the top of the body, and ends inside the yellow
    // lamp painted over its tip.
    c.Fill([](vec2 p) { return sdf::Capsule(p, vec2(0, -0.62f), vec2(0, -0.88f), 0.03f); }, Solid(Hex(0x3A4250)),
           Blend::Over, Rect::Around(vec2(0, -0.75f), 0.2f), 2);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0, -0.9f), 0.06f); }, Hex(0xFFD23F), 0.05f);
    return c.ToPicture();
}

// The middle gunner: a carved totem owl on a stump, firing from its beak.
engine::Picture Totem() {
    Canvas c = SquareCanvas(size::kGunner);
    LitShape(c, [](vec2 p) { return sdf::Box(p, vec2(0, 0.08f), vec2(0.52f, 0.78f), 0.22f); }, Hex(0x5FC9A0), Hex(0x15604A),
             Hex(0x0A3228));
    // Carved bands.
    for (float y : {-0.3f, 0.45f})
        c.Fill([y](vec2 p) { return sdf::Box(p, vec2(0, y), vec2(0.54f, 0.035f)); }, Solid(Hex(0x0E4234, 0.8f)),
               Blend::Atop, Rect::Around(vec2(0, y), 0.6f), 2);
    // Tufts follow the body here, unlike the imp's ears, so their roots lie visibly on top of it.
    // Their tips reach y = -1.0 with the 0.02 rounding, the edge of the picture's unit range.
    for (float side : {-1.0f, 1.0f}) {
        const std::vector<vec2> tuft = {vec2(side * 0.2f, -0.68f), vec2(side * 0.62f, -0.98f), vec2(side * 0.52f, -0.55f)};
        c.Fill([&](vec2 p) { return sdf::Polygon(p, tuft) - 0.02f; }, Solid(Hex(0x2A8A6A)), Blend::Over,
               Rect::Around(vec2(side * 0.45f, -0.75f), 0.35f), 2);
        const vec2 at(side * 0.23f, -0.05f);
        c.Fill([&](vec2 p) { return sdf::Circle(p, at, 0.19f); }, Solid(Hex(0xF4C542)), Blend::Over,
               Rect::Around(at, 0.25f), 2);
        c.Fill([&](vec2 p) { return sdf::Circle(p, at, 0.09f); }, Solid(Hex(0x10120A)), Blend::Over,
               Rect::Around(at, 0.12f), 2);
    }
    // The third point is the tip: with y growing downward, 0.3 is lower than 0.1, so the beak
    // points down the board.
    const std::vector<vec2> beak = {vec2(-0.1f, 0.1f), vec2(0.1f, 0.1f), vec2(0, 0.3f)};
    c.Fill([&](vec2 p) { return sdf::Polygon(p, beak); }, Solid(Hex(0xE67E22)), Blend::Over,
           Rect::Around(vec2(0, 0.2f), 0.15f), 2);
    return c.ToPicture();
}

// The round, fixed part of the turret. It uses the same canvas size as TurretBarrel, so both
// pictures share origin and scale and fit when laid over one another.
engine::Picture TurretBase() {
    Canvas c = SquareCanvas(size::kGunner);
    LitShape(c, [](vec2 p) { return sdf::Circle(p, vec2(0), 0.7f); }, Hex(0xB8C0CC), Hex(0x3A4250), Hex(0x1C2028));
    c.Fill([](vec2 p) { return sdf::Ring(p, vec2(0), 0.52f, 0.05f); }, Solid(Hex(0x2A303A)), Blend::Over,
           Rect::Around(vec2(0), 0.6f), 2);
    // Six bolts, 1.047 radians (about 60 degrees) apart, on the disc's outer band: 0.62 + 0.04
    // still lies inside its radius of 0.7.
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 1.047f;
        const vec2 at(0.62f * std::cos(a), 0.62f * std::sin(a));
        c.Fill([at](vec2 p) { return sdf::Circle(p, at, 0.04f); }, Solid(Hex(0xE0E6EE)), Blend::Over,
               Rect::Around(at, 0.06f), 2);
    }
    return c.ToPicture();
}

// The turret's head and barrel, pointing up (the turret turns it).
engine::Picture TurretBarrel() {
    Canvas c = SquareCanvas(size::kGunner);
    // The barrel starts at the origin, the point the head must turn about, and goes up to -0.9.
    // The head painted next hides it as far as y = -0.33, so its lower end is not seen.
    Barrel(c, vec2(0.0f, 0.0f), vec2(0.0f, -0.9f), 0.13f, Hex(0x8A96A8));
    LitShape(c, [](vec2 p) { return sdf::Circle(p, vec2(0, 0.05f), 0.38f); }, Hex(0xFF8A5C), Hex(0x9A2A10), Hex(0x4A1006));
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0, 0.05f), 0.12f); }, Hex(0xFFE45C, 0.9f), 0.08f);
    return c.ToPicture();
}

// The ball sensor on a path: a ring of warning chevrons.
engine::Picture Sensor() {
    Canvas c = SquareCanvas(size::kGunnerShot);
    c.Fill([](vec2 p) { return sdf::Ring(p, vec2(0), 0.78f, 0.1f); },
           [](vec2 p, float) {
               const float a = std::atan2(p.y, p.x);
               // Cuts the ring into eight sectors of 0.785 radians, half yellow and half dark.
               // Adding 7 keeps the angle positive, because fmod keeps the sign of its input and
               // negative angles would all come out below 0.39, that is yellow. An angle of 0.2
               // gives 7.2 - 7.065 = 0.135, yellow; an angle of 0 gives 0.72, dark.
               return std::fmod(a + 7.0f, 0.785f) < 0.39f ? Hex(0xFFD23F, 0.9f) : Hex(0x2A1A00, 0.9f);
           },
           Blend::Over, Rect::Around(vec2(0), 0.95f), 2);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0), 0.2f); }, Hex(0xFF5A3C, 0.7f), 0.15f);
    return c.ToPicture();
}

// An eight-pointed star, white in the middle, over a soft orange glow.
engine::Picture Flash() {
    Canvas c = SquareCanvas(size::kGunnerShot);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0), 0.6f); }, Hex(0xFFB020, 0.6f), 0.3f);
    std::vector<vec2> star;
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * 0.3927f;
        // Even corners are tips and odd ones notches, so 16 corners at 22.5 degrees make eight
        // spikes. The corner count must stay even, or two tips would meet where the outline
        // closes.
        const float r = i % 2 == 0 ? 0.85f : 0.3f;
        star.push_back(vec2(r * std::cos(a), r * std::sin(a)));
    }
    c.Fill([&](vec2 p) { return sdf::Polygon(p, star); },
           [](vec2 p, float) { return Mix(Hex(0xFFFFFF), Hex(0xFFC040), Clamp01(glm::length(p) * 1.5f)); }, Blend::Over,
           Rect::Around(vec2(0), 0.9f), 2);
    return c.ToPicture();
}

// A dark ball in an orange glow. The bright ring has the same radius as the ball, 0.48, so it lies
// on the ball's outline and sets it off from the background.
engine::Picture Bullet() {
    Canvas c = SquareCanvas(size::kGunnerShot);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0), 0.7f); }, Hex(0xFF8A3C, 0.5f), 0.2f);
    DrawLitSphere(c, vec2(0), 0.48f, Hex(0x4A5060));
    c.Fill([](vec2 p) { return sdf::Ring(p, vec2(0), 0.48f, 0.04f); }, Solid(Hex(0xFFB060)), Blend::Over,
           Rect::Around(vec2(0), 0.55f), 2);
    return c.ToPicture();
}

// The crossing obstacle: a spiked wooden crate on a little cloud.
engine::Picture Crate() {
    Canvas c = SquareCanvas(size::kGunner);
    // The cloud comes first, centred at y = 0.7 just below the crate's bottom edge at 0.62, so the
    // crate hides its upper part and seems to rest on it.
    c.FillSoft([](vec2 p) { return sdf::Ellipse(p, vec2(0, 0.7f), vec2(0.75f, 0.18f)); }, Hex(0xFFFFFF, 0.6f), 0.12f);
    LitShape(c, [](vec2 p) { return sdf::Box(p, vec2(0, 0), vec2(0.62f, 0.62f), 0.08f); }, Hex(0xD9A05B), Hex(0x7A4A1C),
             Hex(0x3A200A));
    for (float y : {-0.3f, 0.0f, 0.3f})
        c.Fill([y](vec2 p) { return sdf::Box(p, vec2(0, y), vec2(0.6f, 0.012f)); }, Solid(Hex(0x5A3410, 0.7f)),
               Blend::Atop, Rect::Around(vec2(0, y), 0.7f), 2);
    // The sign s flips the y of both ends: 1 gives the diagonal falling to the right, -1 the
    // rising one. Together they make the crossed braces, which cover the plank seams painted
    // before.
    for (float s : {-1.0f, 1.0f})
        c.Fill([s](vec2 p) { return sdf::Segment(p, vec2(-0.55f, -0.55f * s), vec2(0.55f, 0.55f * s)) - 0.07f; },
               Solid(Hex(0x8A5A28)), Blend::Atop, Rect::Around(vec2(0), 0.7f), 2);
    // Studs near the four ends of the braces, painted last so that the wood does not cover them.
    for (const vec2 at : {vec2(-0.5f, -0.5f), vec2(0.5f, -0.5f), vec2(-0.5f, 0.5f), vec2(0.5f, 0.5f)})
        c.Fill([at](vec2 p) { return sdf::Circle(p, at, 0.06f); }, Solid(Hex(0xC0C6CE)), Blend::Over,
               Rect::Around(at, 0.08f), 2);
    return c.ToPicture();
}

// The pop-up obstacle: a mossy stone pillar.
engine::Picture Pillar() {
    Canvas c = SquareCanvas(size::kGunner);
    auto shape = [](vec2 p) {
        // Two sine waves, subtracted from the distance, push the outline in and out by at most
        // 0.035. Along the upright sides the y wave makes a bump about every 0.27 units. LitShape
        // takes shadow, fill and rim from this same function, so all three follow the bumps.
        const float rough = 0.02f * std::sin(p.y * 23.0f) + 0.015f * std::sin(p.x * 31.0f);
        return sdf::Box(p, vec2(0, 0.05f), vec2(0.42f, 0.78f), 0.16f) - rough;
    };
    LitShape(c, shape, Hex(0xC2C8D0), Hex(0x4E5664), Hex(0x262A32));
    // The moss ellipse reaches y = -0.86, above the pillar's top near -0.73. Atop trims it, so it
    // follows the uneven stone instead of floating over it.
    c.FillSoft([](vec2 p) { return sdf::Ellipse(p, vec2(-0.1f, -0.72f), vec2(0.42f, 0.14f)); }, Hex(0x5FBF4A, 0.85f), 0.06f,
               Blend::Atop);
    // The first two segments share the point (0.05, 0.1) and read as one bent crack; the third
    // stands apart.
    for (const auto& [a, b] : std::vector<std::pair<vec2, vec2>>{{vec2(-0.2f, -0.2f), vec2(0.05f, 0.1f)},
                                                                 {vec2(0.05f, 0.1f), vec2(-0.05f, 0.4f)},
                                                                 {vec2(0.25f, 0.3f), vec2(0.35f, 0.6f)}})
        c.Fill([a = a, b = b](vec2 p) { return sdf::Segment(p, a, b) - 0.014f; }, Solid(Hex(0x20242A, 0.8f)),
               Blend::Atop, Rect::Around(vec2(0), 0.9f), 2);
    return c.ToPicture();
}

}  // namespace

// Hands over the functions themselves, so nothing is drawn here; a picture is painted when its
// maker is called, on a canvas of its own. The makers are local to this file, so a new one has to
// be added to this list to be reachable from outside.
void ForEachGunnerPicture(const std::function<void(std::string, engine::PictureLibrary::Maker)>& add) {
    add(std::string(pic::kGunnerImp), Imp);
    add(std::string(pic::kGunnerSkullMage), SkullMage);
    add(std::string(pic::kGunnerCrystal), Crystal);
    add(std::string(pic::kGunnerDrone), Drone);
    add(std::string(pic::kGunnerTotem), Totem);
    add(std::string(pic::kGunnerTurretBase), TurretBase);
    add(std::string(pic::kGunnerTurretBarrel), TurretBarrel);
    add(std::string(pic::kGunnerSensor), Sensor);
    add(std::string(pic::kGunnerFlash), Flash);
    add(std::string(pic::kGunnerBullet), Bullet);
    add(std::string(pic::kGunnerCrate), Crate);
    add(std::string(pic::kGunnerPillar), Pillar);
}

}  // namespace art
