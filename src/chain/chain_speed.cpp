// The boosters that act on every chain at once: the pause, which holds still every head rolling at the
// level's speed, and the backward push, which turns those heads back for a while. The heads apply them in
// their own step; this file starts and ends them. The delayed ends run on the last chain controller made.
#include "chain/const.h"
#include "chain/board.h"
#include "chain/sphere_controller.h"
#include "engine/engine.h"

void SphereController::Pause(Board& board) {
    SphereController* host = board.Find<SphereController>();
    if (!host) return;
    board.isPausing = true;
    board.endPausedTime = static_cast<float>(host->Now() + static_cast<double>(Const::PAUSE_TIME));
    // Each pause clears the flag on its own time, so a second pause does not stretch the first one's end.
    host->StartSequence(host->EndPausingLater(Const::PAUSE_TIME));
    host->Events().Raise(ChainSoundPlayed{ChainSounds::PAUSE});
}

engine::Sequence SphereController::EndPausingLater(float delay) {
    co_await engine::WaitSeconds{delay};
    board().isPausing = false;
}

void SphereController::Backward(Board& board) {
    board.isPausing = false;
    StartBackwarding(board, Const::BACKWARD_TIME);
}

void SphereController::BackwardAds(Board& board) { StartBackwarding(board, Const::BACKWARD_TIME_ADS); }

void SphereController::StartBackwarding(Board& board, float time) {
    SphereController* host = board.Find<SphereController>();
    if (!host) return;
    board.gameState.BeginBackwarding();
    board.endBackwardingTime = static_cast<float>(host->Now() + static_cast<double>(time));
    host->StartSequence(host->EndBackwardingLater(time));
    host->Events().Raise(ChainSoundPlayed{ChainSounds::MOVE_BACK});
}

engine::Sequence SphereController::EndBackwardingLater(float delay) {
    co_await engine::WaitSeconds{delay};
    for (SphereController* chain : engine().FindObjectsOfType<SphereController>()) chain->EndBackwarding();
    Board::Of(*this).gameState.EndBackwarding();
}

void SphereController::EndBackwarding() {
    for (const SphereRef& ref : spheres)
        if (Sphere* s = ref.get(); s && s->isHeader() && s->isBackwarding) s->EndBackwarding();
}
