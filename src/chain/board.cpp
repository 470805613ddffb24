#include "chain/board.h"

#include <memory>

#include "engine/engine.h"
#include "engine/engine_local.h"

namespace {
// Made on first use in each scene and dropped when the next scene loads.
engine::SceneLocal<std::shared_ptr<Board>> board;
}

Board& Board::Of(engine::Engine& engine) {
    std::shared_ptr<Board>& slot = board.In(engine.Locals());
    if (!slot) {
        slot = std::make_shared<Board>(engine);
        // The level's events wait for the engine's event step (engine.h).
        slot->events.WaitForStepsOf(engine);
        engine.SetEventStep([weak = std::weak_ptr<Board>(slot)] {
            if (const std::shared_ptr<Board> level = weak.lock()) level->events.HandOut();
        });
    }
    return *slot;
}
