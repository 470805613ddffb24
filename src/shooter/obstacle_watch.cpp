#include "shooter/obstacle_watch.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/contacts.h"
#include "engine/engine.h"

namespace {

// The shape of an obstacle's trigger, or nothing when it has none.
bool ShapeOf(const engine::GameObject& object, FlightObstacle& shape) {
    const auto* collider = object.GetComponent<engine::Collider>();
    if (!collider || !collider->IsActiveAndEnabled()) return false;
    shape.center = collider->WorldCenter();
    if (collider->shape() == engine::Collider::Shape::Circle) {
        shape.radius = static_cast<const engine::CircleCollider*>(collider)->WorldRadius();
        shape.halfSize = glm::vec2(0.0f);
    } else {
        shape.radius = 0.0f;
        shape.halfSize = static_cast<const engine::BoxCollider*>(collider)->WorldHalfSize();
    }
    return true;
}

}  // namespace

void ObstacleWatch::Look(const engine::Engine& engine) {
    const double now = engine.Clock().time;
    std::erase_if(watched_, [](const Watched& w) { return !w.object; });
    std::vector<bool> seen(watched_.size(), false);
    for (engine::GameObject* object : engine.FindAllWithTag(TAG)) {
        FlightObstacle shape;
        if (!ShapeOf(*object, shape)) continue;
        auto it = std::find_if(watched_.begin(), watched_.end(),
                               [&](const Watched& w) { return w.object.get() == object; });
        if (it == watched_.end()) {
            // Seen from the first look on, it may have stood there for a while; later, it has just come.
            watched_.push_back({engine::Ref<engine::GameObject>(object), shape, now, true, looked_ ? now : -1.0, -1.0f, -1.0f});
            seen.push_back(true);
            continue;
        }
        seen[static_cast<size_t>(it - watched_.begin())] = true;
        Watched& w = *it;
        if (!w.shown) {
            if (w.changedAt >= 0.0) w.hiddenFor = static_cast<float>(now - w.changedAt);
            w.changedAt = now;
            w.shown = true;
            shape.velocity = glm::vec2(0.0f);
        } else if (now > w.seenAt) {
            shape.velocity = (shape.center - w.shape.center) / static_cast<float>(now - w.seenAt);
        } else {
            shape.velocity = w.shape.velocity;
        }
        w.shape = shape;
        w.seenAt = now;
    }
    for (size_t i = 0; i < watched_.size(); ++i) {
        Watched& w = watched_[i];
        if (seen[i] || !w.shown) continue;
        // Gone from the field but not destroyed: hidden, to come back.
        if (w.changedAt >= 0.0) w.shownFor = static_cast<float>(now - w.changedAt);
        w.changedAt = now;
        w.shown = false;
    }
    looked_ = true;
}

std::vector<FlightObstacle> ObstacleWatch::Obstacles(double now) const {
    constexpr float kNever = std::numeric_limits<float>::infinity();
    std::vector<FlightObstacle> out;
    out.reserve(watched_.size());
    for (const Watched& w : watched_) {
        if (!w.object) continue;
        FlightObstacle o = w.shape;
        const float since = w.changedAt >= 0.0 ? static_cast<float>(now - w.changedAt) : 0.0f;
        if (w.shown) {
            o.from = 0.0f;
            // Due to hide: it may stay a little longer, never less.
            o.until = w.shownFor > 0.0f && since < w.shownFor ? w.shownFor - since : kNever;
        } else {
            o.velocity = glm::vec2(0.0f);
            // Until its hidden time has been seen once, it may be back any moment.
            o.from = w.hiddenFor > 0.0f ? std::max(0.0f, w.hiddenFor - since) : 0.0f;
            o.until = w.shownFor > 0.0f ? o.from + w.shownFor : kNever;
        }
        out.push_back(o);
    }
    return out;
}
