/*
 * Turns the screen's height / width into whole hundredths and lets each home-screen element
 * compare that integer with its own thresholds. Start computes the value, logs it and hands it to
 * the virtual Adapt, whose overrides move or stretch their own object. Integers let exact cases
 * such as 200 be tested with ==, which floats would make unreliable.
 */
#include "shell/screen_adapters.h"

#include <cstdint>
#include <cstdio>

#include "chain/path_geometry.h"
#include "engine/engine.h"
#include "engine/log.h"

int ScreenAdapter::AspectHundredths(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return 0;
    // The one rounding to even of the game, on the float the screen's sides give.
    const float rounded = PathGeometry::RoundHalfEven(static_cast<float>(screenHeight) / static_cast<float>(screenWidth), 2);
    // The added 0.5 makes the cast round instead of truncate: 1080 x 2340 gives 2.1667, rounded to
    // 2.17, then about 217.5, cut to 217.
    return static_cast<int>(static_cast<int64_t>(static_cast<double>(rounded) * 100.0 + 0.5));
}

float ScreenAdapter::Aspect(const engine::Engine& engine) {
    return static_cast<float>(AspectHundredths(engine.ScreenWidth(), engine.ScreenHeight())) / 100.0f;
}

std::string ScreenAdapter::AspectText(int hundredths) {
    char text[32];
    // Trailing zeros are dropped, but a zero in the tenths is kept by %02d: 205 gives "2.05".
    if (hundredths % 100 == 0) std::snprintf(text, sizeof text, "%d", hundredths / 100);
    else if (hundredths % 10 == 0) std::snprintf(text, sizeof text, "%d.%d", hundredths / 100, hundredths % 100 / 10);
    else std::snprintf(text, sizeof text, "%d.%02d", hundredths / 100, hundredths % 100);
    return text;
}

void ScreenAdapter::Start() {
    const int a = AspectHundredths(engine().ScreenWidth(), engine().ScreenHeight());
    engine::Log("TileManHInh" + AspectText(a));
    Adapt(a);
}

void ScreenAdapter::MoveTo(float x, float y) {
    gameObject().localPosition.x = x / engine::kUiUnitsPerWorld;
    gameObject().localPosition.y = y / engine::kUiUnitsPerWorld;
}

float Headerinmain::tile() const { return Aspect(engine()); }

// Exactly 2.1 keeps the scene's position.
void Headerinmain::Adapt(int a) {
    if (a > 210) MoveTo(0, 659);
    else if (a == 200) MoveTo(0, 591);
    else if (a > 200 && a < 210) MoveTo(0, 611);
}

// Exactly 2.12 keeps the scene's position.
void footerinmain::Adapt(int a) {
    if (a > 212) MoveTo(0, -650);
    else if (a == 200) MoveTo(0, -586);
    else if (a > 200 && a <= 211) MoveTo(0, -620);
}

void homebg::Adapt(int a) {
    // Adds to the scale the object already has, so a second call would stretch it further.
    if (a >= 200) gameObject().localScale.y += 0.2f;
}

void logox::Adapt(int a) {
    if (a >= 200) MoveTo(0, 420);
}

void nuthome::Adapt(int a) {
    if (a >= 200) MoveTo(-76, -579);
}

void nutplay::Adapt(int a) {
    if (a >= 200) MoveTo(3, -143);
}
