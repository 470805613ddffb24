// The waypoint lists of one level's paths, smoothed from the authored nodes; the `Paths` component owns one.
#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <vector>

#include "chain/level_data.h"

class PathSet {
public:
    // A level has at most two paths; path numbers index `waypoints`.
    static constexpr int MAX_PATHS = 2;

    std::array<std::vector<glm::vec3>, MAX_PATHS> waypoints;

    PathSet() = default;
    // Node lists beyond MAX_PATHS are not used (the level loader refuses them).
    explicit PathSet(const std::vector<PathNodes>& paths);

    int Count() const { return count_; }

private:
    int count_ = 0;
};
