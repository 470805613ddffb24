// Draws the paths of a level: the groove along each smoothed path and the hole at its end.
#pragma once

#include <string_view>

#include "chain/template_names.h"
#include "engine/object.h"
#include "engine/picture.h"  // PictureId

class PathView : public engine::Component {
public:
    static constexpr float GROOVE_WIDTH = 0.72f;  // a little wider than a ball
    static constexpr float HOLE_SIZE = 1.2f;
    // The template each hole is made from when the game has one (its danger display lives there); without it
    // a hole is a plain picture.
    static constexpr std::string_view HOLE_TEMPLATE = templates::kHole;

    // Reads the Paths component of its own object.
    void Awake() override;
    // The grooves picture is this level's alone: its pixels go with the level (a long session would otherwise
    // keep those of every level it went through).
    void OnDestroy() override;

private:
    engine::PictureId grooves_ = engine::kNoPicture;
};
