// The combo counter of the game scene: one shot's chain reaction is praised from its second explosion on,
// with a banner, a sound and bonus points that fly to the score with their sparks. It sits on the match
// controller's object; the match controller's combo calls (OnCannonShoot, GiveCompliment ...) land here.
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "chain/board.h"
#include "engine/object.h"
#include "engine/templates.h"

class Compliment;
class Sphere;

class ComboController : public engine::Component, public BoardPart<ComboController> {
public:
    // Calls into parts of the game that are not wired here; a hook nobody set does nothing.
    struct Hooks {
        // BallShooter.CreateFire: the fourth explosion of a chain reaction loads a fire ball.
        std::function<void()> CreateFire;
        // The banner advertisement shown for a few seconds on compliments from level 15 on.
        std::function<void()> ShowBannerAd;
        std::function<void()> CloseBannerAd;
        // The fifth explosion drops an item near the cannon.
        std::function<void()> DropComboItem;
    };

    // --- Editor fields
    engine::Ref<Compliment> compliment;
    // Where the bonus sparks fly to (the score label) and the floating "+N" text.
    engine::Ref<engine::GameObject> scoreMoveTarget;
    engine::Maker bonusText;
    Hooks hooks;
    // --- State
    float lastShootTime = -1.0f;
    float lastSuccessShootTime = -2.0f;
    int numContinuousExplode = 0;
    float conut = 0.0f;
    // The level being played (the banner ad shows from BANNER_AD_FROM_LEVEL on).
    int level = 0;

    static constexpr float SPARK_SPEED = 7.0f;  // world units per second the bonus points take to arrive
    static constexpr float BEND_OFFSET = 0.5f;
    static constexpr float TEXT_FADE_DELAY = 0.7f;
    static constexpr float TEXT_FADE_TIME = 0.3f;
    static constexpr int BANNER_AD_FROM_LEVEL = 15;
    static constexpr float BANNER_AD_TIME = 3.0f;
    static constexpr float SOUND_VOLUME = 0.5f;

    void Awake() override { JoinBoard(this); }

    void OnCannonShoot();
    void BreakContinuousExplode();
    void GiveCompliment(const std::vector<engine::Ref<Sphere>>& explodedBalls);
    void GiveCompliment(const glm::vec3& position, int bonusScore);
    // The combo step of one exploded run whose middle ball is at `middle` (none: no bonus flight).
    void GiveComboCompliment(std::optional<glm::vec3> middle);
    // Bonuses on their way to the score, not yet added.
    int PendingBonuses() const { return pendingBonuses_; }

    // The bend of a spark flight from `from` to `to`: their midpoint moved `delta` sideways in the screen plane.
    static glm::vec3 GetMiddlePoint(const glm::vec3& from, const glm::vec3& to, float delta);

private:
    int pendingBonuses_ = 0;
    void ShowBannerAdBriefly();
    void Play(int sound) const;
    float Now() const;
};
