// The state multiset of the running level.
#include "chain/game_state.h"

#include <algorithm>
#include <array>

namespace {

// Indexed by the numeric value of State, so the order must follow the enum. A name left out at the
// end would still compile, as an empty name.
constexpr std::array<std::string_view, GameState::STATE_COUNT> kStateNames = {
    "Normal", "Flying", "Joining", "Reversing", "ReplacingPusher", "Backwarding",
};

}  // namespace

// Replaces the whole list, so activities still in it are dropped too. Until this has run the list
// is empty and IsNormal is false.
void GameState::Init() { states = {State::Normal}; }

void GameState::BeginFlying() { Begin(State::Flying); }
void GameState::BeginJoining() { Begin(State::Joining); }
void GameState::BeginReversing() { Begin(State::Reversing); }
void GameState::BeginReplacingPusher() { Begin(State::ReplacingPusher); }
void GameState::BeginBackwarding() { Begin(State::Backwarding); }

bool GameState::EndFlying() { return End(State::Flying); }
bool GameState::EndJoining() { return End(State::Joining); }
bool GameState::EndReversing() { return End(State::Reversing); }
bool GameState::EndReplacingPusher() { return End(State::ReplacingPusher); }
bool GameState::EndBackwarding() { return End(State::Backwarding); }

// The size test is needed because the base entry stays in while others run: {Normal, Flying} is
// not normal, and is again after EndFlying.
bool GameState::IsNormal() const {
    const std::vector<State>& s = states;
    return s.size() == 1 && s.front() == State::Normal;
}
bool GameState::IsReversing() const { return Has(State::Reversing); }
bool GameState::IsReplacingPusher() const { return Has(State::ReplacingPusher); }
bool GameState::IsBackwarding() const { return Has(State::Backwarding); }
bool GameState::IsJoining() const { return Has(State::Joining); }

GameState::State GameState::GetLastState() const {
    const std::vector<State>& s = states;
    return s.empty() ? State::Normal : s.back();
}

void GameState::Begin(State state) { states.push_back(state); }

// Erases one entry only, so with {Normal, Reversing, Reversing} one End leaves IsReversing true
// until the second.
bool GameState::End(State state) {
    std::vector<State>& s = states;
    auto it = std::find(s.begin(), s.end(), state);
    if (it == s.end()) return false;
    s.erase(it);
    return true;
}

bool GameState::Has(State state) const {
    const std::vector<State>& s = states;
    return std::find(s.begin(), s.end(), state) != s.end();
}

std::string_view StateName(GameState::State state) {
    // A negative value turns into a huge index here, so the one bound test covers both ends.
    auto index = static_cast<size_t>(state);
    return index < kStateNames.size() ? kStateNames[index] : std::string_view("?");
}

std::optional<GameState::State> ParseState(std::string_view name) {
    for (size_t i = 0; i < kStateNames.size(); ++i)
        if (kStateNames[i] == name) return static_cast<GameState::State>(i);
    return std::nullopt;
}
