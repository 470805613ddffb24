// What each engine of a sweep pays for the synthesised content when it is made once per process: copying the
// finished clips into its library against holding the same immutable samples, and registering the picture
// makers (pictures themselves are made only when drawn). Synthesising every clip per engine instead is
// BM_SynthesiseAllClips in art_bench.
#include <benchmark/benchmark.h>

#include "art/pictures.h"
#include "art/sounds.h"

namespace {

const engine::ClipLibrary& FinishedClips() {
    static const engine::ClipLibrary clips = [] {
        engine::ClipLibrary made;
        art::RegisterClips(made);
        return made;
    }();
    return clips;
}

void BM_CopyFinishedClips(benchmark::State& state) {
    const engine::ClipLibrary& made = FinishedClips();
    for (auto _ : state) {
        engine::ClipLibrary library;
        for (engine::ClipId id = 1; id <= made.Count(); ++id) library.Register(made.Name(id), *made.Get(id));
        benchmark::DoNotOptimize(library.Count());
    }
    size_t bytes = 0;
    for (engine::ClipId id = 1; id <= made.Count(); ++id) bytes += made.Get(id)->samples.size() * sizeof(int16_t);
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_CopyFinishedClips)->Unit(benchmark::kMillisecond);

void BM_ShareFinishedClips(benchmark::State& state) {
    const engine::ClipLibrary& made = FinishedClips();
    for (auto _ : state) {
        engine::ClipLibrary library;
        for (engine::ClipId id = 1; id <= made.Count(); ++id) library.Register(made.Name(id), made.Share(id));
        benchmark::DoNotOptimize(library.Count());
    }
}
BENCHMARK(BM_ShareFinishedClips)->Unit(benchmark::kMicrosecond);

void BM_RegisterPictureMakers(benchmark::State& state) {
    for (auto _ : state) {
        engine::PictureLibrary library;
        art::RegisterPictures(library);
        benchmark::DoNotOptimize(library.Count());
    }
}
BENCHMARK(BM_RegisterPictureMakers)->Unit(benchmark::kMicrosecond);

}  // namespace
