// Keeps an effect on a ball: at the ball's position plus an offset while the ball lives. Once the ball is
// gone the effect stays where it last was until its own removal.
#pragma once

#include <glm/vec3.hpp>

#include "engine/object.h"

class FollowObject : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    glm::vec3 offset{0.0f};

    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow() {
        if (target) gameObject().SetPosition(target->Position() + offset);
    }
};
