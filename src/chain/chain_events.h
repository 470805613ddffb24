// What a chain tells the parts of the game around it: the match controller (fallen balls, cleared paths,
// bonus points), the cannon, the sound player, and the chain's own rules that live elsewhere (matching,
// shields). Each hook is named after the call it stands for; a hook nobody subscribed to does nothing.
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <utility>

struct Attacks;
class Sphere;

struct ChainEvents {
    // Sound effect numbers the chain plays.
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
    std::function<void(Sphere& sphere, int minForExploding)> OnListSpheresChanged;
    // The shield display sequence of a level that shows shields on its path.
    std::function<void()> StartShieldSequence;

    template <class Hook, class... Args>
    static void Call(const Hook& hook, Args&&... args) {
        if (hook) hook(std::forward<Args>(args)...);
    }
};
