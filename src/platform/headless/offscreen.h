// Off-screen frames for headless runs: a software renderer drawing into a memory surface, saved as PNG.
// Needs no display and no video driver.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/draw_list.h"
#include "engine/picture.h"
#include "platform/sdl/sdl_draw.h"
#include "platform/sdl/sdl_text.h"

namespace platform {

inline constexpr int kDefaultShotWidth = 720;
inline constexpr int kDefaultShotHeight = 1280;

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// Keeps its surface, fonts and texture caches between frames, for callers that render many.
class OffscreenRenderer {
public:
    OffscreenRenderer(int width = kDefaultShotWidth, int height = kDefaultShotHeight, DrawerOptions options = {});
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // False when the surface or renderer could not be made; Error() says why.
    bool Ok() const { return renderer_ != nullptr; }
    const std::string& Error() const { return error_; }
    int Width() const { return surface_ ? surface_->w : 0; }
    int Height() const { return surface_ ? surface_->h : 0; }

    void Render(const engine::DrawList& list, engine::PictureLibrary& pictures);
    // A pixel of the last rendered frame; transparent black outside the surface.
    Rgba PixelAt(int x, int y) const;
    bool SavePng(const std::string& path, std::string* error) const;

    const engine::TextMeasurer& Measurer() const { return *fonts_; }
    SdlDrawer* Drawer() { return drawer_.get(); }

private:
    std::string error_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlFonts> fonts_;
    std::unique_ptr<SdlDrawer> drawer_;
};

// One frame straight to a PNG file. On failure returns false and, if `error` is given, says why.
bool RenderToPng(const engine::DrawList& list, engine::PictureLibrary& pictures, int width, int height,
                 const std::string& path, std::string* error);

}  // namespace platform
