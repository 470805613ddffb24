// The game scene's first-time cards (FirstTimeCards): the one card panel with its picture, title, two lines and
// OK, dressed for each card; and the guide panels of the bosses and timed bombs, which ask for their card.
#pragma once

#include "engine/engine.h"

namespace scenes {

void MakeFirstTimeCards(engine::Engine& e);

}  // namespace scenes
