// The cannon level: which family of cannon animations ("idle1", "ban1" ...) the shooter and the cannon play.
// It lives with the shooter, the lowest of the two, so the cannon's hit effects above it read the same value.
// The game scene's GetCanonData climbs it, one step a frame, to the level the played level number calls for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chain/board.h"
#include "engine/object.h"

class GetCanonData : public engine::Component {
public:
    // The cannon level is the board's `cannonLevel` (1 when the level starts); every cannon animation name
    // carries it.
    // The level number being played, read once on creation.
    int level = 1;

    void Awake() override;
    void Update() override;
    // One step toward the cannon level of `level`: entry k - 1 of `thresholds` is the highest level number
    // that still uses cannon level k. True when it stepped.
    bool StepToward(const std::vector<int>& thresholds);
};

// "idle" + cannon level, "ban" + cannon level ...
inline std::string CannonAnimationName(std::string_view name, int cannonLevel) {
    return std::string(name) + std::to_string(cannonLevel);
}

// The cannon level of the level `part` plays in.
inline int CannonLevel(const engine::Component& part) { return Board::Of(part).cannonLevel; }
