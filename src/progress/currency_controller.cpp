// The balance over CPlayerPrefs; a change is flushed at once so rubies are never lost to a crash.
#include "progress/currency_controller.h"

#include "progress/clamped_sum.h"
#include "progress/player_prefs.h"
#include "progress/pref_keys.h"

int CurrencyController::GetBalance() { return CPlayerPrefs::GetInt(PrefKeys::CURRENCY, DEFAULT_CURRENCY); }

void CurrencyController::SetBalance(int value) {
    CPlayerPrefs::SetInt(PrefKeys::CURRENCY, value);
    CPlayerPrefs::Save();
}

void CurrencyController::CreditBalance(int value) {
    SetBalance(ClampedSum(GetBalance(), value));
    onBalanceChanged->Raise();
    onBallanceIncreased->Raise(value);
}

bool CurrencyController::DebitBalance(int value) {
    int balance = GetBalance();
    if (balance < value) return false;
    SetBalance(ClampedSum(balance, -static_cast<int64_t>(value)));
    onBalanceChanged->Raise();
    return true;
}
