#include "app/frame_stats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace app {
namespace {

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

// The nearest-rank percentile of sorted values: the smallest value with at least `share` of them at or below it.
double Percentile(const std::vector<double>& sorted, double share) {
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

nlohmann::ordered_json Millis(double ms) { return std::round(ms * 1000.0) / 1000.0; }

}  // namespace

double ProcessCpuSeconds() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

void FrameStats::Start() {
    start_ = last_ = Clock::now();
    cpuAtStart_ = ProcessCpuSeconds();
}

void FrameStats::Frame(int64_t steps) {
    const Clock::time_point now = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - last_).count();
    // The first frame has no frame before it: its time (the first scene's first drawing) is start-up, and so
    // is every frame after it until the game first steps (the pictures still being made on spare cores).
    if (frames_++ == 0 || (steps_ == 0 && steps == 0))
        firstFrameMs_ += ms;
    else
        frameMs_.push_back(ms);
    last_ = now;
    steps_ += steps;
}

void FrameStats::Drawn(int64_t drawCalls, double blendedScreens) {
    drawCalls_.push_back(static_cast<double>(drawCalls));
    blendedScreens_.push_back(blendedScreens);
}

std::string FrameStats::Line() const {
    const double wall = std::chrono::duration<double>(Clock::now() - start_).count();
    std::vector<double> sorted = frameMs_;
    std::sort(sorted.begin(), sorted.end());
    nlohmann::ordered_json stats;
    stats["steps"] = steps_;
    stats["frames"] = frames_;
    stats["medianMs"] = sorted.empty() ? nlohmann::ordered_json() : Millis(Percentile(sorted, 0.5));
    stats["p99Ms"] = sorted.empty() ? nlohmann::ordered_json() : Millis(Percentile(sorted, 0.99));
    stats["maxMs"] = sorted.empty() ? nlohmann::ordered_json() : Millis(sorted.back());
    stats["firstFrameMs"] = frames_ == 0 ? nlohmann::ordered_json() : Millis(firstFrameMs_);
    stats["cpuPerWall"] = wall > 0 ? std::round((ProcessCpuSeconds() - cpuAtStart_) / wall * 1000.0) / 1000.0 : 0.0;
    if (!drawCalls_.empty()) {
        const auto medianAndMost = [](std::vector<double> values) {
            std::sort(values.begin(), values.end());
            return std::pair{Percentile(values, 0.5), values.back()};
        };
        const auto [calls, mostCalls] = medianAndMost(drawCalls_);
        const auto [blended, mostBlended] = medianAndMost(blendedScreens_);
        stats["drawCallsMedian"] = calls;
        stats["drawCallsMax"] = mostCalls;
        stats["blendedScreensMedian"] = std::round(blended * 1000.0) / 1000.0;
        stats["blendedScreensMax"] = std::round(mostBlended * 1000.0) / 1000.0;
    }
    nlohmann::ordered_json line;
    line["frameStats"] = std::move(stats);
    return line.dump();
}

}  // namespace app
