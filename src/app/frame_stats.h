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
    // {"frameStats":{"steps":…,"frames":…,"medianMs":…,"p99Ms":…,"maxMs":…,"cpuPerWall":…}}; the times are
    // null when no frame was done.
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
};

// The process's user and system CPU seconds so far (getrusage).
double ProcessCpuSeconds();

}  // namespace app
