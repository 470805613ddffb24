// The fewest balls a level file may hold still make a level that is won only once they are gone: the reader
// leaves every wave at least one ball, and the spawner closes it with a pusher, so the "only stones and one
// ball left" rule of completion never holds the moment spawning ends.
#include <gtest/gtest.h>

#include <string>

#include "chain/level_file.h"
#include "chain_world.h"

using chaintest::ChainWorld;

namespace {

TEST(FewestBalls, ALevelIsNotWonWhileItsOnlyWaveIsOnThePath) {
    for (const std::string wave : {R"({"ballFrom": 1, "ballTo": 1})", R"({"listBalls": "1"})"}) {
        SCOPED_TRACE(wave);
        const LevelLoad load =
            LevelFile::Parse(R"({"attacks": [)" + wave + R"(], "paths": [[[-3, 6, 0], [3, 4, 0], [-3, 1, 0]]]})",
                             "fewest.json");
        ASSERT_TRUE(load) << load.error;
        ChainWorld world(*load.attacks);
        SphereController& chain = *world.controller;
        for (int step = 0; step < 60 * 20 && !chain.completeSpawning; ++step) world.Steps(1);
        ASSERT_TRUE(chain.completeSpawning);
        EXPECT_EQ(chain.spheres.size(), 2u) << "the wave's ball and the pusher";
        EXPECT_TRUE(world.completedPaths.empty()) << "won with two balls on the path";
        chain.spheres.front()->MyDestroy();
        world.Steps(1);
        EXPECT_EQ(world.completedPaths, std::vector<int>{0}) << "one ball left is a clear path";
    }
}

}  // namespace
