/*
 * Turns the command line into a filled Options record, or into an exit code when the program
 * should stop. Flags and plain text are bound straight to the record and land there while CLI11
 * parses. Numbers, lists and the window size are first held as text and converted afterwards, so
 * that one set of strict rules and short messages covers them. Conflicts between two options are
 * declared to CLI11 up front, and rules that depend on several results are checked after the
 * conversions they read. A refusal at either stage is thrown as a CLI11 parse error and leaves
 * through the same catch block.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <random>
#include <string_view>

#include "app/number_list.h"
#include "engine/real_chars.h"
#include "engine/shown_text.h"
#include "progress/ad_settings.h"

namespace app {
namespace {

// Combinations CLI11 cannot state by itself: the runner's options need a headless run, and the level's end
// needs a level.
void CheckRunnerOptions(const Options& o) {
    // An option that was not given passes at once. The headless rule is tested before the level
    // rule, so a bare --until is told about --headless first. With `level` set, a sweep satisfies
    // the rule as well as a single level does.
    const auto need = [&o](bool given, const char* name, bool level) {
        if (!given) return;
        if (!o.headless) throw CLI::ValidationError(name, "needs --headless");
        if (level && !o.PlaysLevel() && !o.Sweeps())
            throw CLI::ValidationError(name, "needs --level N or --level-file FILE");
    };
    // These checks read fields and not CLI11's counts, so untilEnd, the level and the sweep lists
    // must have been filled in before this function runs.
    need(o.untilEnd, "--until", true);
    need(!o.replay.empty(), "--replay", false);
    need(!o.dumpState.empty(), "--dump-state", false);
}

// A sweep's list as given, or `otherwise` when the option is absent; the message names the option and its value.
std::vector<uint64_t> ReadList(const CLI::Option& option, const std::string& text, uint64_t least, uint64_t most,
                               uint64_t otherwise) {
    // An Option converts to true once it was given on the command line, so an absent list gives
    // exactly one number, and the caller's loops need no special case for it.
    if (!option) return {otherwise};
    std::string error;
    std::optional<std::vector<uint64_t>> numbers = ParseNumberList(text, least, most, error);
    // The parser reports a bad list by returning nothing and filling `error`. Throwing here puts
    // the option's name and the text as typed in front of that reason.
    if (!numbers) throw CLI::ValidationError(option.get_name() + " " + engine::ShownText(text), error);
    return *numbers;
}

// --levels and --seeds make a sweep: the bot plays level 1 or seed 1 when only the other list is given.
void ReadSweep(const CLI::Option& levels, const std::string& levelsText, const CLI::Option& seeds,
               const std::string& seedsText, const CLI::Option& jobs, Options& o) {
    // Without either list there is no sweep: the sweep vectors stay empty, and only a stray --jobs
    // is refused because it would have nothing to spread over cores.
    if (!levels && !seeds) {
        if (jobs) throw CLI::ValidationError("--jobs", "needs a sweep (--levels or --seeds)");
        return;
    }
    // When both lists are given, the messages name --levels.
    const std::string name = levels ? "--levels" : "--seeds";
    if (!o.headless) throw CLI::ValidationError(name, "needs --headless");
    if (!o.autoplay) throw CLI::ValidationError(name, "needs --autoplay (the bot plays a sweep)");
    // The limits 1 and INT_MAX make the narrowing to int exact. With only "--seeds 4,5" given,
    // this loop adds the single level 1 and the next line stores seeds 4 and 5, which makes two
    // runs.
    for (uint64_t level : ReadList(levels, levelsText, 1, INT_MAX, 1)) o.sweepLevels.push_back(static_cast<int>(level));
    o.sweepSeeds = ReadList(seeds, seedsText, 0, UINT64_MAX, 1);
}

// Numbers on the command line are read as people write them: whole numbers in decimal (no sign where none
// makes sense, no octal "010", no wrap-around of "-1"), times finite; out of range is refused in one short line.
class NumberOption {
public:
    // CLI11 keeps a reference to text_ and writes to it during the parse. The object must
    // therefore outlive cli.parse() and stay where it was built, so it must not be copied or moved
    // before then.
    NumberOption(CLI::App& cli, std::string name, std::string help) : name_(std::move(name)) {
        option_ = cli.add_option(name_, text_, std::move(help));
    }
    CLI::Option* Get() const { return option_; }
    // Whole() and Seconds() refuse empty text, so ask this first: an option that was left out has
    // no text to read.
    bool Given() const { return option_->count() > 0; }

    // T picks the rules as well as the range: from_chars accepts a leading '-' for int but not for
    // uint64_t.
    template <class T>
    T Whole(T least, T most) const {
        // from_chars reads base 10 only, takes no '+', no spaces and no '-' for an unsigned type, and reports
        // overflow instead of wrapping: the whole rule, once the text is used up to its end.
        T value{};
        const char* end = text_.data() + text_.size();
        const auto [stop, fault] = std::from_chars(text_.data(), end, value);
        // Reading must end exactly at the end of the text. "12x" gives the value 12 but stops at
        // the x and is refused, while "010" is read to its end as 10. The range test comes last
        // because value is only meaningful after a successful read.
        if (text_.empty() || fault != std::errc() || stop != end || value < least || value > most)
            Refuse("a whole number from " + std::to_string(least) + " to " + std::to_string(most));
        return value;
    }
    // Zero is refused and `most` itself is accepted.
    double Seconds(double most) const {
        double value = 0;
        const char* end = text_.data() + text_.size();
        const auto [stop, fault] = engine::RealFromChars(text_.data(), end, value);
        // The finite test is needed beside the range test, since a NaN compares false with both
        // bounds and would pass them.
        if (text_.empty() || fault != std::errc() || stop != end || !std::isfinite(value) || value <= 0 || value > most)
            Refuse("a time in seconds above 0 and at most " + std::to_string(static_cast<int64_t>(most)));
        return value;
    }

private:
    // Being noreturn, it lets the two readers use their value after the check without another
    // branch. The message carries the option's name and the text as typed.
    [[noreturn]] void Refuse(const std::string& expected) const {
        throw CLI::ValidationError(name_ + " " + engine::ShownText(text_), "expected " + expected);
    }
    std::string name_;
    std::string text_;
    // Owned by the CLI::App, so it is valid only as long as that app is.
    CLI::Option* option_ = nullptr;
};

// --window-size WxH, each side a whole number of pixels within the window's limits.
void ReadWindowSize(const std::string& text, Options& o) {
    // Splits at the first 'x': "720x1560" gives x = 3 and the parts "720" and "1560". A second 'x'
    // ends up in the height part, which then fails to read to its end.
    const size_t x = text.find('x');
    int w = 0, h = 0;
    // Succeeds only if the part is not empty and is a number from its first character to its last,
    // so "720 " with a space fails.
    const auto whole = [](std::string_view part, int& value) {
        const auto [stop, fault] = std::from_chars(part.data(), part.data() + part.size(), value);
        return !part.empty() && fault == std::errc() && stop == part.data() + part.size();
    };
    const std::string_view all(text);
    // The order of the tests matters. A missing 'x' must be caught before the text is cut at it,
    // and w and h are compared with the limits only after both were read. A negative side such as
    // "-5" is read as a number and then fails the limit of 90.
    if (x == std::string::npos || !whole(all.substr(0, x), w) || !whole(all.substr(x + 1), h) || w < 90 || w > 8192 ||
        h < 90 || h > 8192)
        throw CLI::ValidationError("--window-size " + engine::ShownText(text),
                                   "expected WIDTHxHEIGHT in pixels, each from 90 to 8192 (720x1560, 960x1280 ...)");
    // Written only after both sides passed, so a refused size leaves the defaults in place.
    o.width = w;
    o.height = h;
    o.windowSizeGiven = true;
}

// The same rule as settings.json's configServer.rootUrl (one line of at most 200 characters, no spaces): the
// configuration's address is this + version + file.
void CheckConfigRoot(const std::string& url) {
    // An empty address is refused too, because an empty configRoot stands for "use the build's
    // address" and the option would silently do nothing.
    if (!url.empty() && IsConfigRootUrl(url)) return;
    throw CLI::ValidationError("--config-root", "expected an http:// or https:// address ending in \"/\", got \"" +
                                                    engine::ShownText(url) + "\"");
}

// A seed no other run is likely to have: the machine's entropy and the clock.
uint64_t FreshSeed() {
    std::random_device device;
    // Each call gives 32 bits, so two are joined to fill 64. The cast comes before the shift
    // because shifting a 32-bit value by 32 is undefined.
    const uint64_t entropy = (static_cast<uint64_t>(device()) << 32) ^ device();
    const auto now = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // The factor is odd, so multiplying modulo 2^64 maps different clock values to different
    // products while spreading their changes over the high bits. The unsigned overflow is well
    // defined and intended.
    return entropy ^ (now * 0x9e3779b97f4a7c15ULL);
}

constexpr int64_t kMostFrames = 100'000'000;  // about 19 days of game time
// About 115 days. It is a whole number, so the message in Seconds() can print it as an integer
// without losing anything.
constexpr double kMostSeconds = 10'000'000.0;

}  // namespace

// An empty result means the program may go on. When a code is returned, `out` may be partly
// filled, because bound options are written during the parse and the conversions store their
// results one by one.
std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
    CLI::App cli{"Chainpop: a ball-chain shooter"};
    cli.set_version_flag("--version", std::string("chainpop ") + CHAINPOP_VERSION);
    cli.add_flag("--headless", out.headless, "Run without a window (fixed steps, no audio device)");
    cli.add_flag("--verbose", out.verbose, "Show the debug log on standard error (or set CHAINPOP_VERBOSE=1)");
    // This and the other NumberOption objects are locals of this function, which keeps their text
    // alive through the parse and the conversions below.
    NumberOption frames(cli, "--frames", "Stop after N steps of 1/60 s");
    NumberOption seconds(cli, "--seconds", "Stop after T seconds of game time");
    CLI::Option* framesOpt = frames.Get();
    CLI::Option* secondsOpt = seconds.Get();
    std::string until;
    // "end" is the only value accepted, so later it is enough to ask whether the option was given.
    // An exclusion works in both directions and is reported by the parse itself.
    auto* untilOpt = cli.add_option("--until", until, "Headless level run: 'end' stops when the level has ended "
                                                      "(at most 600 s of game time)")
                         ->check(CLI::IsMember({"end"}))
                         ->excludes(framesOpt)
                         ->excludes(secondsOpt);
    NumberOption seed(cli, "--seed", "Seed of the game's random numbers (0 to 18446744073709551615)");
    CLI::Option* seedOpt = seed.Get();
    auto* dataDirOpt =
        cli.add_option("--data-dir", out.dataDir, "Folder of the settings store (default: the user's data folder)");
    cli.add_option("--content-dir", out.contentDir, "Folder of the authored content (levels, settings.json)");
    auto* screenshotOpt = cli.add_option("--screenshot", out.screenshot, "Write the last frame as a PNG file");
    NumberOption width(cli, "--width", "Window width in pixels");
    NumberOption height(cli, "--height", "Window height in pixels");
    std::string windowSizeText;
    // Excludes --width and --height because all three write the same two fields, and the result
    // would otherwise depend on the order in which they are read.
    auto* windowSizeOpt = cli.add_option("--window-size", windowSizeText, "Window size WxH in pixels (720x1560 ...); "
                                                                          "also the size of headless frames and "
                                                                          "screenshots (default 720x1280)")
                              ->excludes(width.Get())
                              ->excludes(height.Get());
    NumberOption devRuby(cli, "--dev-ruby", "Development: set the ruby balance to N");
    NumberOption devUnlock(cli, "--dev-unlock", "Development: unlock levels up to N");
    cli.add_flag("--dev-clear", out.devClear, "Development: delete all stored progress");
    NumberOption boosters(cli, "--boosters", "Set the count of every booster to N when the store opens "
                                             "(each run of a sweep too; 0: none)");
    NumberOption chainDemo(cli, "--chain-demo", "Show level N's chains rolling alone");
    CLI::Option* chainDemoOpt = chainDemo.Get();
    NumberOption level(cli, "--level", "Open the game scene at level N (data/levels/Level_N.json)");
    CLI::Option* levelOpt = level.Get();
    levelOpt->excludes(chainDemoOpt);
    auto* levelFileOpt = cli.add_option("--level-file", out.levelFile, "Open the game scene with this level file "
                                                                       "(played as --level N, default 1)")
                             ->excludes(chainDemoOpt);
    auto* autoplayOpt = cli.add_flag("--autoplay", out.autoplay, "A bot plays the --level given, or without one the "
                                                                 "campaign from the home screen");
    cli.add_option("--bot", out.bot, "How the bot plays: expert (default), skilled (a practised player) or newcomer (a new player)")
        ->check(CLI::IsMember({"expert", "skilled", "newcomer"}));
    auto* replayOpt = cli.add_option("--replay", out.replay, "Headless: scripted input and dump times (JSON file)")
                          ->excludes(autoplayOpt);
    auto* dumpOpt = cli.add_option("--dump-state", out.dumpState, "Headless: write the state dumps to this JSON file");
    auto* recordOpt = cli.add_option("--record", out.record, "The window: save the game as a replay file (the seed "
                                                             "and every press, drag, release and key)");
    auto* frameStatsOpt = cli.add_flag("--frame-stats", out.frameStats, "At exit, print the frame times and the CPU "
                                                                        "use as one JSON line");
    auto* adsOpt = cli.add_flag("--ads", out.ads, "Level runs: show the test-mode ads too (a run from the home screen "
                                                  "always has them)");
    cli.add_flag("--tutorial", out.tutorial, "Headless and autoplay runs: show the first level's "
                                                                "hints and the first-time cards too (a window "
                                                                "always shows them)");
    auto* configRootOpt =
        cli.add_option("--config-root", out.configRoot, "The configuration server's root address (http:// or "
                                                        "https://, ending in /), instead of settings.json's");
    std::string levelsText, seedsText;
    auto* levelsOpt = cli.add_option("--levels", levelsText, "Sweep: the bot plays each of these levels (1-15, "
                                                             "1,3,5-7 ...) with each --seeds seed, to its end");
    auto* seedsOpt = cli.add_option("--seeds", seedsText, "Sweep: the seeds each level is played with (default 1)");
    NumberOption jobs(cli, "--jobs", "Sweep: runs played at once (default: one per core)");
    CLI::Option* jobsOpt = jobs.Get();
    // --seeds and --jobs are left out of the exclusions below, since a report uses the seeds for
    // its bots.
    auto* reportOpt = cli.add_option("--level-report", out.levelReport,
                                     "A designer's report of a level file: a PNG preview and a JSON line of what "
                                     "every bot profile makes of it on --seeds (default 1-20)");
    // The report plays the file itself, with every profile, booster count and seed, each run on a store of its own.
    for (CLI::Option* other : {levelsOpt, levelOpt, levelFileOpt, seedOpt, replayOpt, dumpOpt, framesOpt, secondsOpt,
                               chainDemoOpt, dataDirOpt, frameStatsOpt, adsOpt, configRootOpt, autoplayOpt})
        reportOpt->excludes(other);
    // What a sweep decides itself: the level and seed of each run, its end, and a store of its own per run.
    for (CLI::Option* sweep : {levelsOpt, seedsOpt})
        for (CLI::Option* other : {levelOpt, levelFileOpt, seedOpt, replayOpt, dumpOpt, framesOpt, secondsOpt,
                                   chainDemoOpt, dataDirOpt, frameStatsOpt, adsOpt, configRootOpt})
            sweep->excludes(other);
    // A sweep writes no picture; the level report's --seeds goes with its preview's --screenshot.
    levelsOpt->excludes(screenshotOpt);
    // The conversions and cross-checks stay inside the try with the parse, so that their errors
    // are printed and turned into an exit code like CLI11's own.
    try {
        cli.parse(argc, argv);
        if (level.Given()) out.level = level.Whole<int>(1, INT_MAX);
        if (seed.Given()) out.seed = seed.Whole<uint64_t>(0, UINT64_MAX);
        // The flag, not the value, tells whether a seed was chosen, since 0 and the default 1 are
        // both valid seeds.
        out.seedGiven = seed.Given();
        if (!out.seedGiven) out.seed = FreshSeed();
        if (frames.Given()) out.frames = frames.Whole<int64_t>(1, kMostFrames);
        if (seconds.Given()) out.seconds = seconds.Seconds(kMostSeconds);
        // Each side is independent: "--width 800" alone gives 800 x 960, with the default height.
        if (width.Given()) out.width = width.Whole<int>(90, 8192);
        if (height.Given()) out.height = height.Whole<int>(160, 8192);
        if (windowSizeOpt->count() > 0) ReadWindowSize(windowSizeText, out);
        // The whole range of int is allowed here, negative numbers included. The optional stays
        // empty when the option is absent, which keeps a given 0 apart from no request at all.
        if (devRuby.Given()) out.devRuby = devRuby.Whole<int>(INT_MIN, INT_MAX);
        if (devUnlock.Given()) out.devUnlock = devUnlock.Whole<int>(1, INT_MAX);
        if (boosters.Given()) out.boosters = boosters.Whole<int>(0, INT_MAX);
        if (chainDemo.Given()) out.chainDemo = chainDemo.Whole<int>(1, INT_MAX);
        // 0 is not accepted from the user. It is the field's default and means one run per core,
        // which is what leaving the option out gives.
        if (jobs.Given()) out.jobs = jobs.Whole<int>(1, 1024);
        // An empty folder name would quietly fall back to the player's own data.
        if (dataDirOpt->count() > 0 && out.dataDir.empty())
            throw CLI::ValidationError("--data-dir", "expected a folder, got an empty name");
        // Tests the count and not the string, so that an address given as empty text reaches the
        // check.
        if (configRootOpt->count() > 0) CheckConfigRoot(out.configRoot);
        // A report turns headless on by itself and skips ReadSweep(), which would demand
        // --autoplay, an option the report excludes. sweepLevels stays empty, so Sweeps() is false
        // for a report although sweepSeeds is filled.
        if (reportOpt->count() > 0) {
            if (out.levelReport.empty()) throw CLI::ValidationError("--level-report", "expected a level file, got an empty name");
            out.headless = true;
            out.sweepSeeds = *seedsOpt ? ReadList(*seedsOpt, seedsText, 0, UINT64_MAX, 1)
                                       : std::vector<uint64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                                               17, 18, 19, 20};
        } else {
            // This pair cannot be declared as an exclusion beforehand, because it is allowed
            // together with --level-report.
            if (*seedsOpt && *screenshotOpt) throw CLI::ExcludesError("--screenshot", "--seeds");
            ReadSweep(*levelsOpt, levelsText, *seedsOpt, seedsText, *jobsOpt, out);
        }
        // Must precede CheckRunnerOptions(), which reads the field to test --until.
        out.untilEnd = untilOpt->count() > 0;
        // Comes after the report branch has set headless, so --record together with --level-report
        // is refused here too.
        if (recordOpt->count() > 0 && out.headless)
            throw CLI::ValidationError("--record", "records a game played in the window; a headless run's input is "
                                                   "already its --replay file");
        if (recordOpt->count() > 0 && out.record.empty())
            throw CLI::ValidationError("--record", "expected a file name, got an empty name");
        // Runs last because it looks at what the lines above produced. For example, "--headless
        // --autoplay --levels 1-3 --until end" passes only because sweepLevels is already filled.
        CheckRunnerOptions(out);
    } catch (const CLI::ParseError& e) {
        // CLI11 also throws for --help and --version. exit() prints the matching text and returns
        // 0 for those, and a nonzero code for real errors.
        return cli.exit(e);
    }
    return std::nullopt;
}

}  // namespace app
