#include "engine/contacts.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine {

Collider::~Collider() {
    if (serial_ != 0) gameObject().engine().Contacts().Remove(*this);
}

void Collider::Awake() { engine().Contacts().Add(*this); }

glm::vec2 Collider::WorldCenter() const {
    const GameObject& o = gameObject();
    const glm::vec3 s = o.LossyScale();
    const glm::vec3 p = o.Position();
    return {p.x + offset.x * s.x, p.y + offset.y * s.y};
}

float CircleCollider::WorldRadius() const {
    const glm::vec3 s = gameObject().LossyScale();
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

glm::vec2 BoxCollider::WorldHalfSize() const {
    const glm::vec3 s = gameObject().LossyScale();
    return {size.x * std::fabs(s.x) / 2, size.y * std::fabs(s.y) / 2};
}

bool Collider::Contains(glm::vec2 point) const {
    const glm::vec2 c = WorldCenter();
    if (shape_ == Shape::Circle) {
        const float r = static_cast<const CircleCollider*>(this)->WorldRadius();
        const glm::vec2 d = point - c;
        return d.x * d.x + d.y * d.y <= r * r;
    }
    const glm::vec2 h = static_cast<const BoxCollider*>(this)->WorldHalfSize();
    return std::fabs(point.x - c.x) <= h.x && std::fabs(point.y - c.y) <= h.y;
}

PhysicsBody::~PhysicsBody() {
    if (awake_) gameObject().engine().UnregisterBody(*this);
}

void PhysicsBody::Awake() {
    awake_ = true;
    engine().RegisterBody(*this);
}

void ContactSystem::Add(Collider& c) {
    if (c.serial_ != 0) return;
    c.serial_ = nextSerial_++;
    colliders_.push_back(&c);  // serials grow, so the list stays sorted by serial
}

void ContactSystem::Remove(Collider& c) {
    auto it = std::lower_bound(colliders_.begin(), colliders_.end(), c.serial_,
                               [](const Collider* a, uint64_t s) { return a->serial_ < s; });
    if (it != colliders_.end() && *it == &c) colliders_.erase(it);
    const uint64_t s = c.serial_;
    std::erase_if(contacts_, [s](const Pair& p) { return p.first == s || p.second == s; });
    c.serial_ = 0;
}

Collider* ContactSystem::BySerial(uint64_t serial) const {
    auto it = std::lower_bound(colliders_.begin(), colliders_.end(), serial,
                               [](const Collider* a, uint64_t s) { return a->serial_ < s; });
    return (it != colliders_.end() && (*it)->serial_ == serial) ? *it : nullptr;
}

void ContactSystem::MoveBodies(std::vector<PhysicsBody*>& bodies, float dt) {
    for (PhysicsBody* b : bodies) {
        if (!b->IsActiveAndEnabled() || b->gameObject().IsDestroying()) continue;
        GameObject& o = b->gameObject();
        o.SetPosition(o.Position() + b->velocity * dt);
    }
}

void ContactSystem::Gather() {
    proxies_.clear();
    for (Collider* c : colliders_) {
        if (!c->IsActiveAndEnabled() || c->gameObject().IsDestroying()) continue;
        Proxy p{c, c->WorldCenter(), {}, 0};
        if (c->shape() == Collider::Shape::Circle) {
            p.radius = static_cast<CircleCollider*>(c)->WorldRadius();
            p.half = {p.radius, p.radius};
        } else {
            p.half = static_cast<BoxCollider*>(c)->WorldHalfSize();
        }
        proxies_.push_back(p);
    }
}

bool ContactSystem::Overlap(const Proxy& a, const Proxy& b) {
    const bool aCircle = a.collider->shape() == Collider::Shape::Circle;
    const bool bCircle = b.collider->shape() == Collider::Shape::Circle;
    if (aCircle && bCircle) {
        const glm::vec2 d = a.center - b.center;
        const float r = a.radius + b.radius + kContactTolerance;
        return d.x * d.x + d.y * d.y <= r * r;
    }
    if (!aCircle && !bCircle) {
        return std::fabs(a.center.x - b.center.x) <= a.half.x + b.half.x + kContactTolerance &&
               std::fabs(a.center.y - b.center.y) <= a.half.y + b.half.y + kContactTolerance;
    }
    const Proxy& circle = aCircle ? a : b;
    const Proxy& box = aCircle ? b : a;
    const glm::vec2 nearest = glm::clamp(circle.center, box.center - box.half, box.center + box.half);
    const glm::vec2 d = circle.center - nearest;
    const float r = circle.radius + kContactTolerance;
    return d.x * d.x + d.y * d.y <= r * r;
}

void ContactSystem::FindOverlaps(std::vector<Pair>& out) {
    out.clear();
    const size_t n = proxies_.size();
    if (n < 2) return;
    glm::vec2 lo = proxies_[0].center - proxies_[0].half, hi = proxies_[0].center + proxies_[0].half;
    for (const Proxy& p : proxies_) {
        lo = glm::min(lo, p.center - p.half);
        hi = glm::max(hi, p.center + p.half);
    }
    constexpr int kMaxCells = 64;
    const glm::vec2 extent = hi - lo;
    const float cell = std::max({0.6f, extent.x / kMaxCells, extent.y / kMaxCells});
    const int nx = std::min(kMaxCells, static_cast<int>(extent.x / cell) + 1);
    const int ny = std::min(kMaxCells, static_cast<int>(extent.y / cell) + 1);
    auto cellOf = [&](float v, float origin, int count) {
        return std::clamp(static_cast<int>((v - origin) / cell), 0, count - 1);
    };
    // Cell ranges per proxy: x0, x1, y0, y1.
    ranges_.resize(n * 4);
    cellStart_.assign(static_cast<size_t>(nx) * ny + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        const Proxy& p = proxies_[i];
        int* r = &ranges_[i * 4];
        r[0] = cellOf(p.center.x - p.half.x, lo.x, nx);
        r[1] = cellOf(p.center.x + p.half.x, lo.x, nx);
        r[2] = cellOf(p.center.y - p.half.y, lo.y, ny);
        r[3] = cellOf(p.center.y + p.half.y, lo.y, ny);
        for (int y = r[2]; y <= r[3]; ++y)
            for (int x = r[0]; x <= r[1]; ++x) ++cellStart_[static_cast<size_t>(y) * nx + x + 1];
    }
    for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    cellItems_.resize(cellStart_.back());
    proxyCellLo_.assign(cellStart_.begin(), cellStart_.end() - 1);  // fill cursors
    for (size_t i = 0; i < n; ++i) {
        const int* r = &ranges_[i * 4];
        for (int y = r[2]; y <= r[3]; ++y)
            for (int x = r[0]; x <= r[1]; ++x)
                cellItems_[proxyCellLo_[static_cast<size_t>(y) * nx + x]++] = static_cast<uint32_t>(i);
    }
    for (int y = 0; y < ny; ++y) {
        for (int x = 0; x < nx; ++x) {
            const size_t c = static_cast<size_t>(y) * nx + x;
            for (uint32_t a = cellStart_[c]; a < cellStart_[c + 1]; ++a) {
                const uint32_t i = cellItems_[a];
                const int* ri = &ranges_[i * 4];
                for (uint32_t b = a + 1; b < cellStart_[c + 1]; ++b) {
                    const uint32_t j = cellItems_[b];
                    const int* rj = &ranges_[j * 4];
                    // Test each pair once: in the cell where both ranges begin to overlap.
                    if (std::max(ri[0], rj[0]) != x || std::max(ri[2], rj[2]) != y) continue;
                    if (!Overlap(proxies_[i], proxies_[j])) continue;
                    uint64_t si = proxies_[i].collider->serial(), sj = proxies_[j].collider->serial();
                    out.emplace_back(std::min(si, sj), std::max(si, sj));
                }
            }
        }
    }
    std::sort(out.begin(), out.end());
}

void ContactSystem::Step() {
    Gather();
    FindOverlaps(scratch_);
    std::vector<Pair> ended, begun;
    std::set_difference(contacts_.begin(), contacts_.end(), scratch_.begin(), scratch_.end(),
                        std::back_inserter(ended));
    std::set_difference(scratch_.begin(), scratch_.end(), contacts_.begin(), contacts_.end(),
                        std::back_inserter(begun));
    contacts_.swap(scratch_);

    auto tell = [this](uint64_t self, uint64_t other, bool begin) {
        Collider* a = BySerial(self);
        Collider* b = BySerial(other);
        if (!a || !b) return;
        GameObject& obj = a->gameObject();
        // Components may be added by a callback: index, and re-check the size every time.
        for (size_t i = 0; i < obj.components().size(); ++i) {
            Component* c = obj.components()[i].get();
            if (!c->IsActiveAndEnabled() || obj.IsDestroying()) continue;
            if (!BySerial(other)) return;
            if (begin)
                c->OnTriggerEnter(*b);
            else
                c->OnTriggerExit(*b);
        }
    };
    auto isLive = [this](uint64_t s) {
        Collider* c = BySerial(s);
        return c && c->IsActiveAndEnabled() && !c->gameObject().IsDestroying();
    };
    // A contact whose side went inactive or away ends silently; only a real separation is reported.
    for (const Pair& p : ended) {
        if (!isLive(p.first) || !isLive(p.second)) continue;
        tell(p.first, p.second, false);
        tell(p.second, p.first, false);
    }
    for (const Pair& p : begun) {
        tell(p.first, p.second, true);
        tell(p.second, p.first, true);
    }
}

Collider* ContactSystem::TopmostAt(glm::vec2 point) const {
    Collider* best = nullptr;
    float bestZ = 0;
    for (Collider* c : colliders_) {
        if (!c->IsActiveAndEnabled() || c->gameObject().IsDestroying() || !c->Contains(point)) continue;
        const float z = c->gameObject().Position().z;
        if (!best || z <= bestZ) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

}  // namespace engine
