// The debug log reaches standard error only when switched on (a run's default, off, is checked in
// tests/app/output_test.cpp); LogError always does. The sink hears both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"

TEST(Log, StandardErrorGetsTheDebugLogOnlyWhenSwitchedOnAndErrorsAlways) {
    struct Case {
        const char* what;
        void (*write)(std::string_view);
        bool toStderr;
        bool shown;
    };
    const Case cases[] = {
        {"a debug line, switched on", engine::Log, true, true},
        {"a debug line, switched off", engine::Log, false, false},
        {"an error, switched off", engine::LogError, false, true},
        {"an error, switched on", engine::LogError, true, true},
    };
    std::vector<std::string> heard;
    const engine::LogSink previous = engine::SetLogSink([&](std::string_view line) { heard.emplace_back(line); });
    for (const Case& c : cases) {
        heard.clear();
        engine::SetLogToStderr(c.toStderr);
        testing::internal::CaptureStderr();
        c.write("On Application Pause");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, c.shown ? "On Application Pause\n" : "") << c.what;
        EXPECT_EQ(heard, std::vector<std::string>{"On Application Pause"}) << c.what;
    }
    engine::SetLogSink(previous);
    engine::SetLogToStderr(false);
}
