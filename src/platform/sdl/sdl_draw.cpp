// Every command is placed through the frame's ViewportMapping, whose view fills the whole output.
#include "platform/sdl/sdl_draw.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <string>

#include "engine/log.h"
#include "platform/sdl/shape_mesh.h"

namespace platform {

namespace {
// Transparent texels take the colour of their visible neighbours, so linear filtering does not pull dark
// fringes into the edges of straight-alpha pictures.
std::vector<uint8_t> BleedIntoTransparent(const engine::Picture& pic) {
    std::vector<uint8_t> out = pic.rgba;
    for (int y = 0; y < pic.height; ++y) {
        for (int x = 0; x < pic.width; ++x) {
            if (pic.At(x, y)[3] != 0) continue;
            int sum[3] = {0, 0, 0}, count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= pic.width || ny >= pic.height) continue;
                    const uint8_t* n = pic.At(nx, ny);
                    if (n[3] == 0) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += n[c];
                    ++count;
                }
            }
            if (count == 0) continue;
            uint8_t* p = &out[(static_cast<size_t>(y) * pic.width + x) * 4];
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(sum[c] / count);
        }
    }
    return out;
}

bool WellFormed(const engine::Picture& pic) {
    return pic.width > 0 && pic.height > 0 &&
           pic.rgba.size() == static_cast<size_t>(pic.width) * pic.height * 4;
}

void Tint(SDL_Texture* texture, const engine::Color& c) {
    const SDL_Color t = ToSdlColor(c);
    SDL_SetTextureColorMod(texture, t.r, t.g, t.b);
    SDL_SetTextureAlphaMod(texture, t.a);
}

void RenderMesh(SDL_Renderer* renderer, SDL_Texture* texture, const Mesh& mesh) {
    if (mesh.Empty()) return;
    SDL_RenderGeometry(renderer, texture, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

// The part of a full rectangle that a horizontal (from the left) or vertical (from the bottom) fill shows.
Placement FilledPart(const Placement& full, engine::FillMethod method, float amount) {
    Placement part = full;
    if (method == engine::FillMethod::Horizontal) {
        part.size.x = full.size.x * amount;
        part.center = full.ToOutput({-(full.size.x - part.size.x) * 0.5f, 0});
    } else if (method == engine::FillMethod::Vertical) {
        part.size.y = full.size.y * amount;
        part.center = full.ToOutput({0, -(full.size.y - part.size.y) * 0.5f});
    }
    return part;
}
}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, const SdlFonts* fonts) : renderer_(renderer), text_(renderer, fonts) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
}

SdlDrawer::~SdlDrawer() { InvalidateAllPictures(); }

ViewportMapping SdlDrawer::Mapping(const engine::Camera& camera) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return ViewportMapping(w, h, camera);
}

void SdlDrawer::Draw(const engine::DrawList& list, engine::PictureLibrary& pictures) {
    ++frame_;
    const ViewportMapping map = Mapping(list.camera);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Color clear = ToSdlColor(list.clear);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);

    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const engine::DrawCmd& cmd : list.cmds) {
        switch (cmd.kind) {
            case engine::DrawKind::Sprite: DrawSprite(cmd, map, pictures); break;
            case engine::DrawKind::Text: DrawText(cmd, map); break;
            case engine::DrawKind::Panel: DrawPanel(cmd, map); break;
        }
    }
    text_.EndFrame();
    DropUnusedTextures();
}

void SdlDrawer::DropUnusedTextures() {
    if (frame_ % 60 != 0) return;  // a look once a second is enough
    for (PictureTexture& entry : pictures_)
        if (entry.texture && frame_ - entry.lastDrawn > kKeepUnusedFrames) {
            SDL_DestroyTexture(entry.texture);
            entry = PictureTexture{};  // made again from the picture when next drawn
        }
}

void SdlDrawer::DrawSprite(const engine::DrawCmd& cmd, const ViewportMapping& map,
                           engine::PictureLibrary& pictures) {
    if (cmd.tint.a <= 0) return;
    const Placement full{map.WorldToPixel(cmd.center), glm::abs(cmd.size) * map.PixelsPerWorld(), cmd.rotationDeg};
    const bool filled = cmd.fillMethod != engine::FillMethod::None;
    const float amount = filled ? std::clamp(cmd.fillAmount, 0.0f, 1.0f) : 1.0f;
    if (amount <= 0 || full.size.x <= 0 || full.size.y <= 0) return;
    const bool radial = cmd.fillMethod == engine::FillMethod::Radial && amount < 1;

    if (cmd.picture == engine::kNoPicture) {
        // No picture: a plain tinted rectangle, as an untextured interface image.
        const Mesh mesh = radial ? RadialFillMesh(full, amount, false, cmd.tint)
                                 : RoundedPanelMesh(FilledPart(full, cmd.fillMethod, amount), 0, cmd.tint,
                                                    engine::kClear, 0);
        RenderMesh(renderer_, nullptr, mesh);
        return;
    }
    const PictureTexture* tex = Texture(cmd.picture, pictures);
    if (!tex) return;
    if (radial) {
        RenderMesh(renderer_, tex->texture, RadialFillMesh(full, amount, cmd.flipX, cmd.tint));
        return;
    }
    SDL_Rect src{0, 0, tex->width, tex->height};
    float shown = 1;  // fraction of the filled axis that the whole-texel source rect covers
    if (cmd.fillMethod == engine::FillMethod::Horizontal) {
        src.w = std::max(1, static_cast<int>(std::lround(tex->width * amount)));
        if (cmd.flipX) src.x = tex->width - src.w;
        shown = static_cast<float>(src.w) / tex->width;
    } else if (cmd.fillMethod == engine::FillMethod::Vertical) {
        src.h = std::max(1, static_cast<int>(std::lround(tex->height * amount)));
        src.y = tex->height - src.h;
        shown = static_cast<float>(src.h) / tex->height;
    }
    const Placement part = FilledPart(full, filled ? cmd.fillMethod : engine::FillMethod::None, shown);
    const SDL_FRect dst{part.center.x - part.size.x * 0.5f, part.center.y - part.size.y * 0.5f, part.size.x,
                        part.size.y};
    Tint(tex->texture, cmd.tint);
    SDL_RenderCopyExF(renderer_, tex->texture, &src, &dst, -cmd.rotationDeg, nullptr,
                      cmd.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlDrawer::DrawText(const engine::DrawCmd& cmd, const ViewportMapping& map) {
    if (cmd.text.empty() || cmd.tint.a <= 0) return;
    const float linePixels = std::abs(cmd.size.y) * map.PixelsPerWorld();
    if (linePixels < 1) return;
    const int bucket = SdlTextCache::BucketPixels(linePixels);
    const bool outlined = cmd.outline.a > 0;
    const SdlTextCache::Line* line = text_.Get(cmd.text, bucket, cmd.bold, outlined, cmd.align);
    if (!line) return;
    const float scale = linePixels / bucket;
    const float w = line->width * scale, h = line->height * scale;
    const float boxHalf = std::abs(cmd.size.x) * map.PixelsPerWorld() * 0.5f;
    float offset = 0;
    if (cmd.align == engine::TextAlign::Left) offset = -boxHalf + w * 0.5f;
    if (cmd.align == engine::TextAlign::Right) offset = boxHalf - w * 0.5f;
    const Placement pivot{map.WorldToPixel(cmd.center), {w, h}, cmd.rotationDeg};
    const glm::vec2 c = pivot.ToOutput({offset, 0});

    if (line->outline) {
        const float ow = line->outlineWidth * scale, oh = line->outlineHeight * scale;
        const SDL_FRect dst{c.x - ow * 0.5f, c.y - oh * 0.5f, ow, oh};
        Tint(line->outline, cmd.outline.WithAlpha(cmd.outline.a * cmd.tint.a));
        SDL_RenderCopyExF(renderer_, line->outline, nullptr, &dst, -cmd.rotationDeg, nullptr, SDL_FLIP_NONE);
    }
    const SDL_FRect dst{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
    Tint(line->fill, cmd.tint);
    SDL_RenderCopyExF(renderer_, line->fill, nullptr, &dst, -cmd.rotationDeg, nullptr, SDL_FLIP_NONE);
}

void SdlDrawer::DrawPanel(const engine::DrawCmd& cmd, const ViewportMapping& map) {
    const float ppw = map.PixelsPerWorld();
    const Placement at{map.WorldToPixel(cmd.center), glm::abs(cmd.size) * ppw, cmd.rotationDeg};
    RenderMesh(renderer_, nullptr, RoundedPanelMesh(at, cmd.cornerRadius * ppw, cmd.tint, cmd.border,
                                                    cmd.borderWidth * ppw));
}

const SdlDrawer::PictureTexture* SdlDrawer::Texture(engine::PictureId id, engine::PictureLibrary& pictures) {
    const engine::Picture* pic = pictures.Get(id);
    if (!pic) return nullptr;
    if (id >= pictures_.size()) pictures_.resize(id + 1);
    PictureTexture& entry = pictures_[id];
    const bool current = entry.tried && entry.source == pic->rgba.data() && entry.width == pic->width &&
                         entry.height == pic->height;
    entry.lastDrawn = frame_;
    if (current) return entry.texture ? &entry : nullptr;

    InvalidatePicture(id);
    entry = PictureTexture{nullptr, pic->rgba.data(), pic->width, pic->height, true, frame_};
    if (!WellFormed(*pic)) {
        engine::Log("Picture '" + pictures.Name(id) + "': size " + std::to_string(pic->width) + " x " +
                    std::to_string(pic->height) + " does not match " + std::to_string(pic->rgba.size()) +
                    " bytes of RGBA; not drawn");
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pic->width, pic->height);
    if (!texture) {
        engine::Log("Picture '" + pictures.Name(id) + "': cannot make a texture: " + SDL_GetError());
        return nullptr;
    }
    const std::vector<uint8_t> pixels = BleedIntoTransparent(*pic);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), pic->width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    entry.texture = texture;
    return &entry;
}

void SdlDrawer::InvalidatePicture(engine::PictureId id) {
    if (id >= pictures_.size()) return;
    if (pictures_[id].texture) SDL_DestroyTexture(pictures_[id].texture);
    pictures_[id] = PictureTexture{};
}

void SdlDrawer::InvalidateAllPictures() {
    for (PictureTexture& t : pictures_) {
        if (t.texture) SDL_DestroyTexture(t.texture);
        t = PictureTexture{};
    }
}

void SdlDrawer::DropTextures() {
    InvalidateAllPictures();
    text_.Clear();
}

size_t SdlDrawer::CachedPictureCount() const {
    return static_cast<size_t>(
        std::count_if(pictures_.begin(), pictures_.end(), [](const PictureTexture& t) { return t.texture; }));
}

}  // namespace platform
