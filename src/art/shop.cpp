// Shop pictures: the panel and its tabs, the row card, the booster scenes (each booster shown at work on a
// short chain), the ruby packs from a handful to a chest, the no-ads sign, the continue offer's heart and
// clock, the video icon and the test-mode purchase sheet. Drawing units: y points down, as on every canvas.
#include <array>
#include <vector>

#include "art/makers.h"
#include "art/pictures.h"
#include "art/shop_pictures.h"

namespace art {
namespace {

constexpr Color kInkLine = Hex(0x1A1030, 0.85f);
// Indexed by tab number in ShopTabPictureName, so the order here must match the tab numbers that
// Tab draws.
constexpr std::array<std::string_view, kShopTabCount> kTabNames = {"Boosters", "Rubies"};

// Paints the shape grown by `width` in the outline colour, then the shape itself on top, so the
// line lies wholly outside the shape and needs that much room around it. A translucent paint would
// let the outline colour show through.
template <class Sdf, class Paint>
void Outlined(Canvas& c, Sdf&& shape, Paint&& paint, float width, Color outline = kInkLine) {
    c.Fill([&](vec2 p) { return shape(p) - width; }, Solid(outline), Blend::Over, {}, 2);
    c.Fill(shape, paint, Blend::Over, {}, 2);
}

// A canvas whose drawing units put the picture's half height at 1.
Canvas HalfHeightCanvas(int w, int h) {
    // A 300 x 200 picture spans -1.5 to 1.5 across and -1 to 1 down, so sizes given in these units
    // follow the height, and only the horizontal extent depends on the aspect ratio.
    Canvas c(w, h);
    c.SetView(vec2(w * 0.5f, h * 0.5f), h * 0.5f);
    return c;
}

// ---- panel pieces ----

engine::Picture Tab(int tab, bool selected) {
    Canvas c = HalfHeightCanvas(size::kShopTabW, size::kShopTabH);
    // Half the width in drawing units, less a margin of 0.06 so that the side edges are not cut
    // off by the picture's border.
    const float halfW = size::kShopTabW * 0.5f / (size::kShopTabH * 0.5f) - 0.06f;
    // Rounded at the top, square at the bottom where it meets the content.
    auto shape = [halfW](vec2 p, float grow) {
        // The union of a rounded box from y = -0.90 to 0.82 and a square one from -0.05 to 0.95;
        // the second covers the first one's lower corners. A negative `grow` insets both, and the
        // first box's corner radius shrinks with it so the rim keeps its width round the curve.
        return std::min(sdf::Box(p, vec2(0, -0.04f), vec2(halfW, 0.86f) + vec2(grow), 0.42f + grow),
                        sdf::Box(p, vec2(0, 0.45f), vec2(halfW, 0.5f) + vec2(grow), 0.0f));
    };
    const Color rimTop = selected ? Hex(0xFFF1B0) : Hex(0x9C8CF0);
    const Color rimBottom = selected ? Hex(0xC9841A) : Hex(0x3C2C9C);
    const Color faceTop = selected ? Hex(0xFFD95C) : Hex(0x7868D8);
    const Color faceBottom = selected ? Hex(0xF59A0A) : Hex(0x4B3AAE);
    // The rim is the whole shape; the face inset by 0.08 goes over it and leaves only the border
    // visible.
    c.Fill([&](vec2 p) { return shape(p, 0.0f); }, VerticalGradient(-0.9f, 1.0f, rimTop, rimBottom), Blend::Over, {}, 2);
    c.Fill([&](vec2 p) { return shape(p, -0.08f); }, VerticalGradient(-0.9f, 1.0f, faceTop, faceBottom), Blend::Over, {}, 2);
    // A gloss over the upper half.
    c.Fill([&](vec2 p) { return std::max(shape(p, -0.14f), p.y + 0.05f); }, Solid(Color{1, 1, 1, selected ? 0.28f : 0.14f}),
           Blend::Over, {}, 2);
    // Measured from the left edge, so the icon stays near that end if the tab's proportions
    // change.
    const vec2 icon(-halfW + 0.78f, 0.04f);
    if (tab == 0) {
        DrawBomb(c, icon, 0.5f);
    } else {
        DrawRuby(c, icon + vec2(0, 0.04f), 0.55f);
    }
    // Comes after the icon so that the icon is dimmed together with the face. Atop leaves the
    // alpha as it is, so the tab's soft edge does not thicken.
    if (!selected) c.Fill([&](vec2 p) { return shape(p, -0.08f); }, Solid(Hex(0x2A1F6E, 0.22f)), Blend::Atop, {}, 1);
    return c.ToPicture();
}

// Stacks a pale full-size card, a slightly shorter face and an outline, with the shading worked
// out per pixel in the face's paint.
engine::Picture Row() {
    Canvas c = HalfHeightCanvas(size::kShopRowW, size::kShopRowH);
    const vec2 half(size::kShopRowW * 0.5f / (size::kShopRowH * 0.5f) - 0.05f, 0.92f);
    auto card = [&](vec2 p) { return sdf::Box(p, vec2(0), half, 0.3f); };
    c.Fill(card, Solid(Hex(0xFFFFFF, 0.9f)), Blend::Over, {}, 2);  // the light lip below
    // The face is 0.04 less in half height and shifted up by 0.04, so it runs from -0.92 to 0.84.
    // The top edges coincide and 0.08 of the card beneath shows as the lip.
    c.Fill([&](vec2 p) { return sdf::Box(p, vec2(0, -0.04f), half - vec2(0, 0.04f), 0.3f); },
           [&](vec2 p, float d) {
               Color face = Mix(Hex(0xE4DAFF), Hex(0xF3EEFF), Clamp01((p.y + half.y) / (2 * half.y)));
               // An inner shadow: full at the edge, gone 0.18 inside it. The second factor limits
               // it to the upper part, with full strength above y = -0.64 and none below about
               // 0.28.
               return Darken(face, 0.18f * Smooth(-0.18f, 0.0f, d) * Clamp01(-p.y / half.y + 0.3f));
           },
           Blend::Over, {}, 2);
    c.Fill([&](vec2 p) { return std::abs(card(p)) - 0.025f; }, Solid(Hex(0xB7A8EE)), Blend::Over, {}, 2);
    return c.ToPicture();
}

// A pill: the corner radius equals the half height, which makes the ends semicircles. Each inner
// layer reduces the half size and the radius by the same amount, such as 0.9 - 0.09 = 0.81, so the
// border is even all round.
engine::Picture Balance() {
    Canvas c = HalfHeightCanvas(size::kShopBalanceW, size::kShopBalanceH);
    const vec2 half(size::kShopBalanceW * 0.5f / (size::kShopBalanceH * 0.5f) - 0.06f, 0.9f);
    c.Fill([&](vec2 p) { return sdf::Box(p, vec2(0), half, 0.9f); }, Solid(Hex(0xFFE38A)), Blend::Over, {}, 2);
    c.Fill([&](vec2 p) { return sdf::Box(p, vec2(0), half - vec2(0.09f), 0.81f); },
           VerticalGradient(-0.9f, 0.9f, Hex(0x2C1F72), Hex(0x4A39B0)), Blend::Over, {}, 2);
    c.Fill([&](vec2 p) { return std::max(sdf::Box(p, vec2(0), half - vec2(0.2f), 0.7f), p.y + 0.1f); },
           Solid(Color{1, 1, 1, 0.1f}), Blend::Over, {}, 2);
    return c.ToPicture();
}

// ---- the booster scenes ----

// The little board every booster scene sits on: a dark rounded window with a groove the balls roll in.
void Board(Canvas& c, float grooveY) {
    // Reaches almost to the picture's edges, so a scene can place balls close to the sides.
    const vec2 half(size::kShopPictureW * 0.5f / (size::kShopPictureH * 0.5f) - 0.04f, 0.96f);
    c.Fill([&](vec2 p) { return sdf::Box(p, vec2(0), half, 0.22f); },
           VerticalGradient(-1, 1, Hex(0x3A2F7A), Hex(0x1C1540)), Blend::Over, {}, 2);
    c.Fill([&](vec2 p) { return std::abs(sdf::Box(p, vec2(0), half, 0.22f)) - 0.03f; }, Solid(Hex(0x8B78F0)),
           Blend::Over, {}, 2);
    // The larger of the two distances intersects a band 0.4 high with the slightly inset window,
    // so the groove never paints over the frame. Balls of radius 0.23 stand a little proud of it.
    c.Fill([&](vec2 p) { return std::max(std::abs(p.y - grooveY) - 0.2f, sdf::Box(p, vec2(0), half - vec2(0.04f), 0.2f)); },
           Solid(Hex(0x120C2C, 0.75f)), Blend::Over, {}, 2);
}

// The shadow must go first because the sphere covers most of it. Its offset and blur are fixed
// rather than scaled by r, so they look stronger on small balls.
void Ball(Canvas& c, vec2 at, float r, int colorIndex) {
    c.FillSoft([&](vec2 p) { return sdf::Circle(p, at + vec2(0.03f, 0.05f), r); }, Hex(0x000000, 0.35f), 0.05f);
    DrawLitSphere(c, at, r, NormalBallColor(colorIndex));
}

// Builds from the back forwards: additive glow, orange star, yellow star, white core. The sizes
// are fractions of r, so the burst scales as a whole.
void Burst(Canvas& c, vec2 at, float r) {
    const std::vector<vec2> outer = StarPoints(at, r, r * 0.55f, 9, 0.2f);
    // Nine tips are 40 degrees apart, and the extra 0.3 radians turns this star by about 17, so
    // its tips fall near the notches of the outer one.
    const std::vector<vec2> inner = StarPoints(at, r * 0.66f, r * 0.36f, 9, 0.5f);
    c.FillSoft([&](vec2 p) { return sdf::Circle(p, at, r * 0.7f); }, Hex(0xFFB020, 0.6f), r * 0.6f, Blend::Add);
    c.Fill([&](vec2 p) { return sdf::Polygon(p, outer); }, Solid(Hex(0xFF6A1A)), Blend::Over, {}, 2);
    c.Fill([&](vec2 p) { return sdf::Polygon(p, inner); }, Solid(Hex(0xFFE070)), Blend::Over, {}, 2);
    c.FillSoft([&](vec2 p) { return sdf::Circle(p, at, r * 0.2f); }, Hex(0xFFFFFF), r * 0.15f);
}

// The inner radius of a fifth makes the four rays thin, and without rotation they point straight
// up, down, left and right.
void Sparkle(Canvas& c, vec2 at, float r, Color color = Hex(0xFFFFFF)) {
    const std::vector<vec2> star = StarPoints(at, r, r * 0.2f, 4);
    c.Fill([&](vec2 p) { return sdf::Polygon(p, star); }, Solid(color), Blend::Over, {}, 2);
}

// A ball striped with every colour, as the multi-colour ball is.
void RainbowBall(Canvas& c, vec2 at, float r) {
    c.FillSoft([&](vec2 p) { return sdf::Circle(p, at, r); }, Hex(0xFFFFFF, 0.5f), r * 0.5f, Blend::Add);
    c.Fill([&](vec2 p) { return sdf::Circle(p, at, r); },
           [&](vec2 p, float) {
               const vec2 q = (p - at) / r;
               // Maps the angle to 0..1 of a turn, starting at the left. An angle of exactly pi
               // gives 1, which the modulo below wraps to the first colour instead of running past
               // the last.
               const float turns = (std::atan2(q.y, q.x) + kPi) / (2 * kPi);
               const int i = FloorInt(turns * kNormalColors) % kNormalColors;
               const Color base = NormalBallColor(i);
               // Lighter towards the upper left and darker towards the lower right, which keeps
               // the ball round despite its flat sectors.
               return Mix(Lighten(base, 0.35f), Darken(base, 0.25f), Clamp01(q.x * 0.3f + q.y * 0.4f + 0.5f));
           },
           Blend::Over, {}, 3);
    // Atop confines the shine to what is already drawn.
    DrawShine(c, at, r, Blend::Atop);
}

// A falling thing's streak: a tail that fades from `from` to `to`.
void Streak(Canvas& c, vec2 from, vec2 to, float width) {
    c.Fill([&](vec2 p) { return sdf::Capsule(p, from, to, width); },
           [&](vec2 p, float) {
               const vec2 d = to - from;
               // The position along the streak, 0 at `from` and 1 at `to`, where the alpha reaches
               // 0.5. The ends must differ, since the squared length is the divisor. Callers put
               // `to` at the moving thing and draw that thing afterwards, over the bright end.
               const float t = Clamp01(glm::dot(p - from, d) / glm::dot(d, d));
               return Color{1, 1, 1, 0.5f * t};
           },
           Blend::Over, {}, 2);
}

// Draws the board first and then one scene from back to front; the order of the calls decides what
// covers what. An unknown id gives the bare board.
engine::Picture BoosterScene(int boosterID) {
    Canvas c = HalfHeightCanvas(size::kShopPictureW, size::kShopPictureH);
    constexpr float r = 0.23f;
    constexpr float y = 0.52f;
    // Centres `count` balls on x = 0: with 5 balls at step 0.5 the centres run from -1 to 1. The
    // step must be at least the ball's diameter, or neighbours overlap.
    auto chainX = [](int i, int count, float step) { return (static_cast<float>(i) - (count - 1) * 0.5f) * step; };
    Board(c, y);
    switch (boosterID) {
        case 0: {  // bomb rain: a cloud drops bombs on the chain
            for (int i = 0; i < 5; ++i) Ball(c, vec2(chainX(i, 5, 0.5f), y), r, (i * 2) % kNormalColors);
            for (const vec2 b : {vec2(-0.55f, -0.02f), vec2(0.5f, -0.12f)}) {
                // Starts high enough to begin behind the cloud, which is drawn last, and ends
                // under the bomb.
                Streak(c, b - vec2(0, 0.42f), b - vec2(0, 0.12f), 0.07f);
                DrawBomb(c, b, 0.2f);
            }
            const vec2 cloud(-0.02f, -0.62f);
            auto puff = [&](vec2 p) {
                float d = sdf::Box(p, cloud + vec2(0, 0.06f), vec2(0.78f, 0.12f), 0.12f);
                // Each smooth union rounds the crease where a puff meets the flat base. With a
                // radius of 0.08 the surface swells by up to 0.02 where both distances are equal.
                d = sdf::SmoothUnion(d, sdf::Circle(p, cloud + vec2(-0.34f, -0.04f), 0.2f), 0.08f);
                d = sdf::SmoothUnion(d, sdf::Circle(p, cloud + vec2(0.16f, -0.08f), 0.26f), 0.08f);
                return d;
            };
            Outlined(c, puff, VerticalGradient(-0.95f, -0.45f, Hex(0xFFFFFF), Hex(0xB8C4DA)), 0.05f);
            break;
        }
        case 1: {  // bomb: the shot blasts the balls it hits
            for (int i = 0; i < 5; ++i)
                if (i != 2) Ball(c, vec2(chainX(i, 5, 0.5f), y), r, (i + 1) % kNormalColors);
            Burst(c, vec2(0, y), 0.5f);
            // The bright end lies about 0.17 from the bomb's centre, inside the 0.24 passed as its
            // size, so the trail seems to come out from behind it.
            Streak(c, vec2(0.95f, -0.8f), vec2(0.6f, -0.3f), 0.07f);
            DrawBomb(c, vec2(0.5f, -0.16f), 0.24f);
            break;
        }
        case 2: {  // multi-colour: the shot matches whatever it meets
            for (int i = 0; i < 5; ++i)
                if (i != 2) Ball(c, vec2(chainX(i, 5, 0.5f), y), r, i);
            // Fills the gap left at i = 2, slightly larger than its neighbours so that it stands
            // out. The shot above it is larger still.
            RainbowBall(c, vec2(0, y), r * 1.05f);
            Streak(c, vec2(0, -0.95f), vec2(0, -0.55f), 0.1f);
            RainbowBall(c, vec2(0, -0.3f), r * 1.25f);
            for (const vec2 s : {vec2(-0.5f, -0.5f), vec2(0.52f, -0.25f), vec2(0.32f, -0.72f)}) Sparkle(c, s, 0.12f);
            break;
        }
        case 3: {  // colour: the balls around the hit take the shot's colour
            // Seven balls at step 0.37 span -1.11 to 1.11, so the radius drops to 0.18 to keep a
            // diameter of 0.36 within the step.
            constexpr float small = 0.18f;
            const int others[] = {3, 4, 0, 5, 2};
            for (int i = 0; i < 7; ++i) {
                const vec2 at(chainX(i, 7, 0.37f), y);
                // The five middle balls take colour 1, the colour also used for the shot and its
                // ring below; change all of them together.
                const bool painted = i >= 1 && i <= 5;
                if (painted)
                    c.FillSoft([&](vec2 p) { return sdf::Circle(p, at, small); }, Hex(0x7CFFB0, 0.55f), 0.12f, Blend::Add);
                Ball(c, at, small, painted ? 1 : others[i == 0 ? 0 : 1]);
            }
            // The painting ball, in the colour it gives, with a ring of paint around it.
            const vec2 shot(0, -0.28f);
            Streak(c, vec2(0, -0.95f), shot - vec2(0, 0.2f), 0.1f);
            // The ring covers radii 0.32 to 0.40, which leaves a gap around the ball of radius
            // 0.26 drawn next.
            c.Fill([&](vec2 p) { return sdf::Ring(p, shot, 0.36f, 0.04f); }, Solid(Alpha(NormalBallColor(1), 0.8f)),
                   Blend::Over, {}, 2);
            Ball(c, shot, 0.26f, 1);
            for (const vec2 s : {vec2(-0.62f, 0.02f), vec2(0.62f, 0.02f), vec2(0.0f, 0.14f)}) Sparkle(c, s, 0.1f, Hex(0xC8FFE0));
            break;
        }
        case 4: {  // backward: the chain is pushed away from the hole
            // Its left edge is at 0.71. The last ball below is centred at 0.33 and ends at 0.56,
            // so the chain visibly stops short of the hole.
            const vec2 hole(0.98f, y);
            c.Fill([&](vec2 p) { return sdf::Circle(p, hole, 0.27f); }, Solid(Hex(0x05030C)), Blend::Over, {}, 2);
            c.Fill([&](vec2 p) { return sdf::Ring(p, hole, 0.27f, 0.03f); }, Solid(Hex(0x8B78F0)), Blend::Over, {}, 2);
            for (int i = 0; i < 4; ++i) {
                const vec2 at(-1.08f + 0.47f * static_cast<float>(i), y);
                // Runs from right to left, bright at the ball, so the chain reads as moving left.
                // Each following ball covers most of the previous one's streak, so the trail shows
                // chiefly behind the last ball.
                Streak(c, at + vec2(0.42f, 0), at + vec2(0.12f, 0), 0.05f);
                Ball(c, at, r, (i + 3) % kNormalColors);
            }
            DrawRewind(c, vec2(-0.05f, -0.36f), 0.4f, Hex(0x39C6FF), kInkLine);
            break;
        }
        default: break;
    }
    return c.ToPicture();
}

// ---- ruby packs ----

void RubyGlow(Canvas& c, vec2 at, float r, float strength) {
    // A core of 0.4 r that fades out over a further r, so the light reaches 1.4 r from `at`. The
    // strength scales only the alpha.
    c.FillSoft([&](vec2 p) { return sdf::Circle(p, at, r * 0.4f); }, Hex(0xFF6AA0, 0.45f * strength), r, Blend::Add);
}

// The list order is the depth order: later rubies overlap earlier ones, so the front ones belong
// at the end.
void RubyHeap(Canvas& c, const std::vector<std::pair<vec2, float>>& rubies) {
    for (const auto& [at, size] : rubies) DrawRuby(c, at, size);
}

constexpr Color kLeather = Hex(0xC98A4A);
constexpr Color kLeatherDark = Hex(0x6E3E1A);
constexpr Color kWoodLine = Hex(0x2A1406, 0.9f);

// A leather bag of half width `w` with its neck at `neckY`: tied shut (a pouch), or open with rubies heaped
// in its mouth (a sack).
void Bag(Canvas& c, vec2 at, float w, bool open) {
    // The belly and neck melt together through a wide smooth union, which forms the shoulders. An
    // open sack keeps a neck of 0.7 w, while a pouch is pinched to 0.36 w.
    auto body = [&](vec2 p) {
        const vec2 q = p - at;
        const float belly = sdf::Ellipse(q, vec2(0, 0.18f), vec2(w, 0.62f));
        const float neck = sdf::Box(q, vec2(0, -0.42f), vec2(open ? w * 0.7f : w * 0.36f, 0.16f), 0.08f);
        return sdf::SmoothUnion(belly, neck, 0.22f);
    };
    c.FillSoft([&](vec2 p) { return sdf::Ellipse(p - at, vec2(0, 0.78f), vec2(w * 0.9f, 0.08f)); }, Hex(0x000000, 0.2f), 0.06f);
    Outlined(c, body, [&](vec2 p, float d) {
        const vec2 q = p - at;
        const Color base = Mix(kLeather, kLeatherDark, Clamp01(q.x / w * 0.35f + q.y * 0.45f + 0.45f));
        // The edges are given in reverse, so the light grows with depth: none at d = -0.35, half
        // at -0.475, full at -0.6. The last factor keeps it to the left side, away from the dark
        // one.
        return Lighten(base, 0.25f * Smooth(-0.35f, -0.6f, d) * Clamp01(-q.x / w));
    }, 0.05f, kWoodLine);
    // Stitching along the belly.
    c.Fill([&](vec2 p) { return std::abs(sdf::Ellipse(p - at, vec2(0, 0.2f), vec2(w - 0.14f, 0.48f))) - 0.012f; },
           [&](vec2 p, float) {
               // Six dashes per radian, each 55 percent drawn. The angle times 6 lies within about
               // 19 of zero, so adding 40 keeps the argument of fmod positive and the pattern even
               // all the way round.
               const float dash = std::fmod(std::atan2(p.y - at.y - 0.2f, p.x - at.x) * 6.0f + 40.0f, 1.0f);
               return Hex(0xF2C890, dash < 0.55f ? 0.55f : 0.0f);
           },
           Blend::Atop, {}, 2);
    // The open sack ends after its dark mouth; RubyPack then heaps the rubies over it. Only the
    // pouch goes on to the cord.
    if (open) {
        // The mouth: the dark inside, then the rubies that fill it.
        c.Fill([&](vec2 p) { return sdf::Ellipse(p - at, vec2(0, -0.5f), vec2(w * 0.66f, 0.14f)); }, Solid(Hex(0x3A1E08)),
               Blend::Over, {}, 2);
        return;
    }
    // A pouch is tied shut with a gold cord.
    c.Fill([&](vec2 p) { return sdf::Capsule(p, at + vec2(-w * 0.42f, -0.3f), at + vec2(w * 0.42f, -0.3f), 0.06f); },
           VerticalGradient(at.y - 0.36f, at.y - 0.24f, Hex(0xFFE38A), Hex(0xC27A10)), Blend::Over, {}, 2);
    // The loose end of the cord, hanging to the lower right from the tied band.
    c.Fill([&](vec2 p) { return sdf::Capsule(p, at + vec2(w * 0.2f, -0.28f), at + vec2(w * 0.5f, 0.02f), 0.04f); },
           Solid(Hex(0xE2B04A)), Blend::Over, {}, 2);
}

// An open chest brimming with rubies.
void Chest(Canvas& c, vec2 at, float s) {
    // Parts are placed from this line and drawn back to front: lid, glow, heap, box, fittings.
    // Positions and sizes scale with s, but the outline widths and the ground shadow's blur do
    // not.
    const float top = at.y - 0.12f * s;  // the box's upper edge
    auto box = [&](vec2 p) { return sdf::Box(p, vec2(at.x, top + 0.44f * s), s * vec2(1.0f, 0.44f), 0.06f * s); };
    // The corners go round the outline in order, as Polygon joins neighbours. The lower edge at
    // -0.14 s, grown by 0.03 s, reaches -0.11 s, just behind the box that starts at -0.12 s, so no
    // gap opens between them.
    const std::array<vec2, 4> lidShape = {at + s * vec2(-0.96f, -0.14f), at + s * vec2(0.96f, -0.14f),
                                          at + s * vec2(0.8f, -0.78f), at + s * vec2(-0.8f, -0.78f)};
    auto lid = [&](vec2 p) { return sdf::Polygon(p, lidShape.data(), 4) - 0.03f * s; };
    c.FillSoft([&](vec2 p) { return sdf::Ellipse(p - at, vec2(0, 0.8f * s), s * vec2(1.0f, 0.08f)); }, Hex(0x000000, 0.22f),
               0.08f);
    // The lid thrown back: its red lining faces us, framed in gold.
    Outlined(c, lid, Solid(Hex(0xE8B64A)), 0.04f, kWoodLine);
    // Adding to the distance shrinks the shape, which leaves a gold frame 0.08 s wide around the
    // lining.
    c.Fill([&](vec2 p) { return lid(p) + 0.08f * s; }, VerticalGradient(at.y - 0.8f * s, at.y - 0.1f * s, Hex(0x8A1A34), Hex(0x4A0818)),
           Blend::Over, {}, 2);
    RubyGlow(c, at + s * vec2(0, -0.2f), s * 1.3f, 1.0f);
    // The heap above the rim, then the rubies on it.
    c.Fill([&](vec2 p) { return std::max(sdf::Ellipse(p - at, s * vec2(0, -0.12f), s * vec2(0.95f, 0.34f)), p.y - top); },
           VerticalGradient(top - 0.3f * s, top, Hex(0xFF4F84), Hex(0x8C0836)), Blend::Over, {}, 2);
    // Drawn before the box so that its front hides whatever hangs below the rim and the rubies
    // seem to sit inside.
    RubyHeap(c, {{at + s * vec2(-0.62f, -0.2f), 0.2f * s}, {at + s * vec2(0.64f, -0.22f), 0.2f * s},
                 {at + s * vec2(-0.3f, -0.36f), 0.24f * s}, {at + s * vec2(0.3f, -0.34f), 0.24f * s},
                 {at + s * vec2(0.0f, -0.46f), 0.28f * s}, {at + s * vec2(-0.05f, -0.16f), 0.2f * s}});
    Outlined(c, box, [&](vec2 p, float) {
        const float t = Clamp01((p.y - top) / (0.9f * s));
        const float plank = std::abs(std::fmod((p.y - top) / s + 10.0f, 0.3f) - 0.15f) < 0.012f ? 0.22f : 0.0f;
        return Darken(Mix(Hex(0xB8702E), Hex(0x7A4014), t), plank);
    }, 0.04f, kWoodLine);
    // One gradient over the full height of the box, shared by the rim, the straps and the lock
    // plate, so the metal is shaded alike at equal height.
    const auto gold = VerticalGradient(top, top + 0.9f * s, Hex(0xFFE38A), Hex(0xC27A10));
    c.Fill([&](vec2 p) { return sdf::Box(p, vec2(at.x, top + 0.05f * s), s * vec2(1.0f, 0.06f), 0.02f * s); }, gold,
           Blend::Over, {}, 2);
    for (const float x : {-0.72f, 0.72f})
        c.Fill([&](vec2 p) { return sdf::Box(p, vec2(at.x + x * s, top + 0.44f * s), s * vec2(0.09f, 0.44f), 0.02f * s); },
               gold, Blend::Over, {}, 2);
    c.Fill([&](vec2 p) { return sdf::Box(p, vec2(at.x, top + 0.3f * s), s * vec2(0.15f, 0.19f), 0.05f * s); }, gold,
           Blend::Over, {}, 2);
    c.Fill([&](vec2 p) { return sdf::Circle(p, vec2(at.x, top + 0.28f * s), 0.05f * s); }, Solid(Hex(0x3A2200)),
           Blend::Over, {}, 2);
}

// Tiers 1 to 3 have their own case and any other number draws the chest, so a new tier needs a
// case here as well as a higher kRubyPackTiers.
engine::Picture RubyPack(int tier) {
    Canvas c = HalfHeightCanvas(size::kShopPictureW, size::kShopPictureH);
    switch (tier) {
        case 1:  // a handful
            RubyGlow(c, vec2(0, 0.1f), 0.8f, 0.5f);
            RubyHeap(c, {{vec2(-0.4f, 0.32f), 0.34f}, {vec2(0.42f, 0.34f), 0.32f}, {vec2(0.0f, -0.06f), 0.44f}});
            break;
        case 2:  // a pouch, a ruby peeking out and one beside it
            RubyGlow(c, vec2(0, 0.0f), 0.9f, 0.6f);
            // Drawn before the bag so that the neck overlaps it and it peeks out; the ruby after
            // the bag lies in front.
            DrawRuby(c, vec2(0.08f, -0.62f), 0.24f);
            Bag(c, vec2(-0.08f, 0.12f), 0.62f, false);
            DrawRuby(c, vec2(0.86f, 0.56f), 0.26f);
            break;
        case 3:  // a sack filled to the brim, rubies spilling
            RubyGlow(c, vec2(0, -0.3f), 1.1f, 0.8f);
            Bag(c, vec2(0, 0.1f), 0.84f, true);
            // These five cover the sack's mouth, which is centred at y = 0.1 - 0.5 = -0.4.
            RubyHeap(c, {{vec2(-0.38f, -0.52f), 0.24f}, {vec2(0.38f, -0.54f), 0.24f}, {vec2(-0.12f, -0.66f), 0.28f},
                         {vec2(0.18f, -0.7f), 0.26f}, {vec2(0.0f, -0.48f), 0.22f}});
            RubyHeap(c, {{vec2(-1.02f, 0.62f), 0.22f}, {vec2(1.0f, 0.56f), 0.24f}, {vec2(0.78f, 0.76f), 0.18f}});
            break;
        default: {  // a chest, glowing
            c.Fill([](vec2 p) { return sdf::Circle(p, vec2(0, -0.1f), 1.0f); },
                   [](vec2 p, float) {
                       const float a = std::atan2(p.y + 0.1f, p.x);
                       // The absolute sine of 7 a peaks 14 times per turn, giving 14 rays. Values
                       // below 0.55 give nothing and those above 0.9 give full light. The sine is
                       // zero where atan2 jumps from pi to -pi, so no seam shows.
                       const float ray = Smooth(0.55f, 0.9f, std::abs(FastSin(a * 7.0f)));
                       // Reaches zero at radius 1, exactly the edge of the filled circle, so the
                       // edge is invisible and one sample per pixel is enough.
                       const float fade = 1 - Clamp01(glm::length(p - vec2(0, -0.1f)));
                       return Hex(0xFFE38A, 0.6f * ray * fade);
                   },
                   Blend::Over, {}, 1);
            Chest(c, vec2(0, 0.16f), 0.86f);
            for (const vec2 s : {vec2(-1.05f, -0.6f), vec2(1.02f, -0.72f), vec2(1.12f, 0.1f)}) Sparkle(c, s, 0.13f);
            break;
        }
    }
    return c.ToPicture();
}

// "AD" on a board, struck through by a no-entry ring.
engine::Picture NoAdsPack() {
    Canvas c = HalfHeightCanvas(size::kShopPictureW, size::kShopPictureH);
    auto board = [](vec2 p) { return sdf::Box(p, vec2(0, 0.02f), vec2(0.98f, 0.62f), 0.16f); };
    c.FillSoft([&](vec2 p) { return board(p - vec2(0.04f, 0.06f)); }, Hex(0x000000, 0.35f), 0.06f);
    Outlined(c, board, VerticalGradient(-0.6f, 0.6f, Hex(0xFFFFFF), Hex(0xD6DCEA)), 0.05f);
    auto letters = [](vec2 p) {
        // A: two legs and a bar; D: a stem and a bowl.
        float d = sdf::Capsule(p, vec2(-0.72f, 0.36f), vec2(-0.45f, -0.36f), 0.085f);
        d = std::min(d, sdf::Capsule(p, vec2(-0.45f, -0.36f), vec2(-0.18f, 0.36f), 0.085f));
        d = std::min(d, sdf::Capsule(p, vec2(-0.6f, 0.1f), vec2(-0.3f, 0.1f), 0.07f));
        d = std::min(d, sdf::Capsule(p, vec2(0.18f, -0.36f), vec2(0.18f, 0.36f), 0.085f));
        // Keeps only the part of the ring right of x = 0.18, the centre line of the stem. The
        // ring's top and bottom at y = -0.36 and 0.36 meet the short bars added next, which close
        // the D.
        const float bowl = std::max(sdf::Ring(p, vec2(0.3f, 0.0f), 0.36f, 0.085f), 0.3f - p.x - 0.12f);
        d = std::min(d, std::min(bowl, std::min(sdf::Capsule(p, vec2(0.18f, -0.36f), vec2(0.3f, -0.36f), 0.085f),
                                                sdf::Capsule(p, vec2(0.18f, 0.36f), vec2(0.3f, 0.36f), 0.085f))));
        return d;
    };
    c.Fill(letters, Solid(Hex(0x3A3F5C)), Blend::Over, {}, 2);
    const vec2 centre(0, 0.02f);
    const float ring = 0.72f;
    auto sign = [&](vec2 p) {
        // Turning the sample point instead of the bar lets a plain level box serve as the slash.
        // Its half length equals the ring's radius, so both ends finish inside the ring's stroke.
        const vec2 q = Rotate(p - centre, -0.7f);
        return std::min(sdf::Ring(p, centre, ring, 0.09f), sdf::Box(q, vec2(0), vec2(ring, 0.08f), 0.0f));
    };
    // A white margin of 0.04 under the sign separates the red from the letters it crosses.
    c.Fill([&](vec2 p) { return sign(p) - 0.04f; }, Solid(Hex(0xFFFFFF)), Blend::Over, {}, 2);
    c.Fill(sign, VerticalGradient(-0.8f, 0.8f, Hex(0xFF5A6E), Hex(0xC8102E)), Blend::Over, {}, 2);
    return c.ToPicture();
}

// ---- the continue offer and the video icon ----

engine::Picture ContinueBadge() {
    Canvas c = HalfHeightCanvas(size::kContinueBadgeW, size::kContinueBadgeH);
    c.FillSoft([](vec2 p) { return sdf::Circle(p, vec2(0, 0.0f), 0.5f); }, Hex(0xFF6A86, 0.5f), 0.6f, Blend::Add);
    // A ring of light: the turn of the clock played back.
    c.Fill([](vec2 p) { return sdf::Arc(p, vec2(-0.05f, 0.02f), 0.9f, kPi * 0.15f, kPi * 1.75f) - 0.06f; },
           Solid(Hex(0xFFE38A, 0.85f)), Blend::Over, {}, 2);
    // Must equal the start angle of the arc above, as the arrowhead is attached there.
    const float a1 = kPi * 0.15f;
    const vec2 end = vec2(-0.05f, 0.02f) + 0.9f * vec2(std::cos(a1), std::sin(a1));
    const vec2 along(-std::sin(a1), std::cos(a1));
    const vec2 out(std::cos(a1), std::sin(a1));
    // `along` points towards growing angles, clockwise on screen. The tip goes 0.3 the other way,
    // into the gap the arc leaves open, so the arrow runs anticlockwise. The base sits 0.06 back
    // over the stroke to hide the joint.
    const std::array<vec2, 3> head = {end - along * 0.3f, end + out * 0.22f + along * 0.06f, end - out * 0.22f + along * 0.06f};
    c.Fill([&](vec2 p) { return sdf::Polygon(p, head.data(), 3) - 0.02f; }, Solid(Hex(0xFFE38A)), Blend::Over, {}, 2);
    // The heart goes over the ring and the clock over the heart, so the order of these calls
    // matters.
    DrawHeart(c, vec2(-0.15f, 0.0f), 0.78f, true);
    DrawClock(c, vec2(0.5f, 0.42f), 0.36f);
    Sparkle(c, vec2(-0.9f, -0.7f), 0.14f);
    Sparkle(c, vec2(0.92f, -0.55f), 0.1f);
    return c.ToPicture();
}

engine::Picture VideoIcon() {
    Canvas c(size::kVideoIcon, size::kVideoIcon);
    // Dividing by 1.15 makes the picture span -1.15 to 1.15, leaving room for the dark rim and the
    // shadow around the glyph.
    c.SetView(vec2(size::kVideoIcon * 0.5f), size::kVideoIcon * 0.5f / 1.15f);
    auto screen = [](vec2 p) { return sdf::Box(p, vec2(0, 0.04f), vec2(0.78f, 0.56f), 0.14f); };
    static const std::array<vec2, 3> play = {vec2(-0.2f, -0.28f), vec2(0.34f, 0.04f), vec2(-0.2f, 0.36f)};
    // Cuts the triangle, grown by 0.04, out of the screen, so the play sign is a real hole and not
    // a painted shape.
    auto glyph = [&](vec2 p) { return std::max(screen(p), -(sdf::Polygon(p, play.data(), 3) - 0.04f)); };
    c.FillSoft([&](vec2 p) { return glyph(p - vec2(0, 0.09f)) - 0.11f; }, Hex(0x000000, 0.3f), 0.06f);
    // The rim also grows 0.11 into the hole. The hole's deepest point is about 0.22 from its edge,
    // so the middle stays see-through.
    c.Fill([&](vec2 p) { return glyph(p) - 0.11f; }, Solid(Hex(0x2A1A3A, 0.95f)), Blend::Over, {}, 2);
    c.Fill(glyph, VerticalGradient(-0.9f, 0.9f, Hex(0xFFFFFF), Hex(0xDCE4F4)), Blend::Over, {}, 2);
    return c.ToPicture();
}

// ---- the test-mode confirmation ----

engine::Picture PurchaseSheet() {
    Canvas c(size::kPurchaseSheetW, size::kPurchaseSheetH);
    // One unit is 100 pixels, unlike the half-height canvases, so line widths here do not change
    // with the sheet's size.
    c.SetView(vec2(size::kPurchaseSheetW * 0.5f, size::kPurchaseSheetH * 0.5f), 100.0f);
    // A pixel size times 0.005 is half of it in units of 100 pixels: a sheet 600 pixels wide would
    // give 3.0 - 0.1 = 2.9. The margins leave space for the shadow.
    const vec2 half(size::kPurchaseSheetW * 0.005f - 0.1f, size::kPurchaseSheetH * 0.005f - 0.12f);
    auto card = [&](vec2 p) { return sdf::Box(p, vec2(0), half, 0.3f); };
    c.FillSoft([&](vec2 p) { return card(p - vec2(0, 0.08f)); }, Hex(0x000000, 0.45f), 0.1f);
    c.Fill(card, VerticalGradient(-half.y, half.y, Hex(0xFFFFFF), Hex(0xE9E6F4)), Blend::Over, {}, 2);
    // The header band, with warning stripes at its lower edge: this is not a real store.
    const float bandBottom = -half.y + 0.8f;
    // Intersecting with the card makes the band follow its rounded upper corners.
    c.Fill([&](vec2 p) { return std::max(card(p), p.y - bandBottom); }, VerticalGradient(-half.y, bandBottom, Hex(0x3B3F7A), Hex(0x23264E)),
           Blend::Over, {}, 2);
    c.Fill([&](vec2 p) { return std::max(std::max(card(p), std::abs(p.y - bandBottom - 0.06f) - 0.06f), 0.0f); },
           [](vec2 p, float) {
               // Lines of equal x + y are diagonals, split into two colours of 0.2 each. The added
               // 20 keeps the sum positive, as fmod of a negative number would be negative and
               // break the alternation.
               const float stripe = std::fmod(p.x + p.y + 20.0f, 0.4f);
               return stripe < 0.2f ? Hex(0xFFC21A) : Hex(0x2A2A2A);
           },
           Blend::Over, {}, 2);
    // Drawn last so that the border runs cleanly over the ends of the band and the stripes.
    c.Fill([&](vec2 p) { return std::abs(card(p)) - 0.02f; }, Solid(Hex(0x23264E)), Blend::Over, {}, 2);
    return c.ToPicture();
}

}  // namespace

// Used to register the pictures as well, so names asked for through it match. Tab 1 selected gives
// shop/Tab/Rubies/On; unselected it has no suffix. A tab out of range takes the nearest valid
// name.
std::string ShopTabPictureName(int tab, bool selected) {
    return "shop/Tab/" + std::string(kTabNames[static_cast<size_t>(std::clamp(tab, 0, kShopTabCount - 1))]) +
           (selected ? "/On" : "");
}

std::string ShopBoosterPictureName(int boosterID) {
    // The upper limit 4 is fixed, while the registration loop follows the size of kBoosterNames. A
    // sixth booster needs this limit raised and a new case in BoosterScene, or its name would
    // repeat that of booster 4.
    return "shop/Booster/" + std::string(kBoosterNames[static_cast<size_t>(std::clamp(boosterID, 0, 4))]);
}

// Tiers count from 1, unlike tabs and boosters, and numbers out of range take the nearest tier.
std::string RubyPackPictureName(int tier) { return "shop/Pack/" + std::to_string(std::clamp(tier, 1, kRubyPackTiers)); }

// Hands out names with functions that draw, and paints nothing itself. The loops capture their ids
// by value, so each maker keeps its own after the loop has moved on.
void ForEachShopPictureMaker(const std::function<void(std::string, engine::PictureLibrary::Maker)>& add) {
    add(std::string(pic::kShopPanel), [] { return make::FramedPanel(size::kShopPanelW, size::kShopPanelH); });
    for (int tab = 0; tab < kShopTabCount; ++tab)
        for (bool selected : {false, true}) add(ShopTabPictureName(tab, selected), [tab, selected] { return Tab(tab, selected); });
    add(std::string(pic::kShopRow), Row);
    add(std::string(pic::kShopBalance), Balance);
    for (int id = 0; id < static_cast<int>(kBoosterNames.size()); ++id)
        add(ShopBoosterPictureName(id), [id] { return BoosterScene(id); });
    for (int tier = 1; tier <= kRubyPackTiers; ++tier) add(RubyPackPictureName(tier), [tier] { return RubyPack(tier); });
    add(std::string(pic::kNoAdsPack), NoAdsPack);
    add(std::string(pic::kContinueBadge), ContinueBadge);
    add(std::string(pic::kVideoIcon), VideoIcon);
    add(std::string(pic::kPurchaseSheet), PurchaseSheet);
}

}  // namespace art
