// The gunners' sequences, each as its rhythm reads: animation, wait, copy, sound, removal, wait.
#include "hazards/gunners.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <string>

#include "chain/board.h"
#include "chain/sphere.h"
#include "engine/clock.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "hazards/gunner_obstacles.h"
#include "hazards/patrols.h"
#include "hazards/play_clock.h"
#include "hazards/projectiles.h"
#include "shell/timer.h"

namespace {

// The spawners the middle gunners take their time from (one read each, for the board to answer later).
const ConChanHienRa* PopUpSpawner(const engine::Component& c) { return Board::Of(c).Find<ConChanHienRa>(); }
const HienThiConChanVornDiNgang* SidewaysSpawner(const engine::Component& c) {
    return Board::Of(c).Find<HienThiConChanVornDiNgang>();
}

}  // namespace

// ---------------------------------------------------------------- common

void Gunner::Start() {
    // A skeleton set beforehand is kept. If the object has none either, `boss` stays empty, so
    // each later use of it is guarded.
    if (!boss) boss = gameObject().GetComponent<engine::SkeletonAnimation>();
    StartSequence(BanSung());
}

// The comparison is strict, and a missing cannon also gives false, so a side shooter then takes
// its right-hand animation and offset.
bool Gunner::LeftOfCannon() const {
    const float x = boss ? boss->gameObject().Position().x : gameObject().Position().x;
    const std::optional<glm::vec3> cannon = projectiles::CannonPosition(engine());
    return cannon && x < cannon->x;
}

// The offset is added along the world axes and does not turn with the gunner. An empty template
// gives an empty Ref, which RemoveLater accepts, so the sequences need no check of their own.
engine::Ref<engine::GameObject> Gunner::Copy(const Maker& make, glm::vec3 offset) {
    if (!make) return {};
    engine::GameObject& copy = make(engine());
    copy.SetPosition(gameObject().Position() + offset);
    copy.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // A copy that never meets its own removal (a homing shot circling the cannon, a bomb falling past it)
    // would stay for the rest of the level: it goes after LIFETIME at the latest.
    engine().Destroy(copy, LIFETIME);
    return engine::Ref<engine::GameObject>(copy);
}

// The seconds count from this call, not from when the copy was made, so a shot handed over late in
// a volley lives longer than REMOVE_AFTER.
void Gunner::RemoveLater(const engine::Ref<engine::GameObject>& copy, float seconds) {
    // A copy may have gone by itself already (a shot that reached the cannon).
    if (copy) engine().Destroy(*copy, seconds);
}

// SetAnimation replaces what the track is playing, while AddAnimation queues behind it. In the
// other order the shot would wipe out the queued "idle".
void Gunner::ShotAnimation() {
    if (!boss) return;
    boss->SetAnimation(TRACK, "shoot", false);
    boss->AddAnimation(TRACK, "idle", true, 0.0f);
}

// The side is worked out even without a skeleton, because the caller picks its offset or template
// by it. Callers keep the result across their wait, so the shot matches the animation even if the
// gunner has since crossed the cannon.
bool Gunner::SideShot() {
    const bool left = LeftOfCannon();
    if (boss) {
        boss->SetAnimation(TRACK, left ? "shoott" : "shootp", false);
        boss->AddAnimation(TRACK, "idle", true, 0.0f);
    }
    return left;
}

void Gunner::Play(Sound::Others effect) const {
    if (Sound::instance) Sound::instance->Play(effect, SOUND_VOLUME);
}

engine::WaitUntil Gunner::Wait(double seconds) const { return WaitInPlay(*this, seconds); }

// ---------------------------------------------------------------- single and side shooters

void Ban::Start() {
    if (canvasPrefab) canvasPrefab->SetActive(true);
    Gunner::Start();
}

// The returned Ref is dropped, so LIFETIME is the only removal set here. With `distance` 3 and
// nothing holding the play, a shot leaves every 0.5 + 3 = 3.5 s.
engine::Sequence Ban::BanSung() {
    for (;;) {
        ShotAnimation();
        co_await Wait(0.5);
        Copy(ballBoss, {-0.6f, -0.5f, -5.0f});
        co_await Wait(distance);
    }
}

engine::Sequence Ban1::BanSung() {
    for (;;) {
        const bool left = SideShot();
        co_await Wait(0.5);
        const engine::Ref<engine::GameObject> shot = Copy(ballBoss, left ? glm::vec3(-0.6f, -0.3f, -5.0f) : glm::vec3(0.5f, -0.3f, -5.0f));
        Play(Sound::Others::bossbienhinhban);
        RemoveLater(shot);
        co_await Wait(distance);
    }
}

engine::Sequence BanThuong::BanSung() {
    for (;;) {
        const bool left = SideShot();
        co_await Wait(0.5);
        // Each side has its own template as well as its own offset. If the chosen template is
        // empty, the sounds still play and the rhythm goes on.
        const engine::Ref<engine::GameObject> shot =
            left ? Copy(ballBossTrai, {-0.6f, -0.5f, -2.0f}) : Copy(ballBossPhai, {0.5f, -0.5f, -2.0f});
        Play(Sound::Others::Trungcannon);
        Play(Sound::Others::bosstrum);
        RemoveLater(shot);
        co_await Wait(distance);
    }
}

engine::Sequence BanSkull::BanSung() {
    for (;;) {
        const bool left = SideShot();
        co_await Wait(0.3);
        const engine::Ref<engine::GameObject> shot =
            left ? Copy(ballBossTrai, {-1.0f, 1.1f, -2.0f}) : Copy(ballBossPhai, {1.0f, 1.1f, -2.0f});
        Play(Sound::Others::bosstrum);
        RemoveLater(shot);
        co_await Wait(distance);
    }
}

engine::Sequence SpriteBan::BanSung() {
    for (;;) {
        co_await Wait(FIRST_WAIT);
        Copy(ballBoss, {-0.1f, -0.1f, 0.0f});
        co_await Wait(AFTER_WAIT);
    }
}

// ---------------------------------------------------------------- volley-and-laser shooters

MoveLaser* LaserGunner::Patrol() const {
    // A gunner riding its own patrol drives that one, so two laser gunners on a board keep to their own walks.
    if (MoveLaser* own = gameObject().GetComponent<MoveLaser>()) return own;
    // This can be null, so the sequences test Patrol() before they start a laser.
    return Board::Of(*this).Find<MoveLaser>();
}

// Needs a patrol: `walk` is used unchecked. The old speed must be saved before it is overwritten,
// or FireLaser would later give back the attack speed and the patrol would keep it.
void LaserGunner::Caution(float patrolSpeed) {
    MoveLaser* walk = Patrol();
    temp = walk->speed;
    walk->speed = patrolSpeed;
    if (boss) boss->SetAnimation(TRACK, "caution", true);
}

void LaserGunner::LaserPose() {
    // No "idle" is queued here; the timer set in FireLaser adds it, so the pose and the patrol's
    // speed end together.
    if (boss) boss->SetAnimation(TRACK, "shoot", false);
}

// The muzzle copy goes after MUZZLE_TIME, while the laser itself is left to LIFETIME at the
// latest. Resetting `count` is what sends the caller's loop back to volleys.
void LaserGunner::FireLaser(glm::vec3 offset, bool sound) {
    RemoveLater(Copy(BanBallLaser, offset), MUZZLE_TIME);
    Copy(ballLaser, offset);
    if (sound) Play(Sound::Others::bosstrum);
    count = 0;
    // The callback runs later, so it holds Refs it can test, in case the patrol or the skeleton
    // has gone by then. The speed is captured by value, so a later change of `temp` cannot alter
    // what this laser gives back.
    const engine::Ref<MoveLaser> walk(Patrol());
    const engine::Ref<engine::SkeletonAnimation> skeleton = boss;
    const float saved = temp;
    Timer::Schedule(*this, RESTORE_DELAY, [walk, skeleton, saved] {
        if (walk) walk->speed = saved;
        if (skeleton) skeleton->AddAnimation(TRACK, "idle", true, 0.0f);
    });
}

// Both removals count from here. In BanOTren3 the first shot is already 1.2 s old at this point,
// so it lasts about 6.2 s and the second 5 s, both within LIFETIME.
void LaserGunner::EndVolley(const engine::Ref<engine::GameObject>& first, const engine::Ref<engine::GameObject>& second) {
    Play(Sound::Others::bosstrum);
    RemoveLater(first);
    Play(Sound::Others::bosstrum);
    RemoveLater(second);
    ++count;
}

engine::Sequence BanOTren3::BanSung() {
    for (;;) {
        // With `maxcount` 2, volleys run at count 0 and 1; at 2 the test fails and the laser
        // follows, setting the count back to 0. A volley round takes 0.3 + 1.2 + 2 + 2 = 5.5 s at
        // the default `distance`.
        if (count < maxcount) {
            ShotAnimation();
            co_await Wait(0.3);
            const engine::Ref<engine::GameObject> first = Copy(ballBossTrai, LeftOffset());
            co_await Wait(1.2);
            ShotAnimation();
            // Unlike the first shot, the second leaves in the same step as its animation. The
            // offsets are virtual, so BanOTren4 reuses this whole sequence and only spreads the
            // two shots.
            EndVolley(first, Copy(ballBossPhai, RightOffset()));
            co_await Wait(distance);
            co_await Wait(distance);
            continue;
        }
        // Ends the sequence for good. The test stands directly before Caution with no wait
        // between, so the patrol found here is still there when Caution uses it.
        if (!Patrol()) co_return;
        Caution(PATROL_SPEED);
        co_await Wait(CAUTION_TIME);
        LaserPose();
        co_await Wait(SHOT_DELAY);
        FireLaser({0.0f, 0.0f, 0.0f}, false);
        co_await Wait(AFTER_LASER);
        co_await Wait(distance);
    }
}

engine::Sequence BanOTren2::BanSung() {
    const glm::vec3 offset{0.0f, 0.0f, -2.0f};
    for (;;) {
        // Same scheme as BanOTren3, but the waits and the volley limit are fields, both shots
        // share one offset, and the laser plays its sound.
        if (count < Thoigianchodenbandanvip) {
            ShotAnimation();
            co_await Wait(Thoigianbanphat1);
            const engine::Ref<engine::GameObject> first = Copy(ballBossTrai, offset);
            co_await Wait(Thoigianbanphat2);
            ShotAnimation();
            EndVolley(first, Copy(ballBossPhai, offset));
            co_await Wait(Thoigianchodebanluot2);
            co_await Wait(Thoigianchodebanluot2);
            continue;
        }
        if (!Patrol()) co_return;
        Caution(PATROL_SPEED);
        co_await Wait(CAUTION_TIME);
        LaserPose();
        co_await Wait(SHOT_DELAY);
        FireLaser(offset, true);
        co_await Wait(AFTER_LASER);
        co_await Wait(Thoigianchodebanluot2);
    }
}

engine::Sequence bannhieuphat::BanSung() {
    const glm::vec3 offset{0.0f, 0.0f, -2.0f};
    for (;;) {
        if (count < Thoigianchodenbandanvip) {
            ShotAnimation();
            co_await Wait(Thoigianbanphat1);
            const engine::Ref<engine::GameObject> first = Copy(ball1phat, offset);
            co_await Wait(Thoigianbanphat2);
            ShotAnimation();
            const engine::Ref<engine::GameObject> second = Copy(ball2phat, offset);
            co_await Wait(Thoigianbanphat3);
            ShotAnimation();
            const engine::Ref<engine::GameObject> third = Copy(ball3phat, offset);
            co_await Wait(Thoigianbanphat4);
            ShotAnimation();
            Copy(ball4phat, offset);  // the fourth is left to its own removal
            // EndVolley takes just two copies, so its steps are repeated here for three. The
            // pointers refer to locals of this sequence and are used before the next wait.
            for (const engine::Ref<engine::GameObject>* shot : {&first, &second, &third}) {
                Play(Sound::Others::bosstrum);
                RemoveLater(*shot);
            }
            // Four shots count as one volley. Without this the laser branch would not be reached.
            ++count;
            co_await Wait(Thoigianchodebanluot2);
            co_await Wait(Thoigianchodebanluot2);
            continue;
        }
        if (!Patrol()) co_return;
        Caution(BanOTren2::PATROL_SPEED);
        co_await Wait(CAUTION_TIME);
        LaserPose();
        co_await Wait(SHOT_DELAY);
        FireLaser(offset, true);
        co_await Wait(AFTER_LASER);
        co_await Wait(Thoigianchodebanluot2);
    }
}

// ---------------------------------------------------------------- middle shooters

void MiddleGunner::Fire(glm::vec3 offset) {
    // The copy is not kept for removal, so LIFETIME is its limit here.
    Copy(ballBoss, offset);
    Play(Sound::Others::Trungcannon);
}

namespace {

void StartIdle(Gunner& gunner) {
    if (gunner.boss) gunner.boss->SetAnimation(Gunner::TRACK, "idle", true);
}

}  // namespace

// Does not call Gunner::Start, because `distance` must be read from the spawner before the
// sequence takes its first wait. Without a spawner the gunner stays in "idle" and does not fire.
void BanOGIua::Start() {
    if (!boss) boss = gameObject().GetComponent<engine::SkeletonAnimation>();
    StartIdle(*this);
    const ConChanHienRa* spawner = PopUpSpawner(*this);
    if (!spawner) return;
    distance = spawner->distance;
    StartSequence(BanSung());
}

// `distance` is waited both before and after a shot. With 3 the first shot leaves at 3.4 s and the
// next ones 3 + 0.4 + 3 = 6.4 s apart.
engine::Sequence BanOGIua::BanSung() {
    for (;;) {
        co_await Wait(distance);
        ShotAnimation();
        co_await Wait(SHOT_DELAY);
        Fire({0.0f, 0.5f, 0.0f});
        co_await Wait(distance);
    }
}

void BanOGIua1::Start() {
    if (!boss) boss = gameObject().GetComponent<engine::SkeletonAnimation>();
    StartIdle(*this);
    const HienThiConChanVornDiNgang* spawner = SidewaysSpawner(*this);
    if (!spawner) return;
    distance = spawner->distance;
    StartSequence(BanSung());
}

engine::Sequence BanOGIua1::BanSung() {
    for (;;) {
        // Drawn anew each round, so the gap between shots varies: with `distance` 3 it lies
        // between 3.4 and 6.4 s.
        co_await Wait(Rand().Range(0.0f, distance));
        ShotAnimation();
        co_await Wait(SHOT_DELAY);
        Fire({0.0f, 0.0f, 0.0f});
        co_await Wait(distance);
    }
}

// Asks no spawner: `distance` is the gunner's own value, and the sequence starts in any case.
void ConBossBanOGiua::Start() {
    if (!boss) boss = gameObject().GetComponent<engine::SkeletonAnimation>();
    StartIdle(*this);
    StartSequence(BanSung());
}

engine::Sequence ConBossBanOGiua::BanSung() {
    for (;;) {
        co_await Wait(distance);
        ShotAnimation();
        co_await Wait(SHOT_DELAY);
        Fire({0.0f, 0.0f, -3.0f});
        co_await Wait(distance);
    }
}

void ConBossBanOGiuanhieuphat::Start() {
    if (!boss) boss = gameObject().GetComponent<engine::SkeletonAnimation>();
    StartIdle(*this);
    StartSequence(BanSung());
}

engine::Sequence ConBossBanOGiuanhieuphat::BanSung() {
    for (;;) {
        co_await Wait(distance);
        ShotAnimation();
        co_await Wait(Thoigianbanphat1);
        Copy(ball1phat, {0.0f, 0.0f, -3.0f});
        co_await Wait(Thoigianbanphat2);
        ShotAnimation();
        Copy(ball2phat, {0.0f, 0.0f, -2.0f});
        Play(Sound::Others::Trungcannon);
        co_await Wait(distance);
    }
}

// ---------------------------------------------------------------- the turret and its sensor

engine::Sequence QuaySung::Shoot(engine::Ref<engine::Component> host) {
    // The sequence belongs to the sensor, so the turret may go while the bullet flies. After the
    // first wait only locals are used, and the turret is reached through this Ref once it has been
    // tested.
    const engine::Ref<QuaySung> self(this);
    engine::Engine& e = host->engine();
    const glm::vec3 from = skeletonAnimation ? skeletonAnimation->gameObject().Position() : gameObject().Position();
    const glm::vec3 d = touchPoint - from;
    const float length = glm::length(d);
    // A touch point on top of the turret has no direction. Zero is used instead of dividing by
    // almost nothing, and the rotation below is then skipped.
    const glm::vec3 dir = length <= 0.00001f ? glm::vec3(0.0f) : d / length;
    // The turret's up axis is turned away from the target, so its underside faces it. With the
    // turret at the origin and the target at (0, -3, 0), `dir` is (0, -1, 0), this becomes (0, 1,
    // 0) and the turret stands unrotated.
    currentDirection = -dir;
    const glm::vec3 at = gameObject().Position();
    engine::Log("Tam (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + ")");
    if (glm::length(currentDirection) > 0.0f)
        gameObject().SetRotation(glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), currentDirection));
    if (skeletonAnimation) skeletonAnimation->SetAnimation(TRACK, "shoot", false);
    if (Sound::instance) Sound::instance->Play(Sound::Others::Bomtime, Gunner::SOUND_VOLUME);
    // Without a template the turret still turns, animates and sounds, but nothing flies.
    if (!bullet) co_return;
    const glm::vec3 muzzle = duoisung ? duoisung->Position() : gameObject().Position();
    engine::GameObject& made = bullet(e);
    made.SetPosition(muzzle + glm::vec3(0.0f, 0.0f, -4.0f));
    const engine::Ref<engine::GameObject> shot(made);
    // Target and speed are fixed at firing, so later changes to the turret do not bend or slow a
    // bullet already under way.
    const glm::vec3 target = touchPoint;
    const float pace = speed;
    for (;;) {
        // Tested after each wait, since the bullet may have been removed in the meantime.
        if (!shot) co_return;
        const glm::vec3 p = shot->Position();
        const glm::vec3 gap = p - target;
        // Squared distance against a squared limit, about 0.00001 units, so the bullet has to land
        // practically on the target to count as arrived.
        if (glm::dot(gap, gap) < 9.99999944e-11f) {
            e.Destroy(*shot);
            if (self && self->skeletonAnimation) self->skeletonAnimation->AddAnimation(TRACK, "idle", true, 0.0f);
            co_return;
        }
        // Speed times frame time: at 6 units per second and a 0.02 s frame the bullet advances
        // 0.12.
        shot->SetPosition(projectiles::MoveTowards(p, target, pace * e.Clock().deltaTime));
        // A plain engine wait, not the gunners' WaitInPlay.
        co_await engine::WaitSeconds{STEP};
    }
}

void VaChamBong::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (object.tag != "Sphere") return;
    const Sphere* ball = object.GetComponent<Sphere>();
    // Only a ball in the Moving state fires; one in another state passes through without effect.
    if (!ball || ball->status != Sphere::Status::Moving) return;
    using T = Sphere::Type;
    if (ball->type == T::Pusher || ball->type == T::Hidden || ball->type == T::Black) return;
    if (!sung) return;
    QuaySung* turret = sung->GetComponent<QuaySung>();
    if (!turret) return;
    // Counted after all the checks, so a touch with no turret to fire is left out of Fired().
    ++fired_;
    StartSequence(turret->Shoot(engine::Ref<engine::Component>(this)));
}
