// The message strip at the bottom of the screen: queued one-line messages shown one after the other,
// each for its own time, then hidden in 1 s before the next one starts.
#pragma once

#include <queue>
#include <string>

#include "engine/instance.h"
#include "engine/object.h"

namespace engine {
class Animator;
class PanelRenderer;
class TextRenderer;
}  // namespace engine

class Toast : public engine::Component, public engine::HasInstance<Toast> {
public:
    struct AToast {
        std::string msg;
        float time;
    };

    engine::GameObject* backgroundTransform = nullptr;  // the strip's background (a panel)
    engine::GameObject* messageTransform = nullptr;     // its text
    bool isShowing = false;
    std::queue<AToast> queue;

    void Awake() override;
    void LateUpdate() override;

    void ShowMessage(std::string msg, float time);
    void Show(const AToast& aToast);
    void Hide();
    void CompleteHiding();
    void ShowOldestToast();
    void SetMessage(const std::string& msg);

    // Builds the strip (background, text, animator) as a child group of `parent`.
    static Toast& Create(engine::Engine& engine);

private:
    void SetChildrenActive(bool on);
    float alpha_ = 0;
};
