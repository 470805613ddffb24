/*
 * Looks up the running scene's hooks in the engine's own locals.
 */
#include "chain/level_context.h"

#include "engine/engine.h"
#include "engine/engine_local.h"

namespace {
engine::SceneLocal<LevelContext> context;
}

LevelContext& LevelContext::Of(engine::Engine& engine) { return context.In(engine.Locals()); }
