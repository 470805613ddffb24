/*
 * Turns clicks, and optionally the back key, into scene changes, dialogs and store pages. MyButton
 * hooks the click to a virtual OnClick; the overrides call the base version for the sound, then
 * act. Sound, dialog controller and job worker may be absent, and their step is then skipped.
 */
#include "shell/generic_buttons.h"

#include "engine/ui.h"
#include "progress/cutils.h"
#include "progress/level_controller.h"
#include "shell/back_key.h"
#include "shell/dialog_controller.h"
#include "shell/job_worker.h"
#include "shell/scene_loading.h"
#include "shell/sound.h"
#include "shell/store_page.h"

namespace {
bool DialogShowing() { return DialogController::instance && DialogController::instance->IsDialogShowing(); }
}  // namespace

void MyButton::Awake() {
    // The call is virtual, so this one hook serves the derived buttons; a derived Awake must call
    // this one or its click does nothing.
    if (auto* button = GetComponent<engine::Button>()) button->AddListener([this] { OnClick(); });
}

void MyButton::OnClick() {
    if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}

void ButtonPlay::OnClick() {
    MyButton::OnClick();
    SceneLoading::LoadScene(engine(), gotoIndex, useScreenFader);
}

void ButtonGotoScene::Awake() {
    MyButton::Awake();
    if (useKeyCode)
        BackKey::Listen(*this, [this] {
            // Checked at the press, not in Awake, since dialogs come and go.
            if (!DialogShowing()) OnClick();
        });
}

void ButtonGotoScene::OnClick() {
    MyButton::OnClick();
    SceneLoading::LoadScene(engine(), sceneIndex, useScreenFader);
}

void GotoScene::Awake() {
    if (useKeyCode)
        BackKey::Listen(*this, [this] {
            if (!DialogShowing()) LoadScene();
        });
}

void GotoScene::LoadScene() { SceneLoading::LoadScene(engine(), sceneIndex, useScreenFader); }

void ButtonOpenDialog::OnClick() {
    MyButton::OnClick();
    if (DialogController::instance) DialogController::instance->ShowDialog(dialogType, dialogShow);
}

void ButtonRate::OnClick() {
    MyButton::OnClick();
    if (JobWorker::instance) JobWorker::instance->onLink2Store.Raise();
    StorePage::Open(storeAddress);
    CUtils::SetRateGame();
}

void ButtonReplay::OnClick() {
    MyButton::OnClick();
    if (!showConfirmDialog || !DialogController::instance) {
        Replay();
        return;
    }
    // The button may be gone when the answer comes; the Ref then tests false and nothing reloads.
    const engine::Ref<ButtonReplay> self(this);
    DialogController::instance->ShowYesNoDialog(
        "", CONFIRM_TEXT,
        [self] {
            if (self) self->Replay();
        },
        [] {}, DialogShow::STACK);
}

void ButtonReplay::Replay() { SceneLoading::ReloadScene(engine(), useScreenFader); }

void ButtonNextLevel::Start() {
    // With level 7 current this asks for level 8; an unset `hasLevel` leaves the button visible.
    if (hasLevel && !hasLevel(LevelController::GetCurrentLevel() + 1)) gameObject().SetActive(false);
}

void ButtonNextLevel::OnClick() {
    MyButton::OnClick();
    // A local, since the load may remove this button before the flag is set. With 8 unlocked,
    // going from 7 to 8 sets the flag, going from 3 to 4 clears it.
    const int next = LevelController::GetCurrentLevel() + 1;
    LevelController::SetCurrentLevel(next);
    SceneLoading::LoadScene(engine(), SceneLoading::GAME_SCENE, useScreenFader);
    // As a level button of the map does: the newest unlocked level is being started.
    RunState::rubyIncreaseFlag = next >= LevelController::GetUnlockLevel();
}

void ButtonMoreGames::Start() {
    if (address.empty()) gameObject().SetActive(false);
}

void ButtonMoreGames::OnClick() {
    MyButton::OnClick();
    StorePage::Open(address);
}
