// --frame-stats: how smoothly and how busily the loop ran. The wall time of each frame (in the window a
// drawn frame, headless a loop iteration that stepped the engine) since the one before (the first frame's time,
// from the loop's start, is start-up and is given apart), and the process's
// CPU time per wall second over the loop; printed as one JSON line at exit (docs/runner.md).
// The frame times are counted in a histogram, not kept, so a run of any length holds the same few blocks.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace app {

// Durations in nanoseconds, counted in buckets of one nanosecond below 4096 ns and above it 2048 to an octave,
// so a bucket's middle is within 1/4096 (0.025 %) of every duration in it: finer than the 3 decimals in ms
// that --frame-stats prints for short frames, and within 2 µs of a 16.7 ms frame. An octave's block of counts is made when a
// duration first falls in it: a run holds a few of them, 16 KiB each, at most 54 (every 64-bit duration).
class DurationHistogram {
public:
    void Add(uint64_t ns);
    int64_t Count() const { return count_; }
    // The nearest-rank percentile (the smallest duration with at least `share` of them at or below it): the
    // shortest or the longest as added, else the middle of its bucket kept within them; 0 when none was added.
    uint64_t Percentile(double share) const;
    uint64_t Max() const { return max_; }

    static constexpr int kLinearBits = 11;  // 2^11 buckets an octave

private:
    static constexpr size_t kBlockSize = size_t{1} << kLinearBits;
    static constexpr size_t kBlocks = 64 - kLinearBits + 1;
    using Block = std::array<uint64_t, kBlockSize>;

    std::array<std::unique_ptr<Block>, kBlocks> blocks_;
    int64_t count_ = 0;
    uint64_t min_ = UINT64_MAX;
    uint64_t max_ = 0;
};

class FrameStats {
public:
    // The loop begins: the clocks start here, and the first frame's time is counted from here.
    void Start();
    // A frame is done, after `steps` engine steps (0 for a drawn frame that stepped nothing).
    void Frame(int64_t steps);
    // What drawing the frame cost (window only): its draw calls, and the pixels it blended as a multiple of
    // the output's.
    void Drawn(int64_t drawCalls, double blendedScreens);
    // {"frameStats":{"steps":…,"frames":…,"medianMs":…,"p99Ms":…,"maxMs":…,"cpuPerWall":…}}; the times are
    // null when no frame was done. Drawn frames add their draw calls and blended screens (median and most).
    std::string Line() const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_{};
    Clock::time_point last_{};
    double cpuAtStart_ = 0;
    int64_t steps_ = 0;
    int64_t frames_ = 0;
    Clock::duration firstFrame_{};
    Clock::duration firstStep_{};  // the first frame that stepped the game, after one that drew without a step
    DurationHistogram frameTimes_;  // from each frame to the next
    // Drawn frames by draw calls (the last bucket: that many or more) and by blended hundredths of a screen.
    static constexpr size_t kDrawCallBuckets = 4096;
    static constexpr size_t kBlendedBuckets = 10001;  // up to 100 screens
    std::vector<int64_t> byDrawCalls_;
    std::vector<int64_t> byBlended_;
    int64_t drawn_ = 0;
    int64_t mostDrawCalls_ = 0;
    double mostBlended_ = 0;
};

// The process's user and system CPU seconds so far (getrusage).
double ProcessCpuSeconds();

}  // namespace app
