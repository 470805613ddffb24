// What bosses throw at the cannon. Each flies toward the cannon's touch surface (or, for the chain kunai,
// toward a chain ball), removes itself when it arrives, touches the cannon or leaves its area, and shows its
// hit effect `CryEmo` where it struck. The cannon's reaction is read from the projectile's tag, not decided
// here.
#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/object.h"

namespace engine {
class Collider;
class PhysicsBody;
}  // namespace engine

class Board;

namespace projectiles {

// The position of the cannon's touch surface, if the scene has a cannon.
std::optional<glm::vec3> CannonPosition(engine::Engine& engine);
// One step toward `target` by at most `maxStep`, landing on it when it is closer than that.
glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& target, float maxStep);
// The flight speed of the boss's straight and curving shots (HienBoss2Tay); 0 in a scene without one.
float SharedSpeed(const Board& board);

}  // namespace projectiles

class Projectile : public engine::Component {
public:
    using Effect = std::function<engine::GameObject&(engine::Engine&)>;
    Effect CryEmo;  // the hit effect (empty: none)

protected:
    void RemoveSelf();
    bool Removed() const { return gameObject().IsDestroying(); }
    void ShowHitEffect(const glm::vec3& at, float seconds);
    void TurnAboutZ(float degrees);
    static bool IsCannon(const engine::Collider& other);
};

// The straight seekers: toward where the cannon was when they started, at a fixed speed.
class Ball : public Projectile {
public:
    float x = 0.0f, y = 0.0f;  // the target
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    virtual float Speed() const { return SPEED; }
    virtual bool Arrived(float currentY) const { return currentY <= y; }
    virtual bool Turns() const { return true; }
    virtual bool Logs() const { return true; }

public:
    static constexpr float SPEED = 3.0f;
    static constexpr float EFFECT_TIME = 2.0f;
};

class BallSprite : public Ball {
public:
    static constexpr float SPEED = 2.0f;

protected:
    float Speed() const override { return SPEED; }
    bool Arrived(float currentY) const override { return currentY == y; }
    bool Logs() const override { return false; }
};

class BallLaser : public Ball {
public:
    static constexpr float SPEED = 12.0f;

protected:
    float Speed() const override { return SPEED; }
    bool Turns() const override { return false; }
    bool Logs() const override { return false; }
};

// Toward where the cannon was at the start, at the shared speed; the hit effect goes where the cannon is now
// (Ball1) or where it was aimed (Ball2).
class Ball1 : public Projectile {
public:
    float x = 0.0f, y = 0.0f, z = 0.0f;  // the target
    float u = 0.0f, v = 0.0f;            // the cannon's position in the last frame
    static constexpr float EFFECT_TIME = 2.0f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    virtual bool Arrived(float currentY) const { return currentY == y; }
    virtual glm::vec3 EffectPlace() const { return {u, v, -1.0f}; }
};

class Ball2 : public Ball1 {
protected:
    bool Arrived(float currentY) const override { return currentY <= y; }
    glm::vec3 EffectPlace() const override { return {x, y, -1.0f}; }
};

// A curving shot: its aim point drifts sideways by 0.05 a frame, one way above the turning height `k`
// (half-way between where it was thrown and the cannon) and back below it.
class BallParabol : public Projectile {
public:
    float x = 0.0f, y = 0.0f, z = 0.0f;  // the target
    float i = 0.0f;                      // sideways drift of the aim point
    float k = 0.0f;                      // turning height
    static constexpr float DRIFT = 0.05f;
    static constexpr float LEFT_EDGE = -5.0f;
    static constexpr float EFFECT_TIME = 1.0f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    // +1: drifts left above the turning height (Phai), -1: right (Trai).
    virtual float Side() const = 0;
};

class BallParabolPhai : public BallParabol {
protected:
    float Side() const override { return 1.0f; }
};

class BallParabolTrai : public BallParabol {
protected:
    float Side() const override { return -1.0f; }
};

// A homing missile: launched in a random spread, it turns toward its target ever faster and flies forward.
class HomingProjectile : public Projectile {
public:
    glm::vec3 TargetPosition{0.0f};
    float DampingStart = 1.0f;  // turning rate, grows
    float DampingSpeed = 1.0f;  // growth of the turning rate per second
    float Speed = 3.0f;
    glm::vec3 SpreadMin{0.0f}, SpreadMax{0.0f};
    engine::Ref<engine::PhysicsBody> rigidBody;

    void Update() override;

protected:
    // Turns the object's forward axis to the spread direction; the factors weigh forward, right and up.
    void Launch(const glm::vec3& factors);
    void Steer();
};

// Aimed at the cannon.
class BallSkull : public HomingProjectile {
public:
    float x = 0.0f, y = 0.0f, z = 0.0f;
    static constexpr float EFFECT_TIME = 2.0f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    virtual glm::vec3 SpreadFactors() const = 0;
    virtual float ArrivalMargin() const { return 0.0f; }
    virtual void LogFlight() const {}
    virtual bool LogsHit() const { return true; }
};

class BallSkullPhai : public BallSkull {
protected:
    glm::vec3 SpreadFactors() const override { return {0.01f, 0.01f, -0.01f}; }
};

class BallSkullTrai : public BallSkull {
protected:
    glm::vec3 SpreadFactors() const override { return {-0.01f, -0.01f, -0.01f}; }
};

class BallBossKunai : public BallSkull {
protected:
    glm::vec3 SpreadFactors() const override { return {-0.01f, -0.01f, -0.01f}; }
    float ArrivalMargin() const override { return 0.1f; }
    void LogFlight() const override;
    bool LogsHit() const override { return false; }
};

// Aimed at a ball of a chain: removes itself on touching a ball (whose reaction its tag decides) or when it
// leaves the board. With no ball on the paths it has no target and removes itself at once.
class BallBossKunai1 : public HomingProjectile {
public:
    static constexpr float BOUND_X = 3.0f;
    static constexpr float BOUND_Y = 4.0f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Ball j of every chain in turn, for j = 0 ... m - 1 (m: the first chain's count, or the larger of the
    // first two chains' counts).
    static std::vector<glm::vec3> Candidates(const std::vector<std::vector<glm::vec3>>& chains);
    // The candidate aimed at for the draw r (0 ... 9) and the pick (0 ... 1 for the pair 4/5, or an index
    // below the count - 1 otherwise); -1 with no candidate.
    static int Choose(size_t count, int r, int pick);
};

// A bomb that hangs still for 2.2 s after it is made, then falls along its own down axis at 10 units/s.
class MoveDown : public engine::Component {
public:
    float x = 0.0f, y = 0.0f, z = 0.0f;  // the cannon position at creation
    static constexpr float HANG_TIME = 2.2f;
    static constexpr float FALL_SPEED = 10.0f;
    static constexpr float EFFECT_TIME = 1.0f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// Keeps `fire` at the cannon's height.
class Fireer : public engine::Component {
public:
    engine::Ref<engine::GameObject> fire;
    void Update() override;
};
