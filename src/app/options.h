// The command line of the chainpop executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    uint64_t seed = 1;
    // --seed was given. A run without it (window or headless, not a sweep) plays with a fresh seed, which it
    // prints, so that every game is new and any can be played again; a recorded game's own seed replaces it.
    bool seedGiven = false;
    std::string dataDir;     // settings store folder; empty: the user's data folder
    std::string contentDir;  // authored content (levels, settings.json); empty: found next to the program
    std::string screenshot;  // PNG of the last frame
    int width = 540;  // the window's size (--width, --height or --window-size)
    int height = 960;
    // --window-size WxH was given: it is also the size of headless frames and screenshots, which are otherwise
    // the design canvas's 720 x 1280.
    bool windowSizeGiven = false;
    int HeadlessWidth() const { return windowSizeGiven ? width : 720; }
    int HeadlessHeight() const { return windowSizeGiven ? height : 1280; }
    // Progress overwrites for testing, applied after the store opens.
    std::optional<int> devRuby;
    std::optional<int> devUnlock;
    bool devClear = false;
    // Every booster's stored count at the start of each run (a sweep's runs too); none: a new player's counts.
    std::optional<int> boosters;
    // Level number whose chains roll alone, instead of the first scene.
    std::optional<int> chainDemo;

    // Opens the game scene at this level, as the map's level button would (with levelFile: the number the
    // file is played as, 1 when not given).
    std::optional<int> level;
    // A level record file played instead of the content's Level_N.json.
    std::string levelFile;
    // Headless level runs: stop once the level has ended (at most kUntilEndCapSeconds of game time).
    bool untilEnd = false;
    // The bot plays: the level given, or without one the campaign from the home screen.
    bool autoplay = false;
    // How the bot plays (--bot): "expert" (the default) or "newcomer" (docs/runner.md).
    std::string bot = "expert";
    std::string replay;     // scripted input and dump times (JSON)
    std::string dumpState;  // where the state dumps go (JSON list)
    std::string record;     // the window: the player's game written to this file as a replay
    // At exit, one JSON line of the frame times and the CPU use of the loop.
    bool frameStats = false;
    // A level run with the test-mode ad network (runs from the home screen always have it, sweeps never).
    bool ads = false;
    // The first level's hints and the first-time cards in a headless or autoplay run too (a player's window
    // always has them).
    bool tutorial = false;
    bool TutorialShown() const { return tutorial || (!headless && !autoplay); }
    // The configuration server's root address instead of the build's (empty: the build's).
    std::string configRoot;
    // The debug log on standard error (also CHAINPOP_VERBOSE in the environment).
    bool verbose = false;

    // A sweep (--levels, --seeds): the bot plays every (level, seed) pair to its end, each in an engine of its
    // own with a store in memory, `jobs` at a time (0: one per core).
    std::vector<int> sweepLevels;
    std::vector<uint64_t> sweepSeeds;
    // --level-report FILE: the level report of FILE (src/app/level_report.h), its bots playing sweepSeeds.
    std::string levelReport;
    int jobs = 0;

    bool PlaysLevel() const { return level.has_value() || !levelFile.empty(); }
    bool Sweeps() const { return !sweepLevels.empty(); }
};

inline constexpr double kUntilEndCapSeconds = 600.0;

// Parses argv. Returns an exit code when the program should stop at once (help, version, bad options).
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

}  // namespace app
