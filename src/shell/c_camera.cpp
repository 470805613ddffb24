/*
 * Derives the camera's half height from the design sizes and the screen's shape. Awake turns the
 * design sizes into an aspect range, and Fit then clamps the screen's aspect into it to size the
 * design area and widens the view where the screen falls outside. Update calls Fit again when the
 * pixel size changes, and listeners are told after all results are stored.
 */
#include "shell/c_camera.h"

#include <algorithm>

#include "engine/engine.h"

namespace {
// UI units per world unit, twice over: `width` and `height` are half extents, as the camera's size is.
constexpr float kUiPerHalfWorld = 2 * engine::kUiUnitsPerWorld;
}  // namespace

void CCamera::Awake() {
    if (!cam) cam = &engine().MainCamera();
    matchWidth = minWidth == maxWidth;
    if (landscape) {
        minAspect = minWidth / std::min(minHeight, maxHeight);
        maxAspect = maxWidth / std::max(minHeight, maxHeight);
    } else {
        // With the default sizes the range is 1280 / 720 = 1.78 to 1560 / 720 = 2.17.
        minAspect = minHeight / std::max(minWidth, maxWidth);
        maxAspect = maxHeight / std::min(minWidth, maxWidth);
    }
    Fit();
}

void CCamera::Update() {
    if (engine().ScreenWidth() != screenWidth || engine().ScreenHeight() != screenHeight) Fit();
}

void CCamera::Fit() {
    screenWidth = engine().ScreenWidth();
    screenHeight = engine().ScreenHeight();
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    aspect = landscape ? w / h : h / w;
    // Not std::clamp: design sizes given the wrong way round must not make the fit undefined.
    const float c = std::min(std::max(aspect, minAspect), maxAspect);
    float orthographicSize = 0;
    if (!landscape) {
        if (matchWidth) {
            width = minWidth / kUiPerHalfWorld;
            height = c * width;
        } else {
            height = minHeight / kUiPerHalfWorld;
            width = height / c;
        }
        // The unclamped aspect is used here, so a taller screen keeps the full width: at 720 x
        // 1800 the aspect is 2.5 and the half height 2.5 * 3.6 = 9, though `height` stays 7.8.
        orthographicSize = aspect >= maxAspect ? aspect * width : height;
    } else {
        if (matchWidth) {
            width = minWidth / kUiPerHalfWorld;
            height = width / c;
        } else {
            height = minHeight / kUiPerHalfWorld;
            width = c * height;
        }
        // On a landscape screen narrower than the range, the view grows in height until the fitted
        // width is visible again.
        orthographicSize = aspect >= minAspect ? height : width / aspect;
    }
    if (cam) cam->halfHeight = orthographicSize;
    virtualHeight = orthographicSize * kUiPerHalfWorld;
    virtualWidth = landscape ? virtualHeight * aspect : virtualHeight / aspect;
    onScreenSizeChanged.Raise();
}

void UICamera::Awake() {
    ClaimInstance(this);
    CCamera::Awake();
}

UICamera& UICamera::Create(engine::Engine& engine) {
    return engine.CreateObject("UICamera").AddComponent<UICamera>();
}
