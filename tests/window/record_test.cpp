// A game played through the window backend (SDL's dummy video driver, fed synthetic mouse events) and
// recorded with --record plays back headless from the file alone to the same summary line.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/options.h"
#include "app/replay.h"
#include "app/runner.h"
#include "app/window_run.h"

namespace app {
namespace {

namespace fs = std::filesystem;

fs::path FreshFolder(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("chainpop_window_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    SDL_Window* window = SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetWindowFromID(1);
    const Uint32 id = window ? SDL_GetWindowID(window) : 1;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = id, e.motion.x = x, e.motion.y = y;
    } else {
        e.button.windowID = id, e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    e.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
}

// Everything a process prints on stdout while `run` goes.
template <class F>
std::string Stdout(F run) {
    testing::internal::CaptureStdout();
    run();
    return testing::internal::GetCapturedStdout();
}

TEST(WindowRecord, RecordedGamePlaysBackHeadlessToTheSameSummaryLine) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path dir = FreshFolder("record");
    const fs::path file = dir / "game.json";

    Options window;
    window.level = 1;
    window.seed = 7;
    window.seedGiven = true;
    window.frames = 1800;
    window.dataDir = (dir / "window-data").string();
    window.record = file.string();
    // Hover over the field, then at a newcomer's pace: a click, a held finger dragged across the field (the
    // cannon fires again whenever it may, at where the finger is then), a click on the cannon (a swap).
    WindowTestDrive drive;
    drive.oneStepPerFrame = true;
    drive.beforeFrame = [](int64_t frame) {
        const int beat = static_cast<int>(frame % 60);
        const int round = static_cast<int>(frame / 60);
        if (frame < 60) {
            if (frame % 10 == 0) PushMouse(SDL_MOUSEMOTION, 100 + static_cast<int>(frame) * 3, 300);
            return;
        }
        const int x = 120 + (round * 47) % 300, y = 220 + (round * 31) % 260;
        switch (round % 3) {
            case 0:  // a click
                if (beat == 0) PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
                if (beat == 1) PushMouse(SDL_MOUSEBUTTONUP, x, y);
                if (beat == 30) PushMouse(SDL_MOUSEMOTION, x - 40, y + 10);
                break;
            case 1:  // a drag
                if (beat == 0) PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
                if (beat > 0 && beat < 40 && beat % 3 == 0) PushMouse(SDL_MOUSEMOTION, x + beat * 5, y + beat * 2);
                if (beat == 40) PushMouse(SDL_MOUSEBUTTONUP, x + 200, y + 80);
                break;
            default:  // the cannon's press area, at the bottom centre
                if (beat == 0) PushMouse(SDL_MOUSEBUTTONDOWN, 270, 880);
                if (beat == 1) PushMouse(SDL_MOUSEBUTTONUP, 270, 880);
                break;
        }
    };
    int windowCode = -1;
    const std::string windowLine = Stdout([&] { windowCode = RunWindow(window, drive); });
    ASSERT_EQ(windowCode, 0);
    ASSERT_TRUE(fs::exists(file));
    const Replay recorded = Replay::Load(file);
    EXPECT_EQ(recorded.seed, 7u);
    EXPECT_EQ(recorded.level, 1);
    EXPECT_EQ(recorded.frames, 1800);
    EXPECT_GT(recorded.input.size(), 20u);
    ASSERT_NE(windowLine.find("\"shots\":"), std::string::npos) << windowLine;
    EXPECT_EQ(windowLine.find("\"shots\":0"), std::string::npos) << "no shot left the cannon: " << windowLine;

    // The file alone says the seed, the level, the screen, the hints and the length.
    Options headless;
    headless.headless = true;
    headless.replay = file.string();
    headless.dataDir = (dir / "headless-data").string();
    int headlessCode = -1;
    const std::string headlessLine = Stdout([&] { headlessCode = RunHeadless(headless); });
    ASSERT_EQ(headlessCode, 0);
    EXPECT_EQ(headlessLine, windowLine);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace app
