// The continue offer when the fifth ball has fallen into a hole: pay rubies or watch a rewarded video to push
// the chains back and play on, give up (the level is lost), or replay. Half a second after it opens the
// chains freeze (the board's gameState.pauseGame). The video is the game scene's RewardedButton's, whose reward
// handler does the continue.
#pragma once

#include "chain/board.h"
#include "shell/dialog_type.h"
#include "shell/yes_no_dialog.h"

class VideoBack : public YesNoDialog, public BoardPart<VideoBack> {
public:
    // Its index in the game scene's table of dialogs.
    static constexpr DialogType DIALOG_TYPE = DialogType::VideoBack;
    static constexpr int CONTINUE_PRICE = 6;
    static constexpr float PAUSE_DELAY = 0.5f;
    static constexpr float TOAST_SECONDS = 1.5f;
    static constexpr const char* NOT_ENOUGH_RUBIES = "Not enough rubies, please buy more.";

    void Awake() override;
    void Start() override;

    void RubiesClick();
    // Presses RewardedButton::instance, then marks the video as the continue's ("videoclick" = 3), whether one
    // could be shown or not; when none could, a toast says so.
    void WatchVideo();
    void DongOver();
    void ReplayClick();
    void CloseDialog();
    void OnToggleChanged();
    void MenuClick() {}
    // The back key declines the offer, as "no" does: a plain close would leave the level frozen with nothing
    // on screen to answer.
    void OnBackKey() override { DongOver(); }

private:
    void Continue();
};
