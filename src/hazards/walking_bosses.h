// The walking bosses: each walks to a waypoint, stops, fires once and walks on to the next one. While it
// walks it shows "walk" looping on its walk track (cleared at each stop).
//   Move   starts at currentPos, fires ballPrefab 0.6 s after stopping and walks on 1 s later; A -> B -> C
//   Move3  starts at currentPos, drops icePrefab 0.4 s after stopping and walks on contTime s later; A <-> B
#pragma once

#include "hazards/boss_motion.h"

class WalkingBoss : public BossMotion {
public:
    float speed = 1.0f;  // units per second; 0 while it stands to fire

    void Start() override;

protected:
    virtual int Track() const = 0;
    virtual engine::Sequence Walk() = 0;
    // Shows the walk cycle, or stops it.
    void Walking(bool walking);
};

class Move : public WalkingBoss {
public:
    Template ballPrefab;
    static constexpr float BEFORE_SHOT = 0.6f;
    static constexpr float AFTER_SHOT = 1.0f;
    static inline const glm::vec3 SHOT_OFFSET{-0.5f, 0.5f, -5.0f};

    const char* ClassName() const override { return "Move"; }

protected:
    int Track() const override { return 1; }
    engine::Sequence Walk() override;
};

class Move3 : public WalkingBoss {
public:
    Template icePrefab;
    float contTime = 2.0f;  // the pause after each drop
    static constexpr float BEFORE_DROP = 0.4f;

    const char* ClassName() const override { return "Move3"; }

protected:
    int Track() const override { return 0; }
    engine::Sequence Walk() override;
};
