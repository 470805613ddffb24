// Makes a boss's procedural picture follow its skeleton's animations, and its small attack of fixed rhythm.
//
// Tracks: 0 the attack ("shoot", "caution"; a thunder-proof boss's "trungdan"), 1 the manager's states
// ("hello", "idle", "trungdan", "die"), 2 the appearance ("hienra", "bienmat"). The look shows the first
// animation still playing of track 2, then of track 0, then of track 1, and "idle" when none is.
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <string>

#include "engine/animation.h"
#include "engine/color.h"
#include "engine/object.h"
#include "engine/renderers.h"

class BossLook : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<engine::GameObject> body;  // the picture that moves; its rest place is kept
    engine::Ref<engine::SpriteRenderer> bodySprite;
    engine::Ref<engine::SpriteRenderer> warning;  // shown during "caution"

    static constexpr int ATTACK_TRACK = 0;
    static constexpr int STATE_TRACK = 1;
    static constexpr int APPEAR_TRACK = 2;
    static inline const engine::Color HIT{1.0f, 0.45f, 0.4f, 1.0f};

    // The lengths of every boss animation, for the skeleton's data.
    static void AddDurations(engine::SkeletonAnimation& skeleton);
    // The boss in `object` (or below it) has just been shown: it plays "hienra".
    static void Appeared(engine::GameObject& object);
    // The animation the picture shows now.
    std::string Shown() const;

    void Start() override;
    void LateUpdate() override;

private:
    bool Playing(int track) const;
    glm::vec3 restPosition_{0.0f};
};

// Throws a copy of `projectile` from the boss every `interval` seconds (the first `firstDelay` seconds after
// the boss shows), while its lives last and the level plays; a dialog that holds the chains holds the count.
// Laser shots are announced by "caution".
class BossAttack : public engine::Component {
public:
    std::function<engine::GameObject&(engine::Engine&)> projectile;  // empty: no attack
    bool warns = false;           // "caution" for CAUTION_TIME before each shot
    float interval = 4.0f;
    float firstDelay = 2.0f;
    float lifetime = 8.0f;        // a copy still flying then is removed
    glm::vec3 muzzle{0.0f, -0.7f, -1.0f};
    engine::Ref<engine::SkeletonAnimation> skeleton;
    std::function<int()> livesLeft;  // the manager's lives

    static constexpr float CAUTION_TIME = 1.0f;
    static constexpr float SHOT_TIME = 0.4f;

    void Start() override;
    void Update() override;
    int Thrown() const { return thrown_; }

private:
    void Throw();
    float wait_ = 0.0f;
    bool warned_ = false;
    int thrown_ = 0;
};
