// The one-line hint over the booster buttons, shown the first time the buttons are on screen and never
// again (the progress store remembers it). One tip at a time: while another tip of the level is up, or a
// hint holds the chains (the first level's), it waits for its turn.
#pragma once

#include <functional>

#include "engine/object.h"

class BoosterHint : public engine::Component {
public:
    engine::Ref<engine::GameObject> content;  // editor: the hint panel, hidden until shown
    float showTime = 6.0f;                    // editor: seconds on screen
    std::function<bool()> otherTipShowing;    // editor: whether another tip has the screen now

    void Start() override;
    void Update() override;
    void Hide();

private:
    bool waiting_ = false;
};
