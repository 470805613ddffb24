// Patrols: a figure that walks from waypoint to waypoint without stopping, A -> B -> C -> A (or A -> B -> A
// without C). A gunner riding one shoots from wherever the walk has brought it; the laser gunners change
// `MoveLaser`'s speed during their laser. The walk waits while a dialog, a card or the level's end holds play.
#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string_view>

#include "chain/board.h"
#include "engine/animation.h"
#include "engine/object.h"

class Patrol : public engine::Component {
public:
    glm::vec3 A{0.0f}, B{0.0f};
    std::optional<glm::vec3> C;
    float speed = 1.0f;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    glm::vec3 startPoint{0.0f};
    glm::vec3 curPos{0.0f};  // the waypoint it was last at
    glm::vec3 nexPos{0.0f};  // the waypoint it walks to

    void Start() override;
    void Update() override;
    virtual std::string_view ClassName() const = 0;

    // "At" a point: within the engine's equality distance (squared distance below 9.99999944e-11).
    static bool At(const glm::vec3& position, const glm::vec3& point);

protected:
    virtual int IdleTrack() const = 0;
};

class BossMoi : public Patrol {
public:
    std::string_view ClassName() const override { return "BossMoi"; }

protected:
    int IdleTrack() const override { return 1; }
};

// The patrol of the laser gunners; the board finds it by type (Board::Find<MoveLaser>).
class MoveLaser : public Patrol, public BoardPart<MoveLaser> {
public:
    std::string_view ClassName() const override { return "MoveLaser"; }
    void Awake() override { JoinBoard(this); }

protected:
    int IdleTrack() const override { return 0; }
};
