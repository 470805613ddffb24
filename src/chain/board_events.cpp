#include "chain/board_events.h"

#include "chain/board.h"
#include "engine/engine.h"

BoardEvents& BoardEvents::Of(engine::Engine& engine) { return Board::Of(engine).events; }

bool BoardEvents::InStep() const { return engine_ && engine_->InStep(); }

void BoardEvents::HandOut() {
    ++depth_;
    while (next_ < queue_.size()) {
        // Moved out first: a listener may raise more, which may move the queue.
        const BoardEvent event = std::move(queue_[next_++]);
        const std::deque<Entry>& entries = listeners_[event.index()];
        // Listeners added while this one is handed out hear the next one. Adding keeps the entries in place.
        for (size_t i = 0, n = entries.size(); i < n; ++i) {
            const Entry& entry = entries[i];
            if (!entry.owned || entry.owner) entry.listener(event);
        }
    }
    if (--depth_ == 0) {
        queue_.clear();
        next_ = 0;
    }
}
