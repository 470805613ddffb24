// Smoothing of every authored path of a level, in path order.
#include "chain/path_set.h"

#include <algorithm>

#include "chain/path_geometry.h"

PathSet::PathSet(const std::vector<PathNodes>& paths) {
    count_ = static_cast<int>(std::min(paths.size(), static_cast<size_t>(MAX_PATHS)));
    for (size_t k = 0; k < static_cast<size_t>(count_); ++k) waypoints[k] = PathGeometry::Smooth(paths[k]);
}
