// The two-state buttons that switch music, sound, full screen and the aim guide on and off.
#pragma once

#include "engine/picture.h"
#include "engine/object.h"

// Shows the `on` or `off` picture on its object's sprite, following `isOn`.
class TButton : public engine::Component {
public:
    bool isOn = true;
    engine::PictureId on = engine::kNoPicture;
    engine::PictureId off = engine::kNoPicture;

    void Awake() override;
    void SetOn(bool value);
    virtual void OnClick() {}
};

class ButtonMusicToggle : public TButton {
public:
    void Start() override;
    void OnClick() override;
};

class ButtonSoundToggle : public TButton {
public:
    void Start() override;
    void OnClick() override;
};

// Full screen on and off, where the platform can switch (a desktop window); hidden where it cannot.
class ButtonFullscreenToggle : public TButton {
public:
    void Start() override;
    void LateUpdate() override;  // follows a switch made another way (the F11 key)
    void OnClick() override;
};

// The cannon's aim guide on and off (AimGuideSetting): the switch on the home screen and in the pause dialog.
class ButtonAimGuideToggle : public TButton {
public:
    void Start() override;
    void OnClick() override;
};
