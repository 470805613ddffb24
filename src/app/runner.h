// The headless runner: the game run in fixed 1/60 s steps without a window. A run opens the game scene at a
// level or the home screen, feeds it a replay's input, the bot's or none, writes state dumps, and ends with
// one JSON summary line. The contract is described in docs/runner.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/options.h"

namespace engine {
class Engine;
}

namespace app {

class Game;
struct Replay;

// Runs the program headless as the options say; returns the exit code.
int RunHeadless(const Options& options);

// While it lives, the engine's calendar is the fixed moment 2024-01-01 00:00 plus the game time, so what the
// action timers store and decide never depends on when the run happened.
class HeadlessCalendar {
public:
    explicit HeadlessCalendar(engine::Engine& engine);
    ~HeadlessCalendar();
    HeadlessCalendar(const HeadlessCalendar&) = delete;
    HeadlessCalendar& operator=(const HeadlessCalendar&) = delete;

private:
    engine::Engine& engine_;
};

// Plays a started run to the end the options set (dumps and screenshot included) and returns the exit code;
// `summary` gets the closing summary line, or stays empty when the level did not start.
int PlayLevel(Game& game, const Options& options, const std::optional<Replay>& replay, std::string& summary);

// The steps the options allow at most (--frames, --seconds, the --until end cap); none when they set no
// limit, and a headless run then stops after kDefaultHeadlessSteps.
std::optional<int64_t> StepLimit(const Options& options);
inline constexpr int64_t kDefaultHeadlessSteps = 60;

// Renders the engine's current frame off-screen into a PNG; false (with a message on stderr) when it fails.
bool WriteScreenshot(engine::Engine& engine, const std::string& path);

}  // namespace app
