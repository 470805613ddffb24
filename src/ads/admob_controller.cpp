/*
 * Requests, shows and replaces the ads of four placements and reports which are on the screen.
 * Each request builds a new ad object, subscribes its listeners and only then loads it, so a
 * result that comes at once is not missed. A shown interstitial is followed by a new request
 * immediately, a rewarded ad by one after it closes or fails to show, and failed full-screen loads
 * are retried on a timer. Listeners that need the controller hold a Ref and test it first, since
 * they may run after it has gone.
 */
#include "ads/admob_controller.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "progress/currency_controller.h"
#include "progress/cutils.h"

void AdmobController::Awake() {
    ClaimInstance(this);
    const engine::Ref<AdmobController> self(this);
    CUtils::bannerAd = RunState::BannerCalls{
        [self] {
            if (self) self->ShowBanner();
        },
        [self] {
            if (self) self->HideBanner();
        },
    };
}

void AdmobController::Start() {
    engine().Ads().Initialize([] {});  // ads may be asked for before it is ready
    RequestBanner();
    RequestBannerBig();
    RequestInterstitial();
    RequestRewardedVideo();
}

void AdmobController::OnSceneLoaded() { HideBanner(); }

void AdmobController::OnDestroy() {
    // Another controller may have claimed the instance since; the calls in CUtils are then its own
    // and must stay.
    if (instance == this) CUtils::bannerAd = RunState::BannerCalls{};
}

void AdmobController::RequestBanner() {
    if (bannerView) bannerView->Destroy();  // asked again: the new banner takes the old one's place
    bannerView = BannerView::Create(engine(), bannerView_ID, engine::AdSize::SmartBanner(), engine::AdPosition::Bottom);
    const engine::Ref<AdmobController> self(this);
    bannerView->OnAdLoaded.Subscribe([self] {
        if (self) self->HandleAdLoaded();
    });
    bannerView->OnAdFailedToLoad.Subscribe([self](const std::string& message) {
        if (self) self->HandleAdFailedToLoad(message);
    });
    bannerView->OnAdOpening.Subscribe([self] {
        if (self) self->HandleAdOpened();
    });
    bannerView->OnAdClosed.Subscribe([self] {
        if (self) self->HandleAdClosed();
    });
    bannerView->LoadAd();
    bannerView->Hide();
}

void AdmobController::RequestBannerBig() {
    if (bannerBig) bannerBig->Destroy();
    bannerBig = BannerView::Create(engine(), bannerBig_ID, BIG_BANNER_SIZE, engine::AdPosition::Center);
    // Its failure is told as the small banner's is; neither is asked for again.
    const engine::Ref<AdmobController> self(this);
    bannerBig->OnAdFailedToLoad.Subscribe([self](const std::string& message) {
        if (self) self->HandleAdFailedToLoad(message);
    });
    bannerBig->LoadAd();
    bannerBig->Hide();
}

void AdmobController::RequestInterstitial() {
    // Dropping the old pointer takes that ad off the network unless someone else holds it, which
    // is why ShowInterstitial keeps its own.
    interstitial_Ad = InterstitialAd::Create(engine(), interstitial_Ad_ID);
    interstitial_Ad->OnAdLoaded.Subscribe([] {});
    const engine::Ref<AdmobController> self(this);
    // Weak, because the listener is stored in the ad itself: a shared pointer would make a cycle
    // and the ad would never be freed.
    const std::weak_ptr<InterstitialAd> asked = interstitial_Ad;
    interstitial_Ad->OnAdFailedToLoad.Subscribe([self, asked](const std::string& message) {
        if (!self) return;
        engine::Log("Interstitial failed to load: " + message);
        // Without another request no interstitial would ever show again in this run.
        self->Invoke("RequestInterstitial", RELOAD_SECONDS, [self, asked] {
            // Ten seconds on, the failed ad may have been replaced, and a retry would then throw
            // away the newer one. The expired() test is needed as well: a dead weak_ptr locks to
            // null, which would equal an empty interstitial_Ad.
            if (self && !asked.expired() && asked.lock() == self->interstitial_Ad) self->RequestInterstitial();
        });
    });
    interstitial_Ad->LoadAd();
}

void AdmobController::RequestRewardedVideo() {
    rewardedAd = RewardedAd::Create(engine(), rewardedAd_ID);
    const engine::Ref<AdmobController> self(this);
    // The 15 rubies come with the earned event, so closing the video alone pays nothing. The
    // listener captures nothing, so the credit does not depend on the controller still being
    // there.
    rewardedAd->OnUserEarnedReward.Subscribe([](const engine::AdReward&) { CurrencyController::CreditBalance(REWARD_RUBIES); });
    rewardedAd->OnAdClosed.Subscribe([self] {
        if (self) self->RequestRewardedVideo();
    });
    rewardedAd->OnAdFailedToShow.Subscribe([self](const std::string&) {
        if (self) self->RequestRewardedVideo();
    });
    const std::weak_ptr<RewardedAd> asked = rewardedAd;
    rewardedAd->OnAdFailedToLoad.Subscribe([self, asked](const std::string& message) {
        if (!self) return;
        engine::Log("Rewarded video failed to load: " + message);
        // Without another request the rewarded buttons and the continue by video would be dead for the run.
        self->Invoke("RequestRewardedVideo", RELOAD_SECONDS, [self, asked] {
            if (self && !asked.expired() && asked.lock() == self->rewardedAd) self->RequestRewardedVideo();
        });
    });
    rewardedAd->LoadAd();
    // Raised last, when rewardedAd already points at the new ad, so a listener that reads it
    // attaches to the right one. The first request from Start raises it too.
    onRewardedAdChanged.Raise();
}

void AdmobController::ShowBanner() {
    if (bannerView) bannerView->Show();
}

void AdmobController::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void AdmobController::ShowBannerBig() {
    if (bannerBig) bannerBig->Show();
}

void AdmobController::HideBannerBig() {
    if (bannerBig) bannerBig->Hide();
}

void AdmobController::ClearBannerAdmob() {
    if (!bannerView) return;
    bannerView->Hide();
    bannerView->Destroy();
    bannerView.reset();
}

void AdmobController::ClearBannerAdmobBig() {
    if (!bannerBig) return;
    bannerBig->Hide();
    bannerBig->Destroy();
    bannerBig.reset();
}

void AdmobController::ShowInterstitial() {
    if (!interstitial_Ad || !interstitial_Ad->IsLoaded()) return;
    // The one on the screen stays until it closes, though the next one takes its place here at once.
    shownInterstitial_ = interstitial_Ad;
    const engine::Ref<AdmobController> self(this);
    const std::weak_ptr<InterstitialAd> shown = shownInterstitial_;
    // Used for both endings. If a later interstitial has taken the slot, an event from the earlier
    // one leaves it alone.
    auto release = [self, shown] {
        if (self && !shown.expired() && shown.lock() == self->shownInterstitial_) self->shownInterstitial_.reset();
    };
    shownInterstitial_->OnAdClosed.Subscribe(release);
    shownInterstitial_->OnAdFailedToShow.Subscribe([release](const std::string&) { release(); });
    shownInterstitial_->Show();
    // Must come after shownInterstitial_ is set: the request overwrites interstitial_Ad, and
    // without the second pointer the ad on the screen could be destroyed.
    RequestInterstitial();
}

void AdmobController::ShowRewardedVideo() {
    if (rewardedAd && rewardedAd->IsLoaded()) {
        // No new request here: rewardedAd has to hold the playing ad until its closed or failed
        // event brings the replacement.
        rewardedAd->Show();
        return;
    }
    engine::Log(NOT_READY);
}

bool AdmobController::IsFullScreenAdShowing() const {
    return (shownInterstitial_ && shownInterstitial_->IsShowing()) || (interstitial_Ad && interstitial_Ad->IsShowing()) ||
           (rewardedAd && rewardedAd->IsShowing());
}

std::vector<std::string> AdmobController::ShowingAds() const {
    std::vector<std::string> out;
    for (ShowingAd& ad : ShowingAdAreas()) out.push_back(std::move(ad.name));
    return out;
}

std::vector<AdmobController::ShowingAd> AdmobController::ShowingAdAreas() const {
    std::vector<ShowingAd> out;
    const auto add = [&out](const char* name, const AdObject& ad) { out.push_back({name, ad.Area()}); };
    if (bannerView && bannerView->IsShowing()) add("banner", *bannerView);
    if (bannerBig && bannerBig->IsShowing()) add("bigBanner", *bannerBig);
    // At most one interstitial entry: until the next request replaces it, both pointers name the
    // same ad, which must not be listed twice.
    if (shownInterstitial_ && shownInterstitial_->IsShowing()) add("interstitial", *shownInterstitial_);
    else if (interstitial_Ad && interstitial_Ad->IsShowing()) add("interstitial", *interstitial_Ad);
    if (rewardedAd && rewardedAd->IsShowing()) add("rewarded", *rewardedAd);
    return out;
}

void AdmobController::HandleAdFailedToLoad(const std::string& message) {
    engine::Log("HandleFailedToReceiveAd event received with message: " + message);
}

void AdmobController::HandleAdOpened() { engine::Log("HandleAdOpened event received"); }

void AdmobController::HandleAdClosed() {
    engine::Log("HandleAdClosed event received");
    RequestInterstitial();
}

AdmobController& AdmobController::Create(engine::Engine& engine, const AdUnitIds& units) {
    return engine.CreateObject("AdmobController").AddComponentWith<AdmobController>([&](AdmobController& c) {
        // The ids have to be set before Start, whose requests read them.
        c.bannerView_ID = units.banner;
        c.bannerBig_ID = units.bigBanner;
        c.interstitial_Ad_ID = units.interstitial;
        c.rewardedAd_ID = units.rewarded;
    });
}
