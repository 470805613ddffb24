// Whether the level's play is held now: a dialog holds the chains (pause, shop, continue), a hint or a
// first-time card holds their clock, or the level has ended. The gunners, patrols and obstacle spawners count
// their time only while play runs, as the chains do.
#pragma once

namespace engine {
class Engine;
}

bool PlayHeld(const engine::Engine& engine);
