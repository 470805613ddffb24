// The obstacles whose rhythm the middle gunners follow: a spawner of obstacles that cross the board sideways
// (HienThiConChanVornDiNgang, with its movers ConChanVornDiNgang and ConChanVornDiNgangphaiquatrai) and one that
// pops an obstacle up at one of three points (ConChanHienRa). A spawner waits T = ThoiGianHien, spawns, then
// spawns again every 2T; its `distance` is the time the middle gunners take as theirs. What a shot does on
// touching an obstacle (tag "vatcan") is the ball's own rule.
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "chain/board.h"
#include "engine/object.h"
#include "engine/sequence.h"

class ObstacleSpawner : public engine::Component {
public:
    using Maker = std::function<engine::GameObject&(engine::Engine&)>;
    float ThoiGianHien = 3.0f;
    float distance = 3.0f;  // a time in seconds, read by a middle gunner

    void Start() override;

protected:
    virtual void Spawn() = 0;
    // T after a spawn.
    virtual void ShownLongEnough() {}
    engine::Sequence Rhythm();
    // Counted in the level's play, as the gunners that follow the spawner count theirs.
    engine::WaitUntil Wait(double seconds) const;
};

class HienThiConChanVornDiNgang : public ObstacleSpawner, public BoardPart<HienThiConChanVornDiNgang> {
public:
    Maker VatChan;
    glm::vec3 vitri{0.0f};
    float speed = 1.0f;  // every mover it made reads it each frame

    void Awake() override { JoinBoard(this); }

protected:
    void Spawn() override;
};

class ConChanHienRa : public ObstacleSpawner, public BoardPart<ConChanHienRa> {
public:
    Maker boss;
    std::vector<glm::vec3> vitri;  // the first three are used
    engine::Ref<engine::GameObject> hove;  // the last copy, removed T after it came

    void Awake() override { JoinBoard(this); }

protected:
    void Spawn() override;
    void ShownLongEnough() override;
};

// Moves along its own right axis at the spawner's speed; goes once its x is above 3.5.
class ConChanVornDiNgang : public engine::Component {
public:
    float speed = 0.0f;
    static constexpr float LIMIT = 3.5f;
    void Update() override;

protected:
    virtual float Direction() const { return 1.0f; }
    virtual bool Beyond(float x) const { return x > LIMIT; }
};

// The same along its left axis; goes once its x is below -3.5.
class ConChanVornDiNgangphaiquatrai : public ConChanVornDiNgang {
protected:
    float Direction() const override { return -1.0f; }
    bool Beyond(float x) const override { return x < -LIMIT; }
};
