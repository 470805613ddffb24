// The game's ball, pusher, tracer, shadow, ice, shield and hit-effect templates are registered by name
// (chain/template_names.h) in mono_utils.cpp; what is left of the scene's registry object is made here.
#pragma once

#include "chain/mono_utils.h"

namespace scenes {

// The registry object of a scene: the bomb rain, the coin sparks' target and the cannon levels.
MonoUtils& MakeMonoUtils(engine::Engine& engine);

}  // namespace scenes
