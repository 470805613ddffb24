#include "app/options.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace app {

std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
    CLI::App cli{"Chainpop: a ball-chain shooter"};
    cli.set_version_flag("--version", std::string("chainpop ") + CHAINPOP_VERSION);
    cli.add_flag("--headless", out.headless, "Run without a window (fixed steps, no audio device)");
    int64_t frames = 0;
    double seconds = 0;
    auto* framesOpt = cli.add_option("--frames", frames, "Stop after N steps of 1/60 s")->check(CLI::PositiveNumber);
    auto* secondsOpt =
        cli.add_option("--seconds", seconds, "Stop after T seconds of game time")->check(CLI::PositiveNumber);
    cli.add_option("--seed", out.seed, "Seed of the game's random numbers");
    cli.add_option("--data-dir", out.dataDir, "Folder of the settings store (default: the user's data folder)");
    cli.add_option("--content-dir", out.contentDir, "Folder of the authored content (levels, settings.json)");
    cli.add_option("--screenshot", out.screenshot, "Write the last frame as a PNG file");
    cli.add_option("--width", out.width, "Window width in pixels")->check(CLI::Range(90, 8192));
    cli.add_option("--height", out.height, "Window height in pixels")->check(CLI::Range(160, 8192));
    int devRuby = 0, devUnlock = 0;
    auto* rubyOpt = cli.add_option("--dev-ruby", devRuby, "Development: set the ruby balance to N");
    auto* unlockOpt = cli.add_option("--dev-unlock", devUnlock, "Development: unlock levels up to N")
                          ->check(CLI::PositiveNumber);
    cli.add_flag("--dev-clear", out.devClear, "Development: delete all stored progress");
    int chainDemo = 0;
    auto* chainDemoOpt = cli.add_option("--chain-demo", chainDemo, "Show level N's chains rolling alone")
                             ->check(CLI::PositiveNumber);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    if (*framesOpt) out.frames = frames;
    if (*secondsOpt) out.seconds = seconds;
    if (*rubyOpt) out.devRuby = devRuby;
    if (*unlockOpt) out.devUnlock = devUnlock;
    if (*chainDemoOpt) out.chainDemo = chainDemo;
    return std::nullopt;
}

}  // namespace app
