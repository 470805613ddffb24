// The map's footer bar: on tall screens (height at least twice the width) it moves down to the lower edge.
#pragma once

#include <glm/vec3.hpp>

#include "engine/object.h"

namespace engine {
class Engine;
}

// The screen's height / width rounded to 2 decimals (ties to even). The engine's view is the fixed 9:16
// design canvas, so this is 1.78 until a UI camera fits other screens.
float ScreenAspect(engine::Engine& engine);

class MapFooter : public engine::Component {
public:
    static constexpr float TALL_ASPECT = 2.0f;

    engine::Ref<engine::GameObject> rectTransform;  // its own object when left empty
    glm::vec3 tallPosition{-104, 377, 0};            // UI units: the local position on tall screens

    void Awake() override;
    void Start() override;
};
