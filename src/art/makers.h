// The picture makers behind RegisterPictures, grouped by the file that draws them, and the motifs that
// several pictures share (a bomb, a bolt, an arrow ... drawn anywhere at any size).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art/raster.h"
#include "engine/picture.h"

namespace art {

// ---- shared painting helpers ----

inline vec2 Rotate(vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
inline Color Hue(float turns) {
    // A bright rainbow colour; turns in [0, 1).
    const float h = (turns - static_cast<float>(FloorInt(turns))) * 6.0f;
    auto ch = [&](float o) { return Clamp01(std::abs(std::fmod(h + o, 6.0f) - 3.0f) - 1.0f); };
    return {ch(0), ch(4), ch(2), 1};
}

inline auto Solid(Color c) {
    return [c](vec2, float) { return c; };
}
// Top-to-bottom gradient between y0 and y1.
inline auto VerticalGradient(float y0, float y1, Color top, Color bottom) {
    return [=](vec2 p, float) { return Mix(top, bottom, Clamp01((p.y - y0) / (y1 - y0))); };
}

// ---- motifs (motifs.cpp) ----

enum class Symbol { Heart, Triangle, Ring, Star, Square, Plus, Moon };
Symbol NormalBallSymbol(int colorIndex);
// A white symbol of about `size` radius with a soft outline of `outline`.
void DrawSymbol(Canvas& c, Symbol symbol, vec2 at, float size, Color outline);
// A glossy bomb body of radius r with cap, fuse and a lit spark.
void DrawBomb(Canvas& c, vec2 at, float r);
void DrawBolt(Canvas& c, vec2 at, float size, Color fill, Color outline);
// An arrow pointing along `dir` (unit), length 2 * size.
void DrawArrow(Canvas& c, vec2 at, vec2 dir, float size, Color fill, Color outline);
void DrawDrop(Canvas& c, vec2 at, float size, Color fill, Color outline);
void DrawClock(Canvas& c, vec2 at, float r);
void DrawPauseBars(Canvas& c, vec2 at, float size, Color fill, Color outline);
// Two triangles pointing left (the backward booster).
void DrawRewind(Canvas& c, vec2 at, float size, Color fill, Color outline);
void DrawRuby(Canvas& c, vec2 at, float size);
void DrawCoin(Canvas& c, vec2 at, float r);
void DrawHeart(Canvas& c, vec2 at, float size, bool full);
void DrawStar(Canvas& c, vec2 at, float size, bool full);
void DrawReticle(Canvas& c, vec2 at, float r, Color color);
void DrawQuestionMark(Canvas& c, vec2 at, float size, Color fill, Color outline);
// The segments of a seven-segment digit 0 .. 9 of height 2 * half centred on `at`, leaning a little, as centre
// lines (from, to): the lit ones, or with `lit` false the dark ones.
std::vector<std::pair<vec2, vec2>> DigitSegments(int digit, vec2 at, float half, bool lit = true);
// Three balls in a row run through by an arrow, or by a laser beam (boosters.cpp).
void DrawPiercedRow(Canvas& c, vec2 at, float size, bool laser);
// A sphere of radius r shaded the same from every side (the part of a ball that may be turned).
void DrawBody(Canvas& c, vec2 at, float r, Color base);
// A shaded sphere of radius r lit from the upper left, for icons (ball pictures are lit in two parts).
void DrawLitSphere(Canvas& c, vec2 at, float r, Color base);
// Specular highlight and side shadow of a sphere of radius r (what kBallShine holds).
void DrawShine(Canvas& c, vec2 at, float r, Blend blend);

// Every picture's name and maker, in a fixed order (RegisterPictures registers them all).
void ForEachPictureMaker(const std::function<void(std::string, engine::PictureLibrary::Maker)>& add);
// The bosses' pictures (bosses.cpp).
void ForEachBossPicture(const std::function<void(std::string, engine::PictureLibrary::Maker)>& add);
void ForEachBossLivesPicture(const std::function<void(std::string, engine::PictureLibrary::Maker)>& add);

namespace make {

// balls.cpp
// A rounded bar's frame, width x height pixels: a drop shadow, a rim shaded from top to bottom and the dark
// trough its fill sits in, shaded from troughLow to troughHigh across its height.
struct BarFrameLook {
    Color rimTop, rimBottom, troughLow, troughHigh;
    float shadowAlpha;
};
engine::Picture BarFrame(int width, int height, const BarFrameLook& look);
// The fill that sits in such a frame: shaded by `shade` (given the point and the fill's half size), with a
// shine of `shineAlpha` along its lower half.
engine::Picture BarFill(int width, int height, const std::function<Color(vec2 p, vec2 half)>& shade,
                        float shineAlpha);

engine::Picture Ball(std::string_view typeName);
engine::Picture ColorBall(int colorIndex);
engine::Picture BallShadow();
engine::Picture BallShine();
engine::Picture Ice(int layers);
engine::Picture BombTimeDigit(int digit);
engine::Picture Shield(int type);

// board.cpp
engine::Picture PathDot();
engine::Picture PathGroove();
engine::Picture Hole();
engine::Picture Backdrop(std::string_view style);
engine::Picture CannonBase();
engine::Picture CannonBarrel();

// effects.cpp
engine::Picture Spark();
engine::Picture Burst();
engine::Picture Ring();
engine::Picture Smoke();
engine::Picture IceShard();
engine::Picture Flame();
engine::Picture Lightning();
engine::Picture Beam();
engine::Picture Streak();
engine::Picture Rainbow();
engine::Picture TimeBonus(int seconds);

// ui.cpp
engine::Picture Star(bool full);
engine::Picture StarBarFrame();
engine::Picture StarBarFill();
engine::Picture Button(std::string_view color, bool pressed);
engine::Picture RoundButton(std::string_view color, bool pressed);
engine::Picture Panel();
// The house panel (shadow, gold rim, violet frame, dark lip, light dotted face) at any size in pixels, so a
// frame is never stretched.
engine::Picture FramedPanel(int width, int height);
engine::Picture Toast();
engine::Picture SmallIcon(std::string_view name);  // ruby, hearts, coin, lock

// icons.cpp
engine::Picture BoosterIcon(int boosterID);
engine::Picture Item(std::string_view itemName);

// hazards.cpp
engine::Picture TimedBall();
engine::Picture TimeBombBody();
engine::Picture IceBomb();
engine::Picture FrostPlane();
engine::Picture IceBlast();
engine::Picture HazardBarFrame();
engine::Picture HazardBarFill();
engine::Picture RubyPickup();

// words.cpp
engine::Picture Compliment(int index);

// boosters.cpp
engine::Picture FallingBomb();
engine::Picture CoinSpark();
engine::Picture SpecialGlow();
engine::Picture BoosterBadge();
engine::Picture BoosterPlus();

}  // namespace make
}  // namespace art
