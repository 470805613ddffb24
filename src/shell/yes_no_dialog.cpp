#include "shell/yes_no_dialog.h"

#include "shell/sound.h"

void YesNoDialog::OnYesClick() { Answer(onYesClick); }

void YesNoDialog::OnNoClick() { Answer(onNoClick); }

void YesNoDialog::Answer(const std::function<void()>& listener) {
    // A second tap while the dialog fades out must not answer twice (quit twice, open the store twice).
    if (!IsShowing()) return;
    // The answer may take the dialog away with its scene (a scene load outside a step is immediate).
    const engine::Ref<YesNoDialog> self(this);
    if (const std::function<void()> answer = listener) answer();
    if (Sound::instance) Sound::instance->PlayButton();
    if (self) Close();
}
