/*
 * Stores for each guide type whether its tutorial is done; a type never saved counts as not done.
 */
#include "match/guide.h"

#include <string>

#include "progress/player_prefs.h"

namespace {
// Boss gives "is_guide_boss_done"; renaming an entry of TYPE_NAMES would orphan the saved flag.
std::string DoneKey(Guide::Type type) { return "is_guide_" + std::string(Guide::NameOf(type)) + "_done"; }
}  // namespace

std::string_view Guide::NameOf(Type type) {
    const auto index = static_cast<size_t>(type);
    return index < TYPE_NAMES.size() ? TYPE_NAMES[index] : std::string_view{};
}

bool Guide::IsDone(Type type) { return CPlayerPrefs::GetBool(DoneKey(type), false); }

void Guide::SetDone(Type type, bool isDone) { CPlayerPrefs::SetBool(DoneKey(type), isDone); }
