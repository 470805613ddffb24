/*
 * Turns pointer events in world units into clicks, slider values and scrolling, and answers which
 * buttons scripted input could tap right now. An element registers with the engine in Awake and
 * leaves in its destructor. A button's press and release both go through SetHeldLook, which keeps
 * the held flag and the object's scale in step. A scroll area works in two phases: OnDrag places
 * the content and measures its velocity, then Update carries that velocity on after release until
 * it fades or the content stops moving.
 */
#include "engine/ui.h"

#include <algorithm>
#include <cmath>

#include "engine/draw_list.h"
#include "engine/engine.h"

namespace engine {

UiElement::~UiElement() {
    // An element destroyed before its Awake was never registered, so there is nothing to take
    // back.
    if (registered_) gameObject().engine().UnregisterUi(*this);
}

void UiElement::Awake() {
    registered_ = true;
    engine().RegisterUi(*this);
}

WorldRect UiElement::Area() const {
    const GameObject& o = gameObject();
    const glm::vec3 p = o.Position();
    const glm::vec3 s = o.LossyScale();
    // The absolute scale keeps min below max on a mirrored object: size 2 at scale -1.5 gives a
    // half-width of 1.5.
    const glm::vec2 half = glm::vec2(size.x * std::fabs(s.x), size.y * std::fabs(s.y)) / 2.0f;
    return {glm::vec2(p.x, p.y) - half, glm::vec2(p.x, p.y) + half};
}

bool UiElement::Contains(glm::vec2 world) const {
    const GameObject& o = gameObject();
    const glm::vec3 p = o.Position();
    const glm::vec3 s = o.LossyScale();
    return std::fabs(world.x - p.x) <= size.x * std::fabs(s.x) / 2 &&
           std::fabs(world.y - p.y) <= size.y * std::fabs(s.y) / 2;
}

void Button::Click() {
    // Listeners may add listeners: call the ones present now.
    auto listeners = onClick;
    for (auto& l : listeners)
        if (l) l();
}

void Button::SetHeldLook(bool held) {
    // A second press must not save the shrunken scale as the rest scale: 0.92 would shrink to
    // 0.8464, and release would restore only 0.92.
    if (held == held_) return;
    GameObject& o = gameObject();
    if (held) {
        restScale_ = o.localScale;
        o.localScale = restScale_ * pressedScale;
    } else {
        o.localScale = restScale_;
    }
    held_ = held;
}

void Button::OnPress(glm::vec2) {
    if (interactable) SetHeldLook(true);
}

void Button::OnRelease(glm::vec2, bool inside) {
    // Read before SetHeldLook clears it: a click needs a press that began on this button and was
    // not ended by OnDisable.
    const bool wasHeld = held_;
    SetHeldLook(false);
    if (wasHeld && inside && interactable) Click();
}

void Button::OnDisable() { SetHeldLook(false); }

glm::vec2 TapPoint(const Button& button) {
    const glm::vec3 p = button.gameObject().Position();
    return {p.x, p.y};
}

bool CanBeTapped(const Button& button) {
    if (button.tapName.empty() || !button.interactable || !button.IsActiveAndEnabled() ||
        button.gameObject().IsDestroying())
        return false;
    const glm::vec2 at = TapPoint(button);
    const WorldRect view = button.engine().VisibleWorld();
    // Written as a negated test so that a NaN position counts as off the screen.
    if (!(at.x >= view.min.x && at.x <= view.max.x && at.y >= view.min.y && at.y <= view.max.y)) return false;  // off the screen
    return button.engine().UiElementAt(at) == &button;
}

std::vector<Button*> TappableButtons(const Engine& engine) {
    std::vector<Button*> out;
    for (Button* b : engine.FindObjectsOfType<Button>())
        if (CanBeTapped(*b)) out.push_back(b);
    return out;
}

Button* TappableButton(const Engine& engine, std::string_view tapName) {
    Button* best = nullptr;
    for (Button* b : TappableButtons(engine))
        if (b->tapName == tapName && (!best || b->gameObject().Position().z < best->gameObject().Position().z)) best = b;
    return best;
}

void Slider::SetValue(float v) {
    // NaN would pass through the clamp and never compare equal to the stored value.
    if (!std::isfinite(v)) return;
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == value) return;
    value = v;
    if (onValueChanged) onValueChanged(value);
}

void Slider::SetFromPointer(glm::vec2 world) {
    if (!interactable) return;
    const float width = (trackWidth > 0 ? trackWidth : size.x) * gameObject().LossyScale().x;
    if (!(width > 0)) return;
    // The track is centred on the object: width 4, centre 1 and finger at 2 give 0.25 + 0.5 =
    // 0.75. SetValue clamps positions past the ends.
    SetValue((world.x - gameObject().Position().x) / width + 0.5f);
}

float ScrollArea::Offset() const { return content ? content->localPosition.y : 0; }

void ScrollArea::SetOffset(float offset) {
    if (!content) return;
    // minOffset must not exceed maxOffset, or std::clamp is undefined.
    content->localPosition.y = std::clamp(offset, minOffset, maxOffset);
}

void ScrollArea::OnPress(glm::vec2 world) {
    pressed_ = true;
    dragging_ = false;
    pressY_ = lastY_ = world.y;
    startOffset_ = Offset();
    velocity_ = 0;
}

void ScrollArea::OnDrag(glm::vec2 world) {
    if (!pressed_) return;
    if (!dragging_ && std::fabs(world.y - pressY_) >= dragThreshold) dragging_ = true;
    if (!dragging_) return;
    const float dt = Time().deltaTime > 0 ? Time().deltaTime : 1.0f / 60;
    const float before = Offset();
    // Measured from the press, so a finger that overshoots a limit and comes back finds the
    // content under the same spot.
    SetOffset(startOffset_ + (world.y - pressY_));
    // A smoothed finger velocity, handed to the inertia on release.
    velocity_ = 0.7f * velocity_ + 0.3f * ((Offset() - before) / dt);
    lastY_ = world.y;
}

void ScrollArea::OnRelease(glm::vec2, bool) {
    pressed_ = false;
    dragging_ = false;
}

void ScrollArea::OnWheel(float notches) {
    // The wheel takes over from a fling; it moves the content at once, within the limits.
    velocity_ = 0;
    SetOffset(Offset() - notches * wheelStep);
}

void ScrollArea::Update() {
    if (pressed_ || velocity_ == 0) return;
    const float dt = Time().deltaTime;
    const float before = Offset();
    SetOffset(before + velocity_ * dt);
    // The power makes the slowdown independent of frame rate: at 0.135, two half-second steps keep
    // about 0.367 each, together 0.135.
    velocity_ *= std::pow(deceleration, dt);
    // An unchanged offset means a limit was reached, so the fling ends there.
    if (std::fabs(velocity_) < 0.01f || Offset() == before) velocity_ = 0;
}

}  // namespace engine
