// One level from start-up to its end: loading, cleared paths, fallen balls, and what a win stores.
#include "chain/board.h"
#include "chain/level_file.h"
#include "chain/sphere_controller.h"
#include "match/guide_controller.h"
#include "match_scene.h"
#include "progress/pref_keys.h"
#include "progress/utils.h"

TEST_F(MatchScene, StartUpLoadsTheLevelRecordAndMakesOneChainPerPath) {
    Build(12, "match_two_paths.json");
    EXPECT_TRUE(controller->loadError.empty()) << controller->loadError;
    EXPECT_EQ(controller->level, 12);
    EXPECT_EQ(controller->numPaths, 2);
    ASSERT_EQ(controller->sphereControllers.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SphereController* chain = controller->sphereControllers[static_cast<size_t>(i)].get();
        ASSERT_NE(chain, nullptr);
        EXPECT_EQ(chain->index, i);
        EXPECT_EQ(&chain->gameObject(), e.Find("SphereControllers"));
    }
    EXPECT_EQ(Board::Of(e).attacks.score, 3000);
    EXPECT_FLOAT_EQ(progress->maxProgress, 3000.0f);
    EXPECT_EQ(Utils::GetNumAttempts(12), 1);
    EXPECT_EQ(controller->status, MainController::Status::Playing);
    EXPECT_FALSE(Board::Of(e).gameState.pauseGame);
}

TEST_F(MatchScene, AnUnreadableLevelRecordIsReportedAndStartsNoChains) {
    Build(9, "match_bad_score.json");
    e.Step();
    // The message names the level's file and the field that could not be read, so whoever edits
    // levels can find the place.
    EXPECT_NE(controller->loadError.find("Level_9.json"), std::string::npos) << controller->loadError;
    EXPECT_NE(controller->loadError.find("score"), std::string::npos) << controller->loadError;
    EXPECT_TRUE(controller->sphereControllers.empty());
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("Level 9 cannot be played"), std::string::npos);
}

// With no continue dialog in the scene the offer counts as made at the fifth ball.
TEST_F(MatchScene, TheFifthFallenBallRecordsTheOfferAndTheEighthLoses) {
    Build(3);
    struct Step {
        int ball;
        int overnomore;
        bool ended;
    };
    // The fifth ball sets overnomore to 1, and with it set the eighth ends the level and puts it
    // back to 0. Balls one to four, six and seven change nothing here.
    const Step steps[] = {{1, 0, false}, {4, 0, false}, {5, 1, false}, {6, 1, false}, {7, 1, false}, {8, 0, true}};
    int fallen = 0;
    for (const Step& s : steps) {
        // Falls add up across the rows, so each row just drops the balls missing up to its number.
        while (fallen < s.ball) {
            controller->IncreaseFallingHole();
            ++fallen;
        }
        SCOPED_TRACE("ball " + std::to_string(s.ball));
        EXPECT_EQ(MainController::overnomore, s.overnomore);
        EXPECT_EQ(controller->status == MainController::Status::Completed, s.ended);
        EXPECT_EQ(shown.size(), s.ended ? 1u : 0u);
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0].isWin);
    EXPECT_FALSE(controller->isWin);
    EXPECT_EQ(audio.played.back(), "Fail");
    // A lost level stores nothing.
    EXPECT_EQ(LevelController::GetNumStar(3, -1), -1);
    EXPECT_EQ(LevelController::GetUnlockLevel(), 1);
    // A ninth ball after the end must not report a second result.
    controller->IncreaseFallingHole();
    Run(3);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(MatchScene, WithAContinueDialogTheOfferIsMarkedTwoSecondsLater) {
    Build(3);
    int offers = 0;
    // With this hook set the offer is shown to the player, and overnomore is marked after a delay
    // instead of at once.
    controller->hooks.ShowContinueOffer = [&] { ++offers; };
    for (int i = 0; i < 5; ++i) controller->IncreaseFallingHole();
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(MainController::overnomore, 0);
    // Three more balls within the two seconds: the eighth does not end the level.
    for (int i = 0; i < 3; ++i) controller->IncreaseFallingHole();
    // The eighth ball ends a level only once the offer has been marked, and here overnomore is
    // still 0.
    EXPECT_EQ(controller->status, MainController::Status::Playing);
    Run(2.1);
    EXPECT_EQ(MainController::overnomore, 1);
    EXPECT_EQ(offers, 1);
}

TEST_F(MatchScene, NoOfferWhileAWinIsWaitingForItsBonus) {
    Build(3);
    int offers = 0;
    controller->hooks.ShowContinueOffer = [&] { ++offers; };
    // Holds the end back for 3 s on the engine's clock, as a bonus still being paid would.
    controller->SetCompleteTime(static_cast<float>(e.Clock().time) + 3.0f);
    controller->OnCompletePath(0);
    // isWin is set as soon as the last path is cleared, while the end itself waits for the
    // complete time. The five balls below fall in that gap.
    ASSERT_TRUE(controller->isWin);
    for (int i = 0; i < 5; ++i) controller->IncreaseFallingHole();
    EXPECT_EQ(offers, 0);
    Run(3.1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].isWin);
}

// A hazard or a dialog ends the level by an event: a loss leaves a win the paths already made as it is, the
// board stops playing with the level, and an ended level stays as it ended.
TEST_F(MatchScene, ALevelEndedEventEndsTheLevelAsItSays) {
    Build(3);
    controller->isWin = true;  // the paths were cleared, the win waits for its bonus
    ASSERT_TRUE(Board::Of(e).playing);
    Board::Of(e).events.Raise(LevelEnded{false});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].isWin);
    EXPECT_EQ(controller->status, MainController::Status::Completed);
    EXPECT_FALSE(Board::Of(e).playing);

    controller->isWin = false;
    Board::Of(e).events.Raise(LevelEnded{true});
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_FALSE(controller->isWin);
}

TEST_F(MatchScene, TheWinWaitsForTheLastPathAndItsBonus) {
    Build(6, "match_two_paths.json");
    const double t0 = e.Clock().time;
    controller->OnCompletePath(0);
    // The time three bonus points would need: 0.2 s each and 1 s after the last, 1.6 s in all. The
    // 2 s run below passes it, so the missing path alone keeps the level going.
    controller->SetCompleteTime(static_cast<float>(t0) + 3 * 0.2f + 1.0f);
    Run(2);
    EXPECT_TRUE(shown.empty()) << "one of two paths cleared";
    const double t1 = e.Clock().time;
    // Two points this time, so the end is due 1.4 s after t1.
    controller->SetCompleteTime(static_cast<float>(t1) + 2 * 0.2f + 1.0f);
    controller->SetCompleteTime(static_cast<float>(t1));  // never earlier
    controller->OnCompletePath(1);
    EXPECT_TRUE(controller->isWin);
    // Just short of 1.4 s; the 0.1 s that follow go past it.
    Run(1.35);
    EXPECT_TRUE(shown.empty());
    Run(0.1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].isWin);
    EXPECT_EQ(audio.played.back(), "Win");
    // A third report changes nothing: the count must equal the paths.
    controller->OnCompletePath(1);
    Run(1);
    EXPECT_EQ(shown.size(), 1u);
}

// A win keeps the best star count and unlocks the next level only from the newest one.
TEST_F(MatchScene, AWinStoresTheBestStarsAndUnlocksOnlyFromTheNewestLevel) {
    struct Case {
        int unlocked;
        int storedStars;  // -1: none yet
        int score;
        int stars;        // reached in this game
        int storedAfter;
        int unlockedAfter;
    };
    const Case cases[] = {
        {12, -1, 1800, 3, 3, 13},  // newest level, first win
        {20, 3, 700, 1, 3, 20},    // an older level: a worse result keeps its 3 stars
        {12, 1, 100, 0, 1, 13},    // zero stars still unlock
        {20, 1, 1300, 2, 2, 20},   // better than before
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("unlocked " + std::to_string(k.unlocked) + ", score " + std::to_string(k.score));
        // The old scene goes first, then the stored values, so neither the stars nor the unlock
        // level of the case before leak into this one.
        Clear();
        CPlayerPrefs::DeleteAll();
        LevelController::SetUnlockLevel(k.unlocked);
        if (k.storedStars >= 0) LevelController::SetNumStar(12, k.storedStars);
        shown.clear();
        // Built after the store is seeded, so the level starts from the progress given in the row.
        Build(12);
        score->AddScore(k.score);
        // No bonus is pending, so clearing the one path ends the level within this call.
        controller->OnCompletePath(0);
        ASSERT_EQ(shown.size(), 1u);
        // On this level 1800 points reach three stars, 1300 two, 700 one and 100 none.
        EXPECT_EQ(shown[0].numStars, k.stars);
        EXPECT_EQ(shown[0].score, k.score);
        EXPECT_EQ(controller->numStars, k.stars);
        // The larger of the old and the new count stays: the third row reaches 0 and keeps its 1.
        EXPECT_EQ(LevelController::GetNumStar(12, -1), k.storedAfter);
        // The unlock level goes from 12 to 13 when level 12 was the newest, and stays at 20 when
        // it was not.
        EXPECT_EQ(LevelController::GetUnlockLevel(), k.unlockedAfter);
    }
}

TEST_F(MatchScene, OnlyTheFirstEndCountsAndTheBackKeyPausesOnlyWhilePlaying) {
    Build(4);
    int pauses = 0, interstitials = 0;
    controller->hooks.ShowPause = [&] { ++pauses; };
    controller->hooks.ShowInterstitial = [&] { ++interstitials; };
    engine::RawInput back;
    back.backPresses = 1;
    e.SetRawInput(back);
    e.Step();
    // Takes the key press back, so the next step does not see it as a second one.
    e.SetRawInput({});
    e.Step();
    EXPECT_EQ(pauses, 1);

    // Nothing has been cleared, so this end counts as a loss.
    controller->OnComplete();
    // Even with the win flag forced, a second end is ignored: no new result, no second
    // interstitial and no unlocked level.
    controller->isWin = true;
    controller->OnComplete();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0].isWin);
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(LevelController::GetUnlockLevel(), 1);

    e.SetRawInput(back);
    e.Step();
    // The key is pressed again after the end, and the count stays at the one pause from before.
    EXPECT_EQ(pauses, 1);
}

TEST_F(MatchScene, NoInterstitialAfterALossOnceAdsAreSwitchedOff) {
    store.SetInt(StoredKeys::NOADS_ACTIVE, 5);  // 5: no interstitials
    Build(4);
    int interstitials = 0;
    controller->hooks.ShowInterstitial = [&] { ++interstitials; };
    controller->OnComplete();
    EXPECT_EQ(interstitials, 0);
    EXPECT_EQ(audio.played.back(), "Fail");
}

// A level without waves: its board is clear once the spawner has run, and the chain reports it.
TEST_F(MatchScene, AClearedBoardWinsTheLevelThroughTheChainsOwnReport) {
    LevelController::SetUnlockLevel(2);
    BuildWithoutWaves(2);
    score->AddScore(1300);
    Run(8);
    EXPECT_EQ(controller->numCompletePaths, 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].isWin);
    EXPECT_EQ(LevelController::GetNumStar(2, -1), 2);
    EXPECT_EQ(LevelController::GetUnlockLevel(), 3);
}

TEST_F(MatchScene, GuidesShowOnTheirLevelsEachTime) {
    struct Case {
        int level;
        Guide::Type shown;  // or SwitchBalls for none
        bool any;
    };
    // Level 2 comes twice, to show that a guide seen before is shown again on the next visit.
    const Case cases[] = {{2, Guide::Type::TipSkipBall, true}, {3, Guide::Type::SwitchBalls, false},
                          {5, Guide::Type::TipSwitchBalls, true}, {2, Guide::Type::TipSkipBall, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Clear();
        e.CreateObject("GuideController").AddComponent<GuideController>();
        std::vector<engine::Ref<engine::GameObject>> panels;
        // Made in the order of the type's values, because the check below turns the panel's index
        // back into a type.
        for (Guide::Type type : {Guide::Type::SwitchBalls, Guide::Type::TipSkipBall, Guide::Type::TipSwitchBalls}) {
            engine::GameObject& holder = e.CreateObject("Guide");
            engine::GameObject& content = e.CreateObject("Content", &holder);
            // Hidden from the start, so a panel found active was opened by the level's guide.
            content.SetActive(false);
            holder.AddComponentWith<Guide>([&](Guide& g) {
                g.type = type;
                g.content = &content;
                g.autoHideAfterTime = 5.0f;
            });
            panels.emplace_back(content);
        }
        Build(c.level);
        for (size_t i = 0; i < panels.size(); ++i)
            EXPECT_EQ(panels[i]->activeSelf(), c.any && static_cast<Guide::Type>(i) == c.shown) << "guide " << i;
        EXPECT_EQ(Utils::IsTipShown(c.level), c.any);
        // Just past the 5 s after which the guides hide themselves.
        Run(5.1);
        for (auto& p : panels) EXPECT_FALSE(p->activeSelf());
        // Being shown marks a guide as done; on level 3 nothing was shown, so its placeholder type
        // stays undone.
        EXPECT_EQ(Guide::IsDone(c.shown), c.any);
    }
}

TEST(GuideTable, ListedLevelsShowTheirGuideAndOthersNone) {
    const std::pair<int, int> cases[] = {{2, 1}, {4, 1}, {3, -1}, {5, 2}, {34444, 2}, {110, 3}, {630, 4},
                                         {30000, 7}, {7000, 8}, {260, 9}, {6000, 10}, {1800, 11}, {85100, 12},
                                         {1, -1}, {0, -1}};
    // -1 stands for no guide, which also covers numbers that are not levels, such as 0.
    for (auto [level, type] : cases) EXPECT_EQ(MainController::GuideTypeOf(level), type) << "level " << level;
}

// A cleared path pays 1000 per point along the rest of the path, one point every 0.2 s from 0.2 s after
// the clearing, and the win waits until 1 s after the last point.
TEST_F(MatchScene, TheEndOfPathBonusIsPaidPointByPointBeforeTheWin) {
    Build(5);
    e.Step();  // the chain sets its path up
    SphereController* chain = controller->sphereControllers[0].get();
    ASSERT_NE(chain, nullptr);
    const Waypoints w = chain->waypoints();
    ASSERT_GT(w.size(), 8u);
    // Eight points before the end of the path: enough left for several bonus points, few enough to
    // keep the test short.
    const int segment = static_cast<int>(w.size()) - 8;
    engine::GameObject& last = e.CreateObject("LastBall");
    last.SetPosition(w[static_cast<size_t>(segment)]);
    Sphere& ball = last.AddComponent<Sphere>();
    // Has to match the place set above, since the chain counts the points left from the ball's
    // position and its index together.
    ball.pathIndex = segment;
    // The number of points is taken from the chain's own calculation, so the test holds if the
    // path changes, provided there are at least two.
    const size_t points = chain->CompletionBonusPositions(last.Position(), segment).size();
    ASSERT_GE(points, 2u);

    const double cleared = e.Clock().time;
    // This sets the complete time, so it comes before the path is reported; otherwise the level
    // would end with nothing to wait for.
    chain->GiveComplimentOnComplete(ball);
    controller->OnCompletePath(0);
    // With two points, for example, the end is due 2 * 0.2 + 1 = 1.4 s after the clearing.
    EXPECT_NEAR(controller->completeTime, cleared + 0.2 * static_cast<double>(points) + 1.0, 1e-3);
    std::vector<double> paidAt;
    // The 10 s bound keeps the loop from running on if the level does not end.
    while (shown.empty() && e.Clock().time < cleared + 10) {
        e.Step();
        // A payment is dated by the first step on which the number of bonus texts reaches a new
        // high.
        const size_t texts = e.FindObjectsOfType<BonusText>().size();
        while (paidAt.size() < texts) paidAt.push_back(e.Clock().time - cleared);
    }
    ASSERT_EQ(shown.size(), 1u);
    // The tolerance is a little more than one step of 1/60 s, the finest the loop can measure.
    EXPECT_NEAR(e.Clock().time - cleared, 0.2 * static_cast<double>(points) + 1.0, 0.02);
    ASSERT_EQ(paidAt.size(), points);
    for (size_t i = 0; i < points; ++i) EXPECT_NEAR(paidAt[i], 0.2 * static_cast<double>(i + 1), 0.02) << "point " << i;
    Run(3);
    EXPECT_EQ(score->Number(), static_cast<int>(points) * 1000);
}

TEST_F(MatchScene, ARecordReadFromTextIsPlayedAndPlacesItsObjectsAtStartUp) {
    const LevelLoad load = LevelFile::Parse(R"({
      "numPaths": 1, "colorball": 3, "attacks": [{"listBalls": "1 2 3", "delay": 0}],
      "paths": [[[-2.5, 4, 0], [2.5, 4, 0], [2.5, 1, 0]]], "score": 1500,
      "objects": [{"template": "Decoration", "at": [1, 2, 50], "picture": "ui/StarFull"}]
    })", "memory.json");
    ASSERT_TRUE(load) << load.error;
    // A record set here is played in place of the level's file.
    record = load.attacks;
    Build(6);
    EXPECT_TRUE(controller->loadError.empty()) << controller->loadError;
    EXPECT_EQ(controller->attacks.score, 1500) << "the record, not the level file";
    // Found right after Build with no further step, so the objects are placed during start-up.
    const engine::GameObject* placed = e.Find("Decoration");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Position(), glm::vec3(1.0f, 2.0f, 50.0f));
}

// The level ends once every bonus still flying has reached the score, so the end shows the final score and
// stars; once it has ended, nothing that still happens on the board changes how it ended.
TEST_F(MatchScene, TheEndWaitsForTheLastBonusAndThenStaysAsItEnded) {
    Build(3);
    controller->GiveCompliment(glm::vec3{0.0f, -6.0f, 0.0f}, 1000);  // about 1.7 s of flight to the score
    controller->OnCompletePath(0);
    // Without the flying bonus the level would have ended at once, as the path was its only one.
    Run(1.0);
    EXPECT_EQ(controller->status, MainController::Status::Playing) << "a bonus is still on its way";
    Run(1.2);
    ASSERT_EQ(controller->status, MainController::Status::Completed);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].isWin);
    // The result was taken after the bonus landed, so it agrees with the score display.
    EXPECT_EQ(shown[0].score, 1000);
    EXPECT_EQ(shown[0].score, score->Number());

    // Enough balls to lose a level that is still being played.
    for (int i = 0; i < 8; ++i) controller->IncreaseFallingHole();
    EXPECT_TRUE(controller->isWin);
    EXPECT_TRUE(shown[0].isWin);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(MatchScene, APathClearedAfterTheLevelWasLostLeavesItLost) {
    Build(3);
    // Called with no path cleared, so the end is a loss; the path reported next comes too late.
    controller->OnComplete();  // lost
    controller->OnCompletePath(0);
    // Leaves time for a delayed win to appear, if one had been scheduled.
    Run(3.0);
    EXPECT_FALSE(controller->isWin);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0].isWin);
}
