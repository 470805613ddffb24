// Draws a frame's DrawList onto an SDL_Renderer (a window's or a software one on a surface), the camera's view
// filling the whole output: sprites from procedural pictures, text, and rounded panels. What is off the output
// or under an opaque full-screen cover is not drawn; opaque pictures are drawn without blending. With the still
// back kept (the window), the unchanging back of a scene is drawn once into a texture and copied each frame.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/draw_list.h"
#include "engine/picture.h"
#include "platform/sdl/sdl_text.h"
#include "platform/sdl/shape_mesh.h"
#include "platform/sdl/viewport_mapping.h"

namespace platform {

// What the last frame cost the renderer: its draw calls (the clear or the still back's copy included) and the
// pixels it blended, both as handed to SDL.
struct DrawCounts {
    int64_t drawCalls = 0;
    double blendedPixels = 0;
    int64_t outputPixels = 0;
    bool stillBackCopied = false;  // the frame began with the kept still back rather than a clear
};

struct DrawerOptions {
    // Keep the commands at the back that stayed the same for a few frames in a texture of the output's size
    // and copy it, unblended, in place of the clear and those commands.
    bool keepStillBack = false;
    // Put small pictures side by side in a few large textures and draw runs of sprites from one of them as one
    // call (the window; SDL's software renderer draws such meshes a little differently from plain copies).
    bool atlas = false;
    // Free the library's pixels of a picture once its texture is made (they are made again if the textures
    // are lost); only for a drawer that is the library's one reader.
    bool releaseUploaded = false;
};

class SdlDrawer {
public:
    // `fonts` may be null (text is then skipped); it must outlive the drawer, as must the renderer.
    SdlDrawer(SDL_Renderer* renderer, const SdlFonts* fonts, DrawerOptions options = {});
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

    // Drops one picture's texture (a replaced maker is noticed by its version anyway); the next Draw rebuilds it.
    void InvalidatePicture(engine::PictureId id);
    void InvalidateAllPictures();
    // After the renderer lost its textures (SDL_RENDER_DEVICE_RESET): everything is made again when next drawn.
    void DropTextures();

    size_t CachedPictureCount() const;
    size_t CachedTextCount() const { return text_.Size(); }
    const DrawCounts& LastFrame() const { return counts_; }

private:
    struct PictureTexture {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;  // the library's version of the picture it was made from
        int width = 0;
        int height = 0;
        bool tried = false;
        bool opaque = false;     // every texel's alpha is 255
        uint64_t lastDrawn = 0;  // the frame that last drew it
        int page = -1;           // the atlas page it is on (texture is the page's), or -1: a texture of its own
        SDL_Rect place{0, 0, 0, 0};  // where on the page
    };
    // A page of the atlas, filled shelf by shelf; its places are kept for the drawer's life.
    struct AtlasPage {
        SDL_Texture* texture = nullptr;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    static constexpr int kAtlasSide = 2048;
    static constexpr int kAtlasLargest = 256;  // larger pictures get a texture of their own
    static constexpr int kAtlasPad = 2;        // edge texels repeated around each picture, as clamping would
    // Sprites waiting to be drawn in one call: the same texture and blending, in drawing order.
    struct Batch {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    // The frame the still back was drawn for: the commands it holds and what they were drawn against.
    struct StillBack {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        engine::Camera camera;
        engine::Color clear;
        std::vector<engine::DrawCmd> cmds;
    };
    static constexpr int kSettleFrames = 3;  // frames the back must stay the same before it is kept

    const PictureTexture* Texture(engine::PictureId id, engine::PictureLibrary& pictures);
    void DrawSprite(const engine::DrawCmd& cmd, const ViewportMapping& map, engine::PictureLibrary& pictures);
    void DrawText(const engine::DrawCmd& cmd, const ViewportMapping& map);
    void DrawPanel(const engine::DrawCmd& cmd, const ViewportMapping& map);
    void DrawOne(const engine::DrawCmd& cmd, const ViewportMapping& map, engine::PictureLibrary& pictures);
    // The first command to draw: the last one that covers the whole output opaquely, or 0.
    size_t FirstShown(const engine::DrawList& list, const ViewportMapping& map, engine::PictureLibrary& pictures);
    bool Covers(const engine::DrawCmd& cmd, const ViewportMapping& map, engine::PictureLibrary& pictures);
    // How many commands from `first` on the kept still back stands for (made again when it went stale); 0: none.
    size_t StillBackCount(const engine::DrawList& list, size_t first, const ViewportMapping& map,
                          engine::PictureLibrary& pictures);
    bool StillBackFits(const engine::DrawList& list, size_t first, const ViewportMapping& map) const;
    bool MakeStillBack(const engine::DrawList& list, size_t first, size_t count, const ViewportMapping& map,
                       engine::PictureLibrary& pictures);
    void DropStillBack();
    // Counts one draw of an output-pixel area; blended or not. A batched one counts its pixels only.
    void Count(double pixels, bool blended, bool call = true);
    bool PlaceInAtlas(PictureTexture& entry, const std::vector<uint8_t>& pixels, int width, int height);
    // Adds a textured mesh to the batch (drawing the batch first when it is of another texture or blending).
    void Batched(SDL_Texture* texture, SDL_BlendMode blend, const Mesh& mesh);
    void FlushBatch();
    void DrawFromAtlas(const PictureTexture& tex, const engine::DrawCmd& cmd, const Placement& full, float amount,
                       bool radial, SDL_BlendMode blend);
    // Destroys a texture of its own; an atlas entry keeps its place, for the picture made again at that size.
    void ForgetTexture(PictureTexture& entry);
    void DropUnusedTextures();
    // Makes the textures of commands hidden under a full cover (the next scene behind the fader), for at most
    // kHiddenUploadMs, so the frame that shows them has them; pictures not made yet are started on a thread.
    void UploadHidden(const engine::DrawList& list, size_t count, engine::PictureLibrary& pictures);
    static constexpr double kHiddenUploadMs = 6;

    SDL_Renderer* renderer_;
    DrawerOptions options_;
    DrawCounts counts_;
    StillBack still_;
    std::vector<engine::DrawCmd> lastCmds_;  // the previous frame's, from its first shown command on
    engine::Camera lastCamera_;
    engine::Color lastClear_;
    size_t lastCommon_ = 0;  // how many of them the frame before shared with its own previous frame
    int settled_ = 0;        // frames that shared as many
    bool countingOff_ = false;  // drawing into the still back: not the frame's cost
    SdlTextCache text_;
    std::vector<PictureTexture> pictures_;  // by PictureId
    std::vector<AtlasPage> atlas_;
    Batch batch_;
    uint64_t frame_ = 0;                    // frames drawn
};

}  // namespace platform
