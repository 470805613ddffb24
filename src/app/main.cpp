// chainpop: picks the backend (window or headless) and runs the game loop.
#include <cstdio>

#include "app/game.h"
#include "app/options.h"
#include "app/runner.h"
#include "app/window_run.h"

int main(int argc, char** argv) {
    app::Options options;
    if (auto code = app::ParseOptions(argc, argv, options)) return *code;
    try {
        return options.headless ? app::RunHeadless(options) : RunWindow(options);
    } catch (const app::StartError& e) {
        std::fprintf(stderr, "chainpop: %s\n", e.what());
        return 1;
    }
}
