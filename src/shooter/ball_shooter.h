// The player's gun: the two-ball queue in the cannon, hold-to-fire aiming, the swap on a press on the
// cannon, and the refill with colours still on the board. It sits on the cannon's turning body; its parent
// object is the cannon base, which carries the queued balls and the cannon's own hit effects.
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "chain/board.h"
#include "chain/level_data.h"
#include "chain/slot.h"
#include "chain/sphere.h"
#include "engine/animation.h"
#include "engine/object.h"

class UIEvent;

class BallShooter : public engine::Component, public BoardPart<BallShooter> {
public:
    using Type = ShooterType;
    using ApplyUpdate = std::function<void()>;
    using SphereType = Sphere::Type;

    // Calls into parts of the game that are not wired here; a hook nobody set answers "no".
    struct Hooks {
        // DialogController.IsDialogShowing(): no shot while a dialog is on screen.
        std::function<bool()> IsDialogShowing;
        // Something of the level holds the shot back for now (the first level's first hint).
        std::function<bool()> HoldsShot;
    };

    engine::Ref<Sphere> flyingBall;
    bool isCannonPointerDown = false;
    bool isReplacing = false;
    bool isExchanging = false;
    ApplyUpdate applyUpdate;
    Type type = Type::Rotate;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<UIEvent> uiEvent;
    std::vector<Slot> slots = std::vector<Slot>(2);
    glm::vec3 currentDirection{0.0f, 1.0f, 0.0f};
    bool canShoot = true;
    float tocBan = 1.0f;

    Hooks hooks;

    static constexpr float FIRST_FILL_DELAY = 1.2f;  // the queue stays empty this long into a level
    static constexpr float SLIDE_TIME = 0.2f;        // the next ball moving up, or the two balls swapping
    static constexpr float PIVOT_TOLERANCE = 0.00001f;
    static constexpr float SHOOT_VOLUME = 0.5f;
    static constexpr int ANIMATION_TRACK = 1;

    // --- Engine hooks
    void Awake() override;
    void Start() override;
    void Update() override;

    // --- Operations
    void SetUp(const Attacks& attacks);
    void Shoot(const glm::vec3& touchPoint);
    void OnCannonPointerDown();
    void OnCannonPointerUp();
    void ExchangeBalls();
    void ReplaceBall();
    void OnReplaceBallComplete();
    void UpdateBalls();
    void SpawnBalls(std::optional<SphereType> kind = std::nullopt, std::optional<int> count = std::nullopt);

    // --- Special-ball loaders (boosters, items, the combo, special hits): the next shot fires the kind
    // loaded. Each waits for a slide or swap under way; the end of it runs the latest loader requested.
    void CreateArrow();        // slot 0
    void CreateLaser();        // every slot
    void CreateMultiColors();  // every slot
    void CreateBomb();         // slot 0
    void CreateThunder();      // slot 0
    void CreateFire();         // slot 0
    void CreateUltimate();     // slot 0
    void CreateColor();        // slot 0

    // The object the queue and the aim belong to: the parent, or this object when it has none.
    engine::GameObject& CannonBase() const;
    Sphere* BallAt(int slot) const;

private:
    // `self` is the loader asking, kept as the pending operation while a slide or swap runs.
    void LoadSpecial(SphereType kind, bool everySlot, const ApplyUpdate& self);
    bool MayFire() const;
    // Aims at the touch and sets the ball's flight; false when the touch gives no direction.
    bool Aim(Sphere& ball, const glm::vec3& touchPoint);
    // Turns (or, for a cannon that moves, slides) the cannon toward `touchPoint`; false on the pivot itself.
    bool TurnTowards(const glm::vec3& touchPoint);
    bool MayFollowMouse() const;
    void PlayShotAnimation();
    void SlideTo(Sphere& ball, int slot, std::function<void()> onComplete = {});
    void RunAppliedUpdate();
    void DropBall(Slot& slot);
};
