// The cannon's aim guide: a dotted line from the loaded ball to where a shot fired now along the cannon's aim
// would first touch a chain ball, and a ghost of the ball in the slot it would slide into. It flies the shot
// with ShotFlight against the chains as they will roll meanwhile (the flight the bot plans with), reading the
// game's own balls, and follows the aim every frame while the player can aim (the mouse over the field, or a
// finger held on it), the level runs and the setting is on (AimGuideSetting).
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "chain/sphere.h"
#include "engine/draw_list.h"
#include "engine/renderers.h"
#include "shooter/obstacle_watch.h"
#include "shooter/shot_flight.h"

class BallShooter;
class SphereController;

// What a shot fired now toward a point would do. Keeps each chain's path between calls.
class AimTracer {
public:
    static constexpr int FIRST_STRETCH = 12;  // steps flown first; each further stretch doubles it

    struct Trace {
        bool hit = false;        // false: it meets no ball before it leaves the screen
        bool blocked = false;    // it bursts on an obstacle first (at `to`)
        glm::vec3 from{0.0f};    // where the shot starts (the loaded ball)
        glm::vec3 to{0.0f};      // where it first touches a ball, or where it leaves the screen
        glm::vec3 slot{0.0f};    // where it sits once slid in beside that ball
        engine::Ref<Sphere> touched;
        bool front = false;      // it slides in ahead of `touched` (toward the hole)
        int step = 0;            // steps of flight before the touch
    };

    // `chains` in path order; `touch` as the shooter's Shoot takes it; `obstacles` stop the shot.
    Trace Aim(const BallShooter& shooter, const std::vector<const SphereController*>& chains, const glm::vec3& touch,
              const engine::WorldRect& visible, float stepSeconds,
              const std::vector<FlightObstacle>& obstacles = {});

private:
    struct CachedPath {
        const SphereController* chain = nullptr;
        size_t points = 0;
        FlightPath path;
    };
    const FlightPath& PathOf(size_t index, const SphereController& chain);

    std::vector<CachedPath> paths_;
};

class AimGuide : public engine::Renderer {
public:
    struct Hooks {
        // The chain controllers of the level, in path order.
        std::function<std::vector<const SphereController*>()> Chains;
    };

    engine::Ref<BallShooter> shooter;
    Hooks hooks;
    engine::Color dotColor = engine::Color::Rgb(0xffffff, 0.8f);
    engine::Color ringColor = engine::Color::Rgb(0xffffff, 0.95f);
    engine::Color blockedColor = engine::Color::Rgb(0xff5a4a, 0.95f);  // the mark where an obstacle stops it

    static constexpr float DOT_SIZE = 0.1f;
    static constexpr float DOT_GAP = 0.34f;
    static constexpr float FIRST_DOT = 0.45f;  // clear of the loaded ball
    static constexpr float GHOST_ALPHA = 0.5f;
    static constexpr float RING_WIDTH = 0.045f;
    static constexpr float BLOCKED_MARK = 0.3f;  // the size of that mark

    void Start() override;
    void LateUpdate() override;
    void Emit(engine::DrawList& list) const override;

    bool IsShowing() const { return showing_; }
    // The flight drawn this frame, flown when first asked for (the drawing asks; a run that draws nothing
    // never pays for it).
    const AimTracer::Trace& Shown() const;
    // Reads the setting again (after the player switched it).
    void Refresh();

private:
    bool MayShow() const;

    ObstacleWatch obstacles_;
    mutable AimTracer tracer_;
    mutable AimTracer::Trace trace_;
    mutable bool traced_ = false;
    glm::vec3 touch_{0.0f};
    bool showing_ = false;
    bool on_ = true;
    bool dialogWasShowing_ = false;
};
