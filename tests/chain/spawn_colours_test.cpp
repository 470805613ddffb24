// The random colour generator of waves, random picks without repeats, and the colours on the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "chain_world.h"

using chaintest::ChainWorld;
using chaintest::Level;
using Type = Sphere::Type;

namespace {

// One row of the table below: the first three fields are copied into the board's level settings
// before drawing, the last says how strictly run lengths are checked.
struct RunCase {
    int sameBallCoef;
    int maxSameBalls;
    int colorball;
    int exactRun;  // every run has exactly this length; 0: runs only stay within maxSameBalls
};

class NormalRandomRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(NormalRandomRuns, RunsOfOneColourAreCappedAtMaxSameBalls) {
    const RunCase& c = GetParam();
    engine::Engine engine(3);
    // A reference, so the three assignments below change the settings of the very board that
    // GetNormalRandom is handed.
    Attacks& level = Board::Of(engine).attacks;
    level.sameBallCoef = c.sameBallCoef;
    level.maxSameBalls = c.maxSameBalls;
    level.colorball = c.colorball;

    std::vector<int> runs;
    std::set<int> colours;
    // No drawn colour equals -1, so the first draw opens a run and runs.back() is never called on
    // an empty vector.
    int previous = -1;
    for (int i = 0; i < 5000; ++i) {
        const int colour = SphereController::GetNormalRandom(Board::Of(engine));
        colours.insert(colour);
        if (colour == previous)
            ++runs.back();
        else
            runs.push_back(1);
        previous = colour;
    }
    runs.pop_back();  // the last run may be cut short
    // The set is sorted, so its ends are the lowest and highest colour drawn: with colorball 5
    // they must be 0 and 4.
    EXPECT_EQ(*colours.begin(), 0);
    EXPECT_EQ(*colours.rbegin(), c.colorball - 1);
    for (int run : runs) {
        if (c.exactRun)
            ASSERT_EQ(run, c.exactRun);
        else
            ASSERT_LE(run, c.maxSameBalls);
    }
}

// With the huge coefficient a colour repeats until the cap stops it, so each run is exactly 4 or 2
// long. With 200 only the cap is checked; a cap of 1 means no colour comes twice in a row.
INSTANTIATE_TEST_SUITE_P(Table, NormalRandomRuns,
                         ::testing::Values(RunCase{2000000000, 4, 5, 4}, RunCase{2000000000, 2, 6, 2},
                                           RunCase{200, 4, 5, 0}, RunCase{200, 1, 5, 0}));

TEST(NormalRandom, DefaultsRepeatTheLastColourAboutOneTimeInThree) {
    engine::Engine engine(5);
    Board::Of(engine).attacks = Attacks{};
    // A cap this high practically never cuts a run short, so the share measured below comes from
    // the repeat chance alone.
    Board::Of(engine).attacks.maxSameBalls = 1000;
    int previous = SphereController::GetNormalRandom(Board::Of(engine));
    int repeats = 0;
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) {
        const int colour = SphereController::GetNormalRandom(Board::Of(engine));
        repeats += colour == previous;
        previous = colour;
    }
    // About 10000 repeats are expected; the tolerance allows 450 either way, over five standard
    // deviations for this many draws.
    EXPECT_NEAR(static_cast<double>(repeats) / draws, 1.0 / 3.0, 0.015);
}

TEST(RandomValues, DrawsDistinctValuesAndTakesThemOutOfTheList) {
    engine::Engine engine(9);
    std::vector<int> list = {2, 3, 4, 5, 6};
    const std::vector<int> first = SphereController::GetRandomValues(engine.Rand(), list, 3);
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(list.size(), 2u);
    std::vector<int> all = first;
    const std::vector<int> rest = SphereController::GetRandomValues(engine.Rand(), list, 5);  // stops when the list is empty
    EXPECT_EQ(rest.size(), 2u);
    EXPECT_TRUE(list.empty());
    // Both draws together must give back the original five values, which shows that none was drawn
    // twice or lost.
    all.insert(all.end(), rest.begin(), rest.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{2, 3, 4, 5, 6}));
}

TEST(BoardColours, OnlyOrdinaryAndHiddenColoursAreCountedAndEmptiedEntriesGo) {
    ChainWorld world(Level({{0, 0, 0}, {6, 0, 0}}));
    SphereController& chain = *world.controller;
    // Only the first ball is spawned with true, as the chain is empty just then.
    for (Type t : {Type::Sphere2, Type::Pusher, Type::Stone, Type::Black, Type::Sphere2, Type::Ghost, Type::Hidden})
        chain.Spawn(chain.spheres.empty(), t);
    const Type concealed = chain.spheres.back()->hiddenType;
    std::map<Type, int> counted;
    for (const SphereType& t : Board::Of(world.engine).currentTypes) counted[t.type] = t.number;
    std::map<Type, int> expected{{Type::Sphere2, 2}};
    // The concealed colour may itself be Sphere2, so it is added to the expected count: that entry
    // then becomes 3 instead of a second entry of 1.
    expected[concealed] += 1;
    EXPECT_EQ(counted, expected);

    chain.spheres.back()->MyDestroy();  // the hidden ball
    // Each call relies on the one before having already taken its ball off the list: the first
    // Sphere2 goes here, which brings the pusher to the front.
    chain.spheres.front()->MyDestroy();
    chain.spheres.front()->MyDestroy();  // the pusher
    ASSERT_EQ(Board::Of(world.engine).currentTypes.size(), 1u);
    EXPECT_EQ(Board::Of(world.engine).currentTypes[0].type, Type::Sphere2);
    EXPECT_EQ(Board::Of(world.engine).currentTypes[0].number, 1);
    EXPECT_TRUE(chain.listPushers.empty());
}

TEST(BoardColours, CannonBallsComeFromTheColoursOnTheBoardEachOnceWhateverItsCount) {
    ChainWorld world(Level({{0, 0, 0}, {6, 0, 0}}));
    // Picks weighted by these counts would split about 1800 to 200; an even pick gives about 1000
    // each.
    Board::Of(world.engine).currentTypes = {{Type::Sphere4, 9}, {Type::Sphere1, 1}};
    std::map<Type, int> made;
    for (int i = 0; i < 2000; ++i) {
        Sphere* s = SphereController::Spawn(Board::Of(world.engine), std::nullopt);
        made[s->type] += 1;
        world.engine.Destroy(s->gameObject());
    }
    // Checked before the lookups below, since operator[] on a map would add a missing colour.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NEAR(made[Type::Sphere4], 1000, 100);
    EXPECT_NEAR(made[Type::Sphere1], 1000, 100);
}

TEST(BoardColours, BoardWithoutCountedColoursOffersEveryColourInPlay) {
    ChainWorld world(Level({{0, 0, 0}, {6, 0, 0}}));
    world.controller->Spawn(true, Type::Stone);
    world.controller->Spawn(false, Type::Pusher);
    world.controller->Spawn(false, Type::Black);
    ASSERT_TRUE(Board::Of(world.engine).currentTypes.empty());
    std::set<Type> made;
    for (int i = 0; i < 500; ++i) {
        Sphere* s = SphereController::Spawn(Board::Of(world.engine), std::nullopt);
        made.insert(s->type);
        world.engine.Destroy(s->gameObject());
    }
    EXPECT_EQ(made, (std::set<Type>{Type::Sphere1, Type::Sphere2, Type::Sphere3, Type::Sphere4, Type::Sphere5}));
}

TEST(BoardColours, ChangingAKindMovesItsColourCount) {
    ChainWorld world(Level({{0, 0, 0}, {6, 0, 0}}));
    Sphere* hidden = world.controller->Spawn(true, Type::Hidden);
    hidden->hiddenType = Type::Sphere3;
    // Set together with the concealed colour above, so that the count matches the one ball on the
    // board whatever colour its spawn gave it.
    Board::Of(world.engine).currentTypes = {{Type::Sphere3, 1}};
    SphereController::ChangeSphereType(*hidden, Type::Sphere5);
    ASSERT_EQ(Board::Of(world.engine).currentTypes.size(), 1u);
    EXPECT_EQ(Board::Of(world.engine).currentTypes[0].type, Type::Sphere5);
    // Black is not a counted kind, so Sphere5 loses its only ball and no entry takes its place.
    SphereController::ChangeSphereType(*hidden, Type::Black);
    EXPECT_TRUE(Board::Of(world.engine).currentTypes.empty());
}

}  // namespace
