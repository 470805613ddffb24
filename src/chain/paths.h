// The running level's path set: one ChainPath component per path, in component order, smoothed into the
// waypoint lists the chains roll along when the set is created.
#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <vector>

#include "chain/board.h"
#include "chain/level_data.h"
#include "chain/path_geometry.h"
#include "chain/path_set.h"
#include "engine/object.h"

// One authored path: its nodes from entrance to hole, world positions.
class ChainPath : public engine::Component {
public:
    PathNodes nodes;
};

class Paths : public engine::Component, public BoardPart<Paths> {
public:
    void Awake() override;

    // Path `k`'s waypoints (empty for a path the level lacks), with each segment's length and direction.
    Waypoints PathWaypoints(int k) const;
    // Indexed by path number; a level has at most two paths, the second list stays empty for one.
    const std::array<std::vector<glm::vec3>, PathSet::MAX_PATHS>& waypoints() const { return waypoints_; }
    // Replaces path `k`'s waypoints (a level's paths are set once, when the set is made; tests lay their own).
    void SetWaypoints(int k, std::vector<glm::vec3> points);

    // A path set as a template makes it: one ChainPath per node list, then the Paths that reads them.
    static Paths& AddTo(engine::GameObject& object, const std::vector<PathNodes>& nodeLists);

private:
    std::array<std::vector<glm::vec3>, PathSet::MAX_PATHS> waypoints_;
    std::array<WaypointSegments, PathSet::MAX_PATHS> segments_;
};
