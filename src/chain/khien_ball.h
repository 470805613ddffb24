// A shield placed on a chain's path: it stops every shot but one of its own colour, which breaks it for the
// level's shield points. The shot's side of the contact is the ball's (SpecialHits); the shield only turns
// to face a point of the path.
#pragma once

#include <cstdint>

#include "engine/object.h"

class SphereController;

class KhienBall : public engine::Component {
public:
    // Shield1 .. Shield6 break under a shot of ordinary colour 0 .. 5.
    enum class Type : int32_t {
        Shield1 = 0,
        Shield2 = 1,
        Shield3 = 2,
        Shield4 = 3,
        Shield5 = 4,
        Shield6 = 5,
        ShieldBroken = 6,
    };

    Type type = Type::Shield1;
    int index = 0;  // path number
    engine::Ref<SphereController> controller;

    // Faces waypoint index + 1 of path index.
    void Update() override;
    // The ordinary colour that breaks this shield, or -1 for a broken one.
    int BreakingColor() const { return type == Type::ShieldBroken ? -1 : static_cast<int>(type); }
};
