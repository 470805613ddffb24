// The template registry: one scene object holding the templates balls and their effects are made from.
// The chain, the shooter and the match flow make balls through it; the game scene fills it with the game's
// own templates (scenes::MakeMonoUtils).
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/instance.h"
#include "engine/object.h"
#include "engine/picture.h"
#include "engine/sequence.h"

namespace engine {
class Engine;
class Random;
}
class SphereController;

class MonoUtils : public engine::Component, public engine::HasInstance<MonoUtils> {
public:
    // A template makes a fresh copy of its object in the running scene, at the template's own place.
    using Template = std::function<engine::GameObject&(engine::Engine&)>;

    std::vector<Template> spheres;                  // ordinary balls by colour
    std::vector<Template> sphereColors;             // colour-changer balls by colour
    std::vector<engine::PictureId> sphereMaterials;  // ball pictures by colour (6 black, 7 hidden) for a ball
                                                    // that changes colour
    std::vector<Template> sphereExplosionColors;    // explosion effects by colour
    Template pusher, multiColor, bomb, hidden, black, fire, Ultimate, Ghost, Thunder, BombTime, Laser, Arrow,
        Stone;
    std::vector<Template> trace;  // tracers by number of paths - 1
    Template bombExplosion, hiddenExplosion, colorExplosion, GhostExplosion, Bomtime;
    Template fireExplosion;  // a fire shot setting its colour ablaze, and each ball it burns
    Template thunderStrike;  // a bolt striking a ball (the booster effects tagged "thunder" ...)
    Template ballShadow, iceCover;
    std::vector<engine::PictureId> iceCoverSprites;  // ice overlays by layers - 1
    std::vector<Template> breakIceFx;                // ice-breaking effects by layers left
    std::vector<Template> shieldPrefab;              // shields by the colour that breaks them
    Template BrokenShield, effectShield;
    std::vector<Template> time;  // timed-item effects 0 .. 3 (one to four seconds won)
    // The cannon levels: entry k - 1 is the highest level number that still uses cannon level k.
    std::vector<int> levelCannon;

    // --- Boosters and items: the bomb rain and the coin item's sparks (bomb_rain.cpp)
    Template rainBomb;                               // the falling bomb: a Bomb ball the rain flies in
    engine::Ref<engine::GameObject> coinMoveTarget;  // where a coin item's sparks fly to
    Template coinSpark;                              // the coin item's spark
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

    // Makes a copy of `t`, or returns null when the registry has no such template.
    static engine::GameObject* Make(const Template& t, engine::Engine& engine) { return t ? &t(engine) : nullptr; }
    static const Template* At(const std::vector<Template>& list, int index) {
        if (index < 0 || static_cast<size_t>(index) >= list.size() || !list[static_cast<size_t>(index)]) return nullptr;
        return &list[static_cast<size_t>(index)];
    }

    // The level's chains in path order, found once: a level makes them all at its start.
    const std::vector<engine::Ref<SphereController>>& Chains() const;

private:
    engine::Sequence RainSequence();
    void DropRainBomb(const glm::vec3& target);
    mutable std::vector<engine::Ref<SphereController>> chains_;
};
