// View arithmetic, kept free of SDL calls so that tests and input mapping share it exactly.
#include "platform/sdl/viewport_mapping.h"

#include <algorithm>

namespace platform {

ViewportMapping::ViewportMapping(int outputWidth, int outputHeight, const engine::Camera& camera)
    : outputWidth_(outputWidth), outputHeight_(outputHeight), camera_(camera),
      viewport_{0, 0, std::max(outputWidth, 1), std::max(outputHeight, 1)} {
    // Written as a negation so that NaN is replaced too. This must precede the next two lines,
    // which both use the half-height; the scale divides by it. An output 720 high with half-height
    // 3.6 gives 100 pixels per world unit.
    if (!(camera_.halfHeight > 0)) camera_.halfHeight = engine::kWorldHalfHeight;
    visible_ = engine::VisibleWorld(camera_, viewport_.w, viewport_.h);
    pixelsPerWorld_ = viewport_.h / (2 * camera_.halfHeight);
}

glm::vec2 ViewportMapping::WorldToPixel(glm::vec2 world) const {
    const glm::vec2 rel = (world - camera_.center) * pixelsPerWorld_;
    return {viewport_.w * 0.5f + rel.x, viewport_.h * 0.5f - rel.y};
}

// The exact reverse of WorldToPixel, y flip included; change the two together or pointer input
// drifts from the drawing.
glm::vec2 ViewportMapping::PixelToWorld(glm::vec2 pixel) const {
    const float dx = pixel.x - viewport_.w * 0.5f;
    const float dy = viewport_.h * 0.5f - pixel.y;
    return camera_.center + glm::vec2(dx, dy) / pixelsPerWorld_;
}

// Goes through world units: the canvas origin is the visible world's minimum corner.
glm::vec2 ViewportMapping::CanvasToPixel(glm::vec2 canvas) const {
    return WorldToPixel(visible_.min + canvas / engine::kUiUnitsPerWorld);
}

glm::vec2 ViewportMapping::PixelToCanvas(glm::vec2 pixel) const {
    return (PixelToWorld(pixel) - visible_.min) * engine::kUiUnitsPerWorld;
}

}  // namespace platform
