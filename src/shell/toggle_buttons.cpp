/*
 * Each button takes its first state from the setting it controls, and a tap passes the flipped
 * value on. Music, sound and aim guide change their picture at once through SetOn; full screen
 * only sends a request, and LateUpdate copies the engine's real state.
 */
#include "shell/toggle_buttons.h"

#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/ui.h"
#include "progress/aim_guide_setting.h"
#include "shell/music.h"
#include "shell/sound.h"

namespace {
void ClickSound() {
    if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}
}  // namespace

void TButton::Awake() {
    // The listener calls the virtual OnClick, so a derived button only has to override it.
    if (auto* button = GetComponent<engine::Button>()) button->AddListener([this] { OnClick(); });
}

void TButton::SetOn(bool value) {
    isOn = value;
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->picture = isOn ? on : off;
}

void ButtonMusicToggle::Start() { SetOn(Music::IsEnabled()); }

void ButtonMusicToggle::OnClick() {
    ClickSound();
    SetOn(!isOn);
    if (Music::instance) Music::instance->SetEnabled(isOn, true);
    ClickSound();
}

void ButtonSoundToggle::Start() { SetOn(Sound::IsEnabled()); }

void ButtonSoundToggle::OnClick() {
    // One of the two clicks falls while sound is on: this one when switching off, the last when
    // switching on.
    ClickSound();
    SetOn(!isOn);
    if (Sound::instance) Sound::instance->SetEnabled(isOn);
    ClickSound();
}

void ButtonFullscreenToggle::Start() {
    if (!engine().CanSwitchWindowMode()) {
        gameObject().SetActive(false);
        return;
    }
    SetOn(engine().Fullscreen());
}

void ButtonFullscreenToggle::LateUpdate() {
    if (isOn != engine().Fullscreen()) SetOn(engine().Fullscreen());
}

void ButtonFullscreenToggle::OnClick() {
    ClickSound();
    // isOn is left alone here, so a request that is not carried out leaves the picture correct.
    engine().RequestFullscreen(!isOn);
}

void ButtonAimGuideToggle::Start() { SetOn(AimGuideSetting::IsOn()); }

void ButtonAimGuideToggle::OnClick() {
    ClickSound();
    SetOn(!isOn);
    AimGuideSetting::SetOn(isOn);
}
