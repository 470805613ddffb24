// What happened in the level, as typed events on the board: the chains, the shooter, the balls' hits and the
// hazards raise them, and whoever answers (the match, the score, the combo counter, the drops, the hazards,
// the sound player) listens for the kinds it cares about. The engine hands them out at its event step (the
// frame order in engine/engine.h), in the order they were raised; a raiser whose listeners' effects must come
// before the rest of its own step (a random draw, a score read later in the step) hands them out at once and
// says why. An event raised while others are handed out is handed out in the same pass, after them. Outside a
// step (a scene being built, a test calling a part) there is no step to wait for: it is handed out at once.
//
//   board.events.Raise(BallFell{});                                  // the chain: a ball reached the hole
//   board.events.Listen<BallFell>(*this, [this](const BallFell&) { ++fallen; });   // a part, in its Awake
//
// A listener lives as long as its owner component; one listening for the whole level passes no owner.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <glm/vec3.hpp>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/object.h"

struct Attacks;
class Sphere;

namespace engine {
class Engine;
}

// Sound effect numbers the chain plays (the sound player's effect list).
struct ChainSounds {
    static constexpr int HIT = 1;  // a shot ball slides into the chain
    static constexpr int EXPLOSION = 2;
    static constexpr int MATCH = 3;
    static constexpr int MOVE_BACK = 5;
    static constexpr int PAUSE = 6;
    static constexpr int CHANGE_COLOR = 9;
    static constexpr int BANHRA = 27;  // a wave's leading ball rolls in
    static constexpr int BOMTIME = 30;
    static constexpr float VOLUME = 0.5f;
};

// --- The chain

// A matched run exploded. `balls` is the whole run (balls under ice only lose a layer), `exploded` how many
// of them went, `colour` the run's colour (a Sphere::Type) and `path` the chain's index.
struct RunExploded {
    std::vector<engine::Ref<Sphere>> balls;
    int exploded = 0;
    int colour = 0;
    int path = 0;
};
// A counted ball (not a pusher, trace or stone) fell into the hole.
struct BallFell {};
// A chain's path is clear (once per path; the level countdown of a "survive" level reports path 100).
struct PathCleared {
    int path = 0;
};
// The end-of-path bonus starts paying; the win waits at least until `until` (game time).
struct CompletionBonusStarted {
    float until = 0.0f;
};
// A bonus shown where it is won: one point of the end-of-path bonus, or a boss's finishing bonus.
struct CompletionBonusPaid {
    glm::vec3 position{0.0f};
    int points = 0;
};
// Points for the score outside a matched run (a pusher exploding at the front, a shield broken). Raised with
// RaiseNow: a level that ends later in the same step (a delayed win, a hazard) freezes the score, and points
// handed out after that would be lost.
struct PointsScored {
    int points = 0;
};
// The chain (ChainSounds) or a hazard on the path (the hole's warning) plays a sound.
struct ChainSoundPlayed {
    int effect = 0;
    float volume = ChainSounds::VOLUME;
};
// A chain starts with the level's settings, which the shooter takes too.
struct ChainStarted {
    const Attacks* attacks = nullptr;
};

// --- What the chain-hurt bosses count (hazards/boss_manager.h: each takes one life per event of its kind)

// A run ending in a black ball exploded, its last ball free of ice. Raised by the chain's ExplodeRun, plainly:
// the RunExploded it hands out at once a few lines later hands this out too, before anything else in the step
// runs. Heard by BossManager2.
struct BlackRunExploded {};
// A ball's last layer of ice broke (a thaw is none). Raised by Sphere::BreakIce with RaiseNow: the boss takes
// the life in its Update, which may come later in this same step, and waiting for the event step would show
// the hit (and a finishing one would win the level) a frame late. Heard by BossManager3.
struct IceLayerBroken {};
// A shot took a ghost or a timed bomb away with itself. Raised by the shot rules with RaiseNow, for the same
// reason: the contact comes before the boss's Update in the step. Heard by BossManager4.
struct GhostDestroyed {};

// --- Balls hit by shots

// A shot took a timed ball worth `seconds` more on the level's countdown.
struct TimedBallHit {
    int seconds = 0;
};
// A shot hit a thunder pick-up: a thunder ball loads into the cannon.
struct ThunderPicked {};
// A shot defused the ice bomb.
struct IceBombDefused {};

// --- The shooter

// The cannon fired.
struct CannonFired {};
// The player swapped the cannon's two balls.
struct BallsSwapped {};

// --- The level's end

// The player took the continue offer (paid or watched the video): the chains are pushed back from the holes.
// Raised by the continue dialog (shop/video_back.cpp) and the rewarded video's reward (shop/rewarded_button.cpp)
// with RaiseNow: the push must be under way before the chains' Update in this same step. Heard by the board
// (chain/board.cpp), which starts the chains' backward push.
struct ContinueAccepted {};

// A hazard or a dialog ends the level: `won` is a win; a loss leaves a win already made by the paths as it is.
struct LevelEnded {
    bool won = false;
};

using BoardEvent = std::variant<RunExploded, BallFell, PathCleared, CompletionBonusStarted, CompletionBonusPaid,
                                PointsScored, ChainSoundPlayed, ChainStarted, TimedBallHit, ThunderPicked,
                                BlackRunExploded, IceLayerBroken, GhostDestroyed, IceBombDefused, CannonFired,
                                BallsSwapped, ContinueAccepted, LevelEnded>;

class BoardEvents {
public:
    // The events of the board of the scene running in `engine` (Board::Of(engine).events).
    static BoardEvents& Of(engine::Engine& engine);

    template <class E>
    void Raise(E event) {
        queue_.emplace_back(std::in_place_type<E>, std::move(event));
        if (!InStep()) HandOut();
    }

    // Raises `event` and hands the queue out at once, for a raiser whose listeners' effects must come before
    // the rest of its step; the caller says why.
    template <class E>
    void RaiseNow(E event) {
        Raise(std::move(event));
        HandOut();
    }

    // `listener` hears every event of kind E handed out while `owner` lives, after the listeners before it.
    template <class E>
    void Listen(const engine::Component& owner, std::function<void(const E&)> listener) {
        Add<E>(engine::Ref<const engine::Component>(owner), true, std::move(listener));
    }
    template <class E>
    void Listen(std::function<void(const E&)> listener) {
        Add<E>({}, false, std::move(listener));
    }

    // Hands out every event raised so far, oldest first, and those its listeners raise. Called from a
    // listener, it goes on with the same queue, so an event raised inside is heard before the listener returns.
    void HandOut();
    bool Pending() const { return next_ < queue_.size(); }

    // The engine whose steps this queue waits for (the board's; none: every event is handed out at once).
    void WaitForStepsOf(engine::Engine& engine) { engine_ = &engine; }

private:
    struct Entry {
        engine::Ref<const engine::Component> owner;
        bool owned = false;
        std::function<void(const BoardEvent&)> listener;
    };

    template <class E>
    void Add(engine::Ref<const engine::Component> owner, bool owned, std::function<void(const E&)> listener) {
        constexpr size_t kind = IndexOf<E>();
        std::deque<Entry>& entries = listeners_[kind];
        // Gone owners leave only between hand-outs: a running one holds on to the entries.
        if (depth_ == 0) std::erase_if(entries, [](const Entry& e) { return e.owned && !e.owner; });
        entries.push_back({std::move(owner), owned, [listener = std::move(listener)](const BoardEvent& event) {
                               listener(std::get<E>(event));
                           }});
    }

    template <class E, size_t I = 0>
    static constexpr size_t IndexOf() {
        static_assert(I < std::variant_size_v<BoardEvent>, "not a board event");
        if constexpr (std::is_same_v<std::variant_alternative_t<I, BoardEvent>, E>)
            return I;
        else
            return IndexOf<E, I + 1>();
    }

    bool InStep() const;

    engine::Engine* engine_ = nullptr;
    std::vector<BoardEvent> queue_;
    size_t next_ = 0;  // the first event not handed out yet
    int depth_ = 0;    // hand-outs running (a listener may hand out too)
    std::array<std::deque<Entry>, std::variant_size_v<BoardEvent>> listeners_;
};
