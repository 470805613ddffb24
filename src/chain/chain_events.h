// What a chain tells the parts of the game around it: the match controller (fallen balls, cleared paths,
// bonus points), the cannon, the sound player, and the chain's own rules that live elsewhere (matching,
// shields). Each hook is named after the call it stands for; a hook nobody subscribed to does nothing.
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <utility>
#include <vector>

#include "engine/object.h"

struct Attacks;
class Sphere;

struct ChainEvents {
    // Sound effect numbers the chain plays.
    static constexpr int SOUND_HIT = 1;      // a shot ball slides into the chain
    static constexpr int SOUND_MOVE_BACK = 5;
    static constexpr int SOUND_PAUSE = 6;
    static constexpr int SOUND_BANHRA = 27;  // a wave's leading ball rolls in
    static constexpr float SOUND_VOLUME = 0.5f;

    // MainController.IncreaseFallingHole(): a counted ball fell into the hole.
    std::function<void()> IncreaseFallingHole;
    // MainController.OnCompletePath(pathIndex): this chain's path is cleared (reported once).
    std::function<void(int pathIndex)> OnCompletePath;
    // MainController.GiveCompliment(position, bonusScore): one point of the end-of-path bonus.
    std::function<void(const glm::vec3& position, int bonusScore)> GiveCompliment;
    // MainController.SetCompleteTime(time): the win waits at least until then.
    std::function<void(float time)> SetCompleteTime;
    // BallShooter.SetUp(attacks): the cannon takes the level's settings.
    std::function<void(const Attacks& attacks)> BallShooterSetUp;
    // Sound.Play(effect, volume).
    std::function<void(int effect, float volume)> PlaySound;
    // SphereController.OnListSpheresChanged(sphere, minForExploding): the match check after a ball joined.
    // The controller subscribes its own check when nobody else did (a test may watch the calls instead).
    std::function<void(Sphere& sphere, int minForExploding)> OnListSpheresChanged;
    // ScoreNumber.AddScore(points).
    std::function<void(int points)> AddScore;
    // ScoreNumber.AddScore(n x (n + 1) x 13) for an exploded run of n balls; the formula lives with the score.
    std::function<void(int balls)> AddRunScore;
    // MainController.GiveCompliment(explodedBalls): the combo step of one exploded run.
    std::function<void(const std::vector<engine::Ref<Sphere>>& run)> GiveRunCompliment;
    // MainController.SpawnRandomItem(explodedBalls): an item may drop where a run exploded.
    std::function<void(const std::vector<engine::Ref<Sphere>>& run)> SpawnRandomItem;
    // BallShooter.UpdateBalls(): queued balls of colours that left the board are replaced.
    std::function<void()> UpdateBalls;
    // The shield display sequence of a level that shows shields on its path.
    std::function<void()> StartShieldSequence;

    template <class Hook, class... Args>
    static void Call(const Hook& hook, Args&&... args) {
        if (hook) hook(std::forward<Args>(args)...);
    }
};
