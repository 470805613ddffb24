// One frame of chain motion: two chains of 150 linked balls each rolling along long smoothed paths.
// BM_ChainMotion times the chain controllers' stepping alone; BM_ChainFrame a whole engine step with them.
#include <benchmark/benchmark.h>

#include <memory>

#include "chain/game_state.h"
#include "chain/paths.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "engine/engine.h"
#include "scenes/mono_utils.h"

namespace {

constexpr int kBallsPerChain = 150;
constexpr int kFramesPerDirection = 3000;  // the chains roll back and forth so a long run never ends

// A zig-zag of long rows: about 120 units of path.
PathNodes ZigZag(float x0) {
    PathNodes nodes;
    for (int row = 0; row < 12; ++row) {
        const float y = 6.0f - static_cast<float>(row);
        nodes.push_back({row % 2 == 0 ? x0 : x0 + 10.0f, y, 0.0f});
        nodes.push_back({row % 2 == 0 ? x0 + 10.0f : x0, y, 0.0f});
    }
    return nodes;
}

struct Board {
    engine::Engine engine{5};
    std::vector<SphereController*> chains;
    std::vector<Sphere*> heads;

    Board() {
        GameState::Init();
        Attacks level;
        level.numPaths = 2;
        level.paths = {ZigZag(-5.0f), ZigZag(-4.5f)};
        SphereController::attacks = level;
        scenes::MakeMonoUtils(engine);
        engine::GameObject& holder = engine.CreateObject("SphereControllers");
        for (int i = 0; i < 2; ++i)
            chains.push_back(&holder.AddComponentWith<SphereController>([i](SphereController& c) { c.index = i; }));
        engine.Step();  // set-up: path set made, spawner waiting
        for (SphereController* chain : chains) {
            for (int k = 0; k < kBallsPerChain; ++k) chain->Spawn(k == 0);
            const Waypoints w = chain->waypoints();
            for (int k = 0; k < kBallsPerChain; ++k) {
                Sphere* s = chain->At(k);
                int index = 0;
                const float arc = 1.0f + Sphere::SPACING * static_cast<float>(kBallsPerChain - k);
                s->gameObject().SetPosition(*PathGeometry::GetPosition(w, w[0], 0, PathGeometry::AHEAD, arc, index));
                s->pathIndex = index;
            }
            heads.push_back(chain->At(0));
        }
        engine.Step();  // every ball's start
        for (Sphere* head : heads) {
            head->tweeningTo.reset();
            head->SetSpeedAtOnce(0.5f);
        }
    }

    void FlipEvery(int64_t frame) {
        if (frame % kFramesPerDirection != 0) return;
        for (Sphere* head : heads) head->SetDirection(-head->direction());
    }
};

void BM_ChainMotion(benchmark::State& state) {
    Board board;
    int64_t frame = 0;
    for (auto _ : state) {
        for (SphereController* chain : board.chains) {
            chain->Update();
            chain->LateUpdate();
        }
        board.FlipEvery(++frame);
    }
    state.counters["balls"] = static_cast<double>(board.chains[0]->spheres.size() + board.chains[1]->spheres.size());
}
BENCHMARK(BM_ChainMotion)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ChainFrame(benchmark::State& state) {
    Board board;
    int64_t frame = 0;
    for (auto _ : state) {
        board.engine.Step();
        board.FlipEvery(++frame);
    }
    state.counters["balls"] = static_cast<double>(board.chains[0]->spheres.size() + board.chains[1]->spheres.size());
}
BENCHMARK(BM_ChainFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
