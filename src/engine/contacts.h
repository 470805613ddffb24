// Trigger contacts in the x-y plane (z only orders drawing) and physics bodies with a velocity.
// A contact begins in the first step two colliders overlap (distance <= sum of radii + kContactTolerance)
// and ends in the first step they no longer do; both sides are told, each with the other collider.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/object.h"

namespace engine {

inline constexpr float kContactTolerance = 1e-4f;

class Collider : public Component {
public:
    enum class Shape { Circle, Box };
    glm::vec2 offset{0, 0};  // from the object's position, in its scaled local units

    explicit Collider(Shape shape) : shape_(shape) {}
    ~Collider() override;
    Shape shape() const { return shape_; }
    uint64_t serial() const { return serial_; }
    void Awake() override;

    // World-space centre, and the half extents (box) or radius (circle, in x).
    glm::vec2 WorldCenter() const;
    // Whether a world point lies inside.
    bool Contains(glm::vec2 point) const;

private:
    friend class ContactSystem;
    Shape shape_;
    uint64_t serial_ = 0;
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;
    CircleCollider() : Collider(Shape::Circle) {}
    explicit CircleCollider(float r) : Collider(Shape::Circle), radius(r) {}
    float WorldRadius() const;
};

class BoxCollider : public Collider {
public:
    glm::vec2 size{1, 1};
    BoxCollider() : Collider(Shape::Box) {}
    explicit BoxCollider(glm::vec2 s) : Collider(Shape::Box), size(s) {}
    glm::vec2 WorldHalfSize() const;
};

// Moves its object by `velocity` world units per second every step, before contacts are found.
class PhysicsBody : public Component {
public:
    glm::vec3 velocity{0, 0, 0};
    ~PhysicsBody() override;
    void Awake() override;

private:
    bool awake_ = false;
};

// Finds overlaps with a uniform grid over the colliders' bounds, so hundreds of colliders stay cheap.
class ContactSystem {
public:
    void Add(Collider& c);
    void Remove(Collider& c);
    // Skips the null entries (bodies gone since the list was compacted).
    void MoveBodies(const std::vector<PhysicsBody*>& bodies, float dt);
    // Finds this step's overlaps and sends begin/end to both sides.
    void Step();
    // The collider under a world point nearest the viewer (smallest z), or null.
    Collider* TopmostAt(glm::vec2 point) const;
    // As the last step found them (a collider removed since still counts in its pairs).
    size_t ContactCount() const { return contacts_.size(); }
    size_t ColliderCount() const { return colliders_.size() - holes_; }
    // Contacts that began / ended in the last step.
    size_t BegunCount() const { return begun_.size(); }
    size_t EndedCount() const { return ended_.size(); }

private:
    struct Proxy {
        glm::vec2 center;
        glm::vec2 half;  // circle: (r, r)
        float radius;    // circle only
        uint32_t serial;
        bool circle;
    };
    // Two collider serials packed as (smaller << 32) | larger, so pairs sort as plain integers.
    using Pair = uint64_t;
    static Pair MakePair(uint64_t a, uint64_t b) { return a < b ? (a << 32) | b : (b << 32) | a; }
    static uint64_t First(Pair p) { return p >> 32; }
    static uint64_t Second(Pair p) { return p & 0xffffffffULL; }
    // An open-addressing set of packed pairs (never 0), rebuilt every step.
    class PairSet {
    public:
        void Build(const std::vector<uint64_t>& pairs) {
            size_t cap = 16;
            shift_ = 60;
            while (cap < pairs.size() * 2) {
                cap <<= 1;
                --shift_;
            }
            table_.assign(cap, 0);
            mask_ = cap - 1;
            for (uint64_t p : pairs) Insert(p);
        }
        bool Contains(uint64_t p) const {
            for (size_t i = Hash(p) & mask_;; i = (i + 1) & mask_) {
                if (table_[i] == p) return true;
                if (table_[i] == 0) return false;
            }
        }

    private:
        // Fibonacci hashing: the top bits of the product depend on both halves of the pair.
        size_t Hash(uint64_t p) const { return static_cast<size_t>((p * 0x9e3779b97f4a7c15ULL) >> shift_); }
        void Insert(uint64_t p) {
            size_t i = Hash(p) & mask_;
            while (table_[i] != 0 && table_[i] != p) i = (i + 1) & mask_;
            table_[i] = p;
        }
        std::vector<uint64_t> table_;
        size_t mask_ = 0;
        int shift_ = 60;
    };
    void Gather();
    void FindOverlaps(std::vector<Pair>& out);
    // Lays the small colliders out by grid cell into sorted_, and describes the occupied cells in cells_.
    void DenseCells(int nx, int ny, float cell, glm::vec2 lo);
    void SparseCells(float cell, glm::vec2 lo);
    static bool Overlap(const Proxy& a, const Proxy& b);
    Collider* BySerial(uint64_t serial) const;

    // In serial order, null where one was removed; serials_ beside it for the search, kept for the holes too.
    std::vector<Collider*> colliders_;
    std::vector<uint64_t> serials_;
    size_t holes_ = 0;
    uint64_t nextSerial_ = 1;
    std::vector<Proxy> proxies_;
    std::vector<Pair> contacts_;  // in the order they were found
    std::vector<Pair> scratch_, ended_, begun_;
    std::vector<Pair> candidates_;  // FindOverlaps' working list; it only grows
    std::vector<Proxy> sorted_;     // the small colliders in grid-cell order
    PairSet oldSet_, newSet_;
    bool oldSetBuilt_ = false;  // oldSet_ holds (at least) contacts_
    std::vector<uint32_t> small_, big_, cellOf_, cellStart_, cellItems_, cursor_;
    // An occupied grid cell: its place (row << 32 | column) and where its colliders start in sorted_.
    struct Cell {
        uint64_t key;
        uint32_t begin;
    };
    std::vector<Cell> cells_;  // in row-major order, then one past the last with begin = sorted_.size()
    std::vector<std::pair<uint64_t, uint32_t>> keyed_;  // SparseCells' working list
};

}  // namespace engine
