// Level progress over CPlayerPrefs.
#include "progress/level_controller.h"

#include <algorithm>
#include <optional>

#include "progress/player_prefs.h"
#include "progress/pref_keys.h"
#include "progress/run_state.h"

// The level this run chose is the one it plays, whatever another window or job on the same store chose since;
// the stored value (the latest choice of any of them) is where a run that has chosen none starts.
int LevelController::GetCurrentLevel() {
    if (const std::optional<int> chosen = RunState::currentLevel) return *chosen;
    return CPlayerPrefs::GetInt(PrefKeys::CURRENT_LEVEL, 1);
}

void LevelController::SetCurrentLevel(int level) {
    RunState::currentLevel = level;
    CPlayerPrefs::SetInt(PrefKeys::CURRENT_LEVEL, level);
}
int LevelController::GetUnlockLevel() { return CPlayerPrefs::GetInt(StoredKeys::UNLOCKED_LEVEL, 1); }
void LevelController::SetUnlockLevel(int level) { CPlayerPrefs::SetInt(StoredKeys::UNLOCKED_LEVEL, level); }

int LevelController::GetNumStar(int level, int defaultStar) {
    return CPlayerPrefs::GetInt(StoredKeys::NumStarLevel(level), defaultStar);
}

void LevelController::SetNumStar(int level, int value) {
    CPlayerPrefs::Transaction(
        [&] { CPlayerPrefs::SetInt(StoredKeys::NumStarLevel(level), std::max(value, GetNumStar(level, 0))); });
}
