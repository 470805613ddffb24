// Records what a player's input did to the game, step by step, as a replay file (docs/runner.md, Recording a
// game): the finger's presses, drags and releases, the mouse hovering, the wheel and the back key, each at
// the step the game saw it. Played back headless with the same seed it gives the same game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/draw_list.h"
#include "engine/input.h"

namespace app {

// What a replay file says about the run it came from, so that `--replay` alone plays it as it was.
struct RecordedRun {
    uint64_t seed = 1;
    int screenWidth = 720;
    int screenHeight = 1280;
    std::optional<int> level;  // the window opened the game at this level
    bool tutorial = false;     // the first level's hints were shown
    int64_t frames = 0;        // the steps the game ran
};

class InputRecorder {
public:
    // `screen`: the visible world of the window; a pointer beyond it (dragged out of the window) is kept at
    // its edge, where the replay's reader accepts it.
    explicit InputRecorder(engine::WorldRect screen) : screen_(screen) {}

    // After each step, with that step's input snapshot; steps count from 1 over the whole run.
    void Observe(const engine::InputState& input);
    int64_t Steps() const { return step_; }
    size_t Entries() const { return input_.size(); }

    // The replay file: the run, the input, and a dump at the end.
    std::string Text(const RecordedRun& run) const;
    // False with `error` set when the file cannot be written.
    bool Write(const std::filesystem::path& file, const RecordedRun& run, std::string& error) const;

private:
    void Add(const char* action, nlohmann::json value);
    glm::vec2 OnScreen(glm::vec2 world) const;

    engine::WorldRect screen_;
    int64_t step_ = 0;
    // The input as a replay of what is recorded so far leaves it.
    bool down_ = false;
    bool over_ = false;
    glm::vec2 at_{0, 0};
    nlohmann::json input_ = nlohmann::json::array();
};

}  // namespace app
