// The bot's view handed to the flight's forecast.
#include "bot/chain_forecast.h"

namespace bot {

// Copies a view into the flight's own board and hands it to the base forecast, keeping ball,
// segment and path order so that indexes mean the same in both.
ChainForecast::ChainForecast(const BoardView& view, int steps) : FlightForecast(BoardOf(view), steps) {}

FlightBoard ChainForecast::BoardOf(const BoardView& view) {
    FlightBoard board;
    board.balls.reserve(view.balls.size());
    for (const SeenBall& seen : view.balls) board.balls.push_back({seen.chain, seen.segment, seen.arc, seen.solid});
    board.segments.reserve(view.segments.size());
    for (const SeenSegment& seg : view.segments)
        board.segments.push_back(seg);  // its flight fields
    // Stored as pointers, so the view's chains must stay in place while the board is used.
    for (const SeenChain& chain : view.chains) board.paths.push_back(&chain.path);
    board.obstacles = view.obstacles;
    board.stepSeconds = view.stepSeconds;
    board.viewCenter = view.viewCenter;
    board.viewHalfSize = view.viewHalfSize;
    return board;
}

}  // namespace bot
