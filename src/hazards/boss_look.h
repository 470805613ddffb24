// Makes a boss's procedural picture follow its skeleton's animations.
//
// The boss classes set their animations on tracks of their own choosing, so the look goes by name: of the
// animations still playing on any track it shows the one that matters most ("die", "bienmat", "trungdan",
// "caution", the shots "shoot" / "shoott" (to the left) / "shootp" (to the right), "hienra", "hello",
// "walk"), and "idle" when none is. A moving boss that has vanished is drawn shrinking away in a swirl and
// then not at all, until it shows again.
#pragma once

#include <string>

#include "engine/animation.h"
#include "engine/color.h"
#include "engine/object.h"
#include "engine/renderers.h"

class BossMotion;

class BossLook : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<engine::GameObject> body;  // the picture that moves; its rest place is kept
    engine::Ref<engine::SpriteRenderer> bodySprite;
    engine::Ref<engine::SpriteRenderer> warning;  // shown during "caution"

    // The track an appearance component plays "hienra" on.
    static constexpr int APPEAR_TRACK = 2;
    static inline const engine::Color HIT{1.0f, 0.45f, 0.4f, 1.0f};
    static constexpr float VANISH_TIME = 0.8f;  // the swirl away, and the one back

    // The lengths of every boss animation, for the skeleton's data.
    static void AddDurations(engine::SkeletonAnimation& skeleton);
    // The boss in `object` (or below it) has just been shown: it plays "hienra".
    static void Appeared(engine::GameObject& object);
    // The animation the picture shows now.
    std::string Shown() const;

    void Start() override;
    void LateUpdate() override;

private:
    struct Pose {
        glm::vec3 offset{0.0f};
        glm::vec3 scale{1.0f};
        float angle = 0.0f;
        engine::Color tint = engine::kWhite;
        bool caution = false;
    };
    bool Playing(int track) const;
    // The track playing `name` (the first that does), or -1.
    int TrackOf(const std::string& name) const;
    std::string ShownOnTracks() const;
    Pose PoseOf(const std::string& name, float t, float length) const;
    // A vanished boss's swirl away or back; false when the motion shows nothing of the kind.
    bool AwayPose(Pose& pose) const;

    glm::vec3 restPosition_{0.0f};
    engine::Ref<BossMotion> motion_;
    bool wasVanished_ = false;
    float sinceAway_ = 1e9f;  // seconds since the boss vanished or came back
};
