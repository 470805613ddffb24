// The debug log: plain text lines, one level, no format of its own. A run shows it on standard error only
// when asked (`--verbose`, or CHAINPOP_VERBOSE in the environment); otherwise its lines reach the sink alone.
// The few faults a player must hear of whatever the setting (a level that cannot be played, progress that
// cannot be kept) go through LogError, which always writes to standard error.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

void Log(std::string_view line);
// A line of the debug log that standard error gets too, whether or not the debug log is shown there.
void LogError(std::string_view line);

// Where lines go besides standard error; tests install a sink to read them. Returns the previous sink.
using LogSink = std::function<void(std::string_view)>;
LogSink SetLogSink(LogSink sink);
// Shows the debug log on standard error, or stops showing it (the default: a run's output is its own).
void SetLogToStderr(bool on);

}  // namespace engine
