/*
 * Walks a figure round two or three waypoints. Start puts it on startPoint; each Update that play
 * does not hold first picks a new target if the figure stands on a waypoint, then steps toward
 * nexPos. MoveTowards lands exactly on its target, which is what lets At, with its tiny tolerance,
 * recognise the waypoint on the next frame.
 */
#include "hazards/patrols.h"

#include <glm/geometric.hpp>

#include "engine/clock.h"
#include "hazards/play_clock.h"
#include "hazards/projectiles.h"
#include "shell/sound.h"

namespace {
constexpr float kAtSquared = 9.99999944e-11f;
constexpr float kSoundVolume = 0.5f;
}  // namespace

bool Patrol::At(const glm::vec3& position, const glm::vec3& point) {
    const glm::vec3 d = position - point;
    return glm::dot(d, d) < kAtSquared;
}

void Patrol::Start() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponent<engine::SkeletonAnimation>();
    if (skeletonAnimation) skeletonAnimation->SetAnimation(IdleTrack(), "idle", true);
    if (Sound::instance) Sound::instance->Play(Sound::Others::boss2xuathien, kSoundVolume);
    gameObject().SetPosition(startPoint);
    curPos = startPoint;
    // Off every waypoint it has no target: it stays where it is.
    nexPos = startPoint;
}

void Patrol::Update() {
    if (PlayHeld(engine())) return;
    const glm::vec3 at = gameObject().Position();
    if (At(at, A)) {
        curPos = A;
        nexPos = B;
    } else if (At(at, B)) {
        curPos = B;
        nexPos = C ? *C : A;
    } else if (C && At(at, *C)) {
        curPos = *C;
        nexPos = A;
    }
    // Spares the step when the next waypoint coincides with the one just reached.
    if (At(at, nexPos)) return;
    gameObject().SetPosition(projectiles::MoveTowards(at, nexPos, speed * Time().deltaTime));
}
