// The dialogs of the scenes: the dialog manager with the dimming behind it, and the dialog templates its
// table holds (pause, quit, rate, and the plain ok and yes/no dialogs).
#pragma once

#include <functional>
#include <string>

#include "shell/dialog_controller.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

// The scene's dialog manager with the scene's dialogs by name, and the overlay that dims and blocks behind them.
DialogController& MakeDialogController(engine::Engine& engine, DialogController::Templates dialogs);

engine::GameObject& MakePauseDialog(engine::Engine& engine);
engine::GameObject& MakeQuitGameDialog(engine::Engine& engine);
// `storeAddress`: this game's store page (StorePage::ReadAddress of the build settings).
engine::GameObject& MakeRateDialog(engine::Engine& engine, const std::string& storeAddress);
engine::GameObject& MakeYesNoDialog(engine::Engine& engine);
engine::GameObject& MakeOkDialog(engine::Engine& engine);
// The level-complete dialog; its "next" button is hidden when `hasLevel` says the next level does not exist.
engine::GameObject& MakeCompleteDialog(engine::Engine& engine, std::function<bool(int)> hasLevel);

}  // namespace scenes
