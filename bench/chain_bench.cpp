// One frame of chain motion: two chains of 150 linked balls each rolling along long smoothed paths.
// BM_ChainMotion times the chain controllers' stepping alone; BM_ChainFrame a whole engine step with them.
#include <benchmark/benchmark.h>

#include <memory>

#include "chain_board.h"

namespace {

struct BenchBoard : benchboard::ChainBoard {
    BenchBoard() {
        engine.Step();  // every ball's start
        for (Sphere* head : heads) {
            head->tweeningTo.reset();
            head->SetSpeedAtOnce(0.5f);
        }
    }
    void FlipEvery(int64_t frame) { FlipDirectionEvery(frame); }
};

void BM_ChainMotion(benchmark::State& state) {
    BenchBoard board;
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
    BenchBoard board;
    int64_t frame = 0;
    for (auto _ : state) {
        board.engine.Step();
        board.FlipEvery(++frame);
    }
    state.counters["balls"] = static_cast<double>(board.chains[0]->spheres.size() + board.chains[1]->spheres.size());
}
BENCHMARK(BM_ChainFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
