// The cannon's side of the level: it keeps the shooter silent for the first seconds of a level, and the
// small display components that make the cannon's pictures follow its animations.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation.h"
#include "engine/color.h"
#include "engine/contacts.h"
#include "engine/object.h"
#include "engine/renderers.h"
#include "engine/sequence.h"
#include "shooter/cannon_level.h"

// The receiver on the cannon's collider object (tag "Cannon"): enemy projectiles touching it freeze, slow
// or jam the shooter for a while.
class Cannon : public engine::Component {
public:
    float iSpeed = 1.0f;  // the shooter's tocBan as the cannon started: what a slowed cannon returns to

    static constexpr float START_BLOCK_TIME = 3.0f;  // no shot this long into a level
    static constexpr float SLOW_SPEED = 0.3f;        // tocBan while slowed
    static constexpr float HIT_VOLUME = 0.5f;

    // What one projectile tag does to the cannon.
    struct Hit {
        std::string_view tag;
        float blockSeconds;  // no shot for this long
        float slowSeconds;   // tocBan = SLOW_SPEED for this long; 0 leaves the speed alone
        std::string_view animation;  // played once on the cannon's track, then its idle
    };
    static constexpr Hit HITS[] = {
        {"Ball", 1.0f, 2.5f, "dongbang"},
        {"Ball1", 2.5f, 0.0f, "dongbang"},
        {"Ball2", 1.0f, 2.5f, "dongbang"},
        {"BallLaser", 4.0f, 0.0f, "cantshoot"},
    };
    // The entry for a tag, or null for a tag the cannon ignores.
    static const Hit* HitFor(std::string_view tag);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // The effect of one hit, as a contact with a projectile of that tag gives it.
    void TakeHit(const Hit& hit);

    // After `t` seconds the shooter's tocBan is iSpeed again.
    engine::Sequence Delay(float t);
    // After `t` seconds the shooter may shoot again.
    engine::Sequence Delay2(float t);
};

// A second picture of the cannon that only idles, in the family of the cannon level at its start.
class MoveCannon : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    void Start() override;
};


// Turns its object about its own up axis by 5 degrees per second.
class CsRotate : public engine::Component {
public:
    static constexpr float DEGREES_PER_SECOND = 5.0f;
    void Update() override;
};

// Keeps its object upright however its parent turns (after the frame's turns, so it is drawn upright).
class DontRotate : public engine::Component {
public:
    void LateUpdate() override;
};

// Draws the cannon's track-1 animation on its procedural pictures: the barrel kicks back on a shot, turns
// icy while frozen and dark while jammed.
class CannonLook : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<engine::GameObject> barrel;  // the picture that recoils, its rest place is kept
    engine::Ref<engine::SpriteRenderer> barrelSprite;
    engine::Ref<engine::SpriteRenderer> baseSprite;

    static constexpr float RECOIL = 0.14f;  // world units the barrel kicks back
    static constexpr float SHOT_TIME = 0.25f;
    static constexpr float HIT_TIME = 1.0f;
    static constexpr float IDLE_TIME = 2.0f;
    static constexpr int LEVELS = 4;  // cannon levels with authored animations
    static inline const engine::Color FROZEN{0.62f, 0.86f, 1.0f, 1.0f};
    static inline const engine::Color JAMMED{0.55f, 0.45f, 0.45f, 1.0f};

    // The lengths of every cannon animation, for the skeleton's data.
    static void AddDurations(engine::SkeletonAnimation& skeleton);

    void Start() override;
    void LateUpdate() override;

private:
    glm::vec3 restPosition_{0.0f};
};
