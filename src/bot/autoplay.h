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
// gives the same input; the expert draws no random number. One decision costs a forecast of the chains over one
// flight and a few hundred stepped flights, and it only decides when the cannon can act.
//
// Three profiles. The expert (the default) plays as above, as fast as the cannon lets it. The newcomer plays as
// a new player would: it waits NEWCOMER_SETTLE_MIN..MAX seconds after its shot landed before the next, fires
// at most NEWCOMER_MOST_SHOTS_PER_SECOND, aims with an error of about a quarter of a ball's width, only at a
// chain it sees whole (its far end on the screen), swaps only when the next ball makes a run it can see and
// the current one makes none, and never presses a booster or the ultimate gauge. The skilled profile plays
// as a practised person: it waits SKILLED_SETTLE_MIN..MAX seconds after its shot landed, fires at most
// SKILLED_MOST_SHOTS_PER_SECOND, aims with an error of about a tenth of a ball's width, and swaps and presses
// boosters and the ultimate gauge as the expert does (a swap for a clearly better shot, a booster when a
// chain nears the hole). The human profiles' randomness comes from a generator of their own, seeded by the
// caller (from the game's seed), so they never change a draw of the rules.
#pragma once

#include <cstdint>
#include <string_view>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "bot/shot_planner.h"
#include "chain/sphere.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/random.h"
#include "shooter/obstacle_watch.h"

namespace engine {
class Engine;
}

class Board;

namespace bot {

enum class Profile { Expert, Newcomer, Skilled };
std::optional<Profile> ParseProfile(std::string_view name);
std::string_view ProfileName(Profile profile);

class Autoplay {
public:
    Autoplay() = default;
    Autoplay(Profile profile, uint64_t seed) : profile_(profile), rand_(seed) {}

    static constexpr float NEWCOMER_SETTLE_MIN = 0.6f;  // seconds after a shot landed
    static constexpr float NEWCOMER_SETTLE_MAX = 1.0f;
    static constexpr float NEWCOMER_MOST_SHOTS_PER_SECOND = 1.2f;
    static constexpr float NEWCOMER_AIM_ERROR = 0.5f * Sphere::RADIUS;  // a quarter of a ball's width (sd)
    static constexpr float SKILLED_SETTLE_MIN = 0.25f;  // about 0.35 s after a shot landed
    static constexpr float SKILLED_SETTLE_MAX = 0.45f;
    static constexpr float SKILLED_MOST_SHOTS_PER_SECOND = 2.0f;
    static constexpr float SKILLED_AIM_ERROR = 0.2f * Sphere::RADIUS;  // a tenth of a ball's width (sd)
    // What a newcomer spends on a hint or a first-time card before pressing its button (seconds).
    static constexpr float NEWCOMER_READ_MIN = 2.5f;
    static constexpr float NEWCOMER_READ_MAX = 4.0f;

    Profile profile() const { return profile_; }
    // Steps to read a hint before pressing its button: a newcomer's few seconds, or none for the expert.
    int64_t ReadingSteps();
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
    void Observe(const Board& board);
    std::optional<glm::vec2> PointerFor(engine::Engine& engine, const BoardView& view, const ShotPlanner& planner,
                                        const ShotOption& shot) const;
    std::optional<glm::vec2> BoosterPress(engine::Engine& engine, BoardView& view, int64_t frame);
    std::optional<glm::vec2> UltimatePress(const BoardView& view, int64_t frame);
    bool SameFlight(const ShotPlanner& planner, const ShotOption& shot, const glm::vec3& touch) const;
    // Where to hold the finger to hurt a boss, or to shoot the ghost or timed bomb a chain-hurt boss counts,
    // when that beats the best chain shot (which completes no run): none when no such shot flies clear.
    std::optional<glm::vec2> BossPointer(engine::Engine& engine, const BoardView& view, const ShotPlanner& planner,
                                         Sphere::Type colour, const std::optional<ShotOption>& best) const;

    bool Newcomer() const { return profile_ == Profile::Newcomer; }
    // A person's hand and pace (newcomer or skilled), unlike the expert's.
    bool Human() const { return profile_ != Profile::Expert; }
    // The newcomer's shot: only at a chain seen whole; the finger off its aim by a hand's error.
    bool SeesWhole(const BoardView& view, const ShotOption& shot) const;
    glm::vec2 Unsteady(const BoardView& view, const ShotOption& shot, glm::vec2 pointer);

    Profile profile_ = Profile::Expert;
    engine::Random rand_;
    ObstacleWatch obstacles_;  // what the bot has learned of the obstacles, step by step
    bool awaitingLanding_ = false;  // a human profile's shot is still on its way
    int64_t lastShotFrame_ = -1000000;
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
