/*
 * Tells whether play is held and builds waits that count only free time. The predicate from
 * WaitInPlay asks PlayHeld on each check after the first and takes off the frame's deltaTime only
 * when nothing holds play.
 */
#include "hazards/play_clock.h"

#include <memory>

#include "chain/board.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "match/main_controller.h"

namespace {
// Keeps rounding in the repeated subtraction from costing an extra step.
constexpr double kTolerance = 1e-6;
}

bool PlayHeld(const engine::Engine& engine) {
    const Board& board = Board::Of(engine);
    if (board.gameState.pauseGame || board.ClockHeld()) return true;
    const MainController* match = board.Find<MainController>();
    return match && match->status != MainController::Status::Playing;
}

engine::WaitUntil WaitInPlay(const engine::Component& host, double seconds) {
    struct Left {
        double seconds;
        bool asked = false;
    };
    // Shared, so that copies of the predicate run down one remaining time.
    auto left = std::make_shared<Left>(Left{seconds});
    const engine::Engine* e = &host.engine();
    return engine::WaitUntil{[left, e] {
        // The first ask is the awaiter's, before any step has passed.
        if (left->asked && !PlayHeld(*e)) left->seconds -= e->Clock().deltaTime;
        left->asked = true;
        return left->seconds <= kTolerance;
    }};
}
