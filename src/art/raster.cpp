// Non-template parts of the raster helpers: noise, the shapes that need loops, canvas conversion.
#include "art/raster.h"

namespace art {

// Blends the hashes of the four lattice corners around p with smoothstep weights, so the slope is
// zero at cell borders and no creases show. The last term completes the bilinear form: at sx = sy
// = 1 everything cancels except d.
float ValueNoise(vec2 p, uint32_t seed) {
    const int ix = FloorInt(p.x), iy = FloorInt(p.y);
    const float fx = static_cast<float>(ix), fy = static_cast<float>(iy);
    const float tx = p.x - fx, ty = p.y - fy;
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const float a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
    const float c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
    return a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy;
}

// Needs at least one octave, since the sum is divided by norm. That division keeps the result in
// [0, 1]: three octaves weigh 0.5 + 0.25 + 0.125 = 0.875.
float Fbm(vec2 p, int octaves, uint32_t seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * ValueNoise(p, seed + static_cast<uint32_t>(i) * 101u);
        norm += amp;
        // Scales by about 1.99 and turns by about 9 degrees, so the lattices of successive octaves
        // do not line up into a visible grid.
        p = vec2(p.x * 1.97f + p.y * 0.31f, p.y * 1.97f - p.x * 0.31f) + vec2(17.3f, 9.1f);
        amp *= 0.5f;
    }
    return sum / norm;
}

namespace sdf {

float Arc(vec2 p, vec2 c, float r, float a0, float a1) {
    const vec2 q = p - c;
    float a = std::atan2(q.y, q.x);
    const float mid = 0.5f * (a0 + a1);
    // Bring the angle into the turn centred on the arc's middle.
    while (a < mid - kPi) a += 2 * kPi;
    while (a > mid + kPi) a -= 2 * kPi;
    // Within the sweep the nearest point lies straight along the radius; elsewhere it is one of
    // the two ends. For an arc from 0.15 pi to 1.75 pi the middle is 0.95 pi, so an angle of -0.5
    // pi has become 1.5 pi and counts as inside.
    if (a >= a0 && a <= a1) return std::abs(glm::length(q) - r);
    const vec2 e0 = c + r * vec2(std::cos(a0), std::sin(a0));
    const vec2 e1 = c + r * vec2(std::cos(a1), std::sin(a1));
    return std::min(glm::length(p - e0), glm::length(p - e1));
}

// Tracks the squared distance to the nearest edge and takes one root at the end. Either winding
// works, but n must be at least 1 and neighbouring vertices must differ, because each edge's
// squared length is a divisor.
float Polygon(vec2 p, const vec2* v, int n) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    for (int i = 0, j = n - 1; i < n; j = i, ++i) {
        const vec2 e = v[j] - v[i];
        const vec2 w = p - v[i];
        const vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool c0 = p.y >= v[i].y, c1 = p.y < v[j].y, c2 = e.x * w.y > e.y * w.x;
        // Each edge that a horizontal ray from p crosses flips the sign. The half-open test in y
        // counts a vertex shared by two edges once.
        if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) s = -s;
    }
    return s * std::sqrt(d);
}

float Heart(vec2 p, vec2 c, float size) {
    // The classic two-arc heart, built in a unit box with its tip at the origin and y up.
    vec2 q = (p - c) / size;
    // Mirrors x so one half serves both, and flips y. The 0.95 puts the tip 0.95 * size below c;
    // the halving is undone by the factor 2 in the return.
    q = vec2(std::abs(q.x), -q.y + 0.95f) * 0.5f;
    float d;
    // Beyond this diagonal the round lobe is nearest; below it, the nearer of the notch at (0, 1)
    // and the straight side x = y.
    if (q.y + q.x > 1.0f) {
        d = glm::length(q - vec2(0.25f, 0.75f)) - std::sqrt(2.0f) / 4.0f;
    } else {
        const vec2 m = 0.5f * std::max(q.x + q.y, 0.0f) * vec2(1, 1);
        const float a = glm::dot(q - vec2(0, 1), q - vec2(0, 1));
        const float b = glm::dot(q - m, q - m);
        d = std::sqrt(std::min(a, b)) * (q.x - q.y > 0 ? 1.0f : -1.0f);
    }
    return d * size * 2.0f;
}

}  // namespace sdf

std::vector<vec2> StarPoints(vec2 c, float outer, float inner, int points, float rotation) {
    std::vector<vec2> v;
    v.reserve(static_cast<size_t>(points) * 2);
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the top, as y points down. Five points give ten vertices 36 degrees apart,
        // tips at even i.
        const float a = rotation - kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(points);
        const float r = (i % 2 == 0) ? outer : inner;
        v.push_back(c + r * vec2(std::cos(a), std::sin(a)));
    }
    return v;
}

std::vector<vec2> RegularPolygon(vec2 c, float radius, int sides, float rotation) {
    std::vector<vec2> v;
    v.reserve(static_cast<size_t>(sides));
    for (int i = 0; i < sides; ++i) {
        const float a = rotation - kPi / 2 + 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
        v.push_back(c + radius * vec2(std::cos(a), std::sin(a)));
    }
    return v;
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), px_(static_cast<size_t>(width) * height) {}

void Canvas::PixelRange(const Rect& bounds, int& x0, int& y0, int& x1, int& y1) const {
    // Clamping comes before the int casts because the default Rect reaches 1e9, which once scaled
    // may not fit an int. The ranges are half-open and one pixel wider for the soft edge.
    auto toPx = [&](float v, float o) { return std::clamp(v * scale_ + o, -1.0f, 1e6f); };
    x0 = std::max(0, static_cast<int>(std::floor(toPx(bounds.min.x, origin_.x))) - 1);
    y0 = std::max(0, static_cast<int>(std::floor(toPx(bounds.min.y, origin_.y))) - 1);
    x1 = std::min(width_, static_cast<int>(std::ceil(toPx(bounds.max.x, origin_.x))) + 1);
    y1 = std::min(height_, static_cast<int>(std::ceil(toPx(bounds.max.y, origin_.y))) + 1);
}

engine::Picture Canvas::ToPicture(bool dither) const {
    engine::Picture pic(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Px& p = px_[static_cast<size_t>(y) * width_ + x];
            uint8_t* out = pic.At(x, y);
            const float a = Clamp01(p.a);
            if (a <= 0.0f) continue;
            // Undoes the premultiplication. Blend::Add can push a colour above its alpha, hence
            // the clamps below.
            const float inv = a >= 0.9999f ? 255.0f : 255.0f / std::max(p.a, 1e-6f);
            float n = 0.5f;
            if (dither) {
                // Triangular noise of one LSB from two bytes of one hash.
                const uint32_t h = Hash(x, y, 77u);
                // Runs from -0.5 to 1.5 with mean 0.5, so on average it rounds like the plain 0.5.
                n = static_cast<float>((h & 0xff) + ((h >> 8) & 0xff)) * (1.0f / 255.0f) - 0.5f;
            }
            out[0] = static_cast<uint8_t>(std::clamp(p.r * inv + n, 0.0f, 255.0f));
            out[1] = static_cast<uint8_t>(std::clamp(p.g * inv + n, 0.0f, 255.0f));
            out[2] = static_cast<uint8_t>(std::clamp(p.b * inv + n, 0.0f, 255.0f));
            out[3] = static_cast<uint8_t>(a * 255.0f + 0.5f);
        }
    return pic;
}

// Copies the view, so call SetView on the canvas first. The extra point closes the last cell: 100
// pixels at step 4 give 26 points.
Field::Field(const Canvas& canvas, int step)
    : step_(std::max(1, step)),
      width_((canvas.Width() + step_ - 1) / step_ + 1),
      height_((canvas.Height() + step_ - 1) / step_ + 1),
      origin_(canvas.Origin()),
      scale_(canvas.PxPerUnit()),
      d_(static_cast<size_t>(width_) * height_, 1e3f) {}

float Field::operator()(vec2 p) const {
    const float fx = (p.x * scale_ + origin_.x - 0.5f) / static_cast<float>(step_);
    const float fy = (p.y * scale_ + origin_.y - 0.5f) / static_cast<float>(step_);
    // The margin keeps ix + 1 and iy + 1 on the grid: with 26 points fx stops at 24.999.
    if (fx < 0 || fy < 0 || fx > width_ - 1.001f || fy > height_ - 1.001f) return 1e3f;
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = fx - ix, ty = fy - iy;
    const float* r0 = &d_[static_cast<size_t>(iy) * width_ + ix];
    const float* r1 = r0 + width_;
    const float top = r0[0] + (r0[1] - r0[0]) * tx;
    const float bottom = r1[0] + (r1[1] - r1[0]) * tx;
    return top + (bottom - top) * ty;
}

float CoarseGrid::operator()(vec2 p) const {
    const float fx = std::clamp(p.x / size_.x, 0.0f, 1.0f) * (nx_ - 1);
    const float fy = std::clamp(p.y / size_.y, 0.0f, 1.0f) * (ny_ - 1);
    // On the far edge ix stays at nx_ - 2 and tx becomes 1, which yields the last column exactly.
    // Points outside take the border value.
    const int ix = std::min(static_cast<int>(fx), nx_ - 2), iy = std::min(static_cast<int>(fy), ny_ - 2);
    const float tx = fx - ix, ty = fy - iy;
    const float* r0 = &v_[static_cast<size_t>(iy) * nx_ + ix];
    const float* r1 = r0 + nx_;
    const float top = r0[0] + (r0[1] - r0[0]) * tx;
    const float bottom = r1[0] + (r1[1] - r1[0]) * tx;
    return top + (bottom - top) * ty;
}

}  // namespace art
