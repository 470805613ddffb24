#include "shop/video_back.h"

#include "chain/board.h"
#include "engine/engine.h"
#include "engine/settings_store.h"
#include "progress/currency_controller.h"
#include "progress/player_prefs.h"
#include "progress/pref_keys.h"
#include "shell/dialog_controller.h"
#include "shell/localization.h"
#include "shell/scene_loading.h"
#include "shell/sound.h"
#include "shell/timer.h"
#include "shell/toast.h"
#include "shop/rewarded_button.h"
#include "shop/shop_dialog.h"

namespace {

void SetVideoClick(int value) {
    if (engine::SettingsStore* store = CPlayerPrefs::Store()) store->SetInt(StoredKeys::VIDEOCLICK, value);
}

void ShowToast(const std::string& text) {
    if (Toast::instance) Toast::instance->ShowMessage(text, VideoBack::TOAST_SECONDS);
}

}  // namespace

void VideoBack::Awake() {
    YesNoDialog::Awake();
    JoinBoard(this);
}

void VideoBack::Start() {
    YesNoDialog::Start();
    Timer::Schedule(*this, PAUSE_DELAY, [this] {
        if (!IsClosing()) Board::Of(*this).gameState.pauseGame = true;
    });
}

void VideoBack::RubiesClick() {
    if (!IsShowing()) return;
    // With 5 rubies the player is sent to the shop and nothing is debited; with 6 the balance
    // drops to 0 and the level continues.
    if (CurrencyController::GetBalance() < CONTINUE_PRICE) {
        ShowToast(NOT_ENOUGH_RUBIES);
        DialogController* dialogs = DialogController::instance;
        if (!dialogs) return;
        Dialog* dialog = dialogs->GetDialog(DialogType::Shop);
        if (!dialog) return;
        if (auto* shop = dynamic_cast<ShopDialog*>(dialog)) {
            shop->SelectTab(ShopDialog::RUBY_TAB);
            // Read by ShopDialog::CloseDialog, which brings this offer back if the match is still
            // being played.
            shop->backToContinue = true;
        }
        dialogs->ShowDialog(dialog, DialogShow::REPLACE_CURRENT);
        return;
    }
    CurrencyController::DebitBalance(CONTINUE_PRICE);
    Continue();
}

// The level plays on: the chains roll again, pushed back from the holes.
void VideoBack::Continue() {
    Board::Of(*this).gameState.pauseGame = false;
    Close();
    // Handed out at once: the chains are pushed back before their Update in this step (board_events.h).
    Board::Of(*this).events.RaiseNow(ContinueAccepted{});
}

void VideoBack::WatchVideo() {
    if (!IsShowing()) return;
    RewardedButton* button = RewardedButton::instance;
    // Asked before the press, so the toast tells what the press found and not what showing the
    // video left behind.
    const bool ready = button && button->IsAvailableToShow();
    if (button) {
        button->OnClick();
    } else if (Sound::instance) {
        Sound::instance->PlayButton();
    }
    // A word for the player as well as the log line: the offer stays, with its other answers.
    if (!ready) ShowToast(Localization::Get("NO_VIDEO_AVAILABLE"));
    SetVideoClick(StoredKeys::VIDEOCLICK_CONTINUE);
}

void VideoBack::DongOver() {
    if (!IsShowing()) return;
    Close();
    Board::Of(*this).events.Raise(LevelEnded{false});
}

void VideoBack::ReplayClick() {
    if (!IsShowing()) return;
    Board::Of(*this).gameState.pauseGame = false;
    if (Sound::instance) Sound::instance->PlayButton();
    Close();
    // Asked for last: outside a step the load would take this dialog at once.
    SceneLoading::ReloadScene(engine(), true);
}

void VideoBack::CloseDialog() { Board::Of(*this).gameState.pauseGame = false; }

void VideoBack::OnToggleChanged() {
    if (Sound::instance) Sound::instance->PlayButton();
}
