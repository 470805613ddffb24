// The grooves of all paths are painted into one screen-sized picture: the groove's paint is translucent,
// so tiles laid along the bends would darken where they overlap and show seams where they part.
#include "chain/path_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <glm/geometric.hpp>
#include <limits>
#include <string>
#include <vector>

#include "art/draw_layers.h"
#include "art/pictures.h"
#include "chain/path_geometry.h"
#include "chain/paths.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/templates.h"

namespace {

using Polylines = std::vector<std::vector<glm::vec3>>;

// AddSegment multiplies by this scale to find pixels and PixelToWorld divides by it to come back,
// so both must use the same value or a segment's box would miss the pixels near it.
constexpr float kPixelsPerUnit = 100.0f;
constexpr int kWidth = static_cast<int>(engine::kCanvasWidth);
constexpr int kHeight = static_cast<int>(engine::kCanvasHeight);

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Gives 0 up to e0, 1 from e1 and a curve without corners between. With e0 = 0.6 and e1 = 0.9, x =
// 0.75 gives t = 0.5 and a result of 0.5. The edges must differ, since their difference is a
// divisor.
float SmoothStep(float e0, float e1, float x) {
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

// The added 0.5 takes the pixel's centre. Rows run downward while world y runs upward, hence the
// subtraction for y.
glm::vec2 PixelToWorld(int x, int y) {
    return {(static_cast<float>(x) + 0.5f) / kPixelsPerUnit - engine::kWorldHalfWidth,
            engine::kWorldHalfHeight - (static_cast<float>(y) + 0.5f) / kPixelsPerUnit};
}

// Nearest offset from each pixel to any path segment, within the groove's half width.
struct NearestField {
    // A pixel no segment reaches stays at infinity, which PaintGrooves reads as outside the
    // groove.
    std::vector<float> distance = std::vector<float>(static_cast<size_t>(kWidth) * kHeight,
                                                     std::numeric_limits<float>::infinity());
    std::vector<glm::vec2> offset = std::vector<glm::vec2>(static_cast<size_t>(kWidth) * kHeight);

    // Visits just the pixels in the segment's box widened by `reach`, and keeps the nearest
    // segment seen so far for each. Overlapping segments therefore never add up, and their order
    // matters only for ties.
    void AddSegment(glm::vec2 a, glm::vec2 b, float reach) {
        const glm::vec2 lo = glm::min(a, b) - reach, hi = glm::max(a, b) + reach;
        // The casts drop the fraction, so the far bounds take one more pixel. Clamping keeps the
        // indices inside the picture; a box wholly off one side leaves an empty loop.
        const int x0 = std::max(0, static_cast<int>((lo.x + engine::kWorldHalfWidth) * kPixelsPerUnit));
        const int x1 = std::min(kWidth - 1, static_cast<int>((hi.x + engine::kWorldHalfWidth) * kPixelsPerUnit) + 1);
        // The top row comes from hi.y, because rows count down from the upper edge.
        const int y0 = std::max(0, static_cast<int>((engine::kWorldHalfHeight - hi.y) * kPixelsPerUnit));
        const int y1 = std::min(kHeight - 1, static_cast<int>((engine::kWorldHalfHeight - lo.y) * kPixelsPerUnit) + 1);
        const glm::vec2 ab = b - a;
        const float lengthSquared = glm::dot(ab, ab);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const glm::vec2 p = PixelToWorld(x, y);
                // Clamping t makes the end point the nearest place for pixels beyond it, which
                // rounds the ends and fills the outside of bends. A segment of no length uses its
                // start instead of dividing by zero.
                const float t = lengthSquared > 0.0f ? Clamp01(glm::dot(p - a, ab) / lengthSquared) : 0.0f;
                const glm::vec2 off = p - (a + ab * t);
                const float d = glm::length(off);
                const size_t i = static_cast<size_t>(y) * kWidth + static_cast<size_t>(x);
                if (d >= distance[i]) continue;
                distance[i] = d;
                offset[i] = off;
            }
    }
};

// The groove's cross-section: a dark inset channel whose lower rim catches the light.
engine::Picture PaintGrooves(const Polylines& paths, float width) {
    const float half = width * 0.5f;
    NearestField field;
    for (const auto& w : paths)
        for (size_t i = 0; i + 1 < w.size(); ++i) field.AddSegment(glm::vec2(w[i]), glm::vec2(w[i + 1]), half + 0.02f);
    engine::Picture picture(kWidth, kHeight);
    for (size_t i = 0; i < field.distance.size(); ++i) {
        const float d = field.distance[i];
        if (!(d < half)) continue;
        const float u = d / half;  // 0 on the path, 1 at the outer edge
        const float edge = SmoothStep(0.6f, 0.9f, u);
        // Shading from the vertical offset: 0.5 on the path, 1 at the bottom edge (0.5 + 0.6,
        // clamped) and 0 at the top edge.
        const float lower = Clamp01(0.5f - 0.6f * field.offset[i].y / half);
        const float rim = edge * lower * 0.85f;
        const float darkAlpha = 0.45f + 0.15f * (1.0f - lower);
        // The alpha moves from the dark channel's toward 0.35 as the rim brightens. The last
        // factor fades the border over one pixel around 0.9 of the half width: for a width of 0.72
        // that is d = 0.324, where the factor is 0.5.
        const float alpha = (darkAlpha + (0.35f - darkAlpha) * rim) * Clamp01((0.9f * half - d) * kPixelsPerUnit + 0.5f);
        const float rgb[3] = {0.03f + 0.97f * rim, 0.03f + 0.97f * rim, 0.08f + 0.92f * rim};
        uint8_t* px = &picture.rgba[i * 4];
        for (int c = 0; c < 3; ++c) px[c] = static_cast<uint8_t>(std::lround(Clamp01(rgb[c]) * 255.0f));
        px[3] = static_cast<uint8_t>(std::lround(Clamp01(alpha) * 255.0f));
    }
    return picture;
}

// The picture's name follows its content, so a renderer's cached texture never shows another level's paths.
std::string GrooveName(const Polylines& paths) {
    // Mixes the bits of each x and y in path order. z is left out because the painting uses only x
    // and y.
    uint64_t hash = 1469598103934665603ull;
    for (const auto& w : paths)
        for (const glm::vec3& p : w)
            for (float f : {p.x, p.y}) {
                uint32_t bits;
                std::memcpy(&bits, &f, sizeof bits);
                hash = (hash ^ bits) * 1099511628211ull;
            }
    // The prefix takes 13 characters, the hash 16 and the terminator 1, so 30 of the 32 bytes are
    // used.
    char text[32];
    std::snprintf(text, sizeof text, "path/grooves/%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace

// Paths must have built its waypoints before this runs, as they are read here once.
void PathView::Awake() {
    const Paths* paths = GetComponent<Paths>();
    if (!paths) return;
    Polylines lines;
    // A list with fewer than two points has no segment to paint, and an empty one has no back()
    // for the hole below.
    for (const std::vector<glm::vec3>& w : paths->waypoints())
        if (w.size() >= 2) lines.push_back(w);
    engine::PictureLibrary& pictures = engine().Pictures();
    // The painter holds its own copy of the lines, so it does not depend on this function's locals
    // when the library calls it.
    grooves_ = pictures.Register(GrooveName(lines), [lines] { return PaintGrooves(lines, GROOVE_WIDTH); });
    engine::GameObject& groove = engine().CreateObject("Grooves", &gameObject());
    groove.SetPosition({0.0f, 0.0f, art::layer::kGroove});
    groove.AddComponent<engine::SpriteRenderer>(grooves_,
                                                glm::vec2{engine::kWorldHalfWidth * 2, engine::kWorldHalfHeight * 2});

    const engine::PictureId hole = pictures.Find(art::pic::kHole);
    const engine::Template* holeTemplate = engine::Templates().Find(HOLE_TEMPLATE);
    for (const std::vector<glm::vec3>& w : lines) {
        engine::GameObject* o = holeTemplate ? &holeTemplate->Make(engine()) : nullptr;
        if (o) {
            o->SetParent(&gameObject(), false);
        } else {
            o = &engine().CreateObject("Hole", &gameObject());
            o->AddComponent<engine::SpriteRenderer>(hole, glm::vec2{HOLE_SIZE, HOLE_SIZE});
        }
        // Depth comes from the layer and not from the waypoint, so a path's own z cannot change
        // the drawing order.
        o->SetPosition({w.back().x, w.back().y, art::layer::kHole});
    }
}

void PathView::OnDestroy() { engine().Pictures().Forget(grooves_); }
