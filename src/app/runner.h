// The headless runner: the game run in fixed 1/60 s steps without a window. A level run opens the game scene
// at a level, feeds it a replay's input (or none), writes match dumps, and ends with one JSON summary line.
// The contract is described in docs/runner.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/options.h"

namespace engine {
class Engine;
}

namespace app {

// Exit code of a run the options ask for but this build cannot do.

// Runs the program headless as the options say; returns the exit code.
int RunHeadless(const Options& options);

// The steps the options allow at most (--frames, --seconds, the --until end cap); none when they set no
// limit, and a headless run then stops after kDefaultHeadlessSteps.
std::optional<int64_t> StepLimit(const Options& options);
inline constexpr int64_t kDefaultHeadlessSteps = 60;

// Renders the engine's current frame off-screen into a PNG; false (with a message on stderr) when it fails.
bool WriteScreenshot(engine::Engine& engine, const std::string& path);

}  // namespace app
