// The level being played: one board per level, made with the game scene and owned by it, holding the level's
// state (its chains and the values every part of the level shares) and the parts that other modules reach by
// type. Code that needs the level is handed the board, or finds it from an object of the scene:
//
//   Board& board = Board::Of(*this);             // from a component of the level
//   if (auto* score = board.Find<ScoreNumber>()) score->AddScore(10);
//
// A scene with no level (home, map) has an empty board. Two engines have two boards. No value of the level is
// class-wide: a new one is a member here (or of the part that owns it, found through Find) and whatever needs
// it is handed the board.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/object.h"

namespace engine {
class Engine;
}

class Board {
public:
    explicit Board(engine::Engine& engine) : engine_(&engine) {}
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // The board of the scene running in `engine`.
    static Board& Of(engine::Engine& engine);
    static const Board& Of(const engine::Engine& engine) { return Of(const_cast<engine::Engine&>(engine)); }
    static Board& Of(const engine::Component& component) { return Of(component.gameObject().engine()); }
    static Board& Of(const engine::GameObject& object) { return Of(object.engine()); }

    engine::Engine& engine() const { return *engine_; }

    // --- Parts reached by type: the one a level has of each (the match controller, the shooter, the score...).
    // A part registers itself when it wakes and leaves when it is destroyed (only if it is still the one); the
    // newest registered wins. `BoardPart` below does both.
    template <class T>
    void Register(T& part) {
        Put(PartId<T>(), &part);
    }
    template <class T>
    void Unregister(const T& part) {
        Drop(PartId<T>(), &part);
    }
    // Null when the level has none.
    template <class T>
    T* Find() const {
        const size_t id = PartId<T>();
        return id < parts_.size() ? static_cast<T*>(parts_[id]) : nullptr;
    }

private:
    template <class T>
    friend class BoardPart;
    static std::weak_ptr<Board> Watch(engine::Engine& engine);

    // A small number per part type, so that a look-up is one index (the shooter is asked for every frame).
    static size_t NextPartId();
    template <class T>
    static size_t PartId() {
        static const size_t id = NextPartId();
        return id;
    }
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
        if (const std::shared_ptr<Board> board = board_.lock()) board->Drop(Board::PartId<T>(), self_);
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
