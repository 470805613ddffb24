// One level's outward calls, in one object every ball of the level reaches (a flying shot with no chain yet
// included): the chains, the shooter and the balls' hits call the match controller, the score, the sound
// player, the shooter and the cannon through it, and whoever owns those parts subscribes. It belongs to the
// engine's running scene, so a new scene starts with every hook empty. A hook nobody set does nothing.
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <utility>
#include <vector>

#include "engine/object.h"

struct Attacks;
class Sphere;

namespace engine {
class Engine;
}

struct LevelContext {
    // Sound effect numbers the chain plays.
    static constexpr int SOUND_HIT = 1;      // a shot ball slides into the chain
    static constexpr int SOUND_EXPLOSION = 2;
    static constexpr int SOUND_MATCH = 3;
    static constexpr int SOUND_MOVE_BACK = 5;
    static constexpr int SOUND_PAUSE = 6;
    static constexpr int SOUND_CHANGE_COLOR = 9;
    static constexpr int SOUND_BANHRA = 27;  // a wave's leading ball rolls in
    static constexpr int SOUND_BOMTIME = 30;
    static constexpr float SOUND_VOLUME = 0.5f;

    // --- The match controller
    // MainController.IncreaseFallingHole(): a counted ball fell into the hole.
    std::function<void()> IncreaseFallingHole;
    // MainController.OnCompletePath(pathIndex): a chain's path is cleared (reported once per path).
    std::function<void(int pathIndex)> OnCompletePath;
    // MainController.GiveCompliment(position, bonusScore): one point of the end-of-path bonus.
    std::function<void(const glm::vec3& position, int bonusScore)> GiveCompliment;
    // MainController.SetCompleteTime(time): the win waits at least until then.
    std::function<void(float time)> SetCompleteTime;
    // MainController.GiveCompliment(explodedBalls): the combo step of one exploded run.
    std::function<void(const std::vector<engine::Ref<Sphere>>& run)> GiveRunCompliment;
    // MainController.SpawnRandomItem(explodedBalls): an item may drop where a run exploded.
    std::function<void(const std::vector<engine::Ref<Sphere>>& run)> SpawnRandomItem;
    // MainController.status == Playing (none set: the level is playing).
    std::function<bool()> IsPlaying;
    // MainController.OnCannonShoot(): the cannon fired.
    std::function<void()> OnCannonShoot;
    // The player swapped the cannon's two balls (the swap guide is done).
    std::function<void()> OnBallsSwapped;

    // --- The score
    // ScoreNumber.AddScore(points).
    std::function<void(int points)> AddScore;
    // ScoreNumber.AddScore(n x (n + 1) x 13) for an exploded run of n balls; the formula lives with the score.
    std::function<void(int balls)> AddRunScore;

    // --- The shooter and the cannon
    // BallShooter.SetUp(attacks): the cannon takes the level's settings.
    std::function<void(const Attacks& attacks)> BallShooterSetUp;
    // BallShooter.UpdateBalls(): queued balls of colours that left the board are replaced.
    std::function<void()> UpdateBalls;
    // The cannon's current aim, which a waiting ball spins with (none set: straight up).
    std::function<glm::vec3()> CannonAimDirection;
    // BallShooter.CreateThunder(): a shot that hit a thunder pick-up loads a thunder ball into the cannon.
    // Answered by the shooter's special-ball loaders.
    std::function<void()> CreateThunder;

    // --- The hazards
    // TimerCountdown.instance.timed += seconds: a shot hit a timed ball. Answered by the level countdown.
    std::function<void(int seconds)> AddTimerSeconds;
    // The ice bomb is defused: UltimateIceBoom.instance hides its `plane` and `explosion`. Answered by the
    // ice bomb.
    std::function<void()> DefuseIceBomb;
    // `balls` balls of a matched run exploded (the ultimate gauge fills with them). Answered by the gauge.
    std::function<void(int balls)> OnRunExploded;

    // --- Sound
    // Sound.Play(effect, volume).
    std::function<void(int effect, float volume)> PlaySound;

    // The context of the scene running in `engine`.
    static LevelContext& Of(engine::Engine& engine);

    template <class Hook, class... Args>
    static void Call(const Hook& hook, Args&&... args) {
        if (hook) hook(std::forward<Args>(args)...);
    }
};
