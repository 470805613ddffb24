// What a frame costs the renderer on the game's scenes, with the window's drawer (the still back kept, the atlas,
// library's pixels freed once uploaded): draw calls and blended pixels per frame, the latter as a multiple of
// the output's pixels, on the home screen, the map, level 1 and a boss level at 540 x 960. The time is one
// frame drawn by SDL's software renderer; the window's GL renderer costs follow the blended pixels. The
// "_whole" runs draw every frame whole, for comparison.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/game.h"
#include "app/options.h"
#include "engine/draw_list.h"
#include "platform/headless/offscreen.h"
#include "scenes/scenes.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSettleSteps = 240;  // past the fader and the scene's opening

struct Scene {
    std::optional<int> level;  // none: the home screen
    bool map = false;
    bool keepStillBack = true;  // and the atlas; false: every frame drawn whole, a texture per picture
};

void BM_DrawScene(benchmark::State& state, Scene scene) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("chainpop-draw-bench-" + std::to_string(getpid()));
    app::Options options;
    options.headless = true;
    options.width = kWidth;
    options.height = kHeight;
    options.windowSizeGiven = true;
    options.dataDir = data.string();
    options.contentDir = CHAINPOP_SOURCE_DATA_DIR;
    options.seedGiven = true;
    options.level = scene.level;
    {
        app::Game game(options);
        engine::Engine& engine = game.Engine();
        engine.SetScreenSize(kWidth, kHeight);
        platform::OffscreenRenderer out(kWidth, kHeight, {.keepStillBack = scene.keepStillBack, .atlas = scene.keepStillBack, .releaseUploaded = true});
        if (!out.Ok()) {
            state.SkipWithError(out.Error().c_str());
            return;
        }
        engine.SetTextMeasurer(&out.Measurer());
        game.Start();
        if (scene.map) engine.LoadScene(scenes::kMap);
        engine::DrawList list;
        for (int i = 0; i < kSettleSteps; ++i) {
            engine.Step();
            engine.BuildDrawList(list);
            out.Render(list, engine.Pictures());
        }
        double calls = 0, blended = 0, frames = 0;
        for (auto _ : state) {
            engine.Step();
            engine.BuildDrawList(list);
            out.Render(list, engine.Pictures());
            const platform::DrawCounts& drawn = out.Drawer()->LastFrame();
            calls += static_cast<double>(drawn.drawCalls);
            blended += drawn.blendedPixels / static_cast<double>(drawn.outputPixels);
            ++frames;
        }
        state.counters["drawCalls"] = calls / frames;
        state.counters["blendedScreens"] = blended / frames;
        state.counters["pictures"] = static_cast<double>(out.Drawer()->CachedPictureCount());
        engine.SetTextMeasurer(nullptr);
    }
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
}
BENCHMARK_CAPTURE(BM_DrawScene, home, Scene{})->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(BM_DrawScene, map, Scene{std::nullopt, true})->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(BM_DrawScene, level1, Scene{1})->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(BM_DrawScene, boss_level10, Scene{10})->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(BM_DrawScene, home_whole, Scene{std::nullopt, false, false})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(BM_DrawScene, map_whole, Scene{std::nullopt, true, false})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(BM_DrawScene, level1_whole, Scene{1, false, false})->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(BM_DrawScene, boss_level10_whole, Scene{10, false, false})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace
