// The headless loop. A run goes through the real scenes and nothing else: the replay or the bot only sets the
// finger and the keys before each step, and every reading is taken after the step from what the scene holds.
#include "app/runner.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/bot_driver.h"
#include "app/frame_stats.h"
#include "app/game.h"
#include "app/replay.h"
#include "app/run_summary.h"
#include "app/screen.h"
#include "app/state_dump.h"
#include "app/level_report.h"
#include "app/sweep.h"
#include "engine/engine.h"
#include "engine/shown_text.h"
#include "match/main_controller.h"
#include "match/score_number.h"
#include "platform/headless/offscreen.h"
#include "platform/sdl/sdl_text.h"
#include "progress/currency_controller.h"
#include "progress/cutils.h"
#include "progress/run_state.h"

namespace app {
namespace {

// 2024-01-01 00:00 in seconds since 1970: the moment HeadlessCalendar starts at.
constexpr double kCalendarStart = 1704067200.0;

// The same text widths as the window, for as long as the engine may lay out text.
class HeadlessFonts {
public:
    explicit HeadlessFonts(engine::Engine& engine) : engine_(engine) { engine_.SetTextMeasurer(&fonts_); }
    ~HeadlessFonts() { engine_.SetTextMeasurer(nullptr); }
    HeadlessFonts(const HeadlessFonts&) = delete;
    HeadlessFonts& operator=(const HeadlessFonts&) = delete;

private:
    engine::Engine& engine_;
    platform::SdlFonts fonts_;
};

// One headless run from the scene the game opened: at a level, or at the home screen (or the chain demo).
// Time is the run's: step k of the run is at k/60 s, whatever scenes it went through.
class HeadlessRun {
public:
    HeadlessRun(Game& game, const Options& options, const std::optional<Replay>& replay)
        : game_(game), options_(options), replay_(replay) {
        engine::Engine& engine = game_.Engine();
        if (replay_)
            driver_ = std::make_unique<ReplayPlayer>(
                *replay_, [&engine](std::string_view name) { return TapPointOf(engine, name); },
                [&engine] { return TappableNames(engine); });
        if (options_.autoplay)
            driver_ = std::make_unique<BotDriver>(
                engine, options_.PlaysLevel() ? BotDriver::Mode::Level : BotDriver::Mode::Campaign,
                bot::ParseProfile(options_.bot).value_or(bot::Profile::Expert));
    }

    // The exit code; the summary line is printed to `summary` (unless the level did not start).
    int Run(std::string& summary) {
        const int64_t limit = StepLimit(options_).value_or(kDefaultHeadlessSteps);
        const bool level = options_.PlaysLevel();
        int64_t step = 0;
        shots_.Observe(game_.Engine());  // the stamp the controller starts with
        stats_.Start();
        while (step < limit && !game_.Engine().QuitRequested()) {
            RunStep(++step);
            stats_.Frame(1);
            if (step == 1 && level && !CheckLevelLoaded()) return 1;
            if (!level && !CheckLevelsPlayable()) return 1;
            TakeDueDumps(step);
            if (options_.untilEnd && LevelEnded(game_.Engine())) break;
        }
        TakeEndDump(step);
        ReportMissedDumps(step);
        bool ok = WriteDumps();
        if (!options_.screenshot.empty()) ok = WriteScreenshot(game_.Engine(), options_.screenshot) && ok;
        summary = level ? LevelSummary(game_.Engine(), options_, step, shots_.Shots()) : game_.Summary(step);
        return ok ? 0 : 1;
    }

    const FrameStats& Stats() const { return stats_; }

private:
    void RunStep(int64_t step) {
        engine::Engine& engine = game_.Engine();
        raw_.backPresses = 0;
        raw_.pointerPresses = 0;
        raw_.wheelNotches = 0;
        if (driver_) driver_->Prepare(step, raw_);
        raw_.pointerCanvas = engine.WorldToCanvas(raw_.pointerWorld);
        engine.SetRawInput(raw_);
        engine.Step();
        shots_.Observe(engine);
    }

    // The record was read once before the scene opened; the match controller reads it again at start-up.
    bool CheckLevelLoaded() {
        const MainController* match = Board::Of(game_.Engine()).Find<MainController>();
        if (match && match->loadError.empty()) return true;
        std::fprintf(stderr, "chainpop: the level did not start: %s\n",
                     match ? match->loadError.c_str() : "the game scene has no match controller");
        return false;
    }

    // A run from the home screen goes on through whatever level its taps start; a level the game refused to
    // start (its record cannot be played) ends it as a level run's broken record does.
    static bool CheckLevelsPlayable() {
        const std::string& refused = RunState::unplayableLevel;
        if (refused.empty()) return true;
        std::fprintf(stderr, "chainpop: %s\n", refused.c_str());
        return false;
    }

    bool Dumping() const { return !options_.dumpState.empty(); }

    void TakeDueDumps(int64_t step) {
        if (!Dumping() || !replay_) return;
        const std::vector<double>& times = replay_->dumpTimes;
        for (; nextDump_ < times.size() && StepAt(times[nextDump_]) <= step; ++nextDump_)
            dumps_.push_back(StateDump(game_.Engine(), step));
    }

    void TakeEndDump(int64_t lastStep) {
        if (!Dumping()) return;
        if (!replay_ || replay_->dumpAtEnd) dumps_.push_back(StateDump(game_.Engine(), lastStep));
    }

    void ReportMissedDumps(int64_t lastStep) const {
        if (!Dumping() || !replay_) return;
        for (size_t i = nextDump_; i < replay_->dumpTimes.size(); ++i)
            std::fprintf(stderr, "chainpop: %s: dump[%zu] at %.4f s was not reached: the run ended at %.4f s\n",
                         replay_->source.c_str(), i, replay_->dumpTimes[i], StepTime(lastStep));
    }

    bool WriteDumps() const {
        if (!Dumping()) return true;
        std::ofstream out(options_.dumpState, std::ios::binary | std::ios::trunc);
        out << DumpFileText(dumps_);
        out.close();
        if (out) return true;
        std::fprintf(stderr, "chainpop: could not write the dump file %s\n",
                     engine::ShownFileName(options_.dumpState).c_str());
        return false;
    }

    Game& game_;
    const Options& options_;
    const std::optional<Replay>& replay_;
    std::unique_ptr<InputDriver> driver_;
    engine::RawInput raw_;
    ShotCounter shots_;
    FrameStats stats_;
    nlohmann::ordered_json dumps_ = nlohmann::ordered_json::array();
    size_t nextDump_ = 0;
};

// A game recorded in the window plays as it was: its seed, screen, level and hints, unless the command line
// chooses otherwise.
void ApplyRecordedRun(const Replay& replay, Options& options) {
    if (replay.seed && !options.seedGiven) options.seed = *replay.seed;
    if (replay.screenWidth && replay.screenHeight && !options.windowSizeGiven) {
        options.width = *replay.screenWidth;
        options.height = *replay.screenHeight;
        options.windowSizeGiven = true;
    }
    if (replay.level && !options.PlaysLevel() && !options.chainDemo) options.level = replay.level;
    if (replay.tutorial) options.tutorial = true;
    if (replay.frames && !StepLimit(options)) options.frames = replay.frames;
}

// A run of this process (not of a sweep): the replay read before the slow start-up, then the game from its
// first scene, the summary line and, when asked, the frame statistics.
int RunGame(const Options& given) {
    std::optional<Replay> replay;
    Options options = given;
    if (!options.replay.empty()) {
        replay = Replay::Load(options.replay);
        ApplyRecordedRun(*replay, options);
    }
    Game game(options);
    HeadlessCalendar calendar(game.Engine());
    HeadlessFonts fonts(game.Engine());
    game.Start();
    std::string summary;
    HeadlessRun run(game, options, replay);
    const int code = run.Run(summary);
    if (!summary.empty()) std::printf("%s\n", summary.c_str());
    if (options.frameStats) std::printf("%s\n", run.Stats().Line().c_str());
    return code;
}

}  // namespace

// Set in this engine's values whichever engine is current on the thread.
HeadlessCalendar::HeadlessCalendar(engine::Engine& engine) : engine_(engine) {
    CUtils::currentTimeSource.In(engine_.Locals()) = [&engine] { return kCalendarStart + engine.Clock().time; };
}

HeadlessCalendar::~HeadlessCalendar() { CUtils::currentTimeSource.In(engine_.Locals()) = nullptr; }

int PlayLevel(Game& game, const Options& options, const std::optional<Replay>& replay, std::string& summary) {
    return HeadlessRun(game, options, replay).Run(summary);
}

std::optional<int64_t> StepLimit(const Options& o) {
    if (o.frames) return *o.frames;
    if (o.seconds) return StepAt(*o.seconds);
    if (o.untilEnd) return StepAt(kUntilEndCapSeconds);
    return std::nullopt;
}

bool WriteScreenshot(engine::Engine& engine, const std::string& path) {
    engine::DrawList list;
    engine.BuildDrawList(list);
    std::string error;
    if (!platform::RenderToPng(list, engine.Pictures(), engine.ScreenWidth(), engine.ScreenHeight(), path, &error)) {
        std::fprintf(stderr, "chainpop: could not write the screenshot %s: %s\n", engine::ShownFileName(path).c_str(),
                     error.c_str());
        return false;
    }
    return true;
}

int RunHeadless(const Options& options) {
    try {
        if (!options.levelReport.empty()) return RunLevelReport(options);
        if (options.Sweeps()) return RunSweep(options);
        return RunGame(options);
    } catch (const ReplayError& e) {
        std::fprintf(stderr, "chainpop: %s\n", e.what());
        return 1;
    }
}

}  // namespace app
