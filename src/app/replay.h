// Replay files: scripted input for a headless run (presses, releases, taps on the cannon or on named buttons,
// keys, and from a recorded window game the mouse's hovering and wheel) at times of the run, and the times at
// which the state is dumped. The format is in docs/runner.md.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/input_driver.h"

namespace app {

// A replay that cannot be read or played; the message names the file and the entry.
struct ReplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Steps are 1/60 s; step k (from 1, the run's first step) runs at time k/60 s of the run. In a run that stays
// in the scene it opened (a level run) that is the game clock.
double StepTime(int64_t step);
// The first step whose time is at or after `seconds` (never before step 1).
int64_t StepAt(double seconds);

struct ReplayInput {
    enum class Kind { Press, Release, Tap, Key, Hover, Leave, Wheel };
    static constexpr std::string_view KEY_BACK = "back";

    size_t entry = 0;  // position in "input", for messages
    double at = 0.0;
    Kind kind = Kind::Press;
    glm::vec2 point{0.0f, 0.0f};  // Press, Hover: world units
    float notches = 0.0f;         // Wheel
    std::string name;             // Tap: "cannon" or a button's tap name; Key: the key
};

struct Replay {
    std::string source;  // the file, for messages
    std::vector<ReplayInput> input;  // in file order, times never decreasing
    std::vector<double> dumpTimes;   // never decreasing
    bool dumpAtEnd = false;          // "end": the last step of the run
    // What a recorded game says of its run; the command line's own choices come first.
    std::optional<uint64_t> seed;
    std::optional<int> screenWidth, screenHeight;
    std::optional<int> level;
    bool tutorial = false;
    std::optional<int64_t> frames;  // the steps the game ran

    // Parses and checks a whole replay; throws ReplayError at the first fault.
    static Replay Parse(std::string_view text, const std::string& source);
    static Replay Load(const std::filesystem::path& file);
};

// Plays a replay's input: the finger stays where the last press put it until a release, a tap holds the
// cannon or the named button for one step and lets go in the next, a key is pressed for one step.
class ReplayPlayer : public InputDriver {
public:
    // Where a tap on `name` ("cannon" or a tap name) lands now, in world units; none when nothing of that name
    // can be tapped now.
    using TapFinder = std::function<std::optional<glm::vec2>(std::string_view name)>;
    // The tap names of the buttons that can be tapped now, for the message of a tap that cannot.
    using TapLister = std::function<std::vector<std::string>()>;

    ReplayPlayer(const Replay& replay, TapFinder find, TapLister list);
    // Throws ReplayError when a tap names something that cannot be tapped at that time.
    void Prepare(int64_t step, engine::RawInput& raw) override;

private:
    void Apply(const ReplayInput& input, engine::RawInput& raw);
    [[noreturn]] void RefuseTap(const ReplayInput& input) const;

    const Replay& replay_;
    TapFinder find_;
    TapLister list_;
    size_t next_ = 0;
    bool releaseTap_ = false;
};

}  // namespace app
