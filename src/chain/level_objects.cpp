// A level's scene objects, made through the template registry.
#include "chain/level_objects.h"

#include "engine/templates.h"

// Get is used rather than Find, so an unknown name throws instead of yielding null.
engine::GameObject& PlaceLevelObject(engine::Engine& engine, const LevelObject& object) {
    return engine::Templates().Get(object.templateName).Make(engine, object.at, object.fields);
}

// Entry k of the result was made from objects[k], and none is null, as each pointer is taken from
// a reference.
std::vector<engine::GameObject*> PlaceLevelObjects(engine::Engine& engine, const Attacks& level) {
    std::vector<engine::GameObject*> placed;
    placed.reserve(level.objects.size());
    for (const LevelObject& object : level.objects) placed.push_back(&PlaceLevelObject(engine, object));
    return placed;
}
