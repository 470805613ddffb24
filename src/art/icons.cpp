// Booster icons and the floating item pick-ups: one motif per effect, items inside a glossy bubble.
#include "art/makers.h"
#include "art/pictures.h"

namespace art {
namespace {

// Private to the icons; map.cpp has a kOutline of its own in another colour, so a change here
// leaves the map alone.
const Color kOutline = Hex(0x1A1030, 0.8f);

// The shape is worked out in units of `size` around `at`, and the distance is multiplied back by
// `size`, so outline and edge widths stay right at any scale. A flat rounded base and two puffs
// are merged smoothly.
void DrawCloud(Canvas& c, vec2 at, float size) {
    auto cloud = [&](vec2 p) {
        const vec2 q = (p - at) / size;
        float d = sdf::Box(q, vec2(0, 0.2f), vec2(0.85f, 0.22f), 0.22f);
        d = sdf::SmoothUnion(d, sdf::Circle(q, vec2(-0.38f, 0.0f), 0.38f), 0.1f);
        d = sdf::SmoothUnion(d, sdf::Circle(q, vec2(0.18f, -0.16f), 0.5f), 0.1f);
        return d * size;
    };
    c.FillSoft([&](vec2 p) { return cloud(p) - 0.08f * size; }, kOutline, 0.05f * size);
    c.Fill(cloud, VerticalGradient(at.y - 0.6f * size, at.y + 0.45f * size, Hex(0xFFFFFF), Hex(0xB8C4DA)), Blend::Over,
           Rect::Around(at, size * 1.2f), 2);
}

// A ball whose colour bands twist outward from its centre, over a slightly larger dark disc that
// serves as its outline.
void DrawMultiBall(Canvas& c, vec2 at, float r) {
    c.FillSoft([&](vec2 p) { return sdf::Circle(p, at, r * 1.06f); }, kOutline, 0.05f * r);
    c.Fill([&](vec2 p) { return sdf::Circle(p, at, r); },
           [&](vec2 p, float) {
               const vec2 q = (p - at) / r;
               // The angle becomes 0 to 1 around the ball, and the radius adds up to 0.35 of a
               // turn at the rim, which bends the straight sectors into a spiral.
               const float turns = (std::atan2(q.y, q.x) + kPi) / (2 * kPi) + glm::length(q) * 0.35f;
               const float f = turns * kNormalColors;
               const int i0 = FloorInt(f);
               // Each band keeps its colour for 85% of its width and blends into the next in the
               // rest: f = 2.5 is pure colour 2, while f = 2.95 is already mostly colour 3.
               const float t = Smooth(0.85f, 1.0f, f - static_cast<float>(i0));
               // The indices wrap at six. The bands meet without a seam where atan2 jumps from pi
               // to -pi only if kNormalColors is a multiple of six.
               return Mix(NormalBallColor(((i0 % 6) + 6) % 6), NormalBallColor(((i0 + 1) % 6 + 6) % 6), t);
           },
           Blend::Over, Rect::Around(at, r), 2);
    DrawShine(c, at, r, Blend::Atop);
}

// Picks the drawing by exact, case-sensitive name. An unmatched name draws nothing, so Item would
// return an empty bubble and BoosterIcon a bare shadow; a new effect needs its own branch here.
void DrawMotif(Canvas& c, std::string_view name, vec2 at, float size) {
    if (name == "Bomb") {
        DrawBomb(c, at + size * vec2(-0.12f, 0.14f), 0.74f * size);
    } else if (name == "RainBomb") {
        for (int i = 0; i < 3; ++i) {
            // The bombs stand at x = -0.5, 0 and 0.5, and i % 2 drops the middle one by 0.18. The
            // cloud's underside is near y = -0.04, above all three.
            const vec2 b = at + size * vec2(-0.5f + 0.5f * static_cast<float>(i), 0.38f + 0.18f * static_cast<float>(i % 2));
            DrawLitSphere(c, b, 0.2f * size, Hex(0x343845));
            c.FillSoft([&](vec2 p) { return sdf::Circle(p, b + size * vec2(0.1f, -0.2f), 0.03f * size); }, Hex(0xFFB02E),
                       0.06f * size, Blend::Add);
        }
        DrawCloud(c, at + size * vec2(0, -0.38f), 0.8f * size);
    } else if (name == "MultiColor") {
        DrawMultiBall(c, at, 0.8f * size);
        DrawSymbol(c, Symbol::Star, at, 0.3f * size, Hex(0x3A2060, 0.6f));
    } else if (name == "Color") {
        DrawDrop(c, at + size * vec2(0, 0.02f), 0.88f * size, Hex(0x3AA0FF), kOutline);
        // Atop confines the rainbow disc to the drop already painted, so the drop has to come
        // first. Hue takes only the fraction of its argument, so the negative values above the
        // centre wrap round.
        c.Fill([&](vec2 p) { return sdf::Circle(p, at + size * vec2(0.05f, 0.32f), 0.5f * size); },
               [&](vec2 p, float) { return Lighten(Hue((p.y - at.y) / size * 0.5f + (p.x - at.x) / size * 0.3f), 0.2f); },
               Blend::Atop, Rect::Around(at, size), 2);
    } else if (name == "Backward") {
        DrawRewind(c, at, 0.8f * size, Hex(0x3AD0FF), kOutline);
    } else if (name == "Arrow") {
        DrawPiercedRow(c, at, size, false);
    } else if (name == "Laser") {
        DrawPiercedRow(c, at, size, true);
    } else if (name == "Pause") {
        DrawPauseBars(c, at, 0.75f * size, Hex(0x5FE0A0), kOutline);
    } else if (name == "Coin") {
        DrawCoin(c, at, 0.8f * size);
    }
}

}  // namespace

namespace make {

engine::Picture BoosterIcon(int boosterID) {
    Canvas c(size::kIcon, size::kIcon);
    c.SetView(vec2(size::kIcon * 0.5f), size::kIcon * 0.5f);
    // The clamp keeps the index within 0 to 4: -1 gives the first booster and 9 the last. The
    // upper bound has to follow the table if boosters are added.
    const std::string_view name = kBoosterNames[static_cast<size_t>(std::clamp(boosterID, 0, 4))];
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0, 0.05f), 0.7f); }, Hex(0x000000, 0.25f), 0.25f);
    DrawMotif(c, name, vec2(0), 0.9f);
    return c.ToPicture();
}

engine::Picture Item(std::string_view itemName) {
    Canvas c(size::kItem, size::kItem);
    // One pixel less than half the width, so the bubble's smoothed edge at radius 1 is not cut off
    // by the picture's border.
    c.SetView(vec2(size::kItem * 0.5f), size::kItem * 0.5f - 1.0f);
    // A soap bubble: faint tinted fill, a brighter rim, the motif inside, gloss on top.
    c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0), 1.0f); },
           [](vec2 p, float) {
               const float r = glm::length(p);
               const Color tint = Mix(Hex(0xBFEFFF), Hex(0xF2C8FF), Clamp01(p.x * 0.5f + p.y * 0.5f + 0.5f));
               // The film has alpha 0.28 out to radius 0.7 and thickens to 0.78 at the edge, which
               // makes the rim without a separate ring.
               return Alpha(tint, 0.28f + 0.5f * Smooth(0.7f, 1.0f, r));
           },
           Blend::Over, Rect::Around(vec2(0), 1.0f), 2);
    // Drawn after the film and before the two highlights, so the gloss passes over the motif and
    // it seems to be inside.
    DrawMotif(c, itemName, vec2(0), 0.62f);
    // With y downward, angles from 1.1 pi to 1.45 pi lie at the upper left. The small dot that
    // follows sits opposite, at the lower right.
    c.Fill([](vec2 p) { return sdf::Arc(p, vec2(0), 0.82f, kPi * 1.1f, kPi * 1.45f) - 0.05f; }, Solid(Color{1, 1, 1, 0.75f}),
           Blend::Over, Rect::Around(vec2(0), 1.0f), 2);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0.55f, 0.5f), 0.05f); }, Color{1, 1, 1, 0.6f}, 0.05f);
    return c.ToPicture();
}

}  // namespace make
}  // namespace art
