// The game's one bridge to the ad network: it loads the four placements once when it starts (the small banner
// at the bottom, the big banner in the middle, an interstitial and a rewarded video), keeps the banners hidden
// and offers show and hide operations; which screens ask for which ad, and how often, the callers decide. Each
// interstitial and rewarded ad is used once and replaced. It lives in the object group kept across scenes, so
// its ads do too; the rest of the game reaches it through `instance`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_objects.h"
#include "engine/instance.h"
#include "engine/object.h"
#include "progress/ad_config.h"
#include "progress/event.h"

class AdmobController : public engine::Component, public engine::HasInstance<AdmobController> {
public:
    std::shared_ptr<BannerView> bannerView;  // the small banner: smart size, at the bottom
    std::shared_ptr<BannerView> bannerBig;   // the big banner: 320 x 100, in the middle
    std::shared_ptr<InterstitialAd> interstitial_Ad;
    std::shared_ptr<RewardedAd> rewardedAd;
    // --- Editor fields: the ad unit ids
    std::string bannerView_ID;
    std::string bannerBig_ID;
    std::string interstitial_Ad_ID;
    std::string rewardedAd_ID;

    // A new rewarded ad has taken the used one's place: the rewarded buttons attach their handler to it.
    Event<> onRewardedAdChanged;

    static constexpr int REWARD_RUBIES = 15;
    static constexpr engine::AdSize BIG_BANNER_SIZE{320, 100, false};
    // A full-screen ad that found no fill is asked for again after this long (a banner is not).
    static constexpr double RELOAD_SECONDS = 10.0;
    static constexpr const char* NOT_READY = "Reward based video ad is not ready yet";

    void Awake() override;
    void Start() override;
    // A banner shown for a moment in one scene (a compliment's) never outlives it.
    void OnSceneLoaded() override;
    void OnDestroy() override;

    void RequestBanner();
    void RequestBannerBig();
    void RequestInterstitial();
    void RequestRewardedVideo();

    bool isHasBanner() const { return static_cast<bool>(bannerView); }
    void ShowBanner();
    void HideBanner();
    void ShowBannerBig();
    void HideBannerBig();
    void ClearBannerAdmob();
    void ClearBannerAdmobBig();
    // Shows the interstitial when it is loaded and at once asks for the next; otherwise nothing.
    void ShowInterstitial();
    // Shows the rewarded video when it is loaded; otherwise only the log line NOT_READY.
    void ShowRewardedVideo();
    bool IsRewardedVideoLoaded() const { return rewardedAd && rewardedAd->IsLoaded(); }

    // An interstitial or a rewarded video covers the screen: the game below hears no back key meanwhile.
    bool IsFullScreenAdShowing() const;

    // The placements on the screen now, for the runner's dumps: "banner", "bigBanner", "interstitial",
    // "rewarded", in that order.
    std::vector<std::string> ShowingAds() const;
    // The same placements with where each covers the screen (world units), where the network tells.
    struct ShowingAd {
        std::string name;
        std::optional<engine::WorldRect> area;
    };
    std::vector<ShowingAd> ShowingAdAreas() const;

    // The small banner's events.
    void HandleAdLoaded() {}
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosed();

    // The kept group's controller, for the build's ad units.
    static AdmobController& Create(engine::Engine& engine, const AdUnitIds& units);

private:
    // The interstitial on the screen: kept until it closes, while interstitial_Ad already holds the next one.
    std::shared_ptr<InterstitialAd> shownInterstitial_;
};
