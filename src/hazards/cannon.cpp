// The cannon's start-up block and the components that keep its pictures in step with its animations.
#include "hazards/cannon.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "engine/clock.h"
#include "shell/sound.h"
#include "shell/timer.h"
#include "shooter/ball_shooter.h"

namespace {

// Passing position 0 to rfind tests only the start of the name, so "ban" matches whatever follows
// it.
bool StartsWith(const std::string& name, std::string_view prefix) { return name.rfind(prefix, 0) == 0; }

}  // namespace

// Keeps the shooter's normal tocBan in iSpeed before any hit can slow it, then blocks shooting for
// START_BLOCK_TIME. Without a shooter on the board there is no block and iSpeed keeps its default.
void Cannon::Start() {
    BallShooter* shooter = Board::Of(*this).Find<BallShooter>();
    if (!shooter) return;
    iSpeed = shooter->tocBan;
    shooter->canShoot = false;
    // The callback captures the board, not the shooter, and looks the shooter up again when it
    // fires, since the pointer found now may no longer be good after the wait.
    Timer::Schedule(*this, START_BLOCK_TIME, [&board = Board::Of(*this)] {
        if (BallShooter* shooter = board.Find<BallShooter>()) shooter->canShoot = true;
    });
}

// Tags are compared whole, so "Ball1" never matches the "Ball" entry. The pointer leads into the
// static table and stays valid.
const Cannon::Hit* Cannon::HitFor(std::string_view tag) {
    for (const Hit& hit : HITS)
        if (hit.tag == tag) return &hit;
    return nullptr;
}

void Cannon::OnTriggerEnter(engine::Collider& other) {
    if (const Hit* hit = HitFor(other.gameObject().tag)) TakeHit(*hit);
}

// Each hit runs its own timers: a later, shorter block can end an earlier, longer one (and the other way
// round), as the hits overlap.
void Cannon::TakeHit(const Hit& hit) {
    BallShooter* shooter = Board::Of(*this).Find<BallShooter>();
    if (!shooter) return;
    // Block and slow overlap: "Ball" stops shots for 1 s and slows for 2.5 s, leaving about 1.5 s
    // in which the cannon shoots at the slowed tocBan.
    if (hit.slowSeconds > 0.0f) shooter->tocBan = SLOW_SPEED;
    shooter->canShoot = false;
    if (engine::SkeletonAnimation* skeleton = shooter->skeletonAnimation.get()) {
        const int cannonLevel = CannonLevel(*this);
        skeleton->SetAnimation(BallShooter::ANIMATION_TRACK, CannonAnimationName(hit.animation, cannonLevel), false);
        // Queued behind the hit animation, so the looping idle takes the track over once the hit
        // has played.
        skeleton->AddAnimation(BallShooter::ANIMATION_TRACK, CannonAnimationName("idle", cannonLevel), true, 0.0f);
    }
    StartSequence(Delay2(hit.blockSeconds));
    if (hit.slowSeconds > 0.0f) StartSequence(Delay(hit.slowSeconds));
    if (Sound::instance) Sound::instance->Play(Sound::Others::cannonxuathien, HIT_VOLUME);
}

// Restores the value kept by Start, not the one before this hit. With overlapping hits, the
// earlier value could already be SLOW_SPEED and the cannon would stay slow.
engine::Sequence Cannon::Delay(float t) {
    co_await engine::WaitSeconds{t};
    if (BallShooter* shooter = Board::Of(*this).Find<BallShooter>()) shooter->tocBan = iSpeed;
}

engine::Sequence Cannon::Delay2(float t) {
    co_await engine::WaitSeconds{t};
    if (BallShooter* shooter = Board::Of(*this).Find<BallShooter>()) shooter->canShoot = true;
}

void MoveCannon::Start() {
    if (skeletonAnimation)
        skeletonAnimation->AddAnimation(BallShooter::ANIMATION_TRACK, CannonAnimationName("idle", CannonLevel(*this)),
                                        true, 0.0f);
}

void CsRotate::Update() {
    const float degrees = DEGREES_PER_SECOND * Time().deltaTime;
    // The small turn is multiplied on the right, so it applies in the object's own frame. At 0.02
    // s a frame it is 0.1 degrees.
    gameObject().localRotation =
        gameObject().localRotation * glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

// glm's quaternion takes w first, so this is the identity rotation.
void DontRotate::LateUpdate() { gameObject().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }

// The skeleton gets the same lengths LateUpdate divides by, so a recoil or shake ends together
// with its animation.
void CannonLook::AddDurations(engine::SkeletonAnimation& skeleton) {
    for (int level = 1; level <= LEVELS; ++level) {
        skeleton.durations[CannonAnimationName("ban", level)] = SHOT_TIME;
        skeleton.durations[CannonAnimationName("dongbang", level)] = HIT_TIME;
        skeleton.durations[CannonAnimationName("cantshoot", level)] = HIT_TIME;
        skeleton.durations[CannonAnimationName("idle", level)] = IDLE_TIME;
    }
}

// The rest place must be taken before LateUpdate first moves the barrel. Idle starts only on an
// empty track, so an animation already set there is kept.
void CannonLook::Start() {
    if (barrel) restPosition_ = barrel->localPosition;
    if (skeleton && skeleton->Current(BallShooter::ANIMATION_TRACK).empty())
        skeleton->SetAnimation(BallShooter::ANIMATION_TRACK, CannonAnimationName("idle", CannonLevel(*this)), true);
}

void CannonLook::LateUpdate() {
    if (!skeleton) return;
    const std::string& name = skeleton->Current(BallShooter::ANIMATION_TRACK);
    const float t = std::max(0.0f, skeleton->TrackTime(BallShooter::ANIMATION_TRACK));
    glm::vec3 offset{0.0f};
    engine::Color tint = engine::kWhite;
    if (StartsWith(name, "ban")) {
        // Kicks back fast and eases forward again over the shot.
        const float u = std::clamp(t / SHOT_TIME, 0.0f, 1.0f);
        // The square root puts the peak early: at a quarter of the shot (0.0625 s) the sine is 1
        // and the barrel is the full 0.14 back; at 0.25 s it is home again.
        offset.y = -RECOIL * std::sin(std::numbers::pi_v<float> * std::sqrt(u));
    } else if (StartsWith(name, "dongbang")) {
        tint = FROZEN;
    } else if (StartsWith(name, "cantshoot")) {
        tint = JAMMED;
        // The shake fades linearly: halfway through HIT_TIME its reach is 0.015, at the end zero.
        offset.x = 0.03f * std::sin(t * 70.0f) * (1.0f - std::clamp(t / HIT_TIME, 0.0f, 1.0f));
    } else {
        // Idle: a slow breath, so a waiting cannon does not look frozen.
        offset.y = 0.012f * std::sin(t * std::numbers::pi_v<float> * 2.0f / IDLE_TIME);
    }
    // Place and colour are set from scratch each frame, so offsets never add up and a tint goes
    // when its animation does.
    if (barrel) barrel->localPosition = restPosition_ + offset;
    if (barrelSprite) barrelSprite->color = tint;
    if (baseSprite) baseSprite->color = tint;
}
