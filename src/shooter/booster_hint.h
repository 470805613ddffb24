// The one-line hint over the booster buttons, shown the first time the buttons are on screen and never
// again (the progress store remembers it). While another hint holds the chains (the first level's), it waits
// for that one to go: one card at a time.
#pragma once

#include "engine/object.h"

class BoosterHint : public engine::Component {
public:
    engine::Ref<engine::GameObject> content;  // editor: the hint panel, hidden until shown
    float showTime = 6.0f;                    // editor: seconds on screen

    void Start() override;
    void Update() override;
    void Hide();

private:
    bool waiting_ = false;
};
