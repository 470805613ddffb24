// The level's board: one per scene and engine, its parts found by type while they live (the newest of a
// kind wins), its values fresh in each scene.
#include "chain/board.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

// These tests drive the real engine and check which part a board returns as parts join, as they go
// and across a scene load. Two component types register themselves from Awake, so adding one to an
// object is enough to put it on its engine's board. They differ only in type, which lets a lookup
// for one show that the other is not mistaken for it. The scene test loads the same scene number
// twice and compares the second board with the values set on the first.
class Part : public engine::Component, public BoardPart<Part> {
public:
    void Awake() override { JoinBoard(this); }
};

class OtherPart : public engine::Component, public BoardPart<OtherPart> {
public:
    void Awake() override { JoinBoard(this); }
};

TEST(BoardTest, FindsEachPartOfItsOwnEngineUntilItGoesAndTheNewestOfAKindWins) {
    engine::Engine a, b;
    Part& first = a.CreateObject("First").AddComponent<Part>();
    EXPECT_EQ(Board::Of(a).Find<Part>(), &first);
    EXPECT_EQ(Board::Of(a).Find<OtherPart>(), nullptr) << "a kind nobody registered";
    EXPECT_EQ(Board::Of(b).Find<Part>(), nullptr) << "two engines share no part";

    engine::GameObject& secondObject = a.CreateObject("Second");
    Part& second = secondObject.AddComponent<Part>();
    EXPECT_EQ(Board::Of(a).Find<Part>(), &second);
    // The object must be gone before the lookup means anything, so a step runs between the destroy
    // and the check.
    a.Destroy(first.gameObject());
    a.Step();
    EXPECT_EQ(Board::Of(a).Find<Part>(), &second) << "an older part going leaves the newest in place";
    a.Destroy(secondObject);
    a.Step();
    EXPECT_EQ(Board::Of(a).Find<Part>(), nullptr);
}

TEST(BoardTest, ASceneLoadGivesAFreshBoardAfterTheOldPartsHaveLeft) {
    engine::Engine e;
    e.RegisterScene(0, "level", [](engine::Engine& engine) { engine.CreateObject("Part").AddComponent<Part>(); });
    e.LoadScene(0);
    Board& first = Board::Of(e);
    ASSERT_NE(first.Find<Part>(), nullptr);
    // These are written on the first board only; a held clock or a pause that outlived the load
    // would show in the checks on the second.
    first.attacks.colorball = 3;
    first.HoldClock();
    first.gameState.pauseGame = true;

    e.LoadScene(0);
    const Board& next = Board::Of(e);
    EXPECT_NE(next.Find<Part>(), nullptr) << "the new scene's part";
    EXPECT_EQ(next.attacks.colorball, Attacks{}.colorball);
    EXPECT_FALSE(next.ClockHeld());
    EXPECT_FALSE(next.gameState.pauseGame);
}

}  // namespace
