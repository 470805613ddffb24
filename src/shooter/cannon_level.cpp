// The cannon level's climb from 1 to the family of the played level.
#include "shooter/cannon_level.h"

#include "chain/board.h"
#include "chain/mono_utils.h"
#include "progress/player_prefs.h"
#include "progress/pref_keys.h"

void GetCanonData::Awake() {
    // The stored value is reset before it is read back, so the climb starts again from 1.
    CPlayerPrefs::SetInt(StoredKeys::LEVEL_CANON, 1);
    Board::Of(*this).cannonLevel = CPlayerPrefs::GetInt(StoredKeys::LEVEL_CANON, 1);
    level = CPlayerPrefs::GetInt(PrefKeys::CURRENT_LEVEL, 1);
}

void GetCanonData::Update() {
    if (MonoUtils* registry = MonoUtils::instance) StepToward(registry->levelCannon);
}

bool GetCanonData::StepToward(const std::vector<int>& thresholds) {
    int& cannonLevel = Board::Of(*this).cannonLevel;
    const int current = cannonLevel;
    if (current < 1 || current >= static_cast<int>(thresholds.size())) return false;
    // With thresholds {10, 20, 30} and level 15, cannon level 1 steps to 2 because 10 is below 15,
    // then stays there because 20 is not.
    if (thresholds[static_cast<size_t>(current - 1)] >= level) return false;
    cannonLevel = current + 1;
    CPlayerPrefs::SetInt(StoredKeys::LEVEL_CANON, current + 1);
    return true;
}
