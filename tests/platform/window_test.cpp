// The window on SDL's dummy video driver, fed synthetic events: pointer mapping, back key, pause and quit.
#include "platform/sdl/sdl_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/engine.h"

namespace platform {
namespace {

// Opens a window for each test and feeds it through SDL's own queue: the helpers push events,
// PollEvents turns them into io_, and the pause callback appends to pauses_. Nothing reaches io_
// until a test polls, so several pushes before one poll stand for events that arrive within a
// single frame.
class WindowInput : public testing::Test {
protected:
    void SetUp() override {
        // This must come before Open, because SDL picks its video driver when video starts. The
        // last argument of 0 keeps a driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        window_ = SdlWindow::Open(WindowOptions{}, &error);
        ASSERT_NE(window_, nullptr) << error;
        window_->SetPauseCallback([this](bool paused) { pauses_.push_back(paused); });
        // Pointers are mapped through the camera of the last presented list, so an empty list is
        // shown first to put the default camera in place.
        window_->Present(engine::DrawList{}, pictures_);
        // Creating and showing a window can queue events of its own, such as focus changes.
        // Dropping them leaves only what the test pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    void Push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on error, so anything but 1 means the test would poll for nothing.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Motion and button events keep their position in different members of the SDL_Event union, so
    // the type decides which one is filled. Passing SDL_TOUCH_MOUSEID as `which` marks an event as
    // made by SDL from a touch.
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT, e.button.which = which;
        }
        Push(e);
    }
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        Push(e);
    }
    void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.windowID = SDL_GetWindowID(window_->Handle());
        Push(e);
    }

    engine::PictureLibrary pictures_;
    std::unique_ptr<SdlWindow> window_;
    std::vector<bool> pauses_;
    // Kept across the polls of one test, so the checks see how a poll changes the state left by
    // the one before.
    engine::RawInput io_;
};

// The default 540 x 960 window is exactly 9:16, so window points map straight onto the canvas.
TEST_F(WindowInput, LeftButtonIsTheFingerMappedToWorldAndCanvas) {
    // The middle of the window. 720 canvas units over 540 points is a factor of 4/3, so (270, 480)
    // becomes (360, 640), and the default camera puts world (0, 0) there.
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    ASSERT_TRUE(window_->PollEvents(io_));
    EXPECT_TRUE(io_.pointerDown);
    EXPECT_NEAR(io_.pointerCanvas.x, 360, 1e-3);
    EXPECT_NEAR(io_.pointerCanvas.y, 640, 1e-3);
    EXPECT_NEAR(io_.pointerWorld.x, 0, 1e-4);
    EXPECT_NEAR(io_.pointerWorld.y, 0, 1e-4);

    // Window y runs downwards, so the lowest row, 960, is canvas y 0 and world y -6.4. A motion
    // event alone must leave the pointer down.
    Mouse(SDL_MOUSEMOTION, 0, 960);
    ASSERT_TRUE(window_->PollEvents(io_));
    EXPECT_TRUE(io_.pointerDown);
    EXPECT_NEAR(io_.pointerCanvas.x, 0, 1e-3);
    EXPECT_NEAR(io_.pointerCanvas.y, 0, 1e-3);
    EXPECT_NEAR(io_.pointerWorld.x, -3.6f, 1e-4);
    EXPECT_NEAR(io_.pointerWorld.y, -6.4f, 1e-4);

    // A release carries a position too, and the pointer must move there as it lifts.
    Mouse(SDL_MOUSEBUTTONUP, 540, 0);
    ASSERT_TRUE(window_->PollEvents(io_));
    EXPECT_FALSE(io_.pointerDown);
    EXPECT_NEAR(io_.pointerCanvas.x, 720, 1e-3);
    EXPECT_NEAR(io_.pointerCanvas.y, 1280, 1e-3);
}

TEST_F(WindowInput, QuickTapIsHeldForOnePollThenReleased) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    Mouse(SDL_MOUSEBUTTONUP, 100, 200);
    // Both events are waiting when this poll runs. If the release took effect at once, code that
    // looks at pointerDown once per poll would miss the tap, so it is put off to the next poll.
    ASSERT_TRUE(window_->PollEvents(io_));
    EXPECT_TRUE(io_.pointerDown);
    ASSERT_TRUE(window_->PollEvents(io_));
    EXPECT_FALSE(io_.pointerDown);
    // Down, up and down again in one poll is simply held.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    Mouse(SDL_MOUSEBUTTONUP, 100, 200);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    ASSERT_TRUE(window_->PollEvents(io_));
    // The second poll shows that the first release is not still waiting to be applied: the later
    // press cancelled it.
    ASSERT_TRUE(window_->PollEvents(io_));
    EXPECT_TRUE(io_.pointerDown);
}

TEST_F(WindowInput, PointerFollowsThePresentedCamera) {
    engine::DrawList list;
    // A half-height of 3.2 on a 9:16 window gives a half-width of 1.8. The point below lies
    // halfway from the centre to the right and top edges, which adds 0.9 and 1.6 to the centre (1,
    // 2).
    list.camera = engine::Camera{{1, 2}, 3.2f};
    window_->Present(list, pictures_);
    Mouse(SDL_MOUSEMOTION, 405, 240);  // three quarters across, a quarter down
    ASSERT_TRUE(window_->PollEvents(io_));
    EXPECT_NEAR(io_.pointerWorld.x, 1 + 0.9f, 1e-4);
    EXPECT_NEAR(io_.pointerWorld.y, 2 + 1.6f, 1e-4);
    EXPECT_NEAR(io_.pointerCanvas.x, 270, 1e-3);  // the canvas is the visible world: 3.6 units, 360 UI units
}

TEST_F(WindowInput, TouchIsTheFingerAndItsSynthesisedMouseIsIgnored) {
    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    // SDL gives touch positions as fractions of the window, not in points: 0.25 of 720 canvas
    // units is 180, and halfway down is 640.
    touch.tfinger.x = 0.25f;
    touch.tfinger.y = 0.5f;
    Push(touch);
    // SDL can send a mouse event along with a touch. If this one were obeyed it would lift the
    // finger and move the pointer to (500, 900).
    Mouse(SDL_MOUSEBUTTONUP, 500, 900, SDL_TOUCH_MOUSEID);
    ASSERT_TRUE(window_->PollEvents(io_));
    EXPECT_TRUE(io_.pointerDown);
    EXPECT_NEAR(io_.pointerCanvas.x, 180, 1e-3);
    EXPECT_NEAR(io_.pointerCanvas.y, 640, 1e-3);
    // A second finger neither moves nor lifts the pointer.
    SDL_Event other = touch;
    other.tfinger.fingerId = touch.tfinger.fingerId + 1;
    other.tfinger.x = 0.9f;
    Push(other);
    other.type = SDL_FINGERUP;
    Push(other);
    ASSERT_TRUE(window_->PollEvents(io_));
    EXPECT_TRUE(io_.pointerDown);
    EXPECT_NEAR(io_.pointerCanvas.x, 180, 1e-3);
    // This is the first finger's event with its id unchanged, so unlike the one above it does lift
    // the pointer.
    touch.type = SDL_FINGERUP;
    Push(touch);
    ASSERT_TRUE(window_->PollEvents(io_));
    EXPECT_FALSE(io_.pointerDown);
}

TEST_F(WindowInput, EscapeCountsBackPressesAndRepeatsDoNot) {
    Key(SDLK_ESCAPE);
    Key(SDLK_ESCAPE);
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.keysym.sym = SDLK_ESCAPE;
    repeat.key.repeat = 1;
    // The held key's repeat and the unrelated key are in the same batch as the two real presses,
    // so a count of 2 shows that both are left out and that presses within one poll add up.
    Push(repeat);
    Key(SDLK_a);
    ASSERT_TRUE(window_->PollEvents(io_));
    EXPECT_EQ(io_.backPresses, 2);
}

TEST_F(WindowInput, FocusLossPausesOnceAndReleasesTheFinger) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    ASSERT_TRUE(window_->PollEvents(io_));
    ASSERT_TRUE(io_.pointerDown);
    // Minimising a window often reports both a loss of focus and the minimising itself. The pair
    // must count as one pause, and coming back as one resume, so four events leave two entries in
    // pauses_.
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(window_->PollEvents(io_));
    // The button's release may go to another window once focus is lost, so the pointer has to be
    // let go here or it would stay down.
    EXPECT_FALSE(io_.pointerDown);
    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(window_->PollEvents(io_));
    EXPECT_EQ(pauses_, (std::vector<bool>{true, false}));
}

TEST_F(WindowInput, TheWindowNeverShrinksBelowItsMinimumSize) {
    int w = 0, h = 0;
    SDL_GetWindowMinimumSize(window_->Handle(), &w, &h);
    EXPECT_EQ(w, WindowOptions::kMinWidth);
    EXPECT_EQ(h, WindowOptions::kMinHeight);
    // SDL holds sizes set from code to the minimum as well, so the size is read back instead of
    // taken as asked.
    SDL_SetWindowSize(window_->Handle(), 200, 300);
    SDL_GetWindowSize(window_->Handle(), &w, &h);
    EXPECT_GE(w, WindowOptions::kMinWidth);
    EXPECT_GE(h, WindowOptions::kMinHeight);
}

TEST_F(WindowInput, CloseRequestQuits) {
    // The first poll must succeed, so that the false below can only come from the quit event.
    ASSERT_TRUE(window_->PollEvents(io_));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(window_->PollEvents(io_));
}

// A 9:19.5 window: the view fills it, the engine's camera for that size shows the design width whole, and a
// pointer maps to the same world and canvas points the engine computes for that screen.
TEST(WindowShape, TallWindowMapsCornersToTheVisibleWorldWithoutBars) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    WindowOptions options;
    options.width = 360;
    options.height = 780;
    std::string error;
    auto window = SdlWindow::Open(options, &error);
    ASSERT_NE(window, nullptr) << error;
    int w = 0, h = 0;
    // The events below are in window points, while the engine is given the output in pixels. The
    // two sizes must be equal here for the expected values to hold.
    window->OutputSize(w, h);
    ASSERT_EQ(w, 360);
    ASSERT_EQ(h, 780);
    engine::Engine engine;
    engine.SetScreenSize(w, h);
    engine::DrawList list;
    // The list brings the fitted camera to Present. Showing the full 3.6 half-width on 360 x 780
    // takes a half-height of 3.6 * 780 / 360 = 7.8.
    engine.BuildDrawList(list);
    engine::PictureLibrary pictures;
    window->Present(list, pictures);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    struct Corner {
        int x, y;
        glm::vec2 world;
    };
    // Two opposite corners and one inner point: (90, 195) is a quarter across and a quarter down,
    // so x is -3.6 + 1.8 = -1.8 and y is 7.8 - 3.9 = 3.9.
    for (const Corner& c : {Corner{0, 780, {-3.6f, -7.8f}}, Corner{360, 0, {3.6f, 7.8f}}, Corner{90, 195, {-1.8f, 3.9f}}}) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = c.x;
        e.motion.y = c.y;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        // A fresh input for each point, so a position left from the one before cannot satisfy the
        // checks.
        engine::RawInput io;
        ASSERT_TRUE(window->PollEvents(io));
        EXPECT_NEAR(io.pointerWorld.x, c.world.x, 1e-4) << c.x << ", " << c.y;
        EXPECT_NEAR(io.pointerWorld.y, c.world.y, 1e-4) << c.x << ", " << c.y;
        const glm::vec2 canvas = engine.WorldToCanvas(c.world);
        EXPECT_NEAR(io.pointerCanvas.x, canvas.x, 1e-2);
        EXPECT_NEAR(io.pointerCanvas.y, canvas.y, 1e-2);
    }
}

}  // namespace
}  // namespace platform
