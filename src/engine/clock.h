// The game clock. The simulation always advances in fixed steps; time is scaled by timeScale.
#pragma once

#include <cstdint>

namespace engine {

inline constexpr double kFixedStep = 1.0 / 60.0;

struct GameClock {
    double time = 0;           // scaled seconds since the engine started
    double unscaledTime = 0;   // real-step seconds since the engine started
    float deltaTime = 0;       // scaled seconds of the current step
    float timeScale = 1;
    int64_t frameCount = 0;    // steps run so far, counting the current one
};

}  // namespace engine
