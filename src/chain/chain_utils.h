// Ball-class tests used across the chain and the shooter. Named apart from the progress store's `Utils`.
#pragma once

#include "chain/sphere_types.h"

struct ChainUtils {
    static constexpr bool IsNormalBall(SphereKinds::Type type) {
        return type >= SphereKinds::Type::Sphere1 && type <= SphereKinds::Type::Sphere6;
    }

    static constexpr bool IsSpecialBall(SphereKinds::Type type) {
        using T = SphereKinds::Type;
        return type == T::MultiColor || type == T::Bomb || type == T::Color || type == T::Hidden;
    }

    // Any ball record with a `type` field (a Sphere, a test double).
    template <class Ball>
        requires requires(const Ball& ball) { ball.type; }
    static constexpr bool IsNormalBall(const Ball& ball) {
        return IsNormalBall(ball.type);
    }

    template <class Ball>
        requires requires(const Ball& ball) { ball.type; }
    static constexpr bool IsSpecialBall(const Ball& ball) {
        return IsSpecialBall(ball.type);
    }
};
