// A press area on a collider: tells its listeners when a press begins on it and when that press ends,
// wherever the finger is by then.
#pragma once

#include <functional>
#include <vector>

#include "engine/input.h"
#include "engine/object.h"

class UIEvent : public engine::Component {
public:
    using Listener = std::function<void()>;

    std::vector<Listener> onMouseDown;
    std::vector<Listener> onMouseUp;

    bool IsPressed() const { return pressed_; }

    void OnPointerDown() override {
        pressed_ = true;
        Raise(onMouseDown);
    }

    // The engine reports only the start of a press on a collider; its end is the pointer letting go.
    void Update() override {
        if (!pressed_ || Input().held) return;
        pressed_ = false;
        Raise(onMouseUp);
    }

    void OnDisable() override {
        if (!pressed_) return;
        pressed_ = false;
        Raise(onMouseUp);
    }

private:
    static void Raise(const std::vector<Listener>& listeners) {
        const std::vector<Listener> copy = listeners;  // a listener may subscribe another
        for (const Listener& l : copy)
            if (l) l();
    }

    bool pressed_ = false;
};
