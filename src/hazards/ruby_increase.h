// The ruby pickup: a ball that touches it credits one to four rubies, plays the burst of that many and takes
// the pickup away a moment later (a second ball in that moment credits again, a third no more).
#pragma once

#include <string_view>

#include "chain/board.h"
#include "engine/animation.h"
#include "engine/contacts.h"
#include "engine/engine_local.h"
#include "engine/object.h"
#include "progress/run_state.h"

class RubyIncrease : public engine::Component, public BoardPart<RubyIncrease> {
public:
    engine::Ref<engine::SkeletonAnimation> skeletoAnimation;
    int x = 0;  // rubies of the last pickup
    // The level being played is the newest unlocked one.
    static inline engine::RunLocal<bool>& flag = RunState::rubyIncreaseFlag;

    static constexpr int TRACK = 0;
    static constexpr int MOST_RUBIES = 4;
    static constexpr float REMOVE_DELAY = 0.2f;
    // A level places at most this many pickups, and each credits at most twice (the ball that takes it and one
    // more in its last moment), so a row of chain balls rolling over one cannot credit without end.
    static constexpr int MOST_PER_LEVEL = 10;
    static constexpr int MOST_CREDITS = 2;
    static constexpr std::string_view IDLE = "idle";
    static constexpr std::string_view BURST = "bomb";  // + the rubies: "bomb1" ... "bomb4"

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    int credits_ = 0;
};
