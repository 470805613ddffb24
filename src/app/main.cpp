// chainpop: picks the backend (window or headless) and runs the game loop.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app/bot_driver.h"
#include "app/frame_stats.h"
#include "app/game.h"
#include "app/options.h"
#include "app/runner.h"
#include "engine/log.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_text.h"
#include "platform/sdl/sdl_window.h"
#include "progress/run_state.h"

namespace {

const auto processStart = std::chrono::steady_clock::now();

// CHAINPOP_VERBOSE=1 (any value but empty or "0") shows the debug log as --verbose does.
bool VerboseByEnvironment() {
    const char* value = std::getenv("CHAINPOP_VERBOSE");
    return value && *value && std::string_view(value) != "0";
}

int RunWindow(const app::Options& options) {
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
    app::Game game(options);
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
    game.Start();

    const std::optional<int64_t> limit = app::StepLimit(options);
    engine::RawInput raw;
    engine::DrawList list;
    uint64_t last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    std::unique_ptr<app::BotDriver> bot;
    if (options.autoplay)
        bot = std::make_unique<app::BotDriver>(
            game.Engine(), options.PlaysLevel() ? app::BotDriver::Mode::Level : app::BotDriver::Mode::Campaign);
    engine::RawInput botInput;  // the bot's finger, kept from step to step as the driver expects
    int64_t botSteps = 0;
    double behind = 0;  // real time not yet simulated, for the bot's own stepping
    int64_t runSteps = 0;
    app::FrameStats stats;
    stats.Start();
    while (window.PollEvents(raw) && !game.Engine().QuitRequested()) {
        const uint64_t now = SDL_GetPerformanceCounter();
        const double real = static_cast<double>(now - last) / freq;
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
            steps = game.Engine().Advance(real, room);
        }
        game.Engine().BuildDrawList(list);
        window.Present(list, game.Engine().Pictures());
        stats.Frame(steps);
        if (game.Engine().Clock().frameCount <= 1 && std::getenv("CHAINPOP_STARTUP_TIME")) {
            const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart);
            std::fprintf(stderr, "first frame drawn %.1f ms after start\n", ms.count());
            unsetenv("CHAINPOP_STARTUP_TIME");
        }
        runSteps += steps;
        if (limit && runSteps >= *limit) break;  // the run's steps: every scene load restarts the scene's clock
    }
    if (options.frameStats) std::printf("%s\n", stats.Line().c_str());
    if (!options.screenshot.empty()) app::WriteScreenshot(game.Engine(), options.screenshot);
    // Closing the window is the last pause of the application: the scene saves what it saves on a pause.
    game.Engine().NotifyApplicationPause(true);
    game.Engine().SetSleepTimeoutHandler(nullptr);
    game.Engine().SetWindowModeSwitch(nullptr);
    game.Engine().SetAudioDevice(nullptr);
    game.Engine().SetTextMeasurer(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    if (auto code = app::ParseOptions(argc, argv, options)) return *code;
    engine::SetLogToStderr(options.verbose || VerboseByEnvironment());
    try {
        return options.headless ? app::RunHeadless(options) : RunWindow(options);
    } catch (const app::StartError& e) {
        std::fprintf(stderr, "chainpop: %s\n", e.what());
        return 1;
    }
}
