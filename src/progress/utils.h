// Booster counts, level attempt counts, per-level tip flags and the time of the last declined rating prompt.
#pragma once

#include "progress/event.h"
#include "progress/run_state.h"

class Utils {
public:
    // After every ChangeBoosterNumber; the argument is the booster id.
    static inline engine::RunLocal<Event<int>>& onBoosterNumberChanged = RunState::boosterNumberChanged;

    static constexpr int DEFAULT_BOOSTER_NUMBER = 2;

    static int GetBoosterNumber(int boosterID);
    // A plain write: no event.
    static void SetBoosterNumber(int boosterID, int number);
    static void ChangeBoosterNumber(int boosterID, int value);

    static void IncreaseNumAttempts(int level);
    static int GetNumAttempts(int level);

    static void ShowTip(int level);
    static bool IsTipShown(int level);

    // The one-line hint over the booster buttons is shown once per installation.
    static void ShowBoosterHint();
    static bool IsBoosterHintShown();

    // Now, by CUtils::GetCurrentTime, as a plain double.
    static void SetAskRateTime();
    static double GetAskRateTime();
};
