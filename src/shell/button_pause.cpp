/*
 * Turns a click on the object's button into a click sound and a request for the pause dialog,
 * skipping either when its instance does not exist.
 */
#include "shell/button_pause.h"

#include "engine/ui.h"
#include "shell/dialog_controller.h"
#include "shell/sound.h"

void ButtonPause::Awake() {
    if (auto* button = GetComponent<engine::Button>()) button->AddListener([this] { OnClick(); });
}

void ButtonPause::OnClick() {
    if (Sound::instance) Sound::instance->PlayButton();
    if (DialogController::instance)
        DialogController::instance->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
}
