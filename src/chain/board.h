// The level being played: one board per level, made with the game scene and owned by it, holding the level's
// state (its chains and the values every part of the level shares) and the parts that other modules reach by
// type. Code that needs the level is handed the board, or finds it from an object of the scene:
//
//   Board& board = Board::Of(*this);             // from a component of the level
//   if (auto* score = board.Find<ScoreNumber>()) score->AddScore(10);
//
// A scene with no level (home, map) has an empty board. Two engines have two boards.
#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <typeindex>
#include <unordered_map>

#include "chain/board_events.h"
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
    static Board& Of(const engine::Component& component) { return Of(component.gameObject().engine()); }
    static Board& Of(const engine::GameObject& object) { return Of(object.engine()); }

    engine::Engine& engine() const { return *engine_; }

    // --- Parts reached by type: the one a level has of each (the match controller, the shooter, the score...).
    // A part registers itself when it wakes and leaves when it is destroyed (only if it is still the one).
    template <class T>
    void Register(T& part) {
        parts_[std::type_index(typeid(T))] = &part;
    }
    template <class T>
    void Unregister(const T& part) {
        const auto it = parts_.find(std::type_index(typeid(T)));
        if (it != parts_.end() && it->second == &part) parts_.erase(it);
    }
    // Null when the level has none.
    template <class T>
    T* Find() const {
        const auto it = parts_.find(std::type_index(typeid(T)));
        return it == parts_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // --- What happened in the level (board_events.h), handed out at the engine's event step.
    BoardEvents events;
    // Whether the level is still being played (the match sets it; a board with no match plays).
    bool playing = true;
    // The cannon's aim, which a waiting ball spins with (none without a shooter: it does not spin).
    std::optional<glm::vec3> cannonAim;

private:
    engine::Engine* engine_;
    std::unordered_map<std::type_index, void*> parts_;
};
