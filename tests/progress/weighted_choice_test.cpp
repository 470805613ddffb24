// The weighted choice of the item drops: each index by its share of the total, the last index when the draw
// lands on the total itself.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/random.h"
#include "progress/cutils.h"

namespace {

constexpr std::array<float, 6> kSeveralPaths = {100, 100, 100, 10, 100, 20};

TEST(ChooseRandomWithProbs, EachIndexOwnsItsShareOfTheDrawInOrder) {
    struct Case {
        float unit;
        int index;
    };
    const float total = 430.0f;
    const Case cases[] = {
        {0.0f, 0},
        {99.9f / total, 0},
        {100.0f / total, 1},  // a draw on a boundary belongs to the next index
        {305.0f / total, 3},
        {310.0f / total, 4},
        {409.9f / total, 4},
        {420.0f / total, 5},
        {1.0f, 5},  // the whole total: the last index
    };
    for (const Case& c : cases) EXPECT_EQ(CUtils::ChooseRandomWithProbs(kSeveralPaths, c.unit), c.index) << c.unit;
    EXPECT_EQ(CUtils::ChooseRandomWithProbs(std::vector<float>{}, 0.5f), -1) << "no weights, no index";
    EXPECT_EQ(CUtils::ChooseRandomWithProbs(std::vector<float>{0.0f, 0.0f}, 0.0f), 1);
}

TEST(ChooseRandomWithProbs, DrawsMatchTheWeightsOfTheDropRows) {
    engine::Random random(17);
    std::array<int, 6> counts{};
    constexpr int kDraws = 43000;
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<size_t>(CUtils::ChooseRandomWithProbs(kSeveralPaths, random))];
    for (size_t i = 0; i < counts.size(); ++i)
        EXPECT_NEAR(counts[i] / static_cast<double>(kDraws), kSeveralPaths[i] / 430.0, 0.008) << i;
}

}  // namespace
