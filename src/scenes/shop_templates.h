// The shop dialog and the continue offer as dialog templates, and the match controller's call that opens the
// offer.
//
// Tap names. Shop: "close", "tab-boosters", "tab-rubies", "buy-booster-<id>" (0 to 4), "buy-<product id>".
// Continue offer: "pay", "video", "no", "replay". The map's rewarded video button: "video-rubies".
#pragma once

#include <glm/vec3.hpp>

#include "shell/dialog_type.h"
#include "shop/video_back.h"

namespace engine {
class Button;
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

// The shop on its booster tab; the ruby tab lists the products of the kept group's Purchaser.
engine::GameObject& MakeShopDialog(engine::Engine& engine);
// Its video button carries the game scene's RewardedButton.
engine::GameObject& MakeVideoBackDialog(engine::Engine& engine);
// The map's rewarded video button (RewardedButtonmap): a video for rubies, faded while none is ready.
engine::Button& MakeVideoRubiesButton(engine::Engine& engine, glm::vec3 pos, engine::GameObject& parent);

// MainController's ShowContinueOffer: the continue offer, replacing whatever dialog is on screen.
void ShowContinueOffer();

}  // namespace scenes
