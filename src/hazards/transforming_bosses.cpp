/*
 * Runs bosses that fire a round of shots from one waypoint and then move to the next. Start places
 * the boss, picks its first target and launches the class's own Cycle, which goes on while
 * TopOfCycle finds a linked manager whose lives are not below zero. Within a cycle contTime counts
 * the shots up to luotban; then the boss vanishes and reappears at currentPos, except in
 * VornAiCapdingang1, which glides there. currentPos is shared by all these steps, so
 * changeDirection has to set it before anything moves the boss. The lives belong to the manager,
 * and LinkedManager says which manager class that is.
 */
#include "hazards/transforming_bosses.h"

#include "chain/board.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "hazards/boss_manager.h"
#include "hazards/projectiles.h"

namespace {

using Others = Sound::Others;

// The level's manager of a class.
template <class Manager>
BossManagerCore* ManagerOf(const engine::Component& boss) {
    // Looked up on the boss's own board at each call and not stored; a null result ends the cycle
    // in TopOfCycle.
    return Board::Of(boss).Find<Manager>();
}

}  // namespace

// ---------------------------------------------------------------- the shared cycle

void TransformingBoss::Start() {
    TakeSkeleton();
    PlaceAt(startPos);
    Set(StartTrack(), "idle", true);
    // Has to follow PlaceAt, since the choice of the next waypoint starts from the boss's present
    // position.
    changeDirection();
    StartSequence(Cycle());
}

void TransformingBoss::changeDirection() {
    currentPos = ThreePoints() ? NextOfThree(Position(), waypoints, currentPos)
                               : NextOfTwo(Position(), waypoints, currentPos);
}

// Asked once per round, not per shot. Lives of 0 still allow another round; only -1 or lower ends
// the sequence. The beaten boss is not destroyed here but moved to depth 2 at the same x and y.
bool TransformingBoss::TopOfCycle() {
    const BossManagerCore* manager = LinkedManager();
    if (!manager) return false;
    if (manager->lives >= 0) return true;
    glm::vec3 behind = Position();
    behind.z = 2.0f;
    PlaceAt(behind);
    engine::Log("die");
    return false;
}

// Hides the canvas at once but leaves the boss where it is. The cycles undo this in two steps,
// ShowAgainAt for the body and, after a further wait, ShowCanvas.
void TransformingBoss::Vanish() {
    Set(1, "bienmat", false);
    if (canvasPrefab) canvasPrefab->SetActive(false);
    vanished_ = true;
}

// Moves first and animates second, so that "hienra" plays at the new place and not at the old one.
void TransformingBoss::ShowAgainAt(const glm::vec3& at) {
    PlaceAt(at);
    Set(1, "hienra", false);
    vanished_ = false;
}

void TransformingBoss::ShowCanvas() const {
    if (canvasPrefab) canvasPrefab->SetActive(true);
}

// With no cannon on the field, or one at exactly the same x, the answer is false and the side
// shooters use their right-hand shot.
bool TransformingBoss::LeftOfCannon() {
    const std::optional<glm::vec3> cannon = projectiles::CannonPosition(engine());
    return cannon && Position().x < cannon->x;
}

// ---------------------------------------------------------------- BossBienHinh

BossManagerCore* BossBienHinh::LinkedManager() const { return ManagerOf<BossManager2>(*this); }

engine::Sequence BossBienHinh::Cycle() {
    while (TopOfCycle()) {
        // With luotban at 3 the shots are fired at contTime 0, 1 and 2. At 0 the boss fires
        // nothing and only changes place.
        while (contTime < luotban) {
            Set(0, "idle", true);
            co_await Hold(SHOT_WAIT);
            Set(0, "shoot", false);
            Play(Others::Trungcannon);
            co_await Hold(AFTER_SHOT);
            contTime += 1.0f;
            Copy(ballPrefab, SHOT_OFFSET);
            Set(0, "idle", true);
        }
        changeDirection();
        Vanish();
        co_await Hold(AWAY);
        ShowAgainAt(currentPos);
        co_await Hold(AWAY);
        ShowCanvas();
        // Without this reset the shooting loop would be skipped in each later round.
        contTime = 0.0f;
    }
}

// ---------------------------------------------------------------- the middle shooters

BossManagerCore* BossBienHinhBanGiua::LinkedManager() const { return ManagerOf<BossManager2>(*this); }
BossManagerCore* BossBienHinhBanGiuaBossBang::LinkedManager() const { return ManagerOf<BossManager3>(*this); }
BossManagerCore* BossBienHinhBanGiuaBossBanhNo::LinkedManager() const { return ManagerOf<BossManager4>(*this); }

engine::Sequence BossBienHinhBanGiua::Cycle() {
    while (TopOfCycle()) {
        while (contTime < luotban) {
            // Idle and shooting use track 1 here, the same track as "bienmat" and "hienra",
            // whereas BossBienHinh keeps them on track 0.
            Set(1, "idle", true);
            co_await Hold(timeban);
            Set(1, "shoot", false);
            Play(Others::Trungcannon);
            co_await Hold(AFTER_SHOT);
            contTime += 1.0f;
            Copy(ballPrefab, SHOT_OFFSET);
            Set(1, "idle", true);
        }
        changeDirection();
        Vanish();
        // timeban also sets the time away and the pause before the canvas returns. With luotban at
        // 3, a round takes five times timeban plus three times AFTER_SHOT.
        co_await Hold(timeban);
        ShowAgainAt(currentPos);
        co_await Hold(timeban);
        ShowCanvas();
        contTime = 0.0f;
    }
}

// ---------------------------------------------------------------- the side shooters

BossManagerCore* BossBienHinh1::LinkedManager() const { return ManagerOf<BossManager2>(*this); }

engine::Sequence BossBienHinh1::Cycle() {
    while (TopOfCycle()) {
        while (contTime < luotban) {
            Set(0, "idle", true);
            co_await Hold(timeBan);
            contTime += 1.0f;
            // Decided once and kept across the wait, so the animation and the shot's starting side
            // agree even if the cannon crosses over in between.
            const bool left = LeftOfCannon();
            Set(1, left ? "shoott" : "shootp", false);
            Queue(1, "idle", true);
            Play(Others::bossbienhinhban);
            co_await Hold(AFTER_SHOT);
            Copy(ballBoss, left ? LEFT_OFFSET : RIGHT_OFFSET, SHOT_LIFETIME);
            Set(0, "idle", true);
        }
        Vanish();
        // May come before or after Vanish, which does not move the boss, but must come before
        // ShowAgainAt reads currentPos.
        changeDirection();
        co_await Hold(timeBan);
        ShowAgainAt(currentPos);
        co_await Hold(REAPPEAR);
        ShowCanvas();
        contTime = 0.0f;
    }
}

BossManagerCore* BossBienHinhSkull::LinkedManager() const { return ManagerOf<BossManager2>(*this); }

engine::Sequence BossBienHinhSkull::Cycle() {
    while (TopOfCycle()) {
        while (contTime < luotban) {
            Set(1, "idle", true);
            co_await Hold(timeBan);
            contTime += 1.0f;
            const bool left = LeftOfCannon();
            Set(1, left ? "shoott" : "shootp", false);
            Queue(1, "idle", true);
            Play(Others::bosstrum);
            co_await Hold(AFTER_SHOT);
            // Unlike BossBienHinh1, each side has its own projectile as well as its own offset.
            Copy(left ? ballBossTrai : ballBossPhai, left ? LEFT_OFFSET : RIGHT_OFFSET, SHOT_LIFETIME);
            Set(1, "idle", true);
        }
        Vanish();
        changeDirection();
        co_await Hold(timeBan);
        ShowAgainAt(currentPos);
        Set(1, "idle", true);
        co_await Hold(REAPPEAR);
        ShowCanvas();
        contTime = 0.0f;
    }
}

// ---------------------------------------------------------------- the laser bosses

BossManagerCore* VornAiCapBienHinh::LinkedManager() const { return ManagerOf<BossManager2>(*this); }

engine::Sequence VornAiCapBienHinh::Cycle() {
    while (TopOfCycle()) {
        while (contTime < luotban) {
            Set(0, "idle", true);
            co_await Hold(timeBan);
            contTime += 1.0f;
            // count is not reset with contTime, so the pattern runs on across rounds. With
            // maxcount and luotban both 2, the first round is two double shots and the second is a
            // laser followed by a double shot.
            if (count < maxcount) {
                Play(Others::bosstrum);
                Set(1, "shoott", false);
                Queue(1, "idle", true);
                co_await Hold(0.3);
                Copy(ballBossTrai, {-1.5f, 2.0f, -2.0f});
                co_await Hold(1.2);
                Set(1, "shootp", false);
                Queue(1, "idle", true);
                Copy(ballBossPhai, {1.5f, 2.0f, -5.0f});
                ++count;
                Set(0, "idle", true);
            } else {
                // Loops as the warning for CAUTION seconds, until "shoot" takes over the track.
                Set(1, "caution", true);
                co_await Hold(CAUTION);
                Set(1, "shoot", false);
                co_await Hold(0.3);
                Copy(BanBallLaser, {0.0f, 1.0f, -2.0f}, MUZZLE_LIFETIME);
                Copy(ballLaser, {0.0f, 1.1f, -2.0f});
                Play(Others::bosstrum);
                count = 0;
                co_await Hold(0.5);
                Set(0, "idle", true);
            }
        }
        Vanish();
        changeDirection();
        co_await Hold(timeBan);
        ShowAgainAt(currentPos);
        // Queued and not set, so the "hienra" that ShowAgainAt has just started on this track
        // plays out first.
        Queue(1, "idle", true);
        co_await Hold(REAPPEAR);
        ShowCanvas();
        contTime = 0.0f;
    }
}

BossManagerCore* VornAiCapdingang1::LinkedManager() const { return ManagerOf<BossManager>(*this); }

engine::Sequence VornAiCapdingang1::Cycle() {
    while (TopOfCycle()) {
        while (contTime < luotban) {
            Set(1, "idle", true);
            co_await Hold(timeBan);
            contTime += 1.0f;
            if (count < maxcount) {
                Play(Others::bosstrum);
                Set(1, "shoot", false);
                Queue(1, "idle", true);
                // The second shot follows 0.4 seconds after the first, against 1.2 seconds in
                // VornAiCapBienHinh.
                co_await Hold(0.3);
                Copy(ballBossTrai, {0.0f, 0.0f, -2.0f});
                co_await Hold(0.4);
                Set(1, "shoot", false);
                Queue(1, "idle", true);
                Copy(ballBossPhai, {0.0f, 0.0f, -5.0f});
                ++count;
            } else {
                Set(1, "caution", true);
                co_await Hold(CAUTION);
                Set(1, "shoot", false);
                Queue(1, "idle", true);
                co_await Hold(0.3);
                engine::Ref<engine::GameObject> muzzle = Copy(BanBallLaser, {0.0f, 0.0f, -2.0f});
                Copy(ballLaser, {0.0f, 0.0f, -2.0f});
                Play(Others::bosstrum);
                co_await Hold(0.5);
                Set(1, "shoot", false);
                Queue(1, "idle", true);
                co_await Hold(0.3);
                Copy(BanBallLaser, {0.0f, 0.0f, -2.0f});
                Copy(ballLaser, {0.0f, 0.0f, -2.0f});
                if (muzzle) engine().Destroy(*muzzle, MUZZLE_LIFETIME);
                count = 0;
                co_await Hold(0.5);
            }
            Set(0, "idle", true);
        }
        contTime = 0.0f;
        // The glide: no vanishing, the bar goes along.
        while (!AtPoint(Position(), currentPos)) {
            StepToward(currentPos, speed);
            // Hands control back between steps; without it the whole glide would happen within one
            // frame.
            co_await Hold(0.01);
        }
        // Chosen only on arrival, so the next target is worked out from the waypoint just reached.
        // The first glide uses the target picked in Start.
        changeDirection();
    }
}
