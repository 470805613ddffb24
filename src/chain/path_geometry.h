// Geometry of a chain's path: the smoothing of authored nodes into a dense polyline of waypoints, and the
// arc-length queries the motion, spawning and gap rules are built on. A place on a path is a world position
// plus the index i of the segment W[i] -> W[i+1] it lies on; no scalar distance along the path is kept.
#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <vector>

struct WaypointSegments;

// A path's polyline, and, when its owner keeps them, each segment's length and direction worked out once
// (the same values PathGeometry would compute on the spot, so a query gives the same answer either way).
struct Waypoints {
    std::span<const glm::vec3> points;
    const WaypointSegments* segments = nullptr;  // for these points, or none

    Waypoints() = default;
    Waypoints(std::span<const glm::vec3> p) : points(p) {}  // NOLINT: a plain list is a path without its cache
    Waypoints(const std::vector<glm::vec3>& p) : points(p) {}  // NOLINT

    size_t size() const { return points.size(); }
    bool empty() const { return points.empty(); }
    const glm::vec3& operator[](size_t i) const { return points[i]; }
    auto begin() const { return points.begin(); }
    auto end() const { return points.end(); }
    const glm::vec3& back() const { return points.back(); }

    // Segment i runs from points[i] to points[i + 1].
    float SegmentLength(size_t i) const;
    glm::vec3 SegmentForward(size_t i) const;
    glm::vec3 SegmentBackward(size_t i) const;
};

// The cache a path's owner keeps beside its points.
struct WaypointSegments {
    std::vector<float> lengths;            // lengths[i] = |points[i+1] - points[i]|
    std::vector<glm::vec3> forward;        // forward[i] = Unit(points[i+1] - points[i])
    std::vector<glm::vec3> backward;       // backward[i] = Unit(points[i] - points[i+1])

    explicit WaypointSegments(std::span<const glm::vec3> points = {});
    // The points with this cache, when it was made from as many points; else the points alone.
    Waypoints Over(std::span<const glm::vec3> points) const;
};

struct PathGeometry {
    static constexpr int SAMPLES_PER_CONTROL_POINT = 5;
    // Side of a query: toward the entrance; any other value looks toward the hole.
    static constexpr int BEHIND = -1;
    static constexpr int AHEAD = 1;

    // The dense polyline of a path: uniform Catmull-Rom through the nodes, samples at t = 1/N ... 1.
    // A path whose first and last nodes coincide is smoothed as a closed loop; one node stays one point.
    static std::vector<glm::vec3> Smooth(const std::vector<glm::vec3>& nodes,
                                         int samplesPerControlPoint = SAMPLES_PER_CONTROL_POINT);

    // v / |v|, or zero when |v| <= 1e-5.
    static glm::vec3 Unit(const glm::vec3& v);

    // The point at arc distance `distance` from `marker` (on segment `pathMarker`) on `side`, or none when
    // the entrance or the hole comes first. `pathIndex` receives the segment of the point, only on success.
    static std::optional<glm::vec3> GetPosition(const Waypoints& w, const glm::vec3& marker, int pathMarker, int side,
                                                float distance, int& pathIndex);

    // Arc distance from a to b, b nearer the hole; negative when a's segment lies beyond b's.
    static float GetDistance(const Waypoints& w, const glm::vec3& a, int aIndex, const glm::vec3& b, int bIndex);

    // |position - W[pathIndex]|.
    static float DistanceToIndex(const Waypoints& w, const glm::vec3& position, int pathIndex);

    // Arc length from the start of segment `pathIndex` to the hole (not from the ball itself).
    static float GetDistanceToEnd(const Waypoints& w, int pathIndex);

    // GetDistanceToEnd of the front ball, rounded to 2 decimals with midpoints to the even neighbour.
    static float KhoangCachLo(const Waypoints& w, int frontPathIndex);

    // Straight-line distance from the entrance to a position: not an arc length.
    static float DistanceToLast(const Waypoints& w, const glm::vec3& lastPosition);

    // Total arc length of the polyline.
    static float Length(const Waypoints& w);

    // Rounds to `decimals` places; an exact midpoint goes to the even neighbour.
    static float RoundHalfEven(float value, int decimals);
};
