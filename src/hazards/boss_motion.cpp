/*
 * Gives moving bosses their shared tools: waypoint choice, stepping, animation and sound calls,
 * template copies and timed waits. Update runs a clock that advances only while the level plays,
 * and Hold builds its waits on that clock, so a pause stretches them. Update also works out the
 * velocity from the change in position since its last run.
 */
#include "hazards/boss_motion.h"

#include <glm/geometric.hpp>

#include "chain/board.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "hazards/projectiles.h"
#include "match/main_controller.h"

namespace {

// Compared with a squared length, so it stands for a distance of about 0.00001.
constexpr float kAtSquared = 9.99999944e-11f;
// A wait ends on the step whose clock reaches it; float sums of 1/60 fall a hair short.
constexpr double kWaitSlack = 1e-4;

}  // namespace

bool AtPoint(const glm::vec3& position, const glm::vec3& point) {
    const glm::vec3 d = position - point;
    return glm::dot(d, d) < kAtSquared;
}

glm::vec3 NextOfTwo(const glm::vec3& position, const BossWaypoints& w, const glm::vec3& current) {
    glm::vec3 next = current;
    if (AtPoint(position, w.B)) next = w.A;
    if (AtPoint(position, w.A)) next = w.B;
    return next;
}

glm::vec3 NextOfThree(const glm::vec3& position, const BossWaypoints& w, const glm::vec3& current) {
    glm::vec3 next = current;
    // With C the round is A, B, C, A; without it the boss goes back and forth between A and B.
    // Away from the points, current is kept.
    if (w.C) {
        if (AtPoint(position, w.B)) next = *w.C;
        if (AtPoint(position, *w.C)) next = w.A;
    } else if (AtPoint(position, w.B)) {
        next = w.A;
    }
    if (AtPoint(position, w.A)) next = w.B;
    return next;
}

glm::vec3 BossMotion::Position() const { return gameObject().Position(); }

void BossMotion::TakeSkeleton() { skeletonAnimation = GetComponent<engine::SkeletonAnimation>(); }

void BossMotion::PlaceAt(const glm::vec3& at) { gameObject().SetPosition(at); }

void BossMotion::Set(int track, const char* name, bool loop) {
    if (skeletonAnimation) skeletonAnimation->SetAnimation(track, name, loop);
}

void BossMotion::Queue(int track, const char* name, bool loop) {
    if (skeletonAnimation) skeletonAnimation->AddAnimation(track, name, loop);
}

void BossMotion::Clear(int track) {
    if (skeletonAnimation) skeletonAnimation->ClearTrack(track);
}

void BossMotion::Play(Sound::Others effect) const {
    if (Sound::instance) Sound::instance->Play(effect, SOUND_VOLUME);
}

engine::GameObject* BossMotion::Copy(const Template& made, const glm::vec3& offset, float removeAfter) {
    if (!made) return nullptr;
    engine::GameObject& copy = made(engine());
    copy.SetPosition(Position() + offset);
    copy.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // With 0 or less no removal is scheduled and the copy stays.
    if (removeAfter > 0.0f) engine().Destroy(copy, removeAfter);
    return &copy;
}

void BossMotion::StepToward(const glm::vec3& target, float speed) {
    PlaceAt(projectiles::MoveTowards(Position(), target, speed * Time().deltaTime));
}

bool BossMotion::LevelPlays() const {
    const Board& board = Board::Of(*this);
    const MainController* match = board.Find<MainController>();
    // A board without a MainController is not held back here; only the pause and the held clock
    // count then.
    if (match && match->status != MainController::Status::Playing) return false;
    return !board.gameState.pauseGame && !board.ClockHeld();
}

void BossMotion::Update() {
    const float dt = Time().deltaTime;
    if (LevelPlays()) playTime_ += dt;
    const glm::vec3 now = Position();
    // Zero on the first run, which has no earlier position, and when dt is 0, which would divide
    // by zero.
    velocity_ = lastPosition_ && dt > 0.0f ? (now - *lastPosition_) / dt : glm::vec3(0.0f);
    lastPosition_ = now;
}

engine::WaitUntil BossMotion::Hold(double seconds) {
    // A wait of 0.5 s begun at 2.0 ends once the clock reaches about 2.4999. The condition
    // captures this, so it must not be polled after the component is gone.
    const double until = playTime_ + seconds;
    return engine::WaitUntil{[this, until] { return playTime_ + kWaitSlack >= until; }};
}
