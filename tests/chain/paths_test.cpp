// The path-set component: waypoints in path order on creation, and its place on the level's board.
#include "chain/paths.h"

#include <gtest/gtest.h>

#include "chain/path_geometry.h"
#include "chain/slot.h"  // must compile with Sphere still incomplete
#include "engine/engine.h"

namespace {

TEST(PathsTest, SmoothsEachPathInComponentOrderAndJoinsTheBoard) {
    engine::Engine engine;
    const std::vector<PathNodes> nodes = {{{-2, 4, 0}, {2, 4, 0}, {2, 1, 0}}, {{0, 0, 0}}};
    auto& object = engine.CreateObject("Paths");
    Paths& paths = Paths::AddTo(object, nodes);
    EXPECT_EQ(Board::Of(engine).Find<Paths>(), &paths);
    EXPECT_EQ(paths.waypoints()[0], PathGeometry::Smooth(nodes[0]));
    EXPECT_EQ(paths.waypoints()[1], nodes[1]);

    engine.Destroy(object);
    engine.Step();
    EXPECT_EQ(Board::Of(engine).Find<Paths>(), nullptr);
}

TEST(PathsTest, OnePathLeavesTheSecondListEmpty) {
    engine::Engine engine;
    Paths& paths = Paths::AddTo(engine.CreateObject("Paths"), {{{0, 0, 0}, {1, 0, 0}}});
    EXPECT_EQ(paths.waypoints()[0].size(), 20u);
    EXPECT_TRUE(paths.waypoints()[1].empty());
}

}  // namespace
