// Triangle meshes for what SDL cannot draw as a plain rectangle: rounded panels with soft edges and radially
// filled sprites. Pure geometry in output pixels, handed to SDL_RenderGeometry.
#pragma once

#include <SDL.h>

#include <glm/vec2.hpp>
#include <vector>

#include "engine/color.h"

namespace platform {

// A rectangle in output pixels rotated about its centre; rotation is counter-clockwise as seen.
struct Placement {
    glm::vec2 center{0, 0};  // output pixels, y down
    glm::vec2 size{0, 0};    // output pixels
    float rotationDeg = 0;

    // A point given relative to the centre in y-up pixels, turned and moved to output pixels.
    glm::vec2 ToOutput(glm::vec2 local) const;
};

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    bool Empty() const { return indices.empty(); }
};

SDL_Color ToSdlColor(const engine::Color& c);

// A filled rounded rectangle with an optional border; edges fade over one pixel so they look smooth.
Mesh RoundedPanelMesh(const Placement& at, float cornerRadius, const engine::Color& fill,
                      const engine::Color& border, float borderWidth);

// The part of a textured rectangle swept clockwise from 12 o'clock through `amount` (0..1) of a turn.
Mesh RadialFillMesh(const Placement& at, float amount, bool flipX, const engine::Color& tint);

}  // namespace platform
