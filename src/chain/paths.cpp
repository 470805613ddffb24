// Building the waypoints from the ChainPath components of the same object.
#include "chain/paths.h"

void Paths::Awake() {
    ClaimInstance(this);
    std::vector<PathNodes> nodeLists;
    for (const ChainPath* path : gameObject().GetComponents<ChainPath>()) nodeLists.push_back(path->nodes);
    waypoints = PathSet(nodeLists).waypoints;
}

Paths& Paths::AddTo(engine::GameObject& object, const std::vector<PathNodes>& nodeLists) {
    for (const PathNodes& nodes : nodeLists)
        object.AddComponentWith<ChainPath>([&nodes](ChainPath& path) { path.nodes = nodes; });
    return object.AddComponent<Paths>();
}
