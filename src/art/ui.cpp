// Interface pictures: stars and the star bar, buttons, the dialog panel, the toast strip and small icons.
#include <array>

#include "art/makers.h"
#include "art/pictures.h"

namespace art {
namespace {

struct ButtonColors {
    Color light, dark;
};

// Names are matched exactly, and one that isn't listed gets the green pair.
ButtonColors ButtonPalette(std::string_view color) {
    if (color == "blue") return {Hex(0x4FB2FF), Hex(0x1C5FD0)};
    if (color == "orange") return {Hex(0xFFC04A), Hex(0xE0650E)};
    if (color == "red") return {Hex(0xFF6A6A), Hex(0xC41E2E)};
    if (color == "purple") return {Hex(0xC08CFF), Hex(0x6A35C8)};
    return {Hex(0x6FDB5A), Hex(0x1E8E35)};  // green
}

// A chunky button: shadow, a darker base that shows as the button's thickness, the face and its gloss.
// `shape(p, grow)` is the button outline grown by `grow`; the face sits `lift` above the base.
template <class Shape>
void DrawButton(Canvas& c, Shape&& shape, float halfHeight, ButtonColors pal, bool pressed, Rect box) {
    // A pressed button differs in its smaller lift, darker colours and weaker gloss; shadow,
    // outline and base keep their places, so swapping the two pictures doesn't make the button
    // jump.
    const float lift = pressed ? 0.03f : 0.1f;
    const Color light = pressed ? Darken(pal.light, 0.12f) : pal.light;
    const Color dark = pressed ? Darken(pal.dark, 0.12f) : pal.dark;
    c.FillSoft([&](vec2 p) { return shape(p - vec2(0, 0.12f), 0.0f); }, Hex(0x000000, 0.35f), 0.08f, Blend::Over, box);
    // Layers are painted back to front. This one is the base outline grown by 0.05, of which a
    // dark edge stays visible once the base covers its middle.
    c.Fill([&](vec2 p) { return shape(p - vec2(0, 0.04f), 0.05f); }, Solid(Hex(0x1A1030, 0.85f)), Blend::Over, box, 2);
    c.Fill([&](vec2 p) { return shape(p - vec2(0, 0.04f), 0.0f); }, Solid(Darken(dark, 0.35f)), Blend::Over, box, 2);
    // Subtracting an offset from p moves the shape by that offset, and y grows downwards. The base
    // sits at 0.04, a raised face at -0.06 and a pressed one at 0.01, so 0.1 or 0.03 of the base
    // shows below it.
    const vec2 up(0, -lift + 0.04f);
    c.Fill([&](vec2 p) { return shape(p - up, -0.02f); },
           [&](vec2 p, float) { return Mix(light, dark, Clamp01((p.y - up.y + halfHeight) / (2 * halfHeight))); },
           Blend::Over, box, 2);
    // Gloss across the upper half and a bright rim along the top edge.
    c.Fill([&](vec2 p) { return std::max(shape(p - up, -0.1f), p.y - up.y + 0.05f * halfHeight); },
           [&](vec2 p, float) {
               // t is 0 at the top of the face and 1 at its middle, so a raised button's gloss
               // fades from 0.32 to about 0.08 where the shape is cut off, just above the middle.
               const float t = Clamp01((p.y - up.y + halfHeight) / halfHeight);
               return Color{1, 1, 1, (pressed ? 0.18f : 0.32f) * (1 - t * 0.8f)};
           },
           Blend::Over, box, 2);
    c.Fill([&](vec2 p) { return std::max(std::abs(shape(p - up, -0.05f)) - 0.02f, p.y - up.y); },
           Solid(Color{1, 1, 1, 0.45f}), Blend::Over, box, 2);
}

engine::Picture Lock() {
    Canvas c(size::kSmallIcon, size::kSmallIcon);
    c.SetView(vec2(size::kSmallIcon * 0.5f), size::kSmallIcon * 0.5f);
    // With y downwards, the angles pi to 2 pi trace the upper half circle. It ends at x = -0.36
    // and 0.36, y = -0.2, exactly where the legs start with the same thickness, so the union has
    // no seam.
    auto shackle = [](vec2 p) { return sdf::Arc(p, vec2(0, -0.2f), 0.36f, kPi, 2 * kPi) - 0.1f; };
    auto legs = [](vec2 p) {
        return std::min(sdf::Capsule(p, vec2(-0.36f, -0.2f), vec2(-0.36f, 0.1f), 0.1f),
                        sdf::Capsule(p, vec2(0.36f, -0.2f), vec2(0.36f, 0.1f), 0.1f));
    };
    // The shackle has to be painted before the body, which starts at y = -0.15 and hides the
    // rounded leg ends that reach down to 0.2.
    c.FillSoft([&](vec2 p) { return std::min(shackle(p), legs(p)) - 0.05f; }, Hex(0x10121A, 0.8f), 0.04f);
    c.Fill([&](vec2 p) { return std::min(shackle(p), legs(p)); },
           [](vec2 p, float) { return Mix(Hex(0xE6ECF4), Hex(0x7C8698), Clamp01(p.x * 1.2f + 0.5f)); }, Blend::Over,
           Rect::Around(vec2(0), 1.0f), 2);
    auto body = [](vec2 p) { return sdf::Box(p, vec2(0, 0.33f), vec2(0.6f, 0.48f), 0.14f); };
    c.FillSoft([&](vec2 p) { return body(p) - 0.06f; }, Hex(0x3A2200, 0.85f), 0.04f);
    c.Fill(body, VerticalGradient(-0.15f, 0.8f, Hex(0xFFDE6A), Hex(0xD08A00)), Blend::Over, Rect::Around(vec2(0), 1.0f), 2);
    // The keyhole spans y 0.15 to 0.57 and the fill box 0.1 to 0.7; a larger keyhole needs a
    // larger box, or it would be cut off.
    c.Fill([](vec2 p) { return std::min(sdf::Circle(p, vec2(0, 0.26f), 0.11f), sdf::Capsule(p, vec2(0, 0.3f), vec2(0, 0.52f), 0.05f)); },
           Solid(Hex(0x5A3600)), Blend::Over, Rect::Around(vec2(0, 0.4f), 0.3f), 2);
    return c.ToPicture();
}

}  // namespace

namespace make {

engine::Picture Star(bool full) {
    Canvas c(size::kStar, size::kStar);
    // Dividing by 1.12 makes the picture reach 1.12 units from its centre, which leaves a margin
    // around the star of size 0.98.
    c.SetView(vec2(size::kStar * 0.5f), size::kStar * 0.5f / 1.12f);
    if (full) c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0), 0.4f); }, Hex(0xFFD54A, 0.45f), 0.6f);
    DrawStar(c, vec2(0, 0.02f), 0.98f, full);
    return c.ToPicture();
}

engine::Picture BarFrame(int width, int height, const BarFrameLook& look) {
    Canvas c(width, height);
    const float h = height * 0.5f;
    // One unit is half the height, so y runs from -1 to 1 and x to width / height on either side:
    // a 400 by 40 bar reaches x = 10. The bar's proportions thus hold at any size.
    c.SetView(vec2(width * 0.5f, h), h);
    const vec2 half(width * 0.5f / h - 0.06f, 0.9f);
    c.FillSoft([&](vec2 p) { return sdf::Box(p, vec2(0, 0.05f), half, 0.9f); }, Hex(0x000000, look.shadowAlpha), 0.05f);
    c.Fill([&](vec2 p) { return sdf::Box(p, vec2(0), half, 0.9f); },
           VerticalGradient(-1, 1, look.rimTop, look.rimBottom), Blend::Over, {}, 2);
    // Insetting by 0.2 leaves a half height of 0.7, equal to the corner radius, so the ends stay
    // half circles. `troughLow` is the colour at the top, where y is smallest.
    c.Fill([&](vec2 p) { return sdf::Box(p, vec2(0), half - vec2(0.2f), 0.7f); },
           [&](vec2 p, float) {
               // The trough: dark, with its upper inside edge in shadow.
               return Mix(look.troughLow, look.troughHigh, Clamp01(p.y * 0.7f + 0.5f));
           },
           Blend::Over, {}, 2);
    return c.ToPicture();
}

engine::Picture StarBarFrame() {
    return BarFrame(size::kStarBarW, size::kStarBarH,
                    {Hex(0xFFF1C2), Hex(0xC9892A), Hex(0x140E2E, 0.95f), Hex(0x3A2E6A, 0.95f), 0.35f});
}

// `shade` gets the point together with the bar's half size, so that a pattern can follow the
// length of the bar. It must hold a callable, since calling an empty std::function throws.
engine::Picture BarFill(int width, int height, const std::function<Color(vec2 p, vec2 half)>& shade,
                        float shineAlpha) {
    Canvas c(width, height);
    const float h = height * 0.5f;
    c.SetView(vec2(width * 0.5f, h), h);
    // This must equal the trough in BarFrame: 0.06 + 0.2 = 0.26 off the half width, and 0.7 for
    // the half height. If only one of them changes, the fill no longer fits its frame.
    const vec2 half(width * 0.5f / h - 0.26f, 0.7f);
    c.Fill([&](vec2 p) { return sdf::Box(p, vec2(0), half, 0.7f); }, [&](vec2 p, float) { return shade(p, half); },
           Blend::Over, {}, 2);
    // The shine is a thin pill above the middle, from y = -0.48 to -0.16, and stops 0.3 short of
    // each end to stay clear of the round caps.
    c.Fill([&](vec2 p) { return sdf::Box(p, vec2(0, -0.32f), vec2(half.x - 0.3f, 0.16f), 0.16f); },
           Solid(Color{1, 1, 1, shineAlpha}), Blend::Over, {}, 2);
    return c.ToPicture();
}

engine::Picture StarBarFill() {
    return BarFill(
        size::kStarBarW, size::kStarBarH,
        [](vec2 p, vec2 half) {
            // Dividing by half.x maps the bar's ends to 0 and 1, so the yellow to orange run
            // always spans the full length; the second mix then lightens the top and darkens the
            // bottom.
            const Color across = Mix(Hex(0xFFE14A), Hex(0xFF8A1C), Clamp01(p.x / half.x * 0.5f + 0.5f));
            const float t = Clamp01(p.y * 0.7f + 0.5f);
            return Mix(Lighten(across, 0.35f), Darken(across, 0.15f), t);
        },
        0.45f);
}

engine::Picture Button(std::string_view color, bool pressed) {
    Canvas c(size::kButtonW, size::kButtonH);
    const float h = size::kButtonH * 0.5f;
    c.SetView(vec2(size::kButtonW * 0.5f, h), h);
    const vec2 half(size::kButtonW * 0.5f / h - 0.1f, 0.78f);
    // Growing the corner radius together with the size keeps the outlines parallel: grow 0.05
    // gives radius 0.55, and -0.1 gives 0.4. The shape sits 0.04 above the centre to leave room
    // for the shadow, whose outline reaches down to y = 0.86.
    auto shape = [&](vec2 p, float grow) { return sdf::Box(p, vec2(0, -0.04f), half + vec2(grow), 0.5f + grow); };
    DrawButton(c, shape, half.y, ButtonPalette(color), pressed, {});
    return c.ToPicture();
}

engine::Picture RoundButton(std::string_view color, bool pressed) {
    Canvas c(size::kRoundButton, size::kRoundButton);
    const float h = size::kRoundButton * 0.5f;
    c.SetView(vec2(h), h);
    auto shape = [](vec2 p, float grow) { return sdf::Circle(p, vec2(0, -0.04f), 0.8f + grow); };
    // The half height passed here is the circle's radius, so the gradient and gloss span the face
    // as they do on the wide button.
    DrawButton(c, shape, 0.8f, ButtonPalette(color), pressed, {});
    return c.ToPicture();
}

engine::Picture FramedPanel(int width, int height) {
    Canvas c(width, height);
    // The scale is fixed at 100 pixels a unit, unlike the other pictures here, so the rim, frame
    // and corners keep their pixel widths at any panel size.
    c.SetView(vec2(width * 0.5f, height * 0.5f), 100.0f);
    // Multiplying by 0.005 gives half the size in units: 800 by 600 gives 4 - 0.12 = 3.88 and 3 -
    // 0.14 = 2.86. The face is 0.3 smaller on each side, so the panel must be more than 84 pixels
    // wide and 88 high for `inner` to stay positive.
    const vec2 half(width * 0.005f - 0.12f, height * 0.005f - 0.14f);
    const vec2 inner = half - vec2(0.3f);
    const float pix = c.PixelSize();
    // Turns a signed distance into edge coverage over one pixel: 1 from half a pixel inside, 0.5
    // on the edge, 0 from half a pixel outside.
    auto cover = [pix](float d) { return Clamp01(0.5f - d / pix); };
    // One pass composes every layer: shadow, a gold rim, a thick violet frame with a highlight line, a dark
    // lip and the light face with a faint dot pattern and a soft shadow under the top edge.
    auto faceAt = [&](vec2 p, float d) {
        Color face = Mix(Hex(0xFDFBFF), Hex(0xE2D9FA), Clamp01((p.y + inner.y) / (2 * inner.y)));
        const vec2 cell = p * 6.0f;
        // The position within a cell of 1/6 unit, measured from the cell's centre, which puts one
        // dot in each cell. Flooring instead of truncating keeps the pattern regular across the
        // centre, where coordinates turn negative.
        const vec2 f = cell - vec2(static_cast<float>(FloorInt(cell.x)), static_cast<float>(FloorInt(cell.y))) - vec2(0.5f);
        face = Darken(face, 0.035f * Smooth(0.16f, 0.1f, glm::length(f)));
        // The shade is confined to the 0.15 units inside the face's edge. Its height factor is 1
        // at the top, 0.4 at the middle and 0 from 0.4 of the half height below it.
        return Darken(face, 0.2f * Smooth(-0.15f, 0.0f, d) * Clamp01(-p.y / inner.y + 0.4f));
    };
    // A constant distance of -1 counts every pixel as inside, which leaves all shapes and edges to
    // the colour function.
    c.Fill([](vec2) { return -1.0f; }, [&](vec2 p, float) {
        const float d = sdf::Box(p, vec2(0), inner, 0.26f);
        // This shortcut gives the same result as the full path only because the face is opaque and
        // its coverage is already 1 here. A translucent face would need the layers beneath it.
        if (d < -pix) return faceAt(p, d);  // most of the panel: nothing else shows there
        Color col = Alpha(Hex(0x000000), 0.45f * Smooth(0.1f, 0.0f, sdf::Box(p, vec2(0, 0.08f), half, 0.46f)));
        const float outer = sdf::Box(p, vec2(0), half, 0.46f);
        if (outer > pix) return col;
        const float t = Clamp01((p.y + half.y) / (2 * half.y));
        col = Over(col, Mix(Hex(0xFFE38A), Hex(0xC27A10), t), cover(outer));
        col = Over(col, Mix(Hex(0x8B78F0), Hex(0x3C2C9C), t), cover(sdf::Box(p, vec2(0), half - vec2(0.06f), 0.4f)));
        // The highlight line is drawn only from 50 pixels above the centre upwards, so it fades
        // out of the frame's lower part and the test is skipped for the rest.
        if (p.y < -0.5f)
            col = Over(col, Color{1, 1, 1, 0.35f}, cover(std::abs(sdf::Box(p, vec2(0), half - vec2(0.1f), 0.36f)) - 0.012f));
        col = Over(col, Hex(0x251A6A), cover(sdf::Box(p, vec2(0), inner + vec2(0.04f), 0.3f)));
        return d > pix ? col : Over(col, faceAt(p, d), cover(d));
    });
    return c.ToPicture();
}

engine::Picture Panel() { return FramedPanel(size::kPanelW, size::kPanelH); }

engine::Picture Toast() {
    Canvas c(size::kToastW, size::kToastH);
    const float h = size::kToastH * 0.5f;
    c.SetView(vec2(size::kToastW * 0.5f, h), h);
    // The corner radius used below equals this half height, 0.74, which makes the strip's ends
    // half circles.
    const vec2 half(size::kToastW * 0.5f / h - 0.14f, 0.74f);
    c.FillSoft([&](vec2 p) { return sdf::Box(p, vec2(0, 0.08f), half, 0.74f); }, Hex(0x000000, 0.35f), 0.1f);
    c.Fill([&](vec2 p) { return sdf::Box(p, vec2(0), half, 0.74f); },
           VerticalGradient(-half.y, half.y, Hex(0x2E2A52, 0.9f), Hex(0x16132E, 0.9f)), Blend::Over, {}, 2);
    c.Fill([&](vec2 p) { return std::abs(sdf::Box(p, vec2(0), half - vec2(0.05f), 0.69f)) - 0.025f; },
           Solid(Hex(0xB9A8FF, 0.6f)), Blend::Over, {}, 2);
    return c.ToPicture();
}

engine::Picture SmallIcon(std::string_view name) {
    // The lock has its own canvas and view, so it is handled before the shared one is set up. A
    // name that matches none of the tests below draws nothing and returns the canvas as it was
    // created.
    if (name == pic::kLock) return Lock();
    Canvas c(size::kSmallIcon, size::kSmallIcon);
    c.SetView(vec2(size::kSmallIcon * 0.5f), size::kSmallIcon * 0.5f / 1.12f);
    if (name == pic::kRuby) DrawRuby(c, vec2(0, -0.05f), 0.95f);
    if (name == pic::kHeart || name == pic::kHeartEmpty) DrawHeart(c, vec2(0), 0.92f, name == pic::kHeart);
    if (name == pic::kCoin) DrawCoin(c, vec2(0), 0.92f);
    return c.ToPicture();
}

}  // namespace make
}  // namespace art
