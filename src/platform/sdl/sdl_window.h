// The desktop window: a resizable window with its renderer, mapping mouse, touch and keys to the engine's
// RawInput through the same view the frame is drawn in (the camera's view fills the whole window).
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/picture.h"
#include "platform/sdl/sdl_draw.h"
#include "platform/sdl/sdl_text.h"
#include "platform/sdl/viewport_mapping.h"

namespace platform {

struct WindowOptions {
    // The window never shrinks below this, so the board and the dialogs stay readable.
    static constexpr int kMinWidth = 360;
    static constexpr int kMinHeight = 640;
    std::string title = "Chainpop";
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool vsync = true;
};

class SdlWindow {
public:
    using PauseCallback = std::function<void(bool paused)>;

    // Null (and `error` set) when SDL video or the window cannot start.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string* error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Drains pending events into `io`: sets the pointer and the wheel notches of this poll, adds back-key
    // presses (the caller clears them once consumed). False once the window was asked to close.
    bool PollEvents(engine::RawInput& io);
    // Draws the frame and shows it. Its camera is also the one later pointer positions are mapped with.
    void Present(const engine::DrawList& list, engine::PictureLibrary& pictures);

    void SetPauseCallback(PauseCallback callback) { onPause_ = std::move(callback); }
    // The drawable size in pixels (larger than the window's size on high-density screens): the engine's
    // screen size.
    // The drawable's real size in pixels: on X11 the X server's answer, since SDL keeps the size it asked for
    // (a full screen without a window manager to carry it out) until an answer says otherwise.
    void OutputSize(int& width, int& height) const;
    // Keeps the display from dimming, locking or starting its screen saver while the game runs (or lets it).
    static void KeepScreenOn(bool on);
    void ToggleFullscreen();
    bool Fullscreen() const;

    const engine::TextMeasurer& Measurer() const { return fonts_; }
    SdlDrawer& Drawer() { return *drawer_; }
    ViewportMapping Mapping() const { return drawer_->Mapping(camera_); }
    SDL_Window* Handle() const { return window_; }

private:
    SdlWindow() = default;
    void HandleEvent(const SDL_Event& e, engine::RawInput& io);
    void HandleWindowEvent(const SDL_WindowEvent& e);
    // After a size event or a switch of the window mode: where SDL's size is not the real one, SDL is told the
    // real one, so that drawing and pointer positions follow it too. A full screen that has not come within
    // FULLSCREEN_GRACE_MS (nothing carried it out) is given up: the window stays a window.
    void FollowRealSize();
    bool RealSize(int& width, int& height) const;  // false where the platform cannot tell
    static constexpr Uint32 FULLSCREEN_GRACE_MS = 1000;
    void HandleFinger(Uint32 type, const SDL_TouchFingerEvent& e);
    void PointerAtWindow(float x, float y);   // window coordinates (points, not pixels)
    void PointerAtNormalized(float x, float y);  // touch: 0..1 across the window
    void SetPointerDown(bool down);
    void SetPaused(bool paused);
    void FillPointer(engine::RawInput& io);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    SdlFonts fonts_;
    std::unique_ptr<SdlDrawer> drawer_;
    engine::Camera camera_;
    glm::vec2 pointerPixel_{0, 0};  // drawable pixels
    bool pointerDown_ = false;
    bool mouseOver_ = false;  // a mouse moved over the window and has not left it
    bool pressedThisPoll_ = false;
    bool releasePending_ = false;
    std::optional<SDL_FingerID> primaryFinger_;
    int presses_ = 0;
    bool quit_ = false;
    Uint32 watchSizeUntil_ = 0;  // SDL ticks; 0: no size change is being waited for
    Uint32 fullscreenAskedAt_ = 0;
    bool toldNoFullscreen_ = false;
    bool paused_ = false;
    PauseCallback onPause_;
};

}  // namespace platform
