// The software renderer on a plain surface is used instead of a hidden window: it needs no video subsystem
// and leaves nothing behind for leak checkers.
#include "platform/headless/offscreen.h"

#include <SDL_image.h>

namespace platform {

namespace {
// The bound is inclusive and applies to either side; at four bytes a pixel the widest row is 16384
// * 4 = 65536 bytes.
constexpr int kMaxSide = 16384;
}

// Failure is reported through error_, not an exception: an early return leaves renderer_ and
// drawer_ null, which makes Ok() false and Render a no-op.
OffscreenRenderer::OffscreenRenderer(int width, int height, DrawerOptions options) : fonts_(std::make_unique<SdlFonts>()) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        error_ = "off-screen size " + std::to_string(width) + " x " + std::to_string(height) +
                 " is outside 1.." + std::to_string(kMaxSide);
        return;
    }
    // PixelAt steps four bytes per pixel, so a format of another depth would need a change there
    // too.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = std::string("cannot make an off-screen surface: ") + SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("cannot make a software renderer: ") + SDL_GetError();
        return;
    }
    drawer_ = std::make_unique<SdlDrawer>(renderer_, fonts_.get(), options);
}

OffscreenRenderer::~OffscreenRenderer() {
    drawer_.reset();  // its textures belong to the renderer
    // The software renderer draws into the surface without owning it, so it goes first and the
    // surface is freed separately.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Render(const engine::DrawList& list, engine::PictureLibrary& pictures) {
    if (!drawer_) return;
    drawer_->Draw(list, pictures);
    // SDL may queue render commands; without the flush, PixelAt and SavePng could read the surface
    // before the frame has reached it.
    SDL_RenderFlush(renderer_);
}

Rgba OffscreenRenderer::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
    // Rows are pitch bytes apart, which can be more than width * 4.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + static_cast<size_t>(x) * 4, sizeof value);
    Rgba out;
    SDL_GetRGBA(value, surface_->format, &out.r, &out.g, &out.b, &out.a);
    return out;
}

bool OffscreenRenderer::SavePng(const std::string& path, std::string* error) const {
    const auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!Ok()) return fail(error_);
    // Blending leaves the odd alpha of 253 behind; a screenshot is opaque, so the alpha channel is dropped.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
    if (!opaque) return fail(std::string("cannot convert the frame for PNG: ") + SDL_GetError());
    const int result = IMG_SavePNG(opaque, path.c_str());
    // Freed before the result is looked at, so both outcomes release it.
    SDL_FreeSurface(opaque);
    if (result != 0) return fail("cannot write PNG '" + path + "': " + IMG_GetError());
    return true;
}

bool RenderToPng(const engine::DrawList& list, engine::PictureLibrary& pictures, int width, int height,
                 const std::string& path, std::string* error) {
    OffscreenRenderer out(width, height);
    if (!out.Ok()) {
        if (error) *error = out.Error();
        return false;
    }
    // Render returns nothing, so after the Ok() check the failures reported here come from
    // SavePng.
    out.Render(list, pictures);
    return out.SavePng(path, error);
}

}  // namespace platform
