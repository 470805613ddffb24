// Where the chain balls the bot sees will be over the next steps: the flight's forecast (shooter/shot_flight.h)
// of the balls in the bot's view, with the same ball indexes as view.balls.
#pragma once

#include "bot/board_view.h"
#include "shooter/shot_flight.h"

namespace bot {

class ChainForecast : public FlightForecast {
public:
    // Forecasts `steps` steps after the view was taken (step 0 is the view itself).
    ChainForecast(const BoardView& view, int steps);

    // The flight's board of a view: its balls, segments and paths (the paths stay the view's).
    static FlightBoard BoardOf(const BoardView& view);
};

}  // namespace bot
