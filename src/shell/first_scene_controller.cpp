/*
 * Prepares stored preferences when the home screen is created and turns a back press into the quit
 * question.
 */
#include "shell/first_scene_controller.h"

#include "progress/player_prefs.h"
#include "progress/pref_keys.h"
#include "shell/back_key.h"
#include "shell/dialog_controller.h"

void FirstSceneController::Awake() {
    ClaimInstance(this);
    // Comes before the writes below, so they are made with this setting already on.
    CPlayerPrefs::useRijndael(true);
    CPlayerPrefs::SetString(StoredKeys::ANDROID_VERSION, ANDROID_VERSION);
    CPlayerPrefs::SetString(StoredKeys::IOS_VERSION, IOS_VERSION);
    CPlayerPrefs::SetString(StoredKeys::WP_VERSION, WP_VERSION);
    BackKey::Listen(*this, [this] { OnBackKey(); });
}

void FirstSceneController::OnBackKey() {
    DialogController* dialogs = DialogController::instance;
    // An open dialog is left alone instead of being replaced.
    if (!dialogs || dialogs->IsDialogShowing()) return;
    dialogs->ShowDialog(DialogType::QuitGame, DialogShow::REPLACE_CURRENT);
}
