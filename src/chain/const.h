// Fixed tables shared by the chain, the boosters and the wave strings; read-only for the whole run.
#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <string_view>

#include "chain/sphere_types.h"

struct Const {
    static constexpr float PAUSE_TIME = 5.0f;
    static constexpr float BACKWARD_TIME = 1.3f;
    static constexpr float BACKWARD_TIME_ADS = 5.0f;

    // Up, down, right, left.
    static constexpr std::array<glm::vec3, 4> direction = {
        glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f),
        glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(-1.0f, 0.0f, 0.0f),
    };

    // ballTypeStrings[i] is the wave-string code of ballTypes[i].
    static constexpr std::array<std::string_view, 10> ballTypeStrings = {
        "1", "2", "3", "4", "5", "6", "h", "b", "g", "a",
    };
    static constexpr std::array<SphereKinds::Type, 10> ballTypes = {
        SphereKinds::Type::Sphere1, SphereKinds::Type::Sphere2, SphereKinds::Type::Sphere3,
        SphereKinds::Type::Sphere4, SphereKinds::Type::Sphere5, SphereKinds::Type::Sphere6,
        SphereKinds::Type::Hidden,  SphereKinds::Type::Black,   SphereKinds::Type::Ghost,
        SphereKinds::Type::BombTime,
    };

    static constexpr std::array<int, 5> boosterIDs = {1, 2, 3, 4, 5};
};
