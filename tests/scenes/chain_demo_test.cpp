// The chain demo scene: a level's chains rolling alone, and a refused level refused with the loader's words.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "art/pictures.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "engine/engine.h"
#include "scenes/chain_demo.h"

namespace {

// Runs the demo scene with no match around it. The shape of the first wave is then read from the
// chain's own ball list, where a ball's index is its place in line.
TEST(ChainDemo, LevelOneRollsItsFirstWaveClosedByAPusherAfterTheTracerHasGone) {
    engine::Engine e(1);
    art::RegisterPictures(e.Pictures());
    std::string error;
    ASSERT_TRUE(scenes::RegisterChainDemo(e, std::filesystem::path(CHAINPOP_SOURCE_DATA_DIR) / "levels", 1, error))
        << error;
    e.LoadScene(scenes::kChainDemo);
    // At sixty steps a second this is 660 steps, eleven seconds of rolling.
    for (int i = 0; i < 11 * 60; ++i) e.Step();

    EXPECT_EQ(e.FindObjectOfType<Trace>(), nullptr);
    SphereController* chain = Board::Of(e).Find<SphereController>();
    ASSERT_NE(chain, nullptr);
    // Twelve balls and a pusher make thirteen, so index 12 must exist. This has to be an ASSERT,
    // because the lines below index the list directly.
    ASSERT_GE(chain->spheres.size(), 13u);
    // The first wave is twelve listed balls, then its pusher; nothing has reached the hole yet.
    EXPECT_EQ(chain->spheres[12]->type, Sphere::Type::Pusher);
    // The pusher at index 12 must follow the ball at index 11, so the link between them is checked
    // as well as their order.
    EXPECT_EQ(chain->spheres[12]->leader(), chain->spheres[11].get());
    for (int i = 0; i < 12; ++i) EXPECT_NE(chain->spheres[static_cast<size_t>(i)]->type, Sphere::Type::Pusher);
    EXPECT_NE(e.FindWithTag("Quad"), nullptr);
    EXPECT_NE(e.FindWithTag("Paths"), nullptr);
}

TEST(ChainDemo, RefusedLevelGivesTheLoadersMessage) {
    engine::Engine e(1);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "chainpop_chain_demo_test";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Level_3.json") << R"({ "speed": "fast", "paths": [[[0, 0, 0], [1, 0, 0]]] })";
    std::string error;
    EXPECT_FALSE(scenes::RegisterChainDemo(e, folder, 3, error));
    EXPECT_NE(error.find("Level_3.json"), std::string::npos) << error;
    EXPECT_NE(error.find("speed"), std::string::npos) << error;
    // The folder holds only level 3, so this refusal comes from an absent file rather than a bad
    // field.
    EXPECT_FALSE(scenes::RegisterChainDemo(e, folder, 4, error));
    EXPECT_NE(error.find("Level_4.json"), std::string::npos) << error;
    EXPECT_FALSE(e.HasScene(scenes::kChainDemo));
    std::filesystem::remove_all(folder);
}

}  // namespace
