/*
 * Turns a finished rewarded video into its reward. Start listens for a change of the controller's
 * rewarded ad, and each change moves the button's reward handler to the new ad. A click only asks
 * for the video; the payout comes later through that handler, which in RewardedButton reads the
 * stored videoclick value to choose between a continue and rubies.
 */
#include "shop/rewarded_button.h"

#include "ads/admob_controller.h"
#include "ads/config_controller.h"
#include "chain/board.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "match/main_controller.h"
#include "progress/currency_controller.h"
#include "progress/cutils.h"
#include "progress/player_prefs.h"
#include "progress/pref_keys.h"
#include "shell/sound.h"
#include "shop/video_back.h"

namespace {

int VideoClick() {
    const engine::SettingsStore* store = CPlayerPrefs::Store();
    // Without a store this reads 0, so the reward pays rubies.
    return store ? store->GetInt(StoredKeys::VIDEOCLICK, 0) : 0;
}

void SetVideoClick(int value) {
    if (engine::SettingsStore* store = CPlayerPrefs::Store()) store->SetInt(StoredKeys::VIDEOCLICK, value);
}

}  // namespace

void RewardedButtonBase::Start() {
    controller_ = AdmobController::instance.get();
    if (!controller_) return;
    // The handler holds a Ref and tests it, so a call after the button is gone does nothing.
    changedSubscription_ = controller_->onRewardedAdChanged.Subscribe([self = engine::Ref<RewardedButtonBase>(this)] {
        if (self) self->AttachToCurrentAd();
    });
    // The subscription reports later changes only; an ad already there is attached here.
    AttachToCurrentAd();
}

void RewardedButtonBase::OnDestroy() {
    Detach();
    if (controller_) controller_->onRewardedAdChanged.Unsubscribe(changedSubscription_);
    controller_.reset();
}

void RewardedButtonBase::AttachToCurrentAd() {
    // Letting go first keeps one subscription at a time; attaching twice to the same ad would pay
    // one video twice.
    Detach();
    if (!controller_ || !controller_->rewardedAd) return;
    attached_ = controller_->rewardedAd;
    rewardSubscription_ = controller_->rewardedAd->OnUserEarnedReward.Subscribe(
        [self = engine::Ref<RewardedButtonBase>(this)](const engine::AdReward& reward) {
            if (self) self->HandleUserEarnedReward(reward);
        });
}

void RewardedButtonBase::Detach() {
    // The weak pointer doesn't keep a replaced ad alive; if it is gone, only the stored id is
    // reset.
    if (std::shared_ptr<RewardedAd> ad = attached_.lock()) ad->OnUserEarnedReward.Unsubscribe(rewardSubscription_);
    attached_.reset();
    rewardSubscription_ = 0;
}

void RewardedButtonBase::OnClick() {
    if (AdmobController* ads = AdmobController::instance) ads->ShowRewardedVideo();
    else engine::Log(AdmobController::NOT_READY);
    if (Sound::instance) Sound::instance->PlayButton();
}

bool RewardedButtonBase::IsActionAvailable() const {
    return CUtils::IsActionAvailable(ACTION_NAME, ConfigController::Config().rewardedVideoPeriod, true);
}

bool RewardedButtonBase::IsAdAvailable() const {
    const AdmobController* ads = AdmobController::instance;
    return ads && ads->IsRewardedVideoLoaded();
}

void RewardedButton::HandleUserEarnedReward(const engine::AdReward&) {
    if (VideoClick() == StoredKeys::VIDEOCLICK_CONTINUE) {
        // Cleared before the offer is checked, so a 3 counts for one reward at most, whichever
        // branch follows.
        SetVideoClick(0);
        VideoBack* offer = Board::Of(*this).Find<VideoBack>();
        const MainController* match = Board::Of(*this).Find<MainController>();
        // A board without a MainController counts as playing.
        const bool playing = !match || match->status == MainController::Status::Playing;
        // The continue needs the offer it answers; without one the flag is a leftover and this video pays rubies.
        if (offer && offer->IsShowing() && playing) {
            offer->Close();
            Board::Of(*this).gameState.pauseGame = false;
            // Handed out at once, as the offer's own continue (board_events.h).
            Board::Of(*this).events.RaiseNow(ContinueAccepted{});
            return;
        }
    }
    CurrencyController::CreditBalance(REWARD_RUBIES);
}

// Neither reads nor clears videoclick, so a stored 3 stays.
void RewardedButtonmap::HandleUserEarnedReward(const engine::AdReward&) { CurrencyController::CreditBalance(0); }
