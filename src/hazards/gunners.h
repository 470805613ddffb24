// Enemy gunners: figures that stay where the level puts them (or walk a patrol) and throw projectiles at the
// cannon on a fixed rhythm, each in one timed sequence `BanSung` started before its first frame, for as long as
// its object lives. Single and side shooters, volley-and-laser shooters (which drive their patrol's speed
// during a laser), middle shooters in step with an obstacle spawner, and the turret fired by a ball sensor.
//
// Tracks: the gunners play "idle", "shoot", "shoott" (to the left), "shootp" (to the right) and "caution" on
// track 1 of their skeleton; the turret plays on track 0. The rhythm waits only while the level plays: a
// dialog, a first-time card or the level's end holds it (a player reading a card is not shot at).
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <string_view>

#include "chain/board.h"
#include "engine/animation.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "shell/sound.h"

class MoveLaser;

// What the gunners share: their skeleton, copies of their templates at an offset, the shot animations and the
// side of the cannon they stand on.
class Gunner : public engine::Component {
public:
    using Maker = std::function<engine::GameObject&(engine::Engine&)>;  // a template (empty: none)

    engine::Ref<engine::SkeletonAnimation> boss;

    static constexpr int TRACK = 1;
    static constexpr float SOUND_VOLUME = 0.5f;
    static constexpr float REMOVE_AFTER = 5.0f;  // the copies a gunner removes itself go this long after
    static constexpr float LIFETIME = 12.0f;     // and every copy goes this long after at the latest

    void Start() override;
    // The class's name, as the level names its template.
    virtual std::string_view ClassName() const = 0;

    // Whether the skeleton stands left of the cannon's touch surface (exactly above it counts as right).
    bool LeftOfCannon() const;

protected:
    virtual engine::Sequence BanSung() = 0;

    // A copy of `make` at the gunner's position + offset, with no rotation; empty for an empty template. Held
    // across a wait as a Ref: the copy may remove itself meanwhile.
    engine::Ref<engine::GameObject> Copy(const Maker& make, glm::vec3 offset);
    void RemoveLater(const engine::Ref<engine::GameObject>& copy, float seconds = REMOVE_AFTER);
    // "shoot" on the track without looping, then "idle" looping.
    void ShotAnimation();
    // "shoott" (left of the cannon) or "shootp", then "idle" looping; true for the left.
    bool SideShot();
    void Play(Sound::Others effect) const;
    // Waits `seconds` of the level's play: time while a dialog, a card or the level's end holds it is not counted.
    engine::WaitUntil Wait(double seconds) const;
};

// ---------------------------------------------------------------- single and side shooters

class Ban : public Gunner {
public:
    Maker ballBoss;
    engine::Ref<engine::GameObject> canvasPrefab;  // shown when it starts
    float distance = 3.0f;
    std::string_view ClassName() const override { return "Ban"; }
    void Start() override;

protected:
    engine::Sequence BanSung() override;
};

class Ban1 : public Gunner {
public:
    Maker ballBoss;
    float distance = 3.0f;
    std::string_view ClassName() const override { return "Ban1"; }

protected:
    engine::Sequence BanSung() override;
};

// The side shooter; its skeleton's height also sets where the curving shots turn (BallParabol).
class BanThuong : public Gunner, public BoardPart<BanThuong> {
public:
    Maker ballBossTrai, ballBossPhai;
    float distance = 3.0f;
    std::string_view ClassName() const override { return "BanThuong"; }
    void Awake() override { JoinBoard(this); }

protected:
    engine::Sequence BanSung() override;
};

class BanSkull : public Gunner {
public:
    Maker ballBossTrai, ballBossPhai;
    float distance = 3.0f;
    std::string_view ClassName() const override { return "BanSkull"; }

protected:
    engine::Sequence BanSung() override;
};

// No skeleton: fires first 4 s after it starts, then every 11 s.
class SpriteBan : public Gunner {
public:
    Maker ballBoss;
    static constexpr float FIRST_WAIT = 4.0f;
    static constexpr float AFTER_WAIT = 7.0f;
    std::string_view ClassName() const override { return "SpriteBan"; }

protected:
    engine::Sequence BanSung() override;
};

// ---------------------------------------------------------------- volley-and-laser shooters

// The laser attack they share: the patrol's speed is saved in `temp`, set for the attack and given back 0.5 s
// after the laser leaves. Without a patrol on the board the gunner stops at its first laser.
class LaserGunner : public Gunner {
public:
    Maker ballLaser, BanBallLaser;
    int count = 0;    // volleys fired since the last laser
    float temp = 0;   // the patrol's speed before the laser

    static constexpr float CAUTION_TIME = 1.0f;
    static constexpr float SHOT_DELAY = 0.3f;
    static constexpr float MUZZLE_TIME = 3.0f;
    static constexpr float RESTORE_DELAY = 0.5f;
    static constexpr float AFTER_LASER = 6.0f;

protected:
    // The patrol the lasers drive: the one the gunner rides, else the board's, if it has one.
    MoveLaser* Patrol() const;
    // The laser's steps, each between two waits of the gunner's own sequence (a nested sequence would resume
    // it a step late): the patrol's speed set and "caution"; "shoot"; the muzzle and the laser, the count
    // reset and the speed given back RESTORE_DELAY later.
    void Caution(float patrolSpeed);
    void LaserPose();
    void FireLaser(glm::vec3 offset, bool sound);
    // The end of a two-shot volley: `bosstrum` and the removal of each copy, one more volley counted.
    void EndVolley(const engine::Ref<engine::GameObject>& first, const engine::Ref<engine::GameObject>& second);
};

class BanOTren3 : public LaserGunner {
public:
    Maker ballBossTrai, ballBossPhai;
    float distance = 2.0f;
    int maxcount = 2;  // volleys before the laser
    static constexpr float PATROL_SPEED = 4.0f;  // the dash during a laser
    std::string_view ClassName() const override { return "BanOTren3"; }

protected:
    engine::Sequence BanSung() override;
    virtual glm::vec3 LeftOffset() const { return {0.0f, 0.0f, 0.0f}; }
    virtual glm::vec3 RightOffset() const { return {0.0f, 0.0f, 0.0f}; }
};

class BanOTren4 : public BanOTren3 {
public:
    std::string_view ClassName() const override { return "BanOTren4"; }

protected:
    glm::vec3 LeftOffset() const override { return {0.5f, 0.0f, 0.0f}; }
    glm::vec3 RightOffset() const override { return {-0.5f, 0.0f, 0.0f}; }
};

class BanOTren2 : public LaserGunner {
public:
    Maker ballBossTrai, ballBossPhai;
    float Thoigianchodebanluot2 = 2.0f;  // pause between volleys (twice) and after the laser
    int Thoigianchodenbandanvip = 2;     // volleys before the laser
    float Thoigianbanphat1 = 0.3f, Thoigianbanphat2 = 1.2f;
    static constexpr float PATROL_SPEED = 0.0f;  // stands still for its laser
    std::string_view ClassName() const override { return "BanOTren2"; }

protected:
    engine::Sequence BanSung() override;
};

class bannhieuphat : public LaserGunner {
public:
    Maker ball1phat, ball2phat, ball3phat, ball4phat;
    float Thoigianchodebanluot2 = 2.0f;
    int Thoigianchodenbandanvip = 2;
    float Thoigianbanphat1 = 0.3f, Thoigianbanphat2 = 0.4f, Thoigianbanphat3 = 0.4f, Thoigianbanphat4 = 0.4f;
    std::string_view ClassName() const override { return "bannhieuphat"; }

protected:
    engine::Sequence BanSung() override;
};

// ---------------------------------------------------------------- middle shooters

// Each starts by setting "idle"; a shot is the shot animation, 0.4 s, then the copy and `Trungcannon`.
class MiddleGunner : public Gunner {
public:
    Maker ballBoss;
    float distance = 3.0f;
    static constexpr float SHOT_DELAY = 0.4f;

protected:
    // The copy and its sound, SHOT_DELAY after the shot animation.
    void Fire(glm::vec3 offset);
};

// Takes `distance` from the pop-up obstacles (ConChanHienRa) when it starts; without them it does not start.
class BanOGIua : public MiddleGunner {
public:
    std::string_view ClassName() const override { return "BanOGIua"; }
    void Start() override;

protected:
    engine::Sequence BanSung() override;
};

// Takes `distance` from the sideways obstacles' spawner (HienThiConChanVornDiNgang); waits a random time up to
// `distance` before each shot.
class BanOGIua1 : public MiddleGunner {
public:
    std::string_view ClassName() const override { return "BanOGIua1"; }
    void Start() override;

protected:
    engine::Sequence BanSung() override;
};

class ConBossBanOGiua : public MiddleGunner {
public:
    std::string_view ClassName() const override { return "ConBossBanOGiua"; }
    void Start() override;

protected:
    engine::Sequence BanSung() override;
};

class ConBossBanOGiuanhieuphat : public Gunner {
public:
    Maker ball1phat, ball2phat;
    float distance = 3.0f;
    float Thoigianbanphat1 = 0.3f, Thoigianbanphat2 = 0.4f;
    std::string_view ClassName() const override { return "ConBossBanOGiuanhieuphat"; }
    void Start() override;

protected:
    engine::Sequence BanSung() override;
};

// ---------------------------------------------------------------- the turret and its sensor

// Fires a bullet from its muzzle `duoisung` to `touchPoint` each time its sensor is touched by a rolling ball.
class QuaySung : public engine::Component {
public:
    glm::vec3 currentDirection{0.0f, 1.0f, 0.0f};
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    Gunner::Maker bullet;
    engine::Ref<engine::GameObject> duoisung;
    glm::vec3 touchPoint{0.0f};
    float speed = 6.0f;

    static constexpr int TRACK = 0;
    static constexpr float STEP = 0.01f;

    // Runs on `host` (the sensor), so a turret's bullets in flight go with the sensor.
    engine::Sequence Shoot(engine::Ref<engine::Component> host);
};

// A sensor on a path: a chain ball rolling into it (not the pusher, a hidden or a black ball) fires the turret.
class VaChamBong : public engine::Component {
public:
    engine::Ref<engine::GameObject> sung;  // the object carrying the QuaySung
    void OnTriggerEnter(engine::Collider& other) override;
    int Fired() const { return fired_; }

private:
    int fired_ = 0;
};
