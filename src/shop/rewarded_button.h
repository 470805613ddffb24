// The buttons that start a rewarded video and pay for it besides the ads controller's own 15 rubies:
// RewardedButton in the game scene (on the continue offer's video button; the offer presses its `instance`),
// whose reward continues the running level when the video was started from the offer ("videoclick" = 3) and
// pays 6 rubies otherwise; RewardedButtonmap on the map, whose reward adds nothing (the balance shown refreshes).
//
// Each button attaches its reward handler to the ads controller's current rewarded ad when it starts and to every
// rewarded ad that takes its place later, so a button that outlives one video still hears the next (the
// controller replaces its rewarded ad after every video). A "videoclick" of 3 left over from a continue video
// that was never watched to its end is no continue when no offer is open: it is cleared and the video pays as
// any other would.
#pragma once

#include <memory>

#include "engine/ads.h"
#include "engine/instance.h"
#include "engine/object.h"
#include "progress/event.h"

class AdmobController;
class RewardedAd;

// What both buttons share: the video, its availability, and the handler attached to the current rewarded ad.
class RewardedButtonBase : public engine::Component {
public:
    static constexpr const char* ACTION_NAME = "rewarded_video";

    void Start() override;
    void OnDestroy() override;

    // Shows the rewarded video (when one is loaded; otherwise the controller logs that none is ready), then
    // plays the button sound.
    void OnClick();
    virtual void HandleUserEarnedReward(const engine::AdReward& reward) = 0;
    // The action timer allows a video (the game records no time for it, so it always does).
    bool IsActionAvailable() const;
    // A rewarded ad is loaded.
    bool IsAdAvailable() const;
    bool IsAvailableToShow() const { return IsActionAvailable() && IsAdAvailable(); }

private:
    void AttachToCurrentAd();
    void Detach();

    engine::Ref<AdmobController> controller_;
    Event<>::Subscription changedSubscription_ = 0;
    std::weak_ptr<RewardedAd> attached_;
    Event<const engine::AdReward&>::Subscription rewardSubscription_ = 0;
};

class RewardedButton : public RewardedButtonBase, public engine::HasInstance<RewardedButton> {
public:
    static constexpr int REWARD_RUBIES = 6;

    void Awake() override { ClaimInstance(this); }
    void HandleUserEarnedReward(const engine::AdReward& reward) override;
};

class RewardedButtonmap : public RewardedButtonBase, public engine::HasInstance<RewardedButtonmap> {
public:
    void Awake() override { ClaimInstance(this); }
    void HandleUserEarnedReward(const engine::AdReward& reward) override;
};
