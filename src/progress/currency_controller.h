// The ruby balance (stored under "coins") and its change events.
#pragma once

#include "progress/event.h"
#include "progress/run_state.h"

class CurrencyController {
public:
    static constexpr int DEFAULT_CURRENCY = 10;

    // After every successful credit or debit.
    static inline engine::RunLocal<Event<>>& onBalanceChanged = RunState::balanceChanged;
    // After every credit, after onBalanceChanged; the argument is the amount credited.
    static inline engine::RunLocal<Event<int>>& onBallanceIncreased = RunState::ballanceIncreased;

    static int GetBalance();
    // Writes and flushes the store at once (the one setter that does). Raises no event.
    static void SetBalance(int value);
    // Any amount, zero and negative included.
    static void CreditBalance(int value);
    // False, with nothing changed and no event, when the balance is smaller than `value`.
    static bool DebitBalance(int value);
};
