// Makes a gunner's procedural picture follow the animation on its skeleton's track: "idle" breathes, "shoot"
// squashes and kicks, "shoott" / "shootp" lean and fire to the left / right, "caution" glows red with a warning
// sign over the head before a laser.
#pragma once

#include <string>

#include "engine/animation.h"
#include "engine/object.h"
#include "engine/renderers.h"

class GunnerLook : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    int track = 1;
    engine::Ref<engine::GameObject> body;  // the picture that moves; its rest place is kept
    engine::Ref<engine::SpriteRenderer> bodySprite;
    engine::Ref<engine::GameObject> flash;    // the muzzle flash, shown at the start of a shot
    engine::Ref<engine::GameObject> warning;  // shown during "caution"

    // The lengths of the gunner animations, for the skeleton's data.
    static void AddDurations(engine::SkeletonAnimation& skeleton);
    // The animation the picture shows now: the track's, or "idle" once a one-shot one has ended.
    std::string Shown() const;

    void Start() override;
    void LateUpdate() override;

private:
    glm::vec3 restPosition_{0.0f};
    glm::vec3 flashRest_{0.0f};
};
