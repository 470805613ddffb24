#include "hazards/play_clock.h"

#include "chain/game_state.h"
#include "chain/sphere_controller.h"
#include "match/main_controller.h"

bool PlayHeld(const engine::Engine&) {
    if (GameState::pauseGame.get() || SphereController::ClockHeld()) return true;
    const MainController* match = MainController::instance;
    return match && match->status != MainController::Status::Playing;
}
