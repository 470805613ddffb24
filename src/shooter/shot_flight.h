// A shot's flight across the board, step by step: the chains roll on meanwhile (each segment at its head's
// speed, following a speed change under way; a segment that closes up on the one ahead pushes it on from
// then; a ball that reaches the hole is gone), and the flight ends at the first chain ball it meets, with the
// side it slides in on. The bot's shot planner and the cannon's aim guide fly their shots here, so the line
// the player sees is the flight the bot counts on.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <optional>
#include <vector>

#include "chain/level_data.h"
#include "chain/sphere.h"

class SphereController;

// A path as a polyline measured by arc length from its entrance.
class FlightPath {
public:
    FlightPath() = default;
    explicit FlightPath(std::vector<glm::vec3> waypoints);

    float Length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    bool Empty() const { return points_.empty(); }
    const std::vector<glm::vec3>& Points() const { return points_; }
    // Arc length from the entrance of a place given as a position on segment `pathIndex`.
    float ArcOf(const glm::vec3& position, int pathIndex) const;
    // The point at an arc length, clamped to the path. `hint` is a segment near the answer (it is updated),
    // so walking a ball forward step by step costs nothing.
    glm::vec3 At(float arc, int* hint = nullptr) const;
    // Unit direction toward the hole at an arc length.
    glm::vec3 Tangent(float arc) const;

private:
    int SegmentOf(float arc, int hint) const;

    std::vector<glm::vec3> points_;
    std::vector<float> cumulative_;  // arc length at each waypoint
};

// Something that stops a shot where it touches it (an obstacle, tag "vatcan"): its shape in the screen plane,
// how it moves, and when it stands in the way, in seconds from now.
struct FlightObstacle {
    glm::vec2 center{0.0f};
    glm::vec2 velocity{0.0f};  // world units per second
    float radius = 0.0f;       // a circle when above 0, else the box of halfSize
    glm::vec2 halfSize{0.0f};
    float from = 0.0f;  // it stands in the way from this time on (0: now) ...
    float until = std::numeric_limits<float>::infinity();  // ... until this time

    // Whether a shot ball at `shot`, `t` seconds from now, touches it.
    bool Stops(const glm::vec3& shot, float t) const;
};

// The chain balls a flight can meet, where they lie on their paths and how their segments roll.
struct FlightBoard {
    struct Ball {
        int chain = 0;       // index into paths
        int segment = 0;     // index into segments
        float arc = 0.0f;    // along its path from the entrance
        bool solid = false;  // a shot touching it slides in beside it (a pusher lets shots fly through)
    };
    // A run of linked balls rolling as one, driven by its head.
    struct Segment {
        int chain = 0;
        std::vector<int> balls;  // indexes into balls, head first
        float speed = 0.0f;
        int direction = 1;
        // A speed change under way: the speed it heads for and the seconds it still takes.
        std::optional<float> speedTarget;
        float speedChangeLeft = 0.0f;

        // The motion of the segment `head` leads, on chain `chain` (no balls yet).
        static Segment LedBy(const Sphere& head, int chain);
    };

    std::vector<Ball> balls;
    std::vector<Segment> segments;
    std::vector<const FlightPath*> paths;  // one per chain; they outlive the board
    std::vector<FlightObstacle> obstacles;
    float stepSeconds = 0.0f;
    glm::vec2 viewCenter{0.0f};  // the visible area
    glm::vec2 viewHalfSize{0.0f};

    bool InView(const glm::vec3& point, float margin) const;

    // Adds the balls of one chain controller, read from the game itself: the balls rolling on the path (a ball
    // shrinking away or still sliding in is no place a shot can meet), in list order, front first. `path` is
    // that chain's path (FlightPath of its waypoints); `spheres` (and `positions`, when given) receive each ball
    // added (and where it is), by board index.
    void AddChain(const SphereController& controller, const FlightPath& path, std::vector<const Sphere*>& spheres,
                  std::vector<glm::vec3>* positions = nullptr);
};

// Where the board's balls will be over the next steps (step 0 is the board itself).
class FlightForecast {
public:
    // `placed` marks the balls whose places are wanted (empty: all of them); the others roll only as part of
    // their segments, so the rest roll as they would, but they have no arc, position or reach, and no flight
    // meets them.
    FlightForecast(FlightBoard board, int steps, std::vector<bool> placed = {});

    const FlightBoard& Board() const { return board_; }
    int Steps() const { return steps_; }
    const glm::vec3& At(int ball, int step) const {
        return positions_[static_cast<size_t>(step) * placedCount_ + static_cast<size_t>(placedIndex_[static_cast<size_t>(ball)])];
    }
    bool Placed(int ball) const { return placedIndex_[static_cast<size_t>(ball)] >= 0; }
    float ArcAt(int ball, int step) const { return arcs_[Index(ball, step)]; }
    bool Present(int ball, int step) const { return arcs_[Index(ball, step)] < Length(ball); }
    // The segment a ball's segment has become part of by `step` (the two roll as one once they touch).
    int SegmentAt(int segment, int step) const { return groups_[static_cast<size_t>(step) * segmentCount_ + segment]; }
    // The box (min x, min y, max x, max y) a ball stays in over the whole forecast.
    const glm::vec4& Reach(int ball) const { return reach_[static_cast<size_t>(ball)]; }

private:
    size_t Index(int ball, int step) const { return static_cast<size_t>(step) * ballCount_ + static_cast<size_t>(ball); }
    float Length(int ball) const;
    void RollChain(int chain);

    FlightBoard board_;
    int steps_;
    size_t ballCount_;
    size_t segmentCount_;
    std::vector<int> placedIndex_;  // per ball: its column in positions_, or -1
    size_t placedCount_ = 0;
    std::vector<float> arcs_;
    std::vector<glm::vec3> positions_;
    std::vector<int> groups_;
    std::vector<glm::vec4> reach_;
};

// The cannon as a flight starts from it.
struct FlightCannon {
    ShooterType type = ShooterType::Rotate;
    glm::vec3 pivot{0.0f};   // the cannon base: a Rotate cannon aims from here
    glm::vec3 muzzle{0.0f};  // where the current ball sits: the shot starts here
    float shotSpeed = 0.0f;  // world units per second
};

// Where a flight first meets a chain ball.
struct ShotContact {
    int ball = -1;   // index into the board's balls; -1: the shot meets nothing in view
    int step = 0;    // steps after firing
    bool front = false;  // slides in ahead of the ball (toward the hole) rather than behind it
    glm::vec3 shotAt{0.0f};
    int alsoTouching = -1;  // a second ball met in the same step, whose contact the game may take instead
    bool alsoFront = false;
    // Without a ball met: the obstacle (index into the board's) that stops the shot first, at shotAt, at step.
    int obstacle = -1;

    bool Hit() const { return ball >= 0; }
    bool Blocked() const { return obstacle >= 0; }
};

struct ShotFlight {
    static constexpr float TOUCH = 2.0f * Sphere::RADIUS + 1e-4f;  // centre distance at which two balls meet
    // A shot ball's reach toward an obstacle, with a little to spare: a flight that grazes one counts as stopped.
    static constexpr float SHOT_REACH = Sphere::RADIUS + 0.03f;
    static constexpr float EXIT_MARGIN = 0.6f;                     // a shot this far out of view has missed
    static constexpr float MAX_STEPS = 600.0f;

    // The steps a forecast needs for a flight across the whole visible area.
    static int StepsFor(glm::vec2 viewHalfSize, float stepSeconds, float shotSpeed);
    // The steps a flight from `origin` along `heading` (a unit vector) takes to leave the visible area.
    static int StepsToLeave(const FlightBoard& board, const glm::vec3& origin, const glm::vec3& heading, float shotSpeed);
    // Where a shot fired from `cannon` toward `touch` starts and how far it moves per step; false when the
    // touch gives no direction (a Rotate cannon's pivot).
    static bool Launch(const FlightCannon& cannon, float stepSeconds, const glm::vec3& touch, glm::vec3& origin,
                       glm::vec3& stepMove);
    // The first step (1 ..) of a flight from `origin` by `stepMove` a step at which an obstacle of the board
    // stops it, within `steps` and the visible area; 0 when none does. `obstacle` receives which one.
    static int FirstBlock(const FlightBoard& board, const glm::vec3& origin, const glm::vec3& stepMove, int steps,
                          int* obstacle = nullptr);
    // The flight of a shot fired toward `touch`: the first ball it meets, or else the obstacle that stops it.
    // A ball and an obstacle met in the same step count as the obstacle (the shot bursts on it).
    static ShotContact Fly(const FlightForecast& forecast, const FlightCannon& cannon, const glm::vec3& touch,
                           glm::vec3* origin = nullptr, glm::vec3* stepMove = nullptr);
    // The game's choice of side for a shot at `shotAt` touching `ball` at `step`.
    static bool SlidesInFront(const FlightForecast& forecast, int ball, int step, const glm::vec3& shotAt,
                              const glm::vec3& flight);
    // Where the shot will sit once it has slid in beside `ball` at `step`: one ball's spacing ahead of it or
    // behind it along the path.
    static glm::vec3 SlotAt(const FlightForecast& forecast, int ball, int step, bool front);
    // Whether the segment p -> p + d passes through the box (min x, min y, max x, max y) grown by `grow`.
    static bool CrossesBox(const glm::vec3& p, const glm::vec3& d, glm::vec4 box, float grow);
};
