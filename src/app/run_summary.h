// What a level run reports at its end, the same for a headless run and a recorded window game: the summary
// line, and the count of shots it needs.
#pragma once

#include <cstdint>
#include <string>

#include "engine/object.h"

class MainController;

namespace app {

struct Options;

// The match controller stamps every shot with its game time; a new stamp after a step is a new shot (one
// step fires at most one ball). A new controller (the scene loaded again) starts stamps of its own: the
// first look at it takes its starting stamp and counts nothing. Observe after every step.
class ShotCounter {
public:
    void Observe(engine::Engine& engine);
    int Shots() const { return shots_; }

private:
    engine::Ref<MainController> seen_;
    float last_ = 0.0f;
    int shots_ = 0;
};

// "running", "win" or "lose".
const char* Outcome(const MainController* match);
bool LevelEnded(const engine::Engine& engine);

// The one JSON line of a level run after `steps` steps (docs/runner.md, Summary line).
std::string LevelSummary(const engine::Engine& engine, const Options& options, int64_t steps, int shots);

}  // namespace app
