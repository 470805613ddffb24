// The autoplay bot: plays a level of the game scene as a person could, through the finger alone.
//
// It sees only what is on the screen (a hidden ball's colour is unknown to it, a ball off screen is not
// there), aims where its shot will really meet the chain (the flight line against the balls' circles, the
// chains rolling meanwhile), prefers the shot that completes the longest run, swaps when the next ball is
// the better one, and otherwise shoots where it does least harm. A special ball in the cannon goes where it
// does most (a bomb or a fire into the biggest group, an arrow or a laser along the most balls, a colour
// ball where its paint makes the longest run); an item no ball stands before is worth a shot that would
// complete no run; and when a chain's front nears the hole it presses a booster button of the footer whose
// badge shows one left, as a finger would (down and up on the button). It never changes the game: it reads
// the scene and returns the input a player would give.
//
// Use: once per step, BEFORE the engine's step,
//
//     bot::Autoplay player;
//     while (running) {
//         engine::RawInput raw = player.NextInput(engine);  // pointerDown, pointerWorld (world units)
//         raw.pointerCanvas = engine.WorldToCanvas(raw.pointerWorld);
//         engine.SetRawInput(raw);
//         engine.Step();
//     }
//     // player.shots, player.swaps: what it did, for a run summary.
//
// The input it gives: nothing held while it waits; when the cannon can fire, the finger held on the field at
// the aim point for one step (the shooter fires in that step); to swap, a one-step press on the cannon's
// press area, then a step with the finger up. It is deterministic: the same scene after the same inputs
// gives the same input; it draws no random number. One decision costs a forecast of the chains over one
// flight and a few hundred stepped flights, and it only decides when the cannon can act.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "bot/shot_planner.h"
#include "chain/sphere.h"
#include "engine/input.h"
#include "engine/object.h"

namespace engine {
class Engine;
}

namespace bot {

class Autoplay {
public:
    // The shot it held the finger for most recently, as it predicted it.
    struct Aimed {
        int64_t frame = 0;  // the engine step the finger was held in
        Sphere::Type colour = Sphere::Type::Sphere1;
        glm::vec2 pointer{0.0f};
        engine::Ref<Sphere> target;   // the ball it aimed at
        engine::Ref<Sphere> touched;  // the ball its flight meets first (usually the target)
        bool front = false;           // slides in ahead of `touched`
        int contactStep = 0;          // steps after the shot step
        glm::vec3 shotAtContact{0.0f};
        glm::vec3 touchedAtContact{0.0f};
        Outcome outcome;
    };

    // The next ball is taken instead when its best shot is worth this much more.
    static constexpr float SWAP_GAIN = 50.0f;
    // Steps to wait before looking again when no shot meets anything.
    static constexpr int IDLE_STEPS = 6;
    // A booster is pressed when a chain's front is this many seconds from the hole, at most once per
    // BOOSTER_GAP_STEPS; the footer's boosters in the order it reaches for them: push back, bomb rain, bomb,
    // multi-colour ball.
    static constexpr float BOOSTER_SECONDS = 2.0f;
    static constexpr int BOOSTER_GAP_STEPS = 240;
    static constexpr int BOOSTER_ORDER[] = {4, 0, 1, 2};

    int shots = 0;  // balls that left the cannon on its input
    int swaps = 0;  // swaps its presses started
    int boosterPresses = 0;  // presses on the footer's booster buttons
    int bossShots = 0;       // holds aimed at a boss (or at the ghost or timed bomb a boss counts)
    int ultimatePresses = 0;  // presses on a full ultimate gauge

    engine::RawInput NextInput(engine::Engine& engine);

    const std::optional<Aimed>& LastAim() const { return lastAim_; }

private:
    void Observe();
    std::optional<glm::vec2> PointerFor(engine::Engine& engine, const BoardView& view, const ShotPlanner& planner,
                                        const ShotOption& shot) const;
    std::optional<glm::vec2> BoosterPress(engine::Engine& engine, BoardView& view, int64_t frame);
    std::optional<glm::vec2> UltimatePress(const BoardView& view, int64_t frame);
    bool SameFlight(const ShotPlanner& planner, const ShotOption& shot, const glm::vec3& touch) const;
    // Where to hold the finger to hurt a boss, or to shoot the ghost or timed bomb a chain-hurt boss counts,
    // when that beats the best chain shot (which completes no run): none when no such shot flies clear.
    std::optional<glm::vec2> BossPointer(engine::Engine& engine, const BoardView& view, const ShotPlanner& planner,
                                         Sphere::Type colour, const std::optional<ShotOption>& best) const;

    bool lastDown_ = false;
    bool releaseNext_ = false;
    glm::vec2 releaseAt_{0.0f};  // where the finger lifts after a one-step press
    bool swappedSinceShot_ = false;
    int64_t idleUntil_ = 0;
    int64_t boosterUntil_ = 0;
    engine::Ref<Sphere> pendingShot_;
    const Sphere* pendingShotPtr_ = nullptr;
    bool pendingSwap_ = false;
    const Sphere* beforeSwap_ = nullptr;
    std::optional<Aimed> lastAim_;
};

}  // namespace bot
