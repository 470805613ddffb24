// The pause button of the game scene's top bar: opens the pause dialog in place of any dialog on screen.
#pragma once

#include "engine/object.h"

class ButtonPause : public engine::Component {
public:
    // Hooks the click of the engine::Button on its own object.
    void Awake() override;
    void OnClick();
};
