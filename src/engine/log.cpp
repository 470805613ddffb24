/*
 * Sends each line to standard error, unless switched off, and then to the installed sink if there
 * is one.
 */
#include "engine/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {
LogSink& Sink() {
    static LogSink sink;
    return sink;
}
bool& ToStderr() {
    static bool on = true;
    return on;
}
}  // namespace

void Log(std::string_view line) {
    // A string_view need not end in a zero byte, so its length is passed along.
    if (ToStderr()) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (Sink()) Sink()(line);
}

LogSink SetLogSink(LogSink sink) { return std::exchange(Sink(), std::move(sink)); }
void SetLogToStderr(bool on) { ToStderr() = on; }

}  // namespace engine
