// The worlds' pictures on the level map: the scenery of each world's stretch beside the meadow's, the banner
// that opens a world.
#include <array>

#include "art/makers.h"
#include "art/map_pictures.h"
#include "art/world_pictures.h"

namespace art {
namespace {

// Draws map scenery and the world banner as signed-distance shapes painted on a canvas, and hands
// out functions that make them. A picture is built back to front: a soft shadow, then a grown dark
// copy of a shape for its outline, then the shape itself, then details over it, so reordering
// fills changes what hides what. Decoration picks its drawing by name, Banner takes no input, and
// both return a finished picture from a canvas of their own. ForEachWorldPictureMaker pairs each
// picture's library name with its maker, while MapDecorationSetNamed is a separate lookup of a
// scenery set.
constexpr Color kOutline = Hex(0x2A1A3A, 0.95f);

// Called first for each picture, since the shapes painted afterwards must cover the part of the
// shadow beneath them.
void Shadow(Canvas& c, vec2 at, vec2 radii) {
    c.FillSoft([&](vec2 p) { return sdf::Ellipse(p, at, radii); }, Hex(0x10200C, 0.35f), 0.08f);
}

// A shape outlined and shaded from `light` at the upper left to `dark`.
template <class Shape>
void Shaded(Canvas& c, Shape&& shape, Color light, Color dark, float outline = 0.05f) {
    // Subtracting from a signed distance grows the shape by that much. The second fill then covers
    // the middle, leaving only a rim `outline` wide.
    c.Fill([&](vec2 p) { return shape(p) - outline; }, Solid(kOutline), Blend::Over, {}, 2);
    c.Fill(shape, [&](vec2 p, float d) {
        // y grows downwards, so the upper left is bright: at (-0.5, -0.6) this is 0.55 + 0.3 +
        // 0.15 = 1, all `light`; at (0.5, 0.8) it is 0.55 - 0.4 - 0.15 = 0, all `dark`.
        const float lit = Clamp01(0.55f - 0.5f * p.y - 0.3f * p.x);
        // d is negative inside and 0 on the edge, so the darkening starts 0.1 inside the shape and
        // reaches 0.2 at its border.
        return Darken(Mix(dark, light, lit), 0.2f * Smooth(-0.1f, 0.0f, d));
    }, Blend::Over, {}, 2);
}

// Nothing clips a dot to the shape beneath; its centre and radius alone decide whether it stays on
// it.
void Dots(Canvas& c, std::initializer_list<vec2> at, float r, Color color) {
    for (vec2 q : at) c.Fill([&](vec2 p) { return sdf::Circle(p, q, r); }, Solid(color), Blend::Over, {}, 2);
}

// x in [-1, 1], the ground line at y = 1, the top at about -1.2 (as the meadow's scenery).
engine::Picture Decoration(std::string_view name) {
    Canvas c(size::kMapDecoW, size::kMapDecoH);
    const float unit = size::kMapDecoW * 0.5f;
    // Puts the origin at the canvas centre and makes one unit half the width, so the shapes below
    // keep their proportions whatever the picture's size.
    c.SetView(vec2(unit, size::kMapDecoH * 0.5f), unit);
    if (name == "Mushroom") {
        Shadow(c, vec2(0.04f, 1.0f), vec2(0.6f, 0.12f));
        Shaded(c, [](vec2 p) { return sdf::Box(p, vec2(0, 0.55f), vec2(0.2f, 0.45f), 0.12f); }, Hex(0xFFF6E6), Hex(0xC9B59A));
        // The larger of two distances is their intersection: the ellipse is cut flat at y = 0.2,
        // leaving its upper half as the cap. It is drawn after the stalk to cover the stalk's top.
        Shaded(c, [](vec2 p) { return std::max(sdf::Ellipse(p, vec2(0, 0.2f), vec2(0.85f, 0.65f)), p.y - 0.2f); },
               Hex(0xFF6A5A), Hex(0xB3202A));
        Dots(c, {vec2(-0.4f, -0.05f), vec2(0.1f, -0.3f), vec2(0.45f, 0.0f), vec2(-0.05f, 0.05f)}, 0.1f, Hex(0xFFF8F0));
    } else if (name == "Coral") {
        Shadow(c, vec2(0.04f, 1.0f), vec2(0.65f, 0.12f));
        // The smallest distance joins the branches into one shape, so a single outline runs round
        // them all with no lines where they meet. Each branch starts on the trunk or at the end of
        // another branch.
        auto coral = [](vec2 p) {
            float d = sdf::Capsule(p, vec2(0, 1.0f), vec2(0, 0.1f), 0.13f);
            d = std::min(d, sdf::Capsule(p, vec2(0, 0.55f), vec2(-0.5f, -0.2f), 0.11f));
            d = std::min(d, sdf::Capsule(p, vec2(-0.5f, -0.2f), vec2(-0.55f, -0.7f), 0.1f));
            d = std::min(d, sdf::Capsule(p, vec2(0, 0.4f), vec2(0.5f, -0.35f), 0.11f));
            d = std::min(d, sdf::Capsule(p, vec2(0.5f, -0.35f), vec2(0.7f, -0.8f), 0.09f));
            return std::min(d, sdf::Capsule(p, vec2(0, 0.1f), vec2(0.1f, -0.9f), 0.11f));
        };
        Shaded(c, coral, Hex(0xFF9A8A), Hex(0xD2405A));
        // The dots sit on the three branch tips, with a radius below the thinnest tip's 0.09, so
        // each stays inside its branch.
        Dots(c, {vec2(-0.55f, -0.7f), vec2(0.7f, -0.8f), vec2(0.1f, -0.9f)}, 0.08f, Hex(0xFFE0D8));
    } else if (name == "Kelp") {
        Shadow(c, vec2(0, 1.0f), vec2(0.5f, 0.1f));
        for (int k = 0; k < 3; ++k) {
            // Blades stand at x = -0.45, 0 and 0.45. The middle one is 2.05 high against 1.7, so
            // its tip is at y = -1.05 and the others' at -0.7.
            const float x0 = -0.45f + 0.45f * static_cast<float>(k), h = 1.7f + 0.35f * static_cast<float>(k % 2);
            auto blade = [=](vec2 p) {
                // t runs from 0 at the ground to 1 at the tip; it drives both the sway and the
                // taper.
                const float t = Clamp01((1.0f - p.y) / h);
                const float x = x0 + 0.15f * std::sin(t * 6.0f + static_cast<float>(k));
                // The half-width narrows from 0.11 at the ground to 0.033 at the tip; the other
                // two terms cut the blade off at the ground and at its height.
                return std::max(std::abs(p.x - x) - 0.11f * (1.0f - 0.7f * t), std::max(p.y - 1.0f, 1.0f - h - p.y));
            };
            Shaded(c, blade, Hex(0x8EE07A), Hex(0x2A7A4A), 0.04f);
        }
    } else if (name == "Shell") {
        Shadow(c, vec2(0.03f, 1.0f), vec2(0.7f, 0.12f));
        auto shell = [](vec2 p) { return std::max(sdf::Ellipse(p, vec2(0, 0.95f), vec2(0.75f, 0.7f)), p.y - 0.95f); };
        Shaded(c, shell, Hex(0xFFE6D0), Hex(0xE09A78));
        for (int k = -2; k <= 2; ++k) {
            const vec2 tip(0.3f * static_cast<float>(k), 0.35f);
            // The ribs fan out from the middle of the base. Outer ones overshoot, for k = 2 to
            // (0.96, 0.31) while the shell is only 0.75 wide each side, so the intersection with
            // the shell trims them.
            c.Fill([&](vec2 p) { return std::max(sdf::Segment(p, vec2(0, 0.95f), tip * 1.6f + vec2(0, -0.25f)) - 0.025f, shell(p)); },
                   Solid(Hex(0xC07050, 0.8f)), Blend::Over, {}, 2);
        }
    } else if (name == "Lollipop") {
        Shadow(c, vec2(0.03f, 1.0f), vec2(0.45f, 0.1f));
        Shaded(c, [](vec2 p) { return sdf::Capsule(p, vec2(0, 1.0f), vec2(0, -0.2f), 0.07f); }, Hex(0xFFFFFF), Hex(0xC8C0D0));
        auto candy = [](vec2 p) { return sdf::Circle(p, vec2(0, -0.5f), 0.62f); };
        c.Fill([&](vec2 p) { return candy(p) - 0.05f; }, Solid(kOutline), Blend::Over, {}, 2);
        c.Fill(candy, [](vec2 p, float) {
            const vec2 q = p - vec2(0, -0.5f);
            // The angle's factor gives two arms and must stay a whole number: atan2 jumps by a
            // full turn at the left, which becomes two whole sine periods and leaves no seam. The
            // length term winds the arms into a spiral.
            const float swirl = 0.5f + 0.5f * std::sin(std::atan2(q.y, q.x) * 2.0f + glm::length(q) * 14.0f);
            return Mix(Hex(0xFF4F8E), Hex(0xFFF4FA), Smooth(0.4f, 0.6f, swirl));
        }, Blend::Over, {}, 2);
    } else if (name == "Gumdrop") {
        Shadow(c, vec2(0.03f, 1.0f), vec2(0.65f, 0.12f));
        auto drop = [](vec2 p) { return std::max(sdf::Ellipse(p, vec2(0, 0.98f), vec2(0.62f, 0.9f)), p.y - 0.98f); };
        Shaded(c, drop, Hex(0x9BF0B0), Hex(0x2EA860));
        Dots(c, {vec2(-0.25f, 0.3f), vec2(0.2f, 0.5f), vec2(0.0f, 0.1f), vec2(0.35f, 0.2f), vec2(-0.35f, 0.65f)}, 0.045f,
             Hex(0xFFFFFF, 0.9f));
    } else if (name == "SnowPine") {
        Shadow(c, vec2(0.05f, 1.02f), vec2(0.5f, 0.12f));
        c.Fill([](vec2 p) { return sdf::Capsule(p, vec2(0, 1.0f), vec2(0, 0.6f), 0.1f); }, Solid(Hex(0x6A4A30)), Blend::Over, {}, 2);
        auto tiers = [](vec2 p) {
            float d = 1e9f;
            for (int i = 0; i < 3; ++i) {
                // Tops are at -1.12, -0.62 and -0.12 with half-widths 0.45, 0.62 and 0.79. Each
                // tier is 0.72 high but only 0.5 below the last, so neighbours overlap by 0.22 and
                // no gap shows.
                const float top = -1.12f + 0.5f * static_cast<float>(i), w = 0.45f + 0.17f * static_cast<float>(i);
                const std::array<vec2, 3> v = {vec2(0, top), vec2(w, top + 0.72f), vec2(-w, top + 0.72f)};
                d = std::min(d, sdf::Polygon(p, v.data(), 3) - 0.06f);
            }
            return d;
        };
        Shaded(c, tiers, Hex(0x4E9A7A), Hex(0x1A5A48));
        // Snow on each tier's upper half.
        c.Fill([&](vec2 p) {
            float d = 1e9f;
            for (int i = 0; i < 3; ++i) {
                const float top = -1.12f + 0.5f * static_cast<float>(i);
                d = std::min(d, std::max(tiers(p), p.y - top - 0.32f - 0.04f * std::sin(p.x * 20.0f)));
            }
            return d;
        }, VerticalGradient(-1.1f, 0.5f, Hex(0xFFFFFF), Hex(0xD6E8F6)), Blend::Over, {}, 2);
    } else if (name == "Crystal") {
        Shadow(c, vec2(0.04f, 1.0f), vec2(0.6f, 0.12f));
        const std::array<std::array<vec2, 4>, 3> shards = {{
            {vec2(-0.15f, 1.0f), vec2(-0.3f, 0.0f), vec2(-0.05f, -0.9f), vec2(0.15f, 0.0f)},
            {vec2(0.05f, 1.0f), vec2(0.25f, 0.2f), vec2(0.6f, -0.3f), vec2(0.5f, 1.0f)},
            {vec2(-0.7f, 1.0f), vec2(-0.65f, 0.4f), vec2(-0.35f, 0.0f), vec2(-0.25f, 1.0f)},
        }};
        for (const auto& s : shards) {
            auto shard = [&](vec2 p) { return sdf::Polygon(p, s.data(), 4); };
            c.Fill([&](vec2 p) { return shard(p) - 0.04f; }, Solid(kOutline), Blend::Over, {}, 2);
            c.Fill(shard, [](vec2 p, float d) {
                const float facet = 0.5f + 0.5f * std::sin(p.x * 9.0f + p.y * 3.0f);
                // Unlike Shaded, this brightens towards the edge, by up to 0.35 where a facet
                // stripe is at its brightest, for a glassy rim.
                return Lighten(Mix(Hex(0x6FD8FF), Hex(0x3A6FD8), Clamp01(p.y * 0.5f + 0.5f)), 0.25f * facet * Smooth(-0.15f, 0.0f, d) + 0.1f * facet);
            }, Blend::Over, {}, 2);
        }
    } else if (name == "LavaRock") {
        Shadow(c, vec2(0.06f, 0.98f), vec2(0.7f, 0.14f));
        // Static so that the lambda below can use it without a capture.
        static const std::array<vec2, 6> rock = {vec2(-0.7f, 1.0f), vec2(-0.6f, 0.35f), vec2(-0.15f, 0.0f),
                                                 vec2(0.4f, 0.15f), vec2(0.72f, 0.6f), vec2(0.65f, 1.0f)};
        auto shape = [](vec2 p) { return sdf::Polygon(p, rock.data(), 6) - 0.05f; };
        Shaded(c, shape, Hex(0x5A4450), Hex(0x241820));
        // Glowing cracks.
        for (const auto& crack : {std::pair(vec2(-0.45f, 0.9f), vec2(-0.1f, 0.35f)), std::pair(vec2(-0.1f, 0.35f), vec2(0.35f, 0.5f)),
                                  std::pair(vec2(0.2f, 0.95f), vec2(0.35f, 0.5f))}) {
            const vec2 a = crack.first, b = crack.second;  // named copies: a lambda may not capture a structured binding in every compiler
            // The cracks share the points (-0.1, 0.35) and (0.35, 0.5), so they read as one
            // branching line; the intersection keeps their glow within the rock.
            c.Fill([&](vec2 p) { return std::max(sdf::Segment(p, a, b) - 0.035f, shape(p)); }, Solid(Hex(0xFF8A2A)), Blend::Over, {}, 2);
        }
    } else {  // DeadTree
        // Any name not matched above ends here too, so a misspelt or new name draws a dead tree
        // instead of failing.
        Shadow(c, vec2(0.05f, 1.02f), vec2(0.55f, 0.12f));
        auto tree = [](vec2 p) {
            float d = sdf::Capsule(p, vec2(0, 1.0f), vec2(0.05f, -0.3f), 0.12f);
            d = std::min(d, sdf::Capsule(p, vec2(0.03f, 0.1f), vec2(-0.55f, -0.45f), 0.07f));
            d = std::min(d, sdf::Capsule(p, vec2(-0.55f, -0.45f), vec2(-0.6f, -0.85f), 0.05f));
            d = std::min(d, sdf::Capsule(p, vec2(0.04f, -0.1f), vec2(0.5f, -0.6f), 0.07f));
            d = std::min(d, sdf::Capsule(p, vec2(0.5f, -0.6f), vec2(0.75f, -0.7f), 0.04f));
            return std::min(d, sdf::Capsule(p, vec2(0.05f, -0.3f), vec2(-0.05f, -1.0f), 0.06f));
        };
        Shaded(c, tree, Hex(0x7A6058), Hex(0x2E2024));
    }
    return c.ToPicture();
}

// A ribbon across with its tails folded behind, shaded grey so that a tint gives it its world's colour.
engine::Picture Banner() {
    Canvas c(size::kWorldBannerW, size::kWorldBannerH);
    const float unit = size::kWorldBannerW * 0.5f;
    c.SetView(vec2(unit, size::kWorldBannerH * 0.5f), unit);  // x in [-1, 1], y in [-0.31, 0.31]
    c.FillSoft([](vec2 p) { return sdf::Box(p, vec2(0.02f, 0.05f), vec2(0.8f, 0.18f), 0.04f); }, Hex(0x000000, 0.35f), 0.05f);
    for (float side : {-1.0f, 1.0f}) {
        // `side` mirrors the tail. The third point, pulled in to 0.88, cuts the notch; the inner
        // edge at 0.72 lies under the face, which reaches 0.78 and is painted later.
        const std::array<vec2, 5> tail = {vec2(side * 0.72f, -0.08f), vec2(side * 0.98f, -0.08f), vec2(side * 0.88f, 0.07f),
                                          vec2(side * 0.98f, 0.22f), vec2(side * 0.72f, 0.22f)};
        auto shape = [&](vec2 p) { return sdf::Polygon(p, tail.data(), 5); };
        c.Fill([&](vec2 p) { return shape(p) - 0.02f; }, Solid(kOutline), Blend::Over, {}, 2);
        c.Fill(shape, Solid(Hex(0x9A9AA6)), Blend::Over, {}, 2);
    }
    auto face = [](vec2 p) {
        // Bends the ribbon by shifting the point before measuring a straight box: the middle is
        // raised by 0.03 and the ends hardly move.
        const vec2 q(p.x, p.y + 0.03f * std::cos(p.x * 2.2f));
        return sdf::Box(q, vec2(0, 0.0f), vec2(0.78f, 0.17f), 0.03f);
    };
    c.Fill([&](vec2 p) { return face(p) - 0.025f; }, Solid(kOutline), Blend::Over, {}, 2);
    c.Fill(face, [](vec2 p, float d) {
        const float t = Clamp01((p.y + 0.2f) / 0.4f);
        return Darken(Mix(Hex(0xFFFFFF), Hex(0xB8B8C4), t), 0.15f * Smooth(-0.03f, 0.0f, d));
    }, Blend::Over, {}, 2);
    // A gold stitch along both edges.
    for (float y : {-0.135f, 0.135f})
        c.Fill([&](vec2 p) {
            // The same bend as in `face`; change both together or the stitches leave the ribbon's
            // edges.
            const vec2 q(p.x, p.y + 0.03f * std::cos(p.x * 2.2f));
            // Negative within 0.016 of the middle of each 0.06 period, giving dashes 0.032 long
            // with gaps of 0.028. At x = 0 the remainder is 0.04, so the result is -0.006 and a
            // dash covers the centre.
            const float dash = std::abs(std::fmod(std::abs(q.x) + 10.0f, 0.06f) - 0.03f) - 0.016f;
            return std::max(std::max(std::abs(q.y - y) - 0.008f, dash), std::abs(q.x) - 0.74f);
        }, Solid(Hex(0xFFE28A, 0.9f)), Blend::Over, {}, 2);
    return c.ToPicture();
}

}  // namespace

// An unknown name gets the first set, so the list must not be empty. The reference is to the
// list's own entry, not a copy.
const MapDecorationSet& MapDecorationSetNamed(std::string_view name) {
    for (const MapDecorationSet& set : kMapDecorationSetList)
        if (set.name == name) return set;
    return kMapDecorationSetList.front();
}

void ForEachWorldPictureMaker(const std::function<void(std::string, engine::PictureLibrary::Maker)>& add) {
    // The maker holds its own copy of the view, as the loop variable is gone by the time it may
    // run; the characters themselves are not copied and must outlive it. Decoration takes the bare
    // name, not the library name.
    for (std::string_view name : kWorldDecorations) add(MapDecorationName(name), [name] { return Decoration(name); });
    add(std::string(pic::kWorldBanner), Banner);
}

}  // namespace art
