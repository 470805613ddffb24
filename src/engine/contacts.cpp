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
    serials_.push_back(c.serial_);
}

// The slot is left empty, and the list closed up once holes make up half of it. The contacts of the removed
// collider stay in the last step's list: the next step finds them ended and, the collider being gone, tells
// nobody.
void ContactSystem::Remove(Collider& c) {
    auto it = std::lower_bound(serials_.begin(), serials_.end(), c.serial_);
    const size_t i = static_cast<size_t>(it - serials_.begin());
    if (it != serials_.end() && *it == c.serial_ && colliders_[i] == &c) {
        colliders_[i] = nullptr;
        ++holes_;
    }
    c.serial_ = 0;
    if (holes_ * 2 <= colliders_.size()) return;
    size_t kept = 0;
    for (size_t k = 0; k < colliders_.size(); ++k) {
        if (!colliders_[k]) continue;
        colliders_[kept] = colliders_[k];
        serials_[kept] = serials_[k];
        ++kept;
    }
    colliders_.resize(kept);
    serials_.resize(kept);
    holes_ = 0;
}

Collider* ContactSystem::BySerial(uint64_t serial) const {
    auto it = std::lower_bound(serials_.begin(), serials_.end(), serial);
    return (it != serials_.end() && *it == serial) ? colliders_[static_cast<size_t>(it - serials_.begin())] : nullptr;
}

void ContactSystem::MoveBodies(const std::vector<PhysicsBody*>& bodies, float dt) {
    for (PhysicsBody* b : bodies) {
        if (!b || !b->IsActiveAndEnabled() || b->gameObject().IsDestroying()) continue;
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
        if (!c) continue;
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
//
// Cells are numbered row by row from the colliders' lower-left corner. A board that fits in a modest grid is
// laid out by counting (DenseCells); one spread so wide that its grid would hold far more cells than
// colliders, by sorting the occupied cells alone (SparseCells). Both give the same cells in the same order,
// so the pairs come out in the same order whichever is used, and the cost follows the colliders, never the
// board's extent.
void ContactSystem::FindOverlaps(std::vector<Pair>& out) {
    out.clear();
    const size_t n = proxies_.size();
    if (n < 2) return;
    constexpr float kCell = 0.6f;
    // Cell numbers stay well inside 32 bits however far apart the colliders are.
    constexpr float kMaxCellsPerAxis = 1 << 24;
    constexpr size_t kDenseCells = 4096;  // a dense grid of this many cells costs less than sorting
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
    const float cell = std::max({kCell, extent.x / kMaxCellsPerAxis, extent.y / kMaxCellsPerAxis});
    const int64_t nx = static_cast<int64_t>(extent.x / cell) + 1;
    const int64_t ny = static_cast<int64_t>(extent.y / cell) + 1;
    if (nx * ny <= static_cast<int64_t>(std::max(kDenseCells, 4 * small_.size())))
        DenseCells(static_cast<int>(nx), static_cast<int>(ny), cell, lo);
    else
        SparseCells(cell, lo);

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
    // The neighbours ahead of a cell are two runs of consecutive items: the rest of its own cell with the cell
    // to its right, and the three cells of the row above. The cells of the row above are found by a cursor
    // that only moves forward, as the cells are visited in order.
    auto keyOf = [](uint64_t x, uint64_t y) { return (y << 32) | x; };
    const size_t occupied = cells_.size() - 1;
    size_t up = 0;
    for (size_t k = 0; k < occupied; ++k) {
        const uint64_t x = cells_[k].key & 0xffffffffULL, y = cells_[k].key >> 32;
        const uint32_t b0 = cells_[k].begin, b1 = cells_[k + 1].begin;
        const uint32_t sideEnd = k + 1 < occupied && cells_[k + 1].key == keyOf(x + 1, y) ? cells_[k + 2].begin : b1;
        const uint64_t upFirst = keyOf(x > 0 ? x - 1 : 0, y + 1), upLast = keyOf(x + 1, y + 1);
        while (up < occupied && cells_[up].key < upFirst) ++up;
        size_t upStop = up;
        while (upStop < occupied && cells_[upStop].key <= upLast) ++upStop;
        const uint32_t upBegin = cells_[up].begin, upEnd = cells_[upStop].begin;
        for (uint32_t a = b0; a < b1; ++a) {
            const Proxy& pa = items[a];
            for (uint32_t b = a + 1; b < sideEnd; ++b) test(pa, items[b]);
            for (uint32_t b = upBegin; b < upEnd; ++b) test(pa, items[b]);
        }
    }
    for (size_t a = 0; a < big_.size(); ++a) {
        for (size_t b = a + 1; b < big_.size(); ++b) test(proxies_[big_[a]], proxies_[big_[b]]);
        for (uint32_t s : small_) test(proxies_[big_[a]], proxies_[s]);
    }
    out.assign(candidates, candidates + found);
}

void ContactSystem::DenseCells(int nx, int ny, float cell, glm::vec2 lo) {
    const size_t n = proxies_.size();
    cellOf_.resize(n);
    cellStart_.assign(static_cast<size_t>(nx) * static_cast<size_t>(ny) + 1, 0);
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
    cells_.clear();
    for (size_t c = 0; c + 1 < cellStart_.size(); ++c) {
        if (cellStart_[c] == cellStart_[c + 1]) continue;
        const uint64_t x = c % static_cast<size_t>(nx), y = c / static_cast<size_t>(nx);
        cells_.push_back({(y << 32) | x, cellStart_[c]});
    }
    cells_.push_back({~0ULL, static_cast<uint32_t>(sorted_.size())});
}

void ContactSystem::SparseCells(float cell, glm::vec2 lo) {
    keyed_.clear();
    for (uint32_t i : small_) {
        const glm::vec2 c = proxies_[i].center;
        const auto x = static_cast<uint64_t>(std::max((c.x - lo.x) / cell, 0.0f));
        const auto y = static_cast<uint64_t>(std::max((c.y - lo.y) / cell, 0.0f));
        keyed_.emplace_back((y << 32) | x, i);  // by cell, then in list order, as DenseCells lays them
    }
    std::sort(keyed_.begin(), keyed_.end());
    sorted_.resize(keyed_.size());
    cells_.clear();
    for (size_t k = 0; k < keyed_.size(); ++k) {
        sorted_[k] = proxies_[keyed_[k].second];
        if (k == 0 || keyed_[k].first != keyed_[k - 1].first) cells_.push_back({keyed_[k].first, static_cast<uint32_t>(k)});
    }
    cells_.push_back({~0ULL, static_cast<uint32_t>(sorted_.size())});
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
        if (!c || !c->IsActiveAndEnabled() || c->gameObject().IsDestroying() || !c->Contains(point)) continue;
        const float z = c->gameObject().Position().z;
        if (!best || z <= bestZ) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

}  // namespace engine
