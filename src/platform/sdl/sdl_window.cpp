// Mouse events that SDL synthesises from touches are ignored, so a finger is never seen twice.
#include "platform/sdl/sdl_window.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/log.h"

#ifdef CHAINPOP_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace platform {

namespace {

// Mesa's software rasterisers start one drawing thread per core, which costs more CPU than it saves for a
// window of this game's size: four kept full frame rate on a boss level at a third less CPU than fifteen,
// while one or none dropped frames. Read once, when the first GL context is made; a value set outside wins.
constexpr unsigned kSoftwareGlThreads = 4;
constexpr const char* kSoftwareGlThreadsVariable = "LP_NUM_THREADS";

void ChooseSoftwareGlThreads() {
    if (std::getenv(kSoftwareGlThreadsVariable)) return;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned threads = std::min(kSoftwareGlThreads, cores > 1 ? cores - 1 : 1u);
    setenv(kSoftwareGlThreadsVariable, std::to_string(threads).c_str(), 0);
}

// Says in the log when the window's renderer is software GL, and with how many drawing threads.
void LogSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0) return;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return;
    const std::string glRenderer(reinterpret_cast<const char*>(name));
    if (glRenderer.find("llvmpipe") == std::string::npos && glRenderer.find("softpipe") == std::string::npos)
        return;
    const char* threads = std::getenv(kSoftwareGlThreadsVariable);
    engine::Log("Software GL (" + glRenderer + "): " + std::string(threads ? threads : "?") +
                " drawing threads (" + kSoftwareGlThreadsVariable + ")");
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string* error) {
    const auto fail = [&](const std::string& why) -> std::unique_ptr<SdlWindow> {
        if (error) *error = why + ": " + SDL_GetError();
        return nullptr;
    };
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot start SDL video");
    w->videoStarted_ = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->window_) return fail("cannot open the window");
    SDL_SetWindowMinimumSize(w->window_, WindowOptions::kMinWidth, WindowOptions::kMinHeight);
    ChooseSoftwareGlThreads();
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
    if (options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, rendererFlags);
    if (!w->renderer_) {
        engine::Log(std::string("No accelerated renderer (") + SDL_GetError() + "), drawing in software");
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->renderer_) return fail("cannot make a renderer");
    LogSoftwareGl(w->renderer_);
    w->drawer_ = std::make_unique<SdlDrawer>(w->renderer_, &w->fonts_, DrawerOptions{.keepStillBack = true, .atlas = true, .releaseUploaded = true});
    return w;
}

SdlWindow::~SdlWindow() {
    drawer_.reset();  // its textures belong to the renderer
    // The renderer draws into the window, so it goes first, and video is shut down only after
    // both.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindow::PollEvents(engine::RawInput& io) {
    if (releasePending_) pointerDown_ = false;
    releasePending_ = false;
    pressedThisPoll_ = false;
    io.wheelNotches = 0;  // the wheel of this poll only: the caller hands the input over once per poll
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e, io);
    FollowRealSize();
    FillPointer(io);
    return !quit_;
}

// Until the first call, pointer positions are mapped with a default-constructed camera.
void SdlWindow::Present(const engine::DrawList& list, engine::PictureLibrary& pictures) {
    camera_ = list.camera;
    drawer_->Draw(list, pictures);
    SDL_RenderPresent(renderer_);
}

void SdlWindow::OutputSize(int& width, int& height) const {
    width = height = 0;
    if (RealSize(width, height)) return;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
}

bool SdlWindow::RealSize(int& width, int& height) const {
#ifdef CHAINPOP_HAVE_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return false;
    if (attributes.width <= 0 || attributes.height <= 0) return false;
    width = attributes.width;
    height = attributes.height;
    return true;
#else
    (void)width;
    (void)height;
    return false;
#endif
}

void SdlWindow::FollowRealSize() {
    if (!watchSizeUntil_) return;
    int realW = 0, realH = 0, sdlW = 0, sdlH = 0;
    if (!RealSize(realW, realH)) {
        watchSizeUntil_ = 0;
        return;
    }
    SDL_GetWindowSize(window_, &sdlW, &sdlH);
    const Uint32 now = SDL_GetTicks();
    if (realW == sdlW && realH == sdlH) {
        if (!SDL_TICKS_PASSED(now, watchSizeUntil_)) return;
        watchSizeUntil_ = 0;
        return;
    }
    if (Fullscreen()) {
        // A window manager may take a moment to make the window full screen.
        if (!SDL_TICKS_PASSED(now, fullscreenAskedAt_ + FULLSCREEN_GRACE_MS)) return;
        if (!toldNoFullscreen_) engine::Log("Full screen did not come (no window manager?): the window stays as it is");
        toldNoFullscreen_ = true;
        SDL_SetWindowFullscreen(window_, 0);
    }
    SDL_SetWindowSize(window_, realW, realH);
    watchSizeUntil_ = 0;
}

void SdlWindow::KeepScreenOn(bool on) {
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

void SdlWindow::ToggleFullscreen() {
    const bool toFullscreen = !Fullscreen();
    SDL_SetWindowFullscreen(window_, toFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    fullscreenAskedAt_ = SDL_GetTicks();
    watchSizeUntil_ = fullscreenAskedAt_ + FULLSCREEN_GRACE_MS + 1;
}

bool SdlWindow::Fullscreen() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlWindow::HandleEvent(const SDL_Event& e, engine::RawInput& io) {
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(e.window); break;
        case SDL_RENDER_DEVICE_RESET: drawer_->DropTextures(); break;
        case SDL_KEYDOWN:
            // Holding Escape counts as one back press, and holding F11 does not toggle over and
            // over.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) ++io.backPresses;
            if (e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            PointerAtWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            mouseOver_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            PointerAtWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            SetPointerDown(e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // SDL reverses the sign for flipped ("natural") scrolling, and negating it undoes
            // that. preciseY may be a fraction, and the events of one poll add up: 0.25 and 0.5
            // give 0.75.
            io.wheelNotches += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: HandleFinger(e.type, e.tfinger); break;
        default: break;
    }
}

// Only the first finger down is the pointer; others are ignored until it lifts.
void SdlWindow::HandleFinger(Uint32 type, const SDL_TouchFingerEvent& e) {
    mouseOver_ = false;  // a touch screen: no pointer hovers
    if (type == SDL_FINGERDOWN && !primaryFinger_) primaryFinger_ = e.fingerId;
    // Also drops the motion and lift of a finger that was down when focus was lost, since
    // primaryFinger_ was cleared then.
    if (!primaryFinger_ || *primaryFinger_ != e.fingerId) return;
    // The position is updated before the press state, so a press or lift is reported where it
    // happened.
    PointerAtNormalized(e.x, e.y);
    if (type == SDL_FINGERMOTION) return;
    SetPointerDown(type == SDL_FINGERDOWN);
    // Cleared last, so the next finger to go down becomes the pointer. A second finger already
    // resting on the screen does not take over.
    if (type == SDL_FINGERUP) primaryFinger_.reset();
}

void SdlWindow::HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            // A release outside the window may never arrive; a finger must not stay down while away.
            pointerDown_ = false;
            releasePending_ = false;
            primaryFinger_.reset();
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Told by SDL, or by the X server: either way, look whether the two agree.
            if (!watchSizeUntil_) watchSizeUntil_ = SDL_GetTicks() + 1;
            break;
        case SDL_WINDOWEVENT_LEAVE: mouseOver_ = false; break;
        case SDL_WINDOWEVENT_ENTER: break;  // over again at the next motion
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
        default: break;
    }
}

void SdlWindow::PointerAtWindow(float x, float y) {
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    if (windowW <= 0 || windowH <= 0) return;
    // A mouse dragged out of the window with the button held still reports where it is; the finger stays at
    // the window's edge, as on a touch screen.
    PointerAtNormalized(std::clamp(x / windowW, 0.0f, 1.0f), std::clamp(y / windowH, 0.0f, 1.0f));
}

void SdlWindow::PointerAtNormalized(float x, float y) {
    int pixelsW = 0, pixelsH = 0;
    SDL_GetRendererOutputSize(renderer_, &pixelsW, &pixelsH);
    pointerPixel_ = {x * pixelsW, y * pixelsH};
}

// A tap (press and release between two polls, as touchpads send them) is reported held for one poll and
// released on the next, so the game sees it at all.
void SdlWindow::SetPointerDown(bool down) {
    if (down) {
        pointerDown_ = true;
        pressedThisPoll_ = true;
        // Counted apart from pointerDown_, so two taps within one poll still arrive as two
        // presses.
        ++presses_;
        // Pressed, released and pressed again in one poll ends up held, so the earlier release is
        // dropped.
        releasePending_ = false;
    } else if (pressedThisPoll_) {
        releasePending_ = true;
    } else {
        pointerDown_ = false;
    }
}

void SdlWindow::SetPaused(bool paused) {
    if (paused == paused_) return;
    // Stored before the callback, so a nested call with the same value returns at once.
    paused_ = paused;
    if (onPause_) onPause_(paused);
}

void SdlWindow::FillPointer(engine::RawInput& io) {
    const ViewportMapping map = Mapping();
    io.pointerDown = pointerDown_;
    // Added to the caller's count and then zeroed, so each press is handed over once.
    io.pointerPresses += presses_;
    presses_ = 0;
    // The pixel position is mapped afresh on each poll, so the world point follows the camera even
    // when the mouse rests.
    io.pointerWorld = map.PixelToWorld(pointerPixel_);
    io.pointerCanvas = map.PixelToCanvas(pointerPixel_);
    io.mouseOver = mouseOver_;
}

}  // namespace platform
