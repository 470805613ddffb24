// Fonts are located once per SdlFonts, read into memory and opened per size from there.
#include "platform/sdl/sdl_text.h"

#ifndef CHAINPOP_FONT_DIRS
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/log.h"

namespace platform {

namespace {
// DejaVu Sans: ascent + descent is about 1.164 em, so an em of 0.86 line heights fills the line.
constexpr float kEmPerLine = 0.86f;
// Width measures at this height and scales the result. It goes through Font like drawing does, so
// the measuring face takes up a place among the open fonts.
constexpr int kMeasureLinePixels = 100;
constexpr size_t kMaxOpenFonts = 16;
// A line last used in frame 10 survives the EndFrame calls that bring the count to 11, 12 and 13,
// and is destroyed by the one that makes it 14.
constexpr uint64_t kKeepFrames = 3;
constexpr int kMaxLinePixels = 400;

#ifdef CHAINPOP_FONT_DIRS
// No fontconfig (the browser build): DejaVu from the first of these folders that holds it.
std::string FindFontFile(const char* file) {
    // The macro expands inside the braces, so it may hold one string literal or several separated
    // by commas; earlier folders win.
    for (const char* dir : {CHAINPOP_FONT_DIRS}) {
        const std::string path = std::string(dir) + "/" + file;
        if (std::ifstream(path, std::ios::binary)) return path;
    }
    // With no match the bare name is returned, which ReadFile then tries relative to the working
    // directory.
    return file;
}
#else
// Both substitution steps must run before FcFontMatch. The match is the closest installed font, so
// the path can belong to another family when the named one is absent.
std::string MatchFontFile(FcConfig* config, const char* name) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (!pattern) return {};
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string path;
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // Copied here because the string belongs to the match pattern, which is destroyed below.
        path = reinterpret_cast<const char*>(file);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return path;
}
#endif

// An unreadable file and an empty one both give an empty vector, which is what Available tests
// for.
std::vector<char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Never returns an empty list: "" gives one empty line, and "a\n" gives "a" and "".
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

int WrappedAlign(engine::TextAlign align) {
    switch (align) {
        case engine::TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case engine::TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case engine::TextAlign::Center: break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}
}  // namespace

SdlFonts::SdlFonts() {
    if (TTF_Init() != 0) {
        engine::Log(std::string("Text unavailable: TTF_Init failed: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    if (const char* custom = std::getenv("CHAINPOP_FONT"); custom && *custom) {
        regularPath_ = custom;
        boldPath_ = custom;
    } else {
#ifdef CHAINPOP_FONT_DIRS
        regularPath_ = FindFontFile("DejaVuSans.ttf");
        boldPath_ = FindFontFile("DejaVuSans-Bold.ttf");
#else
        if (FcConfig* config = FcInitLoadConfigAndFonts()) {
            regularPath_ = MatchFontFile(config, "DejaVu Sans");
            boldPath_ = MatchFontFile(config, "DejaVu Sans:bold");
            FcConfigDestroy(config);
        }
#endif
    }
    regular_ = ReadFile(regularPath_);
    if (regular_.empty()) {
        engine::Log("Text unavailable: cannot read font file '" + regularPath_ +
                    "' (set CHAINPOP_FONT to a TrueType font path)");
        return;
    }
    // Equal paths, as with a custom font, leave bold_ empty, and Font then emboldens the regular
    // face.
    if (boldPath_ != regularPath_) bold_ = ReadFile(boldPath_);
}

SdlFonts::~SdlFonts() {
    // Fonts are closed before TTF_Quit, and while the face bytes they read from still exist.
    for (OpenFont& f : open_) TTF_CloseFont(f.font);
    open_.clear();
    if (ttfStarted_) TTF_Quit();
}

// Looks for an open font with the same three values, otherwise opens one and puts it at the front.
// Although const, it reorders the list and may close the least recently used font, so even a Width
// call can invalidate a pointer obtained earlier.
TTF_Font* SdlFonts::Font(int linePixels, bool bold, int outlinePixels) const {
    if (!Available()) return nullptr;
    const auto same = [&](const OpenFont& f) {
        return f.linePixels == linePixels && f.bold == bold && f.outlinePixels == outlinePixels;
    };
    if (auto it = std::find_if(open_.begin(), open_.end(), same); it != open_.end()) {
        // splice relinks the node without moving it, so the iterator stays valid for the return.
        open_.splice(open_.begin(), open_, it);
        return it->font;
    }
    const std::vector<char>& face = bold && !bold_.empty() ? bold_ : regular_;
    // For 40 pixels this is 34.4, rounded to 34; tiny heights still ask for at least 1.
    const int points = std::max(1, static_cast<int>(std::lround(linePixels * kEmPerLine)));
    // The stream reads the face bytes in place, so the vectors must stay unchanged while fonts are
    // open. The argument 1 hands the stream to SDL_ttf to close.
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(face.data(), static_cast<int>(face.size())), 1, points);
    if (!font) {
        engine::Log(std::string("Text: cannot open font '") + (bold ? boldPath_ : regularPath_) +
                    "': " + TTF_GetError());
        return nullptr;
    }
    if (bold && bold_.empty()) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outlinePixels > 0) TTF_SetFontOutline(font, outlinePixels);
    open_.push_front(OpenFont{linePixels, bold, outlinePixels, font});
    if (open_.size() > kMaxOpenFonts) {
        TTF_CloseFont(open_.back().font);
        open_.pop_back();
    }
    return font;
}

float SdlFonts::Width(const std::string& text, float lineHeight, bool bold) const {
    TTF_Font* font = Font(kMeasureLinePixels, bold, 0);
    if (!font) return engine::TextMeasurer::Width(text, lineHeight, bold);
    // The widest line counts; empty or unmeasurable lines add nothing. A widest line of 250 pixels
    // at line height 0.5 gives 250 / 100 * 0.5 = 1.25.
    int widest = 0;
    for (const std::string& line : SplitLines(text)) {
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    }
    return static_cast<float>(widest) / kMeasureLinePixels * lineHeight;
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, const SdlFonts* fonts) : renderer_(renderer), fonts_(fonts) {}

SdlTextCache::~SdlTextCache() { Clear(); }

// Up to 32 every pixel size is kept, up to 96 sizes round up to even (33 becomes 34), and above
// that to the nearest multiple of 4 (97 becomes 96, 98 becomes 100), capped at kMaxLinePixels.
int SdlTextCache::BucketPixels(float linePixels) {
    const int px = static_cast<int>(std::lround(linePixels));
    if (px <= 32) return std::max(px, 1);
    if (px <= 96) return (px + 1) / 2 * 2;
    return std::min((px + 2) / 4 * 4, kMaxLinePixels);
}

int SdlTextCache::OutlinePixelsFor(int linePixels) {
    return std::max(1, static_cast<int>(std::lround(linePixels * 0.07f)));
}

const SdlTextCache::Line* SdlTextCache::Get(const std::string& text, int linePixels, bool bold, bool outlined,
                                            engine::TextAlign align) {
    if (text.empty() || !fonts_ || !fonts_->Available() || linePixels < 1) return nullptr;
    // Alignment only changes how several lines sit against each other.
    if (text.find('\n') == std::string::npos) align = engine::TextAlign::Center;
    Key key{text, linePixels, bold, outlined, align};
    auto it = lines_.find(key);
    // A failed render is stored too, with a null fill, so it is not attempted again while the line
    // keeps being requested.
    if (it == lines_.end()) it = lines_.emplace(key, Render(key)).first;
    // Render leaves this at 0, so it must be set before the next EndFrame judges the line's age.
    it->second.lastUsed = frame_;
    return it->second.fill ? &it->second : nullptr;
}

void SdlTextCache::EndFrame() {
    ++frame_;
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            Destroy(it->second);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlTextCache::Clear() {
    for (auto& [key, line] : lines_) Destroy(line);
    lines_.clear();
}

SdlTextCache::Line SdlTextCache::Render(const Key& key) const {
    const auto& [text, linePixels, bold, outlined, align] = key;
    Line line;
    line.fill = RenderTexture(text, linePixels, bold, 0, align, &line.width, &line.height);
    if (line.fill && outlined) {
        line.outlinePixels = OutlinePixelsFor(linePixels);
        line.outline = RenderTexture(text, linePixels, bold, line.outlinePixels, align, &line.outlineWidth,
                                     &line.outlineHeight);
        // A failed outline does not lose the line: the fill is kept and drawn without a border
        // offset.
        if (!line.outline) line.outlinePixels = 0;
    }
    return line;
}

SDL_Texture* SdlTextCache::RenderTexture(const std::string& text, int linePixels, bool bold, int outlinePixels,
                                         engine::TextAlign align, int* w, int* h) const {
    TTF_Font* font = fonts_->Font(linePixels, bold, outlinePixels);
    if (!font) return nullptr;
    constexpr SDL_Color kWhiteGlyphs{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    if (text.find('\n') != std::string::npos) {
        // Set on each render because the open font is shared by lines of different alignment. The
        // wrap width 0 below breaks only at newlines.
        TTF_SetFontWrappedAlign(font, WrappedAlign(align));
        surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), kWhiteGlyphs, 0);
    } else {
        surface = TTF_RenderUTF8_Blended(font, text.c_str(), kWhiteGlyphs);
    }
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    *w = surface->w;
    *h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void SdlTextCache::Destroy(Line& line) {
    if (line.fill) SDL_DestroyTexture(line.fill);
    if (line.outline) SDL_DestroyTexture(line.outline);
    // Clearing the pointers makes a second Destroy of the same line harmless.
    line = Line{};
}

}  // namespace platform
