// The shipped levels: each file loads, and each smoothed path fits the portrait canvas, keeps clear of the
// cannon, and keeps its windings (and the other path) far enough apart for balls not to overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <glm/geometric.hpp>
#include <regex>
#include <vector>

#include "chain/level_file.h"
#include "chain/path_geometry.h"
#include "chain/path_set.h"

namespace {

const std::filesystem::path kLevels = std::filesystem::path(CHAINPOP_SOURCE_DATA_DIR) / "levels";

// World extent of the 720 x 1280 canvas, and the clearances a ball path keeps.
constexpr float kHalfWidth = 3.6f;
constexpr float kHalfHeight = 6.4f;
constexpr float kEdgeMargin = 0.6f;
constexpr float kCannonClearance = 2.5f;
constexpr float kWindingGap = 0.6f;
// Points closer than this along the path are neighbours on one winding, not two windings.
constexpr float kSameWindingArc = 1.5f;
// Longest waypoint segment the end-of-path bonus walk can step over.
constexpr float kLongestSegment = 2.0f;

std::vector<std::filesystem::path> LevelFiles() {
    std::vector<std::filesystem::path> files;
    const std::regex name("Level_[0-9]+\\.json");
    for (const auto& entry : std::filesystem::directory_iterator(kLevels))
        if (std::regex_match(entry.path().filename().string(), name)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

struct Sample {
    glm::vec3 position;
    float arc;
};

// The polyline cut into short steps, so gaps are measured between the segments and not only at waypoints.
std::vector<Sample> Densify(const std::vector<glm::vec3>& points, float step) {
    std::vector<Sample> samples{{points.front(), 0.0f}};
    for (size_t i = 1; i < points.size(); ++i) {
        const float length = glm::distance(points[i - 1], points[i]);
        const int parts = std::max(1, static_cast<int>(length / step));
        for (int k = 1; k <= parts; ++k) {
            const float f = static_cast<float>(k) / static_cast<float>(parts);
            samples.push_back({points[i - 1] + (points[i] - points[i - 1]) * f, samples.back().arc + length / parts});
        }
    }
    return samples;
}

float ClosestWindings(const std::vector<Sample>& path) {
    float closest = 1e9f;
    for (size_t i = 0; i < path.size(); ++i)
        for (size_t j = i + 1; j < path.size(); ++j)
            if (path[j].arc - path[i].arc > kSameWindingArc)
                closest = std::min(closest, glm::distance(path[i].position, path[j].position));
    return closest;
}

float ClosestBetween(const std::vector<Sample>& a, const std::vector<Sample>& b) {
    float closest = 1e9f;
    for (const Sample& p : a)
        for (const Sample& q : b) closest = std::min(closest, glm::distance(p.position, q.position));
    return closest;
}

TEST(LevelsContent, TheFirstTwentyFiveLevelsExist) {
    for (int level = 1; level <= 25; ++level)
        EXPECT_TRUE(std::filesystem::exists(LevelFile::PathFor(kLevels, level))) << level;
}

TEST(LevelsContent, EveryLevelLoadsAndItsPathsFitTheCanvas) {
    const auto files = LevelFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const LevelLoad load = LevelFile::Load(file);
        ASSERT_TRUE(load) << load.error;
        const PathSet paths(load.attacks->paths);
        const glm::vec3 cannon = load.attacks->cannonPosition;
        std::vector<std::vector<Sample>> dense;
        for (int k = 0; k < paths.Count(); ++k) {
            const auto& w = paths.waypoints[size_t(k)];
            ASSERT_GE(w.size(), 2u);
            for (size_t i = 0; i < w.size(); ++i) {
                EXPECT_LE(std::abs(w[i].x), kHalfWidth - kEdgeMargin) << "path " << k << " waypoint " << i;
                EXPECT_LE(std::abs(w[i].y), kHalfHeight - kEdgeMargin) << "path " << k << " waypoint " << i;
                EXPECT_GE(glm::distance(w[i], cannon), kCannonClearance) << "path " << k << " waypoint " << i;
                if (i > 0) {
                    EXPECT_LT(glm::distance(w[i - 1], w[i]), kLongestSegment) << "path " << k;
                }
            }
            dense.push_back(Densify(w, 0.1f));
            EXPECT_GE(ClosestWindings(dense.back()), kWindingGap) << "path " << k;
        }
        if (dense.size() == 2) {
            EXPECT_GE(ClosestBetween(dense[0], dense[1]), kWindingGap);
        }
    }
}

}  // namespace
