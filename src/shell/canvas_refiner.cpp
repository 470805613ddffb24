/*
 * Sizes its object's rectangle from the UI camera, or from the engine's canvas when there is no
 * camera. It fits once on Start, then again whenever the camera it subscribed to reports a change;
 * Update only watches for a different camera or, without one, a changed canvas.
 */
#include "shell/canvas_refiner.h"

#include "engine/engine.h"
#include "engine/screen_fit.h"
#include "shell/c_camera.h"

void CanvasRefiner::Start() {
    engine().SetSleepTimeout(engine::Engine::SleepTimeout::NeverSleep);
    tr = &gameObject();
    Fit();
    SubscribeTo(UICamera::instance);
}

void CanvasRefiner::Update() {
    if (UICamera::instance.get() != camera_.get()) {
        tr = &gameObject();
        Fit();
        SubscribeTo(UICamera::instance);
    } else if (!camera_ && engine().CanvasSize() != fittedTo_) {
        Fit();
    }
}

void CanvasRefiner::OnDestroy() { SubscribeTo(nullptr); }

void CanvasRefiner::Fit() {
    if (!tr) return;
    glm::vec2 size = engine().CanvasSize();  // UI units; the UI camera's own when there is one
    if (const UICamera* camera = UICamera::instance) {
        // The camera's width and height are half extents in world units: 3.6 x 6.4 becomes 720 x
        // 1280 UI units.
        size = isFullScreen ? glm::vec2(camera->virtualWidth, camera->virtualHeight)
                            : glm::vec2(camera->width, camera->height) * 2.0f * engine::kUiUnitsPerWorld;
    }
    fittedTo_ = engine().CanvasSize();
    engine::SetRectSize(*tr, size / engine::kUiUnitsPerWorld);
}

void CanvasRefiner::SubscribeTo(UICamera* camera) {
    // The callback captures `this`, so the old subscription has to end before the camera changes
    // or this component goes.
    if (UICamera* old = camera_.get()) old->onScreenSizeChanged.Unsubscribe(subscription_);
    camera_ = camera;
    subscription_ = camera ? camera->onScreenSizeChanged.Subscribe([this] { Fit(); }) : 0;
}
