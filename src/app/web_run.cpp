// The browser build's window: the same game as window_run.cpp, but the browser drives the frames
// (emscripten_set_main_loop, one call per animation frame) instead of a loop of our own, so nothing blocks and
// no stack has to be kept across frames. Progress is copied to IndexedDB after every commit and save of the
// store, so a closed tab loses no more than a crashed game would on the desktop. The page reads the game's
// state (page_status.h) and the frame times through chainpop_status(), for its test.
#ifdef __EMSCRIPTEN__

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/bot_driver.h"
#include "app/frame_stats.h"
#include "app/game.h"
#include "app/page_status.h"
#include "app/runner.h"
#include "app/window_run.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_text.h"
#include "platform/sdl/sdl_window.h"
#include "platform/web/persistent_folder.h"
#include "progress/run_state.h"
#include "scenes/scenes.h"

EM_JS(void, chainpop_open_address, (const char* address), {
    window.open(UTF8ToString(address), '_blank', 'noopener');
});
EM_JS(bool, chainpop_touch_screen, (), { return (navigator.maxTouchPoints || 0) > 0; });

namespace app {
namespace {

// Everything a frame needs, alive from the first frame until the page goes away.
struct WebSession {
    Options options;
    std::unique_ptr<platform::SdlWindow> window;
    std::unique_ptr<Game> game;
    std::unique_ptr<platform::SdlAudioDevice> audio;
    std::unique_ptr<BotDriver> bot;
    std::optional<int64_t> limit;
    engine::RawInput raw;
    engine::RawInput botInput;
    engine::DrawList list;
    FrameStats stats;
    uint64_t last = 0;
    double behind = 0;
    int64_t botSteps = 0;
    int64_t runSteps = 0;
    std::vector<double> workMs;  // the time each frame took us, of the browser's frame time
    std::string status;  // the last chainpop_status() answer, kept for the page to read

    void ReportScreenSize() {
        int w = 0, h = 0;
        window->OutputSize(w, h);
        game->Engine().SetScreenSize(w, h);
    }

    void Frame() {
        if (!window->PollEvents(raw) || game->Engine().QuitRequested()) {
            Stop();
            return;
        }
        const uint64_t now = SDL_GetPerformanceCounter();
        const double real = static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
        last = now;
        ReportScreenSize();
        int steps = 0;
        engine::Engine& engine = game->Engine();
        // With ?autoplay=1 the bot plays the levels; the screens around them are the player's (or the test's).
        if (bot && engine.ActiveSceneIndex() == scenes::kGame) {
            behind = std::min(behind + real, engine::kFixedStep * engine::Engine::kMaxStepsPerCall);
            for (; behind >= engine::kFixedStep && !(limit && runSteps + steps >= *limit); behind -= engine::kFixedStep) {
                botInput.backPresses = 0;
                botInput.pointerPresses = 0;
                bot->Prepare(++botSteps, botInput);
                botInput.pointerCanvas = engine.WorldToCanvas(botInput.pointerWorld);
                botInput.backPresses += raw.backPresses;
                raw.backPresses = 0;
                engine.SetRawInput(botInput);
                engine.Step();
                ++steps;
                if (engine.ActiveSceneIndex() != scenes::kGame) break;
            }
        } else {
            behind = 0;
            engine.SetRawInput(raw);
            raw.backPresses = 0;
            raw.pointerPresses = 0;
            const int room = limit ? static_cast<int>(std::min<int64_t>(*limit - runSteps, engine::Engine::kMaxStepsPerCall))
                                   : engine::Engine::kMaxStepsPerCall;
            steps = engine.Advance(real, room);
        }
        engine.BuildDrawList(list);
        window->Present(list, engine.Pictures());
        stats.Frame(steps);
        const platform::DrawCounts& drawn = window->Drawer().LastFrame();
        if (drawn.outputPixels > 0)
            stats.Drawn(drawn.drawCalls, drawn.blendedPixels / static_cast<double>(drawn.outputPixels));
        runSteps += steps;
        if (limit && runSteps >= *limit) Stop();
    }

    void Stop() {
        emscripten_cancel_main_loop();
        if (options.frameStats) std::printf("%s\n", stats.Line().c_str());
        game->Engine().NotifyApplicationPause(true);
    }

    std::string Status() {
        nlohmann::ordered_json j = PageStatus(game->Engine());
        int w = 0, h = 0;
        window->OutputSize(w, h);
        j["width"] = w;
        j["height"] = h;
        j["frameStats"] = nlohmann::ordered_json::parse(stats.Line())["frameStats"];
        std::vector<double> sorted = workMs;
        std::sort(sorted.begin(), sorted.end());
        j["workMedianMs"] = sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
        return j.dump();
    }
};

WebSession* session = nullptr;

void RunFrame() {
    const double start = emscripten_get_now();
    session->Frame();
    session->workMs.push_back(emscripten_get_now() - start);
}

}  // namespace

int RunWindow(const Options& options, const WindowTestDrive& /*drive*/) {
    auto s = std::make_unique<WebSession>();
    s->options = options;
    platform::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    std::string error;
    s->window = platform::SdlWindow::Open(windowOptions, &error);
    if (!s->window) {
        std::fprintf(stderr, "chainpop: could not open a window: %s\n", error.c_str());
        return 1;
    }
    s->game = std::make_unique<Game>(options);
    engine::Engine& engine = s->game->Engine();
    // No threads in the page: each picture and sound is made when first needed.
    s->audio = std::make_unique<platform::SdlAudioDevice>();
    engine.SetAudioDevice(s->audio.get());
    engine.SetTextMeasurer(&s->window->Measurer());
    s->window->SetPauseCallback([&engine](bool paused) { engine.NotifyApplicationPause(paused); });
    // Store pages open in a new tab (only web addresses get this far).
    RunState::openAddress = [](const std::string& address) { chainpop_open_address(address.c_str()); };
    RunState::touchScreen = chainpop_touch_screen();  // the hints say "tap"
    if (engine::SettingsStore* store = engine.Settings()) store->SetChangeObserver(platform::SyncPersistentFolder);
    s->ReportScreenSize();
    s->game->Start();
    s->limit = StepLimit(options);
    if (options.autoplay)
        s->bot = std::make_unique<BotDriver>(engine, BotDriver::Mode::Level,
                                             bot::ParseProfile(options.bot).value_or(bot::Profile::Expert));
    s->last = SDL_GetPerformanceCounter();
    s->stats.Start();
    session = s.release();  // the page's whole life
    EM_ASM({ if (Module.onGameStarted) Module.onGameStarted(); });
    emscripten_set_main_loop(RunFrame, 0, 1);
    return 0;
}

}  // namespace app

// The page's view of the game, as JSON: the scene, open dialogs, the buttons' press areas in canvas pixels,
// the level's outcome and the stored stars of level 1.
extern "C" EMSCRIPTEN_KEEPALIVE const char* chainpop_status() {
    if (!app::session) return "{}";
    app::session->status = app::session->Status();
    return app::session->status.c_str();
}

// The page was put away (another tab, the phone's home screen) or came back: the application's pause, as
// on a phone. The browser stops drawing frames while the page is hidden, so this cannot wait for one.
extern "C" EMSCRIPTEN_KEEPALIVE void chainpop_page_hidden(int hidden) {
    if (app::session) app::session->game->Engine().NotifyApplicationPause(hidden != 0);
}

#endif  // __EMSCRIPTEN__
