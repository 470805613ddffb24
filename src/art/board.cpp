// Pictures of the board: the path groove, the hole, the six backdrops and the cannon.
#include <array>

#include "art/makers.h"
#include "art/pictures.h"

namespace art {
namespace {

// Computes the pictures from distance functions, noise and hashes with fixed seeds. A backdrop
// first prepares its sky colours per row and its ridges per column, and coarse noise where it
// needs some; Scene then composes these soft layers at half resolution, and small details are
// painted over the result at full size. Later layers cover earlier ones, so the order of the calls
// is the order of depth. The smaller pieces skip Scene and stack fills straight onto their own
// canvas. The functions share only constants, and the canvas lives just as long as the call that
// draws it.
struct Stop {
    float at;
    uint32_t rgb;
};

// The stops must be in ascending order of position. Outside their range the end colours hold;
// between two stops the blend is eased, so no crease shows at a stop. With stops at 0.35 and 0.6,
// t = 0.4125 gives u = 0.25 and a blend of 0.156 rather than 0.25.
template <size_t N>
Color Gradient(const std::array<Stop, N>& stops, float t) {
    if (t <= stops.front().at) return Hex(stops.front().rgb);
    for (size_t i = 1; i < N; ++i) {
        // Getting here means t is already past the previous stop, so the divisor below is above
        // zero even when two stops share a position.
        if (t <= stops[i].at) {
            const float u = (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at);
            return Mix(Hex(stops[i - 1].rgb), Hex(stops[i].rgb), u * u * (3 - 2 * u));
        }
    }
    return Hex(stops.back().rgb);
}

constexpr Color kGoldDark = Hex(0x8A4E00);
constexpr Color kGoldLight = Hex(0xFFE590);

// Backdrops are drawn in units of the design canvas's width, y down: the canvas is [0, 1] x [0, kBackdropH]
// and the picture reaches from kPictureMin to kPictureMax, the margin for other screen shapes.
constexpr float kPxPerUnit = static_cast<float>(size::kBackdropDesignW);
constexpr float kBackdropH = static_cast<float>(size::kBackdropDesignH) / kPxPerUnit;  // width is 1
// The pixel where the design canvas's top left corner lies, half the surplus on each axis. The two
// constants after it are computed from it in turn, so the three must stay in this order.
const vec2 kOriginPx(static_cast<float>(size::kBackdropW - size::kBackdropDesignW) / 2,
                   static_cast<float>(size::kBackdropH - size::kBackdropDesignH) / 2);
const vec2 kPictureMin = -kOriginPx / kPxPerUnit;
const vec2 kPictureMax = kPictureMin + vec2(size::kBackdropW, size::kBackdropH) / kPxPerUnit;

// The view puts (0, 0) at the corner of the design canvas, not of the picture, so the margin on
// the left and top has negative coordinates.
Canvas BackdropCanvas() {
    Canvas c(size::kBackdropW, size::kBackdropH);
    c.SetView(kOriginPx, kPxPerUnit);
    return c;
}

// Soft noise over the whole picture, margin included.
class PictureNoise {
public:
    // The grid counts from its own corner at (0, 0), so kPictureMin is added before fn is asked
    // and subtracted again on lookup. The two shifts cancel, and fn works in the same coordinates
    // as the rest of the backdrop.
    template <class Fn>
    PictureNoise(int cellsX, int cellsY, Fn&& fn)
        : grid_(kPictureMax - kPictureMin, cellsX, cellsY, [&](vec2 q) { return fn(q + kPictureMin); }) {}
    float operator()(vec2 p) const { return grid_(p - kPictureMin); }

private:
    CoarseGrid grid_;
};

// The ground below a rolling ridge y = top(x), with the curve evaluated once per pixel column. Its edge is
// taken vertically, which is close enough for gentle silhouettes.
class Ridge {
public:
    // The curve is sampled at pixel centres, hence the half added to x, and is not needed once the
    // table is filled.
    template <class Curve>
    explicit Ridge(Curve&& top) : tops_(static_cast<size_t>(size::kBackdropW)) {
        for (size_t x = 0; x < tops_.size(); ++x)
            tops_[x] = top(kPictureMin.x + (static_cast<float>(x) + 0.5f) / kPxPerUnit);
    }
    // Takes the nearest column without interpolating. The clamp keeps an x at or beyond the
    // picture's side inside the table.
    float Top(float x) const {
        const int column = static_cast<int>(std::floor((x - kPictureMin.x) * kPxPerUnit));
        return tops_[static_cast<size_t>(std::clamp(column, 0, size::kBackdropW - 1))];
    }
    // Coverage with an edge two pixels wide, to suit the half-resolution scene layer.
    float Cover(vec2 p) const { return Clamp01((p.y - Top(p.x)) * (kPxPerUnit * 0.5f) + 0.5f); }

private:
    std::vector<float> tops_;
};

// The gradient of each pixel row, computed once per row rather than per pixel; above and below the design
// canvas the end colours go on.
template <size_t N>
std::vector<Color> RowColors(const std::array<Stop, N>& stops) {
    std::vector<Color> rows(static_cast<size_t>(size::kBackdropH));
    for (size_t y = 0; y < rows.size(); ++y) {
        const float at = kPictureMin.y + (static_cast<float>(y) + 0.5f) / kPxPerUnit;
        rows[y] = Gradient(stops, at / kBackdropH);
    }
    return rows;
}
// The inverse of the row positions in RowColors: a point at the centre of row y gives y back. The
// clamp guards the lookup against rounding at the picture's edges and against points outside it.
inline size_t RowOf(vec2 p) {
    const int row = static_cast<int>(std::floor((p.y - kPictureMin.y) * kPxPerUnit));
    return static_cast<size_t>(std::clamp(row, 0, size::kBackdropH - 1));
}

// Used to narrow a sine wave into thin rays: a value of 0.9 keeps about 0.53, while 0.5 falls to
// about 0.016.
inline float Pow6(float v) {
    const float v2 = v * v;
    return v2 * v2 * v2;
}
inline float Pow8(float v) {
    const float v2 = v * v, v4 = v2 * v2;
    return v4 * v4;
}

// Darkening toward the corners, as a layer strength at p.
inline float VignetteAt(vec2 p, float strength) {
    // Both axes run from -1 to 1 over the design canvas, so the darkening follows the canvas's
    // shape. The middle of a side is at length 1 and a corner at about 1.41, which is short of
    // 1.6: full strength is reached only out in the margin.
    const vec2 q((p.x - 0.5f) * 2.0f, (p.y / kBackdropH - 0.5f) * 2.0f);
    return strength * Smooth(0.6f, 1.6f, glm::length(q));
}
const Color kVignette = Hex(0x050010);

// The whole-picture layer of a backdrop: sky, silhouettes and vignette composed per pixel in one pass, at
// half resolution and spread bilinearly over the canvas. Everything in it is soft, so nothing is lost but
// three quarters of the time; the small sharp things (stars aside) are drawn at full size afterwards.
template <class Paint>
void Scene(Canvas& c, Paint&& paint) {
    // The extra column and row give the last pixels a right and a lower neighbour to blend with.
    // For a width of 100 there are 51 samples, and pixel 99 lies between samples 49 and 50.
    const int w = c.Width() / 2 + 1, h = c.Height() / 2 + 1;
    const float unit = 1.0f / c.PxPerUnit();
    const vec2 origin = c.Origin();
    // Samples sit on the centres of the even pixels, at 2x + 0.5, and paint receives them in
    // picture units. The lookup below must use the same spacing and offset, or the scene shifts
    // against the details drawn later.
    std::vector<Color> low(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            low[static_cast<size_t>(y) * w + x] = paint((vec2(2.0f * x + 0.5f, 2.0f * y + 0.5f) - origin) * unit);
    // A distance of -1 everywhere counts as inside, so the fill covers the whole canvas.
    c.Fill([](vec2) { return -1.0f; },
           [&](vec2 p, float) {
               const vec2 px = p * c.PxPerUnit() + origin;
               // Undoes the sample spacing: the centre of pixel 6 gives 3.0, exactly a sample, and
               // that of pixel 7 gives 3.5, the mean of two.
               const float fx = (px.x - 0.5f) * 0.5f, fy = (px.y - 0.5f) * 0.5f;
               // Stopping at w - 2 and h - 2 keeps the neighbours r0[1] and r1[1] inside the
               // table; at the far edge the blend weight reaches 1 instead.
               const int ix = std::clamp(static_cast<int>(fx), 0, w - 2), iy = std::clamp(static_cast<int>(fy), 0, h - 2);
               const float tx = Clamp01(fx - static_cast<float>(ix)), ty = Clamp01(fy - static_cast<float>(iy));
               const Color* r0 = &low[static_cast<size_t>(iy) * w + ix];
               const Color* r1 = r0 + w;
               return Mix(Mix(r0[0], r0[1], tx), Mix(r1[0], r1[1], tx), ty);
           });
}

// A twinkle of small round stars in the cells of a grid.
float Stars(vec2 p, float cell, float chance, uint32_t seed) {
    // Only the point's own cell is looked at, so a star must fit inside its cell. Its centre stays
    // between 0.2 and 0.8 of the cell, and its glow reaches at most 2.5 * 0.08 = 0.2 of a cell,
    // just to the border. Larger factors would cut stars off along the grid lines.
    const int ix = FloorInt(p.x / cell), iy = FloorInt(p.y / cell);
    // About the given share of cells holds a star. The seed and the four after it are used for
    // separate properties, so other users of these hashes should keep clear of them.
    if (Hash01(ix, iy, seed) > chance) return 0;
    const vec2 at = (vec2(ix, iy) + vec2(0.2f + 0.6f * Hash01(ix, iy, seed + 1), 0.2f + 0.6f * Hash01(ix, iy, seed + 2))) * cell;
    const float r = cell * (0.03f + 0.05f * Hash01(ix, iy, seed + 3));
    // With the larger edge first, Smooth gives a falling ramp: bright within half the radius, gone
    // at 2.5 radii. The last factor varies the brightness from star to star.
    return Smooth(r * 2.5f, r * 0.5f, glm::length(p - at)) * (0.4f + 0.6f * Hash01(ix, iy, seed + 4));
}

// Soft round bokeh discs scattered over a band of the picture.
void Bokeh(Canvas& c, int count, float y0, float y1, float r0, float r1, Color color, uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        const vec2 at(Hash01(i, 0, seed), y0 + (y1 - y0) * Hash01(i, 1, seed));
        const float r = r0 + (r1 - r0) * Hash01(i, 2, seed);
        // The rectangle limits the work to the disc's surroundings and must hold the soft edge
        // too: 1.4 radii against 1 plus the softness of 0.35. Raise both together.
        c.FillSoft([&](vec2 p) { return sdf::Circle(p, at, r); }, Alpha(color, 0.5f + 0.5f * Hash01(i, 3, seed)), r * 0.35f,
                   Blend::Over, Rect::Around(at, r * 1.4f));
    }
}

// Two sine waves around a base height. Since y points down, subtracting raises the ground. The
// second wave gets its own phase, so that changing ph alters the silhouette and does not merely
// slide it.
Ridge Hill(float base, float a1, float f1, float a2, float f2, float ph) {
    return Ridge([=](float x) { return base - a1 * std::sin(x * f1 + ph) - a2 * std::sin(x * f2 + ph * 2.3f); });
}

// The square root of |sin| rises steeply from zero, which makes round crowns with sharp notches
// between them, one crown every pi / freq units (about 0.45 for a freq of 7). The fast small wave
// breaks up the regularity.
Ridge Canopy(float base, float bump, float freq, float ph) {
    return Ridge([=](float x) {
        const float s = std::abs(std::sin(x * freq + ph));
        return base - bump * std::sqrt(s) - 0.012f * std::sin(x * freq * 3.7f + ph);
    });
}

engine::Picture Dusk() {
    Canvas c = BackdropCanvas();
    static constexpr std::array<Stop, 5> kSky = {{{0.0f, 0x171A45}, {0.35f, 0x3B2A70}, {0.6f, 0x7E3F87},
                                                 {0.76f, 0xD0677A}, {0.86f, 0xF4A070}}};
    // The noise runs three times faster down than across, which stretches the clouds sideways.
    const PictureNoise clouds(48, 78, [](vec2 p) { return Fbm(vec2(p.x * 3.0f, p.y * 9.0f), 4, 3u); });
    const std::vector<Color> rows = RowColors(kSky);
    const vec2 sun(0.66f, 1.36f);
    const Ridge far = Hill(1.42f, 0.04f, 5.0f, 0.015f, 13.0f, 0.4f);
    const Ridge mid = Hill(1.52f, 0.05f, 3.5f, 0.02f, 11.0f, 2.1f);
    const Ridge near = Hill(1.63f, 0.045f, 4.2f, 0.015f, 17.0f, 4.0f);
    Scene(c, [&](vec2 p) {
        const float t = p.y / kBackdropH;
        Color col = rows[RowOf(p)];
        // The two height ramps are already zero at these limits, so the test only saves the noise
        // lookup and leaves no visible edge. The same holds for the star test below and for the
        // height tests in the other scenes.
        if (t > 0.25f && t < 0.85f) {
            const float cloud = Smooth(0.55f, 0.75f, clouds(p)) * Smooth(0.25f, 0.5f, t) * Smooth(0.85f, 0.65f, t);
            col = Mix(col, Hex(0xF7B2B8), 0.35f * cloud);
        }
        if (t < 0.55f) col = Mix(col, Hex(0xFFF6E0), Stars(p, 0.035f, 0.22f, 11u) * Smooth(0.55f, 0.1f, t));
        // The setting sun: a warm glow and a soft-edged disc.
        const float ds = glm::length(p - sun);
        const float glow = 0.35f * Smooth(0.45f, 0.05f, ds);
        // The glow is added rather than blended, mostly to red, so it warms the sky without hiding
        // it. It comes before the hills so that they stay dark against it.
        col = {col.r + glow, col.g + glow * 0.7f, col.b + glow * 0.48f, 1};
        col = Over(col, Hex(0xFFE2B0, 0.95f), Smooth(0.14f, 0.13f, ds));
        // From here the hills go on from far to near. At the sun's x the far ridge is at about
        // 1.44, while the disc reaches down to 1.50, so its lowest part sets behind the ridge.
        col = Over(col, Hex(0x8A4C86), far.Cover(p));
        col = Over(col, Hex(0x5E3470), mid.Cover(p));
        col = Over(col, Mix(Hex(0x3A2256), Hex(0x1C1233), Clamp01((p.y - 1.55f) * 5)), near.Cover(p));
        return Over(col, kVignette, VignetteAt(p, 0.35f));
    });
    return c.ToPicture(true);
}

engine::Picture Forest() {
    Canvas c = BackdropCanvas();
    static constexpr std::array<Stop, 4> kSky = {{{0.0f, 0xB9E3B8}, {0.3f, 0x6FAE82}, {0.65f, 0x2F6B52}, {1.0f, 0x17362A}}};
    const std::vector<Color> rows = RowColors(kSky);
    // The first three are tree layers from far to near, paired by index with kLeaves; the fourth
    // is the dark ground, which has its own shading and is painted after the loop.
    const std::array<Ridge, 4> canopies = {Canopy(0.98f, 0.08f, 7.0f, 0.3f), Canopy(1.2f, 0.1f, 5.5f, 1.7f),
                                           Canopy(1.45f, 0.11f, 4.3f, 0.9f), Canopy(1.64f, 0.08f, 6.1f, 2.5f)};
    static const std::array<Color, 3> kLeaves = {Hex(0x4E8C68, 0.75f), Hex(0x3A7054, 0.9f), Hex(0x275440)};
    Scene(c, [&](vec2 p) {
        const float t = p.y / kBackdropH;
        Color col = rows[RowOf(p)];
        if (t < 0.8f) {
            // Slanted light rays from the upper left.
            const float u = p.x * 0.8f + p.y * 0.45f;
            // The inner sine shifts the phase of the outer one, so the rays are unevenly spaced
            // and wide.
            const float ray = Pow6(0.5f + 0.5f * FastSin(u * 14.0f + FastSin(u * 5.0f) * 1.5f));
            col = Mix(col, Hex(0xF4FFD8), 0.16f * ray * Smooth(0.8f, 0.0f, t));
        }
        for (size_t i = 0; i < kLeaves.size(); ++i) col = Over(col, kLeaves[i], canopies[i].Cover(p));
        col = Over(col, Mix(Hex(0x1D4232), Hex(0x10261D), Clamp01((p.y - 1.56f) * 5)), canopies[3].Cover(p));
        return Over(col, kVignette, VignetteAt(p, 0.3f));
    });
    Bokeh(c, 26, 0.0f, 0.9f, 0.02f, 0.07f, Hex(0xEFFFC8, 0.12f), 21u);
    // Fireflies over the dark ground.
    for (int i = 0; i < 18; ++i) {
        const vec2 at(Hash01(i, 5, 23u), 1.0f + 0.7f * Hash01(i, 6, 23u));
        // Added light brightens the ground under it, where a normal blend would lay a flat spot on
        // it.
        c.FillSoft([&](vec2 p) { return sdf::Circle(p, at, 0.003f); }, Hex(0xE8FF9A, 0.8f), 0.012f, Blend::Add,
                   Rect::Around(at, 0.03f));
    }
    return c.ToPicture(true);
}

engine::Picture Ocean() {
    Canvas c = BackdropCanvas();
    static constexpr std::array<Stop, 4> kWater = {{{0.0f, 0x5CCBE0}, {0.25f, 0x2289B5}, {0.6f, 0x0F5285}, {1.0f, 0x081F42}}};
    const PictureNoise caustic(64, 105, [](vec2 p) { return Fbm(p * 7.0f, 3, 5u); });
    const std::vector<Color> rows = RowColors(kWater);
    // Kept apart from the ridge so that the weed below can ask for the height of the sand at its
    // own x and stay rooted when the dune's shape changes.
    auto duneTop = [](float x) { return 1.66f - 0.03f * std::sin(x * 4.0f + 1.0f) - 0.012f * std::sin(x * 13.0f); };
    const Ridge dune(duneTop);
    Scene(c, [&](vec2 p) {
        const float t = p.y / kBackdropH;
        Color col = rows[RowOf(p)];
        if (t < 0.75f) {
            const float u = p.x + p.y * 0.18f;
            const float ray = Pow8(0.5f + 0.5f * FastSin(u * 17.0f + FastSin(u * 6.0f) * 2.0f));
            col = Mix(col, Hex(0xCFF6FF), 0.18f * ray * Smooth(0.75f, 0.0f, t));
        }
        if (t < 0.35f) {
            // Light where the noise is close to 0.5: such points form thin winding lines, which
            // read as a net of light. At a distance of 0.08 from that value the line has faded
            // out.
            const float web = Smooth(0.08f, 0.0f, std::abs(caustic(p) - 0.5f)) * Smooth(0.35f, 0.0f, t);
            col = Mix(col, Hex(0xE6FCFF), 0.25f * web);
        }
        col = Over(col, Mix(Hex(0x6F8F8A), Hex(0x3D5560), Clamp01((p.y - 1.6f) * 6)), dune.Cover(p));
        return Over(col, kVignette, VignetteAt(p, 0.3f));
    });
    // Weed rooted in the sand at both sides.
    for (int i = 0; i < 7; ++i) {
        // Four stems on the left at 0.03 to 0.21 and three on the right at 0.78 to 0.90, which
        // leaves the middle clear.
        const float x0 = (i < 4) ? 0.03f + 0.06f * static_cast<float>(i) : 0.78f + 0.06f * static_cast<float>(i - 4);
        const float h = 0.22f + 0.15f * Hash01(i, 1, 31u);
        const float bottom = duneTop(x0) + 0.004f;
        // A ribbon cut to the span between root and tip; t runs from 0 at the root to 1 at the
        // tip. The half width shrinks from 0.014 to 0.0028 and the sway is at most 0.025, so the
        // stem stays within the 0.06 its rectangle allows on each side.
        c.Fill([&](vec2 p) {
                   const float t = Clamp01((bottom - p.y) / h);
                   const float x = x0 + 0.025f * std::sin(t * 7.0f + static_cast<float>(i));
                   const float w = 0.014f * (1.0f - t * 0.8f);
                   return std::max(std::abs(p.x - x) - w, std::max(p.y - bottom, bottom - h - p.y));
               },
               Solid(Hex(i % 2 ? 0x2C7A5E : 0x1F6450, 0.9f)), Blend::Over,
               Rect{vec2(x0 - 0.06f, bottom - h - 0.02f), vec2(x0 + 0.06f, bottom + 0.01f)});
    }
    // Bubbles rising along the sides.
    for (int i = 0; i < 22; ++i) {
        // Odd bubbles go into the left 0.22 of the width and even ones into the right 0.22.
        const float side = (i % 2) ? Hash01(i, 2, 37u) * 0.22f : 0.78f + Hash01(i, 2, 37u) * 0.22f;
        const vec2 at(side, 0.2f + 1.3f * Hash01(i, 3, 37u));
        const float r = 0.006f + 0.016f * Hash01(i, 4, 37u);
        c.Fill([&](vec2 p) { return sdf::Ring(p, at, r, r * 0.12f); }, Solid(Hex(0xD8F8FF, 0.5f)), Blend::Over,
               Rect::Around(at, r * 1.3f), 2);
        // A small highlight toward the upper left, inside the ring just drawn.
        c.Fill([&](vec2 p) { return sdf::Circle(p, at + r * vec2(-0.35f, -0.35f), r * 0.22f); },
               Solid(Hex(0xFFFFFF, 0.7f)), Blend::Over, Rect::Around(at, r), 2);
    }
    return c.ToPicture(true);
}

engine::Picture Candy() {
    Canvas c = BackdropCanvas();
    static constexpr std::array<Stop, 4> kSky = {{{0.0f, 0xF9C4DA}, {0.35f, 0xE69CC6}, {0.7f, 0xB184D2}, {1.0f, 0x7C62B8}}};
    const std::vector<Color> rows = RowColors(kSky);
    Scene(c, [&](vec2 p) {
        // The value is constant where x - y is, so the stripes run diagonally, one every 2 * pi /
        // 18, about 0.35 units. At 5% white they are barely there.
        const float stripe = 0.5f + 0.5f * FastSin((p.x - p.y) * 18.0f);
        return Over(Mix(rows[RowOf(p)], Hex(0xFFFFFF), 0.05f * Smooth(0.3f, 0.7f, stripe)), kVignette, VignetteAt(p, 0.2f));
    });
    Bokeh(c, 22, 0.0f, 1.4f, 0.03f, 0.1f, Hex(0xFFFFFF, 0.14f), 41u);
    // Sprinkles.
    static constexpr std::array<uint32_t, 5> kSprinkle = {0xFFF2A8, 0xA8F0FF, 0xFFFFFF, 0xC8FFC8, 0xFFC0A8};
    for (int i = 0; i < 40; ++i) {
        const vec2 at(Hash01(i, 0, 43u), 1.4f * Hash01(i, 1, 43u));
        // Half a turn is enough, as a capsule looks the same from either end.
        const float a = Hash01(i, 2, 43u) * kPi;
        const vec2 d = 0.011f * vec2(std::cos(a), std::sin(a));
        c.Fill([&](vec2 p) { return sdf::Capsule(p, at - d, at + d, 0.0045f); },
               Solid(Hex(kSprinkle[static_cast<size_t>(i) % kSprinkle.size()], 0.35f)), Blend::Over, Rect::Around(at, 0.03f), 2);
    }
    // Cotton-candy clouds along the bottom: a row of puffs each, lighter in front.
    auto puffs = [](float base, float r, float ph, uint32_t seed) {
        std::vector<std::pair<vec2, float>> v;
        // The puffs are 1/7 of the width apart, and the range runs past both sides to fill the
        // margins: with ph = 0.2 the centres go from -0.4 to about 1.46.
        for (int i = -3; i < 11; ++i) {
            const float rr = r * (0.75f + 0.5f * Hash01(i, 0, seed));
            v.push_back({vec2((static_cast<float>(i) + ph) / 7.0f, base + rr * 0.3f), rr});
        }
        return v;
    };
    // One cloud layer: the puffs shape its upper outline, and base is the height from which the
    // solid part and the shading are measured.
    struct Bank {
        std::vector<std::pair<vec2, float>> puffs;
        float base;
        Color top, bottom;
    };
    // The back bank comes first. The front one lies lower and covers its foot.
    const std::array<Bank, 2> banks = {Bank{puffs(1.46f, 0.09f, 0.2f, 47u), 1.46f, Hex(0xF6D6F0), Hex(0xC9A8E4)},
                                       Bank{puffs(1.6f, 0.1f, 0.65f, 53u), 1.6f, Hex(0xFFE8F4), Hex(0xD7A7D8)}};
    for (const Bank& bank : banks) {
        c.Fill(
            [&](vec2 p) {
                // Starts from everything below a level line and joins the puffs to it by taking
                // the smallest distance, so no gaps show between them. A puff rises at most 0.7 of
                // its radius above base, 0.0875 for the larger bank, well within the 0.16 the
                // rectangle leaves.
                float d = bank.base + 0.03f - p.y;
                for (const auto& [at, r] : bank.puffs) d = std::min(d, sdf::Circle(p, at, r));
                return d;
            },
            [&](vec2 p, float) {
                // The banks are painted after Scene and so miss its vignette; it is applied here
                // at the same strength, or the foot of the picture would stand out brighter at its
                // corners.
                return Over(Mix(bank.top, bank.bottom, Clamp01((p.y - bank.base + 0.1f) * 4)), kVignette, VignetteAt(p, 0.2f));
            },
            Blend::Over, Rect{vec2(kPictureMin.x, bank.base - 0.16f), kPictureMax});
    }
    return c.ToPicture(true);
}

// Snowy peaks under a pale sky with an aurora, and falling snow.
engine::Picture Glacier() {
    Canvas c = BackdropCanvas();
    static constexpr std::array<Stop, 4> kSky = {{{0.0f, 0x0E2446}, {0.3f, 0x24507E}, {0.62f, 0x7FB4D6}, {1.0f, 0xDDEEF7}}};
    const std::vector<Color> rows = RowColors(kSky);
    const PictureNoise veil(48, 78, [](vec2 p) { return Fbm(vec2(p.x * 4.0f, p.y * 2.0f), 3, 71u); });
    // |sin| touches zero at a sharp point, which gives narrow valleys between the mountains; the
    // fast small wave roughens the slopes.
    const Ridge far = Ridge([](float x) { return 1.2f - 0.16f * std::abs(std::sin(x * 4.1f + 0.6f)) - 0.03f * std::sin(x * 19.0f); });
    const Ridge mid = Ridge([](float x) { return 1.38f - 0.12f * std::abs(std::sin(x * 3.2f + 2.2f)) - 0.02f * std::sin(x * 23.0f); });
    const Ridge near = Hill(1.6f, 0.035f, 3.0f, 0.012f, 11.0f, 1.3f);
    Scene(c, [&](vec2 p) {
        const float t = p.y / kBackdropH;
        Color col = rows[RowOf(p)];
        if (t < 0.45f) {
            // The aurora: two wavering green and violet bands.
            const float wave = 0.32f + 0.06f * FastSin(p.x * 6.0f + 1.0f) + 0.03f * FastSin(p.x * 15.0f);
            // The noise takes away at most half of this band, so it stays unbroken, while the
            // violet one below is scaled by the noise alone and can fade out in places.
            const float band = Smooth(0.12f, 0.0f, std::abs(p.y - wave)) * (0.5f + 0.5f * veil(p));
            col = Mix(col, Hex(0x7CF5C4), 0.45f * band);
            const float band2 = Smooth(0.08f, 0.0f, std::abs(p.y - wave - 0.16f));
            col = Mix(col, Hex(0xB59CFF), 0.25f * band2 * veil(p));
            // Stars go on after the aurora and before the mountains, so they shine through the
            // bands but not through the peaks.
            col = Mix(col, Hex(0xFFFFFF), Stars(p, 0.04f, 0.2f, 73u) * Smooth(0.45f, 0.1f, t));
        }
        // Each range is shaded by height, from its light snow at the top to a bluer foot. For this
        // one the change runs from y = 1.0 to about 1.33.
        col = Over(col, Mix(Hex(0xB7D4EA), Hex(0x8FB2D0), Clamp01((p.y - 1.0f) * 3)), far.Cover(p));
        col = Over(col, Mix(Hex(0xEAF5FC), Hex(0x9CC0DC), Clamp01((p.y - 1.2f) * 4)), mid.Cover(p));
        col = Over(col, Mix(Hex(0xF4FAFF), Hex(0xB8D2E6), Clamp01((p.y - 1.55f) * 5)), near.Cover(p));
        return Over(col, Hex(0x061230), VignetteAt(p, 0.3f));
    });
    // Snowflakes drifting over the whole picture.
    for (int i = 0; i < 46; ++i) {
        const vec2 at(Hash01(i, 0, 79u), 1.6f * Hash01(i, 1, 79u));
        const float r = 0.003f + 0.006f * Hash01(i, 2, 79u);
        c.FillSoft([&](vec2 p) { return sdf::Circle(p, at, r); }, Hex(0xFFFFFF, 0.55f), r * 0.8f, Blend::Over,
                   Rect::Around(at, r * 3));
    }
    return c.ToPicture(true);
}

// A smoking volcano under an ember sky, lava glowing along the foot of the picture.
engine::Picture Volcano() {
    Canvas c = BackdropCanvas();
    static constexpr std::array<Stop, 4> kSky = {{{0.0f, 0x12060E}, {0.35f, 0x3A0F1E}, {0.7f, 0x8A2A1C}, {1.0f, 0x2A0A0C}}};
    const std::vector<Color> rows = RowColors(kSky);
    const PictureNoise smoke(48, 78, [](vec2 p) { return Fbm(vec2(p.x * 5.0f, p.y * 3.0f), 4, 83u); });
    const Ridge cone = Ridge([](float x) {
        // Measured from the axis of the volcano at x = 0.55. Within 0.07 of it the top is the flat
        // crater at 1.02; beyond that it falls by 1.1 per unit, so x = 0.85 gives about 1.27
        // before the ripple. The smoke, the glow and the lava stream use the same axis and must
        // move with it.
        const float d = std::abs(x - 0.55f);
        return std::max(1.02f + 1.1f * std::max(d - 0.07f, 0.0f), 1.02f) + 0.01f * std::sin(x * 41.0f);
    });
    const Ridge near = Hill(1.62f, 0.05f, 5.0f, 0.02f, 15.0f, 0.8f);
    Scene(c, [&](vec2 p) {
        const float t = p.y / kBackdropH;
        Color col = rows[RowOf(p)];
        // Smoke rising from the crater, lit red from below.
        const float plume = Smooth(0.3f, 0.0f, std::abs(p.x - 0.55f - 0.15f * (1.0f - p.y))) * Smooth(1.05f, 0.3f, p.y);
        // The plume's middle leans to the right as it rises: near the crater it is at about 0.55,
        // at y = 0.3 at about 0.655. The noise then breaks it into wisps.
        col = Mix(col, Hex(0x4A2A30), 0.7f * plume * Smooth(0.4f, 0.7f, smoke(p)));
        col = Mix(col, Hex(0xFFB070), Stars(p, 0.03f, 0.16f, 89u) * Smooth(0.6f, 0.1f, t) * 0.8f);
        // A round glow centred just above the crater's rim. The cone is painted over its lower
        // part, so it seems to come from inside.
        const float crater = Smooth(0.25f, 0.0f, glm::length(p - vec2(0.55f, 1.0f)));
        col = {col.r + 0.5f * crater, col.g + 0.18f * crater, col.b + 0.05f * crater, 1};
        col = Over(col, Mix(Hex(0x3A1418), Hex(0x1A0A0E), Clamp01((p.y - 1.05f) * 2)), cone.Cover(p));
        // Lava streams down the cone.
        const float stream = Smooth(0.012f, 0.0f, std::abs(p.x - 0.55f - 0.05f * FastSin(p.y * 20.0f)) - 0.004f) *
                             cone.Cover(p) * Smooth(1.5f, 1.05f, p.y);
        // The stream is scaled by the cone's coverage, which keeps it off the sky, and fades out
        // by y = 1.5. The near ground comes after it and hides what lies behind.
        col = Mix(col, Hex(0xFF7A2A), 0.8f * stream);
        col = Over(col, Mix(Hex(0x2A0E10), Hex(0x120608), Clamp01((p.y - 1.6f) * 5)), near.Cover(p));
        // Tints everything painted so far, the near ground included, so the whole foot of the
        // picture takes on the glow.
        const float lava = Smooth(1.5f, 1.72f, p.y);
        col = Mix(col, Hex(0xC8401A), 0.35f * lava);
        return Over(col, kVignette, VignetteAt(p, 0.35f));
    });
    return c.ToPicture(true);
}

}  // namespace

namespace make {

engine::Picture PathDot() {
    Canvas c(size::kPathDot, size::kPathDot);
    // One unit is half the picture, with the origin in the middle. The disc stops at 0.92, which
    // leaves room for a smooth edge.
    c.SetView(vec2(size::kPathDot * 0.5f), size::kPathDot * 0.5f);
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 0.92f); },
           [](vec2 p, float d) {
               // An inset dimple: shaded at the top, lit along the lower rim.
               const float rim = Smooth(-0.25f, 0.0f, d);
               const float lower = Clamp01(p.y * 0.8f + 0.5f);
               // The fill is see-through, so the backdrop shows in the dimple. Its opacity goes
               // from 0.57 at the top to 0.42 at the bottom.
               const Color dark{0.03f, 0.03f, 0.08f, 0.42f + 0.15f * (1 - lower)};
               return Mix(dark, Color{1, 1, 1, 0.35f}, rim * lower * 0.8f);
           },
           Blend::Over, Rect::Around(vec2(0), 1.0f), 2);
    return c.ToPicture();
}

// Shape and shading depend on y alone, so every column is the same and the strip has no end caps.
// The shading follows PathDot's with slightly different numbers; change the two together to keep
// their look alike.
engine::Picture PathGroove() {
    Canvas c(size::kPathGrooveW, size::kPathGrooveH);
    c.SetView(vec2(0, size::kPathGrooveH * 0.5f), size::kPathGrooveH * 0.5f);
    c.Fill([](vec2 p) { return std::abs(p.y) - 0.9f; },
           [](vec2 p, float d) {
               const float edge = Smooth(-0.3f, 0.0f, d);
               const float lower = Clamp01(p.y * 0.6f + 0.5f);
               const Color dark{0.03f, 0.03f, 0.08f, 0.45f + 0.15f * (1 - lower)};
               return Mix(dark, Color{1, 1, 1, 0.35f}, edge * lower * 0.85f);
           });
    return c.ToPicture();
}

engine::Picture Hole() {
    Canvas c(size::kHole, size::kHole);
    // The unit circle ends two pixels short of the picture's edge, so soft borders are not cut
    // off.
    c.SetView(vec2(size::kHole * 0.5f), size::kHole * 0.5f - 2.0f);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0, 0.03f), 0.92f); }, Hex(0x000000, 0.45f), 0.06f);
    // The rim: a bevelled stone ring.
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 0.96f); },
           [](vec2 p, float) {
               // Brightest where the surface faces the upper left: the direction (-0.6, -0.8)
               // gives 1 and the opposite one 0. The tiny offset keeps the exact centre from being
               // normalised as a zero vector.
               const float lit = Clamp01(0.5f - 0.5f * glm::dot(glm::normalize(p + vec2(1e-4f)), vec2(0.6f, 0.8f)));
               const float grain = ValueNoise(p * 14.0f, 61u);
               return Mix(Hex(0x3A3550), Hex(0x9A92B8), lit * 0.8f + grain * 0.15f);
           },
           Blend::Over, Rect::Around(vec2(0), 1.0f), 2);
    // The whirl: spiral arms that fade into a black middle.
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 0.8f); },
           [](vec2 p, float) {
               // The lower bound keeps the logarithm below finite at the centre.
               const float r = std::max(glm::length(p), 1e-3f);
               const float a = std::atan2(p.y, p.x);
               // Three arms, wound tighter toward the centre by the logarithm. The factor on the
               // angle must be a whole number: atan2 jumps by a full turn on the left side, and
               // any other factor would show a seam there.
               const float arms = 0.5f + 0.5f * std::sin(3.0f * a + 7.0f * std::log(r));
               const float depth = Smooth(0.05f, 0.8f, r);
               const Color deep = Hex(0x05040C), mid = Hex(0x2C1E5A), glow = Hex(0x6A4FC0);
               Color col = Mix(deep, mid, depth);
               // The product depth * (1 - depth) is zero at both ends and at most 0.25, so the
               // glow peaks at a 40% blend partway out and leaves the centre and the border dark.
               col = Mix(col, glow, arms * arms * depth * (1 - depth) * 1.6f);
               return Mix(col, Hex(0x000000), 0.5f * Smooth(0.8f, 0.68f, r) * 0.0f);
           },
           Blend::Over, Rect::Around(vec2(0), 0.85f), 2);
    // Inner lip shadow.
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 0.8f); },
           [](vec2 p, float) {
               const float r = glm::length(p);
               // The shadow gathers near the wall and mostly at the top: it has full weight above
               // y = -0.4 and none below y = 0.6, as though the upper lip kept the light out.
               return Color{0, 0, 0, 0.6f * Smooth(0.62f, 0.8f, r) * Clamp01(0.6f - p.y)};
           },
           Blend::Atop, Rect::Around(vec2(0), 0.85f));
    return c.ToPicture();
}

// Matches the exact spelling. Any other name, an empty one included, gives the dusk picture
// instead of an error, so a new style needs its line here. The picture is drawn anew on each call.
engine::Picture Backdrop(std::string_view style) {
    if (style == "forest") return Forest();
    if (style == "ocean") return Ocean();
    if (style == "candy") return Candy();
    if (style == "glacier") return Glacier();
    if (style == "volcano") return Volcano();
    return Dusk();
}

engine::Picture CannonBase() {
    Canvas c(size::kCannonBase, size::kCannonBase);
    c.SetView(vec2(size::kCannonBase * 0.5f), size::kCannonBase * 0.5f - 2.0f);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0.03f, 0.06f), 0.9f); }, Hex(0x000000, 0.5f), 0.08f);
    // Outer gold ring, a steel platform, a dark well for the barrel.
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 0.95f); },
           [](vec2 p, float) {
               const float t = Clamp01(p.y * 0.5f + 0.5f);
               return Mix(Hex(0xFFE07A), Hex(0xA66400), t);
           },
           Blend::Over, Rect::Around(vec2(0), 1.0f), 2);
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 0.84f); },
           [](vec2 p, float) {
               const float t = Clamp01(p.y * 0.5f + 0.5f);
               // Fine rings around the centre, about 0.05 units apart. The 0.04 added below makes
               // the change run from 0 to 0.08, so the rings only lighten the steel.
               const float brushed = 0.04f * std::sin(glm::length(p) * 120.0f);
               return Lighten(Mix(Hex(0x3E6FB0), Hex(0x1B3564), t), brushed + 0.04f);
           },
           Blend::Over, Rect::Around(vec2(0), 0.9f), 2);
    // Twelve studs, 30 degrees apart. They span radii 0.695 to 0.785, between the blue ring at 0.6
    // and the platform's edge at 0.84.
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 12.0f;
        DrawLitSphere(c, 0.74f * vec2(std::cos(a), std::sin(a)), 0.045f, Hex(0xFFD66A));
    }
    c.Fill([](vec2 p) { return sdf::Ring(p, vec2(0), 0.6f, 0.025f); }, Solid(Hex(0x9CC4FF, 0.5f)), Blend::Over,
           Rect::Around(vec2(0), 0.7f), 2);
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 0.5f); },
           [](vec2 p, float) { return Mix(Hex(0x0E1830), Hex(0x27406E), Clamp01(p.y + 0.5f)); }, Blend::Over,
           Rect::Around(vec2(0), 0.6f), 2);
    // A highlight on the gold ring. With y down, angles between pi and 1.5 pi are the upper left,
    // the side the light comes from; subtracting 0.025 gives the arc its thickness.
    c.Fill([](vec2 p) { return sdf::Arc(p, vec2(0), 0.9f, kPi * 1.05f, kPi * 1.45f) - 0.025f; }, Solid(Color{1, 1, 1, 0.6f}),
           Blend::Over, Rect::Around(vec2(0), 1.0f), 2);
    return c.ToPicture();
}

engine::Picture CannonBarrel() {
    Canvas c(size::kCannonBarrelW, size::kCannonBarrelH);
    // Units: the picture is 1 wide and 2 tall; the pivot (centre) is the origin, the muzzle at y = -0.98.
    c.SetView(vec2(size::kCannonBarrelW * 0.5f, size::kCannonBarrelH * 0.5f), static_cast<float>(size::kCannonBarrelW));
    // Half width 0.27 at the pivot and behind it, 0.235 at y = -0.4 and 0.20 from y = -0.8 onward.
    // The bands and the shading use it too, so they follow a change of the taper.
    auto halfWidth = [](float y) { return 0.27f - 0.07f * Clamp01(-y / 0.8f); };  // tapers toward the muzzle
    // The tapered sides cut off at y = -0.86 and y = 0.1. Both ends are hidden later, by the
    // muzzle ring and the breech.
    auto tube = [&](vec2 p) { return std::max(std::abs(p.x) - halfWidth(p.y), std::max(p.y - 0.1f, -0.86f - p.y)); };
    // A cylinder lit from the upper left: a soft body shade and a bright specular stripe.
    auto metal = [&](Color light, Color dark, float widen) {
        // Captures by copy because the returned function outlives this call's parameters.
        return [=](vec2 p, float) {
            // The position across the tube, from -1 to 1. Parts that stick out pass their extra
            // width as widen, so that the shading spans them fully: at the muzzle 0.20 + 0.08
            // matches the ring's half width of 0.28.
            const float u = std::clamp(p.x / (halfWidth(p.y) + widen), -1.0f, 1.0f);
            // Full brightness at u = -0.3, left of the middle; the left edge keeps about 0.66 and
            // the right edge falls to 0.
            const float body = Clamp01(1.0f - (u + 0.3f) * (u + 0.3f) * 0.7f);
            const float stripe = Smooth(0.16f, 0.0f, std::abs(u + 0.5f));
            return Lighten(Mix(dark, light, body), 0.55f * stripe);
        };
    };
    c.FillSoft([&](vec2 p) { return tube(p - vec2(0.04f, 0.03f)); }, Hex(0x000000, 0.45f), 0.04f);
    c.Fill(tube, metal(Hex(0x5A8CE0), Hex(0x112447), 0.0f), Blend::Over, Rect{vec2(-0.5f, -1.0f), vec2(0.5f, 0.3f)}, 2);
    // Two gold bands, each 0.03 wider than the barrel on both sides at its own height.
    for (float y : {-0.3f, -0.56f}) {
        c.Fill([&](vec2 p) { return std::max(std::abs(p.x) - halfWidth(p.y) - 0.03f, std::abs(p.y - y) - 0.035f); },
               metal(kGoldLight, kGoldDark, 0.03f), Blend::Over, Rect::Around(vec2(0, y), vec2(0.4f, 0.1f)), 2);
    }
    // The muzzle: a thick gold ring with a dark mouth.
    c.Fill([](vec2 p) { return sdf::Box(p, vec2(0, -0.86f), vec2(0.28f, 0.1f), 0.05f); }, metal(kGoldLight, kGoldDark, 0.08f),
           Blend::Over, Rect::Around(vec2(0, -0.86f), vec2(0.4f, 0.14f)), 2);
    c.Fill([](vec2 p) { return sdf::Ellipse(p, vec2(0, -0.93f), vec2(0.17f, 0.035f)); }, Solid(Hex(0x070B18)), Blend::Over,
           Rect::Around(vec2(0, -0.93f), vec2(0.25f, 0.08f)), 2);
    // The breech around the pivot, where the loaded ball sits.
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0.03f, 0.04f), 0.4f); }, Hex(0x000000, 0.4f), 0.05f);
    // Wider than the barrel and painted after it, so it covers the tube's rear end.
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 0.4f); },
           [](vec2 p, float) {
               // Dividing by the radius makes the vector's length 1 at the rim. The centre gets
               // 0.5, the upper left rim is fully lit and the lower right one fully dark.
               const float lit = Clamp01(0.5f - 0.6f * glm::dot(p / 0.4f, vec2(0.6f, 0.8f)));
               return Mix(kGoldDark, kGoldLight, lit);
           },
           Blend::Over, Rect::Around(vec2(0), 0.45f), 2);
    // Leaves a gold ring 0.08 wide. The well is darker at the top, opposite to the ring's light,
    // which makes it look sunken.
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 0.32f); },
           [](vec2 p, float) { return Mix(Hex(0x0B1530), Hex(0x25447E), Clamp01(p.y / 0.32f * 0.5f + 0.5f)); },
           Blend::Over, Rect::Around(vec2(0), 0.4f), 2);
    return c.ToPicture();
}

}  // namespace make
}  // namespace art
