// The seam where special shots and special chain balls take a contact over from the plain insertion, and
// where a chain ball reacts to objects that are not balls (items, projectiles, obstacles, booster effects).
#pragma once

class Sphere;

namespace engine {
class Collider;
}

struct SpecialHits {
    // The special rules, in the order they are tried; the first that applies decides.
    enum class Rule {
        ShotBomb,
        TouchedGhost,
        ShotThunder,
        ShotUltimate,
        ShotFire,
        TouchedBombTime,
        ShotColor,
        ShotArrow,
        ShotLaser,
        None,  // the shot slides into the chain
    };
    static Rule RuleFor(const Sphere& shot, const Sphere& other);

    // A Flying `shot` touched the Moving chain ball `other`, after the common steps (the shot joined other's
    // chain, other lost a layer of ice, a touched pusher was only remembered). True when a special rule took
    // the contact; false lets the shot slide in.
    static bool OnShotTouchesChain(Sphere& shot, Sphere& other);

    // An object without the "Sphere" tag touched `ball`.
    static void OnObjectTouchesBall(Sphere& ball, engine::Collider& other);
};
