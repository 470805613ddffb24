#include "app/input_recorder.h"

#include <algorithm>
#include <fstream>

#include "app/replay.h"

namespace app {
namespace {

nlohmann::json Point(glm::vec2 p) {
    // Written as doubles that read back as the very same floats.
    return nlohmann::json::array({static_cast<double>(p.x), static_cast<double>(p.y)});
}

}  // namespace

glm::vec2 InputRecorder::OnScreen(glm::vec2 world) const {
    return {std::clamp(world.x, screen_.min.x, screen_.max.x), std::clamp(world.y, screen_.min.y, screen_.max.y)};
}

void InputRecorder::Add(const char* action, nlohmann::json value) {
    nlohmann::json entry = nlohmann::json::object();
    entry["at"] = StepTime(step_);
    entry[action] = std::move(value);
    input_.push_back(std::move(entry));
}

// Each step writes only what a replay needs to leave the game's input as the player's was: the finger down
// at its point, up, the mouse over the screen at its point or gone.
void InputRecorder::Observe(const engine::InputState& input) {
    ++step_;
    if (input.backPressed) Add("key", std::string(ReplayInput::KEY_BACK));
    if (input.wheel != 0) Add("wheel", static_cast<double>(input.wheel));
    const glm::vec2 at = OnScreen(input.world);
    if (input.held) {
        if (!down_ || at != at_) Add("press", Point(at));
        down_ = true;
        at_ = at;
        return;
    }
    if (down_) Add("release", true);
    down_ = false;
    if (input.mouseOver) {
        if (!over_ || at != at_) Add("hover", Point(at));
        over_ = true;
        at_ = at;
    } else if (over_) {
        Add("leave", true);
        over_ = false;
    }
}

std::string InputRecorder::Text(const RecordedRun& run) const {
    nlohmann::ordered_json doc;
    doc["seed"] = run.seed;
    doc["screen"] = {run.screenWidth, run.screenHeight};
    if (run.level) doc["level"] = *run.level;
    if (run.tutorial) doc["tutorial"] = true;
    doc["frames"] = run.frames;
    doc["input"] = input_;  // each entry's members sorted: "at" comes first
    doc["dump"] = {"end"};
    // One entry a line: a bug report's replay stays readable.
    std::string text = "{\n";
    bool first = true;
    for (const auto& [member, value] : doc.items()) {
        if (!first) text += ",\n";
        first = false;
        text += "  \"" + member + "\": ";
        if (member != "input") {
            text += value.dump();
            continue;
        }
        text += "[";
        for (size_t i = 0; i < value.size(); ++i) text += (i ? ",\n    " : "\n    ") + value[i].dump();
        text += value.empty() ? "]" : "\n  ]";
    }
    return text + "\n}\n";
}

bool InputRecorder::Write(const std::filesystem::path& file, const RecordedRun& run, std::string& error) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << Text(run);
    out.close();
    if (out) return true;
    error = "could not write " + file.string();
    return false;
}

}  // namespace app
