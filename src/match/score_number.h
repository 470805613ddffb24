// The score label: every point of the game goes through AddScore, which also feeds the score bar.
#pragma once

#include "chain/board.h"
#include "engine/object.h"

class CProgress;

class ScoreNumber : public engine::Component, public BoardPart<ScoreNumber> {
public:
    int _number = 0;
    engine::Ref<CProgress> progress;  // editor

    void Awake() override { JoinBoard(this); }
    void Start() override;

    // What a matched run of `balls` balls is worth: 3 balls 156, 4 balls 260, 5 balls 390.
    static constexpr int RunScore(int balls) { return balls * (balls + 1) * RUN_FACTOR; }
    static constexpr int RUN_FACTOR = 13;

    void AddScore(int value);
    // The points of an exploded run of `balls` balls.
    void AddRunScore(int balls) { AddScore(RunScore(balls)); }
    int Number() const { return _number; }
    void SetNumber(int value);
    // The level has ended: its score is final, and points still on their way (bonus sparks landing, balls
    // bursting as they roll into the hole) count no more.
    void Freeze() { frozen_ = true; }

private:
    void RefreshLabel();
    bool frozen_ = false;
};
