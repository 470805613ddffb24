// The game scene's boosters and items: the footer of booster buttons with their counters and the one-time
// hint, the nine item templates, the bomb rain's falling bomb and the coin item's spark (each registered by
// its name, templates::kItemArrow ... kItemCoin, kRainBomb, kCoinSpark) and the glow that marks a special ball
// loaded in the cannon.
//
//   scenes::MakeBoosterFooter(engine);                       // the buttons, tap names "booster-0" ... "booster-4"
#pragma once

#include <string>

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

// The glow behind the current ball of `shooter` while it is a special ball, on the cannon base `base`.
void AddLoadedBallGlow(engine::Engine& engine, engine::GameObject& base, BallShooter& shooter);

}  // namespace scenes
