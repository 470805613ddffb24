// The score label: every point of the game goes through AddScore, which also feeds the score bar.
#pragma once

#include "engine/instance.h"
#include "engine/object.h"

class CProgress;

class ScoreNumber : public engine::Component, public engine::HasInstance<ScoreNumber> {
public:
    int _number = 0;
    engine::Ref<CProgress> progress;  // editor

    void Awake() override { ClaimInstance(this); }
    void Start() override;

    void AddScore(int value);
    int Number() const { return _number; }
    void SetNumber(int value);

private:
    void RefreshLabel();
};
