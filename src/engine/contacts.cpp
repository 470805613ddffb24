#include "engine/contacts.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/finite.h"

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
    std::erase_if(contacts_, [s](Pair p) { return First(p) == s || Second(p) == s; });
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
        if (!IsFinite(b->velocity)) b->velocity = glm::vec3(0.0f);  // refused: the body stops
        GameObject& o = b->gameObject();
        o.SetPosition(o.Position() + b->velocity * dt);
    }
}

// Colliders of one parent (the balls of a chain) usually come one after another, so the parent's world pose
// is composed once for the run of them; the values are the same as WorldCenter's and WorldRadius's.
void ContactSystem::Gather() {
    proxies_.clear();
    const GameObject* lastParent = nullptr;
    GameObject::Pose parentPose{};
    for (Collider* c : colliders_) {
        const GameObject& o = c->gameObject();
        if (!c->IsActiveAndEnabled() || o.IsDestroying()) continue;
        glm::vec3 position = o.localPosition;
        glm::vec3 scale = o.localScale;
        if (const GameObject* up = o.parent()) {
            if (up != lastParent) {
                lastParent = up;
                parentPose = up->WorldPose();
            }
            position = GameObject::PlaceUnder(parentPose, o.localPosition);
            scale = parentPose.scale * o.localScale;
        }
        Proxy p{{position.x + c->offset.x * scale.x, position.y + c->offset.y * scale.y},
                {},
                0,
                static_cast<uint32_t>(c->serial()),
                c->shape() == Collider::Shape::Circle};
        if (!IsFinite(p.center)) continue;  // touches nothing rather than sizing the grid to infinity
        if (p.circle) {
            p.radius = static_cast<CircleCollider*>(c)->radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
            p.half = {p.radius, p.radius};
        } else {
            const glm::vec2 size = static_cast<BoxCollider*>(c)->size;
            p.half = {size.x * std::fabs(scale.x) / 2, size.y * std::fabs(scale.y) / 2};
        }
        proxies_.push_back(p);
    }
}

bool ContactSystem::Overlap(const Proxy& a, const Proxy& b) {
    const bool aCircle = a.circle;
    const bool bCircle = b.circle;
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


// Each small collider sits in the one grid cell of its centre; cells are at least as wide as the largest small
// collider, so a pair can only touch across neighbouring cells and each pair is tested once (own cell, then
// the four neighbours ahead). Colliders larger than a cell are tested against everything.
void ContactSystem::FindOverlaps(std::vector<Pair>& out) {
    out.clear();
    const size_t n = proxies_.size();
    if (n < 2) return;
    constexpr float kCell = 0.6f;
    constexpr int kMaxCells = 64;
    small_.clear();
    big_.clear();
    glm::vec2 lo{0, 0}, hi{0, 0};
    bool first = true;
    for (uint32_t i = 0; i < n; ++i) {
        const Proxy& p = proxies_[i];
        if (std::max(p.half.x, p.half.y) * 2 > kCell) {
            big_.push_back(i);
            continue;
        }
        small_.push_back(i);
        lo = first ? p.center : glm::min(lo, p.center);
        hi = first ? p.center : glm::max(hi, p.center);
        first = false;
    }
    const glm::vec2 extent = hi - lo;
    const float cell = std::max({kCell, extent.x / kMaxCells, extent.y / kMaxCells});
    const int nx = std::min(kMaxCells, static_cast<int>(extent.x / cell) + 1);
    const int ny = std::min(kMaxCells, static_cast<int>(extent.y / cell) + 1);
    cellOf_.resize(n);
    cellStart_.assign(static_cast<size_t>(nx) * ny + 1, 0);
    for (uint32_t i : small_) {
        const glm::vec2 c = proxies_[i].center;
        const int x = std::clamp(static_cast<int>((c.x - lo.x) / cell), 0, nx - 1);
        const int y = std::clamp(static_cast<int>((c.y - lo.y) / cell), 0, ny - 1);
        cellOf_[i] = static_cast<uint32_t>(y * nx + x);
        ++cellStart_[cellOf_[i] + 1];
    }
    for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    cellItems_.resize(small_.size());
    cursor_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (uint32_t i : small_) cellItems_[cursor_[cellOf_[i]]++] = i;

    // The small colliders in cell order, so a cell and its neighbours are read from consecutive memory.
    sorted_.resize(cellItems_.size());
    for (size_t k = 0; k < cellItems_.size(); ++k) sorted_[k] = proxies_[cellItems_[k]];

    // Every candidate pair is written and kept only when it touches, so the test has no branch to mispredict.
    size_t found = 0;
    Pair* candidates = candidates_.data();
    size_t room = candidates_.size();
    auto test = [&](const Proxy& a, const Proxy& b) __attribute__((always_inline)) {
        bool hit;
        if (a.circle && b.circle) {  // the common case, kept inline
            const glm::vec2 d = a.center - b.center;
            const float r = a.radius + b.radius + kContactTolerance;
            hit = d.x * d.x + d.y * d.y <= r * r;
        } else {
            hit = Overlap(a, b);
        }
        if (found == room) {
            candidates_.resize(room * 2 + 256);
            candidates = candidates_.data();
            room = candidates_.size();
        }
        candidates[found] = MakePair(a.serial, b.serial);
        found += hit ? 1 : 0;
    };
    const Proxy* items = sorted_.data();
    // Cells are numbered row by row, so the neighbours ahead of a cell are two runs of consecutive items: the
    // rest of its own cell with the cell to its right, and the three cells of the row above.
    for (int y = 0; y < ny; ++y) {
        for (int x = 0; x < nx; ++x) {
            const size_t c = static_cast<size_t>(y) * nx + x;
            const uint32_t b0 = cellStart_[c], b1 = cellStart_[c + 1];
            if (b0 == b1) continue;
            const uint32_t sideEnd = x + 1 < nx ? cellStart_[c + 2] : b1;
            uint32_t upBegin = 0, upEnd = 0;
            if (y + 1 < ny) {
                const size_t row = static_cast<size_t>(y + 1) * nx;
                upBegin = cellStart_[row + static_cast<size_t>(std::max(x - 1, 0))];
                upEnd = cellStart_[row + static_cast<size_t>(std::min(x + 1, nx - 1)) + 1];
            }
            for (uint32_t a = b0; a < b1; ++a) {
                const Proxy& pa = items[a];
                for (uint32_t b = a + 1; b < sideEnd; ++b) test(pa, items[b]);
                for (uint32_t b = upBegin; b < upEnd; ++b) test(pa, items[b]);
            }
        }
    }
    for (size_t a = 0; a < big_.size(); ++a) {
        for (size_t b = a + 1; b < big_.size(); ++b) test(proxies_[big_[a]], proxies_[big_[b]]);
        for (uint32_t s : small_) test(proxies_[big_[a]], proxies_[s]);
    }
    out.assign(candidates, candidates + found);
}

void ContactSystem::Step() {
    Gather();
    FindOverlaps(scratch_);
    // Begins in this step's finding order, ends in the last step's: both follow positions only, so a replay
    // tells the same contacts in the same order.
    ended_.clear();
    begun_.clear();
    if (scratch_ != contacts_) {  // a still board finds the same list again: nothing began or ended
        // Last step's set is kept as this step's old one. It may still hold pairs Remove took out of
        // contacts_; they name a serial that never comes back, so no new pair is mistaken for one of them.
        if (!oldSetBuilt_) oldSet_.Build(contacts_);
        newSet_.Build(scratch_);
        for (Pair p : contacts_)
            if (!newSet_.Contains(p)) ended_.push_back(p);
        for (Pair p : scratch_)
            if (!oldSet_.Contains(p)) begun_.push_back(p);
        std::swap(oldSet_, newSet_);
        oldSetBuilt_ = true;
    }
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
    for (Pair p : ended_) {
        if (!isLive(First(p)) || !isLive(Second(p))) continue;
        tell(First(p), Second(p), false);
        tell(Second(p), First(p), false);
    }
    for (Pair p : begun_) {
        tell(First(p), Second(p), true);
        tell(Second(p), First(p), true);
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
