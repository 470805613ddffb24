// Cost of the path queries every chain ball makes each frame, and of smoothing a level's paths.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "chain/path_geometry.h"

namespace {

// A spiral of about 30 world units smoothed from nodes about 0.9 apart, as the shipped levels have.
std::vector<glm::vec3> SpiralNodes() {
    std::vector<glm::vec3> nodes;
    for (float t = 0.0f; t < 12.0f; t += 0.35f) {
        const float radius = 2.8f - 0.15f * t;
        nodes.emplace_back(radius * std::cos(t), 1.7f + 1.35f * radius * std::sin(t), 0.0f);
    }
    return nodes;
}

void BM_SmoothLevelPath(benchmark::State& state) {
    const auto nodes = SpiralNodes();
    for (auto _ : state) benchmark::DoNotOptimize(PathGeometry::Smooth(nodes));
}
BENCHMARK(BM_SmoothLevelPath);

// A follower placed 0.52 behind its leader: the query of every chain ball in every frame.
void BM_FollowerPlacement(benchmark::State& state) {
    const auto w = PathGeometry::Smooth(SpiralNodes());
    const int leaderIndex = static_cast<int>(w.size()) / 2;
    const glm::vec3 leader = (w[size_t(leaderIndex)] + w[size_t(leaderIndex) + 1]) * 0.5f;
    for (auto _ : state) {
        int pathIndex = 0;
        benchmark::DoNotOptimize(
            PathGeometry::GetPosition(w, leader, leaderIndex, PathGeometry::BEHIND, 0.52f, pathIndex));
    }
}
BENCHMARK(BM_FollowerPlacement);

// A hundred-ball chain placed link by link, as one frame of one long chain.
void BM_ChainOfHundredBalls(benchmark::State& state) {
    const auto w = PathGeometry::Smooth(SpiralNodes());
    const int frontIndex = static_cast<int>(w.size()) - 2;
    for (auto _ : state) {
        glm::vec3 position = w[size_t(frontIndex)];
        int pathIndex = frontIndex;
        for (int ball = 0; ball < 100; ++ball) {
            auto next = PathGeometry::GetPosition(w, position, pathIndex, PathGeometry::BEHIND, 0.52f, pathIndex);
            if (!next) break;
            position = *next;
        }
        benchmark::DoNotOptimize(position);
    }
}
BENCHMARK(BM_ChainOfHundredBalls);

void BM_DistanceToEnd(benchmark::State& state) {
    const auto w = PathGeometry::Smooth(SpiralNodes());
    for (auto _ : state) benchmark::DoNotOptimize(PathGeometry::KhoangCachLo(w, 0));
}
BENCHMARK(BM_DistanceToEnd);

}  // namespace
