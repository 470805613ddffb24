// What the chains and the shot ball are busy with right now: a multiset of active states over the base
// entry `Normal`. It is the gate that keeps shots and boosters from starting while the board is moving.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/engine_local.h"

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
    static inline engine::SceneLocal<std::vector<State>> states;
    // Set by the dialogs that sit on top of a running level; freezes every chain leader but the tracer.
    static inline engine::SceneLocal<bool> pauseGame{false};

    GameState() {}

    static void Init();

    static void BeginFlying();
    static void BeginJoining();
    static void BeginReversing();
    static void BeginReplacingPusher();
    static void BeginBackwarding();

    // Each removes the first occurrence; false (and no change) when the state is not active.
    static bool EndFlying();
    static bool EndJoining();
    static bool EndReversing();
    static bool EndReplacingPusher();
    static bool EndBackwarding();

    static bool IsNormal();
    static bool IsReversing();
    static bool IsReplacingPusher();
    static bool IsBackwarding();
    static bool IsJoining();

    // The most recently begun activity still active; `Normal` before any Init.
    static State GetLastState();

private:
    static void Begin(State state);
    static bool End(State state);
    static bool Has(State state);
};

std::string_view StateName(GameState::State state);
std::optional<GameState::State> ParseState(std::string_view name);
