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

// The balance is read and written in one transaction (the flush follows its commit), so rubies credited or
// spent by another window on the same store are neither lost nor spent twice.
void CurrencyController::CreditBalance(int value) {
    CPlayerPrefs::Transaction([&] { SetBalance(ClampedSum(GetBalance(), value)); });
    onBalanceChanged->Raise();
    onBallanceIncreased->Raise(value);
}

bool CurrencyController::DebitBalance(int value) {
    bool paid = false;
    CPlayerPrefs::Transaction([&] {
        int balance = GetBalance();
        if (balance < value) return;
        SetBalance(ClampedSum(balance, -static_cast<int64_t>(value)));
        paid = true;
    });
    if (paid) onBalanceChanged->Raise();
    return paid;
}
