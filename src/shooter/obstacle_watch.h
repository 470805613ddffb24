// The obstacles as a player learns them by watching the field: every object tagged "vatcan" that stands there
// (whatever makes it), where it is, how fast it moves, and for one that comes and goes how long it stays
// shown and hidden. The aim guide and the bot both fly their shots against what it has learned.
//
//   ObstacleWatch watch;
//   watch.Look(engine);                       // every step
//   board.obstacles = watch.Obstacles(now);   // for the flights
#pragma once

#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "shooter/shot_flight.h"

namespace engine {
class Engine;
}

class ObstacleWatch {
public:
    static constexpr std::string_view TAG = "vatcan";

    // Looks at the field now; what was seen before teaches the motion and the rhythm.
    void Look(const engine::Engine& engine);
    // The obstacles known to stand in the way, or to come back, with times counted from `now`.
    std::vector<FlightObstacle> Obstacles(double now) const;
    size_t Known() const { return watched_.size(); }

private:
    struct Watched {
        engine::Ref<engine::GameObject> object;
        FlightObstacle shape;  // where it was last seen, and how it moves
        double seenAt = 0.0;
        bool shown = true;
        double changedAt = -1.0;  // when it was last seen to show or hide (-1: never)
        float shownFor = -1.0f;   // how long it stayed shown, and hidden, the last time (-1: not seen yet)
        float hiddenFor = -1.0f;
    };

    std::vector<Watched> watched_;
    bool looked_ = false;  // an object first seen after the first look has just come
};
