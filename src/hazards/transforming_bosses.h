// The transforming bosses: each stands at a waypoint and fires a number of shots, vanishes ("bienmat") and
// shows again ("hienra") at the next waypoint, and starts again; VornAiCapdingang1 glides to the next one
// instead. Each reads the lives of one boss manager at the top of every cycle: below 0 the boss sinks behind
// the board (z 2), logs "die" and its cycle ends.
//
//   class                           manager        idle/shot track  shot                   waypoints
//   BossBienHinh                    BossManager2   0                ballPrefab, 4 s + 0.6  A <-> B
//   BossBienHinhBanGiua             BossManager2   1                ballPrefab, timeban    A -> B -> C
//   BossBienHinhBanGiuaBossBang     BossManager3   1                as BanGiua             A -> B -> C
//   BossBienHinhBanGiuaBossBanhNo   BossManager4   1                as BanGiua             A -> B -> C
//   BossBienHinh1                   BossManager2   0 / 1            side shot of ballBoss  A -> B -> C
//   BossBienHinhSkull               BossManager2   1                side skulls            A -> B -> C
//   VornAiCapBienHinh               BossManager2   0 / 1            side pairs, a laser    A -> B -> C
//   VornAiCapdingang1               BossManager    1                pairs, double laser    A -> B -> C, gliding
#pragma once

#include "hazards/boss_motion.h"

class TransformingBoss : public BossMotion {
public:
    Template ballPrefab;     // BossBienHinh and the BanGiua classes
    Template ballBoss;       // BossBienHinh1, either side
    Template ballBossTrai;   // the left shot
    Template ballBossPhai;   // the right shot
    engine::Ref<engine::GameObject> canvasPrefab;  // hidden while the boss is away
    glm::vec3 startPos{0.0f};
    float contTime = 0.0f;  // shots fired at the current waypoint
    float luotban = 3.0f;   // shots per waypoint

    void Start() override;
    // The manager whose lives this class reads (none in the scene: the cycle stops).
    virtual BossManagerCore* LinkedManager() const = 0;

protected:
    virtual int StartTrack() const { return 0; }
    virtual bool ThreePoints() const { return true; }
    virtual engine::Sequence Cycle() = 0;

    void changeDirection();
    // The top of a cycle: false when the cycle ends here.
    bool TopOfCycle();
    void Vanish();
    void ShowAgainAt(const glm::vec3& at);
    void ShowCanvas() const;
    // Whether the boss stands left of the cannon (the left shot); exactly at its x it shoots right.
    bool LeftOfCannon();
};

class BossBienHinh : public TransformingBoss {
public:
    static constexpr float SHOT_WAIT = 4.0f;
    static constexpr float AFTER_SHOT = 0.6f;
    static constexpr float AWAY = 2.0f;
    static inline const glm::vec3 SHOT_OFFSET{-0.5f, 0.5f, -5.0f};

    const char* ClassName() const override { return "BossBienHinh"; }
    BossManagerCore* LinkedManager() const override;

protected:
    bool ThreePoints() const override { return false; }
    engine::Sequence Cycle() override;
};

// Fires from its middle: `timeban` before each shot, and away for `timeban` twice.
class BossBienHinhBanGiua : public TransformingBoss {
public:
    float timeban = 3.0f;
    static constexpr float AFTER_SHOT = 0.4f;
    static inline const glm::vec3 SHOT_OFFSET{0.0f, 0.5f, 0.0f};

    const char* ClassName() const override { return "BossBienHinhBanGiua"; }
    BossManagerCore* LinkedManager() const override;

protected:
    engine::Sequence Cycle() override;
};

class BossBienHinhBanGiuaBossBang : public BossBienHinhBanGiua {
public:
    const char* ClassName() const override { return "BossBienHinhBanGiuaBossBang"; }
    BossManagerCore* LinkedManager() const override;

protected:
    int StartTrack() const override { return 1; }
};

class BossBienHinhBanGiuaBossBanhNo : public BossBienHinhBanGiua {
public:
    const char* ClassName() const override { return "BossBienHinhBanGiuaBossBanhNo"; }
    BossManagerCore* LinkedManager() const override;
};

// Shoots to the side the cannon is on.
class BossBienHinh1 : public TransformingBoss {
public:
    float timeBan = 3.0f;
    static constexpr float AFTER_SHOT = 0.5f;
    static constexpr float REAPPEAR = 2.0f;
    static constexpr float SHOT_LIFETIME = 5.0f;
    static inline const glm::vec3 LEFT_OFFSET{-0.6f, -0.3f, -5.0f};
    static inline const glm::vec3 RIGHT_OFFSET{0.5f, -0.3f, -3.0f};

    const char* ClassName() const override { return "BossBienHinh1"; }
    BossManagerCore* LinkedManager() const override;

protected:
    engine::Sequence Cycle() override;
};

class BossBienHinhSkull : public TransformingBoss {
public:
    float timeBan = 3.0f;
    static constexpr float AFTER_SHOT = 0.3f;
    static constexpr float REAPPEAR = 1.0f;
    static constexpr float SHOT_LIFETIME = 5.0f;
    static inline const glm::vec3 LEFT_OFFSET{-1.0f, 1.1f, -2.0f};
    static inline const glm::vec3 RIGHT_OFFSET{1.0f, 1.1f, -2.0f};

    const char* ClassName() const override { return "BossBienHinhSkull"; }
    BossManagerCore* LinkedManager() const override;

protected:
    int StartTrack() const override { return 1; }
    engine::Sequence Cycle() override;
};

// Side pairs (`maxcount` of them), then a laser after a warning, `luotban` times a stay.
class VornAiCapBienHinh : public TransformingBoss {
public:
    Template ballLaser;
    Template BanBallLaser;  // the muzzle flash of the laser
    float timeBan = 2.0f;
    int count = 0;
    int maxcount = 2;
    static constexpr float CAUTION = 1.0f;
    static constexpr float REAPPEAR = 2.0f;
    static constexpr float MUZZLE_LIFETIME = 3.0f;

    const char* ClassName() const override { return "VornAiCapBienHinh"; }
    BossManagerCore* LinkedManager() const override;

protected:
    engine::Sequence Cycle() override;
};

// As VornAiCapBienHinh with a double laser, and it glides from waypoint to waypoint at `speed`.
class VornAiCapdingang1 : public TransformingBoss {
public:
    Template ballLaser;
    Template BanBallLaser;
    float timeBan = 2.0f;
    int count = 0;
    int maxcount = 2;
    float speed = 1.5f;
    static constexpr float CAUTION = 1.0f;
    static constexpr float MUZZLE_LIFETIME = 3.0f;

    const char* ClassName() const override { return "VornAiCapdingang1"; }
    BossManagerCore* LinkedManager() const override;

protected:
    engine::Sequence Cycle() override;
};
