// The match check at a ball: which run it finds, what explodes and what only loses ice, what the neighbours
// of an exploded run go through, what is reported outward, and the pushers blown up at the front.
#include <gtest/gtest.h>

#include "chain_board.h"

using chaintest::TestBoard;
using Type = Sphere::Type;

namespace {

struct ExplodeCase {
    const char* name;
    const char* chain;
    int at;  // list position the check runs at
    const char* after;
    std::vector<int> runs;    // balls per exploded run, as scored
    std::vector<int> scores;  // other points
    int blackRuns = 0;        // black runs exploded (BlackRunExploded)
};

class Explosion : public ::testing::TestWithParam<ExplodeCase> {};

TEST_P(Explosion, RunAtTheBallExplodesOrLosesIceAndItsNeighboursAreRevealedAndThawed) {
    const ExplodeCase& c = GetParam();
    TestBoard board(c.chain);
    const int blackBefore = board.world.blackRuns;
    board.world.controller->OnListSpheresChanged(*board.balls[static_cast<size_t>(c.at)], SphereController::MIN_RUN);
    EXPECT_EQ(board.Chain(), c.after);
    EXPECT_EQ(board.world.runScores, c.runs);
    EXPECT_EQ(board.world.scores, c.scores);
    const int runs = static_cast<int>(c.runs.size());
    EXPECT_EQ(board.world.runCompliments, runs);
    EXPECT_EQ(board.world.updateBalls, runs);
    EXPECT_EQ(board.world.blackRuns - blackBefore, c.blackRuns);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Explosion,
    ::testing::Values(
        ExplodeCase{"RunOfThree", "1 2 2 2 3 P", 2, "1 3 P", {3}, {}},
        ExplodeCase{"RunOfFour", "1 2 2 2 2 3 P", 1, "1 3 P", {4}, {}},
        ExplodeCase{"TwoAreNoRun", "1 2 2 3 P", 1, "1 2 2 3 P", {}, {}},
        ExplodeCase{"AllIcedLoseALayerAndStay", "1 2i1 2i2 2i1 3 P", 2, "1 2 2i1 2 3 P", {3}, {}},
        ExplodeCase{"IcedBallOfARunStays", "1 2i2 2 2 3 P", 3, "1 2i1 3 P", {3}, {}},
        ExplodeCase{"NeighboursRevealedAndThawed", "h4 2 2 2 h5i1 P", 2, "4 5 P", {3}, {}},
        ExplodeCase{"IcedNeighboursLoseOneLayer", "1i2 2 2 2 3i1 P", 2, "1i1 3 P", {3}, {}},
        ExplodeCase{"IcedEndsLeaveTheirNeighboursAlone", "h4 2i1 2 2i1 h5 P", 2, "h4 2 2 h5 P", {3}, {}},
        ExplodeCase{"HiddenRunNeverExplodes", "1 h2 h3 h4 h2 3 P", 2, "1 h2 h3 h4 h2 3 P", {}, {}},
        ExplodeCase{"StoneRunNeverExplodes", "1 S S S 3 P", 2, "1 S S S 3 P", {}, {}},
        ExplodeCase{"GhostsMakeNoRun", "1 G G G 3 P", 2, "1 G G G 3 P", {}, {}},
        ExplodeCase{"BlackRunIsToldToTheBosses", "1 B B B 3 P", 1, "1 3 P", {3}, {}, 1},
        ExplodeCase{"PusherLeftAtTheFrontIsBlownUp", "2 2 2 P", 0, "", {3}, {10000}},
        ExplodeCase{"PusherBehindABallStays", "1 2 2 2 P", 0, "1 2 2 2 P", {}, {}},
        ExplodeCase{"MultiColorBridgesTwoColours", "1 1 M 2 2 3 P", 2, "3 P", {5}, {}},
        ExplodeCase{"MultiColorAtTheFrontTakesTwoBehindWhateverTheirColours", "M 1 2 3 P", 0, "3 P", {3}, {}},
        ExplodeCase{"MultiColorAtTheFrontTakesTheWholeRunBehind", "M 1 1 1 2 P", 0, "2 P", {4}, {}},
        ExplodeCase{"MultiColorBehindAHiddenBallRevealsIt", "h1 M 2 3 4 P", 1, "1 4 P", {3}, {}},
        ExplodeCase{"MultiColorBeforeAPusherTakesTwoAhead", "5 1 2 M P", 3, "5 P", {3}, {}},
        ExplodeCase{"MultiColorBetweenHiddenBallsNoRun", "h1 M h2 P", 1, "h1 M h2 P", {}, {}},
        ExplodeCase{"NoRunAtTheBallRechecksMultiColors", "1 2 3 M 4 4 P", 0, "1 2 P", {4}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The balls that actually exploded are reported (the ultimate gauge fills with them); an iced ball of the run
// only loses a layer and is not counted.
TEST(Explosion, ReportsTheBallsThatExploded) {
    struct Case {
        const char* chain;
        int at;
        std::vector<int> exploded;
    };
    for (const Case& c : {Case{"1 2 2 2 2 3 P", 1, {4}}, Case{"1 2i2 2 2 3 P", 3, {2}}, Case{"1 2 2 3 P", 1, {}}}) {
        SCOPED_TRACE(c.chain);
        TestBoard board(c.chain);
        std::vector<int> reported;
        BoardEvents::Of(board.world.engine).Listen<RunExploded>(
            [&](const RunExploded& e) { reported.push_back(e.exploded); });
        board.world.controller->OnListSpheresChanged(*board.balls[static_cast<size_t>(c.at)], SphereController::MIN_RUN);
        EXPECT_EQ(reported, c.exploded);
    }
}

TEST(Explosion, ExplodingBallsShrinkAwayUntouchableAndTheBallBehindLeadsOnAtTheSameSpeed) {
    TestBoard board("1 2 2 2 3 4 P");
    Sphere* behind = board.balls[4];
    for (Sphere* s : board.balls) {
        s->tweeningTo.reset();  // no entry ease pending: a new head keeps the speed it is handed
        s->SetSpeedAtOnce(0.7f);
    }
    const std::vector<engine::Ref<Sphere>> run(board.balls.begin() + 1, board.balls.begin() + 4);
    board.world.controller->OnListSpheresChanged(*board.balls[2], SphereController::MIN_RUN);
    for (const auto& s : run) {
        ASSERT_TRUE(s);
        EXPECT_EQ(s->status, Sphere::Status::Destroyed);
        EXPECT_FALSE(s->GetComponent<engine::Collider>()->enabled());
    }
    EXPECT_TRUE(behind->isHeader());
    EXPECT_FLOAT_EQ(behind->speed, 0.7f);
    board.world.Steps(12);  // 0.2 s
    EXPECT_NEAR(run[0]->gameObject().localScale.x, 0.5f, 0.05f);
    board.world.Steps(13);
    for (const auto& s : run) EXPECT_FALSE(s) << "removed after 0.4 s";
}

}  // namespace

// A multi-colour ball painted over (a colour shot) is an ordinary ball from then on: the check at a neighbour
// finds no run and does not take it for a multi-colour ball to check again (once its own check came back to
// the multi-colour checks, and so on until the stack ran out).
TEST(Explosion, AMultiColorBallPaintedOverIsCheckedAsItsNewColour) {
    TestBoard board("1 2 3 M 4 5 P");
    SphereController::ChangeSphereType(*board.balls[3], Type::Sphere3);
    EXPECT_TRUE(board.world.controller->listMultiColors.empty());
    board.world.controller->OnListSpheresChanged(*board.balls[0], SphereController::MIN_RUN);
    EXPECT_EQ(board.Chain(), "1 2 3 3 4 5 P");
    // Left in the list as before (a stale entry), it is passed over all the same.
    board.world.controller->listMultiColors.emplace_back(board.balls[3]);
    board.world.controller->OnListSpheresChanged(*board.balls[0], SphereController::MIN_RUN);
    EXPECT_EQ(board.Chain(), "1 2 3 3 4 5 P");
}
