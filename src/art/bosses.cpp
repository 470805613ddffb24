// The bosses and what they throw: six monsters (one per kind of boss), their shots, the warning sign and the
// health bar. Picture units: the centre is the origin, y grows downward, the picture spans about -1 ... 1.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "art/makers.h"
#include "art/pictures.h"

namespace art {
namespace {

using SdfFn = std::function<float(vec2)>;

// Both sizes are in pixels. The drawing code below works in picture units, and only the SetView
// calls turn those into pixels, so a new size rescales the pictures without touching their shapes.
constexpr int kBossPx = size::kBoss;
constexpr int kShotPx = size::kBossShot;

// One unit is half the picture less 4 pixels, so a shape that reaches 1.0 still ends 4 pixels
// inside the edge and keeps its soft border.
Canvas BossCanvas() {
    Canvas c(kBossPx, kBossPx);
    c.SetView(vec2(kBossPx * 0.5f), kBossPx * 0.5f - 4.0f);
    return c;
}

// The bosses fill this by position: light, dark, rim, belly, eye, and for two of them glowingEyes
// as a sixth value. The first five share one type, so reordering them would still compile and
// quietly swap colours. The face measures have defaults, which a boss overwrites after
// construction where its body needs it.
struct Monster {
    Color light, dark, rim;
    Color belly;
    Color eye;     // iris
    bool glowingEyes = false;
    float eyeY = -0.12f, eyeGap = 0.27f, eyeSize = 0.16f;
    float mouthY = 0.3f, mouthWidth = 0.34f;
    bool fangs = true;
};

// A lit body: a soft shadow, the shape filled light at the upper left and dark at the lower right, a rim and
// a gloss.
void DrawBodyShape(Canvas& c, const SdfFn& shape, const Monster& m) {
    // Sampling the shape at p minus an offset moves the shadow right and down, away from the light
    // at the upper left.
    c.FillSoft([&](vec2 p) { return shape(p - vec2(0.05f, 0.07f)); }, Hex(0x000000, 0.45f), 0.08f);
    c.Fill([&](vec2 p) { return shape(p); },
           [&](vec2 p, float d) {
               // The weight is 0.55 at the centre. At (-0.6, -0.6) it is 0.55 + 0.405 = 0.955,
               // almost the light colour, and at (0.6, 0.6) it falls to 0.145. The height counts
               // for more than the sideways position.
               const float lit = Clamp01(0.55f - 0.5f * (p.x * 0.5f + p.y * 0.85f));
               Color col = Mix(m.dark, m.light, lit);
               // d is negative inside the shape, so the blend runs from the pure rim colour at the
               // edge to the body colour 0.06 further in.
               return Mix(m.rim, col, Smooth(0.0f, -0.06f, d));
           },
           Blend::Over, Rect::Around(vec2(0), 1.0f), 2);
    // The gloss sits at the same place for every body. On the bat its centre lies about on the
    // edge of the 0.52 circle, and Atop keeps it from spilling onto empty pixels.
    c.FillSoft([](vec2 p) { return sdf::Ellipse(p, vec2(-0.28f, -0.42f), vec2(0.2f, 0.1f)); }, Color{1, 1, 1, 0.35f},
               0.08f, Blend::Atop);
}

// Call this after DrawBodyShape: the belly is blended Atop, so it shows only on what is already
// painted. Eyes, brows and mouth are laid on with Over and would cover anything drawn there
// earlier.
void DrawFace(Canvas& c, const Monster& m) {
    // The belly.
    c.FillSoft([&](vec2 p) { return sdf::Ellipse(p, vec2(0, 0.38f), vec2(0.42f, 0.3f)); }, m.belly, 0.06f, Blend::Atop);
    // The left half is drawn with side -1 and the right with 1. The lambdas hold references to
    // locals of this loop, so they are valid only during the current pass.
    for (float side : {-1.0f, 1.0f}) {
        const vec2 at(side * m.eyeGap, m.eyeY);
        if (m.glowingEyes) {
            c.FillSoft([&](vec2 p) { return sdf::Circle(p, at, m.eyeSize * 1.1f); }, m.eye.WithAlpha(0.6f), 0.12f);
            // A glowing eye is a flat slit with no pupil. It is lightened by 0.7 in the middle,
            // fading to the plain eye colour at 0.7 of eyeSize, which is 0.112 for the default
            // 0.16.
            c.Fill([&](vec2 p) { return sdf::Ellipse(p, at, vec2(m.eyeSize, m.eyeSize * 0.6f)); },
                   [&](vec2 p, float) { return Lighten(m.eye, Clamp01(0.7f - glm::length(p - at) / m.eyeSize)); },
                   Blend::Over, Rect::Around(at, m.eyeSize * 1.4f), 2);
        } else {
            c.Fill([&](vec2 p) { return sdf::Ellipse(p, at, vec2(m.eyeSize, m.eyeSize * 1.15f)); },
                   Solid(Hex(0xFFFFFF)), Blend::Over, Rect::Around(at, m.eyeSize * 1.4f), 2);
            // Minus side moves each pupil toward the nose, and the positive y lowers it. That
            // shift is 0.05 long, so with eyeSize 0.16 the iris reaches 0.05 + 0.088 = 0.138 and
            // stays within the white.
            const vec2 pupil = at + vec2(-side * 0.03f, 0.04f);
            c.Fill([&](vec2 p) { return sdf::Circle(p, pupil, m.eyeSize * 0.55f); }, Solid(m.eye), Blend::Over,
                   Rect::Around(pupil, m.eyeSize), 2);
            c.Fill([&](vec2 p) { return sdf::Circle(p, pupil, m.eyeSize * 0.25f); }, Solid(Hex(0x0A0A12)), Blend::Over,
                   Rect::Around(pupil, m.eyeSize), 2);
            // This offset isn't mirrored by side: both glints sit at the upper left, on the side
            // the body is lit from.
            c.Fill([&](vec2 p) { return sdf::Circle(p, pupil + vec2(-0.04f, -0.05f), m.eyeSize * 0.14f); },
                   Solid(Hex(0xFFFFFF)), Blend::Over, Rect::Around(pupil, m.eyeSize), 2);
        }
        // An angry brow slanting down toward the nose.
        const vec2 outer(side * (m.eyeGap + m.eyeSize * 0.9f), m.eyeY - m.eyeSize * 1.5f);
        // With the defaults the outer end is at (0.414, -0.36) and the inner at (0.11, -0.264),
        // lower because y grows downward. eyeGap has to stay larger than eyeSize, or the two brows
        // would cross the middle line.
        const vec2 inner(side * (m.eyeGap - m.eyeSize * 1.0f), m.eyeY - m.eyeSize * 0.9f);
        c.Fill([&](vec2 p) { return sdf::Capsule(p, outer, inner, 0.045f); }, Solid(Darken(m.dark, 0.55f)),
               Blend::Over, Rect::Around((outer + inner) * 0.5f, 0.3f), 2);
    }
    // The mouth: a dark grin with two fangs.
    const vec2 mouth(0, m.mouthY);
    auto grin = [&](vec2 p) {
        // The larger of two distances is the overlap of two shapes. The second keeps only points
        // below mouth.y - 0.02, which cuts the ellipse to its lower half with a straight upper
        // lip.
        return std::max(sdf::Ellipse(p, mouth, vec2(m.mouthWidth, 0.16f)), -(p.y - mouth.y + 0.02f));
    };
    // The factor 6 brings the darkest red in about 0.167 below the mouth line, roughly where the
    // 0.16 deep ellipse ends.
    c.Fill(grin, [&](vec2 p, float) { return Mix(Hex(0x5A0E1A), Hex(0x22040A), Clamp01((p.y - mouth.y) * 6.0f)); },
           Blend::Over, Rect::Around(mouth, vec2(m.mouthWidth + 0.05f, 0.2f)), 2);
    // Only the fangs may follow this return; anything added below it would be missing from a boss
    // without them.
    if (!m.fangs) return;
    for (float side : {-1.0f, 1.0f}) {
        // At half the mouth's width the ellipse is still 0.16 * 0.87 = 0.139 deep, so a tip 0.11
        // down stays inside the grin whatever mouthWidth is.
        const float x = side * m.mouthWidth * 0.5f;
        const std::vector<vec2> fang = {vec2(x - 0.06f, mouth.y - 0.02f), vec2(x + 0.06f, mouth.y - 0.02f),
                                        vec2(x, mouth.y + 0.11f)};
        c.Fill([&](vec2 p) { return sdf::Polygon(p, fang); }, Solid(Hex(0xFFF8E8)), Blend::Over,
               Rect::Around(vec2(x, mouth.y + 0.04f), 0.12f), 2);
    }
}

// The shot-hurt brute: a green ogre with curled horns.
engine::Picture Ogre() {
    Canvas c = BossCanvas();
    Monster m{Hex(0x9BE36B), Hex(0x2F7A2A), Hex(0x1C4A19), Hex(0xD8F5A8, 0.55f), Hex(0xC0392B)};
    // The horns come before the body so that it covers their roots. The gradient is keyed to
    // height: near y = -1 a horn is pale, and at -0.5 it is halfway to brown.
    for (float side : {-1.0f, 1.0f}) {
        const std::vector<vec2> horn = {vec2(side * 0.38f, -0.5f), vec2(side * 0.62f, -0.62f), vec2(side * 0.86f, -0.95f),
                                        vec2(side * 0.55f, -0.45f)};
        c.Fill([&](vec2 p) { return sdf::Polygon(p, horn) - 0.04f; },
               [](vec2 p, float) { return Mix(Hex(0xFFF3D6), Hex(0xB8935A), Clamp01(p.y + 1.0f)); }, Blend::Over,
               Rect::Around(vec2(side * 0.62f, -0.68f), 0.4f), 2);
    }
    DrawBodyShape(c, [](vec2 p) { return sdf::Ellipse(p, vec2(0, 0.05f), vec2(0.78f, 0.72f)); }, m);
    DrawFace(c, m);
    return c.ToPicture();
}

// The other shot-hurt boss: a purple bat with wide wings.
engine::Picture Bat() {
    Canvas c = BossCanvas();
    Monster m{Hex(0xC59BFF), Hex(0x4B2A8A), Hex(0x2A1450), Hex(0xF0DEFF, 0.5f), Hex(0xF1C40F)};
    // The bat's body is a circle of only 0.52, against the ogre's 0.78 half width, so eyes and
    // mouth shrink to fit.
    m.eyeSize = 0.14f;
    m.mouthY = 0.28f;
    m.mouthWidth = 0.26f;
    for (float side : {-1.0f, 1.0f}) {
        const std::vector<vec2> wing = {vec2(side * 0.35f, -0.25f), vec2(side * 0.98f, -0.55f), vec2(side * 0.9f, 0.05f),
                                        vec2(side * 0.75f, 0.0f),   vec2(side * 0.68f, 0.25f),  vec2(side * 0.5f, 0.15f),
                                        vec2(side * 0.35f, 0.35f)};
        // Subtracting 0.02 grows the outline and rounds its corners. The colour darkens outward,
        // from 0.05 of the way at x = 0.35 to 0.68 at the wing tip.
        c.Fill([&](vec2 p) { return sdf::Polygon(p, wing) - 0.02f; },
               [](vec2 p, float) { return Mix(Hex(0x6A3FB0), Hex(0x2A1450), Clamp01(std::abs(p.x) - 0.3f)); },
               Blend::Over, Rect::Around(vec2(side * 0.66f, -0.1f), 0.5f), 2);
        const std::vector<vec2> ear = {vec2(side * 0.18f, -0.5f), vec2(side * 0.5f, -0.92f), vec2(side * 0.5f, -0.4f)};
        c.Fill([&](vec2 p) { return sdf::Polygon(p, ear) - 0.03f; }, Solid(Hex(0x5B35A0)), Blend::Over,
               Rect::Around(vec2(side * 0.4f, -0.6f), 0.4f), 2);
    }
    // Drawn after the wings, whose inner points at x = 0.35 lie within this circle and so vanish
    // under it.
    DrawBodyShape(c, [](vec2 p) { return sdf::Circle(p, vec2(0, 0.02f), 0.52f); }, m);
    DrawFace(c, m);
    return c.ToPicture();
}

// The thunder-only boss: a stone golem with glowing eyes and cracks.
engine::Picture Golem() {
    Canvas c = BossCanvas();
    Monster m{Hex(0xB8C0CC), Hex(0x4A5260), Hex(0x262B33), Hex(0xDDE3EA, 0.3f), Hex(0x5CE1FF), true};
    m.eyeY = -0.18f;
    m.fangs = false;
    DrawBodyShape(c, [](vec2 p) { return sdf::Box(p, vec2(0, 0.05f), vec2(0.72f, 0.7f), 0.22f); }, m);
    // Cracks in the stone and a rune on the brow.
    const std::vector<std::pair<vec2, vec2>> cracks = {{vec2(-0.6f, 0.1f), vec2(-0.4f, 0.25f)},
                                                       {vec2(-0.4f, 0.25f), vec2(-0.45f, 0.5f)},
                                                       {vec2(0.5f, -0.5f), vec2(0.35f, -0.35f)},
                                                       {vec2(0.35f, -0.35f), vec2(0.45f, -0.15f)}};
    for (const auto& crack : cracks) {
        const vec2 a = crack.first, b = crack.second;
        c.Fill([a, b](vec2 p) { return sdf::Segment(p, a, b) - 0.018f; }, Solid(Hex(0x1E2228, 0.85f)), Blend::Atop,
               Rect::Around((a + b) * 0.5f, 0.3f), 2);
    }
    DrawBolt(c, vec2(0, -0.5f), 0.14f, Hex(0x5CE1FF), Hex(0x0B3A55));
    DrawFace(c, m);
    return c.ToPicture();
}

// The black-run boss: a shade with a ragged hem.
engine::Picture Shade() {
    Canvas c = BossCanvas();
    Monster m{Hex(0x6F6A9E), Hex(0x1B1830), Hex(0x0A0914), Hex(0x9C95D6, 0.25f), Hex(0xFF3B5C), true};
    m.mouthWidth = 0.3f;
    // The head joins a skirt that is cut off below a sine line. The line swings between y = 0.50
    // and 0.74, just above the skirt's own bottom at 0.75; a larger swing would flatten the points
    // of the hem. Head and skirt share the half width 0.62, so the sides run on without a step.
    auto shape = [](vec2 p) {
        const float head = sdf::Circle(p, vec2(0, -0.15f), 0.62f);
        const float skirt = sdf::Box(p, vec2(0, 0.3f), vec2(0.62f, 0.45f));
        const float hem = p.y - (0.62f + 0.12f * std::sin(p.x * 14.0f));
        return std::min(head, std::max(skirt, hem));
    };
    DrawBodyShape(c, shape, m);
    DrawFace(c, m);
    return c.ToPicture();
}

// The ice boss: a shaggy yeti with frosty fur.
engine::Picture Yeti() {
    Canvas c = BossCanvas();
    Monster m{Hex(0xFFFFFF), Hex(0x7FA8D6), Hex(0x3E6A99), Hex(0xB8E4FF, 0.45f), Hex(0x2E86DE)};
    // The fur is a ripple in the radius, at most 0.065 high. The angle jumps from -pi to pi on the
    // left side, and only whole numbers of waves, here 22 and 41, meet there without a seam.
    auto shape = [](vec2 p) {
        const float a = std::atan2(p.y, p.x);
        const float fur = 0.045f * std::sin(a * 22.0f) + 0.02f * std::sin(a * 41.0f);
        return sdf::Ellipse(p, vec2(0, 0.04f), vec2(0.76f, 0.74f)) - fur;
    };
    DrawBodyShape(c, shape, m);
    // A face patch of blue skin.
    c.FillSoft([](vec2 p) { return sdf::Ellipse(p, vec2(0, 0.05f), vec2(0.5f, 0.42f)); }, Hex(0x9CC8F0, 0.8f), 0.05f,
               Blend::Atop);
    // The face has to follow the blue patch, which is 80% opaque and spreads over the eyes' place.
    DrawFace(c, m);
    for (int i = 0; i < 5; ++i) {
        // Five frost dots in an arc: x runs from -0.5 to 0.5, and y goes -0.52, -0.57, -0.62,
        // -0.57, -0.52, highest in the middle.
        const vec2 at(-0.5f + 0.25f * static_cast<float>(i), -0.62f + 0.05f * std::abs(static_cast<float>(i) - 2.0f));
        c.Fill([&](vec2 p) { return sdf::Circle(p, at, 0.035f); }, Solid(Hex(0xE8F8FF)), Blend::Over,
               Rect::Around(at, 0.06f), 2);
    }
    return c.ToPicture();
}

// The ghost-and-bomb boss: a will-o'-the-wisp, a teal flame.
engine::Picture Wisp() {
    Canvas c = BossCanvas();
    Monster m{Hex(0x9CFFE8), Hex(0x0E8C8C), Hex(0x07484F), Hex(0xE6FFF8, 0.35f), Hex(0x8E44AD)};
    // The round base is centred at y = 0.2, so the face moves down with it and leaves the crown to
    // the flames.
    m.eyeY = 0.0f;
    m.mouthY = 0.38f;
    m.mouthWidth = 0.24f;
    auto shape = [](vec2 p) {
        const float base = sdf::Circle(p, vec2(0, 0.2f), 0.62f);
        // Three tongues of flame rising from the crown.
        float tongues = 1e9f;
        // The middle tongue ends at (0, -0.9), the outer ones at (-0.42, -0.7) and (0.42, -0.7).
        // Each is 0.05 thick in radius at its tip and swells downward; the middle one reaches 0.05
        // + 0.16 = 0.21 at y = -0.1. The lower ends lie inside the base circle, so the union has
        // no gaps.
        for (int i = -1; i <= 1; ++i) {
            const float x = 0.3f * static_cast<float>(i);
            const vec2 tip(x * 1.4f, -0.9f + 0.2f * std::abs(static_cast<float>(i)));
            tongues = std::min(tongues, sdf::Capsule(p, vec2(x, -0.1f), tip, 0.05f) - 0.18f * Clamp01((p.y - tip.y) / 0.9f));
        }
        return std::min(base, tongues);
    };
    // The halo goes first, so that the body hides its middle and leaves just the light around the
    // outline.
    c.FillSoft([&](vec2 p) { return shape(p) - 0.08f; }, Hex(0x5CFFD8, 0.35f), 0.12f);
    DrawBodyShape(c, shape, m);
    DrawFace(c, m);
    return c.ToPicture();
}

// The scale comes from the width alone: x = -1 to 1 fits with 2 pixels to spare, while a picture
// that isn't square would show more or less than that in y.
Canvas ShotCanvas(int w = kShotPx, int h = kShotPx) {
    Canvas c(w, h);
    c.SetView(vec2(w * 0.5f, h * 0.5f), w * 0.5f - 2.0f);
    return c;
}

engine::Picture GlowOrb(Color core, Color glow) {
    Canvas c = ShotCanvas();
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0), 0.75f); }, glow.WithAlpha(0.55f), 0.22f);
    DrawLitSphere(c, vec2(0), 0.58f, core);
    c.Fill([](vec2 p) { return sdf::Ring(p, vec2(0), 0.7f, 0.035f); }, Solid(Lighten(glow, 0.5f).WithAlpha(0.8f)),
           Blend::Over, Rect::Around(vec2(0), 0.8f), 2);
    return c.ToPicture();
}

engine::Picture IceOrb() {
    Canvas c = ShotCanvas();
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0), 0.8f); }, Hex(0xA8E6FF, 0.5f), 0.2f);
    // The gradient below follows x + y, from nearly white at the top point (0.1 of the way) to
    // nearly full blue at the lower right corner (0.975).
    const std::vector<vec2> crystal = {vec2(0, -0.8f), vec2(0.5f, -0.2f), vec2(0.35f, 0.6f),
                                       vec2(-0.35f, 0.6f), vec2(-0.5f, -0.2f)};
    c.Fill([&](vec2 p) { return sdf::Polygon(p, crystal); },
           [](vec2 p, float) { return Mix(Hex(0xFFFFFF), Hex(0x3FA9F5), Clamp01(0.5f + 0.5f * (p.x + p.y))); },
           Blend::Over, Rect::Around(vec2(0), 0.9f), 2);
    c.Fill([](vec2 p) { return sdf::Segment(p, vec2(0, -0.8f), vec2(0, 0.6f)) - 0.02f; }, Solid(Color{1, 1, 1, 0.6f}),
           Blend::Atop, Rect::Around(vec2(0), 0.9f), 2);
    return c.ToPicture();
}

engine::Picture Fireball() {
    Canvas c = ShotCanvas();
    // The tail points up, as the shot flies downward. Its radius grows from 0.05 at the tip, y =
    // -0.75, to 0.45 at y = 0.1, where the head drawn afterwards covers its wide end.
    auto tail = [](vec2 p) {
        return sdf::Capsule(p, vec2(0, 0.1f), vec2(0, -0.75f), 0.05f) - 0.4f * Clamp01((p.y + 0.75f) / 0.85f);
    };
    c.FillSoft(tail, Hex(0xFF7A1A, 0.7f), 0.15f);
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0, 0.2f), 0.5f); },
           [](vec2 p, float) { return Mix(Hex(0xFFF6B0), Hex(0xE8400C), Clamp01(glm::length(p - vec2(-0.1f, 0.1f)) * 1.8f)); },
           Blend::Over, Rect::Around(vec2(0, 0.2f), 0.6f), 2);
    return c.ToPicture();
}

engine::Picture Laser() {
    Canvas c(size::kBossLaserW, size::kBossLaserH);
    // The scale is a fixed 30 pixels per unit, so the beam doesn't follow the size constants. Its
    // core reaches 3.5 + 0.38 = 3.88 units each way, about 233 pixels in all, which the picture's
    // height must hold along with the glow.
    c.SetView(vec2(size::kBossLaserW * 0.5f, size::kBossLaserH * 0.5f), 30.0f);
    c.FillSoft([](vec2 p) { return sdf::Capsule(p, vec2(0, -3.4f), vec2(0, 3.4f), 0.6f); }, Hex(0xFF2040, 0.6f), 0.35f);
    // The 0.38 is both the core's radius and the divisor in its gradient. Keep the two equal, so
    // that white on the axis turns fully red right at the edge.
    c.Fill([](vec2 p) { return sdf::Capsule(p, vec2(0, -3.5f), vec2(0, 3.5f), 0.38f); },
           [](vec2 p, float) { return Mix(Hex(0xFFFFFF), Hex(0xFF4060), Clamp01(std::abs(p.x) / 0.38f)); }, Blend::Over,
           Rect{vec2(-1, -4.2f), vec2(1, 4.2f)}, 2);
    return c.ToPicture();
}

engine::Picture Skull() {
    Canvas c = ShotCanvas();
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0), 0.8f); }, Hex(0x9B59B6, 0.45f), 0.2f);
    // The cranium ends at y = 0.43 and the jaw starts at 0.18, so the two overlap and fill as one
    // shape.
    auto skull = [](vec2 p) {
        return std::min(sdf::Circle(p, vec2(0, -0.12f), 0.55f), sdf::Box(p, vec2(0, 0.38f), vec2(0.3f, 0.2f), 0.08f));
    };
    c.Fill(skull, [](vec2 p, float) { return Mix(Hex(0xFFFFFF), Hex(0xB9B2A8), Clamp01(0.4f + 0.6f * (p.x + p.y))); },
           Blend::Over, Rect::Around(vec2(0), 0.8f), 2);
    for (float side : {-1.0f, 1.0f})
        c.Fill([&](vec2 p) { return sdf::Ellipse(p, vec2(side * 0.22f, -0.08f), vec2(0.15f, 0.17f)); },
               Solid(Hex(0x2A0F36)), Blend::Over, Rect::Around(vec2(side * 0.22f, -0.08f), 0.2f), 2);
    // The lines between the teeth run from y = 0.30 to 0.54 and stop short of the chin at 0.58.
    for (float x : {-0.15f, 0.0f, 0.15f})
        c.Fill([&](vec2 p) { return sdf::Box(p, vec2(x, 0.42f), vec2(0.025f, 0.12f)); }, Solid(Hex(0x4A4038)),
               Blend::Over, Rect::Around(vec2(x, 0.42f), 0.15f), 2);
    return c.ToPicture();
}

engine::Picture Kunai() {
    Canvas c = ShotCanvas();
    // Points down (toward the cannon): blade below, ring handle above.
    const std::vector<vec2> blade = {vec2(0, 0.9f), vec2(0.24f, 0.1f), vec2(0, -0.05f), vec2(-0.24f, 0.1f)};
    // The hard change of colour at x = 0 makes the flat outline look like a blade with a ridge.
    c.Fill([&](vec2 p) { return sdf::Polygon(p, blade); },
           [](vec2 p, float) { return p.x < 0 ? Hex(0xEAF2FA) : Hex(0x8C9AAD); }, Blend::Over, Rect::Around(vec2(0, 0.4f), 0.6f),
           2);
    // The handle spans y = -0.58 to -0.02, so it covers the blade's top point at -0.05 and meets
    // the ring above.
    c.Fill([](vec2 p) { return sdf::Box(p, vec2(0, -0.3f), vec2(0.07f, 0.28f), 0.03f); }, Solid(Hex(0x6B2E1F)), Blend::Over,
           Rect::Around(vec2(0, -0.3f), 0.35f), 2);
    c.Fill([](vec2 p) { return sdf::Ring(p, vec2(0, -0.72f), 0.13f, 0.04f); }, Solid(Hex(0xC9A227)), Blend::Over,
           Rect::Around(vec2(0, -0.72f), 0.2f), 2);
    return c.ToPicture();
}

engine::Picture Caution() {
    Canvas c = ShotCanvas();
    const std::vector<vec2> tri = {vec2(0, -0.85f), vec2(0.9f, 0.72f), vec2(-0.9f, 0.72f)};
    // The same triangle is filled twice, grown by 0.06 in brown and then shrunk by 0.02 in yellow,
    // which leaves a border 0.08 wide. The grown corners reach x = 0.96, still inside the box of
    // 1.0.
    c.Fill([&](vec2 p) { return sdf::Polygon(p, tri) - 0.06f; }, Solid(Hex(0x3A1A00)), Blend::Over, Rect::Around(vec2(0), 1.0f),
           2);
    c.Fill([&](vec2 p) { return sdf::Polygon(p, tri) + 0.02f; },
           [](vec2 p, float) { return Mix(Hex(0xFFE45C), Hex(0xF39C12), Clamp01(p.y * 0.5f + 0.5f)); }, Blend::Over,
           Rect::Around(vec2(0), 1.0f), 2);
    c.Fill([](vec2 p) { return sdf::Capsule(p, vec2(0, -0.35f), vec2(0, 0.2f), 0.08f); }, Solid(Hex(0x3A1A00)), Blend::Over,
           Rect::Around(vec2(0), 0.6f), 2);
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0, 0.45f), 0.09f); }, Solid(Hex(0x3A1A00)), Blend::Over,
           Rect::Around(vec2(0, 0.45f), 0.15f), 2);
    return c.ToPicture();
}

constexpr int kBarW = size::kBossBarW, kBarH = size::kBossBarH;

engine::Picture BarFrame() {
    Canvas c(kBarW, kBarH);
    c.SetView(vec2(kBarW * 0.5f, kBarH * 0.5f), kBarH * 0.5f);
    // One unit is half the bar's height, so y spans -1 to 1 and x spans -half to half, where half
    // is the width divided by the height.
    const float half = kBarW * 0.5f / (kBarH * 0.5f);
    // The outer 0.05 stays gold and the inside turns dark by a depth of 0.22. The dark's share
    // there is 0.7 + 0.3 * y, so more gold shines through toward the top.
    c.Fill([&](vec2 p) { return sdf::Box(p, vec2(0), vec2(half - 0.05f, 0.92f), 0.8f); },
           [](vec2 p, float d) { return Mix(Hex(0xFFE07A), Hex(0x1A1020, 0.9f), Smooth(-0.05f, -0.22f, d) * (0.7f + 0.3f * p.y)); },
           Blend::Over, {}, 2);
    return c.ToPicture();
}

// Canvas, view and side margin match BarFrame, so the two pictures line up when drawn at the same
// place. A change to one needs the same change in the other.
engine::Picture BarFill() {
    Canvas c(kBarW, kBarH);
    c.SetView(vec2(kBarW * 0.5f, kBarH * 0.5f), kBarH * 0.5f);
    const float half = kBarW * 0.5f / (kBarH * 0.5f);
    c.Fill([&](vec2 p) { return sdf::Box(p, vec2(0), vec2(half - 0.05f, 0.9f), 0.8f); },
           [&](vec2 p, float) {
               // This maps x from -half to half onto 0 to 1: red at the left end, an even mix in
               // the middle, amber at the right.
               const Color base = Mix(Hex(0xFF3B30), Hex(0xFFB020), Clamp01(p.x / (2.0f * half) + 0.5f));
               // Only the upper half is lightened, since -p.y is clamped to 0 below the middle; at
               // y = -0.9 the amount is 0.405.
               return Lighten(base, 0.45f * Clamp01(-p.y));
           },
           Blend::Over, {}, 2);
    return c.ToPicture();
}

engine::Picture ThunderPickUp() {
    Canvas c = ShotCanvas();
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0), 0.8f); }, Hex(0x5CE1FF, 0.5f), 0.2f);
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 0.66f); },
           [](vec2 p, float) { return Mix(Hex(0x2B7BD8), Hex(0x0B2A5C), Clamp01(0.5f + 0.6f * (p.x + p.y))); },
           Blend::Over, Rect::Around(vec2(0), 0.8f), 2);
    // The ring has the disc's own radius, 0.66, so it covers the disc's edge.
    c.Fill([](vec2 p) { return sdf::Ring(p, vec2(0), 0.66f, 0.05f); }, Solid(Hex(0xBDF4FF)), Blend::Over,
           Rect::Around(vec2(0), 0.8f), 2);
    DrawBolt(c, vec2(0.0f, 0.0f), 0.42f, Hex(0xFFF27A), Hex(0x7A4A00));
    return c.ToPicture();
}

}  // namespace

// Hands each name to `add` with the function that draws it; nothing is drawn here. The drawing
// functions are private to this source file, so a new picture can be reached from outside only
// once it has a line here. `add` must hold a callable, as calling an empty std::function throws.
void ForEachBossPicture(const std::function<void(std::string, engine::PictureLibrary::Maker)>& add) {
    add(std::string(pic::kBossOgre), Ogre);
    add(std::string(pic::kBossBat), Bat);
    add(std::string(pic::kBossGolem), Golem);
    add(std::string(pic::kBossShade), Shade);
    add(std::string(pic::kBossYeti), Yeti);
    add(std::string(pic::kBossWisp), Wisp);
    // GlowOrb takes two colours while a maker is called without arguments, so a lambda fixes them.
    // It captures nothing and can safely be kept after this function returns.
    add(std::string(pic::kBossOrb), [] { return GlowOrb(Hex(0x8E44AD), Hex(0xD08CFF)); });
    add(std::string(pic::kBossIceOrb), IceOrb);
    add(std::string(pic::kBossFireball), Fireball);
    add(std::string(pic::kBossLaser), Laser);
    add(std::string(pic::kBossSkull), Skull);
    add(std::string(pic::kBossKunai), Kunai);
    add(std::string(pic::kBossCaution), Caution);
    add(std::string(pic::kBossBarFrame), BarFrame);
    add(std::string(pic::kBossBarFill), BarFill);
    add(std::string(pic::kBossThunderPickUp), ThunderPickUp);
}

}  // namespace art
