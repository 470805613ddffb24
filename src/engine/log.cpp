#include "engine/log.h"

#include <atomic>
#include <cstdio>
#include <utility>

namespace engine {
namespace {
LogSink& Sink() {
    static LogSink sink;
    return sink;
}
// Set once by the program before any engine runs; read by a sweep's runs on their threads.
std::atomic<bool>& ToStderr() {
    static std::atomic<bool> on{false};
    return on;
}
void Write(std::string_view line, bool toStderr) {
    if (toStderr) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (Sink()) Sink()(line);
}
}  // namespace

void Log(std::string_view line) { Write(line, ToStderr()); }
void LogError(std::string_view line) { Write(line, true); }

LogSink SetLogSink(LogSink sink) { return std::exchange(Sink(), std::move(sink)); }
void SetLogToStderr(bool on) { ToStderr() = on; }

}  // namespace engine
