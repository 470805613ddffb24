// Small 2D raster helpers behind the procedural pictures: a float canvas that covers signed-distance
// shapes with anti-aliased (optionally supersampled) edges, a distance field for shapes drawn in layers,
// colour helpers and deterministic value noise.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/color.h"
#include "engine/picture.h"

namespace art {

using engine::Color;
using glm::vec2;

inline constexpr float kPi = 3.14159265358979f;

// ---- colours (straight alpha) ----

inline Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Color Scale(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
inline Color Lighten(const Color& c, float t) { return Mix(c, engine::kWhite.WithAlpha(c.a), t); }
inline Color Darken(const Color& c, float t) { return Mix(c, engine::kBlack.WithAlpha(c.a), t); }
inline Color Alpha(const Color& c, float a) { return c.WithAlpha(c.a * a); }
inline constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) { return Color::Rgb(rgb, alpha); }

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// `above` painted over `below` with `coverage` (straight alpha in and out): for pictures that compose all
// their layers per pixel in one pass instead of blending each layer over the whole canvas.
inline Color Over(const Color& below, const Color& above, float coverage = 1.0f) {
    const float a = std::clamp(above.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return below;
    const float out = a + below.a * (1 - a);
    if (out <= 1e-6f) return {0, 0, 0, 0};
    const float wb = below.a * (1 - a) / out, wa = a / out;
    return {above.r * wa + below.r * wb, above.g * wa + below.g * wb, above.b * wa + below.b * wb, out};
}
inline float Smooth(float edge0, float edge1, float v) {
    const float t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// floor() without a library call (the default x86-64 target has no rounding instruction).
inline int FloorInt(float v) {
    const int i = static_cast<int>(v);
    return i - (v < static_cast<float>(i) ? 1 : 0);
}

// sin(x) to about 1e-5, several times cheaper than std::sin: for per-pixel waves in big pictures.
inline float FastSin(float x) {
    constexpr float kInvTwoPi = 0.15915494f;
    float t = x * kInvTwoPi;
    t -= static_cast<float>(FloorInt(t + 0.5f));  // now in [-0.5, 0.5) turns
    // Fold to [-0.25, 0.25] (sin(pi - x) = sin x) without branches, then an odd polynomial in the turn.
    const float a = std::abs(t);
    t = std::copysign(std::min(a, 0.5f - a), t);
    const float u = t * t;
    return t * (6.28318531f + u * (-41.3416f + u * (81.6052f + u * (-76.7058f + u * 42.0587f))));
}

// ---- deterministic noise ----

inline uint32_t Hash(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}
inline float Hash01(int x, int y, uint32_t seed) { return (Hash(x, y, seed) >> 8) * (1.0f / 16777216.0f); }

// Smooth value noise in [0, 1].
float ValueNoise(vec2 p, uint32_t seed);
// Fractal sum of value noise in [0, 1].
float Fbm(vec2 p, int octaves, uint32_t seed);

// ---- signed distances (negative inside) ----

namespace sdf {

inline float Circle(vec2 p, vec2 c, float r) { return glm::length(p - c) - r; }
inline float Ellipse(vec2 p, vec2 c, vec2 radii) {
    // A cheap approximation that is exact on the axes; good enough for soft or small ellipses.
    const vec2 q = (p - c) / radii;
    const float k = glm::length(q);
    return (k - 1.0f) * std::min(radii.x, radii.y);
}
inline float Box(vec2 p, vec2 c, vec2 half, float radius = 0) {
    const vec2 q = glm::abs(p - c) - half + vec2(radius);
    return glm::length(glm::max(q, vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
inline float Segment(vec2 p, vec2 a, vec2 b) {
    const vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-12f), 0.0f, 1.0f);
    return glm::length(pa - ba * h);
}
inline float Capsule(vec2 p, vec2 a, vec2 b, float r) { return Segment(p, a, b) - r; }
inline float Ring(vec2 p, vec2 c, float r, float halfWidth) { return std::abs(glm::length(p - c) - r) - halfWidth; }
// Distance to the arc of radius r around c from angle a0 to a1 (radians, a0 < a1, y down so angles turn
// clockwise on screen).
float Arc(vec2 p, vec2 c, float r, float a0, float a1);
// Exact distance to a simple polygon.
float Polygon(vec2 p, const vec2* v, int n);
inline float Polygon(vec2 p, const std::vector<vec2>& v) { return Polygon(p, v.data(), static_cast<int>(v.size())); }
// A heart with its tip at the bottom, centred on c, about 2 * size wide.
float Heart(vec2 p, vec2 c, float size);

inline float Union(float a, float b) { return std::min(a, b); }
inline float Intersect(float a, float b) { return std::max(a, b); }
inline float Subtract(float a, float b) { return std::max(a, -b); }
inline float SmoothUnion(float a, float b, float k) {
    const float h = Clamp01(0.5f + 0.5f * (b - a) / k);
    return b + (a - b) * h - k * h * (1 - h);
}

}  // namespace sdf

// Vertices of a regular star (points = tips) or, with inner == outer * cos(pi/n), a regular polygon.
std::vector<vec2> StarPoints(vec2 c, float outer, float inner, int points, float rotation = 0);
std::vector<vec2> RegularPolygon(vec2 c, float radius, int sides, float rotation = 0);

// ---- canvas ----

enum class Blend {
    Over,   // normal painting
    Atop,   // painting only where something is already drawn (keeps the alpha)
    Add,    // light: adds colour, raises alpha
    Erase,  // cuts the shape out
};

struct Rect {
    vec2 min{-1e9f, -1e9f};
    vec2 max{1e9f, 1e9f};
    static Rect Around(vec2 c, float r) { return {c - vec2(r), c + vec2(r)}; }
    static Rect Around(vec2 c, vec2 half) { return {c - half, c + half}; }
    static Rect Spanning(vec2 a, vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }
    Rect Grown(float by) const { return {min - vec2(by), max + vec2(by)}; }
};

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Drawing coordinates: the pixel centre (x + 0.5, y + 0.5) sits at (pixel - originPx) / pxPerUnit; y down.
    void SetView(vec2 originPx, float pxPerUnit) {
        origin_ = originPx;
        scale_ = pxPerUnit;
    }
    vec2 Origin() const { return origin_; }
    float PxPerUnit() const { return scale_; }
    float PixelSize() const { return 1.0f / scale_; }

    // Covers the shape `sdf(p)` (drawing units, negative inside) with `paint(p, d)` -> straight colour.
    // `bounds` limits the pixels visited; `samples` > 1 supersamples the edge (samples x samples per pixel),
    // worth it where the distance is only approximate or the edge is tight.
    template <class Sdf, class Paint>
    void Fill(Sdf&& sdf, Paint&& paint, Blend blend = Blend::Over, Rect bounds = {}, int samples = 1);

    // A shape whose edge fades out over `softness` units outside it (glows, soft shadows).
    template <class Sdf>
    void FillSoft(Sdf&& sdf, Color color, float softness, Blend blend = Blend::Over, Rect bounds = {});

    // Straight RGBA8; `dither` adds sub-LSB noise so that wide gradients do not band.
    engine::Picture ToPicture(bool dither = false) const;

    // Alpha at a pixel, for tests of the helpers.
    float AlphaAt(int x, int y) const { return px_[static_cast<size_t>(y) * width_ + x].a; }

private:
    struct Px {
        float r = 0, g = 0, b = 0, a = 0;  // premultiplied
    };
    static void Put(Px& dst, const Color& c, float coverage, Blend blend);
    void PixelRange(const Rect& bounds, int& x0, int& y0, int& x1, int& y1) const;

    int width_, height_;
    vec2 origin_{0, 0};
    float scale_ = 1;
    std::vector<Px> px_;
};

// A distance field on a canvas's pixel grid and view: many shapes unioned once, then painted in layers
// (shadow, outline, fill) by sampling it.
class Field {
public:
    // `step` > 1 keeps one value every `step` pixels: distances to round shapes interpolate so well that
    // edges stay crisp while building the field costs step^2 times less.
    explicit Field(const Canvas& canvas, int step = 1);
    // Unions the shape into the field inside `bounds`; outside them the field keeps its old value, so
    // bounds should include every distance a later layer will ask about.
    template <class Sdf>
    void Add(Sdf&& sdf, Rect bounds);
    // Bilinear sample; far outside everything returns a large distance.
    float operator()(vec2 p) const;

private:
    int step_, width_, height_;  // grid points across and down
    vec2 origin_;
    float scale_;
    std::vector<float> d_;
};

// A smooth function sampled on a coarse grid and read back bilinearly: wide soft noise for big pictures
// at a fraction of the cost of evaluating it per pixel. Covers [0, size] in drawing units.
class CoarseGrid {
public:
    template <class Fn>
    CoarseGrid(vec2 size, int cellsX, int cellsY, Fn&& fn) : size_(size), nx_(cellsX + 1), ny_(cellsY + 1) {
        v_.resize(static_cast<size_t>(nx_) * ny_);
        for (int y = 0; y < ny_; ++y)
            for (int x = 0; x < nx_; ++x)
                v_[static_cast<size_t>(y) * nx_ + x] = fn(vec2(size.x * x / cellsX, size.y * y / cellsY));
    }
    float operator()(vec2 p) const;

private:
    vec2 size_;
    int nx_, ny_;
    std::vector<float> v_;
};

// ---- template definitions ----

inline void Canvas::Put(Px& dst, const Color& c, float coverage, Blend blend) {
    const float a = Clamp01(c.a * coverage);
    switch (blend) {
        case Blend::Over:
            dst.r = c.r * a + dst.r * (1 - a);
            dst.g = c.g * a + dst.g * (1 - a);
            dst.b = c.b * a + dst.b * (1 - a);
            dst.a = a + dst.a * (1 - a);
            break;
        case Blend::Atop:
            dst.r = c.r * a * dst.a + dst.r * (1 - a);
            dst.g = c.g * a * dst.a + dst.g * (1 - a);
            dst.b = c.b * a * dst.a + dst.b * (1 - a);
            break;
        case Blend::Add:
            dst.r += c.r * a;
            dst.g += c.g * a;
            dst.b += c.b * a;
            dst.a = a + dst.a * (1 - a);
            break;
        case Blend::Erase:
            dst.r *= 1 - a;
            dst.g *= 1 - a;
            dst.b *= 1 - a;
            dst.a *= 1 - a;
            break;
    }
}

template <class Sdf, class Paint>
void Canvas::Fill(Sdf&& sdf, Paint&& paint, Blend blend, Rect bounds, int samples) {
    int x0, y0, x1, y1;
    PixelRange(bounds, x0, y0, x1, y1);
    const float pix = PixelSize();
    const float edge = 0.75f * pix;
    const float sub = pix / static_cast<float>(std::max(samples, 1));
    for (int y = y0; y < y1; ++y) {
        Px* row = &px_[static_cast<size_t>(y) * width_];
        const float py = (y + 0.5f - origin_.y) * pix;
        for (int x = x0; x < x1; ++x) {
            const vec2 p{(x + 0.5f - origin_.x) * pix, py};
            const float d = sdf(p);
            float coverage;
            if (d >= edge) continue;
            if (samples <= 1 || d <= -edge) {
                coverage = Clamp01(0.5f - d * scale_);
            } else {
                coverage = 0;
                for (int sy = 0; sy < samples; ++sy)
                    for (int sx = 0; sx < samples; ++sx) {
                        const vec2 q = p + vec2((sx + 0.5f) * sub - 0.5f * pix, (sy + 0.5f) * sub - 0.5f * pix);
                        coverage += Clamp01(0.5f - sdf(q) / sub);
                    }
                coverage /= static_cast<float>(samples * samples);
            }
            if (coverage <= 0) continue;
            Put(row[x], paint(p, d), coverage, blend);
        }
    }
}

template <class Sdf>
void Canvas::FillSoft(Sdf&& sdf, Color color, float softness, Blend blend, Rect bounds) {
    Fill([&](vec2 p) { return sdf(p) - softness; },
         [&](vec2, float d) { return Alpha(color, Smooth(softness, 0.0f, d + softness)); },
         blend, bounds.Grown(softness));
}

template <class Sdf>
void Field::Add(Sdf&& sdf, Rect bounds) {
    // Grid point (gx, gy) sits on the centre of canvas pixel (gx * step, gy * step).
    const float step = static_cast<float>(step_);
    auto first = [&](float v, float o) { return static_cast<int>(std::floor((v * scale_ + o - 0.5f) / step)); };
    auto last = [&](float v, float o) { return static_cast<int>(std::ceil((v * scale_ + o - 0.5f) / step)); };
    const int x0 = std::max(0, first(bounds.min.x, origin_.x)), y0 = std::max(0, first(bounds.min.y, origin_.y));
    const int x1 = std::min(width_ - 1, last(bounds.max.x, origin_.x)), y1 = std::min(height_ - 1, last(bounds.max.y, origin_.y));
    const float pix = 1.0f / scale_;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float& d = d_[static_cast<size_t>(y) * width_ + x];
            const vec2 p((static_cast<float>(x) * step + 0.5f - origin_.x) * pix, (static_cast<float>(y) * step + 0.5f - origin_.y) * pix);
            d = std::min(d, sdf(p));
        }
}

}  // namespace art
