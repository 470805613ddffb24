// The development overrides, applied through the progress facades like any other write.
#include "progress/development_only.h"

#include "progress/currency_controller.h"
#include "progress/level_controller.h"
#include "progress/player_prefs.h"

void ApplyDevelopmentOptions(const DevelopmentOptions& options) {
    // A value counts only when its flag is set: ruby = 0 with setRuby true passes 0 to SetBalance,
    // while the same 0 with setRuby false leaves the balance alone.
    if (options.setRuby) CurrencyController::SetBalance(options.ruby);
    if (options.setUnlockLevel) LevelController::SetUnlockLevel(options.unlockLevel);
    if (options.clearAllPrefs) {
        CPlayerPrefs::DeleteAll();
        CPlayerPrefs::Save();
    }
}

void DevelopmentOnly::Start() {
    // The values are matched by position, so this list must keep the member order of
    // DevelopmentOptions.
    ApplyDevelopmentOptions({setRuby, ruby, setUnlockLevel, unlockLevel, clearAllPrefs});
}
