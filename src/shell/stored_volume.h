// A volume setting as stored: 0 to 1, and 1 (full) when it was never set or what is stored is not a volume.
#pragma once

#include <cmath>
#include <string_view>

#include "progress/player_prefs.h"

inline float StoredVolume(std::string_view key) {
    const float v = CPlayerPrefs::GetFloat(key, 1.0f);
    return std::isfinite(v) && v >= 0.0f && v <= 1.0f ? v : 1.0f;
}
