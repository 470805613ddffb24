// Keeping screen-sized things fitted to the visible world when the screen is not the design canvas's 9:16:
// an object's rectangle (the size its sprite, panel and press area share) and the component that stretches
// it to the visible world as the screen changes shape.
#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "engine/draw_list.h"
#include "engine/object.h"

namespace engine {

// The size, in world units at scale 1, of the rectangle an object shows: its sprite's, else its panel's, else
// its press area's. None when it has none of them.
std::optional<glm::vec2> RectSize(const GameObject& obj);
// Gives the object's sprite, panel and press area that size.
void SetRectSize(GameObject& obj, glm::vec2 size);

// Fits its object, laid out for the design canvas, to what the camera shows, before every frame: a backdrop
// grows to cover the screen, a bar keeps its distance from the top or bottom edge (and may span the width).
// On the design canvas nothing changes. It reads the object's own position as a world position, so it
// belongs on an object without a parent; it takes that position and rectangle as the design's at its start.
class ScreenFit : public Component {
public:
    enum class Mode {
        Cover,   // grows, keeping its proportions, until its rectangle covers the whole visible world
        Top,     // moves up or down with the visible top edge
        Bottom,  // moves with the visible bottom edge
    };
    Mode mode = Mode::Cover;
    bool spanWidth = false;  // Top and Bottom: the rectangle at least as wide as the visible world

    void Start() override;
    void LateUpdate() override;
    void Refit();

private:
    bool hasDesign_ = false;
    glm::vec2 designSize_{0, 0};
    glm::vec2 designCenter_{0, 0};
    std::optional<WorldRect> fittedTo_;
};

}  // namespace engine
