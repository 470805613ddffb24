// The bot against bosses: it shoots a boss that shots hurt when no run is to be made, and ends the level by
// killing it before the paths are cleared.
#include <gtest/gtest.h>

#include "bot_scene.h"
#include "hazards/boss_manager.h"

namespace {

using bot_test::BotScene;

class BotBosses : public BotScene {};
class BotShotBoss : public BotScene, public ::testing::WithParamInterface<int> {};

TEST_P(BotShotBoss, KillsItBeforeThePathsAreCleared) {
    const int level = GetParam();
    Open(level);
    bool killed = false;
    ASSERT_TRUE(PlayUntil(90.0, [&] {
        const MainController& m = *Board::Of(e).Find<MainController>();
        // Its lives gone while balls are still on the paths (the last ones may roll in during its 2 s death).
        if (m.numCompletePaths < m.numPaths)
            for (const BossManagerCore* boss : e.FindObjectsOfType<BossManagerCore>()) killed = killed || boss->lives <= 0;
        return Ended();
    })) << level;
    EXPECT_TRUE(Board::Of(e).Find<MainController>()->isWin) << level;
    EXPECT_TRUE(killed) << level << ": won by the paths, not by the boss";
    EXPECT_GT(player.bossShots, 0) << level;
}

// The ogre hurt by any ball, the bat that throws ice shots at the cannon, and the golem only thunder hurts
// (the bot takes the thunder pick-up first).
INSTANTIATE_TEST_SUITE_P(Levels, BotShotBoss, ::testing::Values(31, 32, 33));

TEST_F(BotBosses, SeesTheBossAndWhatHurtsIt) {
    Open(33);
    Idle(0.5);
    const bot::BoardView view = bot::BoardView::Look(e);
    ASSERT_EQ(view.bosses.size(), 1u);
    EXPECT_EQ(view.bosses[0].hurtBy, bot::SeenBoss::HurtBy::ThunderShots);
    EXPECT_GT(view.bosses[0].radius, 0.0f);
    EXPECT_EQ(view.bosses[0].lives, Board::Of(e).Find<BossManagerDacBiet>()->lives);
}

}  // namespace
