// The game scene's boosters and items: the footer of booster buttons with their counters and the one-time
// hint, the nine item templates (registered by name, "ItemArrow" ... "ItemCoin"), the bomb rain's falling
// bomb, the coin item's spark and the glow that marks a special ball loaded in the cannon.
//
//   scenes::MakeBoosterFooter(engine);                       // the buttons, tap names "booster-0" ... "booster-4"
//   drops.items = scenes::DropItemTemplates();               // the six drop templates, in weight order
//   scenes::FillBoosterTemplates(registry, scoreLabel);      // rain bomb, coin spark and where coins fly
#pragma once

#include <string>
#include <vector>

#include "chain/mono_utils.h"

class BallShooter;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

// The footer's booster ids in button order, and the name scripted input taps each button by.
std::string BoosterTapName(int boosterID);

// The row of five booster buttons along the bottom of the screen, the tray behind them and the hint above.
void MakeBoosterFooter(engine::Engine& engine);

// The drop templates by index: 0 bomb, 1 arrow, 2 colour, 3 backward (the near-hole item), 4 multi-colour,
// 5 bomb rain. The combo's item near the cannon draws from the first five.
std::vector<MonoUtils::Template> DropItemTemplates();

// The registry's rain bomb and coin spark; the coin sparks fly to `coinTarget`.
void FillBoosterTemplates(MonoUtils& registry, engine::GameObject* coinTarget);

// The glow behind the current ball of `shooter` while it is a special ball, on the cannon base `base`.
void AddLoadedBallGlow(engine::Engine& engine, engine::GameObject& base, BallShooter& shooter);

}  // namespace scenes
