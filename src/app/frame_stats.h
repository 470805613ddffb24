// --frame-stats: how smoothly and how busily the loop ran. The wall time of each frame (in the window a
// drawn frame, headless a loop iteration that stepped the engine) since the one before (the first frame's time,
// from the loop's start, is start-up and is given apart), and the process's
// CPU time per wall second over the loop; printed as one JSON line at exit (docs/runner.md).
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace app {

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
    double firstFrameMs_ = 0;
    std::vector<double> frameMs_;  // from each frame to the next
    std::vector<double> drawCalls_;
    std::vector<double> blendedScreens_;
};

// The process's user and system CPU seconds so far (getrusage).
double ProcessCpuSeconds();

}  // namespace app
