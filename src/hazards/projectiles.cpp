// The projectiles' flights, removals and hit effects.
#include "hazards/projectiles.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "chain/template_names.h"
#include "engine/clock.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "hazards/boss_appearance.h"
#include "match/main_controller.h"
#include "shell/timer.h"
#include "shooter/ball_shooter.h"
#include "shooter/ui_event.h"

namespace projectiles {

// The shooter's touch surface comes first; the tag is the fallback when the board has no shooter
// or the shooter has no surface set.
std::optional<glm::vec3> CannonPosition(engine::Engine& engine) {
    BallShooter* shooter = Board::Of(engine).Find<BallShooter>();
    if (shooter && shooter->uiEvent) return shooter->uiEvent->gameObject().Position();
    if (engine::GameObject* cannon = engine.FindWithTag("Cannon")) return cannon->Position();
    return std::nullopt;
}

// From (0, 0, 0) to (3, 4, 0) with a step of 1 the distance is 5 and the result (0.6, 0.8, 0). The
// last step returns `target` itself, not a computed point, and the arrival tests that compare
// heights with == depend on that.
glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& target, float maxStep) {
    const glm::vec3 d = target - from;
    const float dist = glm::length(d);
    if (dist <= maxStep || dist == 0.0f) return target;
    return from + d / dist * maxStep;
}

// Callers ask again every frame, so a change of the boss's speed also reaches shots already in
// flight. At 0 their step is 0 and they stand still.
float SharedSpeed(const Board& board) {
    const HienBoss2Tay* boss = board.Find<HienBoss2Tay>();
    return boss ? boss->speed : 0.0f;
}

}  // namespace projectiles

namespace {

constexpr float kTurnDegreesPerSecond = 1.0f;

// A rotation whose forward (+z) axis points along `dir`.
glm::quat LookRotation(const glm::vec3& dir) {
    const float len = glm::length(dir);
    // Too short to have a heading, and dividing by it would give useless numbers, so the result is
    // no rotation.
    if (len < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 f = dir / len;
    // Up is the view axis unless the flight runs along it.
    const glm::vec3 up = std::abs(f.z) > 0.99f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(0.0f, 0.0f, -1.0f);
    // The left-handed form puts +z on `f`, the axis Steer flies along. An up vector parallel to
    // `f` would leave no sideways axis to build from, hence the choice above.
    return glm::quatLookAtLH(f, up);
}

}  // namespace

// ---------------------------------------------------------------- common

void Projectile::RemoveSelf() {
    // Arrival and a touch can both ask for removal; the check lets just the first through.
    if (!Removed()) engine().Destroy(gameObject());
}

// The effect is an object of its own with its own lifetime, so it stays visible after the
// projectile is gone.
void Projectile::ShowHitEffect(const glm::vec3& at, float seconds) {
    if (!CryEmo) return;
    engine::GameObject& made = CryEmo(engine());
    made.SetPosition(at);
    made.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    engine().Destroy(made, seconds);
}

void Projectile::TurnAboutZ(float degrees) {
    // Multiplying on the right turns about the object's own z axis, not its parent's.
    gameObject().localRotation =
        gameObject().localRotation * glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

bool Projectile::IsCannon(const engine::Collider& other) { return other.gameObject().tag == "Cannon"; }

// ---------------------------------------------------------------- straight seekers

void Ball::Start() {
    // With no cannon the target is the shot's own place, so the first Update finds it arrived and
    // removes it.
    const glm::vec3 cannon = projectiles::CannonPosition(engine()).value_or(gameObject().Position());
    x = cannon.x;
    y = cannon.y;
}

void Ball::Update() {
    if (Removed()) return;
    const float dt = Time().deltaTime;
    gameObject().SetPosition(projectiles::MoveTowards(gameObject().Position(), {x, y, 0.0f}, Speed() * dt));
    // Arrival looks at height alone. Ball and BallLaser accept anything at or below the target's
    // y, so they must start above the cannon: from lower down they would go in their first frame.
    if (Arrived(gameObject().Position().y)) {
        RemoveSelf();
        return;
    }
    if (Turns()) TurnAboutZ(kTurnDegreesPerSecond * dt);
}

void Ball::OnTriggerEnter(engine::Collider& other) {
    if (!IsCannon(other) || Removed()) return;
    // Shown at the aim point, not where the colliders met.
    ShowHitEffect({x, y, -1.0f}, EFFECT_TIME);
    if (Logs()) engine::Log("Va Cham voi Canon");
    RemoveSelf();
}

void Ball1::Start() {
    const glm::vec3 cannon = projectiles::CannonPosition(engine()).value_or(gameObject().Position());
    x = cannon.x;
    y = cannon.y;
    z = cannon.z;
    // Set here as well, so that a touch before the first Update already has a place for the
    // effect.
    u = cannon.x;
    v = cannon.y;
}

void Ball1::Update() {
    if (Removed()) return;
    const float dt = Time().deltaTime;
    // If the cannon can't be found, u and v keep the last place it was seen.
    if (const auto cannon = projectiles::CannonPosition(engine())) {
        u = cannon->x;
        v = cannon->y;
    }
    gameObject().SetPosition(
        projectiles::MoveTowards(gameObject().Position(), {x, y, z}, projectiles::SharedSpeed(Board::Of(*this)) * dt));
    if (Arrived(gameObject().Position().y)) {
        RemoveSelf();
        return;
    }
    TurnAboutZ(kTurnDegreesPerSecond * dt);
}

void Ball1::OnTriggerEnter(engine::Collider& other) {
    if (!IsCannon(other) || Removed()) return;
    ShowHitEffect(EffectPlace(), EFFECT_TIME);
    engine::Log("Va Cham voi Canon");
    RemoveSelf();
}

// ---------------------------------------------------------------- curving shots

void BallParabol::Start() {
    const glm::vec3 at = gameObject().Position();
    const glm::vec3 cannon = projectiles::CannonPosition(engine()).value_or(at);
    x = cannon.x;
    y = cannon.y;
    z = cannon.z;
    i = 0.0f;
    // Half-way between the thrower (where the shot starts) and the cannon.
    k = (cannon.y + at.y) / 2.0f;
}

void BallParabol::Update() {
    if (Removed()) return;
    const float dt = Time().deltaTime;
    const glm::vec3 at = gameObject().Position();
    // Counted in frames, not seconds. With Side() at 1, 20 frames above k move the aim point by
    // -1, and 20 frames below it bring the aim point back to 0.
    i += (at.y > k ? -DRIFT : DRIFT) * Side();
    const float speed = projectiles::SharedSpeed(Board::Of(*this));
    gameObject().SetPosition(projectiles::MoveTowards(at, {x + i, y, z}, speed * dt));
    const glm::vec3 now = gameObject().Position();
    // The exact match holds once MoveTowards has landed on the target. The edge test removes a
    // shot that drifts out on the left before that.
    if (now.y == y || now.x < LEFT_EDGE) {
        RemoveSelf();
        return;
    }
    TurnAboutZ(kTurnDegreesPerSecond * dt);
}

void BallParabol::OnTriggerEnter(engine::Collider& other) {
    if (!IsCannon(other) || Removed()) return;
    ShowHitEffect({x, y, -1.0f}, EFFECT_TIME);
    RemoveSelf();
}

// ---------------------------------------------------------------- homing missiles

void HomingProjectile::Launch(const glm::vec3& factors) {
    engine::Random& rand = Rand();
    const float sx = rand.Range(SpreadMin.x, SpreadMax.x);
    const float sy = rand.Range(SpreadMin.y, SpreadMax.y);
    const float sz = rand.Range(SpreadMin.z, SpreadMax.z);
    const glm::quat q = gameObject().Rotation();
    const glm::vec3 forward = q * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 right = q * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 up = q * glm::vec3(0.0f, 1.0f, 0.0f);
    // LookRotation normalises this sum, so only the signs and proportions of the factors count:
    // 0.01 for all three gives the same heading as 1 would. A negative first factor with a
    // positive sz launches the missile backward.
    const glm::vec3 dir = factors.x * sz * forward + factors.y * sx * right + factors.z * sy * up;
    // A zero spread has no direction; the missile then keeps the rotation it was made with.
    if (glm::length(dir) > 1e-6f) gameObject().SetRotation(LookRotation(dir));
}

void HomingProjectile::Steer() {
    const float dt = Time().deltaTime;
    // Height comes from the position step below, so vertical speed gathered by the body is dropped
    // each frame.
    if (rigidBody) rigidBody->velocity = {rigidBody->velocity.x, 0.0f, rigidBody->velocity.z};
    DampingStart += DampingSpeed * dt;
    const glm::vec3 at = gameObject().Position();
    const glm::quat look = LookRotation(TargetPosition - at);
    // The share of the remaining turn made this frame. With the default rates and 0.02 s frames it
    // is about 0.02 at first and 0.04 after a second. The clamp stops slerp from turning past the
    // target.
    const float f = std::clamp(dt * DampingStart, 0.0f, 1.0f);
    gameObject().SetRotation(glm::normalize(glm::slerp(gameObject().Rotation(), look, f)));
    const glm::vec3 forward = gameObject().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    // Moves along the heading just set, so the turn already counts in this frame's step.
    gameObject().SetPosition(at + forward * Speed * dt);
}

void HomingProjectile::Update() { Steer(); }

void BallSkull::Start() {
    if (!rigidBody) rigidBody = GetComponent<engine::PhysicsBody>();
    const glm::vec3 cannon = projectiles::CannonPosition(engine()).value_or(gameObject().Position());
    TargetPosition = cannon;
    x = cannon.x;
    y = cannon.y;
    z = cannon.z;
    // Launch changes only the rotation. The missile sets off along the spread direction and Steer
    // bends it back toward TargetPosition.
    Launch(SpreadFactors());
}

void BallSkull::Update() {
    if (Removed()) return;
    Steer();
    LogFlight();
    // A homing flight may pass beside its target without landing on it, so height decides. With a
    // margin of 0.1 and a target at y = -4, the missile goes at -3.9 or lower.
    if (gameObject().Position().y <= y + ArrivalMargin()) RemoveSelf();
}

void BallSkull::OnTriggerEnter(engine::Collider& other) {
    if (!IsCannon(other) || Removed()) return;
    ShowHitEffect({x, y, -1.0f}, EFFECT_TIME);
    if (LogsHit()) engine::Log("Va Cham voi Canon");
    RemoveSelf();
}

void BallBossKunai::LogFlight() const {
    engine::Log(std::to_string(gameObject().Position().y));
    engine::Log("y=" + std::to_string(y));
}

// ---------------------------------------------------------------- the chain kunai

std::vector<glm::vec3> BallBossKunai1::Candidates(const std::vector<std::vector<glm::vec3>>& chains) {
    std::vector<glm::vec3> out;
    if (chains.empty()) return out;
    size_t m = chains[0].size();
    if (chains.size() > 1) m = std::max(m, chains[1].size());
    // Chains of 3 and 1 balls give a0, b0, a1, a2: balls with low indices come first, whichever
    // chain they are on, and a chain that has run out is skipped.
    for (size_t j = 0; j < m; ++j)
        for (const auto& chain : chains)
            if (chain.size() > j) out.push_back(chain[j]);
    return out;
}

int BallBossKunai1::Choose(size_t count, int r, int pick) {
    if (count == 0) return -1;
    // Draws 0 to 5, six in ten, aim at candidate 4 or 5 when there are at least six.
    if (r <= 5 && count >= 6) return pick == 0 ? 4 : 5;
    if (count == 2) return 0;
    // Otherwise the last candidate is left out unless it is the only one: with 7 candidates and r
    // = 8, the pick can be 0 to 5.
    const size_t kept = count > 1 ? count - 1 : count;
    return std::clamp(pick, 0, static_cast<int>(kept) - 1);
}

void BallBossKunai1::Start() {
    if (!rigidBody) rigidBody = GetComponent<engine::PhysicsBody>();
    std::vector<std::vector<glm::vec3>> chains;
    if (MainController* match = Board::Of(*this).Find<MainController>()) {
        for (const auto& controller : match->sphereControllers) {
            std::vector<glm::vec3>& positions = chains.emplace_back();
            // The empty entry added above stays for a missing controller, so the first two places
            // that Candidates measures still belong to the first two controllers.
            if (!controller) continue;
            for (const auto& ball : controller->spheres)
                if (ball) positions.push_back(ball->gameObject().Position());
        }
    }
    const std::vector<glm::vec3> candidates = Candidates(chains);
    engine::Random& rand = Rand();
    const int r = rand.RangeInclusive(0, 9);
    int pick = 0;
    // These branches must match those of Choose, which reads `pick` as one of a pair in the first
    // case and as an index in the second. One or two candidates need no draw and leave it at 0.
    if (r <= 5 && candidates.size() >= 6)
        pick = rand.RangeInclusive(0, 1);
    else if (candidates.size() > 2)
        pick = rand.Range(0, static_cast<int>(candidates.size()) - 1);
    const int chosen = Choose(candidates.size(), r, pick);
    if (chosen < 0) {
        engine().Destroy(gameObject());
        return;
    }
    // This is the place where the ball stood at launch; the kunai does not follow it as the chain
    // moves on.
    TargetPosition = candidates[static_cast<size_t>(chosen)];
    Launch({-0.01f, -0.01f, -0.01f});
}

void BallBossKunai1::Update() {
    if (gameObject().IsDestroying()) return;
    Steer();
    const glm::vec3 at = gameObject().Position();
    // Reaching TargetPosition does not end the flight, so a kunai that touches no ball flies on
    // until it crosses a bound.
    if (at.x >= BOUND_X || at.x <= -BOUND_X || at.y >= BOUND_Y || at.y <= -BOUND_Y) RemoveSelf();
}

void BallBossKunai1::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag == "Sphere") RemoveSelf();
}

// ---------------------------------------------------------------- the falling bomb and the flame

void MoveDown::Start() {
    // Used only to place the explosion; the fall itself follows the bomb's own down axis.
    const glm::vec3 cannon = projectiles::CannonPosition(engine()).value_or(gameObject().Position());
    x = cannon.x;
    y = cannon.y;
    z = cannon.z;
}

void MoveDown::Update() {
    const engine::Ref<engine::GameObject> self(gameObject());
    // Every frame queues one small step to run HANG_TIME later. Nothing moves for the first 2.2 s,
    // then the queued steps come due one after another and make a steady fall. The step uses the
    // deltaTime of the frame it runs in, 0.2 units at 0.02 s.
    Timer::Schedule(*this, HANG_TIME, [self] {
        // Steps are still queued when the bomb goes, so each must check that it is there before
        // moving it.
        if (!self || self->IsDestroying()) return;
        const float dt = self->engine().Clock().deltaTime;
        self->SetPosition(self->Position() + self->Rotation() * glm::vec3(0.0f, -1.0f, 0.0f) * (FALL_SPEED * dt));
    });
}

void MoveDown::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != "Cannon" || gameObject().IsDestroying()) return;
    engine::GameObject& made = engine::Templates().Get(templates::kBombExplosion).Make(engine());
    // The blast appears where the cannon stood when the bomb started, even if the cannon has moved
    // since.
    made.SetPosition({x, y, -2.0f});
    engine().Destroy(made, EFFECT_TIME);
    engine().Destroy(gameObject());
}

void Fireer::Update() {
    if (!fire) return;
    const auto cannon = projectiles::CannonPosition(engine());
    if (!cannon) return;
    const glm::vec3 at = fire->Position();
    // Only the height follows the cannon: x is kept, and z becomes 0 whenever the height is
    // corrected.
    if (at.y != cannon->y) fire->SetPosition({at.x, cannon->y, 0.0f});
}
