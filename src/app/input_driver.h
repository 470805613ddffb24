// What plays a headless level run: something that sets the finger and the keys before every step. The
// replay player is one; a bot would be another.
#pragma once

#include <cstdint>

#include "engine/input.h"

namespace app {

class InputDriver {
public:
    virtual ~InputDriver() = default;
    // Sets the input of step `step` (1 is the first step of the game scene). `raw` still holds the finger as
    // the previous step left it; press and back-key counts start at 0 each step.
    virtual void Prepare(int64_t step, engine::RawInput& raw) = 0;
};

}  // namespace app
