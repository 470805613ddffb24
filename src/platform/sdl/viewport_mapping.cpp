// Letterbox arithmetic, kept free of SDL calls so that tests and input mapping share it exactly.
#include "platform/sdl/viewport_mapping.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float kAspect = engine::kCanvasWidth / engine::kCanvasHeight;  // 9:16

PixelRect FitAspect(int outW, int outH) {
    outW = std::max(outW, 1);
    outH = std::max(outH, 1);
    PixelRect r;
    if (static_cast<float>(outW) / outH > kAspect) {
        r.h = outH;
        r.w = std::clamp(static_cast<int>(std::lround(outH * kAspect)), 1, outW);
    } else {
        r.w = outW;
        r.h = std::clamp(static_cast<int>(std::lround(outW / kAspect)), 1, outH);
    }
    r.x = (outW - r.w) / 2;
    r.y = (outH - r.h) / 2;
    return r;
}
}  // namespace

ViewportMapping::ViewportMapping(int outputWidth, int outputHeight, const engine::Camera& camera)
    : outputWidth_(outputWidth), outputHeight_(outputHeight), camera_(camera),
      viewport_(FitAspect(outputWidth, outputHeight)) {
    const float halfHeight = camera_.halfHeight > 0 ? camera_.halfHeight : engine::kWorldHalfHeight;
    pixelsPerWorld_ = viewport_.h / (2 * halfHeight);
}

glm::vec2 ViewportMapping::WorldToPixel(glm::vec2 world) const {
    const glm::vec2 rel = (world - camera_.center) * pixelsPerWorld_;
    return {viewport_.x + viewport_.w * 0.5f + rel.x, viewport_.y + viewport_.h * 0.5f - rel.y};
}

glm::vec2 ViewportMapping::PixelToWorld(glm::vec2 pixel) const {
    const float dx = pixel.x - (viewport_.x + viewport_.w * 0.5f);
    const float dy = (viewport_.y + viewport_.h * 0.5f) - pixel.y;
    return camera_.center + glm::vec2(dx, dy) / pixelsPerWorld_;
}

glm::vec2 ViewportMapping::CanvasToPixel(glm::vec2 canvas) const {
    return {viewport_.x + canvas.x / engine::kCanvasWidth * viewport_.w,
            viewport_.y + (1 - canvas.y / engine::kCanvasHeight) * viewport_.h};
}

glm::vec2 ViewportMapping::PixelToCanvas(glm::vec2 pixel) const {
    return {(pixel.x - viewport_.x) / viewport_.w * engine::kCanvasWidth,
            (1 - (pixel.y - viewport_.y) / viewport_.h) * engine::kCanvasHeight};
}

}  // namespace platform
