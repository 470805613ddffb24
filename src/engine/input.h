// Input: what a backend reports (RawInput) and the per-step snapshot the game reads (InputState).
#pragma once

#include <glm/vec2.hpp>

namespace engine {

// Filled by a backend (or a replay) before each step. Positions are already mapped through the view: world
// units (the camera's), and UI units on the canvas, the visible world with its origin at the bottom-left
// corner (Engine::WorldToCanvas; the 720 x 1280 design canvas on a 9:16 screen).
struct RawInput {
    bool pointerDown = false;  // primary pointer held (left mouse button, a finger)
    glm::vec2 pointerWorld{0, 0};
    glm::vec2 pointerCanvas{0, 0};
    int backPresses = 0;     // back key presses since the last hand-over (Escape)
    int pointerPresses = 0;  // pointer presses since the last hand-over; a tap may be over before a step runs
    // A mouse is over the screen, so the pointer's position means something while no button is held (a touch
    // screen has no such pointer: a finger's position counts only while it is down).
    bool mouseOver = false;
    float wheelNotches = 0;  // mouse wheel notches since the last hand-over; positive turned away from the user
};

// The snapshot of one step.
struct InputState {
    bool held = false;      // pointer held now
    bool pressed = false;   // went down in this step
    bool released = false;  // went up in this step
    glm::vec2 world{0, 0};
    glm::vec2 canvas{0, 0};
    bool backPressed = false;
    bool overUi = false;  // the pointer is over an interface element (a button, a panel that blocks)
    bool mouseOver = false;  // a mouse is over the screen (its position counts while nothing is held)
    float wheel = 0;      // wheel notches in this step, positive turned away from the user (scroll up)
};

}  // namespace engine
