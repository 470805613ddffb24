// Draws a frame's DrawList onto an SDL_Renderer (a window's or a software one on a surface), the camera's view
// filling the whole output: sprites from procedural pictures, text, and rounded panels.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/draw_list.h"
#include "engine/picture.h"
#include "platform/sdl/sdl_text.h"
#include "platform/sdl/viewport_mapping.h"

namespace platform {

class SdlDrawer {
public:
    // `fonts` may be null (text is then skipped); it must outlive the drawer, as must the renderer.
    SdlDrawer(SDL_Renderer* renderer, const SdlFonts* fonts);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Renders one frame (does not present). Once per drawn frame: it also ages the text cache and drops the
    // textures of pictures not drawn for kKeepUnusedFrames frames (a level left behind, its backdrop and
    // grooves), so a long session holds the textures of what it shows, not of every level it went through.
    void Draw(const engine::DrawList& list, engine::PictureLibrary& pictures);
    static constexpr uint64_t kKeepUnusedFrames = 600;  // 10 s at 60 frames a second

    // The view on the renderer's current output size.
    ViewportMapping Mapping(const engine::Camera& camera) const;

    // Must be called after PictureLibrary::Register replaces a maker: a remade picture of the same size often
    // gets the old pixel buffer back, so the drawer cannot tell it changed. The next Draw rebuilds it.
    void InvalidatePicture(engine::PictureId id);
    void InvalidateAllPictures();
    // After the renderer lost its textures (SDL_RENDER_DEVICE_RESET): everything is made again when next drawn.
    void DropTextures();

    size_t CachedPictureCount() const;
    size_t CachedTextCount() const { return text_.Size(); }

private:
    struct PictureTexture {
        SDL_Texture* texture = nullptr;
        const uint8_t* source = nullptr;  // the pixels it was made from; a different buffer or size means remade
        int width = 0;
        int height = 0;
        bool tried = false;
        uint64_t lastDrawn = 0;  // the frame that last drew it
    };

    const PictureTexture* Texture(engine::PictureId id, engine::PictureLibrary& pictures);
    void DrawSprite(const engine::DrawCmd& cmd, const ViewportMapping& map, engine::PictureLibrary& pictures);
    void DrawText(const engine::DrawCmd& cmd, const ViewportMapping& map);
    void DrawPanel(const engine::DrawCmd& cmd, const ViewportMapping& map);
    void DropUnusedTextures();

    SDL_Renderer* renderer_;
    SdlTextCache text_;
    std::vector<PictureTexture> pictures_;  // by PictureId
    uint64_t frame_ = 0;                    // frames drawn
};

}  // namespace platform
