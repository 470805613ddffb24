// The boss managers: a boss's lives, what takes them away, its hit reactions and its death, and the finish
// that wins the level. Six kinds share one core:
//   BossManager, BossManager1       any "Sphere" contact takes a life; "die" looping, bossdie, finish 2 s later
//   BossManagerDacBiet              only a thunder ball's contact takes a life; "die" once, finish 2 s later
//   BossManager2 / 3 / 4            the chain's events (black runs, last ice layers, ghosts and timed bombs
//                                   shot) take lives; the finish follows at once
// The manager sits on the boss's object, beside its collider and skeleton.
#pragma once

#include <functional>
#include <glm/vec3.hpp>

#include "chain/board.h"
#include "engine/animation.h"
#include "engine/engine_local.h"
#include "engine/object.h"
#include "shell/sound.h"

namespace engine {
class Collider;
}

class BossManagerCore : public engine::Component {
public:
    using Effect = std::function<engine::GameObject&(engine::Engine&)>;

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    int lives = 3;  // may go below 0
    int maxlife = 0;
    Effect explosion;  // copied at every hit (empty: none)

    static constexpr int FINISH_BONUS = 20000;
    static constexpr float SOUND_VOLUME = 0.5f;
    static constexpr int TRACK = 1;

    // Where the boss is: its skeleton's position (its own when it has none).
    glm::vec3 BossPosition() const;
    // Removes the boss, pays the finish bonus and wins the level. Runs once.
    void FinishLevel();
    bool Finished() const { return finished_; }
    // The manager's class name ("BossManager2" ...), as the dumps and the level files name it.
    virtual const char* ClassName() const = 0;

protected:
    void Play(Sound::Others effect) const;
    void ShowHitEffect(const glm::vec3& offset, float seconds);
    void React(int track);  // "trungdan" once, then "idle" looping

private:
    bool finished_ = false;
};

// The bosses that shots hurt: the lives go on contact, the finish comes 2 s after the first frame that sees
// them at 0 or below.
class BossContactManager : public BossManagerCore {
public:
    static constexpr float DEATH_DELAY = 2.0f;
    static constexpr float HIT_EFFECT_TIME = 3.0f;
    static inline const glm::vec3 HIT_EFFECT_OFFSET{0.0f, 0.0f, -1.0f};

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    bool Dying() const { return dying_; }

protected:
    // Whether the touching object takes a life.
    virtual bool Hurts(engine::Collider& other) const;
    virtual void OnHit();
    virtual void OnDeath();

private:
    bool dying_ = false;
};

class BossManager : public BossContactManager, public BoardPart<BossManager> {
public:
    const char* ClassName() const override { return "BossManager"; }
    void Awake() override { JoinBoard(this); }
};

class BossManager1 : public BossContactManager, public BoardPart<BossManager1> {
public:
    const char* ClassName() const override { return "BossManager1"; }
    void Awake() override { JoinBoard(this); }

protected:
    void OnHit() override;
};

class BossManagerDacBiet : public BossContactManager, public BoardPart<BossManagerDacBiet> {
public:
    const char* ClassName() const override { return "BossManagerDacBiet"; }
    void Awake() override { JoinBoard(this); }

protected:
    bool Hurts(engine::Collider& other) const override;
    void OnHit() override;
    void OnDeath() override;
};

// The bosses the chain hurts: each counts one kind of the chain's events on the level's board (board_events.h),
// starting from its lives when it is made; one event takes one life. Several events in one frame make one
// reaction.
class BossCounterManager : public BossManagerCore {
public:
    static constexpr float HIT_EFFECT_TIME = 2.0f;
    static inline const glm::vec3 HIT_EFFECT_OFFSET{0.5f, 0.5f, -1.0f};

    void Start() override;
    void Update() override;

protected:
    // Counts the events of kind E from now on, down from the lives.
    template <class E>
    void CountDown() {
        counter_ = lives;
        Board::Of(*this).events.Listen<E>(*this, [this](const E&) { --counter_; });
    }

private:
    int counter_ = 0;  // the lives left by the chain's count (the rules' counter for this kind)
};

// Black runs exploded (BlackRunExploded).
class BossManager2 : public BossCounterManager, public BoardPart<BossManager2> {
public:
    const char* ClassName() const override { return "BossManager2"; }
    void Awake() override {
        JoinBoard(this);
        CountDown<BlackRunExploded>();
    }
};

// Last ice layers broken (IceLayerBroken).
class BossManager3 : public BossCounterManager, public BoardPart<BossManager3> {
public:
    const char* ClassName() const override { return "BossManager3"; }
    void Awake() override {
        JoinBoard(this);
        CountDown<IceLayerBroken>();
    }
};

// Ghosts and timed bombs shot (GhostDestroyed).
class BossManager4 : public BossCounterManager, public BoardPart<BossManager4> {
public:
    const char* ClassName() const override { return "BossManager4"; }
    void Awake() override {
        JoinBoard(this);
        CountDown<GhostDestroyed>();
    }
};
