// The pause dialog over a running level: resume, replay, back to the map, and the music and sound switches.
// Half a second after it opens the chains freeze (the board's gameState.pauseGame) until it goes again.
#pragma once

#include "progress/run_state.h"
#include "shell/scene_loading.h"
#include "shell/yes_no_dialog.h"

class ButtonMusicToggle;
class ButtonSoundToggle;

class PauseDialog : public YesNoDialog {
public:
    engine::Ref<ButtonMusicToggle> music;
    engine::Ref<ButtonSoundToggle> sound;
    // Pause dialogs opened since the last one that showed an interstitial (every second one does).
    static inline engine::RunLocal<int>& adscount = RunState::adscount;

    static constexpr float PAUSE_DELAY = 0.5f;
    static constexpr int MAP_SCENE = SceneLoading::MAP_SCENE;

    void Start() override;
    // However it closes (a button, the back key, a dialog replacing it) the chains roll again.
    void Close() override;

    void MenuClick();
    void GotoMenu();
    void ContinueClick();
    void ReplayClick();
    void CloseDialog();
    void SaveSetting();

private:
    void CountInterstitial();
};
