// Collects engine log lines for the duration of a test.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace platform {

// Diverts engine log lines into a list while it lives and keeps them off stderr. Its destructor
// puts the previous sink back and turns stderr output on.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::SetLogSink([this](std::string_view line) { lines_.emplace_back(line); });
        engine::SetLogToStderr(false);
    }
    ~LogCapture() {
        engine::SetLogSink(previous_);
        engine::SetLogToStderr(true);
    }
    // The installed sink holds this object's address, so a copy would receive no lines yet would
    // restore the sink a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view part) const {
        for (const std::string& line : lines_) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

private:
    engine::LogSink previous_;
    std::vector<std::string> lines_;
};

}  // namespace platform
