/*
 * Keeps the player's aim guide switch in the stored preferences, falling back to on while nothing
 * is stored.
 */
#include "progress/aim_guide_setting.h"

#include "progress/player_prefs.h"
#include "progress/pref_keys.h"

bool AimGuideSetting::IsOn() { return CPlayerPrefs::GetBool(StoredKeys::AIM_GUIDE, DEFAULT_ON); }

void AimGuideSetting::SetOn(bool on) { CPlayerPrefs::SetBool(StoredKeys::AIM_GUIDE, on); }
