// Draws the paths of a level: the groove along each smoothed path and the hole at its end.
#pragma once

#include "engine/object.h"

class PathView : public engine::Component {
public:
    static constexpr float GROOVE_WIDTH = 0.72f;  // a little wider than a ball
    static constexpr float HOLE_SIZE = 1.2f;

    // Reads the Paths component of its own object.
    void Awake() override;
};
