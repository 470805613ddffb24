// An ad network for tests that fills every request at once and keeps a record: which ads exist, which are
// visible or up, and how often each format was shown. Events are sent only when a test asks (Send).
#pragma once

#include <map>
#include <string>

#include "engine/ads.h"

namespace adstest {

class RecordingAdService : public engine::AdService {
public:
    struct Ad {
        engine::AdFormat format = engine::AdFormat::Banner;
        std::string unitId;
        engine::AdSize size;
        engine::AdPosition position = engine::AdPosition::Bottom;
        engine::AdCallbacks callbacks;
        bool loaded = false;
        bool used = false;
        bool visible = false;
        bool open = false;
    };

    void Initialize(std::function<void()>) override {}
    engine::AdId CreateBanner(const std::string& unitId, engine::AdSize size, engine::AdPosition position,
                              engine::AdCallbacks callbacks) override {
        return Add({engine::AdFormat::Banner, unitId, size, position, std::move(callbacks)});
    }
    engine::AdId CreateInterstitial(const std::string& unitId, engine::AdCallbacks callbacks) override {
        return Add({engine::AdFormat::Interstitial, unitId, {}, engine::AdPosition::Center, std::move(callbacks)});
    }
    engine::AdId CreateRewarded(const std::string& unitId, engine::AdCallbacks callbacks) override {
        return Add({engine::AdFormat::Rewarded, unitId, {}, engine::AdPosition::Center, std::move(callbacks)});
    }
    void Load(engine::AdId id) override {
        if (auto it = ads.find(id); it != ads.end()) it->second.loaded = fills;
    }
    bool IsLoaded(engine::AdId id) const override {
        auto it = ads.find(id);
        return it != ads.end() && it->second.loaded && !it->second.used;
    }
    void Show(engine::AdId id) override {
        auto it = ads.find(id);
        if (it == ads.end()) return;
        Ad& ad = it->second;
        if (ad.format == engine::AdFormat::Banner) {
            ad.visible = true;
            return;
        }
        if (!ad.loaded || ad.used) return;
        ad.used = ad.open = true;
        ++shown[static_cast<int>(ad.format)];
    }
    void Hide(engine::AdId id) override {
        if (auto it = ads.find(id); it != ads.end()) it->second.visible = false;
    }
    void Destroy(engine::AdId id) override { ads.erase(id); }
    bool IsShowing(engine::AdId id) const override {
        auto it = ads.find(id);
        if (it == ads.end()) return false;
        return it->second.format == engine::AdFormat::Banner ? it->second.visible && it->second.loaded : it->second.open;
    }

    int Shown(engine::AdFormat format) const { return shown[static_cast<int>(format)]; }
    // The live ad of a format (the last made), or null.
    Ad* Last(engine::AdFormat format, engine::AdPosition position = engine::AdPosition::Center) {
        Ad* found = nullptr;
        for (auto& [id, ad] : ads)
            if (ad.format == format && (format != engine::AdFormat::Banner || ad.position == position)) found = &ad;
        return found;
    }
    // Ends the full-screen ad that is up, paying when `watched`, as the network would.
    void Finish(bool watched) {
        for (auto& [id, ad] : ads) {
            if (!ad.open) continue;
            ad.open = false;
            const engine::AdCallbacks callbacks = ad.callbacks;  // the listener may destroy the ad
            if (watched && callbacks.earnedReward) callbacks.earnedReward({"Reward", 1});
            if (callbacks.closed) callbacks.closed();
            return;
        }
    }

    std::map<engine::AdId, Ad> ads;
    bool fills = true;

private:
    engine::AdId Add(Ad ad) {
        ads.emplace(++last_, std::move(ad));
        return last_;
    }
    int shown[3] = {0, 0, 0};
    engine::AdId last_ = 0;
};

}  // namespace adstest
