// The chain forecast: segments rolled forward step by step on arc lengths, merged when they touch.
#include "bot/chain_forecast.h"

#include <algorithm>
#include <limits>

namespace bot {
namespace {

// One segment, or several that have met, rolling as one.
struct Group {
    int segment = 0;  // the front segment: the group's name
    float head = 0.0f;
    std::vector<int> balls;      // head first
    std::vector<float> offsets;  // arc length behind the head
    // The motion of the segment at the back of the group: when segments meet, the one behind drives.
    float speed = 0.0f;
    int direction = 1;
    float target = 0.0f;
    float changeLeft = 0.0f;

    float SpeedAt(double t) const {
        if (changeLeft <= 0.0f || t >= changeLeft) return changeLeft > 0.0f ? target : speed;
        return speed + (target - speed) * static_cast<float>(t / changeLeft);
    }
    float Tail() const { return head - offsets.back(); }
};

Group MakeGroup(const BoardView& view, int segmentIndex) {
    const SeenSegment& seg = view.segments[static_cast<size_t>(segmentIndex)];
    Group g;
    g.segment = segmentIndex;
    g.head = view.balls[static_cast<size_t>(seg.balls.front())].arc;
    for (int b : seg.balls) {
        g.balls.push_back(b);
        g.offsets.push_back(std::max(0.0f, g.head - view.balls[static_cast<size_t>(b)].arc));
    }
    g.speed = seg.speed;
    g.direction = seg.direction;
    if (seg.speedTarget) {
        g.target = *seg.speedTarget;
        g.changeLeft = seg.speedChangeLeft;
    }
    return g;
}

// The group behind has closed up on the one ahead: it becomes its tail, and drives it.
void Merge(Group& ahead, Group& behind) {
    const float start = ahead.offsets.back() + Sphere::SPACING;
    for (size_t i = 0; i < behind.balls.size(); ++i) {
        ahead.balls.push_back(behind.balls[i]);
        ahead.offsets.push_back(start + behind.offsets[i]);
    }
    ahead.speed = behind.speed;
    ahead.direction = behind.direction;
    ahead.target = behind.target;
    ahead.changeLeft = behind.changeLeft;
}

}  // namespace

ChainForecast::ChainForecast(const BoardView& view, int steps)
    : view_(view),
      steps_(std::max(steps, 0)),
      ballCount_(view.balls.size()),
      segmentCount_(view.segments.size()),
      arcs_((static_cast<size_t>(steps_) + 1) * ballCount_),
      positions_(arcs_.size()),
      groups_((static_cast<size_t>(steps_) + 1) * segmentCount_),
      reach_(ballCount_, glm::vec4(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                                   std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest())) {
    for (size_t c = 0; c < view.chains.size(); ++c) RollChain(static_cast<int>(c));
}

float ChainForecast::Length(int ball) const {
    return view_.chains[static_cast<size_t>(view_.balls[static_cast<size_t>(ball)].chain)].path.Length();
}

void ChainForecast::RollChain(int chain) {
    const PathLine& path = view_.chains[static_cast<size_t>(chain)].path;
    std::vector<Group> groups;  // front first
    for (size_t s = 0; s < view_.segments.size(); ++s)
        if (view_.segments[s].chain == chain) groups.push_back(MakeGroup(view_, static_cast<int>(s)));
    std::vector<int> hints(ballCount_, 0);
    const double dt = view_.stepSeconds;

    for (int step = 0; step <= steps_; ++step) {
        if (step > 0) {
            const double t = (step - 0.5) * dt;
            for (Group& g : groups) {
                g.head += static_cast<float>(g.direction * g.SpeedAt(t) * dt);
                if (g.head < 0.0f) g.head = 0.0f;
            }
            for (size_t i = 1; i < groups.size();) {
                const bool closing = groups[i].direction > 0 || groups[i - 1].direction < 0;
                if (closing && groups[i - 1].Tail() - groups[i].head <= Sphere::SPACING + 1e-4f) {
                    Merge(groups[i - 1], groups[i]);
                    groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(i));
                } else {
                    ++i;
                }
            }
        }
        for (const Group& g : groups) {
            for (size_t k = 0; k < g.balls.size(); ++k) {
                const int b = g.balls[k];
                const size_t at = Index(b, step);
                arcs_[at] = g.head - g.offsets[k];
                positions_[at] = path.At(arcs_[at], &hints[static_cast<size_t>(b)]);
                if (arcs_[at] >= path.Length()) continue;
                glm::vec4& r = reach_[static_cast<size_t>(b)];
                r = {std::min(r.x, positions_[at].x), std::min(r.y, positions_[at].y),
                     std::max(r.z, positions_[at].x), std::max(r.w, positions_[at].y)};
            }
            for (int b : g.balls)
                groups_[static_cast<size_t>(step) * segmentCount_ +
                        static_cast<size_t>(view_.balls[static_cast<size_t>(b)].segment)] = g.segment;
        }
    }
}

}  // namespace bot
