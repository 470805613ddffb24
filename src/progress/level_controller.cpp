// Level progress over CPlayerPrefs.
#include "progress/level_controller.h"

#include <algorithm>

#include "progress/player_prefs.h"
#include "progress/pref_keys.h"

int LevelController::GetCurrentLevel() { return CPlayerPrefs::GetInt(PrefKeys::CURRENT_LEVEL, 1); }
void LevelController::SetCurrentLevel(int level) { CPlayerPrefs::SetInt(PrefKeys::CURRENT_LEVEL, level); }
int LevelController::GetUnlockLevel() { return CPlayerPrefs::GetInt(StoredKeys::UNLOCKED_LEVEL, 1); }
// The level is written without a comparison, so a lower one replaces a higher one, unlike the
// stars below.
void LevelController::SetUnlockLevel(int level) { CPlayerPrefs::SetInt(StoredKeys::UNLOCKED_LEVEL, level); }

int LevelController::GetNumStar(int level, int defaultStar) {
    return CPlayerPrefs::GetInt(StoredKeys::NumStarLevel(level), defaultStar);
}

void LevelController::SetNumStar(int level, int value) {
    // The default of 0 lets a first result through: with no record a 2 is stored as 2, and with 3
    // stored a new 2 writes 3 again.
    CPlayerPrefs::SetInt(StoredKeys::NumStarLevel(level), std::max(value, GetNumStar(level, 0)));
}
