// Special shots meeting the chain, and the special chain balls a shot meets: what each leaves of a small chain,
// what it scores and plays, and whether the shot goes on flying. Rows follow the order the rules are tried in.
#include <gtest/gtest.h>

#include <algorithm>

#include "chain/special_hits.h"
#include "chain_board.h"

using chaintest::TestBoard;
using Type = Sphere::Type;
using Rule = SpecialHits::Rule;

namespace {

constexpr int kExplosion = chaintest::sound::kExplosion;
constexpr int kChangeColor = chaintest::sound::kChangeColor;
constexpr int kBomtime = chaintest::sound::kBomtime;

bool Flying(engine::Engine& e) {
    const auto& s = Board::Of(e).gameState.states;
    return std::find(s.begin(), s.end(), GameState::State::Flying) != s.end();
}

struct ShotCase {
    const char* name;
    Type shot;
    const char* chain;
    int at;  // list position of the ball the shot flies up at
    const char* after;
    std::vector<int> runs = {};    // balls per exploded run, as scored
    std::vector<int> scores = {};  // other points
    std::vector<int> sounds = {};
    bool fliesOn = false;  // the shot is still in the air afterwards
    int ghostsShot = 0;    // ghosts and timed bombs taken away (GhostDestroyed)
    int colour = 2;        // a colour shot's paint
};

class SpecialShot : public ::testing::TestWithParam<ShotCase> {};

TEST_P(SpecialShot, LeavesTheChainScoresAndPlaysAsItsRuleSays) {
    const ShotCase& c = GetParam();
    TestBoard board(c.chain);
    board.world.sounds.clear();  // the wave's entry
    const int ghostsBefore = board.world.ghostsShot;
    Sphere* target = board.balls[static_cast<size_t>(c.at)];
    const float targetY = target->position().y;
    Sphere& shot = board.world.Shoot(c.shot, target->position() + glm::vec3(0, -1.45f, 0), {0, 1, 0});
    shot.colorIndex = c.colour;
    const engine::Ref<Sphere> ref(&shot);
    ASSERT_TRUE(board.world.StepUntil(
        [&] { return !ref || ref->status != Sphere::Status::Flying || ref->position().y > targetY + 0.3f; }, 60));
    board.world.Steps(2);  // a bomb's marked balls explode on the frame after the hit

    EXPECT_EQ(board.Chain(), c.after);
    EXPECT_EQ(board.world.runScores, c.runs);
    EXPECT_EQ(board.world.scores, c.scores);
    EXPECT_EQ(board.world.sounds, c.sounds);
    EXPECT_EQ(ref && ref->status == Sphere::Status::Flying, c.fliesOn);
    EXPECT_EQ(Flying(board.world.engine), c.shot == Type::Thunder) << "every hit but the thunder's ends the flying state";
    EXPECT_EQ(board.world.ghostsShot - ghostsBefore, c.ghostsShot);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpecialShot,
    ::testing::Values(
        // A bomb marks the touched ball and two on each side; the marked balls explode as one run whatever
        // their colours; a hidden or a black one is painted first; ice only loses a layer.
        ShotCase{"BombBlowsUpTwoEachSideAsOneRun", Type::Bomb, "1 2 3 4 5 1 2 P", 3, "1 2 P", {5}, {}, {kExplosion}},
        ShotCase{"BombTakesHiddenAndBlackBalls", Type::Bomb, "1 h2 B 4 5 1 P", 3, "1 P", {5}, {}, {kExplosion}},
        ShotCase{"BombStopsAtAStoneAndThePusherBehind", Type::Bomb, "1 S 2 3 4 P", 3, "1 S P", {3}, {}, {kExplosion}},
        ShotCase{"BombLeavesIcedBallsALayerLess", Type::Bomb, "1 2i1 3 4 5 P", 3, "1 2 P", {4}, {}, {kExplosion}},
        ShotCase{"BombSparesAGhostWhichSplitsTheRun", Type::Bomb, "1 2 G 3 4 5 P", 3, "1 G P", {3, 1}, {},
                 {kExplosion}},
        ShotCase{"BombOnAGhostActsAsABomb", Type::Bomb, "1 2 G 3 4 P", 2, "G P", {2, 2}, {}, {kExplosion}},
        // A ghost vanishes with the shot that hits it; at the front it takes the pusher right behind it along.
        ShotCase{"GhostVanishesWithTheShot", Type::Sphere3, "1 G 2 P", 1, "1 2 P", {}, {}, {kChangeColor}, false, 1},
        ShotCase{"GhostAtTheFrontTakesThePusherBehind", Type::Sphere3, "G P", 0, "", {}, {10000}, {kChangeColor},
                 false, 1},
        ShotCase{"GhostAtTheFrontBeforeABallLeavesIt", Type::Sphere3, "G 1 P", 0, "1 P", {}, {}, {kChangeColor},
                 false, 1},
        ShotCase{"GhostTakesAColourShotToo", Type::Color, "1 G 2 P", 1, "1 2 P", {}, {}, {kChangeColor}, false, 1},
        ShotCase{"ThunderPassesThrough", Type::Thunder, "1 2 3 P", 1, "1 2 3 P", {}, {}, {}, true},
        // The ultimate ball clears the touched ball and one on each side, then flies on.
        ShotCase{"UltimateTakesOneEachSide", Type::Ultimate, "1 2 3 4 5 P", 2, "1 5 P", {}, {}, {kChangeColor}, true},
        ShotCase{"UltimateLeavesThePusherBehind", Type::Ultimate, "1 2 3 P", 2, "1 P", {}, {}, {kChangeColor}, true},
        ShotCase{"UltimateLeavesAStoneAheadAndClearsIce", Type::Ultimate, "S 1 2i3 P", 1, "S P", {}, {},
                 {kChangeColor}, true},
        // Fire burns every ball of the touched colour through the segment, a stone ending its reach; ice
        // only loses a layer.
        ShotCase{"FireBurnsItsColourThroughTheSegment", Type::Fire, "1 2 1 3 1 P", 2, "2 3 P"},
        ShotCase{"FireThawsIcedBallsOfItsColour", Type::Fire, "1 2 1i2 3 1 P", 4, "2 1i1 3 P"},
        ShotCase{"FireStopsAtAStone", Type::Fire, "1 S 1 2 1 P", 2, "1 S 2 P"},
        ShotCase{"TimedBombVanishesWithTheShot", Type::Sphere3, "1 T 2 P", 1, "1 2 P", {}, {}, {kBomtime}, false, 1},
        ShotCase{"TimedBombAtTheFrontTakesThePusherBehind", Type::Sphere3, "T P", 0, "", {}, {10000}, {kBomtime},
                 false, 1},
        // The colour ball paints the touched ball and two on each side, never a stone, and explodes nothing.
        ShotCase{"ColorPaintsTwoEachSideUpToAStone", Type::Color, "1 2 S 4 5 1 2 P", 4, "1 2 S 3 3 3 3 P", {}, {},
                 {kChangeColor}},
        ShotCase{"ColorShowsHiddenAndBlackBallsInItsColour", Type::Color, "1 h2 B 5 6 P", 2, "3 3 3 3 3 P", {}, {},
                 {kChangeColor}},
        ShotCase{"ColorOnAStoneLeavesTheStone", Type::Color, "1 2 S 4 5 P", 2, "3 3 S 3 3 P", {}, {}, {kChangeColor}},
        // Arrow and laser take every ball they pass, stones included, and fly on.
        ShotCase{"ArrowTakesTheBallItPasses", Type::Arrow, "1 2 3 P", 1, "1 3 P", {}, {}, {kChangeColor}, true},
        ShotCase{"ArrowTakesAStone", Type::Arrow, "1 S 2 P", 1, "1 2 P", {}, {}, {kChangeColor}, true},
        ShotCase{"ArrowStopsAtAGhost", Type::Arrow, "1 G 2 P", 1, "1 2 P", {}, {}, {kChangeColor}, false, 1},
        ShotCase{"LaserTakesTheBallItPasses", Type::Laser, "1 2i2 3 P", 1, "1 3 P", {}, {}, {kBomtime}, true},
        ShotCase{"ColourBallSlidesIn", Type::Sphere2, "1 3 P", 0, "1 2 3 P", {}, {}, {chaintest::sound::kHit}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpecialShot, RulesAreTriedInTheirOrder) {
    struct Case {
        Type shot, touched;
        Rule rule;
    };
    const Case cases[] = {
        {Type::Bomb, Type::Ghost, Rule::ShotBomb},         {Type::Bomb, Type::BombTime, Rule::ShotBomb},
        {Type::Thunder, Type::Ghost, Rule::TouchedGhost},  {Type::Ultimate, Type::Ghost, Rule::TouchedGhost},
        {Type::Fire, Type::Ghost, Rule::TouchedGhost},     {Type::Fire, Type::BombTime, Rule::ShotFire},
        {Type::Ultimate, Type::BombTime, Rule::ShotUltimate}, {Type::Thunder, Type::BombTime, Rule::ShotThunder},
        {Type::Color, Type::BombTime, Rule::TouchedBombTime}, {Type::Arrow, Type::BombTime, Rule::TouchedBombTime},
        {Type::Laser, Type::Stone, Rule::ShotLaser},       {Type::MultiColor, Type::Sphere1, Rule::None},
        {Type::Sphere4, Type::Hidden, Rule::None},
    };
    TestBoard board("1 P");
    Sphere& shot = *board.balls[0];
    Sphere& touched = *board.balls[1];
    for (const Case& c : cases) {
        shot.type = c.shot;
        touched.type = c.touched;
        EXPECT_EQ(SpecialHits::RuleFor(shot, touched), c.rule) << TypeName(c.shot) << " on " << TypeName(c.touched);
    }
}

// Along the path: the arrow meets the balls one after another and takes each, re-running the gap rules each
// time; the pusher it only remembers, and it flies on past it.
TEST(SpecialShot, ArrowAlongTheChainTakesEveryBallOnItsWay) {
    for (Type kind : {Type::Arrow, Type::Laser}) {
        SCOPED_TRACE(TypeName(kind));
        TestBoard board("1 2 S 3i1 4 P");
        board.world.sounds.clear();
        Sphere& shot = board.world.Shoot(kind, {11.2f, 0, 0}, {-1, 0, 0});
        const engine::Ref<Sphere> ref(&shot);
        ASSERT_TRUE(board.world.StepUntil([&] { return !ref || ref->position().x < 6.0f; }, 120));
        EXPECT_EQ(board.Chain(), "P");
        EXPECT_EQ(board.world.sounds.size(), 5u);
        EXPECT_TRUE(board.world.runScores.empty()) << "nothing scores";
        ASSERT_TRUE(ref);
        EXPECT_EQ(ref->status, Sphere::Status::Flying);
    }
}

// A ball of the touched colour just ahead of the marked balls starts the touched ball's run and ends it at
// once (a run grows forward only through balls of its colour or marked pairs): that ball explodes alone, and
// the marked group, left with its marks, is checked from its front and explodes as one run.
TEST(SpecialShot, BombMarksLeftBehindByTheTouchedBallsRunStillExplodeAsOne) {
    TestBoard board("3 1 2 3 4 5 2 P");
    Sphere& shot = board.world.Shoot(Type::Bomb, board.balls[3]->position() + glm::vec3(0, -1.45f, 0), {0, 1, 0});
    const engine::Ref<Sphere> ref(&shot);
    ASSERT_TRUE(board.world.StepUntil([&] { return !ref; }, 60));
    EXPECT_EQ(board.Chain(), "3 1 2 3 4 5 2 P") << "on the frame of the hit nothing has exploded yet";
    for (size_t i = 1; i <= 5; ++i) EXPECT_TRUE(board.balls[i]->willExplode) << i;
    board.world.Steps(1);
    EXPECT_EQ(board.Chain(), "2 P");
    EXPECT_EQ(board.world.runScores, (std::vector<int>{1, 5}));
}

// The ball a timed-bomb hit takes is gone on the spot and the gap rules run as for no explosion: a matching gap
// rolls back at once (no 0.3 s wait), and the seam then explodes as a run of its own.
TEST(SpecialShot, TimedBombGapRollsBackAtOnceAndTheSeamExplodes) {
    TestBoard board("5 1 1 T 1 2 P");
    const float frontX = board.balls[0]->position().x;
    Sphere& shot = board.world.Shoot(Type::Sphere4, board.balls[3]->position() + glm::vec3(0, -1.45f, 0), {0, 1, 0});
    const engine::Ref<Sphere> ref(&shot);
    ASSERT_TRUE(board.world.StepUntil([&] { return !ref; }, 60));
    EXPECT_EQ(board.Chain(), "5 1 1 1 2 P");
    EXPECT_TRUE(Board::Of(board.world.engine).gameState.IsReversing());
    board.world.Steps(2);
    EXPECT_LT(board.balls[0]->position().x, frontX) << "rolling back with no wait";
    ASSERT_TRUE(board.world.StepUntil([&] { return board.Chain() == "5 2 P"; }, 120));
    EXPECT_EQ(board.world.runScores, std::vector<int>{3});
}

}  // namespace
