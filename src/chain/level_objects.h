// Placing a level's scene objects: each entry of `Attacks::objects` made by its template, at its place, with the
// fields the level file gave it.
//
//   std::vector<engine::GameObject*> placed = PlaceLevelObjects(engine, attacks);
//
// Call it once the level's scene exists (the match's level start); entries are made in file order.
#pragma once

#include <vector>

#include "chain/level_data.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// Throws engine::UnknownTemplate for a name no registration gave (a record built in code; a level file
// naming one is refused when it is read).
engine::GameObject& PlaceLevelObject(engine::Engine& engine, const LevelObject& object);
std::vector<engine::GameObject*> PlaceLevelObjects(engine::Engine& engine, const Attacks& level);
