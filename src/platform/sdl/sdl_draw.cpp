// Every command is placed through the frame's ViewportMapping, whose view fills the whole output.
#include "platform/sdl/sdl_draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "engine/log.h"
#include "platform/sdl/shape_mesh.h"

namespace platform {

namespace {
// Transparent texels take the colour of their visible neighbours, so linear filtering does not pull dark
// fringes into the edges of straight-alpha pictures.
std::vector<uint8_t> BleedIntoTransparent(const engine::Picture& pic) {
    // Colours are read from the picture and written to a copy, so a filled texel does not feed the
    // next one and the bleed stays one texel deep. The indexing trusts width and height, so the
    // picture must have passed WellFormed first.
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
            // With no visible neighbour the texel keeps the colour it had.
            if (count == 0) continue;
            uint8_t* p = &out[(static_cast<size_t>(y) * pic.width + x) * 4];
            // The average of the visible neighbours: reds of 200 and 100 give 150. The alpha byte
            // p[3] stays 0, so the texel is still invisible.
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(sum[c] / count);
        }
    }
    return out;
}

// Alpha is the fourth byte of each texel, hence the start at 3. A picture without bytes would
// count as opaque; Texture rejects such a picture before asking.
bool Opaque(const engine::Picture& pic) {
    for (size_t i = 3; i < pic.rgba.size(); i += 4)
        if (pic.rgba[i] != 255) return false;
    return true;
}

// The output pixels a turned rectangle covers, as far as its bounding box lies on the output; 0 when none does.
double OnOutputArea(const Placement& at, int width, int height) {
    const float rad = glm::radians(at.rotationDeg);
    const float c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
    // Half the sides of the upright box around the turned rectangle. A 100 x 100 square turned by
    // 45 degrees gives about 70.7 both ways.
    const glm::vec2 half{(c * at.size.x + s * at.size.y) * 0.5f, (s * at.size.x + c * at.size.y) * 0.5f};
    const double boxW = std::min<double>(at.center.x + half.x, width) - std::max<double>(at.center.x - half.x, 0);
    const double boxH = std::min<double>(at.center.y + half.y, height) - std::max<double>(at.center.y - half.y, 0);
    if (boxW <= 0 || boxH <= 0) return 0;
    const double box = 4.0 * half.x * half.y;
    // An estimate, not an exact clip: the visible part of the box is scaled by the share of the
    // box that the rectangle fills. The square above fills 10000 of 20000, so wholly on the output
    // it yields 10000 pixels.
    return box > 0 ? boxW * boxH * (static_cast<double>(at.size.x) * at.size.y / box) : 0;
}

// Whether an unturned (or half-turned) rectangle, shrunk by `inset` pixels, still covers the whole output.
bool CoversOutput(const Placement& at, float inset, int width, int height) {
    // Turns of 0, 180 or -360 degrees pass. A quarter turn is refused even if it would cover,
    // which costs some drawing but cannot hide anything wrongly.
    const float turn = std::fmod(std::abs(at.rotationDeg), 180.0f);
    if (turn != 0) return false;
    // The inset comes off every side. On an output 720 wide, a rectangle 722 wide centred at 360
    // with inset 1 reaches exactly from 0 to 720 and still covers.
    const glm::vec2 half = at.size * 0.5f - inset;
    return at.center.x - half.x <= 0 && at.center.y - half.y <= 0 && at.center.x + half.x >= width &&
           at.center.y + half.y >= height;
}

bool WellFormed(const engine::Picture& pic) {
    // The cast comes before the multiplication, so large sides are not multiplied as int.
    return pic.width > 0 && pic.height > 0 &&
           pic.rgba.size() == static_cast<size_t>(pic.width) * pic.height * 4;
}

// The modulation stays on the texture after the draw, so whoever draws with a texture sets it
// anew; FlushBatch sets it back to white because its vertices carry the colour.
void Tint(SDL_Texture* texture, const engine::Color& c) {
    const SDL_Color t = ToSdlColor(c);
    SDL_SetTextureColorMod(texture, t.r, t.g, t.b);
    SDL_SetTextureAlphaMod(texture, t.a);
}

void RenderMesh(SDL_Renderer* renderer, SDL_Texture* texture, const Mesh& mesh) {
    if (mesh.Empty()) return;
    // A null texture is allowed: the triangles then show their vertex colours alone.
    SDL_RenderGeometry(renderer, texture, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

// The part of a full rectangle that a horizontal (from the left) or vertical (from the bottom) fill shows.
Placement FilledPart(const Placement& full, engine::FillMethod method, float amount) {
    // Radial and None return the rectangle unchanged.
    Placement part = full;
    if (method == engine::FillMethod::Horizontal) {
        part.size.x = full.size.x * amount;
        // The offset is in the rectangle's own axes, so the part stays at the left end when
        // turned. With a width of 200 and an amount of 0.25 the part is 50 wide and its centre
        // moves by -75, covering -100 to -50.
        part.center = full.ToOutput({-(full.size.x - part.size.x) * 0.5f, 0});
    } else if (method == engine::FillMethod::Vertical) {
        part.size.y = full.size.y * amount;
        // The local y axis points up, so a negative offset keeps the part at the bottom.
        part.center = full.ToOutput({0, -(full.size.y - part.size.y) * 0.5f});
    }
    return part;
}
}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, const SdlFonts* fonts, DrawerOptions options)
    : renderer_(renderer), options_(options), text_(renderer, fonts) {
    // SDL reads this hint when a texture is created, so it sets linear filtering as the default
    // for textures made later; the picture textures and the still back also set their own mode.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
}

// Textures are destroyed through SDL here, so the renderer must outlive the drawer.
SdlDrawer::~SdlDrawer() {
    InvalidateAllPictures();
    DropStillBack();
}

ViewportMapping SdlDrawer::Mapping(const engine::Camera& camera) const {
    int w = 0, h = 0;
    // Asked anew for every frame, so a changed output size takes effect at the next Draw.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return ViewportMapping(w, h, camera);
}

// The list is split in three: commands before `first` are hidden, the next `still` ones come from
// the kept texture, and the rest are drawn one by one. With 10 commands, first = 3 and still = 4,
// commands 7 to 9 are drawn. Both numbers are settled before the output is touched, because
// finding them may upload pictures or render into the still back.
void SdlDrawer::Draw(const engine::DrawList& list, engine::PictureLibrary& pictures) {
    ++frame_;
    const ViewportMapping map = Mapping(list.camera);
    counts_ = DrawCounts{};
    counts_.outputPixels = static_cast<int64_t>(map.OutputWidth()) * map.OutputHeight();
    const size_t first = FirstShown(list, map, pictures);
    const size_t still = options_.keepStillBack ? StillBackCount(list, first, map, pictures) : 0;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (still > 0) {
        // The kept texture already contains the clear colour and fills the output, so this copy
        // takes the place of the clear.
        SDL_RenderCopy(renderer_, still_.texture, nullptr, nullptr);
        Count(static_cast<double>(counts_.outputPixels), false);
        counts_.stillBackCopied = true;
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        const SDL_Color clear = ToSdlColor(list.clear);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(renderer_);
        Count(static_cast<double>(counts_.outputPixels), false);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (size_t i = first + still; i < list.cmds.size(); ++i) DrawOne(list.cmds[i], map, pictures);
    // Sprites from the atlas wait in the batch until something else is drawn; the last of them
    // would be missing from the frame without this.
    FlushBatch();
    text_.EndFrame();
    // Commands before `first` were not drawn, so their textures are prepared now, ready for when
    // the cover in front goes away.
    UploadHidden(list, first, pictures);
    DropUnusedTextures();
}

// Spreads the uploads over frames. The walk starts at the first hidden command every time and
// passes quickly over pictures already up to date, so it gets further with each frame.
void SdlDrawer::UploadHidden(const engine::DrawList& list, size_t count, engine::PictureLibrary& pictures) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    for (size_t i = 0; i < count; ++i) {
        const engine::DrawCmd& cmd = list.cmds[i];
        if (cmd.kind != engine::DrawKind::Sprite || cmd.picture == engine::kNoPicture) continue;
        // A picture that failed at this version counts as done too, and is tried again when its
        // version changes.
        if (cmd.picture < pictures_.size() && pictures_[cmd.picture].tried &&
            pictures_[cmd.picture].version == pictures.Version(cmd.picture))
            continue;
        if (!pictures.Made(cmd.picture)) {
            pictures.MakeSoon(cmd.picture);  // on a thread of its own; its texture comes in a later frame
            continue;
        }
        Texture(cmd.picture, pictures);
        // The time is checked after an upload, not before, so one picture gets through even if it
        // alone exceeds the budget.
        if (static_cast<double>(SDL_GetPerformanceCounter() - start) > kHiddenUploadMs * ticksPerMs) return;
    }
}

void SdlDrawer::DrawOne(const engine::DrawCmd& cmd, const ViewportMapping& map, engine::PictureLibrary& pictures) {
    switch (cmd.kind) {
        case engine::DrawKind::Sprite: DrawSprite(cmd, map, pictures); break;
        case engine::DrawKind::Text: DrawText(cmd, map); break;
        case engine::DrawKind::Panel: DrawPanel(cmd, map); break;
    }
}

void SdlDrawer::Count(double pixels, bool blended, bool call) {
    // Commands rendered into the still back are not part of what the frame itself costs, so
    // MakeStillBack turns counting off meanwhile.
    if (countingOff_) return;
    // Atlas sprites pass call = false and add just their pixels; FlushBatch later adds the one
    // call that draws them together.
    if (call) ++counts_.drawCalls;
    if (blended) counts_.blendedPixels += pixels;
}

// A fader at full strength or an opaque full-screen picture hides everything behind it.
bool SdlDrawer::Covers(const engine::DrawCmd& cmd, const ViewportMapping& map, engine::PictureLibrary& pictures) {
    // Anything see-through or partly filled may show what lies behind, so it is ruled out before
    // any geometry is worked out.
    if (cmd.tint.a < 1 || cmd.fillMethod != engine::FillMethod::None) return false;
    const Placement at{map.WorldToPixel(cmd.center), glm::abs(cmd.size) * map.PixelsPerWorld(), cmd.rotationDeg};
    const int w = map.OutputWidth(), h = map.OutputHeight();
    switch (cmd.kind) {
        case engine::DrawKind::Panel: {
            // A half-transparent border would let the back show through; one with no width or no
            // alpha does not matter.
            const bool borderShows = cmd.borderWidth > 0 && cmd.border.a > 0;
            if (borderShows && cmd.border.a < 1) return false;
            // The rounded corners and the one-pixel soft edge must lie off the output.
            return CoversOutput(at, std::max(0.0f, cmd.cornerRadius) * map.PixelsPerWorld() + 1.0f, w, h);
        }
        case engine::DrawKind::Sprite: {
            if (!CoversOutput(at, 1.0f, w, h)) return false;
            // Without a picture the sprite is a plain rectangle in its tint, and that tint is
            // already known to be opaque.
            if (cmd.picture == engine::kNoPicture) return true;
            // Whether a picture is opaque is known once it is uploaded, so this may upload it. The
            // geometry test comes first to spare that for sprites that could not cover anyway.
            const PictureTexture* tex = Texture(cmd.picture, pictures);
            return tex && tex->opaque;
        }
        case engine::DrawKind::Text: return false;
    }
    return false;
}

size_t SdlDrawer::FirstShown(const engine::DrawList& list, const ViewportMapping& map,
                             engine::PictureLibrary& pictures) {
    // Searches from the front-most command back, so the nearest cover wins. The test runs before
    // the decrement, so the unsigned index does not wrap and an empty list skips the loop.
    for (size_t i = list.cmds.size(); i-- > 0;)
        if (Covers(list.cmds[i], map, pictures)) return i;
    // Also the result when command 0 is the cover; in both cases the whole list is drawn.
    return 0;
}

bool SdlDrawer::StillBackFits(const engine::DrawList& list, size_t first, const ViewportMapping& map) const {
    if (!still_.texture || still_.width != map.OutputWidth() || still_.height != map.OutputHeight()) return false;
    if (!(still_.camera == list.camera) || !(still_.clear == list.clear)) return false;
    // Must come before std::equal, which takes no end for the second range and would read past a
    // shorter list.
    if (still_.cmds.size() > list.cmds.size() - first) return false;
    // The kept commands have to be the exact beginning of what is shown; whatever follows them is
    // drawn on top and may differ.
    return std::equal(still_.cmds.begin(), still_.cmds.end(), list.cmds.begin() + static_cast<std::ptrdiff_t>(first));
}

// The back is kept once the same leading commands came for kSettleFrames frames in a row, and only when they
// draw at least the output's area (less is cheaper drawn than copied).
size_t SdlDrawer::StillBackCount(const engine::DrawList& list, size_t first, const ViewportMapping& map,
                                 engine::PictureLibrary& pictures) {
    // Counts how many leading shown commands equal those of the last frame. If 12 commands are
    // shown and the ninth moves every frame, the result is 8 time after time, and those 8 are
    // worth keeping. A changed camera or clear colour leaves it at 0.
    size_t common = 0;
    const size_t shown = list.cmds.size() - first;
    if (lastCamera_ == list.camera && lastClear_ == list.clear) {
        const size_t most = std::min(shown, lastCmds_.size());
        while (common < most && list.cmds[first + common] == lastCmds_[common]) ++common;
    }
    // Counts frames in which the length of the common beginning stayed the same; the first frame
    // with a new length starts again at 0.
    settled_ = common == lastCommon_ ? settled_ + 1 : 0;
    lastCommon_ = common;
    // Stored from `first` on, so the comparison still holds when the number of hidden commands in
    // front of the same picture changes.
    lastCmds_.assign(list.cmds.begin() + static_cast<std::ptrdiff_t>(first), list.cmds.end());
    lastCamera_ = list.camera;
    lastClear_ = list.clear;

    const bool fits = StillBackFits(list, first, map);
    // The kept texture already holds exactly the common part, so there is nothing to remake.
    if (fits && still_.cmds.size() == common) return common;
    // Until a new length has settled, an older and shorter kept back that still fits goes on being
    // used: with 5 commands kept and 8 in common, 5 are copied and the rest drawn.
    if (settled_ < kSettleFrames || common == 0) return fits ? still_.cmds.size() : 0;
    double area = 0;
    const int w = map.OutputWidth(), h = map.OutputHeight();
    for (size_t i = first; i < first + common; ++i) {
        const engine::DrawCmd& cmd = list.cmds[i];
        // Overlaps count every time, as they are drawn every time. The turn is passed as 0, so a
        // turned rectangle is measured as if upright. On a 720 x 1280 output two visible 720 x 700
        // sprites make 1008000 pixels against 921600, enough to keep.
        area += OnOutputArea({map.WorldToPixel(cmd.center), glm::abs(cmd.size) * map.PixelsPerWorld(), 0}, w, h);
    }
    if (area < static_cast<double>(w) * h) return fits ? still_.cmds.size() : 0;
    // A failure has dropped the previous still back as well, so its length must not be returned; 0
    // has the whole frame drawn.
    if (!MakeStillBack(list, first, common, map, pictures)) return 0;
    return common;
}

bool SdlDrawer::MakeStillBack(const engine::DrawList& list, size_t first, size_t count, const ViewportMapping& map,
                              engine::PictureLibrary& pictures) {
    const int w = map.OutputWidth(), h = map.OutputHeight();
    // A texture of the right size is used again and just redrawn, so a change of content alone
    // allocates nothing.
    if (!still_.texture || still_.width != w || still_.height != h) {
        // Clears the recorded commands with the texture, so after a failed creation StillBackFits
        // finds nothing to accept.
        DropStillBack();
        still_.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!still_.texture) {
            engine::Log(std::string("Cannot keep the still back of the screen: ") + SDL_GetError());
            options_.keepStillBack = false;  // drawn whole every frame from now on
            return false;
        }
        still_.width = w;
        still_.height = h;
        // The copy replaces the output's pixels and is made at one texel per pixel, so it needs
        // neither blending nor filtering.
        SDL_SetTextureBlendMode(still_.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(still_.texture, SDL_ScaleModeNearest);
    }
    SDL_SetRenderTarget(renderer_, still_.texture);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Color clear = ToSdlColor(list.clear);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    countingOff_ = true;
    for (size_t i = first; i < first + count; ++i) DrawOne(list.cmds[i], map, pictures);
    // Has to happen while the texture is still the render target; sprites left in the batch would
    // otherwise land on the screen.
    FlushBatch();
    countingOff_ = false;
    SDL_SetRenderTarget(renderer_, nullptr);
    // Camera, clear colour and commands are what StillBackFits compares, so anything else that
    // changes the look needs a DropStillBack.
    still_.camera = list.camera;
    still_.clear = list.clear;
    still_.cmds.assign(list.cmds.begin() + static_cast<std::ptrdiff_t>(first),
                       list.cmds.begin() + static_cast<std::ptrdiff_t>(first + count));
    return true;
}

void SdlDrawer::DropStillBack() {
    if (still_.texture) SDL_DestroyTexture(still_.texture);
    still_ = StillBack{};
}

// lastDrawn is refreshed by Texture, so a picture that was skipped as off the output ages here
// like one that is no longer in the list.
void SdlDrawer::DropUnusedTextures() {
    if (frame_ % 60 != 0) return;  // a look once a second is enough
    // What the still back shows is in use though not drawn on its own.
    for (const engine::DrawCmd& cmd : still_.cmds)
        if (cmd.kind == engine::DrawKind::Sprite && cmd.picture < pictures_.size())
            pictures_[cmd.picture].lastDrawn = frame_;
    // Atlas places are kept: they cost no texture of their own and the space would not come back.
    for (PictureTexture& entry : pictures_)
        if (entry.texture && entry.page < 0 && frame_ - entry.lastDrawn > kKeepUnusedFrames)
            ForgetTexture(entry);  // made again from the picture when next drawn
}

void SdlDrawer::DrawSprite(const engine::DrawCmd& cmd, const ViewportMapping& map,
                           engine::PictureLibrary& pictures) {
    if (cmd.tint.a <= 0) return;
    const Placement full{map.WorldToPixel(cmd.center), glm::abs(cmd.size) * map.PixelsPerWorld(), cmd.rotationDeg};
    const bool filled = cmd.fillMethod != engine::FillMethod::None;
    // Amounts outside 0..1 are clamped, so 1.2 draws the whole picture and -0.1 draws nothing.
    const float amount = filled ? std::clamp(cmd.fillAmount, 0.0f, 1.0f) : 1.0f;
    if (amount <= 0 || full.size.x <= 0 || full.size.y <= 0) return;
    // A complete radial fill is the full rectangle, so it takes the plain path.
    const bool radial = cmd.fillMethod == engine::FillMethod::Radial && amount < 1;
    const double area = OnOutputArea(full, map.OutputWidth(), map.OutputHeight());
    // Leaves before Texture is asked, so a sprite off the output does not cause an upload here.
    if (area <= 0) return;

    if (cmd.picture == engine::kNoPicture) {
        // Batched sprites come earlier in the list and belong underneath, so they must be sent
        // before this one is drawn directly. The same holds for every flush ahead of a direct
        // draw.
        FlushBatch();
        Count(area * amount, true);
        // No picture: a plain tinted rectangle, as an untextured interface image.
        const Mesh mesh = radial ? RadialFillMesh(full, amount, false, cmd.tint)
                                 : RoundedPanelMesh(FilledPart(full, cmd.fillMethod, amount), 0, cmd.tint,
                                                    engine::kClear, 0);
        RenderMesh(renderer_, nullptr, mesh);
        return;
    }
    const PictureTexture* tex = Texture(cmd.picture, pictures);
    if (!tex) return;
    // An opaque picture at full strength looks the same unblended; blending is most of a pixel's cost.
    const bool blended = !tex->opaque || cmd.tint.a < 1;
    const SDL_BlendMode blend = blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    if (tex->page >= 0) {
        // Atlas sprites do not flush first: they join the batch, which keeps the list's order by
        // itself.
        DrawFromAtlas(*tex, cmd, full, amount, radial, blend);
        Count(area * amount, blended, false);
        return;
    }
    FlushBatch();
    SDL_SetTextureBlendMode(tex->texture, blend);
    if (radial) {
        Count(area * amount, blended);
        RenderMesh(renderer_, tex->texture, RadialFillMesh(full, amount, cmd.flipX, cmd.tint));
        return;
    }
    SDL_Rect src{0, 0, tex->width, tex->height};
    float shown = 1;  // fraction of the filled axis that the whole-texel source rect covers
    if (cmd.fillMethod == engine::FillMethod::Horizontal) {
        // The source is a whole number of texels, at least one, and the drawn size follows it so
        // that texels are not stretched. A width of 100 at 0.333 takes 33 texels, and 0.33 of the
        // rectangle is drawn.
        src.w = std::max(1, static_cast<int>(std::lround(tex->width * amount)));
        // Mirroring swaps the ends, so the right-hand texels are the ones that appear at the left,
        // where the fill begins.
        if (cmd.flipX) src.x = tex->width - src.w;
        shown = static_cast<float>(src.w) / tex->width;
    } else if (cmd.fillMethod == engine::FillMethod::Vertical) {
        src.h = std::max(1, static_cast<int>(std::lround(tex->height * amount)));
        // Texel rows run from top to bottom, so the bottom part is at the end.
        src.y = tex->height - src.h;
        shown = static_cast<float>(src.h) / tex->height;
    }
    const Placement part = FilledPart(full, filled ? cmd.fillMethod : engine::FillMethod::None, shown);
    const SDL_FRect dst{part.center.x - part.size.x * 0.5f, part.center.y - part.size.y * 0.5f, part.size.x,
                        part.size.y};
    Tint(tex->texture, cmd.tint);
    Count(area * shown, blended);
    // SDL turns clockwise, hence the minus. With no pivot given it turns about the centre of dst,
    // which is why FilledPart already moved that centre along the turned axes.
    SDL_RenderCopyExF(renderer_, tex->texture, &src, &dst, -cmd.rotationDeg, nullptr,
                      cmd.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlDrawer::DrawText(const engine::DrawCmd& cmd, const ViewportMapping& map) {
    if (cmd.text.empty() || cmd.tint.a <= 0) return;
    FlushBatch();
    const float linePixels = std::abs(cmd.size.y) * map.PixelsPerWorld();
    // Lines under one pixel high are skipped; this also keeps tiny sizes from being rasterised.
    if (linePixels < 1) return;
    const int bucket = SdlTextCache::BucketPixels(linePixels);
    const bool outlined = cmd.outline.a > 0;
    const SdlTextCache::Line* line = text_.Get(cmd.text, bucket, cmd.bold, outlined, cmd.align);
    if (!line) return;
    // The line is rasterised at the bucket's size and scaled to the wanted one: a bucket of 32 for
    // 30 pixels would give 0.9375.
    const float scale = linePixels / bucket;
    const float w = line->width * scale, h = line->height * scale;
    const float boxHalf = std::abs(cmd.size.x) * map.PixelsPerWorld() * 0.5f;
    float offset = 0;
    if (cmd.align == engine::TextAlign::Left) offset = -boxHalf + w * 0.5f;
    if (cmd.align == engine::TextAlign::Right) offset = boxHalf - w * 0.5f;
    const Placement pivot{map.WorldToPixel(cmd.center), {w, h}, cmd.rotationDeg};
    // The offset turns about the command's centre and SDL then turns the line about its own;
    // together the text swings round the command's centre as one piece.
    const glm::vec2 c = pivot.ToOutput({offset, 0});
    const int outW = map.OutputWidth(), outH = map.OutputHeight();

    // Drawn before the fill and around the same centre, so the letters lie on top of their
    // outline.
    if (line->outline) {
        const float ow = line->outlineWidth * scale, oh = line->outlineHeight * scale;
        const SDL_FRect dst{c.x - ow * 0.5f, c.y - oh * 0.5f, ow, oh};
        const double area = OnOutputArea({c, {ow, oh}, cmd.rotationDeg}, outW, outH);
        if (area <= 0) return;
        Count(area, true);
        // The outline fades with the text: an outline alpha of 0.8 under a tint alpha of 0.5 gives
        // 0.4.
        Tint(line->outline, cmd.outline.WithAlpha(cmd.outline.a * cmd.tint.a));
        SDL_RenderCopyExF(renderer_, line->outline, nullptr, &dst, -cmd.rotationDeg, nullptr, SDL_FLIP_NONE);
    }
    const SDL_FRect dst{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
    const double area = OnOutputArea({c, {w, h}, cmd.rotationDeg}, outW, outH);
    if (area <= 0) return;
    Count(area, true);
    Tint(line->fill, cmd.tint);
    SDL_RenderCopyExF(renderer_, line->fill, nullptr, &dst, -cmd.rotationDeg, nullptr, SDL_FLIP_NONE);
}

void SdlDrawer::DrawPanel(const engine::DrawCmd& cmd, const ViewportMapping& map) {
    const float ppw = map.PixelsPerWorld();
    const Placement at{map.WorldToPixel(cmd.center), glm::abs(cmd.size) * ppw, cmd.rotationDeg};
    const double area = OnOutputArea(at, map.OutputWidth(), map.OutputHeight());
    // A panel with a clear fill is still drawn when its border shows.
    if (area <= 0 || (cmd.tint.a <= 0 && (cmd.border.a <= 0 || cmd.borderWidth <= 0))) return;
    FlushBatch();
    Count(area, true);
    RenderMesh(renderer_, nullptr, RoundedPanelMesh(at, cmd.cornerRadius * ppw, cmd.tint, cmd.border,
                                                    cmd.borderWidth * ppw));
}

// Returns the up-to-date texture or null, uploading when the version has changed. The pointer
// leads into pictures_, which a later call may resize, so use it before asking for another
// picture.
const SdlDrawer::PictureTexture* SdlDrawer::Texture(engine::PictureId id, engine::PictureLibrary& pictures) {
    const uint32_t version = pictures.Version(id);
    if (version == 0) return nullptr;
    if (id >= pictures_.size()) pictures_.resize(id + 1);
    PictureTexture& entry = pictures_[id];
    entry.lastDrawn = frame_;
    // `tried` remembers failures as well, so a malformed picture is logged once per version, not
    // every frame.
    if (entry.tried && entry.version == version) return entry.texture ? &entry : nullptr;

    ForgetTexture(entry);
    entry.tried = true;
    entry.version = version;
    // ForgetTexture has reset the whole entry apart from its atlas place, so the frame is noted
    // again.
    entry.lastDrawn = frame_;
    const engine::Picture* pic = pictures.Get(id);
    if (!pic) return nullptr;
    if (!WellFormed(*pic)) {
        engine::Log("Picture '" + pictures.Name(id) + "': size " + std::to_string(pic->width) + " x " +
                    std::to_string(pic->height) + " does not match " + std::to_string(pic->rgba.size()) +
                    " bytes of RGBA; not drawn");
        return nullptr;
    }
    const std::vector<uint8_t> pixels = BleedIntoTransparent(*pic);
    entry.width = pic->width;
    entry.height = pic->height;
    // Judged on the original picture; the bleed leaves alpha alone, so the copy would give the
    // same answer.
    entry.opaque = Opaque(*pic);
    if (PlaceInAtlas(entry, pixels, pic->width, pic->height)) {
        if (options_.releaseUploaded) pictures.Release(id);
        return &entry;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pic->width, pic->height);
    if (!texture) {
        engine::Log("Picture '" + pictures.Name(id) + "': cannot make a texture: " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), pic->width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    entry.texture = texture;
    // Comes after the last use of pic, once the pixels are in the texture.
    if (options_.releaseUploaded) pictures.Release(id);
    return &entry;
}

void SdlDrawer::InvalidatePicture(engine::PictureId id) {
    // Done before the range check, and needed because the still back is matched by commands, which
    // stay equal when a picture changes under the same id.
    DropStillBack();  // it may show the picture
    if (id >= pictures_.size()) return;
    ForgetTexture(pictures_[id]);
}

void SdlDrawer::ForgetTexture(PictureTexture& entry) {
    // An atlas texture is shared with other pictures, so just a texture of the entry's own (page
    // below 0) is destroyed.
    if (entry.texture && entry.page < 0) SDL_DestroyTexture(entry.texture);
    const int page = entry.page;
    const SDL_Rect place = entry.place;
    entry = PictureTexture{};
    // The place survives the reset, so PlaceInAtlas can put a remade picture of the same size back
    // there.
    entry.page = page;
    entry.place = place;
}

void SdlDrawer::InvalidateAllPictures() {
    DropStillBack();
    // The batch may point at an atlas page that is destroyed below, so it is thrown away undrawn.
    batch_ = Batch{};
    for (PictureTexture& t : pictures_) {
        if (t.texture && t.page < 0) SDL_DestroyTexture(t.texture);
        // Unlike ForgetTexture this gives up the atlas place too, as the pages themselves go.
        t = PictureTexture{};
    }
    for (AtlasPage& page : atlas_)
        if (page.texture) SDL_DestroyTexture(page.texture);
    atlas_.clear();
}

void SdlDrawer::DropTextures() {
    InvalidateAllPictures();
    text_.Clear();
}

// Shelf packing: pictures go left to right along a shelf as tall as its tallest, shelves top to bottom. A
// picture remade at its old size goes back to its old place.
bool SdlDrawer::PlaceInAtlas(PictureTexture& entry, const std::vector<uint8_t>& pixels, int width, int height) {
    // False means that Texture makes the picture a texture of its own.
    if (!options_.atlas || width > kAtlasLargest || height > kAtlasLargest) return false;
    // With a pad of 2, a 60 x 40 picture would take up 64 x 44.
    const int padW = width + 2 * kAtlasPad, padH = height + 2 * kAtlasPad;
    const bool reuse = entry.page >= 0 && entry.place.w == width && entry.place.h == height;
    if (!reuse) {
        // New pictures go to the last page; room left on earlier pages is not searched.
        AtlasPage* page = atlas_.empty() ? nullptr : &atlas_.back();
        if (page && page->shelfX + padW > kAtlasSide) {
            page->shelfX = 0;
            page->shelfY += page->shelfHeight;
            page->shelfHeight = 0;
        }
        // Tested after the move to a new shelf. A fresh page is not tested again, so kAtlasLargest
        // plus both pads must fit within kAtlasSide.
        if (!page || page->shelfY + padH > kAtlasSide) {
            SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                     kAtlasSide, kAtlasSide);
            if (!texture) {
                engine::Log(std::string("Cannot make an atlas page, pictures get textures of their own: ") +
                            SDL_GetError());
                // Stops further attempts; pictures already on a page are still drawn from it.
                options_.atlas = false;
                return false;
            }
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            atlas_.push_back(AtlasPage{texture});
            page = &atlas_.back();
        }
        entry.page = static_cast<int>(atlas_.size()) - 1;
        // The place leaves out the padding, so texture coordinates can be taken straight from it.
        entry.place = SDL_Rect{page->shelfX + kAtlasPad, page->shelfY + kAtlasPad, width, height};
        page->shelfX += padW;
        page->shelfHeight = std::max(page->shelfHeight, padH);
    }
    // The picture with its edge texels repeated kAtlasPad times around it.
    std::vector<uint8_t> padded(static_cast<size_t>(padW) * padH * 4);
    for (int y = 0; y < padH; ++y) {
        // Linear filtering reads just past a picture's edge, and the repeated texels keep a
        // neighbour's colours out. With a pad of 2 and a side of 4, positions 0 to 7 read texels
        // 0, 0, 0, 1, 2, 3, 3, 3.
        const int sy = std::clamp(y - kAtlasPad, 0, height - 1);
        for (int x = 0; x < padW; ++x) {
            const int sx = std::clamp(x - kAtlasPad, 0, width - 1);
            std::memcpy(&padded[(static_cast<size_t>(y) * padW + x) * 4],
                        &pixels[(static_cast<size_t>(sy) * width + sx) * 4], 4);
        }
    }
    // Steps back out by the pad, to the corner where the shelf reserved the room.
    const SDL_Rect area{entry.place.x - kAtlasPad, entry.place.y - kAtlasPad, padW, padH};
    SDL_UpdateTexture(atlas_[static_cast<size_t>(entry.page)].texture, &area, padded.data(), padW * 4);
    entry.texture = atlas_[static_cast<size_t>(entry.page)].texture;
    return true;
}

void SdlDrawer::DrawFromAtlas(const PictureTexture& tex, const engine::DrawCmd& cmd, const Placement& full,
                              float amount, bool radial, SDL_BlendMode blend) {
    const float side = static_cast<float>(kAtlasSide);
    const SDL_Rect& at = tex.place;
    if (radial) {
        Mesh mesh = RadialFillMesh(full, amount, cmd.flipX, cmd.tint);
        // The mesh's coordinates run over the picture and are moved to its place on the page. On a
        // page of 1024, a picture at x 256 and 128 wide has its middle at (256 + 64) / 1024 =
        // 0.3125.
        for (SDL_Vertex& v : mesh.vertices)
            v.tex_coord = {(static_cast<float>(at.x) + v.tex_coord.x * static_cast<float>(at.w)) / side,
                           (static_cast<float>(at.y) + v.tex_coord.y * static_cast<float>(at.h)) / side};
        Batched(tex.texture, blend, mesh);
        return;
    }
    // The same whole-texel source rectangle a plain copy takes for a horizontal or vertical fill.
    SDL_Rect src{0, 0, tex.width, tex.height};
    float shown = 1;
    if (cmd.fillMethod == engine::FillMethod::Horizontal) {
        src.w = std::max(1, static_cast<int>(std::lround(tex.width * amount)));
        if (cmd.flipX) src.x = tex.width - src.w;
        shown = static_cast<float>(src.w) / tex.width;
    } else if (cmd.fillMethod == engine::FillMethod::Vertical) {
        src.h = std::max(1, static_cast<int>(std::lround(tex.height * amount)));
        src.y = tex.height - src.h;
        shown = static_cast<float>(src.h) / tex.height;
    }
    // Radial is left out because a complete radial fill also arrives here and must show the full
    // rectangle.
    const bool filled = cmd.fillMethod == engine::FillMethod::Horizontal || cmd.fillMethod == engine::FillMethod::Vertical;
    const Placement part = FilledPart(full, filled ? cmd.fillMethod : engine::FillMethod::None, shown);
    float u0 = static_cast<float>(at.x + src.x) / side, u1 = static_cast<float>(at.x + src.x + src.w) / side;
    const float v0 = static_cast<float>(at.y + src.y) / side, v1 = static_cast<float>(at.y + src.y + src.h) / side;
    // Mirrors by exchanging the sides, as a quad has no flip flag; src was already taken from the
    // mirrored end.
    if (cmd.flipX) std::swap(u0, u1);
    const glm::vec2 half = part.size * 0.5f;
    const SDL_Color color = ToSdlColor(cmd.tint);
    // Turn and tint go into the vertices, so sprites with different angles and colours can share
    // one draw call.
    const auto corner = [&](glm::vec2 local, float u, float v) {
        const glm::vec2 p = part.ToOutput(local);
        return SDL_Vertex{SDL_FPoint{p.x, p.y}, color, SDL_FPoint{u, v}};
    };
    Mesh quad;
    // Local y points up and texture v points down, so the upper corners take v0.
    quad.vertices = {corner({-half.x, half.y}, u0, v0), corner({half.x, half.y}, u1, v0),
                     corner({half.x, -half.y}, u1, v1), corner({-half.x, -half.y}, u0, v1)};
    quad.indices = {0, 1, 2, 0, 2, 3};
    Batched(tex.texture, blend, quad);
}

void SdlDrawer::Batched(SDL_Texture* texture, SDL_BlendMode blend, const Mesh& mesh) {
    if (mesh.Empty()) return;
    // One call can use one texture and one blend mode, so a change of either sends what has
    // gathered so far. Sprites are added in list order, which keeps later ones on top.
    if (batch_.texture != texture || batch_.blend != blend) {
        FlushBatch();
        batch_.texture = texture;
        batch_.blend = blend;
    }
    const int base = static_cast<int>(batch_.vertices.size());
    batch_.vertices.insert(batch_.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    // Indices count from the mesh's own first vertex: with 4 vertices waiting, a quad's 0, 1, 2,
    // 0, 2, 3 become 4, 5, 6, 4, 6, 7.
    for (int i : mesh.indices) batch_.indices.push_back(base + i);
}

void SdlDrawer::FlushBatch() {
    // An empty batch costs nothing, so callers flush without checking.
    if (!batch_.texture || batch_.indices.empty()) return;
    SDL_SetTextureBlendMode(batch_.texture, batch_.blend);
    // The vertices already carry the tint; any modulation left on the texture would colour them
    // twice.
    SDL_SetTextureColorMod(batch_.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(batch_.texture, 255);
    SDL_RenderGeometry(renderer_, batch_.texture, batch_.vertices.data(), static_cast<int>(batch_.vertices.size()),
                       batch_.indices.data(), static_cast<int>(batch_.indices.size()));
    // Adds the call alone, since the pixels were counted when the sprites were added.
    Count(0, false);
    // Texture and blend mode stay set, so the next sprite of the same kind starts filling the
    // batch again without a further flush.
    batch_.vertices.clear();
    batch_.indices.clear();
}

size_t SdlDrawer::CachedPictureCount() const {
    // Counts pictures, not SDL textures: several that share an atlas page count one by one.
    return static_cast<size_t>(
        std::count_if(pictures_.begin(), pictures_.end(), [](const PictureTexture& t) { return t.texture; }));
}

}  // namespace platform
