// The bot against bosses: it shoots a boss that shots hurt when no run is to be made, and ends the level by
// killing it before the paths are cleared.
#include <gtest/gtest.h>

#include "bot_scene.h"
#include "hazards/boss_manager.h"
#include "hazards/boss_motion.h"

namespace {

using bot_test::BotScene;

class BotBosses : public BotScene {};
class BotShotBoss : public BotScene, public ::testing::WithParamInterface<int> {};

TEST_P(BotShotBoss, KillsItBeforeThePathsAreCleared) {
    const int level = GetParam();
    Open(level);
    bool killed = false;
    ASSERT_TRUE(PlayUntil(180.0, [&] {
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

// The gliding ogre hurt by any ball, the bat that walks to and fro dropping ice on the cannon, and the walking
// golem only thunder hurts (the bot takes the thunder pick-up first). A shot at a moving boss is led.
INSTANTIATE_TEST_SUITE_P(Levels, BotShotBoss, ::testing::Values(10, 34, 40));

TEST_F(BotBosses, SeesTheBossAndWhatHurtsIt) {
    Open(40);
    Idle(0.5);
    const bot::BoardView view = bot::BoardView::Look(e);
    ASSERT_EQ(view.bosses.size(), 1u);
    EXPECT_EQ(view.bosses[0].hurtBy, bot::SeenBoss::HurtBy::ThunderShots);
    EXPECT_GT(view.bosses[0].radius, 0.0f);
    EXPECT_EQ(view.bosses[0].lives, Board::Of(e).Find<BossManagerDacBiet>()->lives);
}

TEST_F(BotBosses, SeesHowAMovingBossMoves) {
    Open(10);  // the ogre glides from spot to spot
    bool sawItMove = false;
    for (int i = 0; i < 60 * 20 && !sawItMove; ++i) {
        Idle(1.0 / 60.0);
        const bot::BoardView view = bot::BoardView::Look(e);
        sawItMove = view.bosses.size() == 1 && glm::length(view.bosses[0].velocity) > 0.5f;
    }
    EXPECT_TRUE(sawItMove);
}

TEST_F(BotBosses, SeesNothingOfABossThatHasVanished) {
    Open(20);  // the shade vanishes after its third shot
    const BossMotion* shade = nullptr;
    for (int i = 0; i < 60 * 20; ++i) {
        Idle(1.0 / 60.0);
        shade = e.FindObjectOfType<BossMotion>();
        if (shade && shade->Vanished()) break;
    }
    ASSERT_TRUE(shade && shade->Vanished());
    EXPECT_TRUE(bot::BoardView::Look(e).bosses.empty());
}

}  // namespace
