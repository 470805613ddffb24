// One place in the cannon's ball queue: where the waiting ball sits and the ball waiting there, if any.
#pragma once

#include "engine/object.h"

class Sphere;

struct Slot {
    engine::Ref<engine::GameObject> transform;
    engine::Ref<Sphere> sphere;
};
