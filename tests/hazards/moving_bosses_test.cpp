// The moving bosses on the real game scene: the transforming bosses' timed stays, vanishing and showing
// again at the next waypoint, their side shots and volleys; the walking bosses' walk, stop and shot; the
// waypoint order; the end of a cycle once the manager's lives are below 0; and the level-file checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boss_scene.h"
#include "chain/level_file.h"
#include "chain/board.h"
#include "chain/sphere_controller.h"
#include "engine/log.h"
#include "hazards/boss_look.h"
#include "hazards/boss_manager.h"
#include "hazards/health_boss.h"
#include "hazards/boss_motion.h"
#include "hazards/transforming_bosses.h"
#include "hazards/walking_bosses.h"

namespace {

using boss_test::BossScene;

// OpenBoss loads one boss and sets the zero of the test's time. A Counting template then replaces
// one of the boss's own, so each copy it makes leaves a time in a vector, in seconds since the
// boss was opened.
class MovingBoss : public BossScene {
protected:
    template <class Boss>
    Boss& OpenBoss(const std::string& object) {
        Open(object);
        // The chain stands, so no ball reaches the hole and no continue offer stops the level.
        for (SphereController* chain : e.FindObjectsOfType<SphereController>()) chain->SetEnabled(false);
        Boss* boss = e.FindObjectOfType<Boss>();
        EXPECT_NE(boss, nullptr);
        start = e.Clock().time;
        return *boss;
    }
    // Counts the copies a boss makes of one of its templates, and when.
    BossMotion::Template Counting(std::vector<double>& at) {
        // Holds the vector by reference and reads start when the boss fires, so the vector has to
        // outlive the last shot and OpenBoss has to run before the first one.
        return [this, &at](engine::Engine& engine) -> engine::GameObject& {
            at.push_back(e.Clock().time - start);
            return engine.CreateObject("Shot");
        };
    }
    double Now() const { return e.Clock().time - start; }
    double start = 0.0;
};

constexpr double kFrame = 1.0 / 60.0;

// With luotban 2 a stay ends at the second shot: shots at 4.6 and 9.2, 2 s away, then B at 11.2.
// There the first shot takes 2 s longer than at A, 11.2 + 2 + 4.6 = 17.8. The second follows at
// 22.4, and A comes 2 s later at 24.4.
TEST_F(MovingBoss, BossBienHinhFiresTwiceVanishesAndShowsAgainAtTheOtherWaypoint) {
    BossBienHinh& boss = OpenBoss<BossBienHinh>(
        R"({"template": "BossBienHinh", "at": [0, 3], "B": [1.5, 2], "luotban": 2, "lives": 3})");
    std::vector<double> shots;
    boss.ballPrefab = Counting(shots);
    const glm::vec3 A{0.0f, 3.0f, 0.0f};
    const glm::vec3 B{1.5f, 2.0f, 0.0f};
    double vanished = -1.0, shownAtB = -1.0, backAtA = -1.0;
    while (Now() < 30.0) {
        e.Step();
        if (vanished < 0 && boss.Vanished()) vanished = Now();
        const glm::vec3 p = boss.Position();
        if (shownAtB < 0 && !boss.Vanished() && AtPoint({p.x, p.y, 0.0f}, B)) shownAtB = Now();
        // The boss begins at A, so A counts only after it has been seen at B; otherwise this would
        // be set at the start.
        if (shownAtB > 0 && backAtA < 0 && !boss.Vanished() && AtPoint({p.x, p.y, 0.0f}, A)) backAtA = Now();
    }
    ASSERT_GE(shots.size(), 4u);
    EXPECT_NEAR(shots[0], 4.6, 2 * kFrame);
    EXPECT_NEAR(shots[1], 9.2, 2 * kFrame);
    EXPECT_NEAR(vanished, 9.2, 2 * kFrame);
    EXPECT_NEAR(shownAtB, 11.2, 2 * kFrame);
    EXPECT_NEAR(shots[2], 17.8, 3 * kFrame);
    EXPECT_NEAR(shots[3], 22.4, 3 * kFrame);
    EXPECT_NEAR(backAtA, 24.4, 3 * kFrame) << "after its second shot at B it goes back to A";
}

TEST_F(MovingBoss, WhileAwayItsBarIsHiddenAndItsLookDrawsNothing) {
    BossBienHinh& boss = OpenBoss<BossBienHinh>(
        R"({"template": "BossBienHinh", "at": [0, 3], "B": [1.5, 2], "luotban": 1})");
    BossLook* look = boss.GetComponent<BossLook>();
    engine::GameObject* bar = boss.canvasPrefab.get();
    ASSERT_TRUE(look && bar);
    // With luotban 1 it fires and vanishes at 4.6 s, so 6.1 s is 1.5 s into the 2 s it stays away.
    Run(4.6 + 1.5);
    EXPECT_TRUE(boss.Vanished());
    EXPECT_EQ(look->Shown(), "bienmat");
    EXPECT_EQ(boss.skeletonAnimation->Current(1), "") << "bienmat has played; the boss stays away";
    EXPECT_FALSE(bar->activeSelf());
    const auto* body = boss.gameObject().FindChild("Body");
    ASSERT_NE(body, nullptr);
    // The body is still in the scene; it goes unseen through an alpha near 0, not by being
    // removed.
    EXPECT_LT(body->GetComponent<engine::SpriteRenderer>()->color.a, 0.01f);
    Run(1.0);  // shown again, the bar still away for 2 s
    EXPECT_FALSE(boss.Vanished());
    EXPECT_EQ(boss.skeletonAnimation->Current(1), "hienra");
    EXPECT_FALSE(bar->activeSelf());
    // It showed again at 6.6 s, so the bar is due at 8.6 and the clock is now near 9.1.
    Run(2.0);
    EXPECT_TRUE(bar->activeSelf());
}

TEST(BossWaypoints, TwoPointsAlternateAndThreePointsGoRoundNothingChangesAwayFromThem) {
    const glm::vec3 A{0, 3, 0}, B{2, 3, 0}, C{1, 1, 0}, away{5, 5, 0};
    const BossWaypoints two{A, B, std::nullopt};
    const BossWaypoints three{A, B, C};
    const struct {
        const BossWaypoints* points;
        bool threeForm;
        glm::vec3 from, expected;
    } cases[] = {
        {&two, false, A, B},       {&two, false, B, A},       {&two, false, away, away},
        {&two, true, A, B},        {&two, true, B, A},        {&three, true, A, B},
        {&three, true, B, C},      {&three, true, C, A},      {&three, true, away, away},
        {&three, false, C, away},
    };
    for (const auto& c : cases) {
        // The last argument comes back when from is none of the points the form knows. The row
        // {&three, false, C, away} shows it: NextOfTwo does not look at C, so standing there gives
        // away.
        const glm::vec3 next = c.threeForm ? NextOfThree(c.from, *c.points, away) : NextOfTwo(c.from, *c.points, away);
        EXPECT_EQ(next, c.expected) << c.from.x << "," << c.from.y << (c.threeForm ? " three" : " two");
    }
}

TEST_F(MovingBoss, ASideShotGoesToTheCannonsSideAndExactlyAtItsXToTheRight) {
    for (float x : {0.0f, -1.5f, 1.5f}) {
        SCOPED_TRACE(x);
        // GoogleTest builds the fixture once for the whole test, so the engine is destroyed and
        // built again in the same place to give each x a fresh scene. The new one has to follow at
        // once, because the fixture destroys e again at its end, and the pictures have to be
        // registered again.
        e.~Engine();
        new (&e) engine::Engine();
        art::RegisterPictures(e.Pictures());
        BossBienHinh1& boss = OpenBoss<BossBienHinh1>(
            R"({"template": "BossBienHinh1", "at": [)" + std::to_string(x) +
            R"(, 3], "B": [2, 3], "luotban": 1, "timeBan": 1})");
        std::vector<double> shots;
        boss.ballBoss = Counting(shots);
        Run(1.1);
        const bool left = x < 0.0f;
        EXPECT_EQ(boss.skeletonAnimation->Current(1), left ? "shoott" : "shootp");
        Run(0.5);
        ASSERT_EQ(shots.size(), 1u);
        const engine::GameObject* shot = e.Find("Shot");
        ASSERT_NE(shot, nullptr);
        // The counting template sets no position, so the offset comes from the boss. The sides are
        // not mirror images: from -1.5 the shot starts at -2.1, from 1.5 at 2.0, and from 0 at
        // 0.5.
        EXPECT_NEAR(shot->Position().x - x, left ? -0.6f : 0.5f, 1e-4f);
    }
}

// luotban 6 counts pairs and lasers together, and maxcount 2 puts a laser after two pairs, so one
// stay gives four shots from each side and two lasers.
TEST_F(MovingBoss, VornAiCapBienHinhFiresTwoSidePairsThenALaserTwiceInAStay) {
    VornAiCapBienHinh& boss = OpenBoss<VornAiCapBienHinh>(
        R"({"template": "VornAiCapBienHinh", "at": [0, 3], "B": [1.5, 3], "luotban": 6, "maxcount": 2,
            "timeBan": 0.5})");
    std::vector<double> left, right, lasers;
    boss.ballBossTrai = Counting(left);
    boss.ballBossPhai = Counting(right);
    boss.ballLaser = Counting(lasers);
    std::string pattern;
    std::string last;
    while (!boss.Vanished() && Now() < 60.0) {
        e.Step();
        const std::string& now = boss.skeletonAnimation->Current(1);
        // A letter is added only in the step where the animation changes, as one animation stays
        // current over many steps. Two P in a row thus mean that the track showed something else
        // in between.
        if (now != last && now == "shoott") pattern += 'P';
        if (now != last && now == "caution") pattern += 'L';
        last = now;
    }
    EXPECT_EQ(pattern, "PPLPPL");
    EXPECT_EQ(left.size(), 4u);
    EXPECT_EQ(right.size(), 4u);
    EXPECT_EQ(lasers.size(), 2u);
    ASSERT_FALSE(lasers.empty());
    // Together 3.0 s from the second left shot; the 0.5 is the timeBan set above.
    EXPECT_NEAR(lasers[0] - left[1], 1.2 + 0.5 + 1.0 + 0.3, 2 * kFrame)
        << "the laser comes 1 s of caution and 0.3 s after the wait that follows the second pair";
}

TEST_F(MovingBoss, MoveWalksThreeUnitsInOneAndAHalfSecondsFiresAndWalksOn) {
    Move& boss = OpenBoss<Move>(
        R"({"template": "Move", "at": [0, 2, 0], "B": [3, 2], "speed": 2, "manager": "BossManager"})");
    std::vector<double> shots;
    boss.ballPrefab = Counting(shots);
    // At A it stands, fires 0.6 s later and walks on 1.6 s after it arrived (here: after it started).
    double arrived = -1.0, left = -1.0;
    bool walkedShown = false;
    while (Now() < 6.0) {
        e.Step();
        const glm::vec3 p = boss.Position();
        // Once true it stays true. The walk lasts from about 1.6 to 3.1 s, so this window lies
        // well inside it.
        if (Now() > 2.0 && Now() < 2.5) walkedShown |= boss.skeletonAnimation->Current(BossMotion::WALK_TRACK) == "walk";
        // The margin allows for float rounding at x = 3. Leaving uses the same limit, so standing
        // at B is not taken for walking away.
        if (arrived < 0 && p.x >= 3.0f - 1e-5f) arrived = Now();
        if (arrived > 0 && left < 0 && p.x < 3.0f - 1e-5f) left = Now();
    }
    ASSERT_GE(shots.size(), 2u);
    EXPECT_NEAR(shots[0], 0.6, 2 * kFrame);
    EXPECT_NEAR(arrived, 1.6 + 1.5, 3 * kFrame);
    EXPECT_NEAR(shots[1] - arrived, 0.6, 2 * kFrame);
    EXPECT_NEAR(left - arrived, 1.6, 3 * kFrame);
    EXPECT_TRUE(walkedShown);
}

// A stay is 0.4 s until the drop and then contTime, here 1 s; the walk of 1 unit at speed 2 adds
// 0.5 s. So the boss reaches B at 1.9 s, drops at 2.3 and is back at A at 3.8, before the third
// drop at 4.2.
TEST_F(MovingBoss, Move3StandsContTimeAfterEachDropAndGoesBackAndForth) {
    Move3& boss = OpenBoss<Move3>(
        R"({"template": "Move3", "at": [0, 2], "B": [1, 2], "speed": 2, "contTime": 1, "manager": "BossManager1"})");
    std::vector<double> drops;
    boss.icePrefab = Counting(drops);
    Run(0.45);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_NEAR(drops[0], 0.4, 2 * kFrame);
    Run(1.0 + 0.5 + 0.1);  // stands 1 s, walks 1 unit in 0.5 s
    EXPECT_NEAR(boss.Position().x, 1.0f, 1e-5f);
    Run(0.4);
    EXPECT_EQ(drops.size(), 2u);
    Run(1.0 + 0.6);
    EXPECT_NEAR(boss.Position().x, 0.0f, 1e-5f) << "back at A";
}

TEST_F(MovingBoss, BelowZeroLivesTheBossSinksLogsDieAndItsCycleEnds) {
    std::vector<std::string> logged;
    // The sink writes into a local vector, so the previous sink has to be put back before the test
    // ends; a later log line would otherwise reach a vector that is gone.
    const engine::LogSink previous = engine::SetLogSink([&](std::string_view line) { logged.emplace_back(line); });
    VornAiCapdingang1& boss = OpenBoss<VornAiCapdingang1>(
        R"({"template": "VornAiCapdingang1", "at": [0, 3], "B": [0.2, 3], "luotban": 1, "timeBan": 0.2,
            "maxcount": 1, "speed": 5, "lives": 2})");
    Board::Of(e).Find<BossManager>()->lives = -1;  // dying: the finish comes 2 s later
    Run(1.5);
    engine::SetLogSink(previous);
    EXPECT_FLOAT_EQ(boss.Position().z, 2.0f);
    EXPECT_NEAR(boss.Position().x, 0.2f, 1e-5f) << "it glided to B and stopped there";
    EXPECT_NE(std::find(logged.begin(), logged.end(), "die"), logged.end());
    // An unchanged contTime is the sign that the cycle has stopped. 1.5 + 0.4 = 1.9 s keeps the
    // check inside the 2 s before the finish.
    const float time = boss.contTime;
    Run(0.4);
    EXPECT_EQ(boss.contTime, time);
}

// The first shot is due after 4.6 s of running time. At the first check 7 s have passed, but 5 of
// them under pauseGame; afterwards 2 + 2.7 = 4.7 s brings exactly one shot.
TEST_F(MovingBoss, TheCycleWaitsWhileADialogHoldsTheChains) {
    BossBienHinh& boss = OpenBoss<BossBienHinh>(
        R"({"template": "BossBienHinh", "at": [0, 3], "B": [1.5, 2], "luotban": 2})");
    std::vector<double> shots;
    boss.ballPrefab = Counting(shots);
    Run(2.0);
    Board::Of(e).gameState.pauseGame = true;
    Run(5.0);
    EXPECT_TRUE(shots.empty());
    Board::Of(e).gameState.pauseGame = false;
    Run(2.7);
    EXPECT_EQ(shots.size(), 1u);
}

TEST_F(MovingBoss, TheLifeIconsFollowTheManagersLives) {
    Open(R"({"template": "BossManager", "at": [0, 3], "lives": 3, "lifeIcons": true})");
    const HealthBossManager* icons = e.FindObjectOfType<HealthBossManager>();
    ASSERT_TRUE(icons && icons->liveImageDisplay);
    // Gives the index in lives of the picture now shown, or -1 when it is not among them. The
    // index matches the life count, so 3 lives show entry 3.
    const auto entry = [&] {
        for (size_t i = 0; i < icons->lives.size(); ++i)
            if (icons->lives[i] == icons->liveImageDisplay->picture) return static_cast<int>(i);
        return -1;
    };
    EXPECT_EQ(entry(), 3);
    ShotAt(Board::Of(e).Find<BossManager>()->BossPosition());
    e.Step();
    EXPECT_EQ(entry(), 2);
}

// Only the parser runs, so no scene is needed. Which members are known depends on the template:
// VornAiCapBienHinh takes timeBan above, while BossBienHinhBanGiua refuses it.
TEST(MovingBossTemplate, ABadMemberIsRefusedWithOneLineNamingFileMemberAndValue) {
    const struct {
        const char* object;
        const char* message;
    } cases[] = {
        {R"({"template": "BossBienHinh", "at": [0, 3]})", "Level_45.json: member 'objects[0].B' is missing"},
        {R"({"template": "BossBienHinh", "at": [0, 3], "B": [1, 3], "C": [2, 2]})",
         "Level_45.json: member 'objects[0].C' is not known"},
        {R"({"template": "BossBienHinhSkull", "at": [0, 3], "B": [1, 3], "ballBossTrai": "Rock"})",
         "Level_45.json: member 'objects[0].ballBossTrai' has value \"Rock\""},
        {R"({"template": "VornAiCapBienHinh", "at": [0, 3], "B": [1, 3], "luotban": 0})",
         "Level_45.json: member 'objects[0].luotban' has value 0"},
        {R"({"template": "VornAiCapdingang1", "at": [0, 3], "B": [1, 3], "speed": 0})",
         "Level_45.json: member 'objects[0].speed' has value 0"},
        {R"({"template": "Move", "at": [0, 3], "B": [1, 3], "manager": "Boss"})",
         "Level_45.json: member 'objects[0].manager' has value \"Boss\""},
        {R"({"template": "Move3", "at": [0, 3], "B": [1, 3], "contTime": -1})",
         "Level_45.json: member 'objects[0].contTime' has value -1"},
        {R"({"template": "BossBienHinhBanGiua", "at": [0, 3], "B": [1, 3], "timeBan": 2})",
         "Level_45.json: member 'objects[0].timeBan' is not known"},
    };
    for (const auto& c : cases) {
        const LevelLoad load = LevelFile::Parse(boss_test::LevelWith(c.object), "Level_45.json");
        ASSERT_FALSE(load) << c.object;
        EXPECT_EQ(load.error.find('\n'), std::string::npos) << load.error;
        // rfind from position 0 can match at the start alone, so the error may go on after the
        // part given in the table.
        EXPECT_EQ(load.error.rfind(c.message, 0), 0u) << load.error;
    }
}

}  // namespace
