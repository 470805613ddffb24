// What the chains and the shot ball are busy with right now: a multiset of active states over the base
// entry `Normal`. It is the gate that keeps shots and boosters from starting while the board is moving.
// One per level, held by the level's board (`board.gameState`); a new level starts with it empty and unpaused.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class GameState {
public:
    enum class State : int32_t {
        Normal = 0,
        Flying = 1,
        Joining = 2,
        Reversing = 3,
        ReplacingPusher = 4,
        Backwarding = 5,
    };
    static constexpr int STATE_COUNT = 6;

    // Oldest first; one entry per running activity, so two reversing chains put `Reversing` in twice.
    std::vector<State> states;
    // Set by the dialogs that sit on top of a running level; freezes every chain leader but the tracer.
    bool pauseGame = false;

    void Init();

    void BeginFlying();
    void BeginJoining();
    void BeginReversing();
    void BeginReplacingPusher();
    void BeginBackwarding();

    // Each removes the first occurrence; false (and no change) when the state is not active.
    bool EndFlying();
    bool EndJoining();
    bool EndReversing();
    bool EndReplacingPusher();
    bool EndBackwarding();

    bool IsNormal() const;
    bool IsReversing() const;
    bool IsReplacingPusher() const;
    bool IsBackwarding() const;
    bool IsJoining() const;

    // The most recently begun activity still active; `Normal` before any Init.
    State GetLastState() const;

private:
    void Begin(State state);
    bool End(State state);
    bool Has(State state) const;
};

std::string_view StateName(GameState::State state);
std::optional<GameState::State> ParseState(std::string_view name);
