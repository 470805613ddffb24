// Whether the level's play is held now: a dialog holds the chains (pause, shop, continue), a hint or a
// first-time card holds their clock, or the level has ended. The gunners, patrols and obstacle spawners count
// their time only while play runs, as the chains do.
#pragma once

#include "engine/sequence.h"

namespace engine {
class Component;
class Engine;
}  // namespace engine

bool PlayHeld(const engine::Engine& engine);

// `co_await WaitInPlay(*this, s)`: waits s seconds of play (held steps are not counted), waking in the step a
// plain wait of s seconds would when nothing holds play. The host must outlive the wait, as it does its sequences.
engine::WaitUntil WaitInPlay(const engine::Component& host, double seconds);
