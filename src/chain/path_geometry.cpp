// Path smoothing and arc-length queries. Float arithmetic throughout, in the order the rules state it, so
// positions come out the same on every run.
#include "chain/path_geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace {

// Compared with a squared distance, so end nodes closer than 1e-5 units count as the same point
// and the path is a loop.
constexpr float kLoopClosureSquared = 1e-10f;
constexpr float kUnitEpsilon = 1e-5f;

bool HasPoint(const Waypoints& w, int index) { return index >= 0 && static_cast<size_t>(index) < w.size(); }

float SquaredLength(const glm::vec3& v) { return glm::dot(v, v); }

// Nodes with one extra control point at each end: mirrored for an open path, wrapped round for a loop.
std::vector<glm::vec3> ControlPoints(const std::vector<glm::vec3>& nodes) {
    const size_t n = nodes.size();
    const glm::vec3& first = nodes.front();
    const glm::vec3& last = nodes.back();
    // Requires at least two nodes, which Smooth checks before calling: both the loop and the open
    // case index nodes[1] and nodes[n - 2].
    const bool loop = SquaredLength(first - last) < kLoopClosureSquared;
    std::vector<glm::vec3> points;
    points.reserve(n + 2);
    // In a loop the last node repeats the first, so the neighbour before the start is nodes[n -
    // 2]. For an open path starting (0,0), (1,0) the mirrored point is (-1,0), which lets the
    // curve leave the first node straight toward the second.
    points.push_back(loop ? nodes[n - 2] : first + (first - nodes[1]));
    points.insert(points.end(), nodes.begin(), nodes.end());
    points.push_back(loop ? nodes[1] : last + (last - nodes[n - 2]));
    return points;
}

// At u = 0 the sum reduces to b and at u = 1 to c, so consecutive sections meet at the nodes; a
// and d merely set the tangents, which are (c - a) / 2 at b and (d - b) / 2 at c.
glm::vec3 CatmullRom(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * u3 + (2.0f * a - 5.0f * b + 4.0f * c - d) * u2 +
                   (-a + c) * u + 2.0f * b);
}

glm::vec3 SplinePoint(const std::vector<glm::vec3>& controls, float t) {
    const int sections = static_cast<int>(controls.size()) - 3;
    // At t = 1 the floor equals `sections`, one too many, so it is capped and u becomes 1 instead.
    // With 6 controls there are 3 sections: t = 0.5 gives section 1 with u = 0.5, and t = 1 gives
    // section 2 with u = 1, the last node.
    const int section = std::min(static_cast<int>(std::floor(t * static_cast<float>(sections))), sections - 1);
    const float u = t * static_cast<float>(sections) - static_cast<float>(section);
    const size_t s = static_cast<size_t>(section);
    return CatmullRom(controls[s], controls[s + 1], controls[s + 2], controls[s + 3], u);
}

// Walks toward the entrance from `marker`, segment by segment.
std::optional<glm::vec3> PositionBehind(const Waypoints& w, const glm::vec3& marker, int m, float distance,
                                        int& pathIndex) {
    if (!HasPoint(w, m)) return std::nullopt;
    float accumulated = 0.0f;
    int k = 0;
    do {
        const int start = m + k;
        // The first leg runs from the marker back to w[m], later ones are whole segments. With
        // waypoints at x = 0, 1, 2, 3, a marker at 2.5 and distance 1.2, the sums are 0.5 then
        // 1.5; the overshoot of 0.3 is stepped forward from w[1] to give 1.3.
        accumulated += (k == 0) ? glm::distance(w[start], marker) : w.SegmentLength(static_cast<size_t>(start));
        if (distance <= accumulated) {
            // A marker on the very last waypoint has no segment ahead: the point is the waypoint itself.
            const glm::vec3 along =
                HasPoint(w, start + 1) ? w.SegmentForward(static_cast<size_t>(start)) : glm::vec3(0.0f);
            pathIndex = start;
            return w[start] + along * (accumulated - distance);
        }
        --k;
    } while (m + k >= 0);
    return std::nullopt;
}

// Walks toward the hole from `marker`, segment by segment.
std::optional<glm::vec3> PositionAhead(const Waypoints& w, const glm::vec3& marker, int m, float distance,
                                       int& pathIndex) {
    if (m < 0) return std::nullopt;
    float accumulated = 0.0f;
    for (int k = 0;; ++k) {
        const int j = m + k + 1;
        // Also covers a marker on the last waypoint, or past it: there is no point ahead, so the
        // walk ends before any segment is read.
        if (!HasPoint(w, j)) return std::nullopt;
        // The first leg is what remains of the marker's own segment. With unit spacing, a marker
        // at 0.4 and distance 1, the sums are 0.6 then 1.6, and stepping back 0.6 from w[2] gives
        // 1.4 on segment 1.
        accumulated += (k == 0) ? glm::distance(w[j], marker) : w.SegmentLength(static_cast<size_t>(m + k));
        if (distance <= accumulated) {
            pathIndex = m + k;
            return w[j] + w.SegmentBackward(static_cast<size_t>(m + k)) * (accumulated - distance);
        }
    }
}

}  // namespace

std::vector<glm::vec3> PathGeometry::Smooth(const std::vector<glm::vec3>& nodes, int samplesPerControlPoint) {
    if (nodes.size() < 2) return nodes;
    const std::vector<glm::vec3> controls = ControlPoints(nodes);
    // The count follows the controls, not the nodes: 4 nodes make 6 controls, so 5 samples each
    // give 30 points over 3 sections, 10 to a section.
    const int count = static_cast<int>(controls.size()) * samplesPerControlPoint;
    std::vector<glm::vec3> points;
    points.reserve(static_cast<size_t>(std::max(count, 0)));
    // Starting at 1 leaves out t = 0, so the polyline begins a little past the first node, while
    // the last sample has t = 1 and lands on the last node.
    for (int i = 1; i <= count; ++i)
        points.push_back(SplinePoint(controls, static_cast<float>(i) / static_cast<float>(count)));
    return points;
}

// The three segment getters need i + 1 < size(); neither the cached nor the computed branch checks
// it.
float Waypoints::SegmentLength(size_t i) const {
    return segments ? segments->lengths[i] : glm::distance(points[i + 1], points[i]);
}

glm::vec3 Waypoints::SegmentForward(size_t i) const {
    return segments ? segments->forward[i] : PathGeometry::Unit(points[i + 1] - points[i]);
}

glm::vec3 Waypoints::SegmentBackward(size_t i) const {
    return segments ? segments->backward[i] : PathGeometry::Unit(points[i] - points[i + 1]);
}

WaypointSegments::WaypointSegments(std::span<const glm::vec3> points) {
    // A view without a cache makes the getters compute from the points, so the stored values match
    // the uncached ones.
    const Waypoints plain(points);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        lengths.push_back(plain.SegmentLength(i));
        forward.push_back(plain.SegmentForward(i));
        backward.push_back(plain.SegmentBackward(i));
    }
}

Waypoints WaypointSegments::Over(std::span<const glm::vec3> points) const {
    Waypoints w(points);
    // The view keeps a pointer to this cache, so the cache must outlive it. Counts alone are
    // compared, so whoever changes the points must rebuild the cache. A single point would match
    // an empty cache, hence the separate size test.
    if (points.size() >= 2 && lengths.size() + 1 == points.size()) w.segments = this;
    return w;
}

glm::vec3 PathGeometry::Unit(const glm::vec3& v) {
    const float length = glm::length(v);
    // Repeated waypoints give a zero-length segment; returning zero here keeps a division by zero
    // from spreading NaN into positions.
    return length <= kUnitEpsilon ? glm::vec3(0.0f) : v / length;
}

std::optional<glm::vec3> PathGeometry::GetPosition(const Waypoints& w, const glm::vec3& marker, int pathMarker, int side,
                                                   float distance, int& pathIndex) {
    if (side == BEHIND) return PositionBehind(w, marker, pathMarker, distance, pathIndex);
    return PositionAhead(w, marker, pathMarker, distance, pathIndex);
}

float PathGeometry::GetDistance(const Waypoints& w, const glm::vec3& a, int aIndex, const glm::vec3& b, int bIndex) {
    float sum = 0.0f;
    for (int i = aIndex; i <= bIndex; ++i) {
        if (i == bIndex) {
            sum += DistanceToIndex(w, b, bIndex);
        } else if (HasPoint(w, i) && HasPoint(w, i + 1)) {
            sum += w.SegmentLength(static_cast<size_t>(i));
        }
    }
    // The loop measures from W[aIndex], so a's own offset is taken off at the end. With unit
    // spacing, a at 0.25 on segment 0 and b at 2.5 on segment 2: 1 + 1 + 0.5 - 0.25 = 2.25. When
    // aIndex > bIndex the loop does not run and the result is just minus a's offset, not an arc
    // length.
    return sum - DistanceToIndex(w, a, aIndex);
}

float PathGeometry::DistanceToIndex(const Waypoints& w, const glm::vec3& position, int pathIndex) {
    return HasPoint(w, pathIndex) ? glm::distance(position, w[pathIndex]) : 0.0f;
}

float PathGeometry::GetDistanceToEnd(const Waypoints& w, int pathIndex) {
    float sum = 0.0f;
    const int last = static_cast<int>(w.size()) - 1;
    // A negative index counts from the entrance; an empty path, or an index at or past the last
    // waypoint, gives 0.
    for (int i = std::max(pathIndex, 0); i < last; ++i) sum += w.SegmentLength(static_cast<size_t>(i));
    return sum;
}

float PathGeometry::KhoangCachLo(const Waypoints& w, int frontPathIndex) {
    return RoundHalfEven(GetDistanceToEnd(w, frontPathIndex), 2);
}

float PathGeometry::DistanceToLast(const Waypoints& w, const glm::vec3& lastPosition) {
    return w.empty() ? 0.0f : glm::distance(w[0], lastPosition);
}

float PathGeometry::Length(const Waypoints& w) { return GetDistanceToEnd(w, 0); }

float PathGeometry::RoundHalfEven(float value, int decimals) {
    // A float times a power of ten up to 10^6 is exact in a double, so "midpoint" means the float's own value.
    const double scale = std::pow(10.0, decimals);
    const double scaled = static_cast<double>(value) * scale;
    const double floor = std::floor(scaled);
    const double fraction = scaled - floor;
    double rounded = floor;
    // For two decimals, 0.125 scales to 12.5 and stays at the even 12, giving 0.12, while 0.375
    // scales to 37.5 and goes up to 38. Comparing fmod with zero also works for negative values,
    // where an odd floor yields -1.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) rounded = floor + 1.0;
    return static_cast<float>(rounded / scale);
}
