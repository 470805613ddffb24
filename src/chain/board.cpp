#include "chain/board.h"

#include <atomic>

#include "chain/sphere_controller.h"

Board& Board::Make(engine::Engine& engine) {
    std::shared_ptr<Board>& board = slot_.In(engine.Locals());
    if (!board) {
        board = std::make_shared<Board>(engine);
        // The level's events wait for the engine's event step (engine.h).
        board->events.WaitForStepsOf(engine);
        engine.SetEventStep([weak = std::weak_ptr<Board>(board)] {
            if (const std::shared_ptr<Board> level = weak.lock()) level->events.HandOut();
        });
        // The continue offer taken: the chains are pushed back from the holes, for the level's whole life.
        Board& level = *board;
        board->events.Listen<ContinueAccepted>(
            [&level](const ContinueAccepted&) { SphereController::BackwardAds(level); });
    }
    return *board;
}

std::weak_ptr<Board> Board::Watch(engine::Engine& engine) {
    Of(engine);
    return slot_.In(engine.Locals());
}

size_t Board::NextPartId() {
    // Type numbers only, the same for every engine; no state of a level.
    static std::atomic<size_t> next{0};
    return next++;
}
