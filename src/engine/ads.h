// The ad network a platform provides: banners of a size at an anchor of the screen, interstitials and rewarded
// videos, each made for an ad unit id, then loaded, shown, hidden (banners) and destroyed. What becomes of an ad
// reaches its callbacks on the main thread during an engine step, never inside the call that caused it. The
// engine holds one network (Engine::Ads()); until a program installs its own, the stand-in never fills a
// request, so nothing is ever shown and nobody is ever called.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/draw_list.h"

namespace engine {

enum class AdFormat : int32_t { Banner = 0, Interstitial = 1, Rewarded = 2 };
// Where a banner sits: centred across the screen at its top or bottom edge, or in its middle.
enum class AdPosition : int32_t { Top = 0, Bottom = 1, Center = 2 };

// A banner's size in density-independent points. The smart banner spans the screen's width at a height the
// network picks for the screen's height.
struct AdSize {
    int width = 320;
    int height = 50;
    bool smart = false;
    static constexpr AdSize SmartBanner() { return {0, 0, true}; }
};

// What a rewarded ad pays, as the network names it (the game decides what it is worth).
struct AdReward {
    std::string type;
    double amount = 0;
};

// The events of one ad; any may be left empty.
struct AdCallbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opened;  // a full-screen ad came up, or a banner was tapped
    std::function<void()> closed;  // a full-screen ad went, or the player came back from a tapped banner
    std::function<void(const AdReward& reward)> earnedReward;       // a rewarded ad watched to its end
    std::function<void(const std::string& message)> failedToShow;  // a full-screen ad that could not come up
};

using AdId = uint64_t;  // 0 names no ad

class AdService {
public:
    virtual ~AdService() = default;

    // Starts the network; `done` is told when it is ready (ads may be asked for before that).
    virtual void Initialize(std::function<void()> done) = 0;
    // A new ad, not loaded, and for a banner not visible.
    virtual AdId CreateBanner(const std::string& unitId, AdSize size, AdPosition position, AdCallbacks callbacks) = 0;
    virtual AdId CreateInterstitial(const std::string& unitId, AdCallbacks callbacks) = 0;
    virtual AdId CreateRewarded(const std::string& unitId, AdCallbacks callbacks) = 0;
    // Asks for the ad's content: `loaded` or `failedToLoad` follows.
    virtual void Load(AdId ad) = 0;
    // Loaded and, for a full-screen ad, not shown yet (each one shows once).
    virtual bool IsLoaded(AdId ad) const = 0;
    // A banner becomes visible (on the screen once loaded). A loaded full-screen ad comes up: `opened`, later
    // `closed` (after `earnedReward` for a rewarded ad watched to the end); any other `failedToShow`.
    virtual void Show(AdId ad) = 0;
    // A banner goes out of sight, still loaded. Nothing for a full-screen ad.
    virtual void Hide(AdId ad) = 0;
    // Gone for good, off the screen at once; none of its callbacks is called any more. Unknown ids are ignored.
    virtual void Destroy(AdId ad) = 0;
    // On the screen now: a visible banner that has loaded, or a full-screen ad that is up.
    virtual bool IsShowing(AdId ad) const = 0;
    // Where a showing ad covers the screen, in world units; none when it is not showing, or when the network
    // does not tell.
    virtual std::optional<WorldRect> Area(AdId /*ad*/) const { return std::nullopt; }
};

// The engine's stand-in: every ad exists, none ever loads, and nothing is called.
class UnavailableAdService : public AdService {
public:
    void Initialize(std::function<void()>) override {}
    AdId CreateBanner(const std::string&, AdSize, AdPosition, AdCallbacks) override { return ++last_; }
    AdId CreateInterstitial(const std::string&, AdCallbacks) override { return ++last_; }
    AdId CreateRewarded(const std::string&, AdCallbacks) override { return ++last_; }
    void Load(AdId) override {}
    bool IsLoaded(AdId) const override { return false; }
    void Show(AdId) override {}
    void Hide(AdId) override {}
    void Destroy(AdId) override {}
    bool IsShowing(AdId) const override { return false; }

private:
    AdId last_ = 0;
};

}  // namespace engine
