// What the game scene is given to play: the level's number and its record, already read. The program reads
// the record before the scene opens (a broken one stops the run there) and hands both to the scene builder as
// the scene's argument (Engine::LoadScene); a game scene loaded by its index alone (the map's level button,
// replay, next level) plays the level the progress store names and reads its record from the levels folder.
#pragma once

#include <optional>

#include "chain/level_data.h"

struct LevelStart {
    int level = 1;
    std::optional<Attacks> record;
    // The record is the campaign's level `level` (not a file given on its own, whose number says nothing), so
    // it shows its world's backdrop and plays its world's music.
    bool campaignLevel = true;
};
