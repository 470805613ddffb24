/*
 * Reads and writes the rectangle an object's components share, and refits that rectangle to the
 * visible world. Start records the design size and centre, and LateUpdate calls Refit when the
 * view differs from the one last fitted. Refit works from the recorded design, so repeated fits do
 * not accumulate.
 */
#include "engine/screen_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/ui.h"

namespace engine {

std::optional<glm::vec2> RectSize(const GameObject& obj) {
    if (const auto* sprite = obj.GetComponent<SpriteRenderer>()) return sprite->size;
    if (const auto* panel = obj.GetComponent<PanelRenderer>()) return panel->size;
    if (const auto* area = obj.GetComponent<UiElement>()) return area->size;
    return std::nullopt;
}

void SetRectSize(GameObject& obj, glm::vec2 size) {
    for (SpriteRenderer* sprite : obj.GetComponents<SpriteRenderer>()) sprite->size = size;
    for (PanelRenderer* panel : obj.GetComponents<PanelRenderer>()) panel->size = size;
    for (UiElement* area : obj.GetComponents<UiElement>()) area->size = size;
}

void ScreenFit::Start() {
    const std::optional<glm::vec2> size = RectSize(gameObject());
    // Cover needs a size to scale and spanWidth a width to compare; without them Top and Bottom
    // only move the object, so no rectangle is needed.
    if (!size && (mode == Mode::Cover || spanWidth)) return;
    hasDesign_ = true;
    designSize_ = size.value_or(glm::vec2(0, 0));
    designCenter_ = glm::vec2(gameObject().localPosition);
    Refit();
}

void ScreenFit::LateUpdate() {
    if (hasDesign_ && fittedTo_ != engine().VisibleWorld()) Refit();
}

void ScreenFit::Refit() {
    if (!hasDesign_) return;
    const WorldRect view = engine().VisibleWorld();
    fittedTo_ = view;
    GameObject& o = gameObject();
    glm::vec2 size = designSize_;
    glm::vec2 center = designCenter_;
    if (mode == Mode::Cover) {
        // Half the extent needed on each axis, from the object's centre to the farther visible edge.
        const glm::vec2 reach = glm::max(view.max - designCenter_, designCenter_ - view.min);
        // A 9 by 16 design centred in a view 12 wide and 16 high grows by 12 / 9, to 12 by about
        // 21.3.
        const float grow = std::max({1.0f, 2 * reach.x / designSize_.x, 2 * reach.y / designSize_.y});
        // A design side of zero can divide to infinity; the size then stays as designed.
        if (std::isfinite(grow) && grow > 1.0f) size = designSize_ * grow;
    } else {
        // The design canvas's edges are where the camera's centre and the canvas's half-height put them.
        const Camera& camera = engine().MainCamera();
        if (mode == Mode::Top) center.y += view.max.y - (camera.center.y + kWorldHalfHeight);
        else center.y += view.min.y - (camera.center.y - kWorldHalfHeight);
        if (spanWidth && view.Size().x > designSize_.x) {
            size.x = view.Size().x;
            center.x = view.Center().x;
        }
    }
    // Cover and spanWidth write even an unchanged size, which brings a rectangle stretched earlier
    // back to its design when the view shrinks again.
    if (size != designSize_ || mode == Mode::Cover || spanWidth) SetRectSize(o, size);
    o.localPosition.x = center.x;
    o.localPosition.y = center.y;
}

}  // namespace engine
