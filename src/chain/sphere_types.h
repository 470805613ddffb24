// The ball vocabulary shared by the chain, the shooter and the match flow: kinds, states and the ball
// constants. `class Sphere` derives from SphereKinds, so code names them `Sphere::Type::Sphere1`, `Sphere::RADIUS`.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct SphereKinds {
    // Stored and compared as numbers elsewhere: the values never move.
    enum class Type : int32_t {
        Sphere1 = 0,
        Sphere2 = 1,
        Sphere3 = 2,
        Sphere4 = 3,
        Sphere5 = 4,
        Sphere6 = 5,
        Pusher = 6,
        MultiColor = 7,
        Bomb = 8,
        WillExplode = 9,  // has a number but no ball is ever made of it
        Trace = 10,
        Color = 11,
        Hidden = 12,
        Black = 13,
        Fire = 14,
        Ultimate = 15,
        Ghost = 16,
        Thunder = 17,
        BombTime = 18,
        Laser = 19,
        Arrow = 20,
        Stone = 21,
    };
    static constexpr int TYPE_COUNT = 22;
    static constexpr int ORDINARY_COLOR_COUNT = 6;

    enum class Status : int32_t {
        Preparing = 0,
        Joining = 1,
        Moving = 2,
        Flying = 3,
        Exploding = 4,
        Destroyed = 5,
    };
    static constexpr int STATUS_COUNT = 6;

    static constexpr float RADIUS = 0.26f;
    static constexpr float FLYING_SPEED = 12.0f;
    static constexpr float REVERSE_SPEED = 5.0f;
    static constexpr float BACKWARD_SPEED = 2.5f;
    static constexpr float PUSH_SPEED = 3.5f;
    static constexpr float REPLACE_SPEED = 3.4f;
    static constexpr float JOIN_TIME = 0.06f;
    static constexpr float SLOWDOWN_TIME_LONG = 5.0f;
    static constexpr float SLOWDOWN_TIME_SHORT = 3.0f;
};

// Names exactly as the enumerations spell them; dumps and tools print and read these.
std::string_view TypeName(SphereKinds::Type type);
std::string_view StatusName(SphereKinds::Status status);
std::optional<SphereKinds::Type> ParseType(std::string_view name);
std::optional<SphereKinds::Status> ParseStatus(std::string_view name);

// The colour index of an ordinary ball is its type number.
constexpr SphereKinds::Type OrdinaryType(int colorIndex) { return static_cast<SphereKinds::Type>(colorIndex); }
