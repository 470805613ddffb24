// Cost of making the game's art: every picture once (what a run pays at most, since pictures are made
// lazily), the largest single pictures, and synthesising every clip at start-up (target: under 150 ms).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "art/pictures.h"
#include "art/sounds.h"

namespace {

void MakeAll(engine::PictureLibrary& library) {
    for (engine::PictureId id = 1; id <= library.Count(); ++id) benchmark::DoNotOptimize(library.Get(id));
}

void BM_MakeAllPictures(benchmark::State& state) {
    double bytes = 0, largest = 0;
    for (auto _ : state) {
        engine::PictureLibrary library;
        art::RegisterPictures(library);
        MakeAll(library);
        bytes = largest = 0;
        for (engine::PictureId id = 1; id <= library.Count(); ++id) {
            const double size = static_cast<double>(library.Get(id)->rgba.size());
            bytes += size;
            largest = std::max(largest, size);
        }
    }
    // What keeping every picture costs: the CPU-side pixels of all of them, and of the largest one.
    state.counters["allMiB"] = bytes / (1024.0 * 1024.0);
    state.counters["largestMiB"] = largest / (1024.0 * 1024.0);
}
BENCHMARK(BM_MakeAllPictures)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The pictures drawn on the first frame of a level: its backdrop, the balls, shine, shadow, path and hole,
// the cannon, the booster footer and the star bar.
void BM_MakeLevelStartPictures(benchmark::State& state) {
    std::vector<std::string> names = {art::BackdropPictureName("ocean"), std::string(art::pic::kShadow),
                                      std::string(art::pic::kBallShine), std::string(art::pic::kPathDot),
                                      std::string(art::pic::kHole), std::string(art::pic::kCannonBase),
                                      std::string(art::pic::kCannonBarrel), std::string(art::pic::kStarBarFrame),
                                      std::string(art::pic::kStarBarFill)};
    for (int i = 0; i < 5; ++i) {
        names.push_back(art::BallPictureName(art::kBallTypeNames[static_cast<size_t>(i)]));
        names.push_back(art::BoosterIconName(i));
    }
    for (auto _ : state) {
        engine::PictureLibrary library;
        art::RegisterPictures(library);
        for (const std::string& name : names) benchmark::DoNotOptimize(library.Get(library.Find(name)));
    }
}
BENCHMARK(BM_MakeLevelStartPictures)->Unit(benchmark::kMillisecond);

void BM_MakePicture(benchmark::State& state, std::string name) {
    for (auto _ : state) {
        engine::PictureLibrary library;
        art::RegisterPictures(library);
        benchmark::DoNotOptimize(library.Get(library.Find(name)));
    }
}
BENCHMARK_CAPTURE(BM_MakePicture, backdrop_dusk, std::string("backdrop/dusk"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakePicture, backdrop_ocean, std::string("backdrop/ocean"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakePicture, ball_Sphere1, std::string("ball/Sphere1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakePicture, compliment_Excellent, std::string("compliment/Excellent"))->Unit(benchmark::kMillisecond);

void BM_SynthesiseAllClips(benchmark::State& state) {
    for (auto _ : state) {
        engine::ClipLibrary library;
        art::RegisterClips(library);
        benchmark::DoNotOptimize(library.Count());
    }
}
BENCHMARK(BM_SynthesiseAllClips)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SynthesiseMusic(benchmark::State& state) {
    for (auto _ : state)
        for (std::string_view name : art::kMusicNames) benchmark::DoNotOptimize(art::MakeClip(name));
}
BENCHMARK(BM_SynthesiseMusic)->Unit(benchmark::kMillisecond);

}  // namespace
