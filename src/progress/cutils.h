// Action timers (has enough time passed since an action last happened?), the rated / ads-removed / purchase
// flags, the small banner's show and hide, and the scene-entry counters.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "progress/run_state.h"

namespace engine {
class Random;
}

class CUtils {
public:
    // The wall clock as seconds from 1970-01-01 00:00 to the local date and time. Empty: the system clock;
    // tests put a hand-driven clock here.
    static inline engine::RunLocal<std::function<double()>>& currentTimeSource = RunState::currentTimeSource;

    static double GetCurrentTime();

    static void SetActionTime(std::string_view action);
    // 0 when the action has no time stored.
    static double GetActionTime(std::string_view action);
    // 0 when the action has no time stored (or it is 0), else now - stored.
    static double GetActionDeltaTime(std::string_view action);
    // True when at least `time` whole seconds passed since the action's stored time. An action with no stored
    // time is available at once when `availableFirstTime`; otherwise its clock starts now and it is not.
    static bool IsActionAvailable(std::string_view action, int time, bool availableFirstTime);

    static bool IsGameRated();
    static void SetRateGame();
    static bool IsAdsRemoved();
    static void SetRemoveAds(bool value);
    static bool IsBuyItem();
    static void SetBuyItem();

    // A weighted choice: index i with probability weights[i] / their sum (the last index when the draw lands
    // on the sum itself; -1 for no weights). `unit` is the draw, uniform in [0, 1]; the second form draws it
    // from `random`.
    static int ChooseRandomWithProbs(std::span<const float> weights, float unit);
    static int ChooseRandomWithProbs(std::span<const float> weights, engine::Random& random);
    // The ads controller's small banner as the match's compliments use it: shown unless a purchase ("buy_item")
    // or "remove_ads" said no more banners, and hidden. The controller of the kept group answers through
    // `bannerAd` while it lives; until then both do nothing.
    static inline engine::RunLocal<RunState::BannerCalls>& bannerAd = RunState::bannerAd;
    static void ShowBannerAd();
    static void CloseBannerAd();

    // Adds one entry and returns the new count.
    static int IncreaseNumofEnterScene(std::string_view sceneName);
    static int GetNumofEnterScene(std::string_view sceneName);
    static void SetNumofEnterScene(std::string_view sceneName, int value);
};
