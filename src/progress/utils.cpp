// Per-booster and per-level counters over CPlayerPrefs.
#include "progress/utils.h"

#include "progress/clamped_sum.h"
#include "progress/cutils.h"
#include "progress/player_prefs.h"
#include "progress/pref_keys.h"

// A booster with no readable stored count reads as 2, so a new player starts with two of it.
int Utils::GetBoosterNumber(int boosterID) {
    return CPlayerPrefs::GetInt(StoredKeys::BoosterNumber(boosterID), DEFAULT_BOOSTER_NUMBER);
}

void Utils::SetBoosterNumber(int boosterID, int number) {
    CPlayerPrefs::SetInt(StoredKeys::BoosterNumber(boosterID), number);
}

// Reading and writing inside one transaction keeps a change made by another process in between
// from being lost. The event is raised after the transaction, so a listener that reads the count
// sees the new one; it is given the id, not the count.
void Utils::ChangeBoosterNumber(int boosterID, int value) {
    CPlayerPrefs::Transaction([&] { SetBoosterNumber(boosterID, ClampedSum(GetBoosterNumber(boosterID), value)); });
    onBoosterNumberChanged->Raise(boosterID);
}

// Same pattern as ChangeBoosterNumber, but without an event. A level never tried counts from 0.
void Utils::IncreaseNumAttempts(int level) {
    CPlayerPrefs::Transaction(
        [&] { CPlayerPrefs::SetInt(StoredKeys::NumAttemptLevel(level), ClampedSum(GetNumAttempts(level), 1)); });
}

int Utils::GetNumAttempts(int level) { return CPlayerPrefs::GetInt(StoredKeys::NumAttemptLevel(level), 0); }

void Utils::ShowTip(int level) { CPlayerPrefs::SetBool(StoredKeys::ShowTipLevel(level), true); }
bool Utils::IsTipShown(int level) { return CPlayerPrefs::GetBool(StoredKeys::ShowTipLevel(level), false); }

void Utils::ShowBoosterHint() { CPlayerPrefs::SetBool(StoredKeys::BOOSTER_HINT_SHOWN, true); }
bool Utils::IsBoosterHintShown() { return CPlayerPrefs::GetBool(StoredKeys::BOOSTER_HINT_SHOWN, false); }

void Utils::SetAskRateTime() { CPlayerPrefs::SetDouble(StoredKeys::ASK_RATE_TIME, CUtils::GetCurrentTime()); }
double Utils::GetAskRateTime() { return CPlayerPrefs::GetDouble(StoredKeys::ASK_RATE_TIME, 0); }
