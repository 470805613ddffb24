// How the game asks for a rewarded video without knowing the ad service: whoever shows videos (the ads
// controller of the kept group) installs `show`; until then there is none, and nothing is shown.
#pragma once

#include <functional>

#include "progress/run_state.h"

class RewardedVideo {
public:
    // Called once, in a later step, with whether the video was watched to the end (the reward is earned).
    using Done = std::function<void(bool watched)>;
    // Starts a video and returns true, or returns false when none can be shown (then `done` is never called).
    using Shower = std::function<bool(Done)>;

    static inline engine::RunLocal<Shower>& show = RunState::showRewardedVideo;

    // False with no ad service installed or no video ready.
    static bool Show(Done done) { return show.get() && show.get()(std::move(done)); }
};
