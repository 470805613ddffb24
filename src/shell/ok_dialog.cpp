#include "shell/ok_dialog.h"

#include "shell/sound.h"

void OkDialog::OnOkClick() {
    // A second tap while the dialog fades out must not run the answer twice.
    if (!IsShowing()) return;
    if (Sound::instance) Sound::instance->PlayButton();
    // The answer may take the dialog away with its scene (a scene load outside a step is immediate).
    const engine::Ref<OkDialog> self(this);
    if (const std::function<void()> answer = onOkClick) answer();
    if (Sound::instance) Sound::instance->PlayButton();
    if (self) Close();
}
