// The level being played: one board per scene, held by its engine for the scene's lifetime (made on first use,
// dropped when the next scene loads, after that scene's objects have gone), holding the level's state (the
// values every part of the level shares) and the parts that other modules reach by type. Code that needs the level is handed the board, or finds it from an object of the scene:
//
//   Board& board = Board::Of(*this);             // from a component of the level
//   if (auto* score = board.Find<ScoreNumber>()) score->AddScore(10);
//
// A scene with no level (home, map) has an empty board. Two engines have two boards. No value of the level is
// class-wide: a new one is a member here (or of the part that owns it, found through Find) and whatever needs
// it is handed the board.
#pragma once

#include <cstddef>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "chain/board_events.h"
#include "chain/game_state.h"
#include "chain/level_data.h"
#include "engine/engine.h"
#include "engine/engine_local.h"
#include "engine/object.h"

class Board {
public:
    explicit Board(engine::Engine& engine) : engine_(&engine) {}
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // The board of the scene running in `engine` (inline: the balls ask for it every step).
    static Board& Of(engine::Engine& engine) {
        const std::shared_ptr<Board>& board = slot_.In(engine.Locals());
        if (!board) [[unlikely]]
            return Make(engine);
        return *board;
    }
    static const Board& Of(const engine::Engine& engine) { return Of(const_cast<engine::Engine&>(engine)); }
    static Board& Of(const engine::Component& component) { return Of(component.gameObject().engine()); }
    static Board& Of(const engine::GameObject& object) { return Of(object.engine()); }

    engine::Engine& engine() const { return *engine_; }

    // What the chains and the shot are busy with, and the game pause (the rules' GameState.states, .pauseGame).
    GameState gameState;

    // --- What every chain of the level shares (the chain controllers' common values).
    Attacks attacks;                       // the level record the chains play
    std::vector<SphereType> currentTypes;  // the colours alive on the chains and how many balls of each
    int lastSphere = 0;                    // the colour of the last ball spawned and how many in a row had it
    int sameSpheres = 0;
    int ballColor = 0;                     // the level's colour count, for a random repaint
    float beginDelayTime = 0.0f;           // when the delay before the current wave began
    bool isPausing = false;                // the pause booster holds the heads ...
    float endPausedTime = 0.0f;            // ... until then
    float endBackwardingTime = 0.0f;       // the backward booster pushes the heads back until then
    // Since when no part of any chain has rolled back while a reversal was still counted (-1: not idle).
    double reversalIdleSince = -1.0;

    // The chains' clock. While anything holds it (a hint or a first-time card on screen) no head rolls on
    // toward the hole and no wave comes in or counts down its delay: the chains wait where they are, at their
    // entries when nothing has come in yet. Shots, explosions, gaps rolling back, a part pushed on by a ball
    // sliding in, and the boosters go on. Every holder adds one hold and takes it away again.
    int clockHolds = 0;
    void HoldClock() { ++clockHolds; }
    void ReleaseClock() { clockHolds = clockHolds > 0 ? clockHolds - 1 : 0; }
    bool ClockHeld() const { return clockHolds > 0; }

    // GetCanonData.i: the cannon level, which family of cannon animations ("idle1", "ban1" ...) the shooter and
    // the cannon play; 1 when the level starts.
    int cannonLevel = 1;

    // --- What happened in the level (board_events.h), handed out at the engine's event step.
    BoardEvents events;
    // Whether the level is still being played (the match sets it; a board with no match plays).
    bool playing = true;
    // The cannon's aim, which a waiting ball spins with (none without a shooter: it does not spin).
    std::optional<glm::vec3> cannonAim;

    // --- Parts reached by type: the one a level has of each (the match controller, the shooter, the score...).
    // A part registers itself when it wakes and leaves when it is destroyed (only if it is still the one); the
    // newest registered wins. `BoardPart` below does both.
    template <class T>
    void Register(T& part) {
        Put(partId<T>, &part);
    }
    template <class T>
    void Unregister(const T& part) {
        Drop(partId<T>, &part);
    }
    // Null when the level has none.
    template <class T>
    T* Find() const {
        const size_t id = partId<T>;
        return id < parts_.size() ? static_cast<T*>(parts_[id]) : nullptr;
    }

private:
    template <class T>
    friend class BoardPart;
    static std::weak_ptr<Board> Watch(engine::Engine& engine);
    [[gnu::noinline, gnu::cold]] static Board& Make(engine::Engine& engine);

    // Made on first use in each scene and dropped when the next scene loads (after that scene's objects).
    static inline engine::SceneLocal<std::shared_ptr<Board>> slot_;

    // A small number per part type, so that a look-up is one index (the shooter is asked for every frame).
    static size_t NextPartId();
    template <class T>
    static inline const size_t partId = NextPartId();
    void Put(size_t id, void* part) {
        if (id >= parts_.size()) parts_.resize(id + 1, nullptr);
        parts_[id] = part;
    }
    void Drop(size_t id, const void* part) {
        if (id < parts_.size() && parts_[id] == part) parts_[id] = nullptr;
    }

    engine::Engine* engine_;
    std::vector<void*> parts_;
};

// A component the rest of the level finds on its board: call JoinBoard from Awake; it leaves when destroyed
// (from the board it joined, if that is still there).
template <class T>
class BoardPart {
protected:
    BoardPart() = default;
    ~BoardPart() {
        if (const std::shared_ptr<Board> board = board_.lock()) board->Drop(Board::partId<T>, self_);
    }
    void JoinBoard(T* self) {
        board_ = Board::Watch(self->gameObject().engine());
        self_ = self;
        Board::Of(self->gameObject().engine()).Register(*self);
    }

private:
    std::weak_ptr<Board> board_;
    const void* self_ = nullptr;
};
