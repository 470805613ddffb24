#include "shell/pause_dialog.h"

#include "ads/admob_controller.h"
#include "chain/board.h"
#include "engine/engine.h"
#include "engine/settings_store.h"
#include "progress/player_prefs.h"
#include "progress/pref_keys.h"
#include "shell/music.h"
#include "shell/scene_loading.h"
#include "shell/sound.h"
#include "shell/timer.h"
#include "shell/toggle_buttons.h"

void PauseDialog::Start() {
    YesNoDialog::Start();
    onYesClick = [this] { MenuClick(); };
    onNoClick = [this] { ContinueClick(); };
    if (music) music->SetOn(Music::IsEnabled());
    if (sound) sound->SetOn(Sound::IsEnabled());
    CountInterstitial();
    // A dialog already closing when the wait ends must not freeze the level it no longer covers.
    Timer::Schedule(*this, PAUSE_DELAY, [this] {
        if (!IsClosing()) Board::Of(*this).gameState.pauseGame = true;
    });
}

void PauseDialog::CountInterstitial() {
    ++adscount;
    const engine::SettingsStore* store = CPlayerPrefs::Store();
    const int noAds = store ? store->GetInt(StoredKeys::NOADS_ACTIVE, 0) : 0;
    if (adscount < 2 || noAds == StoredKeys::NOADS_ON) return;
    if (AdmobController* ads = AdmobController::instance) ads->ShowInterstitial();
    adscount = 0;
}

void PauseDialog::Close() {
    if (IsShowing()) Board::Of(*this).gameState.pauseGame = false;
    YesNoDialog::Close();
}

void PauseDialog::MenuClick() { GotoMenu(); }

void PauseDialog::GotoMenu() {
    Board::Of(*this).gameState.pauseGame = false;
    SaveSetting();
    SceneLoading::LoadScene(engine(), MAP_SCENE, true);
}

void PauseDialog::ContinueClick() {
    Board::Of(*this).gameState.pauseGame = false;
    SaveSetting();
}

void PauseDialog::ReplayClick() {
    if (!IsShowing()) return;
    Board::Of(*this).gameState.pauseGame = false;
    // Without the fader the load happens at the end of the step, after the close; outside a step it would
    // take this dialog at once, so it is asked for last.
    if (Sound::instance) Sound::instance->PlayButton();
    Close();
    SceneLoading::ReloadScene(engine(), true);
}

void PauseDialog::CloseDialog() { Board::Of(*this).gameState.pauseGame = false; }

void PauseDialog::SaveSetting() {
    if (music && Music::instance) Music::instance->SetEnabled(music->isOn, true);
    if (sound && Sound::instance) Sound::instance->SetEnabled(sound->isOn);
}
