// Interface elements: rectangles that take the finger before the playing field does. A press that lands on
// an element never reaches the field's colliders, and `InputState::overUi` is set while over one.
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"
#include "engine/object.h"

namespace engine {

class UiElement : public Component {
public:
    glm::vec2 size{1, 1};     // world units, centred on the object, scaled with it
    bool interactable = true;
    bool blocksPointer = true;  // a modal backdrop is an element that only blocks

    ~UiElement() override;
    void Awake() override;
    bool Contains(glm::vec2 world) const;
    // The rectangle a press lands in (world units): its size, scaled with its object, around the object.
    WorldRect Area() const;

    // Called by the engine's pointer pass on the element the press landed on.
    virtual void OnPress(glm::vec2 /*world*/) {}
    virtual void OnDrag(glm::vec2 /*world*/) {}
    virtual void OnRelease(glm::vec2 /*world*/, bool /*inside*/) {}

private:
    bool registered_ = false;
};

// A button: clicked when the finger goes down and comes up on it. While held it looks pressed
// (its object is scaled by pressedScale).
class Button : public UiElement {
public:
    std::vector<std::function<void()>> onClick;
    float pressedScale = 0.92f;
    // The name scripted input taps it by ("play", "level-3", "yes"); empty for a button no script names.
    std::string tapName;

    void AddListener(std::function<void()> listener) { onClick.push_back(std::move(listener)); }
    bool IsHeld() const { return held_; }
    void Click();  // as if tapped

    void OnPress(glm::vec2 world) override;
    void OnRelease(glm::vec2 world, bool inside) override;
    void OnDisable() override;

private:
    void SetHeldLook(bool held);
    bool held_ = false;
    glm::vec3 restScale_{1, 1, 1};
};

// Buttons by their tapName, for scripted input. A button can be tapped now when it has a tapName, is active
// and interactable, its centre is on the screen and a press at its centre lands on it (Engine::UiElementAt):
// a button behind a dialog's overlay or under another element cannot.
bool CanBeTapped(const Button& button);
// Every button that can be tapped now, in creation order.
std::vector<Button*> TappableButtons(const Engine& engine);
// The button named `tapName` that can be tapped now (the one nearest the viewer when several can); null
// when none can.
Button* TappableButton(const Engine& engine, std::string_view tapName);
// Where a tap on the button lands: its centre, in world units.
glm::vec2 TapPoint(const Button& button);

// A horizontal slider: pressing or dragging on it sets `value` (0 at the left edge, 1 at the right) from the
// finger's position along it, and tells onValueChanged when the value changes.
class Slider : public UiElement {
public:
    float value = 1;
    std::function<void(float)> onValueChanged;
    // World units from 0 to 1 along it; 0: the press area's width.
    float trackWidth = 0;

    void SetValue(float v);
    void OnPress(glm::vec2 world) override { SetFromPointer(world); }
    void OnDrag(glm::vec2 world) override { SetFromPointer(world); }

private:
    void SetFromPointer(glm::vec2 world);
};

// A vertical scroll area: dragging moves `content` (a child object) up and down within
// [minOffset, maxOffset]; letting go keeps the motion with inertia, slowing down by `deceleration` per second.
// The mouse wheel over it moves the content too, `wheelStep` per notch (turned away from the user, the view
// goes up: the content moves down).
class ScrollArea : public UiElement {
public:
    GameObject* content = nullptr;
    float minOffset = 0;
    float maxOffset = 0;
    float deceleration = 0.135f;  // the share of velocity kept after one second
    // Drags shorter than this (world units) still count as taps on the content's buttons.
    float dragThreshold = 0.15f;
    float wheelStep = 1.2f;  // world units per wheel notch

    float Offset() const;
    void SetOffset(float offset);
    float Velocity() const { return velocity_; }
    bool IsDragging() const { return dragging_; }

    void OnPress(glm::vec2 world) override;
    void OnDrag(glm::vec2 world) override;
    void OnRelease(glm::vec2 world, bool inside) override;
    // Called by the engine's pointer pass when the wheel turned while the pointer is over the area.
    void OnWheel(float notches);
    void Update() override;

private:
    bool dragging_ = false;
    bool pressed_ = false;
    float pressY_ = 0;
    float startOffset_ = 0;
    float lastY_ = 0;
    float velocity_ = 0;
};

}  // namespace engine
