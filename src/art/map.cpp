// Level map pictures: the meadow (seamless top to bottom, so screens of it stack), the road and its dashes,
// the level buttons, the newest level's glow, pulse, twinkles and pointer, what grows beside the road, the
// goal flag, the two bars and their icons.
#include <array>

#include "art/makers.h"
#include "art/map_pictures.h"

namespace art {
namespace {

// Shared by the level buttons, flower heads, banner and bar icons, so changing it recolours them
// all.
constexpr Color kOutline = Hex(0x2A1A3A, 0.95f);

// Value noise whose lattice repeats every `periodY` cells down the picture, so the meadow tiles vertically.
float TilingNoise(vec2 p, float cell, int periodY, uint32_t seed) {
    // Splits the point into a lattice cell and a position within it. The pattern repeats after
    // periodY * cell units down, so that product has to equal the picture's height; across x
    // nothing repeats.
    const vec2 q = p / cell;
    const int ix = FloorInt(q.x), iy = FloorInt(q.y);
    const float tx = q.x - static_cast<float>(ix), ty = q.y - static_cast<float>(iy);
    // Easing the fractions flattens the slope at the lattice lines, which would otherwise show as
    // creases.
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    // The remainder of a negative number is negative in C++, hence the second step: with a period
    // of 4, row -1 becomes 3 and row 4 becomes 0.
    auto h = [&](int x, int y) { return Hash01(x, ((y % periodY) + periodY) % periodY, seed); };
    const float a = h(ix, iy), b = h(ix + 1, iy), c = h(ix, iy + 1), d = h(ix + 1, iy + 1);
    // Bilinear blending multiplied out. At sx = sy = 1 the terms cancel down to d, the opposite
    // corner.
    return a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy;
}

// ---- the meadow ----

engine::Picture Ground() {
    // The cell sizes used below, 320, 160, 64, 40 and 32, all divide 320. A height that is a
    // multiple of 320 therefore lets every layer repeat exactly; a height under 320 would make a
    // noise period zero and divide by it.
    constexpr int kW = size::kMapGroundW, kH = size::kMapGroundH;
    Canvas c(kW, kH);
    c.SetView(vec2(0), 1.0f);  // drawing units are pixels
    constexpr float kTuftCell = 32, kFlowerCell = 64;
    constexpr int kTuftRows = static_cast<int>(kH / kTuftCell), kFlowerRows = static_cast<int>(kH / kFlowerCell);
    // Two sizes of noise weighted 0.6 and 0.4. The weights add up to 1, so the sum keeps the range
    // of a single layer and the thresholds applied to it stay valid.
    const CoarseGrid broad(vec2(kW, kH), 45, 80, [](vec2 p) {
        return 0.6f * TilingNoise(p, 320, kH / 320, 11u) + 0.4f * TilingNoise(p, 160, kH / 160, 12u);
    });
    const CoarseGrid patches(vec2(kW, kH), 90, 160, [](vec2 p) { return TilingNoise(p, 40, kH / 40, 13u); });
    static const std::array<Color, 3> petals = {Hex(0xFFFFFF), Hex(0xFFB3D1), Hex(0xFFE45C)};

    // A constant negative distance puts every pixel inside the shape, so the colour function alone
    // paints the whole picture.
    c.Fill([](vec2) { return -1.0f; }, [&](vec2 p, float) {
        Color col = Mix(Hex(0x58A843), Hex(0x8DCF5C), Smooth(0.2f, 0.8f, broad(p)));
        const float fine = patches(p);
        // Both branches change nothing at exactly 0.5, so lighter and darker patches meet without
        // a visible step.
        col = fine > 0.5f ? Lighten(col, (fine - 0.5f) * 0.16f) : Darken(col, (0.5f - fine) * 0.18f);

        // Grass tufts: three short blades in some cells of a fine grid, each kept inside its cell.
        const int tx = FloorInt(p.x / kTuftCell), ty = FloorInt(p.y / kTuftCell);
        // The row is wrapped before hashing, so the row just past the bottom edge gets the same
        // tufts as row 0. The position below still uses the unwrapped row.
        const uint32_t th = Hash(tx, ty % kTuftRows, 21u);
        // One hash serves several choices: its remainder decides whether the cell has a tuft,
        // about 42 in 100, and its higher bits place it.
        if (th % 100 < 42) {
            // A pixel looks only at its own cell, so a tuft crossing the border would be cut off.
            // The foot lies 9 to 22 across and 18 to 25 down; with the blades' lean and thickness
            // the tuft spans about 2 to 29 across and 7 to 27 down in a cell of 32.
            const vec2 base(tx * kTuftCell + 9 + (th >> 8) % 14, ty * kTuftCell + 18 + (th >> 16) % 8);
            float d = 1e9f;
            // The blades fan out: feet at -2.5, 0 and 2.5, tips at -5.5, 0 and 5.5, with the
            // middle one 9 pixels tall and the outer two 6.5.
            for (int b = -1; b <= 1; ++b)
                d = std::min(d, sdf::Segment(p, base + vec2(b * 2.5f, 0), base + vec2(b * 5.5f, -9.0f + std::abs(b) * 2.5f)));
            // With its edges given in reverse, Smooth falls instead of rising: full strength
            // within 0.7 pixels of a blade, nothing beyond 1.7.
            col = Mix(col, Darken(col, 0.3f), Smooth(1.7f, 0.7f, d));
        }

        // Small flowers in a few cells of a coarser grid: five petals around a golden heart.
        const int fx = FloorInt(p.x / kFlowerCell), fy = FloorInt(p.y / kFlowerCell);
        // Wrapped by row like the tufts, so flowers match across the seam; the different seed
        // keeps their pattern independent of the tufts.
        const uint32_t fh = Hash(fx, fy % kFlowerRows, 22u);
        if (fh % 100 < 14) {
            // The centre lies 12 to 51 into a cell of 64. With the radius limit of 9 below, a
            // flower spans at most 3 to 60 and stays inside its cell.
            const vec2 at(fx * kFlowerCell + 12 + (fh >> 8) % 40, fy * kFlowerCell + 12 + (fh >> 16) % 40);
            const vec2 q = p - at;
            const float r = glm::length(q);
            if (r < 9) {
                // Up to six radians of turn taken from the hash, so the flowers do not all face
                // the same way.
                const float angle = std::atan2(q.y, q.x) + static_cast<float>(fh % 7);
                // |cos(2.5 * angle)| peaks five times in a full turn, giving five petals between
                // radius 3.2 and 5.8. The absolute value also makes both sides agree where atan2
                // jumps.
                const float petal = r - (3.2f + 2.6f * std::abs(std::cos(angle * 2.5f)));
                // The order matters: the shadow, shifted right and down, darkens the grass first,
                // then the petals and the heart cover its middle.
                col = Mix(col, Darken(col, 0.25f), Smooth(2.0f, 0.0f, glm::length(q - vec2(0.8f, 1.2f)) - 6.0f) * 0.5f);
                // This all happens within one fill, so the flower smooths its own edges by
                // blending over 0.7 pixels on either side of the outline.
                col = Mix(col, petals[(fh >> 24) % petals.size()], Smooth(0.7f, -0.7f, petal));
                col = Mix(col, Hex(0xF2A91C), Smooth(0.7f, -0.7f, r - 1.8f));
            }
        }
        // The sides a little darker, so the eye stays on the road.
        return Darken(col, 0.14f * Smooth(230.0f, 360.0f, std::abs(p.x - kW * 0.5f)));
    });
    return c.ToPicture(true);
}

// ---- the road ----

// Across the road (|y| from the middle, 1 = the picture's edge): a dark kerb, then the sand. Sections of it
// overlap where the road bends, so nothing in it is see-through but its outermost pixels.
engine::Picture Road() {
    Canvas c(size::kMapRoadW, size::kMapRoadH);
    // One unit is half the height, so y runs from -1 to 1 whatever the picture's width.
    c.SetView(vec2(size::kMapRoadW * 0.5f, size::kMapRoadH * 0.5f), size::kMapRoadH * 0.5f);
    c.Fill([](vec2 p) { return std::abs(p.y) - 0.9f; }, [](vec2 p, float) {
        // Folding y to its absolute value mirrors the halves: each formula in `a` works on both
        // sides, and the single rut at 0.38 becomes two.
        const float a = std::abs(p.y);
        const Color kerb = Mix(Hex(0xA8773F), Hex(0x6A4420), Smooth(0.72f, 0.9f, a));
        Color sand = Mix(Hex(0xF4DEA8), Hex(0xDDB877), Smooth(0.15f, 0.72f, a));
        // Two faint ruts worn by travellers.
        sand = Darken(sand, 0.06f * Smooth(0.1f, 0.0f, std::abs(a - 0.38f)));
        // Sand changes to kerb between 0.72 and 0.76. The kerb then runs on to the shape's edge at
        // 0.9, darkening as it goes.
        return Mix(kerb, sand, Smooth(0.76f, 0.72f, a));
    });
    return c.ToPicture();
}

engine::Picture RoadDash() {
    Canvas c(size::kMapRoadDashW, size::kMapRoadDashH);
    const float h = size::kMapRoadDashH * 0.5f;
    c.SetView(vec2(size::kMapRoadDashW * 0.5f, h), h);
    // The round ends reach 1.75 + 0.8 = 2.55 units each way, and a unit is half the height, so the
    // picture has to be at least 2.55 times as wide as it is high.
    c.Fill([](vec2 p) { return sdf::Capsule(p, vec2(-1.75f, 0), vec2(1.75f, 0), 0.8f); }, Solid(Hex(0xFFF8E6, 0.92f)),
           Blend::Over, {}, 2);
    return c.ToPicture();
}

// ---- level buttons ----

// A round plaque on the road: a drop shadow, its thickness, a rim and a face lit from above. `face` and
// `rim` are (light, dark) pairs.
engine::Picture Node(std::array<Color, 2> face, std::array<Color, 2> rim, float gloss) {
    Canvas c(size::kMapNode, size::kMapNode);
    // Units run from -1 to 1. The lowest hard edge, the outline, ends at 0.07 + 0.84 = 0.91, and
    // the rest is left for the soft shadow.
    c.SetView(vec2(size::kMapNode * 0.5f), size::kMapNode * 0.5f);
    constexpr float kR = 0.8f;  // the plaque's radius; the shadow and the thickness take the rest
    const Rect box = Rect::Around(vec2(0), 1.0f);
    c.FillSoft([](vec2 p) { return sdf::Ellipse(p, vec2(0, 0.16f), vec2(kR, kR * 0.92f)); }, Hex(0x000000, 0.38f), 0.1f);
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0, 0.07f), kR + 0.04f); }, Solid(kOutline), Blend::Over, box, 2);
    // Same radius as the rim but 0.07 lower, so once the rim covers it only a dark crescent
    // remains below, which reads as the plaque's thickness.
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0, 0.07f), kR); }, Solid(Darken(rim[1], 0.4f)), Blend::Over, box, 2);
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), kR); }, VerticalGradient(-kR, kR, rim[0], rim[1]), Blend::Over, box, 2);
    // The face sits a little into the rim: a dark lip, then the face, lighter toward its top.
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0, -0.01f), 0.64f); }, Solid(Darken(rim[1], 0.45f)), Blend::Over, box, 2);
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0, 0.015f), 0.6f); },
           [&](vec2 p, float) {
               // Maps y from -0.6 to 0.6 onto 0 to 1, so the light colour is at the face's top and
               // the dark one at its bottom.
               const float t = Clamp01((p.y + 0.6f) / 1.2f);
               Color col = Mix(face[0], face[1], Smooth(0.0f, 1.0f, t));
               // The shading is measured from a point below the face's centre, so it is stronger
               // at the top: the upper edge is about 0.69 away and gets the full 25%, the lower
               // edge only about 0.52.
               return Darken(col, 0.25f * Smooth(0.42f, 0.6f, glm::length(p - vec2(0, 0.1f))));
           },
           Blend::Over, box, 2);
    // Gloss over the face's upper half and a bright line along the rim's top.
    c.Fill([](vec2 p) { return sdf::Ellipse(p, vec2(0, -0.27f), vec2(0.44f, 0.26f)); },
           [&](vec2 p, float) { return Color{1, 1, 1, gloss * Clamp01(0.9f - (p.y + 0.53f) / 0.5f)}; }, Blend::Over, box, 2);
    // The larger of two distances is their overlap: the ring survives only where y is below -0.25,
    // leaving an arc at the top.
    c.Fill([](vec2 p) { return std::max(sdf::Ring(p, vec2(0), kR - 0.05f, 0.022f), p.y + 0.25f); },
           Solid(Color{1, 1, 1, 0.55f}), Blend::Over, box, 2);
    return c.ToPicture();
}

// ---- the newest level's light ----

engine::Picture Glow() {
    Canvas c(size::kMapGlow, size::kMapGlow);
    c.SetView(vec2(size::kMapGlow * 0.5f), size::kMapGlow * 0.5f);
    c.Fill([](vec2 p) { return glm::length(p) - 1.0f; }, [](vec2 p, float) {
        const float r = glm::length(p);
        // Squaring makes the light fade gently to nothing at the edge: at half the radius a
        // quarter of the strength is left, and no outline shows at radius 1.
        const float fall = (1 - r) * (1 - r);
        // Both colours carry the same alpha, so this blend shifts only the hue, from pale yellow
        // inside 0.2 to orange beyond 0.8.
        return Mix(Hex(0xFFB020, fall), Hex(0xFFF4B0, fall), Smooth(0.8f, 0.2f, r));
    });
    return c.ToPicture(true);
}

// A thin bright ring over a blurred one of the same radius. At 0.84 it leaves 0.16 of the view
// outside it for the blur.
engine::Picture Pulse() {
    Canvas c(size::kMapPulse, size::kMapPulse);
    c.SetView(vec2(size::kMapPulse * 0.5f), size::kMapPulse * 0.5f);
    c.FillSoft([](vec2 p) { return sdf::Ring(p, vec2(0), 0.84f, 0.02f); }, Hex(0xFFD54A, 0.7f), 0.1f);
    c.Fill([](vec2 p) { return sdf::Ring(p, vec2(0), 0.84f, 0.035f); }, Solid(Hex(0xFFF6C8)), Blend::Over, {}, 2);
    return c.ToPicture();
}

engine::Picture Sparkle() {
    Canvas c(size::kMapSparkle, size::kMapSparkle);
    c.SetView(vec2(size::kMapSparkle * 0.5f), size::kMapSparkle * 0.5f);
    // Four points: the union of two slim diamonds, with a soft halo.
    auto diamond = [](vec2 p, vec2 half) { return (std::abs(p.x) / half.x + std::abs(p.y) / half.y - 1) * std::min(half.x, half.y); };
    // One diamond is tall and one is wide, each reaching 0.95 along its long axis and 0.2 along
    // the other. The helper's final factor turns its ratio into roughly a distance, so the long
    // edges smooth evenly.
    auto star = [&](vec2 p) { return std::min(diamond(p, vec2(0.2f, 0.95f)), diamond(p, vec2(0.95f, 0.2f))); };
    c.FillSoft([](vec2 p) { return glm::length(p) - 0.15f; }, Hex(0xFFE27A, 0.65f), 0.45f);
    c.Fill(star, [](vec2 p, float) { return Mix(Hex(0xFFFFFF), Hex(0xFFE58A), Clamp01(glm::length(p) * 1.3f)); },
           Blend::Over, {}, 3);
    return c.ToPicture();
}

// A chunky arrow pointing down at the level to play next.
engine::Picture Pointer() {
    Canvas c(size::kMapPointerW, size::kMapPointerH);
    // Half the width is one unit, so x runs from -1 to 1 and the taller side gets whatever its
    // proportion allows.
    const float unit = size::kMapPointerW * 0.5f;
    c.SetView(vec2(unit, size::kMapPointerH * 0.5f), unit);
    static const std::array<vec2, 7> arrow = {vec2(-0.36f, -0.98f), vec2(0.36f, -0.98f), vec2(0.36f, -0.1f),
                                              vec2(0.82f, -0.1f),   vec2(0.0f, 0.92f),   vec2(-0.82f, -0.1f),
                                              vec2(-0.36f, -0.1f)};
    // Subtracting 0.06 grows the polygon and rounds its corners. The points are static, so the
    // lambda can use them without capturing them; the 7 has to match their number.
    auto shape = [](vec2 p) { return sdf::Polygon(p, arrow.data(), 7) - 0.06f; };
    // Evaluating the shape at p minus an offset moves it by that offset, here right and down.
    c.FillSoft([&](vec2 p) { return shape(p - vec2(0.05f, 0.1f)); }, Hex(0x000000, 0.35f), 0.08f);
    // The white border is the same shape grown by 0.08 and painted first, so the coloured arrow
    // leaves only its edge showing.
    c.Fill([&](vec2 p) { return shape(p) - 0.08f; }, Solid(Hex(0xFFFFFF)), Blend::Over, {}, 2);
    c.Fill(shape, VerticalGradient(-1.0f, 0.9f, Hex(0xFFE066), Hex(0xFF6A1A)), Blend::Over, {}, 2);
    // Keeps the part at least 0.12 inside the edge and left of x = -0.05, a pale sheen along the
    // left half.
    c.Fill([&](vec2 p) { return std::max(shape(p) + 0.12f, p.x + 0.05f); }, Solid(Color{1, 1, 1, 0.3f}), Blend::Over, {}, 2);
    return c.ToPicture();
}

// ---- beside the road ----

void GroundShadow(Canvas& c, vec2 at, vec2 radii) {
    // Decoration draws this before the object, so the object covers the part of the shadow beneath
    // it.
    c.FillSoft([&](vec2 p) { return sdf::Ellipse(p, at, radii); }, Hex(0x12300C, 0.35f), 0.08f);
}

// Leaves: a blob lit from the upper left with a few lighter clumps, outlined.
template <class Shape>
void Foliage(Canvas& c, Shape&& shape, Color light, Color dark, uint32_t seed) {
    // A grown dark copy goes down first and shows as the outline once the leaves cover its middle.
    c.Fill([&](vec2 p) { return shape(p) - 0.05f; }, Solid(Darken(dark, 0.45f)), Blend::Over, {}, 2);
    c.Fill(shape, [&](vec2 p, float d) {
        // Brighter upward and to the left: at the centre it is 0.55, at (0, -1) it clamps to 1,
        // and at (0, 1) it is 0.05.
        const float lit = Clamp01(0.55f - 0.5f * p.y - 0.25f * p.x);
        Color col = Mix(dark, light, lit);
        // Only the noise's higher values, above 0.55, lighten the leaves, so the clumps stay
        // separate instead of becoming an even texture.
        col = Lighten(col, 0.1f * Smooth(0.55f, 0.8f, ValueNoise(p * 6.0f, seed)));
        // `d` is the signed distance handed to the colour function. Shade builds up over the last
        // 0.12 before the edge and fades out toward the top, reaching zero at y = -0.6.
        return Darken(col, 0.25f * Smooth(-0.12f, 0.0f, d) * Clamp01(p.y + 0.6f));
    }, Blend::Over, {}, 2);
}

// Selects a drawing by exact name, and any name it does not recognise falls through to the
// flowers. Within each branch later fills cover earlier ones, so shadows and stalks come before
// crowns and heads.
engine::Picture Decoration(std::string_view name) {
    Canvas c(size::kMapDecoW, size::kMapDecoH);
    const float unit = size::kMapDecoW * 0.5f;
    c.SetView(vec2(unit, size::kMapDecoH * 0.5f), unit);  // x in [-1, 1], the ground line at y = 1
    if (name == "Tree") {
        GroundShadow(c, vec2(0.06f, 1.02f), vec2(0.6f, 0.14f));
        // The trunk runs up to y = 0.25, well inside the crown, which is painted afterwards and
        // hides its end.
        c.Fill([](vec2 p) { return sdf::Capsule(p, vec2(0, 1.0f), vec2(0, 0.25f), 0.11f); },
               [](vec2 p, float) { return Mix(Hex(0xA8713E), Hex(0x6B4221), Clamp01(p.x * 4 + 0.5f)); }, Blend::Over, {}, 2);
        // The circles are joined smoothly over 0.1, which fills the creases between them. Foliage
        // evaluates this one function for both outline and leaves, so the two agree.
        auto crown = [](vec2 p) {
            float d = sdf::Circle(p, vec2(0, -0.22f), 0.55f);
            d = sdf::SmoothUnion(d, sdf::Circle(p, vec2(-0.42f, 0.08f), 0.42f), 0.1f);
            d = sdf::SmoothUnion(d, sdf::Circle(p, vec2(0.42f, 0.1f), 0.4f), 0.1f);
            return sdf::SmoothUnion(d, sdf::Circle(p, vec2(0.02f, -0.62f), 0.36f), 0.1f);
        };
        Foliage(c, crown, Hex(0x9BE05E), Hex(0x2E8A3A), 31u);
        // Painted after the foliage, or the leaves would cover the red dots.
        for (vec2 at : {vec2(-0.3f, -0.3f), vec2(0.25f, -0.05f), vec2(-0.1f, 0.2f), vec2(0.38f, -0.42f)})
            c.Fill([&](vec2 p) { return sdf::Circle(p, at, 0.07f); }, Solid(Hex(0xE8412E)), Blend::Over, {}, 2);
    } else if (name == "Pine") {
        GroundShadow(c, vec2(0.05f, 1.02f), vec2(0.5f, 0.12f));
        c.Fill([](vec2 p) { return sdf::Capsule(p, vec2(0, 1.0f), vec2(0, 0.6f), 0.1f); }, Solid(Hex(0x7A4C26)), Blend::Over, {}, 2);
        auto tiers = [](vec2 p) {
            float d = 1e9f;
            for (int i = 0; i < 3; ++i) {
                // Tiers start 0.5 apart but are 0.72 tall, so neighbours overlap by 0.22. They
                // widen downward from 0.45 to 0.79, and the lowest ends at y = 0.6, where the
                // trunk begins.
                const float top = -1.12f + 0.5f * static_cast<float>(i), w = 0.45f + 0.17f * static_cast<float>(i);
                const std::array<vec2, 3> v = {vec2(0, top), vec2(w, top + 0.72f), vec2(-w, top + 0.72f)};
                // A plain minimum, unlike the tree's smooth joins, keeps the step between tiers
                // sharp.
                d = std::min(d, sdf::Polygon(p, v.data(), 3) - 0.06f);
            }
            return d;
        };
        Foliage(c, tiers, Hex(0x6CC46A), Hex(0x1E6A3C), 32u);
    } else if (name == "Bush") {
        GroundShadow(c, vec2(0.04f, 1.0f), vec2(0.72f, 0.14f));
        auto bush = [](vec2 p) {
            float d = sdf::Circle(p, vec2(0, 0.5f), 0.45f);
            d = sdf::SmoothUnion(d, sdf::Circle(p, vec2(-0.45f, 0.68f), 0.32f), 0.1f);
            return sdf::SmoothUnion(d, sdf::Circle(p, vec2(0.46f, 0.7f), 0.3f), 0.1f);
        };
        // The side circles reach y = 1.0; cutting at 0.98 gives the bush a flat foot.
        auto clipped = [&](vec2 p) { return std::max(bush(p), p.y - 0.98f); };
        Foliage(c, clipped, Hex(0xA6E36A), Hex(0x3C9440), 33u);
        for (vec2 at : {vec2(-0.2f, 0.4f), vec2(0.2f, 0.6f), vec2(-0.5f, 0.7f), vec2(0.52f, 0.62f), vec2(0.05f, 0.25f)})
            c.Fill([&](vec2 p) { return sdf::Circle(p, at, 0.055f); }, Solid(Hex(0xFFF2F6)), Blend::Over, {}, 2);
    } else if (name == "Rock") {
        GroundShadow(c, vec2(0.06f, 0.98f), vec2(0.7f, 0.14f));
        static const std::array<vec2, 7> big = {vec2(-0.62f, 0.95f), vec2(-0.7f, 0.55f), vec2(-0.35f, 0.2f), vec2(0.1f, 0.1f),
                                                vec2(0.5f, 0.35f),   vec2(0.62f, 0.95f), vec2(0, 1.0f)};
        static const std::array<vec2, 5> small = {vec2(0.35f, 1.0f), vec2(0.42f, 0.72f), vec2(0.7f, 0.6f),
                                                  vec2(0.9f, 0.82f), vec2(0.85f, 1.0f)};
        // The point counts are written by hand and have to match the arrays. The order matters
        // too: the small stone comes second and lies in front of the big one.
        for (const auto& rock : {std::pair(big.data(), 7), std::pair(small.data(), 5)}) {
            const vec2* v = rock.first;
            const int n = rock.second;
            auto shape = [v, n](vec2 p) { return sdf::Polygon(p, v, n) - 0.06f; };
            c.Fill([&](vec2 p) { return shape(p) - 0.05f; }, Solid(Hex(0x2B2E3A)), Blend::Over, {}, 2);
            c.Fill(shape, [](vec2 p, float d) {
                // Light from the upper left: the blend moves toward the dark grey with growing y
                // and, half as strongly, with growing x.
                Color col = Mix(Hex(0xC9CEDA), Hex(0x7C8396), Clamp01(0.2f + p.y * 0.6f + p.x * 0.3f));
                return Darken(col, 0.2f * Smooth(-0.1f, 0.0f, d));
            }, Blend::Over, {}, 2);
        }
        // Moss on the big stone's crown.
        c.Fill([](vec2 p) { return std::max(sdf::Polygon(p, big.data(), 7) - 0.06f, sdf::Ellipse(p, vec2(-0.2f, 0.2f), vec2(0.5f, 0.2f))); },
               Solid(Hex(0x6DBE4B, 0.9f)), Blend::Over, {}, 2);
    } else {  // Flowers
        GroundShadow(c, vec2(0, 1.0f), vec2(0.6f, 0.12f));
        static const std::array<vec2, 5> heads = {vec2(-0.45f, 0.35f), vec2(0.0f, 0.15f), vec2(0.42f, 0.4f),
                                                  vec2(-0.18f, 0.55f), vec2(0.22f, 0.62f)};
        // Paired with `heads` by index, so both arrays need the same length.
        static const std::array<Color, 5> colors = {Hex(0xFF6FA8), Hex(0xFFE04A), Hex(0xB58CFF), Hex(0xFF8A3D), Hex(0xFFFFFF)};
        // Stems lean together toward the ground: a head at x = -0.45 has its foot at -0.18. They
        // all go down before the first head, so no stem crosses a flower.
        for (const vec2 at : heads)
            c.Fill([&](vec2 p) { return sdf::Capsule(p, at, vec2(at.x * 0.4f, 1.0f), 0.035f); }, Solid(Hex(0x2F7D32)),
                   Blend::Over, {}, 2);
        for (vec2 leaf : {vec2(-0.25f, 0.85f), vec2(0.22f, 0.88f)})
            c.Fill([&](vec2 p) { return sdf::Ellipse(p, leaf, vec2(0.18f, 0.08f)); }, Solid(Hex(0x3F9A3C)), Blend::Over, {}, 2);
        for (size_t i = 0; i < heads.size(); ++i) {
            const vec2 at = heads[i];
            auto flower = [&](vec2 p) {
                const vec2 q = p - at;
                const float a = std::atan2(q.y, q.x);
                // Five petals by the same cosine rule as the meadow's flowers, here with a radius
                // between 0.1 and 0.17.
                return glm::length(q) - (0.1f + 0.07f * std::abs(std::cos(a * 2.5f)));
            };
            c.Fill([&](vec2 p) { return flower(p) - 0.03f; }, Solid(kOutline), Blend::Over, {}, 3);
            c.Fill(flower, Solid(colors[i]), Blend::Over, {}, 3);
            // Flower 1 is itself yellow, so it gets an orange centre that stands out.
            c.Fill([&](vec2 p) { return sdf::Circle(p, at, 0.05f); }, Solid(i == 1 ? Hex(0xE0701A) : Hex(0xFFD23A)),
                   Blend::Over, {}, 2);
        }
    }
    return c.ToPicture();
}

// The road's end: a hill with a pole and a red banner carrying a star.
engine::Picture Flag() {
    Canvas c(size::kMapFlagW, size::kMapFlagH);
    const float unit = size::kMapFlagW * 0.5f;
    c.SetView(vec2(unit, size::kMapFlagH * 0.5f), unit);  // x in [-1, 1], y in [-1.14, 1.14]
    c.FillSoft([](vec2 p) { return sdf::Ellipse(p, vec2(0, 0.92f), vec2(0.95f, 0.22f)); }, Hex(0x12300C, 0.35f), 0.08f);
    // The ellipse is centred on y = 1 and cut there, so only its upper half remains, with the top
    // at y = 0.5.
    auto hill = [](vec2 p) { return std::max(sdf::Ellipse(p, vec2(0, 1.0f), vec2(0.9f, 0.5f)), p.y - 1.0f); };
    // Growing the hill would also push the outline below the ground line, so it is cut at y = 1 a
    // second time.
    c.Fill([&](vec2 p) { return std::max(hill(p) - 0.04f, p.y - 1.0f); }, Solid(Hex(0x1F5A26)), Blend::Over, {}, 2);
    c.Fill(hill, VerticalGradient(0.5f, 1.0f, Hex(0x9BDB62), Hex(0x4E9E3E)), Blend::Over, {}, 2);
    // Drawn after the hill, with its foot at y = 0.62, below the hilltop at 0.5, so the pole looks
    // planted in the slope.
    c.Fill([](vec2 p) { return sdf::Capsule(p, vec2(-0.22f, 0.62f), vec2(-0.22f, -1.0f), 0.05f); },
           [](vec2 p, float) { return Mix(Hex(0xF2F4FA), Hex(0x8A90A6), Clamp01((p.x + 0.27f) * 10)); }, Blend::Over, {}, 2);
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(-0.22f, -1.02f), 0.08f); }, Solid(Hex(0xFFD23A)), Blend::Over, {}, 2);
    // The banner waves: its rows bend along x.
    auto banner = [](vec2 p) {
        // `u` runs from 0 at the pole to 1 at the free end. The colour function below repeats this
        // formula so that the shading follows the folds; change both together.
        const float u = Clamp01((p.x + 0.17f) / 0.95f);
        // The shift is zero at u = 0, so the cloth stays attached to the pole. Halfway along it is
        // 0.08 * sin(2.5), about 0.05 downward.
        const vec2 q(p.x, p.y - 0.08f * std::sin(u * 5.0f));
        return sdf::Box(q, vec2(0.3f, -0.62f), vec2(0.47f, 0.3f), 0.04f);
    };
    c.Fill([&](vec2 p) { return banner(p) - 0.04f; }, Solid(kOutline), Blend::Over, {}, 2);
    c.Fill(banner, [](vec2 p, float) {
        const float u = Clamp01((p.x + 0.17f) / 0.95f);
        return Darken(Mix(Hex(0xFF4D5E), Hex(0xC4162E), Clamp01((p.y + 0.92f) / 0.6f)), 0.18f * (0.5f + 0.5f * std::cos(u * 5.0f)));
    }, Blend::Over, {}, 2);
    // The star moves by the same wave: its x of 0.3 corresponds to u of about 0.5, so it rides on
    // the cloth instead of staying at the unshifted height.
    DrawStar(c, vec2(0.3f, -0.62f + 0.08f * std::sin(0.5f * 5.0f)), 0.2f, true);
    return c.ToPicture();
}

// ---- the bars ----

// A violet bar with a golden rim along the edge that faces the map and a soft shadow over the map.
engine::Picture Bar(int height, int barHeight, bool rimBelow) {
    Canvas c(size::kMapBarW, height);
    c.SetView(vec2(0), 1.0f);
    // `height` covers the bar and its shadow together. The header's bar starts at the picture's
    // top with the shadow below; the footer's fills the bottom with the shadow above.
    const float top = rimBelow ? 0.0f : static_cast<float>(height - barHeight);
    const float bottom = top + static_cast<float>(barHeight);
    const float rimY = rimBelow ? bottom : top;  // the edge next to the map
    c.Fill([](vec2) { return -1.0f; }, [&](vec2 p, float) {
        // Positive only on the map's side of the bar, in pixels from the rim, whichever way round
        // the bar lies.
        const float outside = rimBelow ? p.y - bottom : top - p.y;
        // The shadow begins at alpha 0.4 beside the rim and reaches zero at the picture's border,
        // so it ends without a line. Returning here keeps the bar's own colouring off it.
        if (outside > 0) return Hex(0x0A0614, 0.4f * Smooth(static_cast<float>(height - barHeight), 0.0f, outside));
        const float t = Clamp01((p.y - top) / static_cast<float>(barHeight));
        Color col = Mix(Hex(0x6A4ED8), Hex(0x34228A), t);
        // Faint diagonal stripes across the face.
        const float stripe = std::fmod(std::abs(p.x + p.y * 0.6f), 36.0f);
        col = Lighten(col, 0.035f * Smooth(3.0f, 0.0f, std::abs(stripe - 18.0f) - 8.0f));
        const float fromRim = std::abs(p.y - rimY);
        // Gold covers the first 7 pixels from the rim, bright at the edge and darker inward, with
        // a one-pixel blend at its end.
        col = Mix(col, Mix(Hex(0xFFE38A), Hex(0xC27A10), Clamp01(fromRim / 7.0f)), Smooth(7.5f, 6.5f, fromRim));
        // A dark line centred 8.5 pixels in separates the gold from the violet. It comes after the
        // gold because its soft side overlaps the gold's last half pixel.
        col = Mix(col, Hex(0x251A6A), Smooth(1.0f, 0.0f, std::abs(fromRim - 8.5f) - 1.0f));
        // The distance from the edge away from the map, where a 14-pixel highlight fades inward.
        const float fromFar = rimBelow ? p.y - top : bottom - p.y;
        return Lighten(col, 0.12f * Smooth(14.0f, 0.0f, fromFar));
    });
    return c.ToPicture(true);
}

// ---- icons ----

template <class Shape>
void Glyph(Canvas& c, Shape&& shape) {
    // All three layers use the one shape function. Growing it by 0.11 also narrows any opening cut
    // into it, so openings smaller than that fill up with outline colour.
    c.FillSoft([&](vec2 p) { return shape(p - vec2(0, 0.09f)) - 0.11f; }, Hex(0x000000, 0.3f), 0.06f);
    c.Fill([&](vec2 p) { return shape(p) - 0.11f; }, Solid(kOutline), Blend::Over, {}, 2);
    c.Fill(shape, VerticalGradient(-0.9f, 0.9f, Hex(0xFFFFFF), Hex(0xDCE4F4)), Blend::Over, {}, 2);
}

engine::Picture Icon(std::string_view name) {
    Canvas c(size::kMapIcon, size::kMapIcon);
    // Dividing by 1.15 widens the view to about 1.15 each way, which leaves room for the outline
    // and shadow Glyph adds around a shape drawn within 1.
    c.SetView(vec2(size::kMapIcon * 0.5f), size::kMapIcon * 0.5f / 1.15f);
    if (name == "Home") {
        static const std::array<vec2, 3> roof = {vec2(0, -0.78f), vec2(0.82f, -0.02f), vec2(-0.82f, -0.02f)};
        // The door is cut out by taking the maximum with its negated distance. It is 0.15 wide on
        // each side of its middle and the outline takes 0.11 of that, so it shows mostly dark.
        Glyph(c, [](vec2 p) {
            const float house = std::min(sdf::Polygon(p, roof.data(), 3) - 0.05f, sdf::Box(p, vec2(0, 0.3f), vec2(0.5f, 0.4f), 0.04f));
            const float chimney = sdf::Box(p, vec2(0.42f, -0.52f), vec2(0.09f, 0.2f));
            const float door = sdf::Box(p, vec2(0, 0.46f), vec2(0.15f, 0.25f), 0.06f);
            return std::max(std::min(house, chimney), -door);
        });
    } else {  // Shop: a shopping bag
        // Any name other than "Home" gets the bag.
        Glyph(c, [](vec2 p) {
            const float bag = sdf::Box(p, vec2(0, 0.22f), vec2(0.62f, 0.52f), 0.12f);
            const float handle = sdf::Arc(p, vec2(0, -0.3f), 0.3f, kPi, 2 * kPi) - 0.08f;
            // The handle's half circle ends at y = -0.3, right at the bag's top edge. These short
            // stubs of the same thickness carry its ends down into the bag.
            const float legs = std::min(sdf::Capsule(p, vec2(-0.3f, -0.3f), vec2(-0.3f, -0.25f), 0.08f),
                                        sdf::Capsule(p, vec2(0.3f, -0.3f), vec2(0.3f, -0.25f), 0.08f));
            // With a radius of 0.07 the holes are smaller than the 0.11 outline, so they appear as
            // solid dark dots.
            const float holes = std::min(sdf::Circle(p, vec2(-0.3f, -0.12f), 0.07f), sdf::Circle(p, vec2(0.3f, -0.12f), 0.07f));
            // Join first, then cut: subtracting the holes before the union would let the handle's
            // stubs fill them again.
            return std::max(std::min({bag, handle, legs}), -holes);
        });
    }
    return c.ToPicture();
}

}  // namespace

// Registration below builds its names with this function and the next, so a lookup that uses them
// as well keeps matching if a prefix changes.
std::string MapDecorationName(std::string_view name) { return "map/deco/" + std::string(name); }
std::string MapIconName(std::string_view icon) { return "map/icon/" + std::string(icon); }

// Hands over each name with a function that makes the picture, so nothing is drawn by this loop
// itself. Makers that need arguments are wrapped in lambdas, since a maker is called without any.
void ForEachMapPictureMaker(const std::function<void(std::string, engine::PictureLibrary::Maker)>& add) {
    add(std::string(pic::kMapGround), Ground);
    add(std::string(pic::kMapRoad), Road);
    add(std::string(pic::kMapRoadDash), RoadDash);
    // The two buttons share one drawing and differ only in their colour pairs, light before dark,
    // and in the strength of the gloss.
    add(std::string(pic::kMapNodeOpen), [] {
        return Node({Hex(0x7FD8FF), Hex(0x1E5FD0)}, {Hex(0xFFEC9A), Hex(0xCF8614)}, 0.45f);
    });
    add(std::string(pic::kMapNodeLocked), [] {
        return Node({Hex(0xB9BDCB), Hex(0x666C80)}, {Hex(0xD8DCE6), Hex(0x80869A)}, 0.2f);
    });
    add(std::string(pic::kMapGlow), Glow);
    add(std::string(pic::kMapPulse), Pulse);
    add(std::string(pic::kMapSparkle), Sparkle);
    add(std::string(pic::kMapPointer), Pointer);
    add(std::string(pic::kMapFlag), Flag);
    // 130 is the bar alone; the rest of the header's height is its shadow, so the constant has to
    // stay larger than 130 for a shadow to appear. The footer works the same way with 150.
    add(std::string(pic::kMapHeader), [] { return Bar(size::kMapHeaderH, 130, true); });
    add(std::string(pic::kMapFooter), [] { return Bar(size::kMapFooterH, 150, false); });
    // The lambda copies the string view, not its characters, so the names in the table have to
    // outlive the makers.
    for (std::string_view name : kMapDecorations) add(MapDecorationName(name), [name] { return Decoration(name); });
    for (std::string_view icon : kMapIconNames) add(MapIconName(icon), [icon] { return Icon(icon); });
}

}  // namespace art
