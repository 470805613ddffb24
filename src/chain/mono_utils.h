// The game scene's registry object, holding what belongs to one scene: the bomb rain (it runs on this object
// and counts the rains under way), where a coin item's sparks fly to, and the cannon levels. The templates
// balls, effects and items are made from are the engine's, by name (chain/template_names.h).
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/instance.h"
#include "engine/object.h"
#include "engine/sequence.h"

namespace engine {
class Engine;
class Random;
}
class SphereController;

class MonoUtils : public engine::Component, public engine::HasInstance<MonoUtils> {
public:
    // The cannon levels: entry k - 1 is the highest level number that still uses cannon level k. Levels 1 - 10
    // play the first cannon, 11 - 20 the second, 21 - 30 the third, the rest the fourth.
    std::vector<int> levelCannon = {10, 20, 30, 40};

    // --- Boosters and items: the bomb rain (its bomb is the template templates::kRainBomb, bomb_rain.cpp)
    // and the coin item's sparks (templates::kCoinSpark)
    engine::Ref<engine::GameObject> coinMoveTarget;  // where a coin item's sparks fly to: the score label
    int numDroppingBomb = 0;  // bomb rains running; not a template, counted while the level plays

    static constexpr int RAIN_BOMBS = 6;             // at most this many bombs per rain
    static constexpr float RAIN_GAP = 0.6f;          // seconds at least between two bombs, and the rain's tail
    static constexpr float RAIN_POLL = 0.1f;
    static constexpr float RAIN_FALL_TIME = 0.7f;
    static inline const glm::vec3 RAIN_FROM{-3.0f, 8.0f, -4.0f};  // where a bomb starts, from its target
    static constexpr float RAIN_LINGER = 0.25f;      // a bomb that lands on nothing goes after this long
    static constexpr int RAIN_SOUND = 4;             // Sound FireBall
    static constexpr float RAIN_VOLUME = 0.5f;

    void Awake() override { ClaimInstance(this); }

    // Starts one bomb rain on this object; rains already running go on beside it.
    void RainBomb();
    // The balls of every chain of the level.
    int GetTotalBalls() const;
    // Chain ball positions front first, alternating between the chains: index 0 of each chain in path order,
    // then index 1, and so on.
    std::vector<glm::vec3> GetPositions() const;
    // Where a rain bomb falls, given GetPositions() (not empty): mostly the fifth or sixth ball from the
    // front, otherwise any ball but the last.
    static glm::vec3 ChooseRainTarget(const std::vector<glm::vec3>& positions, engine::Random& random);

    // The bombs the rains have dropped that are still in the scene, falling or landed, oldest first.
    const std::vector<engine::Ref<engine::GameObject>>& Bombs() const;

    // The level's chains in path order, found once: a level makes them all at its start.
    const std::vector<engine::Ref<SphereController>>& Chains() const;

private:
    engine::Sequence RainSequence();
    void DropRainBomb(const glm::vec3& target);
    mutable std::vector<engine::Ref<SphereController>> chains_;
    mutable std::vector<engine::Ref<engine::GameObject>> bombs_;
};
