// The autoplay bot's cost. BM_Level1Run plays level 1 of the game's content from the opening of the game
// scene to its end with the bot at the finger, one seed per argument (the game's steps and the bot's
// decisions together, as a headless run spends them); BM_Decision times one decision on a level-1 board
// with its first wave on screen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "art/pictures.h"
#include "bot/autoplay.h"
#include "engine/engine.h"
#include "engine/settings_store.h"
#include "match/main_controller.h"
#include "progress/level_controller.h"
#include "progress/player_prefs.h"
#include "scenes/game_scene.h"

namespace {

constexpr int kMaxSteps = 60 * 600;

// The game's content beside this source file (the build compiles it by its full path).
std::filesystem::path ContentDir() { return std::filesystem::path(__FILE__).parent_path().parent_path() / "data"; }

// The game scene on level 1; the progress store lives as long as it.
struct Level {
    engine::SettingsStore store = engine::SettingsStore::InMemory();
    std::unique_ptr<engine::Engine> engine;

    explicit Level(uint64_t seed) {
        CPlayerPrefs::Init(&store, 4242);
        MainController::overnomore = 0;
        engine = std::make_unique<engine::Engine>(seed);
        art::RegisterPictures(engine->Pictures());
        LevelController::SetCurrentLevel(1);
        scenes::BuildGameScene(*engine, ContentDir());
        engine->Step();
    }
    ~Level() {
        engine.reset();
        CPlayerPrefs::Init(nullptr, 0);
    }
    bool Ended() const {
        const MainController* match = Board::Of(*engine).Find<MainController>();
        return match && match->status == MainController::Status::Completed;
    }
};

void BM_Level1Run(benchmark::State& state) {
    const uint64_t seed = static_cast<uint64_t>(state.range(0));
    double gameSeconds = 0;
    int shots = 0;
    bool won = false;
    double botMs = 0;  // of the run, the bot's share
    for (auto _ : state) {
        state.PauseTiming();
        Level level(seed);
        bot::Autoplay player;
        state.ResumeTiming();
        engine::Engine& e = *level.engine;
        std::chrono::steady_clock::duration deciding{};
        for (int i = 0; i < kMaxSteps && !level.Ended(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            const engine::RawInput input = player.NextInput(e);
            deciding += std::chrono::steady_clock::now() - start;
            e.SetRawInput(input);
            e.Step();
        }
        botMs = std::chrono::duration<double, std::milli>(deciding).count();
        gameSeconds = e.Clock().time;
        shots = player.shots;
        const MainController* match = Board::Of(e).Find<MainController>();
        won = match && match->outcome.isWin;
    }
    state.counters["game_s"] = gameSeconds;
    state.counters["shots"] = shots;
    state.counters["won"] = won ? 1 : 0;
    state.counters["bot_ms"] = botMs;
}
BENCHMARK(BM_Level1Run)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_Decision(benchmark::State& state) {
    Level level(1);
    engine::Engine& e = *level.engine;
    for (int i = 0; i < 60 * 7; ++i) e.Step();  // the first wave rolls in; no finger yet
    for (auto _ : state) {
        bot::Autoplay player;  // a fresh bot: the same board gives the same decision
        benchmark::DoNotOptimize(player.NextInput(e));
    }
}
BENCHMARK(BM_Decision)->Unit(benchmark::kMicrosecond);

}  // namespace
