// Fills the scene's template registry with the game's own ball, pusher, tracer, shadow, ice and explosion
// templates.
#pragma once

#include "chain/mono_utils.h"

namespace scenes {

// The registry object of a scene, filled with the ball, pusher, tracer, shadow, ice and explosion templates.
MonoUtils& MakeMonoUtils(engine::Engine& engine);

}  // namespace scenes
