// The 9:16 letterbox: where the design canvas sits inside an output of any size, and how output pixels,
// world units and canvas UI units convert into each other. Drawing and pointer input both go through it.
#pragma once

#include <glm/vec2.hpp>

#include "engine/draw_list.h"

namespace platform {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;  // top-left origin, y down
};

class ViewportMapping {
public:
    // The largest 9:16 rectangle centred in outputWidth x outputHeight pixels; the rest are bars.
    ViewportMapping(int outputWidth, int outputHeight, const engine::Camera& camera);

    const PixelRect& Viewport() const { return viewport_; }
    int OutputWidth() const { return outputWidth_; }
    int OutputHeight() const { return outputHeight_; }
    float PixelsPerWorld() const { return pixelsPerWorld_; }

    // Pixels have a top-left origin with y down; world y is up, canvas origin is bottom-left.
    glm::vec2 WorldToPixel(glm::vec2 world) const;
    glm::vec2 PixelToWorld(glm::vec2 pixel) const;
    glm::vec2 CanvasToPixel(glm::vec2 canvas) const;
    glm::vec2 PixelToCanvas(glm::vec2 pixel) const;

private:
    int outputWidth_;
    int outputHeight_;
    engine::Camera camera_;
    PixelRect viewport_;
    float pixelsPerWorld_ = 1;
};

}  // namespace platform
