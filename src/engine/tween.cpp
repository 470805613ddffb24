/*
 * Moves, scales and counts values over time for game objects. A tween is built by Make, checked
 * and numbered by Add, then driven by Step, which waits out the delay, lets Begin take the start
 * values and has Apply set the eased state and call onUpdate. Ids grow with each Add and both
 * lists stay sorted by id, which Find's binary search relies on. Callbacks may add or stop tweens
 * in mid-step, so during a step new ones wait in made_ and stopped ones are only flagged; Compact
 * erases them afterwards. byObject_ lists the running ids of an object for StopAll.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/finite.h"

namespace engine {

// Maps linear progress to eased progress, with t first held to 0..1. The result may leave that
// range: InBack at 0.5 gives about -0.088 and OutBack about 1.088, so a move can pass its ends.
float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
        case Ease::InBack: {
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            return c3 * t * t * t - c1 * t * t;
        }
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        }
        // Four parabolas that meet at 1, where the bounces touch; the added constants are the low
        // points between them, 0.75, 0.9375 and 0.984375.
        case Ease::OutBounce: {
            constexpr float n1 = 7.5625f, d1 = 2.75f;
            if (t < 1 / d1) return n1 * t * t;
            if (t < 2 / d1) { t -= 1.5f / d1; return n1 * t * t + 0.75f; }
            if (t < 2.5f / d1) { t -= 2.25f / d1; return n1 * t * t + 0.9375f; }
            t -= 2.625f / d1;
            return n1 * t * t + 0.984375f;
        }
        case Ease::OutElastic: {
            // The ends are returned exactly, because the formula gives about 1.0005 at t = 1 and
            // the object would stop slightly past its target.
            if (t == 0 || t == 1) return t;
            constexpr float c4 = (2 * pi) / 3;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        }
    }
    return t;
}

namespace {
float PathLength(const std::vector<glm::vec3>& pts) {
    float len = 0;
    for (size_t i = 1; i < pts.size(); ++i) len += glm::distance(pts[i - 1], pts[i]);
    return len;
}

// Walks the path by distance, so speed is even whatever the spacing of the points. With segments
// of 3 and 1, progress 0.875 wants 3.5: the first segment takes 3, leaving 0.5 of the second.
// Needs at least one point, which Begin ensures.
glm::vec3 PointOnPolyline(const std::vector<glm::vec3>& pts, float progress) {
    if (pts.size() == 1) return pts[0];
    const float total = PathLength(pts);
    if (total <= 0) return pts.back();
    float want = progress * total;
    for (size_t i = 1; i < pts.size(); ++i) {
        const float seg = glm::distance(pts[i - 1], pts[i]);
        // The seg > 0 test skips repeated points, where want / seg would be 0 / 0.
        if (want <= seg && seg > 0) return pts[i - 1] + (pts[i] - pts[i - 1]) * (want / seg);
        want -= seg;
    }
    // Reached through rounding or an ease above 1: a polyline does not overshoot its last point.
    return pts.back();
}

// Uniform Catmull-Rom through the points with the end points doubled, parameter shared evenly between spans.
glm::vec3 PointOnCurve(const std::vector<glm::vec3>& pts, float progress) {
    const size_t n = pts.size();
    if (n < 3) return PointOnPolyline(pts, progress);
    const size_t spans = n - 1;
    const float u = std::clamp(progress, 0.0f, 1.0f) * spans;
    // At progress 1, u equals spans; the cap keeps i on the last span with t = 1, so pts[i + 1]
    // exists. With 4 points, progress 0.5 gives u = 1.5: span 1, halfway.
    const size_t i = std::min(static_cast<size_t>(u), spans - 1);
    const float t = u - i;
    const glm::vec3& p0 = pts[i == 0 ? 0 : i - 1];
    const glm::vec3& p1 = pts[i];
    const glm::vec3& p2 = pts[i + 1];
    const glm::vec3& p3 = pts[std::min(i + 2, n - 1)];
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}
}  // namespace

// A tween toward a non-finite place or over a non-finite time is refused (id 0): it would move its object to
// nowhere.
bool TweenSystem::Finite(const Tween& t) {
    if (!IsFinite(t.duration) || !IsFinite(t.speed) || !IsFinite(t.valueFrom) || !IsFinite(t.valueTo)) return false;
    if (!IsFinite(t.to)) return false;
    return std::all_of(t.points.begin(), t.points.end(), [](const glm::vec3& p) { return IsFinite(p); });
}

// While Step runs, the tween goes to made_, since growing tweens_ could move the elements the loop
// refers to.
TweenId TweenSystem::Add(Tween t) {
    if (!Finite(t)) return 0;
    const TweenId id = nextId_++;
    t.id = id;
    t.life = t.obj->LifeToken();
    byObject_[t.obj].push_back(id);
    (stepping_ ? made_ : tweens_).push_back(std::move(t));
    return id;
}

// Callers pass either seconds or speed and 0 for the other; Begin turns a positive speed into a
// duration.
TweenSystem::Tween TweenSystem::Make(Kind kind, GameObject& obj, float seconds, float speed, TweenOptions options) {
    Tween t{};
    t.kind = kind;
    t.obj = &obj;
    t.duration = seconds;
    t.speed = speed;
    t.options = std::move(options);
    return t;
}

TweenId TweenSystem::MoveTo(GameObject& obj, glm::vec3 target, float seconds, TweenOptions options) {
    Tween t = Make(Kind::Move, obj, seconds, 0, std::move(options));
    t.to = target;
    return Add(std::move(t));
}

TweenId TweenSystem::MoveToAtSpeed(GameObject& obj, glm::vec3 target, float speed, TweenOptions options) {
    Tween t = Make(Kind::Move, obj, 0, speed, std::move(options));
    t.to = target;
    return Add(std::move(t));
}

// The points need not include the object's own place: Begin puts it in front.
TweenId TweenSystem::MoveAlong(GameObject& obj, std::vector<glm::vec3> points, float seconds,
                               TweenOptions options) {
    Tween t = Make(Kind::Path, obj, seconds, 0, std::move(options));
    t.points = std::move(points);
    return Add(std::move(t));
}

TweenId TweenSystem::MoveAlongAtSpeed(GameObject& obj, std::vector<glm::vec3> points, float speed,
                                      TweenOptions options) {
    Tween t = Make(Kind::Path, obj, 0, speed, std::move(options));
    t.points = std::move(points);
    return Add(std::move(t));
}

TweenId TweenSystem::ScaleTo(GameObject& obj, glm::vec3 target, float seconds, TweenOptions options) {
    Tween t = Make(Kind::Scale, obj, seconds, 0, std::move(options));
    t.to = target;
    return Add(std::move(t));
}

// The host is not changed; it gives the tween its lifetime and lets StopAll find it.
TweenId TweenSystem::Value(GameObject& host, float from, float to, float seconds, TweenOptions options) {
    Tween t = Make(Kind::Value, host, seconds, 0, std::move(options));
    t.valueFrom = from;
    t.valueTo = to;
    return Add(std::move(t));
}

// A stopped tween still in its list counts as not found, so stopping it twice has no effect. The
// pointer holds only until a list changes.
TweenSystem::Tween* TweenSystem::Find(TweenId id) {
    for (std::vector<Tween>* list : {&tweens_, &made_}) {
        auto it = std::lower_bound(list->begin(), list->end(), id, [](const Tween& t, TweenId i) { return t.id < i; });
        if (it != list->end() && it->id == id) return it->stopped ? nullptr : &*it;
    }
    return nullptr;
}

// A tween stopped from its own callback keeps its callbacks until the callback returns.
void TweenSystem::MarkStopped(Tween& t) {
    t.stopped = true;
    ++stopped_;
    // Clearing the options now would destroy the std::function that is still executing; Step
    // clears them once Apply returns.
    if (t.id == calling_) return;
    t.options = {};
    t.points = {};
}

void TweenSystem::Compact() {
    // Waiting until half the list is stopped spreads the cost of erasing: of 10 tweens, 4 stopped
    // ones stay and a fifth triggers it. std::erase_if keeps the order, and so the sorting by id.
    if (stepping_ || stopped_ == 0 || stopped_ * 2 < tweens_.size()) return;
    std::erase_if(tweens_, [](const Tween& t) { return t.stopped; });
    stopped_ = 0;
}

void TweenSystem::Stop(TweenId id) {
    Tween* t = Find(id);
    if (!t) return;
    auto it = byObject_.find(t->obj);
    if (it != byObject_.end()) {
        std::vector<TweenId>& ids = it->second;
        // The order of an object's ids does not matter, so the last one fills the gap.
        if (auto at = std::find(ids.begin(), ids.end(), id); at != ids.end()) {
            *at = ids.back();
            ids.pop_back();
        }
        if (ids.empty()) byObject_.erase(it);
    }
    MarkStopped(*t);
    Compact();
}

void TweenSystem::StopAll(const GameObject& obj) {
    auto it = byObject_.find(&obj);
    if (it == byObject_.end()) return;
    // Taking the whole list out first spares the search Stop would make for each id.
    const std::vector<TweenId> ids = std::move(it->second);
    byObject_.erase(it);
    for (TweenId id : ids)
        if (Tween* t = Find(id)) MarkStopped(*t);
    Compact();
}

bool TweenSystem::IsRunning(TweenId id) const { return const_cast<TweenSystem*>(this)->Find(id) != nullptr; }

// The start values are taken when the tween begins (after its delay), as the object is then.
void TweenSystem::Begin(Tween& t) {
    t.begun = true;
    switch (t.kind) {
        case Kind::Move: t.from = t.obj->Position(); break;
        case Kind::Scale: t.from = t.obj->localScale; break;
        case Kind::Path: t.points.insert(t.points.begin(), t.obj->Position()); break;
        case Kind::Value: break;
    }
    // A distance of 6 at speed 2 becomes 3 seconds. A curved path is timed by the straight lines
    // between its points.
    if (t.speed > 0) {
        const float len = t.kind == Kind::Move ? glm::distance(t.from, t.to) : PathLength(t.points);
        t.duration = len / t.speed;
    }
}

void TweenSystem::Apply(Tween& t, float progress) {
    const float e = ApplyEase(t.options.ease, progress);
    switch (t.kind) {
        case Kind::Move: t.obj->SetPosition(t.from + (t.to - t.from) * e); break;
        case Kind::Scale: t.obj->localScale = t.from + (t.to - t.from) * e; break;
        case Kind::Path:
            t.obj->SetPosition(t.options.curved ? PointOnCurve(t.points, e) : PointOnPolyline(t.points, e));
            break;
        // onUpdate receives the value itself here; for the other kinds it receives the eased
        // fraction.
        case Kind::Value: {
            const float v = t.valueFrom + (t.valueTo - t.valueFrom) * e;
            if (t.options.onUpdate) t.options.onUpdate(v);
            return;
        }
    }
    if (t.options.onUpdate) t.options.onUpdate(e);
}

void TweenSystem::Step(float dt) {
    stepping_ = true;
    for (Tween& t : tweens_) {
        if (t.stopped) continue;
        // Tested before anything uses t.obj, which dangles once the object is gone; Stop uses the
        // pointer only as a map key.
        if (t.life.expired()) {
            Stop(t.id);
            continue;
        }
        float step = dt;
        if (t.options.delay > 0) {
            // With 0.03 left and a step of 0.05, the delay falls to -0.02 and the tween starts
            // with 0.02 already elapsed.
            t.options.delay -= step;
            if (t.options.delay > 0) continue;
            step = -t.options.delay;  // the rest of the step counts toward the tween
            t.options.delay = 0;
        }
        if (!t.begun) Begin(t);
        t.elapsed += step;
        // The small margin absorbs rounding in the summed steps. A duration of 0 finishes at once,
        // which also avoids dividing by it, and a finished tween is applied at exactly 1.
        const bool done = t.duration <= 0 || t.elapsed + 1e-6f >= t.duration;
        calling_ = t.id;
        Apply(t, done ? 1.0f : t.elapsed / t.duration);
        calling_ = 0;
        if (t.stopped) {  // by its own callback
            t.options = {};
            t.points = {};
            continue;
        }
        if (!done) continue;
        // Moved out first because Stop clears the options. A tween stopped early never gets here,
        // so its onComplete is not called.
        auto complete = std::move(t.options.onComplete);
        Stop(t.id);  // before the callback, which may start a new tween on the same object
        if (complete) complete();
    }
    stepping_ = false;
    // The tweens made meanwhile join the list; they are stepped from the next step on.
    if (!made_.empty()) {
        // Ids in made_ are higher than those in tweens_, so appending keeps the list sorted.
        for (Tween& t : made_) tweens_.push_back(std::move(t));
        made_.clear();
    }
    Compact();
}

}  // namespace engine
