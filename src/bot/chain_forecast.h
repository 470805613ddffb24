// Where the chain balls the bot sees will be over the next steps: each segment rolls along its path at its
// head's speed (following a speed change under way), a segment that catches up with the one ahead pushes
// it on from then, and a ball that reaches the hole is gone.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "bot/board_view.h"

namespace bot {

class ChainForecast {
public:
    // Forecasts `steps` steps after the view was taken (step 0 is the view itself).
    ChainForecast(const BoardView& view, int steps);

    int Steps() const { return steps_; }
    // Position of a ball (an index into view.balls) after `step` steps.
    const glm::vec3& At(int ball, int step) const { return positions_[Index(ball, step)]; }
    float ArcAt(int ball, int step) const { return arcs_[Index(ball, step)]; }
    bool Present(int ball, int step) const { return arcs_[Index(ball, step)] < Length(ball); }
    // The segment a ball's segment has become part of by `step` (the two roll as one once they touch).
    int SegmentAt(int segment, int step) const { return groups_[static_cast<size_t>(step) * segmentCount_ + segment]; }
    // The box (min x, min y, max x, max y) a ball stays in over the whole forecast.
    const glm::vec4& Reach(int ball) const { return reach_[static_cast<size_t>(ball)]; }

private:
    size_t Index(int ball, int step) const { return static_cast<size_t>(step) * ballCount_ + static_cast<size_t>(ball); }
    float Length(int ball) const;
    void RollChain(int chain);

    const BoardView& view_;
    int steps_;
    size_t ballCount_;
    size_t segmentCount_;
    std::vector<float> arcs_;
    std::vector<glm::vec3> positions_;
    std::vector<int> groups_;
    std::vector<glm::vec4> reach_;
};

}  // namespace bot
