// What one frame draws, in world units, handed from the engine to a backend's renderer.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/picture.h"

namespace engine {

// The design canvas: 720 x 1280 UI units, 100 UI units per world unit.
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
};

struct Camera {
    glm::vec2 center{0, 0};
    float halfHeight = kWorldHalfHeight;
};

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
