// Where the camera's view lands on an output of any size, and how output pixels, world units and canvas UI
// units convert into each other. The view fills the whole output (VisibleWorld in engine/draw_list.h: the
// camera's half-height up and down, as far to the sides as the output's shape allows), so there are no bars.
// Drawing and pointer input both go through it.
#pragma once

#include <glm/vec2.hpp>

#include "engine/draw_list.h"

namespace platform {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;  // top-left origin, y down
};

class ViewportMapping {
public:
    ViewportMapping(int outputWidth, int outputHeight, const engine::Camera& camera);

    // The whole output (at least 1 x 1).
    const PixelRect& Viewport() const { return viewport_; }
    int OutputWidth() const { return outputWidth_; }
    int OutputHeight() const { return outputHeight_; }
    float PixelsPerWorld() const { return pixelsPerWorld_; }
    // The world the output shows.
    const engine::WorldRect& Visible() const { return visible_; }

    // Pixels have a top-left origin with y down; world y is up; the canvas is the visible world in UI units
    // with its origin at the bottom-left corner, as the engine measures it (Engine::WorldToCanvas).
    glm::vec2 WorldToPixel(glm::vec2 world) const;
    glm::vec2 PixelToWorld(glm::vec2 pixel) const;
    glm::vec2 CanvasToPixel(glm::vec2 canvas) const;
    glm::vec2 PixelToCanvas(glm::vec2 pixel) const;

private:
    int outputWidth_;
    int outputHeight_;
    engine::Camera camera_;
    PixelRect viewport_;
    engine::WorldRect visible_;
    float pixelsPerWorld_ = 1;
};

}  // namespace platform
