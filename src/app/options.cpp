#include "app/options.h"

#include <CLI/CLI.hpp>
#include <climits>
#include <iostream>

#include "app/number_list.h"

namespace app {
namespace {

// Combinations CLI11 cannot state by itself: the runner's options only make sense on a headless level run.
void CheckLevelRunOptions(const Options& o) {
    const auto need = [&o](bool given, const char* name) {
        if (!given) return;
        if (!o.headless) throw CLI::ValidationError(name, "needs --headless");
        if (!o.PlaysLevel() && !o.Sweeps()) throw CLI::ValidationError(name, "needs --level N or --level-file FILE");
    };
    need(o.untilEnd, "--until");
    need(!o.replay.empty(), "--replay");
    need(!o.dumpState.empty(), "--dump-state");
}

// A sweep's list as given, or `otherwise` when the option is absent; the message names the option and its value.
std::vector<uint64_t> ReadList(const CLI::Option& option, const std::string& text, uint64_t least, uint64_t most,
                               uint64_t otherwise) {
    if (!option) return {otherwise};
    std::string error;
    std::optional<std::vector<uint64_t>> numbers = ParseNumberList(text, least, most, error);
    if (!numbers) throw CLI::ValidationError(option.get_name() + " " + text, error);
    return *numbers;
}

// --levels and --seeds make a sweep: the bot plays level 1 or seed 1 when only the other list is given.
void ReadSweep(const CLI::Option& levels, const std::string& levelsText, const CLI::Option& seeds,
               const std::string& seedsText, const CLI::Option& jobs, Options& o) {
    if (!levels && !seeds) {
        if (jobs) throw CLI::ValidationError("--jobs", "needs a sweep (--levels or --seeds)");
        return;
    }
    const std::string name = levels ? "--levels" : "--seeds";
    if (!o.headless) throw CLI::ValidationError(name, "needs --headless");
    if (!o.autoplay) throw CLI::ValidationError(name, "needs --autoplay (the bot plays a sweep)");
    for (uint64_t level : ReadList(levels, levelsText, 1, INT_MAX, 1)) o.sweepLevels.push_back(static_cast<int>(level));
    o.sweepSeeds = ReadList(seeds, seedsText, 0, UINT64_MAX, 1);
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
    CLI::App cli{"Chainpop: a ball-chain shooter"};
    cli.set_version_flag("--version", std::string("chainpop ") + CHAINPOP_VERSION);
    cli.add_flag("--headless", out.headless, "Run without a window (fixed steps, no audio device)");
    int64_t frames = 0;
    double seconds = 0;
    auto* framesOpt = cli.add_option("--frames", frames, "Stop after N steps of 1/60 s")->check(CLI::PositiveNumber);
    auto* secondsOpt =
        cli.add_option("--seconds", seconds, "Stop after T seconds of game time")->check(CLI::PositiveNumber);
    std::string until;
    auto* untilOpt = cli.add_option("--until", until, "Headless level run: 'end' stops when the level has ended "
                                                      "(at most 600 s of game time)")
                         ->check(CLI::IsMember({"end"}))
                         ->excludes(framesOpt)
                         ->excludes(secondsOpt);
    auto* seedOpt = cli.add_option("--seed", out.seed, "Seed of the game's random numbers");
    auto* dataDirOpt =
        cli.add_option("--data-dir", out.dataDir, "Folder of the settings store (default: the user's data folder)");
    cli.add_option("--content-dir", out.contentDir, "Folder of the authored content (levels, settings.json)");
    auto* screenshotOpt = cli.add_option("--screenshot", out.screenshot, "Write the last frame as a PNG file");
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
    int level = 0;
    auto* levelOpt = cli.add_option("--level", level, "Open the game scene at level N (data/levels/Level_N.json)")
                         ->check(CLI::PositiveNumber)
                         ->excludes(chainDemoOpt);
    auto* levelFileOpt = cli.add_option("--level-file", out.levelFile, "Open the game scene with this level file "
                                                                       "(played as --level N, default 1)")
                             ->excludes(chainDemoOpt);
    auto* autoplayOpt = cli.add_flag("--autoplay", out.autoplay, "A bot plays the level (level 1 unless --level is given)");
    auto* replayOpt =
        cli.add_option("--replay", out.replay, "Headless level run: scripted input and dump times (JSON file)")
            ->excludes(autoplayOpt);
    auto* dumpOpt =
        cli.add_option("--dump-state", out.dumpState, "Headless level run: write the match dumps to this JSON file");
    std::string levelsText, seedsText;
    auto* levelsOpt = cli.add_option("--levels", levelsText, "Sweep: the bot plays each of these levels (1-15, "
                                                             "1,3,5-7 ...) with each --seeds seed, to its end");
    auto* seedsOpt = cli.add_option("--seeds", seedsText, "Sweep: the seeds each level is played with (default 1)");
    auto* jobsOpt = cli.add_option("--jobs", out.jobs, "Sweep: runs played at once (default: one per core)")
                        ->check(CLI::Range(1, 1024));
    // What a sweep decides itself: the level and seed of each run, its end, and a store of its own per run.
    for (CLI::Option* sweep : {levelsOpt, seedsOpt})
        for (CLI::Option* other : {levelOpt, levelFileOpt, seedOpt, replayOpt, dumpOpt, screenshotOpt, framesOpt,
                                   secondsOpt, chainDemoOpt, dataDirOpt})
            sweep->excludes(other);
    try {
        cli.parse(argc, argv);
        if (*levelOpt) out.level = level;
        ReadSweep(*levelsOpt, levelsText, *seedsOpt, seedsText, *jobsOpt, out);
        if (out.autoplay && !out.PlaysLevel() && !out.Sweeps()) out.level = 1;  // the bot needs a level to play
        out.untilEnd = untilOpt->count() > 0;
        CheckLevelRunOptions(out);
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
