// The ad network in test mode, for a machine with no ad network: every ad is drawn by the game's own engine as
// a plainly marked test ad, and nothing leaves the machine. A banner is a white strip with a "TEST AD" badge (a
// smart banner spans the bottom of the screen; a sized one sits at its anchor); an interstitial covers the
// screen and can be closed after INTERSTITIAL_CLOSE_AFTER seconds; a rewarded video covers the screen with a
// REWARDED_SECONDS countdown, pays only when it has run to its end, and can be closed at any time. Both
// full-screen ads close with a button of the tap name CLOSE_TAP, or with the back key. How long a request takes, how often it fills,
// and which ad units fail to load or to show are settings, so every path of the game can be walked.
//
// The network lives on a persistent object of the engine it was made for (made on first use), whose delayed
// calls carry its answers, so they arrive during engine steps and never inside the call that asked. What is
// drawn follows the ads' state in that object's step, so the calls themselves never touch the scene: an ad can
// be destroyed while its engine goes away.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads.h"
#include "engine/object.h"

namespace engine {
class Engine;
class TextRenderer;
class PanelRenderer;
}  // namespace engine

namespace platform {

class TestAdService : public engine::AdService {
public:
    struct Settings {
        double loadSeconds = 0.5;              // game time from a load request to its answer
        double fillRate = 1.0;                 // the share of requests that get an ad
        std::vector<std::string> failToLoad;   // unit ids whose every request fails
        std::vector<std::string> failToShow;   // unit ids whose full-screen ads fail to come up
        uint64_t seed = 1;                     // of the fill draws, made only when 0 < fillRate < 1
    };

    static constexpr const char* CLOSE_TAP = "close";
    static constexpr double INTERSTITIAL_CLOSE_AFTER = 2.0;
    static constexpr double REWARDED_SECONDS = 5.0;
    // In front of the dialogs (-60) and the screen fader (-80), as an ad's own view lies over the game's; behind
    // the toast strip (-90), so a message raised meanwhile is still read.
    static constexpr float BANNER_Z = -84.0f;
    static constexpr float FULL_SCREEN_Z = -86.0f;
    // The reward a watched video reports.
    static constexpr const char* REWARD_TYPE = "Reward";
    static constexpr double REWARD_AMOUNT = 1;

    TestAdService(engine::Engine& engine, Settings settings);
    // Takes its host object (and what it draws) with it when the engine still runs.
    ~TestAdService() override;
    TestAdService(const TestAdService&) = delete;
    TestAdService& operator=(const TestAdService&) = delete;

    void Initialize(std::function<void()> done) override;
    engine::AdId CreateBanner(const std::string& unitId, engine::AdSize size, engine::AdPosition position,
                              engine::AdCallbacks callbacks) override;
    engine::AdId CreateInterstitial(const std::string& unitId, engine::AdCallbacks callbacks) override;
    engine::AdId CreateRewarded(const std::string& unitId, engine::AdCallbacks callbacks) override;
    void Load(engine::AdId ad) override;
    bool IsLoaded(engine::AdId ad) const override;
    void Show(engine::AdId ad) override;
    void Hide(engine::AdId ad) override;
    void Destroy(engine::AdId ad) override;
    bool IsShowing(engine::AdId ad) const override;
    std::optional<engine::WorldRect> Area(engine::AdId ad) const override;

    // The full-screen ad that is up (0 when none) and how long it has been up, in seconds.
    engine::AdId FullScreenAd() const;
    double FullScreenSeconds() const;
    // A banner's size on the screen in world units (one dp is one unit of the design canvas).
    static glm::vec2 BannerSize(engine::AdSize size, glm::vec2 screen);

private:
    enum class LoadState { Empty, Loading, Loaded, Failed };
    struct Ad {
        engine::AdFormat format = engine::AdFormat::Banner;
        std::string unitId;
        engine::AdSize size;
        engine::AdPosition position = engine::AdPosition::Bottom;
        engine::AdCallbacks callbacks;
        LoadState state = LoadState::Empty;
        uint64_t loadGeneration = 0;  // each Load; an older request's answer is dropped
        bool visible = false;         // a banner asked to show
        bool used = false;            // a full-screen ad shows once
        bool open = false;            // a full-screen ad is up
        bool watched = false;         // a rewarded video ran to its end
        double openSeconds = 0;
        engine::Ref<engine::GameObject> drawn;
        engine::Ref<engine::GameObject> closeButton;
        engine::Ref<engine::TextRenderer> status;
        engine::Ref<engine::TextRenderer> hint;
        engine::Ref<engine::PanelRenderer> progress;
    };

    friend class AdHost;
    engine::Component& Host();
    engine::AdId Add(Ad ad);
    engine::AdId CreateFullScreen(engine::AdFormat format, const std::string& unitId, engine::AdCallbacks callbacks);
    Ad* Find(engine::AdId id);
    const Ad* Find(engine::AdId id) const;
    std::string LoadFailure(const Ad& ad);
    std::string ShowFailure(const Ad& ad) const;
    void FinishLoad(engine::AdId id, uint64_t generation);
    void CloseFullScreen(engine::AdId id);
    void ClickBanner(engine::AdId id);
    // Calls one callback of the ad in a delayed call, when the ad is still there then.
    void Later(engine::AdId id, std::function<void(const engine::AdCallbacks&)> call);
    // The host's step: time passes for the full-screen ad, and what is drawn follows what should be.
    void Tick(float deltaTime);
    bool ShouldDraw(const Ad& ad) const;
    void Draw(engine::AdId id, Ad& ad);
    void DrawBanner(engine::AdId id, Ad& ad, engine::GameObject& root);
    void DrawFullScreen(engine::AdId id, Ad& ad, engine::GameObject& root);
    void Refresh(Ad& ad);
    // Where the ad goes on the screen now: a banner at its anchor, a full-screen ad over everything.
    engine::WorldRect PlaceOnScreen(const Ad& ad) const;
    std::weak_ptr<const char> Alive() const { return alive_; }

    engine::Engine& engine_;
    Settings settings_;
    engine::Ref<engine::Component> host_;
    std::map<engine::AdId, Ad> ads_;
    std::vector<engine::Ref<engine::GameObject>> leftover_;  // drawings of destroyed ads, removed in the next step
    engine::AdId lastId_ = 0;
    std::mt19937_64 fill_;
    std::shared_ptr<const char> alive_ = std::make_shared<const char>(0);
};

}  // namespace platform
