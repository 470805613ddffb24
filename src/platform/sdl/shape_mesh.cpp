// Contours are sampled with the same number of points at every offset, so rings between two of them are
// simple strips of quads.
#include "platform/sdl/shape_mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

namespace platform {

namespace {
// Width of the soft edge in output pixels. Half of it lies on each side of the true edge, so with
// 1 the colour is full half a pixel inside and gone half a pixel outside.
constexpr float kFeatherPixels = 1.0f;

// Clamping comes first because a value outside 0..1 would not fit the byte; 0.5 becomes 127.5,
// which lround takes to 128.
uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Vertex Vertex(glm::vec2 p, SDL_Color c, glm::vec2 uv = {0, 0}) {
    return SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{uv.x, uv.y}};
}

// One segment for every two pixels of radius, held between 2 and 24: a radius of 9 gives ceil(4.5)
// = 5.
int CornerSegments(float radiusPixels) {
    return std::clamp(static_cast<int>(std::ceil(radiusPixels * 0.5f)), 2, 24);
}

// The outline of the panel grown by `offset` pixels (negative shrinks), in y-up local pixels.
std::vector<glm::vec2> Contour(glm::vec2 half, float radius, float offset, int segments) {
    // Shrinking past the centre stops at a zero half size, and the radius can never exceed what is
    // left. With half (50, 20), radius 8 and offset -10, h is (40, 10) and r is 0: the points of
    // each corner coincide, but their number stays the same.
    const glm::vec2 h = glm::max(half + offset, glm::vec2(0));
    const float r = std::clamp(radius + offset, 0.0f, std::min(h.x, h.y));
    const glm::vec2 corners[4] = {{h.x - r, h.y - r}, {-(h.x - r), h.y - r}, {-(h.x - r), -(h.y - r)},
                                  {h.x - r, -(h.y - r)}};
    std::vector<glm::vec2> points;
    points.reserve(4 * (segments + 1));
    for (int c = 0; c < 4; ++c) {
        for (int k = 0; k <= segments; ++k) {
            // Corner c covers the quarter turn from c * 90 degrees, counter-clockwise from the
            // right, so the order of `corners` must follow the quadrants. The last point of one
            // corner and the first of the next share an angle but not a centre; the line between
            // them is a straight side.
            const float a = glm::half_pi<float>() * (c + static_cast<float>(k) / segments);
            points.push_back(corners[c] + r * glm::vec2(std::cos(a), std::sin(a)));
        }
    }
    return points;
}

// Puts a centre vertex at `base` and the ring after it; the modulo closes the last triangle back
// to the first ring point. Indices start from `base`, so several pieces can share one mesh. The
// ring must be convex around the centre, as the contours are.
void AddFan(Mesh& mesh, const Placement& at, const std::vector<glm::vec2>& ring, SDL_Color c) {
    const int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back(Vertex(at.ToOutput({0, 0}), c));
    for (const glm::vec2& p : ring) mesh.vertices.push_back(Vertex(at.ToOutput(p), c));
    const int n = static_cast<int>(ring.size());
    for (int i = 0; i < n; ++i) {
        mesh.indices.insert(mesh.indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % n});
    }
}

// Joins point i of `a` to point i of `b` with two triangles per step. Both rings must have the
// same length, because `b` is read with the count of `a`; Contour ensures that when it gets the
// same `segments`.
void AddStrip(Mesh& mesh, const Placement& at, const std::vector<glm::vec2>& a, SDL_Color ca,
              const std::vector<glm::vec2>& b, SDL_Color cb) {
    const int base = static_cast<int>(mesh.vertices.size());
    const int n = static_cast<int>(a.size());
    for (int i = 0; i < n; ++i) mesh.vertices.push_back(Vertex(at.ToOutput(a[i]), ca));
    for (int i = 0; i < n; ++i) mesh.vertices.push_back(Vertex(at.ToOutput(b[i]), cb));
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        mesh.indices.insert(mesh.indices.end(), {base + i, base + j, base + n + j, base + i, base + n + j, base + n + i});
    }
}

// Keeps the colour and drops only the alpha, so blending across a feather strip does not darken
// towards black.
SDL_Color Transparent(SDL_Color c) { return SDL_Color{c.r, c.g, c.b, 0}; }

// Where a ray from the centre at `angle` (clockwise from straight up) leaves the unit square [-0.5, 0.5]^2.
glm::vec2 SquareEdge(float angle) {
    // Sine for x and cosine for y make angle 0 point up and grow clockwise. Dividing by the larger
    // component puts the point on the edge: 45 degrees gives (0.5, 0.5), 90 degrees gives (0.5,
    // 0). That component is never below about 0.7, so the division is sound.
    const glm::vec2 dir(std::sin(angle), std::cos(angle));
    return dir * (0.5f / std::max(std::abs(dir.x), std::abs(dir.y)));
}
}  // namespace

glm::vec2 Placement::ToOutput(glm::vec2 local) const {
    const float a = glm::radians(rotationDeg);
    const float c = std::cos(a), s = std::sin(a);
    const glm::vec2 turned(local.x * c - local.y * s, local.x * s + local.y * c);
    // Subtracting y turns the y-up result into y-down output. At 90 degrees, local (10, 0) turns
    // to (0, 10) and lands 10 pixels above the centre.
    return {center.x + turned.x, center.y - turned.y};
}

SDL_Color ToSdlColor(const engine::Color& c) { return SDL_Color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

Mesh RoundedPanelMesh(const Placement& at, float cornerRadius, const engine::Color& fill,
                      const engine::Color& border, float borderWidth) {
    Mesh mesh;
    const glm::vec2 half = glm::abs(at.size) * 0.5f;
    if (half.x <= 0 || half.y <= 0) return mesh;
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    // One count, chosen for slightly more than the largest contour, serves every contour below;
    // AddStrip depends on that.
    const int segments = CornerSegments(radius + kFeatherPixels);
    const float f = kFeatherPixels * 0.5f;
    const SDL_Color fillColor = ToSdlColor(fill);
    const SDL_Color borderColor = ToSdlColor(border);
    // A border whose alpha rounds to 0 counts as none, so the fill then gets its own soft edge.
    const bool hasBorder = borderWidth > 0 && borderColor.a > 0;
    const float bw = hasBorder ? std::min(borderWidth, std::min(half.x, half.y)) : 0.0f;

    if (fillColor.a > 0) {
        // Under a border the fill reaches halfway into it, so no seam shows between the two.
        const auto inner = Contour(half, radius, hasBorder ? -bw * 0.5f : -f, segments);
        AddFan(mesh, at, inner, fillColor);
        if (!hasBorder) AddStrip(mesh, at, inner, fillColor, Contour(half, radius, f, segments), Transparent(fillColor));
    }
    // The border comes after the fill so that it is drawn over it. For a width of 4 the solid band
    // runs from -3.5 to -0.5, fading out to +0.5 outside and to -4.5 inside, while the fill ends
    // at -2 beneath it.
    if (hasBorder) {
        const auto outer = Contour(half, radius, -f, segments);
        const auto inner = Contour(half, radius, -bw + f, segments);
        AddStrip(mesh, at, inner, borderColor, outer, borderColor);
        AddStrip(mesh, at, outer, borderColor, Contour(half, radius, f, segments), Transparent(borderColor));
        AddStrip(mesh, at, inner, borderColor, Contour(half, radius, -bw - f, segments), Transparent(borderColor));
    }
    return mesh;
}

Mesh RadialFillMesh(const Placement& at, float amount, bool flipX, const engine::Color& tint) {
    Mesh mesh;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return mesh;
    const SDL_Color color = ToSdlColor(tint);
    const auto addPoint = [&](glm::vec2 unit) {
        // Texture v runs down while unit y runs up, hence the subtraction. `flipX` mirrors only
        // the picture; the sweep stays clockwise.
        const glm::vec2 uv(flipX ? 0.5f - unit.x : unit.x + 0.5f, 0.5f - unit.y);
        mesh.vertices.push_back(Vertex(at.ToOutput(unit * at.size), color, uv));
    };
    addPoint({0, 0});
    const float end = amount * glm::two_pi<float>();
    // Sample the sweep at its start, at every square corner it passes, and at its end.
    std::vector<float> angles{0};
    for (int k = 0; k < 4; ++k) {
        const float corner = glm::quarter_pi<float>() + k * glm::half_pi<float>();
        // Without the corners a triangle would cut straight across them. Half a turn samples 0,
        // 45, 135 and 180 degrees, which makes three triangles. The strict comparison keeps a
        // corner equal to `end` from being added twice.
        if (corner < end) angles.push_back(corner);
    }
    angles.push_back(end);
    for (const float a : angles) addPoint(SquareEdge(a));
    // A fan around vertex 0 that needs no wrap-around: on a full turn the last sample lies at the
    // top again.
    for (int i = 1; i + 1 < static_cast<int>(mesh.vertices.size()); ++i) {
        mesh.indices.insert(mesh.indices.end(), {0, i, i + 1});
    }
    return mesh;
}

}  // namespace platform
