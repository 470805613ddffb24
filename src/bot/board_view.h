// What the autoplay bot sees of a level in one step, as a player sees the screen: the chain balls as they
// are drawn (a hidden ball shows no colour, a ball off screen shows nothing), where they lie on their paths
// and how their segments roll, and the cannon with its two queued balls. Taking the view changes nothing.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "chain/level_data.h"
#include "chain/sphere.h"
#include "engine/object.h"
#include "shooter/shot_flight.h"

namespace engine {
class Engine;
}

namespace bot {

// A path as a polyline measured by arc length from its entrance (the flight's own, shared with the aim guide).
using PathLine = FlightPath;

struct SeenBall {
    engine::Ref<Sphere> sphere;  // which ball this is, for reports; the planner reads the fields below
    Sphere::Type type = Sphere::Type::Sphere1;  // as drawn; meaningless when not onScreen
    bool onScreen = false;
    bool iced = false;
    bool solid = false;  // a shot touching it slides in beside it (a pusher lets shots fly through)
    int chain = 0;       // index into BoardView::chains
    int segment = 0;     // index into BoardView::segments
    float arc = 0.0f;    // along its path from the entrance
    float depth = 0.0f;  // z of its place

    // Whether a shot of `colour` would count this ball in its run: it must be seen and drawn in that colour.
    bool Shows(Sphere::Type colour) const { return onScreen && type == colour; }
};

// A run of linked balls rolling as one, driven by its head.
// A segment as the flights see it, and whether its head is still arriving.
struct SeenSegment : FlightBoard::Segment {
    // Its head has just appeared at the entrance and not started to roll: it is about to rush in, at a pace
    // nobody can read from a still ball, so no shot is aimed at it yet.
    bool arriving = false;
};

struct SeenChain {
    PathLine path;
    std::vector<int> balls;  // list order, front (nearest the hole) first
};

struct SeenCannon {
    ShooterType type = ShooterType::Rotate;
    glm::vec3 pivot{0.0f};       // the cannon base: a Rotate cannon aims from here
    glm::vec3 muzzle{0.0f};      // where the current ball sits: the shot starts here
    glm::vec2 pressPoint{0.0f};  // a press here swaps the two balls
    float pressRadius = 0.0f;    // keep aim points this far from pressPoint
    float shotSpeed = 0.0f;      // world units per second
    std::optional<Sphere::Type> current;
    std::optional<Sphere::Type> next;
    // The colour a colour ball in the slot paints with, as its picture shows it.
    std::optional<Sphere::Type> currentPaint;
    std::optional<Sphere::Type> nextPaint;
    engine::Ref<Sphere> currentBall;
    bool ready = false;       // a held finger on the field would fire now
    bool swappable = false;   // a press on the cannon would swap now
};

// A booster button of the footer, as drawn: where a press lands and the count on its badge.
struct SeenBooster {
    int id = 0;
    glm::vec2 pressPoint{0.0f};
    int count = 0;   // 0: the badge shows the empty "+" look
    bool tappable = false;
};

// An item floating on the field; its picture says what a shot at it gives. The hazards a shot can take out
// are seen as items too: a timed ball (seconds for the countdown) and the ice bomb (defused).
struct SeenItem {
    enum class Kind { Arrow, Laser, Bomb, Color, MultiColor, Backward, Pause, RainBomb, Coin, TimedBall, IceBomb };
    Kind kind = Kind::Coin;
    glm::vec3 position{0.0f};
    float radius = 0.0f;  // of its trigger

    // What a shot at it is worth having: a held-back chain first, then a loaded special, never a coin.
    bool Worth() const { return kind != Kind::Coin; }
    bool HoldsChainsBack() const {
        return kind == Kind::Backward || kind == Kind::Pause || kind == Kind::RainBomb || kind == Kind::IceBomb;
    }
};

// A boss showing on the board, and what takes its lives.
struct SeenBoss {
    enum class HurtBy { Shots, ThunderShots, Chain };
    HurtBy hurtBy = HurtBy::Shots;
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};  // a moving boss's, per second
    float radius = 0.0f;  // of its trigger
    int lives = 0;        // as its bar shows them
};

struct BoardView {
    std::vector<SeenBall> balls;
    std::vector<SeenSegment> segments;
    std::vector<SeenChain> chains;
    SeenCannon cannon;
    std::vector<SeenBooster> boosters;  // by id; empty until LookAtBoosters
    std::vector<SeenItem> items;
    std::vector<SeenBoss> bosses;
    std::vector<glm::vec3> thunderPickUps;  // a shot at one loads a thunder ball
    // The obstacles a shot bursts on, as the bot has learned them by watching (Autoplay's ObstacleWatch).
    std::vector<FlightObstacle> obstacles;
    // Where to press the ultimate gauge (tap name "ultimate") while its bar is drawn full; none otherwise.
    std::optional<glm::vec2> fullUltimateGauge;
    bool playing = false;  // the level runs and no dialog or pause holds it
    double time = 0.0;     // game clock, seconds
    float stepSeconds = 0.0f;
    glm::vec2 viewCenter{0.0f};    // the visible area
    glm::vec2 viewHalfSize{0.0f};

    static BoardView Look(engine::Engine& engine);
    // The booster footer, looked at only when one may be wanted (finding which buttons a finger can press
    // costs more than the rest of the look).
    void LookAtBoosters(const engine::Engine& engine);

    // Seconds before the front ball of a chain reaches the hole at the pace its segment rolls (a large number
    // for an empty chain).
    float SecondsToHole(int chain) const;

    // Whether a point lies in the visible area widened by `margin`.
    bool InView(const glm::vec3& point, float margin) const;

    // Whether a pointer at `world` would land on an interface element rather than the field.
    static bool OverInterface(engine::Engine& engine, glm::vec2 world);
};

}  // namespace bot
