// Text through SDL_ttf: the DejaVu faces (found by fontconfig, or CHAINPOP_FONT), width measurement for the
// game's layout, and a per-renderer cache of rendered lines that forgets lines not drawn for a few frames.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/draw_list.h"

namespace platform {

// The font files, opened at each pixel size on demand. Also the TextMeasurer the engine lays text out with:
// widths are measured at one reference size, so layout does not depend on the window's size.
class SdlFonts : public engine::TextMeasurer {
public:
    SdlFonts();
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // False when no font could be loaded; text is then not drawn and widths fall back to the estimate.
    bool Available() const { return !regular_.empty(); }
    const std::string& RegularPath() const { return regularPath_; }
    const std::string& BoldPath() const { return boldPath_; }

    float Width(const std::string& text, float lineHeight, bool bold) const override;

    // The font whose line height is about `linePixels`, drawn with an outline stroke of `outlinePixels`
    // (0 = none). Owned here; valid until the next call that opens a font.
    TTF_Font* Font(int linePixels, bool bold, int outlinePixels) const;

private:
    struct OpenFont {
        int linePixels;
        bool bold;
        int outlinePixels;
        TTF_Font* font;
    };
    std::vector<char> regular_;
    std::vector<char> bold_;  // empty: emboldened regular face
    std::string regularPath_;
    std::string boldPath_;
    bool ttfStarted_ = false;
    mutable std::list<OpenFont> open_;  // most recently used first
};

// Rendered lines for one renderer, keyed by text, pixel size, weight, outline and alignment. Glyphs are
// rendered white and tinted when drawn, so a fading or colour-cycling line keeps its texture.
class SdlTextCache {
public:
    struct Line {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;  // larger than fill by 2 * outlinePixels on each axis
        int width = 0;                   // fill size in pixels
        int height = 0;
        int outlinePixels = 0;
        int outlineWidth = 0;
        int outlineHeight = 0;
        uint64_t lastUsed = 0;
    };

    SdlTextCache(SDL_Renderer* renderer, const SdlFonts* fonts);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // Null when the text is empty, no font is available or rendering failed.
    const Line* Get(const std::string& text, int linePixels, bool bold, bool outlined, engine::TextAlign align);
    // Ends a frame: drops lines not used in the last few frames.
    void EndFrame();
    void Clear();
    size_t Size() const { return lines_.size(); }

    // Text pixel sizes are bucketed so a line whose size animates reuses a few textures, scaled on drawing.
    static int BucketPixels(float linePixels);
    static int OutlinePixelsFor(int linePixels);

private:
    using Key = std::tuple<std::string, int, bool, bool, engine::TextAlign>;
    Line Render(const Key& key) const;
    SDL_Texture* RenderTexture(const std::string& text, int linePixels, bool bold, int outlinePixels,
                               engine::TextAlign align, int* w, int* h) const;
    static void Destroy(Line& line);

    SDL_Renderer* renderer_;
    const SdlFonts* fonts_;
    std::map<Key, Line> lines_;
    uint64_t frame_ = 0;
};

}  // namespace platform
