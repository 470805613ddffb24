// The flight: paths by arc length, the chains rolled forward on them, and the stepped shot against every
// ball's circle.
#include "shooter/shot_flight.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>

#include "chain/sphere_controller.h"

// ---------------------------------------------------------------- the path

FlightPath::FlightPath(std::vector<glm::vec3> waypoints) : points_(std::move(waypoints)) {
    // cumulative_[i] is the arc length from the first waypoint to waypoint i. It has one entry per
    // waypoint, starts at 0 and never decreases, which the segment search depends on.
    cumulative_.reserve(points_.size());
    float total = 0.0f;
    for (size_t i = 0; i < points_.size(); ++i) {
        if (i > 0) total += glm::length(points_[i] - points_[i - 1]);
        cumulative_.push_back(total);
    }
}

// Adds the straight distance from waypoint pathIndex to the length already covered there. The
// distance has no sign, so the result holds for a position on the segment that starts at that
// waypoint: 1.5 past a waypoint at arc 4 gives 5.5.
float FlightPath::ArcOf(const glm::vec3& position, int pathIndex) const {
    if (points_.empty()) return 0.0f;
    const size_t i = static_cast<size_t>(std::clamp(pathIndex, 0, static_cast<int>(points_.size()) - 1));
    return cumulative_[i] + glm::length(position - points_[i]);
}

// Walks from the hint instead of searching the whole path, so a ball that moves a little per step
// costs few moves. An arc exactly on a waypoint belongs to the segment starting there: with
// cumulative lengths 0, 3, 7, arc 3 gives segment 1.
int FlightPath::SegmentOf(float arc, int hint) const {
    const int last = static_cast<int>(points_.size()) - 2;
    int i = std::clamp(hint, 0, std::max(last, 0));
    while (i < last && cumulative_[static_cast<size_t>(i) + 1] <= arc) ++i;
    while (i > 0 && cumulative_[static_cast<size_t>(i)] > arc) --i;
    return i;
}

// Arcs off either end are pinned to the end waypoint. The hint is read as the first guess and
// written back for the next call. With cumulative lengths 0, 3, 7, arc 5 lies on segment 1, at (5
// - 3) / 4, halfway along.
glm::vec3 FlightPath::At(float arc, int* hint) const {
    if (points_.empty()) return glm::vec3(0.0f);
    if (points_.size() == 1 || arc <= 0.0f) return points_.front();
    if (arc >= Length()) return points_.back();
    const int i = SegmentOf(arc, hint ? *hint : 0);
    if (hint) *hint = i;
    const size_t s = static_cast<size_t>(i);
    const float span = cumulative_[s + 1] - cumulative_[s];
    if (span <= 0.0f) return points_[s];
    return points_[s] + (points_[s + 1] - points_[s]) * ((arc - cumulative_[s]) / span);
}

// Returns a unit vector, falling back to straight up when the path has no segment or the one found
// has no length, so callers can scale it without a division by zero.
glm::vec3 FlightPath::Tangent(float arc) const {
    if (points_.size() < 2) return glm::vec3(0.0f, 1.0f, 0.0f);
    const size_t s = static_cast<size_t>(SegmentOf(std::clamp(arc, 0.0f, Length()), 0));
    const glm::vec3 d = points_[s + 1] - points_[s];
    const float length = glm::length(d);
    return length > 1e-6f ? d / length : glm::vec3(0.0f, 1.0f, 0.0f);
}

// ---------------------------------------------------------------- the board

bool FlightBoard::InView(const glm::vec3& p, float margin) const {
    return std::fabs(p.x - viewCenter.x) <= viewHalfSize.x + margin &&
           std::fabs(p.y - viewCenter.y) <= viewHalfSize.y + margin;
}

// Keeps a pointer to the path, which must outlive the board. Balls are appended in the
// controller's order, and the first ball of a segment later serves as its head. Entries of
// `spheres` share the index of `balls`, also when earlier chains have filled both.
void FlightBoard::AddChain(const SphereController& controller, const FlightPath& path,
                           std::vector<const Sphere*>& spheres, std::vector<glm::vec3>* positions) {
    const int chainIndex = static_cast<int>(paths.size());
    paths.push_back(&path);
    const Sphere* previous = nullptr;
    for (const engine::Ref<Sphere>& ref : controller.spheres) {
        const Sphere* s = ref.get();
        if (!s || s->status != Sphere::Status::Moving) continue;
        const int index = static_cast<int>(balls.size());
        Ball& ball = balls.emplace_back();
        ball.chain = chainIndex;
        // A pusher still rolls with its segment and takes up its place in the spacing, but Fly
        // passes over balls that are not solid.
        ball.solid = s->type != Sphere::Type::Pusher;
        const glm::vec3 at = s->position();
        ball.arc = path.ArcOf(at, s->pathIndex);
        if (positions) positions->push_back(at);
        // A ball without a leader (or right after one that is not on the board) starts a segment.
        if (s->isHeader() || !previous || previous != s->leader()) {
            segments.push_back(Segment::LedBy(*s, chainIndex));
        }
        ball.segment = static_cast<int>(segments.size()) - 1;
        segments.back().balls.push_back(index);
        spheres.resize(balls.size());
        spheres[static_cast<size_t>(index)] = s;
        previous = s;
    }
}

// ---------------------------------------------------------------- the forecast

namespace {

// One segment, or several that have met, rolling as one.
struct Group {
    int segment = 0;  // the front segment: the group's name
    float head = 0.0f;
    std::vector<int> balls;      // head first
    std::vector<float> offsets;  // arc length behind the head
    std::vector<int> placed;     // the places in `balls` of the placed balls
    std::vector<int> segments;   // the segments it is made of
    // The motion of the segment at the back of the group: when segments meet, the one behind drives.
    float speed = 0.0f;
    int direction = 1;
    float target = 0.0f;
    float changeLeft = 0.0f;

    // Speed changes linearly from `speed` to `target` over changeLeft seconds, counted from the
    // start of the forecast, then holds the target. Speed 2, target 0 and changeLeft 0.5 give 1 at
    // t = 0.25. With changeLeft 0 the speed is constant.
    float SpeedAt(double t) const {
        if (changeLeft <= 0.0f || t >= changeLeft) return changeLeft > 0.0f ? target : speed;
        return speed + (target - speed) * static_cast<float>(t / changeLeft);
    }
    float Tail() const { return head - offsets.back(); }
};

// Turns arcs into offsets behind the head, so that rolling the group later changes one number, not
// one per ball. The segment must hold at least one ball.
Group MakeGroup(const FlightBoard& board, int segmentIndex, const std::vector<int>& placedIndex) {
    const FlightBoard::Segment& seg = board.segments[static_cast<size_t>(segmentIndex)];
    Group g;
    g.segment = segmentIndex;
    g.segments.push_back(segmentIndex);
    g.head = board.balls[static_cast<size_t>(seg.balls.front())].arc;
    for (int b : seg.balls) {
        // This runs before the ball is appended, so the current size is the place the ball is
        // about to take.
        if (placedIndex[static_cast<size_t>(b)] >= 0) g.placed.push_back(static_cast<int>(g.balls.size()));
        g.balls.push_back(b);
        g.offsets.push_back(std::max(0.0f, g.head - board.balls[static_cast<size_t>(b)].arc));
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
    // The rear head lands exactly one spacing behind the front tail, whatever small gap or overlap
    // was left. With spacing 1, front offsets 0, 1, 2 and rear offsets 0, 1 become 0 to 4, and a
    // placed index 1 of the rear becomes 4.
    const float start = ahead.offsets.back() + Sphere::SPACING;
    const int shift = static_cast<int>(ahead.balls.size());
    for (int k : behind.placed) ahead.placed.push_back(shift + k);
    ahead.segments.insert(ahead.segments.end(), behind.segments.begin(), behind.segments.end());
    for (size_t i = 0; i < behind.balls.size(); ++i) {
        ahead.balls.push_back(behind.balls[i]);
        ahead.offsets.push_back(start + behind.offsets[i]);
    }
    ahead.speed = behind.speed;
    ahead.direction = behind.direction;
    ahead.target = behind.target;
    ahead.changeLeft = behind.changeLeft;
}

// Squared and without depth, so results must be compared with squared limits.
float Distance2(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec2 d{a.x - b.x, a.y - b.y};
    return glm::dot(d, d);
}

}  // namespace

FlightForecast::FlightForecast(FlightBoard board, int steps, std::vector<bool> placed)
    : board_(std::move(board)),
      steps_(std::max(steps, 0)),
      ballCount_(board_.balls.size()),
      segmentCount_(board_.segments.size()),
      placedIndex_(ballCount_, -1),
      arcs_((static_cast<size_t>(steps_) + 1) * ballCount_),
      groups_((static_cast<size_t>(steps_) + 1) * segmentCount_),
      reach_(ballCount_, glm::vec4(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                                   std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest())) {
    // An empty `placed` places every ball, while a list that is too short leaves the balls beyond
    // its end unplaced. Placed balls get consecutive columns; the others keep -1.
    for (size_t b = 0; b < ballCount_; ++b)
        if (placed.empty() || (b < placed.size() && placed[b])) placedIndex_[b] = static_cast<int>(placedCount_++);
    // One row per step, step 0 included, with a column per placed ball. The size depends on the
    // count made in the loop above, and RollChain writes into the table, so the order of these
    // steps matters.
    positions_.resize((static_cast<size_t>(steps_) + 1) * placedCount_);
    for (size_t c = 0; c < board_.paths.size(); ++c) RollChain(static_cast<int>(c));
}

float FlightForecast::Length(int ball) const {
    return board_.paths[static_cast<size_t>(board_.balls[static_cast<size_t>(ball)].chain)]->Length();
}

// Fills the tables for one chain. Step 0 records the board as it stands; each later step moves the
// heads, joins groups that have met, then writes the balls' arcs and positions.
void FlightForecast::RollChain(int chain) {
    const FlightPath& path = *board_.paths[static_cast<size_t>(chain)];
    std::vector<Group> groups;  // front first
    for (size_t s = 0; s < board_.segments.size(); ++s)
        if (board_.segments[s].chain == chain) groups.push_back(MakeGroup(board_, static_cast<int>(s), placedIndex_));
    // Each ball remembers its own path segment between steps, so the lookup in At resumes where
    // that ball was last.
    std::vector<int> hints(ballCount_, 0);
    const double dt = board_.stepSeconds;

    for (int step = 0; step <= steps_; ++step) {
        if (step > 0) {
            // The speed is sampled at the middle of the step, which gives the exact distance while
            // it changes linearly. With dt 0.1, step 3 samples t = 0.25.
            const double t = (step - 0.5) * dt;
            for (Group& g : groups) {
                g.head += static_cast<float>(g.direction * g.SpeedAt(t) * dt);
                // A head rolling back stops at the start of the path. Balls behind it may then
                // have negative arcs, which At pins to the first waypoint.
                if (g.head < 0.0f) g.head = 0.0f;
            }
            // After a merge `i` stays put, because the next group has moved into that slot and
            // must be tested against the new, longer tail.
            for (size_t i = 1; i < groups.size();) {
                // Two groups can join when the rear one rolls forward or the front one rolls back.
                // Without this test, neighbours that start one spacing apart and move away from
                // each other would be joined at once.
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
            // A ball not placed only rolls with its group: no flight meets it.
            for (int k : g.placed) {
                const int b = g.balls[static_cast<size_t>(k)];
                const int column = placedIndex_[static_cast<size_t>(b)];
                const float arc = arcs_[Index(b, step)] = g.head - g.offsets[static_cast<size_t>(k)];
                glm::vec3& p = positions_[static_cast<size_t>(step) * placedCount_ + static_cast<size_t>(column)];
                p = path.At(arc, &hints[static_cast<size_t>(b)]);
                // At pins a ball at or past the end to the last waypoint, so that point is kept
                // out of the box of places where a flight could meet the ball.
                if (arc >= path.Length()) continue;
                glm::vec4& r = reach_[static_cast<size_t>(b)];
                r = {std::min(r.x, p.x), std::min(r.y, p.y), std::max(r.z, p.x), std::max(r.w, p.y)};
            }
            // Every segment of a merged group records the front segment's index, so two segments
            // with the same entry at a step are rolling as one by then.
            for (int seg : g.segments) groups_[static_cast<size_t>(step) * segmentCount_ + static_cast<size_t>(seg)] = g.segment;
        }
    }
}

// ---------------------------------------------------------------- the flight

int ShotFlight::StepsFor(glm::vec2 viewHalfSize, float stepSeconds, float shotSpeed) {
    // The diagonal of the widened view is the longest straight flight inside it, so this count
    // suits any aim. A diagonal of 10 at 0.3 per step takes 34 steps, unless MAX_STEPS is lower. A
    // speed or step time of zero gives 0.
    const glm::vec2 span = viewHalfSize * 2.0f + glm::vec2(2.0f * EXIT_MARGIN);
    const float perStep = shotSpeed * stepSeconds;
    if (perStep <= 0.0f) return 0;
    return static_cast<int>(std::min(MAX_STEPS, std::ceil(glm::length(span) / perStep)));
}

int ShotFlight::StepsToLeave(const FlightBoard& board, const glm::vec3& origin, const glm::vec3& heading,
                             float shotSpeed) {
    const float perStep = shotSpeed * board.stepSeconds;
    if (perStep <= 0.0f) return 0;
    // The distance to the edge of the widened view along the heading, on whichever axis comes first.
    float distance = std::numeric_limits<float>::max();
    const float from[2] = {origin.x - board.viewCenter.x, origin.y - board.viewCenter.y};
    const float way[2] = {heading.x, heading.y};
    const float half[2] = {board.viewHalfSize.x + EXIT_MARGIN, board.viewHalfSize.y + EXIT_MARGIN};
    for (int k = 0; k < 2; ++k) {
        // An axis with almost no movement never reaches its edge, and dividing by it would give a
        // meaningless distance.
        if (std::fabs(way[k]) < 1e-9f) continue;
        const float edge = way[k] > 0.0f ? half[k] : -half[k];
        // An origin already beyond the edge counts as distance 0 rather than a negative one.
        distance = std::min(distance, std::max(0.0f, (edge - from[k]) / way[k]));
    }
    if (distance == std::numeric_limits<float>::max()) return 0;
    // The extra step carries the shot past the edge instead of just onto it: 10 units at 0.3 per
    // step give 34 + 1 = 35.
    return static_cast<int>(std::min(MAX_STEPS, std::ceil(distance / perStep) + 1.0f));
}

// Clips the segment from p to p + d against the box on each axis; t0 to t1 is the share still
// inside. If x leaves 0.2 to 0.4 and y leaves 0.5 to 0.9, the shares do not overlap and the answer
// is no. The box holds minimum x and y, then maximum x and y.
bool ShotFlight::CrossesBox(const glm::vec3& p, const glm::vec3& d, glm::vec4 box, float grow) {
    float t0 = 0.0f;
    float t1 = 1.0f;
    const float lo[2] = {box.x - grow, box.y - grow};
    const float hi[2] = {box.z + grow, box.w + grow};
    const float from[2] = {p.x, p.y};
    const float span[2] = {d.x, d.y};
    for (int k = 0; k < 2; ++k) {
        if (std::fabs(span[k]) < 1e-9f) {
            if (from[k] < lo[k] || from[k] > hi[k]) return false;
            continue;
        }
        float a = (lo[k] - from[k]) / span[k];
        float b = (hi[k] - from[k]) / span[k];
        // Moving in the negative direction meets the high side first, so the two crossings are put
        // in order.
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

// On success stepMove is the distance covered in one step, not per second. On failure it is left
// untouched, though origin has already been written.
bool ShotFlight::Launch(const FlightCannon& cannon, float stepSeconds, const glm::vec3& touch, glm::vec3& origin,
                        glm::vec3& stepMove) {
    origin = cannon.muzzle;
    glm::vec3 heading{0.0f, 1.0f, 0.0f};
    if (cannon.type == ShooterType::Rotate) {
        // The shooter's own rule: toward the touch (depth 0) from the cannon base's pivot.
        const glm::vec3 d = glm::vec3(touch.x, touch.y, 0.0f) - cannon.pivot;
        if (glm::length(d) <= 1e-5f) return false;
        heading = d / glm::length(d);
    } else {
        origin.x = touch.x;  // the cannon slides under the finger and fires straight up
    }
    stepMove = heading * cannon.shotSpeed * stepSeconds;
    return true;
}

// `from` is included and `until` is not. Time t counts from the same moment as both, and the
// centre is carried forward from there at constant velocity.
bool FlightObstacle::Stops(const glm::vec3& shot, float t) const {
    if (t < from || t >= until) return false;
    const glm::vec2 c = center + velocity * t;
    const glm::vec2 d{shot.x - c.x, shot.y - c.y};
    if (radius > 0.0f) return glm::dot(d, d) <= (radius + ShotFlight::SHOT_REACH) * (radius + ShotFlight::SHOT_REACH);
    // Per axis this is how far the shot lies beyond the box's edge, or 0 within it, so the reach
    // is rounded at the corners. For half size (1, 1) and offset (1.3, 1.4) it is (0.3, 0.4), a
    // distance of 0.5.
    const glm::vec2 outside = glm::max(glm::abs(d) - halfSize, glm::vec2(0.0f));
    return glm::dot(outside, outside) <= ShotFlight::SHOT_REACH * ShotFlight::SHOT_REACH;
}

// Steps are tried from 1 on, which leaves 0 free to mean that nothing stops the shot. When two
// obstacles stop it on the same step, the earlier in the list is reported, and `obstacle` is
// written on a hit alone.
int ShotFlight::FirstBlock(const FlightBoard& board, const glm::vec3& origin, const glm::vec3& move, int steps,
                           int* obstacle) {
    if (board.obstacles.empty()) return 0;
    for (int m = 1; m <= steps; ++m) {
        const glm::vec3 at = origin + move * static_cast<float>(m);
        if (!board.InView(at, EXIT_MARGIN)) return 0;
        const float t = board.stepSeconds * static_cast<float>(m);
        for (size_t k = 0; k < board.obstacles.size(); ++k)
            if (board.obstacles[k].Stops(at, t)) {
                if (obstacle) *obstacle = static_cast<int>(k);
                return m;
            }
    }
    return 0;
}

// Launches the shot, shortens the flight at the first obstacle, picks the balls whose reach it
// crosses, then steps along until one is touched. A touch with no direction returns an empty
// contact and leaves both outputs unwritten.
ShotContact ShotFlight::Fly(const FlightForecast& forecast, const FlightCannon& cannon, const glm::vec3& touch,
                            glm::vec3* originOut, glm::vec3* stepOut) {
    const FlightBoard& board = forecast.Board();
    glm::vec3 origin;
    glm::vec3 move;
    if (!Launch(cannon, board.stepSeconds, touch, origin, move)) return {};
    if (originOut) *originOut = origin;
    if (stepOut) *stepOut = move;

    int steps = forecast.Steps();
    ShotContact blocked;
    if (const int block = FirstBlock(board, origin, move, steps, &blocked.obstacle)) {
        blocked.step = block;
        blocked.shotAt = origin + move * static_cast<float>(block);
        steps = block - 1;  // the shot is gone before any ball it would have met later
    }
    std::vector<int> near;
    // A cheap first pass: the whole flight is tested against the box of all places a ball visits,
    // so the loop below measures distances for a few candidates. It ignores time, so a candidate
    // may still be missed.
    for (size_t b = 0; b < board.balls.size(); ++b)
        if (board.balls[b].solid && forecast.Placed(static_cast<int>(b)) &&
            CrossesBox(origin, move * static_cast<float>(steps), forecast.Reach(static_cast<int>(b)), TOUCH))
            near.push_back(static_cast<int>(b));
    if (near.empty()) return blocked;

    for (int m = 1; m <= steps; ++m) {
        const glm::vec3 at = origin + move * static_cast<float>(m);
        // FirstBlock gives up at this same edge, so when a block was found every step before it is
        // in view and the block cannot be lost here.
        if (!board.InView(at, EXIT_MARGIN)) return {};
        ShotContact c;
        float best = TOUCH * TOUCH;
        for (int b : near) {
            if (!forecast.Present(b, m)) continue;
            const float d2 = Distance2(at, forecast.At(b, m));
            if (d2 > TOUCH * TOUCH) continue;
            // A nearer ball takes over and moves the former best to alsoTouching; a farther one
            // overwrites alsoTouching. On equal distances the ball found first stays. The test for
            // no ball yet is needed for one at exactly TOUCH, which is not below `best`.
            if (c.ball < 0 || d2 < best) {
                c.alsoTouching = c.ball;
                c.ball = b;
                best = d2;
            } else {
                c.alsoTouching = b;
            }
        }
        // The first step with a touch ends the flight, even if a later step would come closer to a
        // ball.
        if (!c.Hit()) continue;
        c.step = m;
        c.shotAt = at;
        c.front = SlidesInFront(forecast, c.ball, m, at, move);
        if (c.alsoTouching >= 0) c.alsoFront = SlidesInFront(forecast, c.alsoTouching, m, at, move);
        return c;
    }
    return blocked;
}

namespace {

// The places one ball's spacing ahead of and behind a ball at a step.
void Neighbours(const FlightForecast& forecast, int ball, int step, glm::vec3& front, glm::vec3& back) {
    const FlightBoard& board = forecast.Board();
    const FlightPath& path = *board.paths[static_cast<size_t>(board.balls[static_cast<size_t>(ball)].chain)];
    const float arc = forecast.ArcAt(ball, step);
    front = path.At(arc + Sphere::SPACING);
    back = path.At(arc - Sphere::SPACING);
    // Near an end At pins the place to the last or first waypoint, too close to the ball. With
    // length 10, spacing 1 and arc 9.5, the front place would be only 0.5 away, so both places are
    // laid out along the tangent instead.
    if (arc + Sphere::SPACING > path.Length() || arc - Sphere::SPACING < 0.0f) {
        const glm::vec3 here = forecast.At(ball, step);
        const glm::vec3 along = path.Tangent(arc) * Sphere::SPACING;
        front = here + along;
        back = here - along;
    }
}

}  // namespace

// The game's choice of side: the nearer of the places ahead of and behind the touched ball, unless the two
// are nearly as near and the flight points clearly more at the other.
bool ShotFlight::SlidesInFront(const FlightForecast& forecast, int ball, int step, const glm::vec3& shotAt,
                               const glm::vec3& flight) {
    glm::vec3 front;
    glm::vec3 back;
    Neighbours(forecast, ball, step, front, back);
    return Sphere::PrefersFrontSlot(shotAt, flight, front, back);  // the game's own rule
}

glm::vec3 ShotFlight::SlotAt(const FlightForecast& forecast, int ball, int step, bool front) {
    // These are the same places SlidesInFront compares, so passing its answer as `front` gives the
    // slot it chose.
    glm::vec3 ahead;
    glm::vec3 behind;
    Neighbours(forecast, ball, step, ahead, behind);
    return front ? ahead : behind;
}

// The head's motion stands for the whole segment. A paused head gets speed 0 and no speed change,
// so in the forecast its segment stands still unless one behind closes up and drives it.
FlightBoard::Segment FlightBoard::Segment::LedBy(const Sphere& head, int chain) {
    Segment seg;
    seg.chain = chain;
    seg.speed = head.isPausing ? 0.0f : head.speed;
    seg.direction = head.direction();
    const float left = head.GetRemainingTime();
    // Without both a target and time left, no change is recorded and MakeGroup keeps the speed
    // constant.
    if (head.tweeningTo && left > 0.0f && !head.isPausing) {
        seg.speedTarget = *head.tweeningTo;
        seg.speedChangeLeft = left;
    }
    return seg;
}
