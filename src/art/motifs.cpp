// Motifs shared by balls, icons and items: symbols, a bomb, a bolt, arrows, gems, coins, hearts and stars.
#include <array>
#include <glm/vec3.hpp>

#include "art/makers.h"

namespace art {
namespace {

// Points from the surface toward the light: left, up (y grows downward on the canvas) and out
// toward the viewer. It is unit length, so its dot product with a unit normal is a cosine, which
// the thresholds in DrawShine rely on.
const glm::vec3 kLight = glm::normalize(glm::vec3(-0.45f, -0.6f, 0.66f));

// Takes an offset from the centre measured in radii and lifts it onto the front of a unit sphere:
// q = (0.6, 0) gives z = 0.8. Samples just past the rim have a dot product above 1, and the clamp
// turns those into z = 0 instead of the square root of a negative number.
glm::vec3 SphereNormal(vec2 q) {
    const float z = std::sqrt(std::max(0.0f, 1.0f - glm::dot(q, q)));
    return {q.x, q.y, z};
}

// The outline of a shape first (soft, a little larger), then its fill.
template <class Sdf, class Paint>
void OutlinedFill(Canvas& c, Sdf&& shape, Paint&& paint, Color outline, float width, Rect bounds) {
    // A fully transparent outline colour is how a caller asks for no outline; the pass is then
    // skipped.
    if (outline.a > 0) {
        // Distances are negative inside a shape, so subtracting the width pushes the edge outward
        // by that much. The bounds grow by the same amount; callers therefore pass bounds that fit
        // the shape, with some room for the soft edge.
        c.FillSoft([&](vec2 p) { return shape(p) - width; }, outline, width * 0.6f, Blend::Over, bounds.Grown(width));
    }
    // Painted second, the fill hides the inner part of the larger silhouette and leaves just a rim
    // of it showing.
    c.Fill(shape, paint, Blend::Over, bounds, 2);
}

}  // namespace

// Shades the ball by how far each point faces the viewer, so the result is the same in every
// direction around the centre. The directional light comes from DrawShine. The radius must not be
// zero, because offsets are divided by it.
void DrawBody(Canvas& c, vec2 at, float r, Color base) {
    c.Fill([&](vec2 p) { return sdf::Circle(p, at, r); },
           [&](vec2 p, float) {
               const vec2 q = (p - at) / r;
               const float r2 = glm::dot(q, q);
               const float nz = std::sqrt(std::max(0.0f, 1.0f - r2));
               // Brightness runs from 0.6 of the base at the rim to 1.1 at the centre. The
               // exponent below 1 keeps the middle broad and bright: at nz = 0.5, which is already
               // 0.87 of the way out, the factor is still about 0.93.
               Color col = Scale(base, 0.6f + 0.5f * std::pow(nz, 0.6f));
               col = Lighten(col, 0.12f * nz * nz * nz);
               // The extra darkening begins at 0.72 of the radius and grows to the rim, which
               // gives the ball a defined edge on light backgrounds.
               col = Darken(col, 0.35f * Smooth(0.72f, 1.0f, std::sqrt(r2)));
               return col;
           },
           Blend::Over, Rect::Around(at, r), 2);
}

// Adds only translucent layers and no base colour, so it can gloss whatever was painted before it.
// With Blend::Atop the layers stay within the pixels already covered, which is why DrawLitSphere
// and DrawCoin call it after their own fills.
void DrawShine(Canvas& c, vec2 at, float r, Blend blend) {
    const float pxPerR = r * c.PxPerUnit();
    const float edge = std::max(0.015f, 1.0f / pxPerR);
    // Broad light and shade: lighter toward the light, darker on the far side.
    c.Fill([&](vec2 p) { return sdf::Circle(p, at, r) + edge; },
           [&](vec2 p, float) {
               const glm::vec3 n = SphereNormal((p - at) / r);
               const float s = glm::dot(n, kLight);
               // The shade fades in as s drops below 0.45 and is strongest from -0.55 down. White
               // starts only above 0.55, so both alphas are zero between the two limits and no
               // seam shows where the branch changes. Keep that gap when tuning either side.
               if (s < 0.45f) return Color{0.02f, 0.02f, 0.08f, 0.55f * Smooth(0.45f, -0.55f, s)};
               return Color{1, 1, 1, 0.22f * Smooth(0.55f, 1.0f, s)};
           },
           blend, Rect::Around(at, r));
    // Bounce light along the lower right rim.
    c.Fill([&](vec2 p) { return sdf::Circle(p, at, r) + edge; },
           [&](vec2 p, float) {
               const vec2 q = (p - at) / r;
               // Two masks multiplied: one selects a band near the rim, the other the direction
               // (0.6, 0.8), a unit vector to the lower right, roughly opposite the light. At the
               // centre both are zero, so the bounce never reaches the middle of the ball.
               const float rim = Smooth(0.72f, 0.93f, glm::length(q)) * Smooth(0.2f, 0.8f, glm::dot(q, vec2(0.6f, 0.8f)));
               return Color{0.85f, 0.92f, 1.0f, 0.28f * rim};
           },
           blend, Rect::Around(at, r));
    // The soft window highlight and its sharp core.
    const vec2 hc = at + r * vec2(-0.34f, -0.42f);
    // The sample point is turned about the highlight's centre, which tilts the ellipse without
    // needing a rotated shape. The core below uses the same angle so that the two stay parallel.
    c.FillSoft([&](vec2 p) { return sdf::Ellipse(Rotate(p - hc, 0.7f), vec2(0), r * vec2(0.34f, 0.2f)); },
               Color{1, 1, 1, 0.55f}, 0.16f * r, blend, Rect::Around(hc, r * 0.4f));
    const vec2 sc = at + r * vec2(-0.38f, -0.46f);
    // Smaller, more opaque and with a tighter falloff than the window, and set slightly further
    // toward the light.
    c.FillSoft([&](vec2 p) { return sdf::Ellipse(Rotate(p - sc, 0.7f), vec2(0), r * vec2(0.13f, 0.07f)); },
               Color{1, 1, 1, 0.95f}, 0.05f * r, blend, Rect::Around(sc, r * 0.2f));
}

// The body has to come first: the shine is blended atop it and needs covered pixels to tint.
void DrawLitSphere(Canvas& c, vec2 at, float r, Color base) {
    DrawBody(c, at, r, base);
    DrawShine(c, at, r, Blend::Atop);
}

// Out-of-range indices are clamped instead of rejected: -1 gives the heart and 9 gives the plus.
// The moon is not in this table, so it has to be asked for by name.
Symbol NormalBallSymbol(int colorIndex) {
    static constexpr std::array<Symbol, 6> kSymbols = {Symbol::Heart, Symbol::Triangle, Symbol::Ring,
                                                       Symbol::Star,  Symbol::Square,   Symbol::Plus};
    return kSymbols[static_cast<size_t>(std::clamp(colorIndex, 0, 5))];
}

void DrawSymbol(Canvas& c, Symbol symbol, vec2 at, float size, Color outline) {
    // Both point lists are built once here, outside the distance function, because that function
    // runs for every sample.
    const std::vector<vec2> tri = RegularPolygon(vec2(0, 0.12f), 0.98f, 3);
    const std::vector<vec2> star = StarPoints(vec2(0, 0.06f), 1.05f, 0.46f, 5);
    auto unit = [&](vec2 q) -> float {
        switch (symbol) {
            case Symbol::Heart: return sdf::Heart(q, vec2(0, 0.02f), 0.8f);
            // Subtracting a constant from a polygon's distance grows it and rounds its corners;
            // the star does the same with a smaller amount.
            case Symbol::Triangle: return sdf::Polygon(q, tri) - 0.1f;
            case Symbol::Ring: return sdf::Ring(q, vec2(0), 0.68f, 0.24f);
            case Symbol::Star: return sdf::Polygon(q, star) - 0.05f;
            case Symbol::Square: return sdf::Box(q, vec2(0), vec2(0.7f), 0.16f);
            case Symbol::Plus:
                return std::min(sdf::Box(q, vec2(0), vec2(0.92f, 0.3f), 0.1f), sdf::Box(q, vec2(0), vec2(0.3f, 0.92f), 0.1f));
            case Symbol::Moon:
                // The second disc is cut away toward the upper right, leaving a crescent that is
                // thickest at the lower left.
                return sdf::Subtract(sdf::Circle(q, vec2(0), 0.85f), sdf::Circle(q, vec2(0.42f, -0.26f), 0.72f));
        }
        // Reached only by a value outside the cases above. A positive distance everywhere means
        // outside, so nothing is filled.
        return 1.0f;
    };
    // Each symbol is defined around the origin at unit size. The result is multiplied by size to
    // turn it back into canvas distance, as the outline width is in canvas units: at size 50, a
    // unit distance of 0.1 becomes 5, which lies within the outline of 6.
    auto shape = [&](vec2 p) { return unit((p - at) / size) * size; };
    OutlinedFill(c, shape, VerticalGradient(at.y - size, at.y + size, Color{1, 1, 1, 1}, Hex(0xE4ECF8)), outline,
                 0.12f * size, Rect::Around(at, size * 1.3f));
}

// Paints from back to front: fuse, dark halo, ball, cap, spark. The radius is that of the ball
// alone. The fuse tip sits 1.12 r to the right and 1.2 r above the centre and the spark reaches up
// to 0.3 r beyond it, so leave about 1.5 r of room above, plus some for the glow.
void DrawBomb(Canvas& c, vec2 at, float r) {
    // Fuse first so the cap covers its root.
    const vec2 root = at + r * vec2(0.52f, -0.78f);
    const vec2 tip = at + r * vec2(1.12f, -1.2f);
    const vec2 ctrl = at + r * vec2(0.62f, -1.38f);
    std::array<vec2, 9> fuse;
    // Samples a quadratic Bezier curve at nine evenly spaced values of t, giving eight straight
    // pieces. The first point is exactly the root and the last exactly the tip; at i = 4, t is 0.5
    // and the weights are 0.25, 0.5 and 0.25.
    for (size_t i = 0; i < fuse.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(fuse.size() - 1);
        fuse[i] = (1 - t) * (1 - t) * root + 2 * t * (1 - t) * ctrl + t * t * tip;
    }
    auto fuseSdf = [&](vec2 p) {
        float d = 1e9f;
        // The nearest piece decides the distance, so the pieces join into one continuous cord; the
        // subtraction afterwards gives it its half thickness.
        for (size_t i = 0; i + 1 < fuse.size(); ++i) d = std::min(d, sdf::Segment(p, fuse[i], fuse[i + 1]));
        return d - 0.065f * r;
    };
    // The control point rises 0.18 r above the tip, so the curve may bulge out of the box spanned
    // by its ends. The margin covers that bulge as well as the cord's thickness and outline.
    const Rect fuseBox = Rect::Spanning(root, tip).Grown(0.4f * r);
    c.FillSoft([&](vec2 p) { return fuseSdf(p) - 0.03f * r; }, Hex(0x2A1A0C, 0.8f), 0.02f * r, Blend::Over, fuseBox);
    // The cord darkens to the right from its root. The tip is 0.6 r further right, so it gets 60
    // percent of the darker colour.
    c.Fill(fuseSdf, [&](vec2 p, float) { return Mix(Hex(0xE2B77A), Hex(0x9C6B36), Clamp01((p.x - root.x) / r)); },
           Blend::Over, fuseBox, 2);

    // A disc the size of the ball, of which only the soft edge remains visible once the ball is
    // painted over it.
    c.FillSoft([&](vec2 p) { return sdf::Circle(p, at, r); }, Hex(0x000000, 0.35f), 0.06f * r);
    DrawLitSphere(c, at, r, Hex(0x343845));
    // Cap.
    const vec2 cap = at + r * vec2(0.5f, -0.74f);
    auto capSdf = [&](vec2 p) { return sdf::Box(Rotate(p - cap, -0.6f), vec2(0), r * vec2(0.24f, 0.15f), 0.05f * r); };
    // The cap comes after the ball and the fuse so that it overlaps both the ball's edge and the
    // start of the cord.
    c.FillSoft([&](vec2 p) { return capSdf(p) - 0.02f * r; }, Hex(0x101218, 0.8f), 0.02f * r, Blend::Over,
               Rect::Around(cap, r * 0.4f));
    c.Fill(capSdf, VerticalGradient(cap.y - 0.2f * r, cap.y + 0.2f * r, Hex(0xC9D1DC), Hex(0x5E6675)), Blend::Over,
           Rect::Around(cap, r * 0.35f), 2);
    // Spark.
    c.FillSoft([&](vec2 p) { return sdf::Circle(p, tip, 0.08f * r); }, Hex(0xFFB02E, 0.9f), 0.22f * r, Blend::Add);
    const std::vector<vec2> star = StarPoints(tip, 0.3f * r, 0.07f * r, 4, 0.3f);
    c.Fill([&](vec2 p) { return sdf::Polygon(p, star); }, Solid(Hex(0xFFF6C8)), Blend::Over, Rect::Around(tip, 0.35f * r), 2);
    // The white core goes on last so that it stays bright in the middle of the star and its glow.
    c.FillSoft([&](vec2 p) { return sdf::Circle(p, tip, 0.05f * r); }, Hex(0xFFFFFF), 0.04f * r);
}

void DrawBolt(Canvas& c, vec2 at, float size, Color fill, Color outline) {
    static constexpr std::array<vec2, 7> kBolt = {vec2(0.35f, -1.0f), vec2(-0.45f, 0.15f), vec2(0.0f, 0.15f),
                                                  vec2(-0.3f, 1.0f),  vec2(0.55f, -0.22f), vec2(0.08f, -0.22f),
                                                  vec2(0.66f, -1.0f)};
    std::array<vec2, 7> v;
    // The table spans x from -0.45 to 0.66, which is off centre. The shift makes it -0.53 to 0.58,
    // so the bolt sits nearly centred on the given point.
    for (size_t i = 0; i < v.size(); ++i) v[i] = at + size * (kBolt[i] + vec2(-0.08f, 0));
    auto shape = [&](vec2 p) { return sdf::Polygon(p, v.data(), 7) - 0.03f * size; };
    OutlinedFill(c, shape, VerticalGradient(at.y - size, at.y + size, Lighten(fill, 0.5f), fill), outline, 0.1f * size,
                 Rect::Around(at, size * 1.2f));
}

void DrawArrow(Canvas& c, vec2 at, vec2 dir, float size, Color fill, Color outline) {
    const vec2 side(-dir.y, dir.x);
    const vec2 tip = at + dir * size;
    const vec2 base = at + dir * (size * 0.05f);
    const std::array<vec2, 3> head = {tip, base + side * (0.62f * size), base - side * (0.62f * size)};
    auto shape = [&](vec2 p) {
        // The shaft runs on past the head's base, from 0.05 to 0.2 of the size, so the two parts
        // overlap and the union has no gap.
        const float shaft = sdf::Capsule(p, at - dir * (0.9f * size), at + dir * (0.2f * size), 0.2f * size);
        return std::min(shaft, sdf::Polygon(p, head.data(), 3) - 0.05f * size);
    };
    OutlinedFill(c, shape, VerticalGradient(at.y - size, at.y + size, Lighten(fill, 0.4f), fill), outline, 0.12f * size,
                 Rect::Around(at, size * 1.3f));
}

// Joins a disc low down with a triangle that points up. The triangle's base corners, 0.56 from the
// middle, fall just inside the disc, which is about 0.587 wide to each side at that height, so no
// corners stick out. The smooth union rounds off the remaining crease.
void DrawDrop(Canvas& c, vec2 at, float size, Color fill, Color outline) {
    const std::array<vec2, 3> point = {at + size * vec2(0, -1.0f), at + size * vec2(0.56f, 0.12f),
                                       at + size * vec2(-0.56f, 0.12f)};
    auto shape = [&](vec2 p) {
        return sdf::SmoothUnion(sdf::Circle(p, at + size * vec2(0, 0.32f), 0.62f * size), sdf::Polygon(p, point.data(), 3),
                                0.12f * size);
    };
    OutlinedFill(c, shape, VerticalGradient(at.y - size, at.y + size, Lighten(fill, 0.35f), fill), outline, 0.12f * size,
                 Rect::Around(at, size * 1.3f));
    const vec2 h = at + size * vec2(-0.25f, 0.2f);
    c.FillSoft([&](vec2 p) { return sdf::Ellipse(Rotate(p - h, 0.5f), vec2(0), size * vec2(0.09f, 0.18f)); },
               Color{1, 1, 1, 0.8f}, 0.04f * size);
}

void DrawClock(Canvas& c, vec2 at, float r) {
    c.FillSoft([&](vec2 p) { return sdf::Circle(p, at, r * 1.04f); }, Hex(0x1B1D26, 0.7f), 0.05f * r);
    c.Fill([&](vec2 p) { return sdf::Circle(p, at, r); },
           [&](vec2 p, float d) {
               const Color face = Mix(Hex(0xFFFFFF), Hex(0xD8DEE8), Clamp01((p.y - at.y) / r * 0.5f + 0.5f));
               // The second argument is the signed distance, so values above -0.12 r are the
               // outermost band. This gives the red rim and the face in one fill.
               return d > -0.12f * r ? Hex(0xC7352B) : face;
           },
           Blend::Over, Rect::Around(at, r), 2);
    for (int i = 0; i < 12; ++i) {
        // Angle 0 points right, and since y grows downward the marks proceed clockwise. Every
        // third mark, which falls at 3, 6, 9 and 12, is twice as long and extends inward from 0.78
        // r to 0.58 r, while the others stop at 0.68 r.
        const float a = 2 * kPi * static_cast<float>(i) / 12.0f;
        const vec2 dir(std::cos(a), std::sin(a));
        const float len = (i % 3 == 0) ? 0.2f : 0.1f;
        c.Fill([&](vec2 p) { return sdf::Capsule(p, at + dir * (0.78f * r), at + dir * ((0.78f - len) * r), 0.035f * r); },
               Solid(Hex(0x30343F)), Blend::Over, Rect::Around(at, r), 2);
    }
    // The hands are fixed and read just after ten: the short one points to the upper left, the
    // long one almost straight up.
    const vec2 hour = at + r * vec2(-0.3f, -0.2f), minute = at + r * vec2(0.05f, -0.62f);
    c.Fill([&](vec2 p) { return sdf::Capsule(p, at, hour, 0.07f * r); }, Solid(Hex(0x22252E)), Blend::Over,
           Rect::Around(at, r), 2);
    c.Fill([&](vec2 p) { return sdf::Capsule(p, at, minute, 0.05f * r); }, Solid(Hex(0x22252E)), Blend::Over,
           Rect::Around(at, r), 2);
    // Painted last to cover the point where the two hands meet.
    c.Fill([&](vec2 p) { return sdf::Circle(p, at, 0.1f * r); }, Solid(Hex(0xC7352B)), Blend::Over, Rect::Around(at, r), 2);
}

void DrawPauseBars(Canvas& c, vec2 at, float size, Color fill, Color outline) {
    // Taking the smaller distance merges both bars into one shape, so they share a single outline
    // pass and neither outline can fall on the other bar's fill.
    auto shape = [&](vec2 p) {
        return std::min(sdf::Box(p, at + size * vec2(-0.38f, 0), size * vec2(0.22f, 0.8f), 0.1f * size),
                        sdf::Box(p, at + size * vec2(0.38f, 0), size * vec2(0.22f, 0.8f), 0.1f * size));
    };
    OutlinedFill(c, shape, VerticalGradient(at.y - size, at.y + size, Lighten(fill, 0.4f), fill), outline, 0.12f * size,
                 Rect::Around(at, size * 1.3f));
}

void DrawRewind(Canvas& c, vec2 at, float size, Color fill, Color outline) {
    // Both triangles point left. The second one's tip, at -0.05, reaches behind the first one's
    // back edge at 0, so they touch and are outlined as one shape.
    const std::array<vec2, 3> a = {at + size * vec2(-0.95f, 0), at + size * vec2(0.0f, -0.72f), at + size * vec2(0.0f, 0.72f)};
    const std::array<vec2, 3> b = {at + size * vec2(-0.05f, 0), at + size * vec2(0.9f, -0.72f), at + size * vec2(0.9f, 0.72f)};
    auto shape = [&](vec2 p) {
        return std::min(sdf::Polygon(p, a.data(), 3), sdf::Polygon(p, b.data(), 3)) - 0.08f * size;
    };
    OutlinedFill(c, shape, VerticalGradient(at.y - size, at.y + size, Lighten(fill, 0.4f), fill), outline, 0.12f * size,
                 Rect::Around(at, size * 1.3f));
}

void DrawRuby(Canvas& c, vec2 at, float size) {
    // One flat face of the gem. Only the first n corners count; the triangles fill the fourth slot
    // with an empty point.
    struct Facet {
        std::array<vec2, 4> v;
        int n;
        uint32_t color;
    };
    // Neighbouring faces repeat the same corner values, and together they cover the outline below
    // exactly. Moving a corner means changing it in each face that uses it and, if it lies on the
    // edge, in kOutline as well. In each row the right face is the darkest, in keeping with a
    // light from the left.
    static constexpr std::array<Facet, 6> kFacets = {{
        {{vec2(-0.6f, -0.62f), vec2(-0.28f, -0.62f), vec2(-0.46f, -0.14f), vec2(-1.0f, -0.14f)}, 4, 0xFF8DB0},
        {{vec2(-0.28f, -0.62f), vec2(0.28f, -0.62f), vec2(0.46f, -0.14f), vec2(-0.46f, -0.14f)}, 4, 0xFF4F84},
        {{vec2(0.28f, -0.62f), vec2(0.6f, -0.62f), vec2(1.0f, -0.14f), vec2(0.46f, -0.14f)}, 4, 0xD3145A},
        {{vec2(-1.0f, -0.14f), vec2(-0.46f, -0.14f), vec2(0.0f, 0.95f), vec2()}, 3, 0xC0104D},
        {{vec2(-0.46f, -0.14f), vec2(0.46f, -0.14f), vec2(0.0f, 0.95f), vec2()}, 3, 0xE8205F},
        {{vec2(0.46f, -0.14f), vec2(1.0f, -0.14f), vec2(0.0f, 0.95f), vec2()}, 3, 0x8C0836},
    }};
    static constexpr std::array<vec2, 5> kOutline = {vec2(-0.6f, -0.62f), vec2(0.6f, -0.62f), vec2(1.0f, -0.14f),
                                                     vec2(0.0f, 0.95f), vec2(-1.0f, -0.14f)};
    std::array<vec2, 5> outline;
    for (size_t i = 0; i < outline.size(); ++i) outline[i] = at + size * kOutline[i];
    const Rect box = Rect::Around(at, size * 1.2f);
    // A dark, slightly enlarged silhouette under all the faces, which remains visible as the gem's
    // outline.
    c.FillSoft([&](vec2 p) { return sdf::Polygon(p, outline.data(), 5) - 0.09f * size; }, Hex(0x4A0320, 0.95f),
               0.05f * size, Blend::Over, box);
    for (const Facet& f : kFacets) {
        std::array<vec2, 4> v;
        // Converts only the corners in use; the same count goes to the polygon distance, so the
        // unset fourth entry of a triangle is not read.
        for (int i = 0; i < f.n; ++i) v[static_cast<size_t>(i)] = at + size * f.v[static_cast<size_t>(i)];
        const Color col = Hex(f.color);
        // Each face is grown by a sliver so that neighbours overlap and the dark silhouette does
        // not show through as hairlines at the joints.
        c.Fill([&](vec2 p) { return sdf::Polygon(p, v.data(), f.n) - 0.004f * size; },
               [&](vec2 p, float) { return Lighten(col, 0.18f * Clamp01(-(p.y - at.y) / size)); }, Blend::Over, box, 2);
    }
    const vec2 glint = at + size * vec2(-0.5f, -0.42f);
    const std::vector<vec2> star = StarPoints(glint, 0.32f * size, 0.06f * size, 4);
    c.Fill([&](vec2 p) { return sdf::Polygon(p, star); }, Solid(Color{1, 1, 1, 0.9f}), Blend::Over,
           Rect::Around(glint, 0.4f * size), 2);
}

void DrawCoin(Canvas& c, vec2 at, float r) {
    c.FillSoft([&](vec2 p) { return sdf::Circle(p, at + vec2(0, 0.04f * r), r); }, Hex(0x5A3A00, 0.6f), 0.06f * r);
    c.Fill([&](vec2 p) { return sdf::Circle(p, at, r); },
           [&](vec2 p, float d) {
               // Maps height to 0 at the top, 0.5 at the centre and 1 at the bottom, so rim and
               // face darken downward together.
               const float t = Clamp01((p.y - at.y) / r * 0.5f + 0.5f);
               const Color rim = Mix(Hex(0xFFE27A), Hex(0xC77A00), t);
               const Color face = Mix(Hex(0xFFD33D), Hex(0xF29D00), t);
               return d > -0.16f * r ? rim : face;
           },
           Blend::Over, Rect::Around(at, r), 2);
    // The dark star is the lower layer of a relief. The bright one that follows is smaller and
    // shifted up by 0.04 r, so more of the dark edge shows beneath it and the star looks raised.
    const std::vector<vec2> star = StarPoints(at, 0.5f * r, 0.22f * r, 5);
    c.Fill([&](vec2 p) { return sdf::Polygon(p, star) - 0.03f * r; }, Solid(Hex(0xB86E00, 0.9f)), Blend::Over,
           Rect::Around(at, r), 2);
    const std::vector<vec2> star2 = StarPoints(at + vec2(0, -0.04f * r), 0.46f * r, 0.2f * r, 5);
    c.Fill([&](vec2 p) { return sdf::Polygon(p, star2) - 0.02f * r; },
           VerticalGradient(at.y - 0.5f * r, at.y + 0.5f * r, Hex(0xFFF3B0), Hex(0xFFC21A)), Blend::Over,
           Rect::Around(at, r), 2);
    // Comes after both stars so that the gloss runs over them too.
    DrawShine(c, at, r, Blend::Atop);
}

void DrawHeart(Canvas& c, vec2 at, float size, bool full) {
    auto shape = [&](vec2 p) { return sdf::Heart(p, at, size * 0.82f); };
    const Rect box = Rect::Around(at, size * 1.3f);
    c.FillSoft([&](vec2 p) { return shape(p) - 0.1f * size; }, full ? Hex(0x5A0714, 0.9f) : Hex(0x15171F, 0.85f),
               0.04f * size, Blend::Over, box);
    if (full) {
        c.Fill(shape, VerticalGradient(at.y - size, at.y + size, Hex(0xFF5A6E), Hex(0xC8102E)), Blend::Over, box, 2);
        const vec2 h = at + size * vec2(-0.42f, -0.4f);
        // Blended atop, the highlight's soft edge cannot spill beyond what is already painted.
        c.FillSoft([&](vec2 p) { return sdf::Ellipse(Rotate(p - h, 0.8f), vec2(0), size * vec2(0.2f, 0.1f)); },
                   Color{1, 1, 1, 0.85f}, 0.06f * size, Blend::Atop);
    } else {
        c.Fill(shape, VerticalGradient(at.y - size, at.y + size, Hex(0x565C74), Hex(0x363B4E)), Blend::Over, box, 2);
        // The absolute value turns the filled shape into a line that follows its edge: 0.07 size
        // inside it and 0.04 size wide. At size 100 it covers distances from -9 to -5.
        c.Fill([&](vec2 p) { return std::abs(shape(p) + 0.07f * size) - 0.02f * size; }, Solid(Hex(0x9AA2C0, 0.6f)),
               Blend::Atop, box, 2);
    }
}

void DrawStar(Canvas& c, vec2 at, float size, bool full) {
    const std::vector<vec2> v = StarPoints(at + vec2(0, 0.05f * size), size * 0.98f, size * 0.47f, 5);
    const Rect box = Rect::Around(at, size * 1.25f);
    // The layers below all read one distance field instead of each measuring the polygon again.
    Field field(c);
    // The corner rounding is stored in the field, so each layer inherits it. The later layers use
    // this same box; if one is enlarged, the field has to be measured over the larger area too.
    field.Add([&](vec2 p) { return sdf::Polygon(p, v) - 0.06f * size; }, box);
    auto shape = [&](vec2 p) { return field(p); };
    c.FillSoft([&](vec2 p) { return shape(p) - 0.1f * size; }, full ? Hex(0x7A3A00, 0.95f) : Hex(0x12141C, 0.75f),
               0.05f * size, Blend::Over, box);
    if (full) {
        c.Fill(shape, VerticalGradient(at.y - size, at.y + size, Hex(0xFFF07A), Hex(0xFF9D00)), Blend::Over, box, 2);
        // A bevel: lighter upper faces, a warm inner line.
        c.Fill([&](vec2 p) { return shape(p) + 0.08f * size; },
               [&](vec2 p, float) { return Color{1, 1, 0.85f, 0.35f * Clamp01(-(p.y - at.y) / size + 0.2f)}; },
               Blend::Over, box, 2);
        c.Fill([&](vec2 p) { return std::abs(shape(p) + 0.05f * size) - 0.015f * size; }, Solid(Hex(0xFFFFFF, 0.5f)),
               Blend::Atop, box, 2);
    } else {
        c.Fill(shape, VerticalGradient(at.y - size, at.y + size, Hex(0x4C5370), Hex(0x2E3348)), Blend::Over, box, 2);
        c.Fill([&](vec2 p) { return std::abs(shape(p) + 0.05f * size) - 0.015f * size; }, Solid(Hex(0x8088A8, 0.5f)),
               Blend::Atop, box, 2);
    }
}

void DrawReticle(Canvas& c, vec2 at, float r, Color color) {
    // The additive glow lies beneath a crisp, lighter ring of the same radius, which keeps the
    // mark readable on both dark and bright backgrounds.
    c.FillSoft([&](vec2 p) { return sdf::Ring(p, at, 0.62f * r, 0.06f * r); }, color, 0.12f * r, Blend::Add);
    c.Fill([&](vec2 p) { return sdf::Ring(p, at, 0.62f * r, 0.05f * r); }, Solid(Lighten(color, 0.6f)), Blend::Over,
           Rect::Around(at, r), 2);
    // Four bars at right angles cross the ring, from 0.4 r to 0.92 r. They stop short of the
    // centre, leaving the middle free for the dot.
    for (int i = 0; i < 4; ++i) {
        const float a = kPi / 2 * static_cast<float>(i);
        const vec2 dir(std::cos(a), std::sin(a));
        c.Fill([&](vec2 p) { return sdf::Capsule(p, at + dir * (0.4f * r), at + dir * (0.92f * r), 0.05f * r); },
               Solid(Lighten(color, 0.6f)), Blend::Over, Rect::Around(at, r), 2);
    }
    c.FillSoft([&](vec2 p) { return sdf::Circle(p, at, 0.12f * r); }, color, 0.2f * r, Blend::Add);
    c.FillSoft([&](vec2 p) { return sdf::Circle(p, at, 0.08f * r); }, Hex(0xFFFFFF), 0.04f * r);
}

void DrawQuestionMark(Canvas& c, vec2 at, float size, Color fill, Color outline) {
    const vec2 hook = at + size * vec2(0, -0.38f);
    const float hr = 0.42f * size;
    // The end angle is kept above a full turn so that it stays larger than the start. The arc runs
    // from about 186 to 429 degrees: from the left, over the top and round to the lower right,
    // where the stem takes over.
    const float endA = 7 * kPi / 3 + 0.15f;
    const vec2 hookEnd = hook + hr * vec2(std::cos(endA), std::sin(endA));
    const vec2 stemBottom = at + size * vec2(0, 0.32f);
    const vec2 stemTop = at + size * vec2(0, 0.14f);
    auto shape = [&](vec2 p) {
        float d = sdf::Arc(p, hook, hr, kPi + 0.1f, endA);
        // A slanted piece links the end of the hook to the top of the stem, so the stroke has no
        // break where it bends.
        d = std::min(d, sdf::Segment(p, hookEnd, stemTop));
        d = std::min(d, sdf::Segment(p, stemTop, stemBottom));
        // Thickness is applied to the stroke before the dot is merged in, so the dot keeps its own
        // radius of 0.18 size. The stroke ends at 0.48 and the dot begins at 0.60, which leaves a
        // gap in the fill.
        d -= 0.16f * size;
        return std::min(d, sdf::Circle(p, at + size * vec2(0, 0.78f), 0.18f * size));
    };
    OutlinedFill(c, shape, VerticalGradient(at.y - size, at.y + size, fill, Darken(fill, 0.12f)), outline, 0.12f * size,
                 Rect::Around(at, size * 1.3f));
}

// Returns the centre lines of the segments that are on, or with lit false those that are off, so
// the two calls together yield all seven without overlap. Thickness and colour are left to the
// caller.
std::vector<std::pair<vec2, vec2>> DigitSegments(int digit, vec2 at, float half, bool lit) {
    // Segments a .. g: top, upper right, lower right, bottom, lower left, upper left, middle.
    static constexpr std::array<uint8_t, 10> kLit = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // With half = 50, w is 28 and g is 5, so the top segment runs from -23 to 23 and the upright
    // ones start 5 below the corner.
    const float w = half * 0.56f, g = half * 0.1f;  // half width, the gap at each joint
    const std::array<std::pair<vec2, vec2>, 7> lines = {{
        {vec2(-w + g, -half), vec2(w - g, -half)},
        {vec2(w, -half + g), vec2(w, -g)},
        {vec2(w, g), vec2(w, half - g)},
        {vec2(-w + g, half), vec2(w - g, half)},
        {vec2(-w, g), vec2(-w, half - g)},
        {vec2(-w, -half + g), vec2(-w, -g)},
        {vec2(-w + g, 0), vec2(w - g, 0)},
    }};
    // Values outside 0 to 9 are clamped, so 12 shows as 9 and -1 as 0.
    const uint8_t mask = kLit[static_cast<size_t>(std::clamp(digit, 0, 9))];
    // Slants the digit to the right by moving x against y: at half = 50 the top shifts 6 to the
    // right and the bottom 6 to the left. It also adds the position, so the table above stays
    // relative to the centre.
    auto lean = [&](vec2 p) { return at + vec2(p.x - p.y * 0.12f, p.y); };
    std::vector<std::pair<vec2, vec2>> out;
    // Bit k of the mask belongs to entry k of lines, with the lowest bit for the first, so the
    // order of that table must not change on its own.
    for (size_t k = 0; k < lines.size(); ++k)
        if (((mask >> k) & 1u) == (lit ? 1u : 0u)) out.push_back({lean(lines[k].first), lean(lines[k].second)});
    return out;
}

}  // namespace art
