// The debug log: plain text lines, one level, no format of its own.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

void Log(std::string_view line);

// Where lines go besides standard error; tests install a sink to read them. Returns the previous sink.
using LogSink = std::function<void(std::string_view)>;
LogSink SetLogSink(LogSink sink);
// Standard error output can be switched off (the headless runner keeps its stdout/stderr clean).
void SetLogToStderr(bool on);

}  // namespace engine
