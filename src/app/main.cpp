// chainpop: picks the backend (window or headless) and runs the game loop.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/game.h"
#include "app/options.h"
#include "app/runner.h"
#include "app/window_run.h"
#include "engine/log.h"

namespace {

// CHAINPOP_VERBOSE=1 (any value but empty or "0") shows the debug log as --verbose does.
bool VerboseByEnvironment() {
    const char* value = std::getenv("CHAINPOP_VERBOSE");
    return value && *value && std::string_view(value) != "0";
}

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    if (auto code = app::ParseOptions(argc, argv, options)) return *code;
    engine::SetLogToStderr(options.verbose || VerboseByEnvironment());
    try {
        return options.headless ? app::RunHeadless(options) : app::RunWindow(options);
    } catch (const app::StartError& e) {
        std::fprintf(stderr, "chainpop: %s\n", e.what());
        return 1;
    }
}
