// The one-line hint over the booster buttons, shown the first time the buttons are on screen and never
// again (the progress store remembers it).
#pragma once

#include "engine/object.h"

class BoosterHint : public engine::Component {
public:
    engine::Ref<engine::GameObject> content;  // editor: the hint panel, hidden until shown
    float showTime = 6.0f;                    // editor: seconds on screen

    void Start() override;
    void Hide();
};
