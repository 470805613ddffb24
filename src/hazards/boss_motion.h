// What every moving boss shares: its waypoints and the choice of the next one, the step toward a point, the
// waits of its rhythm, its shots and sounds, and whether it has vanished (its look draws nothing then).
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "engine/animation.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "shell/sound.h"

class BossManagerCore;

// `A`, `B` and, when there is one, `C`.
struct BossWaypoints {
    glm::vec3 A{0.0f};
    glm::vec3 B{0.0f};
    std::optional<glm::vec3> C;
};

// Near enough to count as standing on a point.
bool AtPoint(const glm::vec3& position, const glm::vec3& point);
// The next waypoint from `position`: at B go to A, at A go to B; elsewhere keep `current`.
glm::vec3 NextOfTwo(const glm::vec3& position, const BossWaypoints& w, const glm::vec3& current);
// The next waypoint from `position`: A -> B -> C -> A, or A <-> B without C; elsewhere keep `current`.
glm::vec3 NextOfThree(const glm::vec3& position, const BossWaypoints& w, const glm::vec3& current);

class BossMotion : public engine::Component {
public:
    using Template = std::function<engine::GameObject&(engine::Engine&)>;

    BossWaypoints waypoints;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;  // taken from its own object when it starts
    glm::vec3 currentPos{0.0f};                                 // the waypoint it goes to next

    static constexpr float SOUND_VOLUME = 0.5f;
    // The track of the walk cycle the walking bosses show between two stops.
    static constexpr int WALK_TRACK = 3;

    // The class's name, as the level files and the dumps name it.
    virtual const char* ClassName() const = 0;
    // Between "bienmat" and "hienra": the boss is away and its look draws nothing.
    bool Vanished() const { return vanished_; }
    glm::vec3 Position() const;
    // How fast and which way it moved in the last step (world units per second).
    glm::vec3 Velocity() const { return velocity_; }

protected:
    void TakeSkeleton();
    void PlaceAt(const glm::vec3& at);
    void Set(int track, const char* name, bool loop);
    void Queue(int track, const char* name, bool loop);
    void Clear(int track);
    void Play(Sound::Others effect) const;
    // A copy of `made` at the boss's position + `offset`, removed after `removeAfter` seconds (0: it removes itself).
    engine::GameObject* Copy(const Template& made, const glm::vec3& offset, float removeAfter = 0.0f);
    // One step toward `target` at `speed` units a second, never past it.
    void StepToward(const glm::vec3& target, float speed);
    // Waits `seconds` of play: the wait stands still while a dialog or a card holds the chains, and when
    // the level is over.
    engine::WaitUntil Hold(double seconds);
    bool LevelPlays() const;

    // The clock of Hold (seconds of play since the boss started) and the velocity.
    void Update() override;

    bool vanished_ = false;

private:
    double playTime_ = 0.0;
    glm::vec3 velocity_{0.0f};
    std::optional<glm::vec3> lastPosition_;
};
