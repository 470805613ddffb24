/*
 * Measures the run loop and reports it as one line of JSON. Start must come first, since frame
 * times, wall time and CPU share are differences from the clocks it sets. Frame then sorts the
 * time since the previous call into the start-up sum or the histogram, while Drawn counts drawing
 * costs in tables of its own. Line only reads these totals. The histogram keeps bucket numbers
 * instead of durations, so BucketOf and MiddleOf have to change together.
 */
#include "app/frame_stats.h"

#include <sys/resource.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <nlohmann/json.hpp>

namespace app {
namespace {

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

// Rounds to three decimals. The argument's type picks the unit: a double is milliseconds, a
// uint64_t nanoseconds, so 1234567 ns gives 1.235.
nlohmann::ordered_json Millis(double ms) { return std::round(ms * 1000.0) / 1000.0; }
nlohmann::ordered_json Millis(uint64_t ns) { return Millis(static_cast<double>(ns) * 1e-6); }

constexpr int kBits = DurationHistogram::kLinearBits;

// Below 2^(kBits + 1) a bucket is one nanosecond; each octave above has 2^kBits buckets, twice as wide as the
// octave's below. A bucket's number is its octave's shift followed by the duration's top kBits + 1 bits.
int ShiftOf(uint64_t ns) { return std::max(0, static_cast<int>(std::bit_width(ns)) - 1 - kBits); }
// 10000 ns has 14 bits, so the shift is 2 and the bucket 2 * 2048 + 2500 = 6596, shared by 10000
// to 10003.
size_t BucketOf(uint64_t ns) {
    const int shift = ShiftOf(ns);
    return (static_cast<size_t>(shift) << kBits) + static_cast<size_t>(ns >> shift);
}
uint64_t MiddleOf(size_t bucket) {
    // For shifts above 0 the duration's leading bit adds one more 2^kBits to the bucket number,
    // hence the - 1: 6596 >> 11 is 3, the shift 2, and the middle 10001.
    const int shift = std::max(0, static_cast<int>(bucket >> kBits) - 1);
    const uint64_t low = static_cast<uint64_t>(bucket - (static_cast<size_t>(shift) << kBits)) << shift;
    return low + ((uint64_t{1} << shift) - 1) / 2;
}

}  // namespace

void DurationHistogram::Add(uint64_t ns) {
    const size_t bucket = BucketOf(ns);
    std::unique_ptr<Block>& block = blocks_[bucket / kBlockSize];
    if (!block) block = std::make_unique<Block>();  // zeroed
    ++(*block)[bucket % kBlockSize];
    ++count_;
    min_ = std::min(min_, ns);
    max_ = std::max(max_, ns);
}

uint64_t DurationHistogram::Percentile(double share) const {
    if (count_ == 0) return 0;
    // The clamp keeps the rank usable for a share of 0 or rounding past the end; half of 5
    // durations is rank 3.
    const auto rank =
        std::clamp<int64_t>(static_cast<int64_t>(std::ceil(share * static_cast<double>(count_))), 1, count_);
    if (rank == 1) return min_;
    if (rank == count_) return max_;
    int64_t below = 0;
    for (size_t b = 0; b < kBlocks; ++b) {
        if (!blocks_[b]) continue;
        for (size_t i = 0; i < kBlockSize; ++i) {
            below += static_cast<int64_t>((*blocks_[b])[i]);
            // A bucket's middle can lie outside what was added: if 10002 is the shortest, the
            // middle 10001 is raised to it.
            if (below >= rank) return std::clamp(MiddleOf(b * kBlockSize + i), min_, max_);
        }
    }
    return max_;
}

double ProcessCpuSeconds() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    // Sums the time of all threads, so the CPU share can exceed 1.
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

void FrameStats::Start() {
    start_ = last_ = Clock::now();
    cpuAtStart_ = ProcessCpuSeconds();
}

void FrameStats::Frame(int64_t steps) {
    const Clock::time_point now = Clock::now();
    const Clock::duration time = now - last_;
    // The first frame has no frame before it: its time (the first scene's first drawing) is start-up, and so
    // is every frame after it until the game first steps (the pictures still being made on spare cores).
    const bool firstStep = frames_ > 0 && steps_ == 0 && steps > 0;
    // This frame's time also enters the histogram below, because its steps are not 0.
    if (firstStep) firstStep_ = time;
    // Tests steps_ before this frame's steps are added: calls with 0, 0 and 1 steps put two times
    // into start-up and the third into the histogram.
    if (frames_++ == 0 || (steps_ == 0 && steps == 0))
        firstFrame_ += time;
    else
        frameTimes_.Add(static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(time).count()));
    last_ = now;
    steps_ += steps;
}

namespace {
// The nearest-rank median of counts by bucket.
size_t MedianBucket(const std::vector<int64_t>& counts, int64_t total) {
    // For an even total this is the lower middle: rank 2 of 4.
    const int64_t rank = (total + 1) / 2;
    int64_t below = 0;
    for (size_t i = 0; i < counts.size(); ++i)
        if ((below += counts[i]) >= rank) return i;
    return counts.size() - 1;
}
}  // namespace

void FrameStats::Drawn(int64_t drawCalls, double blendedScreens) {
    // The tables are made by the first drawn frame, so a run that draws nothing holds none.
    if (byDrawCalls_.empty()) {
        byDrawCalls_.assign(kDrawCallBuckets, 0);
        byBlended_.assign(kBlendedBuckets, 0);
    }
    ++byDrawCalls_[static_cast<size_t>(std::clamp<int64_t>(drawCalls, 0, kDrawCallBuckets - 1))];
    const double hundredths = std::round(std::max(0.0, blendedScreens) * 100.0);
    // Limited while still a double, so a huge value can't overflow the cast; 1.237 screens count
    // in bucket 124.
    ++byBlended_[static_cast<size_t>(std::min(hundredths, static_cast<double>(kBlendedBuckets - 1)))];
    ++drawn_;
    // The maxima keep the values as given, so they may exceed the last bucket.
    mostDrawCalls_ = std::max(mostDrawCalls_, drawCalls);
    mostBlended_ = std::max(mostBlended_, blendedScreens);
}

std::string FrameStats::Line() const {
    const double wall = std::chrono::duration<double>(Clock::now() - start_).count();
    const bool timed = frameTimes_.Count() > 0;
    nlohmann::ordered_json stats;
    stats["steps"] = steps_;
    stats["frames"] = frames_;
    // A default-constructed JSON value prints as null.
    stats["medianMs"] = timed ? Millis(frameTimes_.Percentile(0.5)) : nlohmann::ordered_json();
    stats["p99Ms"] = timed ? Millis(frameTimes_.Percentile(0.99)) : nlohmann::ordered_json();
    stats["maxMs"] = timed ? Millis(frameTimes_.Max()) : nlohmann::ordered_json();
    const double firstFrameMs = std::chrono::duration<double, std::milli>(firstFrame_).count();
    stats["firstFrameMs"] = frames_ == 0 ? nlohmann::ordered_json() : Millis(firstFrameMs);
    stats["cpuPerWall"] = wall > 0 ? std::round((ProcessCpuSeconds() - cpuAtStart_) / wall * 1000.0) / 1000.0 : 0.0;
    if (drawn_ > 0) {
        stats["drawCallsMedian"] = MedianBucket(byDrawCalls_, drawn_);
        stats["drawCallsMax"] = mostDrawCalls_;
        stats["blendedScreensMedian"] = static_cast<double>(MedianBucket(byBlended_, drawn_)) / 100.0;
        stats["blendedScreensMax"] = std::round(mostBlended_ * 100.0) / 100.0;
        stats["firstStepMs"] = Millis(std::chrono::duration<double, std::milli>(firstStep_).count());
    }
    nlohmann::ordered_json line;
    line["frameStats"] = std::move(stats);
    return line.dump();
}

}  // namespace app
