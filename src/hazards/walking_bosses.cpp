/*
 * Runs a boss's walk, stop and fire loop as a sequence launched from Start. A pass steps toward
 * currentPos until it is reached, clears the walk clip, fires one copy and picks the next waypoint
 * from where the boss stands. Speed is zero during the shot and is put back before the next leg.
 */
#include "hazards/walking_bosses.h"

void WalkingBoss::Start() {
    TakeSkeleton();
    PlaceAt({currentPos.x, currentPos.y, 0.0f});
    Set(Track(), "idle", true);
    StartSequence(Walk());
}

// Called on every step, so the clip is set only when its track is empty.
void WalkingBoss::Walking(bool walking) {
    if (!walking) {
        Clear(WALK_TRACK);
    } else if (skeletonAnimation && skeletonAnimation->Current(WALK_TRACK).empty()) {
        Set(WALK_TRACK, "walk", true);
    }
}

engine::Sequence Move::Walk() {
    while (true) {
        while (!AtPoint(Position(), currentPos)) {
            Walking(true);
            StepToward(currentPos, speed);
            co_await Hold(0.01);
        }
        Walking(false);
        const float walking = speed;
        speed = 0.0f;
        Set(1, "shoot", false);
        Play(Sound::Others::Trungcannon);
        co_await Hold(BEFORE_SHOT);
        Copy(ballPrefab, SHOT_OFFSET);
        co_await Hold(AFTER_SHOT);
        Set(1, "idle", true);
        speed = walking;
        currentPos = NextOfThree(Position(), waypoints, currentPos);
    }
}

engine::Sequence Move3::Walk() {
    while (true) {
        while (!AtPoint(Position(), currentPos)) {
            Walking(true);
            StepToward(currentPos, speed);
            co_await Hold(0.01);
        }
        Walking(false);
        const float walking = speed;
        speed = 0.0f;
        // Same track as Track() returns, so the shot replaces the idle clip that Start set.
        Set(0, "shoot", false);
        Play(Sound::Others::trungboss2);
        co_await Hold(BEFORE_DROP);
        Copy(icePrefab, glm::vec3(0.0f));
        Set(0, "idle", true);
        co_await Hold(contTime);
        speed = walking;
        currentPos = NextOfTwo(Position(), waypoints, currentPos);
    }
}
