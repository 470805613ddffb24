// What one frame draws, in world units, handed from the engine to a backend's renderer.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/picture.h"

namespace engine {

// The design canvas: 720 x 1280 UI units, 100 UI units per world unit. It is always visible whole: a screen of
// another shape shows more of the world beside it (wider screens) or above and below it (taller ones).
inline constexpr float kCanvasWidth = 720.0f;
inline constexpr float kCanvasHeight = 1280.0f;
inline constexpr float kUiUnitsPerWorld = 100.0f;
inline constexpr float kWorldHalfWidth = kCanvasWidth / kUiUnitsPerWorld / 2;    // 3.6
inline constexpr float kWorldHalfHeight = kCanvasHeight / kUiUnitsPerWorld / 2;  // 6.4

enum class DrawKind { Sprite, Text, Panel };
enum class FillMethod { None, Horizontal, Vertical, Radial };
enum class TextAlign { Left, Center, Right };

struct DrawCmd {
    DrawKind kind = DrawKind::Sprite;
    float z = 0;             // smaller z is nearer the viewer, so drawn later
    glm::vec2 center{0, 0};  // world units
    glm::vec2 size{1, 1};    // world units; for text, size.y is the line height
    float rotationDeg = 0;   // counter-clockwise
    Color tint = kWhite;
    // Sprite
    PictureId picture = kNoPicture;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    bool flipX = false;
    // Text
    std::string text;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    Color outline = kClear;  // alpha 0: no outline
    // Panel (rounded rectangle)
    float cornerRadius = 0;  // world units
    Color border = kClear;
    float borderWidth = 0;

    bool operator==(const DrawCmd&) const = default;
};

// An orthographic camera: it shows `halfHeight` world units above and below its centre, and to the sides as
// far as the screen's shape allows.
struct Camera {
    glm::vec2 center{0, 0};
    float halfHeight = kWorldHalfHeight;
    bool operator==(const Camera&) const = default;
};

// A rectangle of the world, in world units (y up).
struct WorldRect {
    glm::vec2 min{0, 0};
    glm::vec2 max{0, 0};
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool operator==(const WorldRect&) const = default;
};

// What `camera` shows on a screen of `width` x `height` pixels: the one formula drawing, pointer input and the
// scenes' layout share. It is measured as if the screen were as wide as the design canvas, so every screen of
// one shape shows the same view to the last bit, a 9:16 one exactly the canvas's. A screen without pixels
// shows the canvas's shape.
inline WorldRect VisibleWorld(const Camera& camera, int width, int height) {
    const float heightAtCanvasWidth =
        width > 0 && height > 0 ? static_cast<float>(static_cast<double>(kCanvasWidth) * height / width) : kCanvasHeight;
    const glm::vec2 half{camera.halfHeight * kCanvasWidth / heightAtCanvasWidth, camera.halfHeight};
    return {camera.center - half, camera.center + half};
}

struct DrawList {
    Color clear = kBlack;
    Camera camera;
    std::vector<DrawCmd> cmds;  // already in drawing order (far to near)
};

// Width of a line of text, supplied by the backend that draws it; the fallback is an estimate.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual float Width(const std::string& text, float lineHeight, bool bold) const;
};

}  // namespace engine
