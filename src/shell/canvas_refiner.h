// Keeps a screen-sized interface rectangle (a dimming overlay, a fader image) the size of the screen: the UI
// camera's whole view when full-screen, else its fitted design area. It also keeps the device's screen on
// while the game runs.
#pragma once

#include "engine/object.h"
#include "progress/event.h"

class UICamera;

class CanvasRefiner : public engine::Component {
public:
    bool isFullScreen = false;
    engine::GameObject* tr = nullptr;  // its own rectangle (the object's sprite, panel and press area)

    void Start() override;
    // A new scene's UI camera is taken up as soon as it exists: the rectangle is taken again, fitted and the
    // fit subscribed to that camera. Without any UI camera it follows the engine's visible world itself.
    void Update() override;
    void OnDestroy() override;
    void Fit();

private:
    void SubscribeTo(UICamera* camera);

    engine::Ref<UICamera> camera_;
    Event<>::Subscription subscription_ = 0;
    glm::vec2 fittedTo_{0, 0};
};
