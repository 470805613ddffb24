// The game in a window: the SDL backend's window, renderer and audio around one Game, run in fixed steps
// against the real clock, with the bot's or the player's input (recorded when asked: --record).
#pragma once

#include <cstdint>
#include <functional>

#include "app/options.h"

namespace app {

// How a test drives the window loop: a call before each frame's events are read (to push synthetic events)
// and, instead of the real clock, exactly one step a frame.
struct WindowTestDrive {
    std::function<void(int64_t frame)> beforeFrame;
    bool oneStepPerFrame = false;
};

// Opens the window and plays until it closes (or the step limit); returns the exit code.
int RunWindow(const Options& options, const WindowTestDrive& drive = {});

}  // namespace app
