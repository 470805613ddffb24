// Shot choice: intercept aims, stepped flights against the forecast chains, and the judgement of each
// insertion by what a player sees on the board.
#include "bot/shot_planner.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numeric>

#include "chain/chain_utils.h"

namespace bot {
namespace {

constexpr float kTouch = ShotFlight::TOUCH;
constexpr float kExitMargin = ShotFlight::EXIT_MARGIN;
// Aims per ball: at it, and toward either of its neighbouring places along the path.
constexpr float kAimOffsets[] = {0.0f, 0.3f, -0.3f};
constexpr float kSteadyTurn = 0.008f;  // radians a held finger may be off; a steady aim survives it
constexpr int kSteadyCandidates = 6;
constexpr float kSteadySlack = 60.0f;  // what steadiness may cost
// A shot that completes no run.
constexpr float kPairBonus = 100.0f;     // it makes a pair
constexpr float kSplitPenalty = 150.0f;  // it parts two balls of one colour
constexpr float kPushHarm = 200.0f;      // it pushes on a segment whose front is at the hole
constexpr float kBackBonus = 50.0f;      // it lands at the entrance
// A shot that completes a run (below one ball's worth, so the longest run always wins when calm).
constexpr float kNearHoleBonus = 20.0f;  // the run is at the hole
constexpr float kIcedBall = 20.0f;       // per iced ball in the run, which only loses a layer
constexpr float kReactionSure = 80.0f;  // the gap closes on a run of three or more
constexpr float kReactionBack = 30.0f;  // the gap closes, rolling the front back
// A chain whose front will reach the hole within this many seconds is in danger: a run burst in its front
// segment stops the front, and that is worth more than a longer run elsewhere.
constexpr float kDangerSeconds = 6.0f;
constexpr float kRescue = 250.0f;

float Distance2(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec2 d{a.x - b.x, a.y - b.y};
    return glm::dot(d, d);
}

bool CrossesBox(const glm::vec3& p, const glm::vec3& d, glm::vec4 box, float grow) {
    return ShotFlight::CrossesBox(p, d, box, grow);
}

glm::vec3 Turn(const glm::vec3& v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

ShotPlanner::ShotPlanner(const BoardView& view, const ChainForecast& forecast)
    : view_(view), forecast_(forecast), aims_(Aims()) {
    for (size_t c = 0; c < view.chains.size(); ++c)
        danger_.push_back(std::clamp(1.0f - view.SecondsToHole(static_cast<int>(c)) / kDangerSeconds, 0.0f, 1.0f));
}

int ShotPlanner::StepsFor(const BoardView& view) {
    return ShotFlight::StepsFor(view.viewHalfSize, view.stepSeconds, view.cannon.shotSpeed);
}

int ShotPlanner::GroupOf(int ball, int step) const {
    return forecast_.SegmentAt(view_.balls[static_cast<size_t>(ball)].segment, step);
}

// ---------------------------------------------------------------- flights

Contact ShotPlanner::Fly(const glm::vec3& touch, glm::vec3* originOut, glm::vec3* stepOut) const {
    const SeenCannon& seen = view_.cannon;
    const FlightCannon cannon{seen.type, seen.pivot, seen.muzzle, seen.shotSpeed};
    return ShotFlight::Fly(forecast_, cannon, touch, originOut, stepOut);
}

// ---------------------------------------------------------------- aims

std::optional<glm::vec3> ShotPlanner::AimAt(int ball, float alongPath) const {
    const SeenCannon& cannon = view_.cannon;
    const SeenBall& seen = view_.balls[static_cast<size_t>(ball)];
    const PathLine& path = view_.chains[static_cast<size_t>(seen.chain)].path;
    const float perStep = cannon.shotSpeed * view_.stepSeconds;
    if (perStep <= 0.0f) return std::nullopt;
    const int last = forecast_.Steps();
    auto pointAt = [&](int m) {
        return forecast_.At(ball, m) + path.Tangent(forecast_.ArcAt(ball, m)) * alongPath;
    };
    // The shot meets a ball about a radius before its centre; a few rounds settle when that will be.
    int m = 0;
    glm::vec3 q = pointAt(0);
    for (int round = 0; round < 4; ++round) {
        float reach = 0.0f;
        if (cannon.type == ShooterType::Rotate)
            reach = glm::length(glm::vec2(q.x - cannon.muzzle.x, q.y - cannon.muzzle.y));
        else
            reach = q.y - cannon.muzzle.y;
        reach -= Sphere::RADIUS * 1.7f;
        if (reach <= 0.0f) return std::nullopt;
        m = std::clamp(static_cast<int>(std::lround(reach / perStep)), 1, last);
        q = pointAt(m);
    }
    if (!forecast_.Present(ball, m)) return std::nullopt;
    return glm::vec3(q.x, q.y, 0.0f);
}

std::vector<ShotPlanner::Aim> ShotPlanner::Aims() const {
    std::vector<Aim> aims;
    if (forecast_.Steps() <= 0) return aims;
    for (size_t b = 0; b < view_.balls.size(); ++b) {
        const SeenBall& seen = view_.balls[b];
        if (!seen.solid || !seen.onScreen || view_.segments[static_cast<size_t>(seen.segment)].arriving) continue;
        for (float offset : kAimOffsets) {
            const std::optional<glm::vec3> touch = AimAt(static_cast<int>(b), offset);
            if (!touch) continue;
            Aim aim{static_cast<int>(b), *touch, {}, {}, {}};
            aim.contact = Fly(*touch, &aim.origin, &aim.stepMove);
            if (aim.contact.Hit() && view_.balls[static_cast<size_t>(aim.contact.ball)].onScreen)
                aims.push_back(aim);
        }
    }
    return aims;
}

// ---------------------------------------------------------------- judging

// A chain's list as it would be with the shot slid in at `place` (list[place] then lies behind it), at
// the step of the contact.
struct ShotPlanner::Insertion {
    const ShotPlanner& planner;
    const std::vector<int>& list;
    int place;
    int step;
    int group;  // the segment the shot joins
    float length;

    int Size() const { return static_cast<int>(list.size()); }
    int BallAt(int k) const { return list[static_cast<size_t>(k)]; }
    const SeenBall& Seen(int k) const { return planner.view_.balls[static_cast<size_t>(BallAt(k))]; }
    int GroupAt(int k) const { return planner.GroupOf(BallAt(k), step); }
    bool InGroup(int k, int g) const { return k >= 0 && k < Size() && GroupAt(k) == g; }
    // Balls from list place k on, stepping by `way`, in segment g and drawn in `colour`.
    int Count(int k, int way, int g, Sphere::Type colour, int* iced = nullptr) const {
        int n = 0;
        for (; InGroup(k, g) && Seen(k).Shows(colour); k += way, ++n)
            if (iced && Seen(k).iced) ++*iced;
        return n;
    }
    float NearHole(int k) const { return planner.forecast_.ArcAt(BallAt(k), step) / length; }
};

Outcome ShotPlanner::Judge(int ball, bool front, int step, Sphere::Type colour) const {
    const SeenBall& touched = view_.balls[static_cast<size_t>(ball)];
    const SeenChain& chain = view_.chains[static_cast<size_t>(touched.chain)];
    const int at = static_cast<int>(std::find(chain.balls.begin(), chain.balls.end(), ball) - chain.balls.begin());
    const Insertion in{*this,          chain.balls, front ? at : at + 1, step, GroupOf(ball, step),
                       std::max(chain.path.Length(), 1e-3f)};
    const float nearHole = forecast_.ArcAt(ball, step) / in.length;

    Outcome out;
    using T = Sphere::Type;
    if (colour == T::Bomb || colour == T::Fire || colour == T::Color) return JudgeSpecial(in, at, ball, colour, nearHole);
    if (!ChainUtils::IsNormalBall(colour)) {
        // A special ball does its work wherever it lands: use it on the ball nearest the hole.
        out.value = SCORE_SPECIAL + 200.0f * nearHole;
        return out;
    }
    int iced = 0;
    const int ahead = in.Count(in.place - 1, -1, in.group, colour, &iced);
    const int behind = in.Count(in.place, 1, in.group, colour, &iced);
    out.run = 1 + ahead + behind;
    if (out.run < RUN) {
        out.value = HarmlessValue(in, out.run, nearHole);
        return out;
    }
    out.exploding = out.run - iced;
    out.value = SCORE_MATCH + SCORE_PER_BALL * static_cast<float>(out.exploding) +
                kIcedBall * static_cast<float>(iced) + kNearHoleBonus * nearHole;
    if (out.exploding > 0 && in.GroupAt(0) == in.group) out.value += kRescue * danger_[static_cast<size_t>(touched.chain)];
    if (iced == 0) out.value += GapValue(in, in.place - ahead - 1, in.place + behind);
    return out;
}

// What a bomb, a fire or a colour ball does where it lands: a bomb bursts the touched ball and two on each
// side of its segment, a fire every ball of the touched ball's colour in its segment, and a colour ball
// paints the touched ball and two on each side, so the run it leaves is what counts.
Outcome ShotPlanner::JudgeSpecial(const Insertion& in, int at, int ball, Sphere::Type kind, float nearHole) const {
    using T = Sphere::Type;
    Outcome out;
    const int g = in.GroupAt(at);
    const int lo = std::max(at - 2, 0);
    const int hi = std::min(at + 2, in.Size() - 1);
    if (kind == T::Bomb) {
        for (int k = lo; k <= hi; ++k)
            if (in.InGroup(k, g) && in.Seen(k).type != T::Stone && in.Seen(k).type != T::Ghost) ++out.exploding;
    } else if (kind == T::Fire) {
        const SeenBall& touched = view_.balls[static_cast<size_t>(ball)];
        if (touched.onScreen && ChainUtils::IsNormalBall(touched.type))
            for (int k = 0; k < in.Size(); ++k)
                if (in.InGroup(k, g) && in.Seen(k).Shows(touched.type)) ++out.exploding;
    } else {
        if (!paint_) {
            out.value = SCORE_NO_MATCH;
            return out;
        }
        // The painted stretch, and the balls of the paint already beside it.
        // (a pusher or a stone keeps its looks and ends the stretch)
        auto paintable = [&](int k) { return in.InGroup(k, g) && in.Seen(k).solid && in.Seen(k).type != T::Stone; };
        int first = at, last = at;
        while (first - 1 >= lo && paintable(first - 1)) --first;
        while (last + 1 <= hi && paintable(last + 1)) ++last;
        out.run = (last - first + 1) + in.Count(first - 1, -1, g, *paint_) + in.Count(last + 1, 1, g, *paint_);
        out.value = SCORE_SPECIAL + SCORE_PER_BALL * static_cast<float>(out.run) + kNearHoleBonus * nearHole;
        return out;
    }
    out.run = out.exploding;
    if (out.exploding == 0) {
        out.value = SCORE_NO_MATCH;
        return out;
    }
    out.value = SCORE_MATCH + SCORE_PER_BALL * static_cast<float>(out.exploding) + kNearHoleBonus * nearHole;
    if (in.GroupAt(0) == g) out.value += kRescue * danger_[static_cast<size_t>(view_.balls[static_cast<size_t>(ball)].chain)];
    return out;
}

bool ShotPlanner::Reaches(const glm::vec3& point) const {
    glm::vec3 origin;
    const Contact c = Fly(point, &origin);
    if (c.Hit()) return false;
    if (!c.Blocked()) return true;
    const glm::vec2 way{point.x - origin.x, point.y - origin.y};
    const glm::vec2 stop{c.shotAt.x - origin.x, c.shotAt.y - origin.y};
    return glm::length(stop) > glm::length(way);  // the obstacle stands beyond it
}

int ShotPlanner::Pierced(const glm::vec3& origin, const glm::vec3& move) const {
    int steps = forecast_.Steps();
    // It flies on through the balls, but not through an obstacle.
    if (const int block = ShotFlight::FirstBlock(forecast_.Board(), origin, move, steps)) steps = block - 1;
    std::vector<int> near;
    for (size_t b = 0; b < view_.balls.size(); ++b)
        if (view_.balls[b].solid &&
            CrossesBox(origin, move * static_cast<float>(steps), forecast_.Reach(static_cast<int>(b)), kTouch))
            near.push_back(static_cast<int>(b));
    std::vector<bool> taken(view_.balls.size(), false);
    int count = 0;
    for (int m = 1; m <= steps && !near.empty(); ++m) {
        const glm::vec3 at = origin + move * static_cast<float>(m);
        if (!view_.InView(at, kExitMargin)) break;
        for (int b : near) {
            if (taken[static_cast<size_t>(b)] || !forecast_.Present(b, m)) continue;
            if (Distance2(at, forecast_.At(b, m)) > kTouch * kTouch) continue;
            taken[static_cast<size_t>(b)] = true;
            ++count;
        }
    }
    return count;
}

// A shot at the item most worth having that no ball stands in front of.
std::optional<ShotOption> ShotPlanner::BestItem() const {
    const SeenCannon& cannon = view_.cannon;
    const float perStep = cannon.shotSpeed * view_.stepSeconds;
    if (perStep <= 0.0f || forecast_.Steps() <= 0) return std::nullopt;
    const float danger = danger_.empty() ? 0.0f : *std::max_element(danger_.begin(), danger_.end());
    std::optional<ShotOption> best;
    for (size_t i = 0; i < view_.items.size(); ++i) {
        const SeenItem& item = view_.items[i];
        if (!item.Worth()) continue;
        glm::vec3 touch(item.position.x, item.position.y, 0.0f);
        float reach = 0.0f;
        if (cannon.type == ShooterType::Rotate) {
            reach = glm::length(glm::vec2(touch.x - cannon.muzzle.x, touch.y - cannon.muzzle.y));
        } else {
            reach = touch.y - cannon.muzzle.y;
            if (reach <= Sphere::RADIUS) continue;
        }
        ShotOption option;
        option.touch = touch;
        option.item = static_cast<int>(i);
        const Contact c = Fly(touch, &option.origin, &option.stepMove);
        const int arrives = static_cast<int>(std::ceil((reach - item.radius) / perStep));
        if (arrives > forecast_.Steps()) continue;
        if ((c.Hit() || c.Blocked()) && c.step <= arrives) continue;  // a ball or an obstacle is in the way
        option.outcome.value = SCORE_ITEM + (item.HoldsChainsBack() ? 2.0f * kRescue * danger : 0.0f);
        if (!best || option.outcome.value > best->outcome.value) best = option;
    }
    return best;
}

// The gap a burst run leaves between list places x and p: when the balls on both sides match, the front
// rolls back, and when the two sides make a run together they burst in turn.
float ShotPlanner::GapValue(const Insertion& in, int x, int p) const {
    if (x < 0 || p >= in.Size() || !in.Seen(x).onScreen || !in.Seen(p).onScreen) return 0.0f;
    const Sphere::Type seam = in.Seen(x).type;
    if (!ChainUtils::IsNormalBall(seam) || in.Seen(p).type != seam) return 0.0f;
    const int together = in.Count(x, -1, in.GroupAt(x), seam) + in.Count(p, 1, in.GroupAt(p), seam);
    return together >= RUN ? kReactionSure : kReactionBack;
}

// A shot that completes no run: better a pair than a lone ball, better not between two balls that belong
// together, better toward the back, and better not pushing a segment whose front is near the hole.
float ShotPlanner::HarmlessValue(const Insertion& in, int run, float nearHole) const {
    float value = SCORE_NO_MATCH + kBackBonus * (1.0f - nearHole);
    if (run == 2) value += kPairBonus;
    const int ahead = in.place - 1;
    const int behind = in.place;
    if (in.InGroup(ahead, in.group) && in.InGroup(behind, in.group) && in.Seen(ahead).onScreen &&
        in.Seen(behind).onScreen && ChainUtils::IsNormalBall(in.Seen(behind).type) &&
        in.Seen(ahead).type == in.Seen(behind).type)
        value -= kSplitPenalty;
    if (in.InGroup(ahead, in.group)) {
        // Sliding in behind a ball pushes the segment ahead of it toward the hole.
        int head = ahead;
        while (in.InGroup(head - 1, in.group)) --head;
        const float headNearHole = in.NearHole(head);
        value -= kPushHarm * headNearHole * headNearHole;
    }
    return value;
}

Outcome ShotPlanner::JudgeContact(const Contact& contact, Sphere::Type colour, bool* ambiguous) const {
    Outcome out = Judge(contact.ball, contact.front, contact.step, colour);
    if (ambiguous) *ambiguous = false;
    if (contact.alsoTouching < 0) return out;
    const Outcome other = Judge(contact.alsoTouching, contact.alsoFront, contact.step, colour);
    if (other.run == out.run && other.exploding == out.exploding) return out;
    // Two balls met at once: count on the worse of the two.
    if (ambiguous) *ambiguous = true;
    return other.value < out.value ? other : out;
}

// Whether a finger a little off would still give the same result.
bool ShotPlanner::Steady(const Aim& aim, Sphere::Type colour, const Outcome& outcome) const {
    for (float side : {-1.0f, 1.0f}) {
        glm::vec3 touch = aim.touch;
        if (view_.cannon.type == ShooterType::Rotate)
            touch = view_.cannon.pivot + Turn(aim.touch - view_.cannon.pivot, side * kSteadyTurn);
        else
            touch.x += side * kSteadyTurn * 5.0f;
        const Contact c = Fly(touch);
        if (!c.Hit()) return false;
        bool ambiguous = false;
        const Outcome o = JudgeContact(c, colour, &ambiguous);
        if (ambiguous || o.run != outcome.run || o.exploding != outcome.exploding) return false;
    }
    return true;
}

std::optional<ShotOption> ShotPlanner::Best(Sphere::Type colour, std::optional<Sphere::Type> paint) const {
    paint_ = paint;
    const std::optional<ShotOption> item = BestItem();
    if (aims_.empty()) return item;
    const bool pierces = colour == Sphere::Type::Arrow || colour == Sphere::Type::Laser;
    std::vector<Outcome> outcomes;
    outcomes.reserve(aims_.size());
    for (const Aim& aim : aims_) {
        if (!pierces) {
            outcomes.push_back(JudgeContact(aim.contact, colour, nullptr));
            continue;
        }
        // It flies on, taking every ball it meets: the line along the most balls.
        Outcome o;
        o.run = o.exploding = Pierced(aim.origin, aim.stepMove);
        o.value = o.exploding > 0 ? SCORE_MATCH + SCORE_PER_BALL * static_cast<float>(o.exploding) : SCORE_NO_MATCH;
        outcomes.push_back(o);
    }
    std::vector<size_t> order(aims_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return outcomes[a].value > outcomes[b].value; });
    // Among the near-best, the first that a finger a little off would not spoil.
    size_t chosen = order.front();
    const float floor = outcomes[chosen].value - kSteadySlack;
    for (size_t i = 0; i < order.size() && i < static_cast<size_t>(kSteadyCandidates); ++i)
        if (outcomes[order[i]].value >= floor && (pierces || Steady(aims_[order[i]], colour, outcomes[order[i]]))) {
            chosen = order[i];
            break;
        }
    const Aim& aim = aims_[chosen];
    if (item && item->outcome.value > outcomes[chosen].value) return item;
    return ShotOption{aim.touch, aim.origin, aim.stepMove, aim.target, -1, aim.contact, outcomes[chosen]};
}

}  // namespace bot
