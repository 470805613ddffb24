// The playing-field boundary: a trigger volume around the field that removes a shot ball which missed
// everything as soon as it leaves, and so frees the shooter.
#pragma once

#include "engine/object.h"

namespace engine {
class Engine;
}

class Bound : public engine::Component {
public:
    void OnTriggerExit(engine::Collider& other) override;

    // The volume: the whole canvas plus a ball's width on every side.
    static Bound& Create(engine::Engine& engine);
};
