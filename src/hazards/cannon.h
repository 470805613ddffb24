// The cannon's side of the level: it keeps the shooter silent for the first seconds of a level, and the
// small display components that make the cannon's pictures follow its animations.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation.h"
#include "engine/color.h"
#include "engine/object.h"
#include "engine/renderers.h"
#include "shooter/cannon_level.h"

// The receiver on the cannon's collider object (tag "Cannon").
class Cannon : public engine::Component {
public:
    float iSpeed = 1.0f;  // the shooter's tocBan as the cannon started: what a slowed cannon returns to

    static constexpr float START_BLOCK_TIME = 3.0f;  // no shot this long into a level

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
