// The state multiset: scripted Begin/End sequences and what every query says afterwards.
#include "chain/game_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using State = GameState::State;

// The tests run sequences of Begin and End calls on a bare GameState, with no engine. The scripted
// one applies a table of actions to a single object and, after each, compares the action's result
// and a snapshot of the queries with the row. As every row starts from what the one before it
// left, their order is part of the test. The others look at the list of states itself, where the
// order of equal entries shows, and at the conversion between states and names.
struct Snapshot {
    bool normal, reversing, replacing, backwarding, joining;
    State last;
};

// Fills the record by position. Five of the six values are bool, so two swapped queries would
// still compile and only the expectations would notice.
Snapshot Take(const GameState& s) {
    return {s.IsNormal(), s.IsReversing(), s.IsReplacingPusher(), s.IsBackwarding(), s.IsJoining(), s.GetLastState()};
}

void ExpectSnapshot(const Snapshot& actual, const Snapshot& expected, const char* label) {
    EXPECT_EQ(actual.normal, expected.normal) << label;
    EXPECT_EQ(actual.reversing, expected.reversing) << label;
    EXPECT_EQ(actual.replacing, expected.replacing) << label;
    EXPECT_EQ(actual.backwarding, expected.backwarding) << label;
    EXPECT_EQ(actual.joining, expected.joining) << label;
    EXPECT_EQ(actual.last, expected.last) << label;
}

TEST(GameStateTest, ScriptedActivities) {
    struct Step {
        const char* label;
        std::function<bool()> action;  // returns what an End returned; Begin steps return true
        bool result;
        Snapshot after;
    };
    GameState state;
    // Wraps a member function so that Begin and End calls fit one table column. The state is
    // captured by reference, so it must outlive the table; the Begin wrapper returns true because
    // those calls return nothing.
    auto begin = [&state](void (GameState::*f)()) { return [&state, f] { (state.*f)(); return true; }; };
    auto end = [&state](bool (GameState::*f)()) { return [&state, f] { return (state.*f)(); }; };
    // Activities nest by count: after two BeginReversing one EndReversing still leaves the state
    // reversing, and the second brings back Normal. Flying has no query in the snapshot, so its
    // row shows five false values and only the last state names it. Ending it while Joining came
    // later takes it from the middle and leaves Joining last. An End without its Begin returns
    // false and changes nothing.
    const Step steps[] = {
        {"Init", begin(&GameState::Init), true, {true, false, false, false, false, State::Normal}},
        {"EndFlying unbalanced", end(&GameState::EndFlying), false, {true, false, false, false, false, State::Normal}},
        {"BeginReversing", begin(&GameState::BeginReversing), true,
         {false, true, false, false, false, State::Reversing}},
        {"BeginReversing again", begin(&GameState::BeginReversing), true,
         {false, true, false, false, false, State::Reversing}},
        {"EndReversing once", end(&GameState::EndReversing), true, {false, true, false, false, false, State::Reversing}},
        {"EndReversing twice", end(&GameState::EndReversing), true, {true, false, false, false, false, State::Normal}},
        {"BeginFlying", begin(&GameState::BeginFlying), true, {false, false, false, false, false, State::Flying}},
        {"BeginJoining", begin(&GameState::BeginJoining), true, {false, false, false, false, true, State::Joining}},
        {"EndFlying", end(&GameState::EndFlying), true, {false, false, false, false, true, State::Joining}},
        {"EndJoining", end(&GameState::EndJoining), true, {true, false, false, false, false, State::Normal}},
        {"BeginBackwarding", begin(&GameState::BeginBackwarding), true,
         {false, false, false, true, false, State::Backwarding}},
        {"BeginReplacingPusher", begin(&GameState::BeginReplacingPusher), true,
         {false, false, true, true, false, State::ReplacingPusher}},
        {"EndBackwarding", end(&GameState::EndBackwarding), true, {false, false, true, false, false, State::ReplacingPusher}},
        {"EndReplacingPusher", end(&GameState::EndReplacingPusher), true, {true, false, false, false, false, State::Normal}},
        {"EndReplacingPusher unbalanced", end(&GameState::EndReplacingPusher), false,
         {true, false, false, false, false, State::Normal}},
    };
    for (const Step& step : steps) {
        // The action must run before the snapshot is taken, since the row describes the state
        // after it.
        EXPECT_EQ(step.action(), step.result) << step.label;
        ExpectSnapshot(Take(state), step.after, step.label);
    }
}

TEST(GameStateTest, EndRemovesTheFirstOccurrence) {
    GameState state;
    state.Init();
    state.BeginJoining();
    state.BeginReversing();
    state.BeginJoining();
    EXPECT_TRUE(state.EndJoining());
    // The list before the End is Normal, Joining, Reversing, Joining. Removing the earlier Joining
    // leaves Reversing before Joining; removing the later one would leave them the other way round
    // and change the last state.
    EXPECT_EQ(state.states, (std::vector<State>{State::Normal, State::Reversing, State::Joining}));
}

TEST(GameStateTest, InitStartsAFreshList) {
    GameState state;
    state.Init();
    state.BeginFlying();
    state.BeginBackwarding();
    state.Init();
    EXPECT_EQ(state.states, std::vector<State>{State::Normal});
}

TEST(GameStateTest, StateNamesRoundTrip) {
    // Walks the enumerators by number, which needs their values to run from 0 to STATE_COUNT - 1
    // without a gap.
    for (int i = 0; i < GameState::STATE_COUNT; ++i) {
        const auto state = static_cast<State>(i);
        EXPECT_EQ(ParseState(StateName(state)), state);
    }
    EXPECT_EQ(StateName(State::ReplacingPusher), "ReplacingPusher");
    EXPECT_FALSE(ParseState("Paused"));
}

}  // namespace
