/*
 * Carries calls from the game's ad objects to the engine's ad network and turns the network's
 * callbacks into events. Create makes an object, fills its shared slot through Adopt and only then
 * registers the ad, so an event raised during creation already finds its owner. From then on id_
 * decides: while it is nonzero calls are passed on, and once Destroy has zeroed it they do
 * nothing.
 */
#include "ads/ad_objects.h"

#include "engine/engine.h"

// Runs after the last shared_ptr has gone, so the slot no longer locks and a callback arriving
// during this Destroy raises nothing. The engine must still exist here, since Network() asks it
// for the service.
AdObject::~AdObject() { Destroy(); }

// Asked of the engine each time: a network installed in its place since knows nothing of this id and ignores it.
engine::AdService& AdObject::Network() const { return engine_.Ads(); }

void AdObject::LoadAd() {
    if (id_) Network().Load(id_);
}

bool AdObject::IsLoaded() const { return id_ && Network().IsLoaded(id_); }

bool AdObject::IsShowing() const { return id_ && Network().IsShowing(id_); }

std::optional<engine::WorldRect> AdObject::Area() const {
    if (!id_) return std::nullopt;
    return Network().Area(id_);
}

void AdObject::Destroy() {
    if (!id_) return;
    const engine::AdId id = id_;
    // Cleared before the network is told, so a nested or second Destroy returns at once.
    id_ = 0;
    Network().Destroy(id);
}

engine::AdCallbacks AdObject::Callbacks() {
    engine::AdCallbacks callbacks;
    // Each lambda copies the slot, not the object: a strong reference here would let the network
    // keep the ad alive.
    callbacks.loaded = [self = self_] { WhileAlive<AdObject>(self, [](AdObject& o) { o.OnAdLoaded.Raise(); }); };
    callbacks.failedToLoad = [self = self_](const std::string& message) {
        WhileAlive<AdObject>(self, [&](AdObject& o) { o.OnAdFailedToLoad.Raise(message); });
    };
    callbacks.opened = [self = self_] { WhileAlive<AdObject>(self, [](AdObject& o) { o.OnAdOpening.Raise(); }); };
    callbacks.closed = [self = self_] { WhileAlive<AdObject>(self, [](AdObject& o) { o.OnAdClosed.Raise(); }); };
    return callbacks;
}

std::shared_ptr<BannerView> BannerView::Create(engine::Engine& engine, const std::string& unitId, engine::AdSize size,
                                               engine::AdPosition position) {
    std::shared_ptr<BannerView> banner = Adopt(new BannerView(engine));
    banner->id_ = banner->Network().CreateBanner(unitId, size, position, banner->Callbacks());
    return banner;
}

void BannerView::Show() {
    if (id_) Network().Show(id_);
}

void BannerView::Hide() {
    if (id_) Network().Hide(id_);
}

std::shared_ptr<InterstitialAd> InterstitialAd::Create(engine::Engine& engine, const std::string& unitId) {
    std::shared_ptr<InterstitialAd> ad = Adopt(new InterstitialAd(engine));
    engine::AdCallbacks callbacks = ad->Callbacks();
    // Callbacks() fills only the four shared events; a full-screen kind adds its own before the
    // set is handed over.
    callbacks.failedToShow = [self = ad->self_](const std::string& message) {
        WhileAlive<InterstitialAd>(self, [&](InterstitialAd& o) { o.OnAdFailedToShow.Raise(message); });
    };
    ad->id_ = ad->Network().CreateInterstitial(unitId, std::move(callbacks));
    return ad;
}

void InterstitialAd::Show() {
    if (id_) Network().Show(id_);
}

std::shared_ptr<RewardedAd> RewardedAd::Create(engine::Engine& engine, const std::string& unitId) {
    std::shared_ptr<RewardedAd> ad = Adopt(new RewardedAd(engine));
    engine::AdCallbacks callbacks = ad->Callbacks();
    callbacks.earnedReward = [self = ad->self_](const engine::AdReward& reward) {
        WhileAlive<RewardedAd>(self, [&](RewardedAd& o) { o.OnUserEarnedReward.Raise(reward); });
    };
    callbacks.failedToShow = [self = ad->self_](const std::string& message) {
        WhileAlive<RewardedAd>(self, [&](RewardedAd& o) { o.OnAdFailedToShow.Raise(message); });
    };
    ad->id_ = ad->Network().CreateRewarded(unitId, std::move(callbacks));
    return ad;
}

void RewardedAd::Show() {
    if (id_) Network().Show(id_);
}
