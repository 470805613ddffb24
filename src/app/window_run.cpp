#include "app/window_run.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/bot_driver.h"
#include "app/frame_stats.h"
#include "app/game.h"
#include "app/input_recorder.h"
#include "app/run_summary.h"
#include "app/runner.h"
#include "engine/log.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_text.h"
#include "platform/sdl/sdl_window.h"
#include "progress/run_state.h"

namespace app {
namespace {

const auto processStart = std::chrono::steady_clock::now();

// --record: every step's input as the game saw it, the shots for the summary line, and at the end the replay
// file, the summary line and how to play it back.
class WindowRecording {
public:
    WindowRecording(const Options& options, engine::Engine& engine)
        : options_(options),
          engine_(engine),
          recorder_(engine::VisibleWorld(engine::Camera{{0, 0}, engine::Engine::DesignHalfHeight(
                                                                    engine.ScreenWidth(), engine.ScreenHeight())},
                                         engine.ScreenWidth(), engine.ScreenHeight())),
          width_(engine.ScreenWidth()),
          height_(engine.ScreenHeight()) {
        engine_.SetStepObserver([this] {
            recorder_.Observe(engine_.Input());
            shots_.Observe(engine_);
            if (engine_.ScreenWidth() != width_ || engine_.ScreenHeight() != height_) resized_ = true;
            // Written as it goes, so a window that dies (its display gone, a crash) keeps all but the last seconds.
            if (recorder_.Steps() % kWriteEverySteps == 0) Write();
        });
    }
    ~WindowRecording() { engine_.SetStepObserver(nullptr); }
    WindowRecording(const WindowRecording&) = delete;
    WindowRecording& operator=(const WindowRecording&) = delete;

    // False when the file could not be written.
    bool Finish() {
        if (!Write()) return false;
        if (resized_)
            std::fprintf(stderr, "chainpop: the window changed size during the game; the recording plays at its "
                                 "first size, %dx%d, and may go another way after the change\n",
                         width_, height_);
        std::fprintf(stderr, "chainpop: recorded %lld steps to %s; play it back with: chainpop --headless --replay %s\n",
                     static_cast<long long>(recorder_.Steps()), options_.record.c_str(), options_.record.c_str());
        if (options_.PlaysLevel())
            std::printf("%s\n", LevelSummary(engine_, options_, recorder_.Steps(), shots_.Shots()).c_str());
        return true;
    }

private:
    static constexpr int64_t kWriteEverySteps = 600;  // ten seconds of game

    // The file as the game stands; a failure is told once.
    bool Write() {
        RecordedRun run;
        run.seed = options_.seed;
        run.screenWidth = width_;
        run.screenHeight = height_;
        run.level = options_.level;
        run.tutorial = options_.TutorialShown();
        run.frames = recorder_.Steps();
        std::string error;
        if (recorder_.Write(options_.record, run, error)) return true;
        if (!writeFailed_) std::fprintf(stderr, "chainpop: %s\n", error.c_str());
        writeFailed_ = true;
        return false;
    }

    const Options& options_;
    engine::Engine& engine_;
    InputRecorder recorder_;
    ShotCounter shots_;
    int width_, height_;
    bool resized_ = false;
    bool writeFailed_ = false;
};

}  // namespace

int RunWindow(const Options& options, const WindowTestDrive& drive) {
    platform::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    std::string error;
    auto opened = platform::SdlWindow::Open(windowOptions, &error);
    if (!opened) {
        std::fprintf(stderr, "chainpop: could not open a window: %s\n", error.c_str());
        return 1;
    }
    platform::SdlWindow& window = *opened;
    Game game(options);
    // A headless run's summary line names its seed; a window's game says it here, so it can be played again.
    if (!options.seedGiven)
        std::fprintf(stderr, "chainpop: seed %llu (play this game again with --seed %llu)\n",
                     static_cast<unsigned long long>(options.seed), static_cast<unsigned long long>(options.seed));
    // Every picture is made ahead on spare cores, so no frame of a later scene waits for its backdrop.
    const unsigned cores = std::thread::hardware_concurrency();
    game.Engine().Pictures().WarmUp(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u));
    platform::SdlAudioDevice audio;
    audio.Prepare(game.Engine().Clips());  // the music tracks too, before the first one plays
    game.Engine().SetAudioDevice(&audio);
    game.Engine().SetTextMeasurer(&window.Measurer());
    window.SetPauseCallback([&game](bool paused) { game.Engine().NotifyApplicationPause(paused); });
    // Store pages open in the desktop's browser (only web addresses get this far).
    RunState::openAddress = [](const std::string& address) { SDL_OpenURL(address.c_str()); };
#if defined(__ANDROID__) || defined(__IPHONEOS__)
    RunState::touchScreen = true;  // the hints say "tap"
#endif
    game.Engine().SetWindowModeSwitch([&window](bool fullscreen) {
        if (window.Fullscreen() != fullscreen) window.ToggleFullscreen();
    });
    game.Engine().SetSleepTimeoutHandler([](engine::Engine::SleepTimeout timeout) {
        platform::SdlWindow::KeepScreenOn(timeout == engine::Engine::SleepTimeout::NeverSleep);
    });
    const auto reportScreenSize = [&window, &game] {
        int w = 0, h = 0;
        window.OutputSize(w, h);
        game.Engine().SetScreenSize(w, h);
    };
    reportScreenSize();
    std::unique_ptr<WindowRecording> recording;
    if (!options.record.empty()) recording = std::make_unique<WindowRecording>(options, game.Engine());
    game.Start();

    const std::optional<int64_t> limit = StepLimit(options);
    engine::RawInput raw;
    engine::DrawList list;
    uint64_t last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    std::unique_ptr<BotDriver> bot;
    if (options.autoplay)
        bot = std::make_unique<BotDriver>(game.Engine(),
                                          options.PlaysLevel() ? BotDriver::Mode::Level : BotDriver::Mode::Campaign,
                                          bot::ParseProfile(options.bot).value_or(bot::Profile::Expert));
    engine::RawInput botInput;  // the bot's finger, kept from step to step as the driver expects
    int64_t botSteps = 0;
    double behind = 0;  // real time not yet simulated, for the bot's own stepping
    int64_t runSteps = 0;
    int64_t frame = 0;
    FrameStats stats;
    stats.Start();
    for (;;) {
        if (drive.beforeFrame) drive.beforeFrame(++frame);
        if (!window.PollEvents(raw) || game.Engine().QuitRequested()) break;
        const uint64_t now = SDL_GetPerformanceCounter();
        const double real = drive.oneStepPerFrame ? engine::kFixedStep : static_cast<double>(now - last) / freq;
        last = now;
        int steps = 0;
        reportScreenSize();
        game.Engine().NoteFullscreen(window.Fullscreen());
        if (bot) {
            // The bot sets the finger before every step, so the steps are run one by one here.
            behind = std::min(behind + real, engine::kFixedStep * engine::Engine::kMaxStepsPerCall);
            for (; behind >= engine::kFixedStep && !(limit && runSteps + steps >= *limit);
                 behind -= engine::kFixedStep) {
                botInput.backPresses = 0;
                botInput.pointerPresses = 0;
                bot->Prepare(++botSteps, botInput);
                botInput.pointerCanvas = game.Engine().WorldToCanvas(botInput.pointerWorld);
                botInput.backPresses += raw.backPresses;
                raw.backPresses = 0;
                game.Engine().SetRawInput(botInput);
                game.Engine().Step();
                ++steps;
            }
        } else {
            game.Engine().SetRawInput(raw);
            raw.backPresses = 0;
            raw.pointerPresses = 0;
            // A step limit is never overrun by a frame that catches up several steps.
            const int room = limit ? static_cast<int>(std::min<int64_t>(*limit - runSteps, engine::Engine::kMaxStepsPerCall))
                                   : engine::Engine::kMaxStepsPerCall;
            steps = game.Engine().Advance(real, drive.oneStepPerFrame ? std::min(room, 1) : room);
        }
        game.Engine().BuildDrawList(list);
        window.Present(list, game.Engine().Pictures());
        stats.Frame(steps);
        const platform::DrawCounts& drawn = window.Drawer().LastFrame();
        if (drawn.outputPixels > 0)
            stats.Drawn(drawn.drawCalls, drawn.blendedPixels / static_cast<double>(drawn.outputPixels));
        if (game.Engine().Clock().frameCount <= 1 && std::getenv("CHAINPOP_STARTUP_TIME")) {
            const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart);
            std::fprintf(stderr, "first frame drawn %.1f ms after start\n", ms.count());
            unsetenv("CHAINPOP_STARTUP_TIME");
        }
        runSteps += steps;
        if (limit && runSteps >= *limit) break;  // the run's steps: every scene load restarts the scene's clock
    }
    bool ok = true;
    if (recording) ok = recording->Finish();
    recording.reset();
    if (options.frameStats) std::printf("%s\n", stats.Line().c_str());
    if (!options.screenshot.empty()) WriteScreenshot(game.Engine(), options.screenshot);
    // Closing the window is the last pause of the application: the scene saves what it saves on a pause.
    game.Engine().NotifyApplicationPause(true);
    game.Engine().SetSleepTimeoutHandler(nullptr);
    game.Engine().SetWindowModeSwitch(nullptr);
    game.Engine().SetAudioDevice(nullptr);
    game.Engine().SetTextMeasurer(nullptr);
    return ok ? 0 : 1;
}

}  // namespace app
