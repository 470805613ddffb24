// Components that bring a boss on after a delay, and the flight speed several projectiles read.
#pragma once

#include "chain/board.h"
#include "engine/object.h"

// Shows `boss` timeL seconds after it starts.
class HienBoss : public engine::Component {
public:
    engine::Ref<engine::GameObject> boss;
    float timeL = 0.0f;

    void Start() override;
};

// On the newest unlocked level only (RunState::rubyIncreaseFlag): shows `boss` timeL seconds after it starts
// and removes it timeHide seconds later. On a replay the boss is hidden at once and never shows.
class HienBoss2 : public engine::Component {
public:
    engine::Ref<engine::GameObject> boss;
    float timeHide = 0.0f;
    float timeL = 0.0f;

    void Start() override;
};

// Shows `boss` timeL seconds after it starts; `speed` is the flight speed of the boss's straight and curving
// shots (Ball1, Ball2, BallParabolPhai, BallParabolTrai), read every frame.
class HienBoss2Tay : public engine::Component, public BoardPart<HienBoss2Tay> {
public:
    engine::Ref<engine::GameObject> boss;
    float timeL = 0.0f;
    float speed = 3.0f;

    void Awake() override { JoinBoard(this); }
    void Start() override;
};
