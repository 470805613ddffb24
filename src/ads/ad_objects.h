// The ads as the game holds them: one object per ad made through the engine's ad network (Engine::Ads()), with
// the network's events as multicast events that listeners subscribe to and unsubscribe from. An object takes
// its ad off the network when it goes, and the events of an ad reach only the object that made it. Objects are
// shared (Create): an event keeps its object alive while it is raised, so a listener may let go of it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ads.h"
#include "progress/event.h"

namespace engine {
class Engine;
}

// The part every kind shares: the ad's id on the network and the events every kind has.
class AdObject {
public:
    AdObject(const AdObject&) = delete;
    AdObject& operator=(const AdObject&) = delete;
    virtual ~AdObject();

    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<> OnAdClosed;

    // Asks the network for the ad (an empty request).
    void LoadAd();
    bool IsLoaded() const;
    // On the screen now (a visible banner that has loaded; a full-screen ad that is up).
    bool IsShowing() const;
    // Where it covers the screen while it shows (world units), as the network tells.
    std::optional<engine::WorldRect> Area() const;
    // Off the network; afterwards every call does nothing and no event comes.
    void Destroy();
    engine::AdId Id() const { return id_; }

protected:
    explicit AdObject(engine::Engine& engine) : engine_(engine) {}
    // The network's callbacks for this object: each raises its event while the object lives.
    engine::AdCallbacks Callbacks();
    engine::AdService& Network() const;
    template <class T>
    static std::shared_ptr<T> Adopt(T* made) {
        std::shared_ptr<T> shared(made);
        *shared->self_ = shared;
        return shared;
    }
    // Runs `raise` on the object, kept alive meanwhile, when it still lives.
    template <class T, class F>
    static void WhileAlive(const std::shared_ptr<std::weak_ptr<AdObject>>& self, F raise) {
        if (std::shared_ptr<AdObject> object = self->lock()) raise(static_cast<T&>(*object));
    }

    engine::Engine& engine_;
    engine::AdId id_ = 0;
    // The callbacks hold this slot, which Create points at the object: it may go before the network calls.
    std::shared_ptr<std::weak_ptr<AdObject>> self_ = std::make_shared<std::weak_ptr<AdObject>>();
};

class BannerView : public AdObject {
public:
    static std::shared_ptr<BannerView> Create(engine::Engine& engine, const std::string& unitId, engine::AdSize size,
                                              engine::AdPosition position);
    void Show();
    void Hide();

private:
    using AdObject::AdObject;
};

class InterstitialAd : public AdObject {
public:
    static std::shared_ptr<InterstitialAd> Create(engine::Engine& engine, const std::string& unitId);
    Event<const std::string&> OnAdFailedToShow;
    void Show();

private:
    using AdObject::AdObject;
};

class RewardedAd : public AdObject {
public:
    static std::shared_ptr<RewardedAd> Create(engine::Engine& engine, const std::string& unitId);
    Event<const engine::AdReward&> OnUserEarnedReward;
    Event<const std::string&> OnAdFailedToShow;
    void Show();

private:
    using AdObject::AdObject;
};
