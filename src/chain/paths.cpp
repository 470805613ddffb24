// Building the waypoints from the ChainPath components of the same object.
#include "chain/paths.h"

void Paths::Awake() {
    JoinBoard(this);
    std::vector<PathNodes> nodeLists;
    for (const ChainPath* path : gameObject().GetComponents<ChainPath>()) nodeLists.push_back(path->nodes);
    const PathSet set(nodeLists);
    // Both slots are written, so a level with one path gets an empty second list.
    for (int k = 0; k < PathSet::MAX_PATHS; ++k) SetWaypoints(k, set.waypoints[static_cast<size_t>(k)]);
}

Waypoints Paths::PathWaypoints(int k) const {
    if (k < 0 || k >= PathSet::MAX_PATHS) return {};
    const size_t i = static_cast<size_t>(k);
    return segments_[i].Over(waypoints_[i]);
}

void Paths::SetWaypoints(int k, std::vector<glm::vec3> points) {
    if (k < 0 || k >= PathSet::MAX_PATHS) return;
    const size_t i = static_cast<size_t>(k);
    waypoints_[i] = std::move(points);
    // Built from the stored list, since `points` has been moved from. Changing waypoints_ without
    // this would leave stale lengths and directions.
    segments_[i] = WaypointSegments(waypoints_[i]);
}

Paths& Paths::AddTo(engine::GameObject& object, const std::vector<PathNodes>& nodeLists) {
    for (const PathNodes& nodes : nodeLists)
        object.AddComponentWith<ChainPath>([&nodes](ChainPath& path) { path.nodes = nodes; });
    // Paths goes on last because its Awake collects the ChainPath components already on the
    // object.
    return object.AddComponent<Paths>();
}
