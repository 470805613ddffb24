// The skeleton's tracks as the bosses use them: a queued animation starts when the current one ends (a
// looping one at the end of its loop), a set replaces the current one and drops the queue, tracks are apart.
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/engine.h"

namespace {

class SkeletonTracks : public ::testing::Test {
protected:
    void SetUp() override {
        skeleton = &e.CreateObject("Boss").AddComponent<engine::SkeletonAnimation>();
        skeleton->durations = {{"shoot", 0.5f}, {"idle", 2.0f}, {"caution", 1.0f}};
        e.Step();
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) e.Step();
    }
    engine::Engine e;
    engine::SkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletonTracks, AQueuedAnimationStartsWhenTheCurrentOneEnds) {
    skeleton->SetAnimation(1, "shoot", false);
    skeleton->AddAnimation(1, "idle", true);
    Run(0.45);
    EXPECT_EQ(skeleton->Current(1), "shoot");
    Run(0.1);
    EXPECT_EQ(skeleton->Current(1), "idle");
    EXPECT_TRUE(skeleton->IsLooping(1));
    EXPECT_NEAR(skeleton->TrackTime(1), 0.05, 0.02) << "the queued one starts where the first ended";

    // After a looping one, at the end of its loop.
    skeleton->AddAnimation(1, "shoot", false);
    Run(1.9);
    EXPECT_EQ(skeleton->Current(1), "idle");
    Run(0.1);
    EXPECT_EQ(skeleton->Current(1), "shoot");
    // On a track that has ended, at once.
    Run(0.6);
    EXPECT_EQ(skeleton->Current(1), "");
    skeleton->AddAnimation(1, "caution", false);
    EXPECT_EQ(skeleton->Current(1), "caution");
}

TEST_F(SkeletonTracks, ASetReplacesTheCurrentOneAndDropsTheQueueOfItsTrackOnly) {
    skeleton->SetAnimation(0, "idle", true);
    skeleton->SetAnimation(1, "shoot", false);
    skeleton->AddAnimation(1, "idle", true);
    Run(0.2);
    skeleton->SetAnimation(1, "caution", true);
    EXPECT_EQ(skeleton->TrackTime(1), 0.0f);
    Run(1.5);
    EXPECT_EQ(skeleton->Current(1), "caution") << "the queued idle went with the set";
    EXPECT_EQ(skeleton->Current(0), "idle");
}

}  // namespace
