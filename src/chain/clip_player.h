// A looping turn of a ball's picture, played at a speed other code sets each frame (1 = as authored).
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/clock.h"
#include "engine/object.h"

class ClipPlayer : public engine::Component {
public:
    float speed = 1.0f;
    float degreesPerSecond = 90.0f;  // the turn at speed 1

    void Update() override {
        const float degrees = degreesPerSecond * speed * Time().deltaTime;
        gameObject().localRotation =
            glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)) * gameObject().localRotation;
    }
};
