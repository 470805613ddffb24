// Draws the paths of a level: the groove along each smoothed path and the hole at its end.
#pragma once

#include "engine/object.h"

class PathView : public engine::Component {
public:
    static constexpr float GROOVE_WIDTH = 0.72f;  // a little wider than a ball
    static constexpr float GROOVE_Z = 60.0f;      // behind the balls, in front of the backdrop
    static constexpr float HOLE_SIZE = 1.2f;
    static constexpr float HOLE_Z = 59.0f;

    // Reads the Paths component of its own object.
    void Awake() override;
};
