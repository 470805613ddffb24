// Dialog pictures: the framed panels (the house panel of ui.cpp at the dialogs' own sizes, so the frame is
// never stretched), the crimson title ribbon, the round buttons' icons and the dimming behind dialogs.
#include <array>

#include "art/dialog_pictures.h"
#include "art/makers.h"

namespace art {
namespace {

// Draws the title ribbon, the overlay and the button icons from distance functions, negative
// inside a shape, painted in layers onto a Canvas whose y axis points down.
// ForEachDialogPictureMaker is the way in: it pairs each picture's name with a maker, and the two
// panels go straight to make::FramedPanel. Icon chooses shapes by name and passes them to Glyph,
// which lays down shadow, outline and paint in that order. Whatever is drawn later covers what
// came before, so the order of calls is part of each picture.
constexpr Color kOutline = Hex(0x2A1A3A, 0.95f);
constexpr Color kGlyphTop = Hex(0xFFFFFF);
constexpr Color kGlyphBottom = Hex(0xDCE4F4);
// Glyph swaps this grey pair in for the white one when its `on` flag is false.
constexpr Color kOffTop = Hex(0xC9C4D6);
constexpr Color kOffBottom = Hex(0x8E88A0);
constexpr Color kStrike = Hex(0xFF4A5A);

// The ribbon bends down toward its ends; shapes are drawn flat and moved along the bend.
vec2 Unbend(vec2 p) {
    // The shift grows with the square of x: nothing at the middle, 0.04 at x = 1.25 and 0.16 at x
    // = 2.5. Subtracting it from the sample point moves the drawn shape the other way, toward
    // larger y.
    const float u = p.x / 2.5f;
    return p - vec2(0, 0.16f * u * u);
}

engine::Picture Ribbon() {
    Canvas c(size::kDialogRibbonW, size::kDialogRibbonH);
    // One unit is half the height, 75 pixels, so the picture spans 3.2 units to each side and the
    // tails, ending at 3.1 plus a 0.06 rim, just fit.
    c.SetView(vec2(size::kDialogRibbonW * 0.5f, size::kDialogRibbonH * 0.5f), size::kDialogRibbonH * 0.5f);
    // `grow` is added to the half size and the corner radius together, so the rim keeps an even
    // width round the corners.
    auto band = [](vec2 p, float grow) { return sdf::Box(Unbend(p), vec2(0, -0.08f), vec2(2.45f, 0.42f) + vec2(grow), 0.12f + grow); };
    auto tail = [](vec2 p, float grow) {
        // Taking |x| mirrors one tail to both ends; the bend depends on x squared, so it is the
        // same on either side.
        const vec2 q = Unbend(vec2(std::abs(p.x), p.y));
        // The point at x = 2.76 between two at 3.1 cuts the notch. The inner edge at 1.95 lies
        // under the band, which reaches 2.45 and is painted later.
        static const std::array<vec2, 5> v = {vec2(1.95f, -0.12f), vec2(3.1f, -0.12f), vec2(2.76f, 0.24f),
                                              vec2(3.1f, 0.6f), vec2(1.95f, 0.6f)};
        return sdf::Polygon(q, v.data(), 5) - grow;
    };
    auto fold = [](vec2 p) {
        const vec2 q = Unbend(vec2(std::abs(p.x), p.y));
        // The dark triangle sits between the band's lower edge, y = 0.34, and the tail's, y = 0.6,
        // and reads as the cloth turning back behind the band.
        static const std::array<vec2, 3> v = {vec2(2.05f, 0.34f), vec2(2.45f, 0.34f), vec2(2.45f, 0.6f)};
        return sdf::Polygon(q, v.data(), 3);
    };
    // Band and tails are joined before the shadow is drawn; two separate translucent shadows would
    // darken where they overlap.
    auto all = [&](vec2 p) { return std::min(band(p, 0.06f), tail(p, 0.06f)); };
    c.FillSoft([&](vec2 p) { return all(p - vec2(0, 0.1f)); }, Hex(0x000000, 0.35f), 0.1f);
    // Back to front: gold tail, red tail 0.06 smaller so the gold shows as a rim, fold, then the
    // band in the same two steps. Painting the band earlier would let the tails' inner ends show
    // over it.
    c.Fill([&](vec2 p) { return tail(p, 0.06f); }, VerticalGradient(-0.2f, 0.8f, Hex(0xFFE38A), Hex(0xC27A10)), Blend::Over, {}, 2);
    c.Fill([&](vec2 p) { return tail(p, 0.0f); }, VerticalGradient(-0.2f, 0.8f, Hex(0xC41E44), Hex(0x7A0A26)), Blend::Over, {}, 2);
    c.Fill(fold, Solid(Hex(0x4A0418)), Blend::Over, {}, 2);
    c.Fill([&](vec2 p) { return band(p, 0.06f); }, VerticalGradient(-0.6f, 0.5f, Hex(0xFFF1B0), Hex(0xC9841A)), Blend::Over, {}, 2);
    // The shading uses the unbent y so that it follows the curve: the band's top at -0.5 gives 0,
    // its bottom at 0.34 gives 1.
    c.Fill([&](vec2 p) { return band(p, 0.0f); },
           [](vec2 p, float) { return Mix(Hex(0xFF6A86), Hex(0xC0163E), Clamp01((Unbend(p).y + 0.5f) / 0.84f)); },
           Blend::Over, {}, 2);
    // A soft shine along the upper half and a bright line under the top edge.
    c.Fill([&](vec2 p) { return std::max(band(p, -0.08f), Unbend(p).y + 0.1f); }, Solid(Color{1, 1, 1, 0.16f}),
           Blend::Over, {}, 2);
    // The line is 0.05 thick, centred 0.12 below the band's top edge. Past |x| = 2.3 the steep
    // extra term makes the distance positive almost at once, which ends the line before the band's
    // rounded corners.
    c.Fill([&](vec2 p) { return std::abs(Unbend(p).y + 0.38f) - 0.025f + std::max(0.0f, std::abs(p.x) - 2.3f) * 10; },
           Solid(Color{1, 1, 1, 0.45f}), Blend::Over, {}, 2);
    return c.ToPicture();
}

engine::Picture Overlay() {
    Canvas c(size::kDialogOverlayW, size::kDialogOverlayH);
    c.SetView(vec2(size::kDialogOverlayW * 0.5f, size::kDialogOverlayH * 0.5f), size::kDialogOverlayW * 0.5f);
    const float aspect = static_cast<float>(size::kDialogOverlayH) / size::kDialogOverlayW;
    // A constant negative distance counts every pixel as inside, so the colour function covers the
    // whole picture.
    c.Fill([](vec2) { return -1.0f; }, [&](vec2 p, float) {
        // Dividing y by the aspect makes the fade an ellipse fitted to the picture: r is 1 at the
        // middle of each edge and about 1.41 in the corners. Alpha therefore climbs from 0.58 in
        // the centre to 0.84 in the corners.
        const float r = glm::length(vec2(p.x, p.y / aspect));
        return Hex(0x0A0614, 0.58f + 0.26f * Smooth(0.35f, 1.35f, r));
    });
    return c.ToPicture(true);
}

// A glyph with its outline and a small drop shadow; `paint` colours the glyph itself.
template <class Shape, class Paint>
void Glyph(Canvas& c, Shape&& shape, Paint&& paint) {
    // Subtracting 0.11 from a distance grows the shape by that much, so the shadow matches the
    // outlined glyph and not the bare one.
    c.FillSoft([&](vec2 p) { return shape(p - vec2(0, 0.09f)) - 0.11f; }, Hex(0x000000, 0.3f), 0.06f);
    c.Fill([&](vec2 p) { return shape(p) - 0.11f; }, Solid(kOutline), Blend::Over, {}, 2);
    c.Fill(shape, paint, Blend::Over, {}, 2);
}

template <class Shape>
void Glyph(Canvas& c, Shape&& shape, bool on = true) {
    // A gradient as third argument selects the overload above, so this does not call itself; a
    // plain bool selects this one as the more specialised template.
    Glyph(c, shape, VerticalGradient(-0.9f, 0.9f, on ? kGlyphTop : kOffTop, on ? kGlyphBottom : kOffBottom));
}

// A red stroke over a switched-off icon.
void Strike(Canvas& c, vec2 a, vec2 b) {
    // Going through Glyph gives the stroke its own dark outline, which keeps the red apart from
    // the grey icon beneath.
    Glyph(c, [&](vec2 p) { return sdf::Capsule(p, a, b, 0.1f); }, Solid(kStrike));
}

// Distance to a loudspeaker facing right: a small box overlapping the narrow end of a cone, both
// 0.22 high to each side. It sits left of the origin, and callers shift it to make room for waves
// or a cross.
float Speaker(vec2 p) {
    static const std::array<vec2, 4> cone = {vec2(-0.44f, -0.22f), vec2(0.0f, -0.6f), vec2(0.0f, 0.6f), vec2(-0.44f, 0.22f)};
    return std::min(sdf::Box(p, vec2(-0.58f, 0), vec2(0.16f, 0.22f), 0.05f), sdf::Polygon(p, cone.data(), 4) - 0.04f);
}

// Distance to two joined notes. Each stem starts at the right side of its head and ends inside the
// slanted beam, so the union shows no gaps.
float Notes(vec2 p) {
    static const std::array<vec2, 4> beam = {vec2(-0.3f, -0.48f), vec2(0.74f, -0.7f), vec2(0.74f, -0.46f), vec2(-0.3f, -0.24f)};
    float d = std::min(sdf::Ellipse(p, vec2(-0.5f, 0.5f), vec2(0.27f, 0.2f)), sdf::Ellipse(p, vec2(0.44f, 0.3f), vec2(0.27f, 0.2f)));
    d = std::min(d, sdf::Capsule(p, vec2(-0.27f, 0.46f), vec2(-0.27f, -0.4f), 0.07f));
    d = std::min(d, sdf::Capsule(p, vec2(0.67f, 0.26f), vec2(0.67f, -0.62f), 0.07f));
    return std::min(d, sdf::Polygon(p, beam.data(), 4));
}

// Names are compared one by one; a name that matches no branch gives an empty picture, so a new
// entry in kDialogIconNames needs a branch here too.
engine::Picture Icon(std::string_view name) {
    Canvas c(size::kDialogIcon, size::kDialogIcon);
    // Dividing by 1.15 lets the view reach 1.15 units each way, which leaves room for the 0.11
    // outline and the shadow round glyphs that extend to about 0.9.
    c.SetView(vec2(size::kDialogIcon * 0.5f), size::kDialogIcon * 0.5f / 1.15f);
    if (name == "Pause") {
        DrawPauseBars(c, vec2(0), 0.72f, kGlyphBottom, kOutline);
    } else if (name == "Resume") {
        // The corners average to x = -0.02, so the triangle's weight is centred although its tip
        // reaches further right than its base does left.
        static const std::array<vec2, 3> v = {vec2(-0.38f, -0.62f), vec2(0.7f, 0.0f), vec2(-0.38f, 0.62f)};
        Glyph(c, [](vec2 p) { return sdf::Polygon(p, v.data(), 3) - 0.08f; });
    } else if (name == "Replay") {
        // A loop turning clockwise on screen, its head at the upper left pointing into the gap.
        const vec2 centre(0, 0.06f);
        // With y down, growing angles turn clockwise. The arc runs from -0.75 to 3.9 radians,
        // leaving a gap of about 1.63 for the arrow head.
        const float r = 0.5f, a1 = 3.9f;
        const vec2 radial(std::cos(a1), std::sin(a1));
        // The radial direction turned a quarter, which is the way the arc is heading at its end;
        // the head's tip goes 0.36 along it and its base spreads 0.3 to each side.
        const vec2 along(-radial.y, radial.x);
        const vec2 end = centre + r * radial;
        const std::array<vec2, 3> head = {end + along * 0.36f, end - along * 0.06f + radial * 0.3f,
                                          end - along * 0.06f - radial * 0.3f};
        Glyph(c, [&](vec2 p) {
            return std::min(sdf::Arc(p, centre, r, -0.75f, a1) - 0.13f, sdf::Polygon(p, head.data(), 3) - 0.03f);
        });
    } else if (name == "Map") {
        // Top and bottom edges zigzag together, so the sheet is 1.2 high at every fold line.
        static const std::array<vec2, 8> sheet = {vec2(-0.82f, -0.5f), vec2(-0.27f, -0.66f), vec2(0.27f, -0.5f),
                                                  vec2(0.82f, -0.66f), vec2(0.82f, 0.54f),   vec2(0.27f, 0.7f),
                                                  vec2(-0.27f, 0.54f), vec2(-0.82f, 0.7f)};
        Glyph(c, [](vec2 p) { return sdf::Polygon(p, sheet.data(), 8) - 0.03f; }, [](vec2 p, float) {
            // Every other fold faces away from the light.
            const int strip = FloorInt((p.x + 0.82f) / (1.64f / 3));
            // Strips are 0.547 wide: x = 0 gives 0.82 / 0.547 = 1.5, hence strip 1, the middle
            // one, which is darkened.
            const Color base = Mix(kGlyphTop, kGlyphBottom, Clamp01(p.y * 0.5f + 0.5f));
            return strip == 1 ? Darken(base, 0.16f) : base;
        });
        // The pin: a red drop with a white centre.
        static const std::array<vec2, 3> tip = {vec2(-0.2f, -0.08f), vec2(0.2f, -0.08f), vec2(0.0f, 0.34f)};
        // The triangle's upper corners lie inside the circle, so the two merge into a drop; a
        // second Glyph call outlines it against the sheet.
        Glyph(c, [](vec2 p) { return std::min(sdf::Circle(p, vec2(0, -0.16f), 0.24f), sdf::Polygon(p, tip.data(), 3)); },
              VerticalGradient(-0.4f, 0.34f, Hex(0xFF7A7A), Hex(0xD0202E)));
        c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0, -0.16f), 0.09f); }, Solid(kGlyphTop), Blend::Over, {}, 2);
    } else if (name == "Close") {
        Glyph(c, [](vec2 p) {
            return std::min(sdf::Capsule(p, vec2(-0.46f, -0.46f), vec2(0.46f, 0.46f), 0.17f),
                            sdf::Capsule(p, vec2(0.46f, -0.46f), vec2(-0.46f, 0.46f), 0.17f));
        });
    } else if (name == "SoundOn") {
        Glyph(c, [](vec2 p) {
            const float waves = std::min(sdf::Arc(p, vec2(0.02f, 0), 0.36f, -0.85f, 0.85f),
                                         sdf::Arc(p, vec2(0.02f, 0), 0.66f, -0.85f, 0.85f)) - 0.085f;
            return std::min(Speaker(p - vec2(-0.1f, 0)), waves);
        });
    } else if (name == "SoundOff") {
        // The speaker moves further left than in SoundOn, to -0.16, because the cross needs the
        // space from about 0.21 to 0.87.
        Glyph(c, [](vec2 p) { return Speaker(p - vec2(-0.16f, 0)); }, false);
        Glyph(c, [](vec2 p) {
            return std::min(sdf::Capsule(p, vec2(0.3f, -0.24f), vec2(0.78f, 0.24f), 0.09f),
                            sdf::Capsule(p, vec2(0.78f, -0.24f), vec2(0.3f, 0.24f), 0.09f));
        }, Solid(kStrike));
    } else if (name == "Next") {
        // Two arrow heads pointing onward.
        static const std::array<vec2, 3> a = {vec2(-0.7f, -0.56f), vec2(0.02f, 0.0f), vec2(-0.7f, 0.56f)};
        static const std::array<vec2, 3> b = {vec2(-0.06f, -0.56f), vec2(0.66f, 0.0f), vec2(-0.06f, 0.56f)};
        // The first head's tip passes the second's base by 0.08, so both join into one shape under
        // a single outline.
        Glyph(c, [](vec2 p) { return std::min(sdf::Polygon(p, a.data(), 3), sdf::Polygon(p, b.data(), 3)) - 0.07f; });
    } else if (name == "MoreGames") {
        // Four tiles, one of them a ball.
        Glyph(c, [](vec2 p) {
            // The tiles stand 0.16 apart, less than two outlines of 0.11, so the dark border
            // closes the gaps between them.
            float d = sdf::Box(p, vec2(-0.34f, 0.34f), vec2(0.26f, 0.26f), 0.08f);
            d = std::min(d, sdf::Box(p, vec2(0.34f, -0.34f), vec2(0.26f, 0.26f), 0.08f));
            d = std::min(d, sdf::Box(p, vec2(-0.34f, -0.34f), vec2(0.26f, 0.26f), 0.08f));
            return std::min(d, sdf::Circle(p, vec2(0.34f, 0.34f), 0.28f));
        });
    } else if (name == "Fullscreen" || name == "Windowed") {
        // Four corner brackets, pointing out (to full screen) or in (back to a window).
        const bool out = name == "Fullscreen";
        Glyph(c, [out](vec2 p) {
            float d = 1e9f;
            for (float sx : {-1.0f, 1.0f})
                for (float sy : {-1.0f, 1.0f}) {
                    // The sign of `reach` turns the bracket: going out, arms run from 0.62 back to
                    // 0.28; going in, from 0.22 out to 0.56.
                    const vec2 corner = out ? vec2(sx * 0.62f, sy * 0.62f) : vec2(sx * 0.22f, sy * 0.22f);
                    const float reach = out ? -0.34f : 0.34f;
                    d = std::min(d, sdf::Capsule(p, corner, corner + vec2(sx * reach, 0), 0.1f));
                    d = std::min(d, sdf::Capsule(p, corner, corner + vec2(0, sy * reach), 0.1f));
                }
            return d;
        });
    } else if (name == "AimOn" || name == "AimOff") {
        // The aim guide: a dotted line rising from the lower left to a ring where the shot slides in.
        const bool on = name == "AimOn";
        Glyph(c, [](vec2 p) {
            float d = sdf::Ring(p, vec2(0.38f, 0.38f), 0.3f, 0.09f);
            for (int i = 0; i < 4; ++i) {
                // Dividing by 4 stops t at 0.75, with the last dot near the origin; a dot at t =
                // 1, (0.22, 0.22), would run into the ring.
                const float t = static_cast<float>(i) / 4.0f;
                d = std::min(d, sdf::Circle(p, vec2(-0.72f, -0.72f) + vec2(0.94f, 0.94f) * t, 0.1f));
            }
            return d;
        }, on);
        // The dots lie on the x = y diagonal, so the stroke takes the other one; along the same
        // line it would hide them.
        if (!on) Strike(c, vec2(-0.72f, 0.72f), vec2(0.72f, -0.72f));
    } else if (name == "MusicOn") {
        Glyph(c, Notes);
    } else if (name == "MusicOff") {
        Glyph(c, Notes, false);
        Strike(c, vec2(-0.72f, -0.72f), vec2(0.72f, 0.72f));
    }
    return c.ToPicture();
}

}  // namespace

std::string DialogIconName(std::string_view icon) { return "dialog/icon/" + std::string(icon); }

void ForEachDialogPictureMaker(const std::function<void(std::string, engine::PictureLibrary::Maker)>& add) {
    add(std::string(pic::kDialogPanelTall), [] { return make::FramedPanel(size::kDialogPanelW, size::kDialogPanelTallH); });
    add(std::string(pic::kDialogPanelWide), [] { return make::FramedPanel(size::kDialogPanelW, size::kDialogPanelWideH); });
    add(std::string(pic::kDialogRibbon), Ribbon);
    add(std::string(pic::kDialogOverlay), Overlay);
    // The view is captured by value and points into a string literal, so the maker stays valid
    // after the loop has ended.
    for (std::string_view icon : kDialogIconNames) add(DialogIconName(icon), [icon] { return Icon(icon); });
}

}  // namespace art
