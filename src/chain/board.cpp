#include "chain/board.h"

#include <atomic>
#include <memory>

#include "engine/engine.h"
#include "engine/engine_local.h"

namespace {
// Made on first use in each scene and dropped when the next scene loads.
engine::SceneLocal<std::shared_ptr<Board>> board;
}

Board& Board::Of(engine::Engine& engine) {
    std::shared_ptr<Board>& slot = board.In(engine.Locals());
    if (!slot) slot = std::make_shared<Board>(engine);
    return *slot;
}

std::weak_ptr<Board> Board::Watch(engine::Engine& engine) {
    Of(engine);
    return board.In(engine.Locals());
}

size_t Board::NextPartId() {
    // Type numbers only, the same for every engine; no state of a level.
    static std::atomic<size_t> next{0};
    return next++;
}
