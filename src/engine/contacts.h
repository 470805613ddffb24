// Trigger contacts in the x-y plane (z only orders drawing) and physics bodies with a velocity.
// A contact begins in the first step two colliders overlap (distance <= sum of radii + kContactTolerance)
// and ends in the first step they no longer do; both sides are told, each with the other collider.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <utility>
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
    void MoveBodies(std::vector<PhysicsBody*>& bodies, float dt);
    // Finds this step's overlaps and sends begin/end to both sides.
    void Step();
    // The collider under a world point nearest the viewer (smallest z), or null.
    Collider* TopmostAt(glm::vec2 point) const;
    size_t ContactCount() const { return contacts_.size(); }
    size_t ColliderCount() const { return colliders_.size(); }

private:
    struct Proxy {
        Collider* collider;
        glm::vec2 center;
        glm::vec2 half;  // circle: (r, r)
        float radius;    // circle only
    };
    using Pair = std::pair<uint64_t, uint64_t>;  // collider serials, first < second
    void Gather();
    void FindOverlaps(std::vector<Pair>& out);
    static bool Overlap(const Proxy& a, const Proxy& b);
    Collider* BySerial(uint64_t serial) const;

    std::vector<Collider*> colliders_;  // in serial order
    uint64_t nextSerial_ = 1;
    std::vector<Proxy> proxies_;
    std::vector<Pair> contacts_;  // sorted
    std::vector<Pair> scratch_;
    std::vector<uint32_t> cellStart_, cellItems_;
    std::vector<uint32_t> proxyCellLo_;  // per proxy: packed cell ranges
    std::vector<int> ranges_;
};

}  // namespace engine
