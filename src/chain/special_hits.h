// The seam where special shots and special chain balls take a contact over from the plain insertion, and
// where a ball reacts to objects that are not balls (items, projectiles, obstacles, shields, booster effects).
// The other side of those objects only carries a tag; everything the ball does about it is here.
#pragma once

#include <string_view>

class Sphere;

namespace engine {
class Collider;
}

// The tags that objects touching the balls carry, and that the ball reacts to.
struct HitTags {
    static constexpr std::string_view ITEM = "Item";            // a dropped item
    static constexpr std::string_view SHIELD = "Shield";        // a shield on the path (KhienBall)
    static constexpr std::string_view BALL_TIME = "BallTime";   // a timed ball: seconds for the countdown
    static constexpr std::string_view ITEM_BOOMB = "ItemBoomb";  // the thunder pick-up
    static constexpr std::string_view BULLET = "Bullet";        // an enemy projectile that freezes
    static constexpr std::string_view FIRE = "Fire";            // the ice bomb
    static constexpr std::string_view THUNDER = "thunder";      // booster effects: freeze ...
    static constexpr std::string_view THUNDER1 = "thunder1";    // ... turn black
    static constexpr std::string_view THUNDER2 = "thunder2";    // ... turn hidden
    static constexpr std::string_view THUNDER3 = "thunder3";    // ... black or hidden
    static constexpr std::string_view THUNDER4 = "thunder4";    // ... maybe black or hidden
    static constexpr std::string_view THUNDER5 = "thunder5";    // ... a random colour
    static constexpr std::string_view BALL1 = "Ball1";          // projectiles a shot can bring down
    static constexpr std::string_view BALL_THUONG = "BallThuong";
    static constexpr std::string_view VATCAN = "vatcan";        // an obstacle
    static constexpr std::string_view XOABANG = "xoabang";      // thaws a ball
    static constexpr std::string_view BUA = "bua";              // the hammer
};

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

    // What a ball does about an object with `tag`, given its own state (the first row that applies).
    enum class Reaction {
        None,
        UsedUpOnItem,       // "Item": the shot is used up (the item does its part)
        HitShield,          // "Shield": breaks a shield of its colour, else is used up
        TimedBall,          // "BallTime": one to four seconds for the countdown
        ThunderPickUp,      // "ItemBoomb": the cannon gets a thunder ball
        Freeze,             // "Bullet", "thunder" on a ball without ice: the first layer
        DefuseIceBomb,      // "Fire": the ice bomb is defused, the shot flies on
        TurnBlack,          // "thunder1"
        TurnHidden,         // "thunder2"
        TurnBlackOrHidden,  // "thunder3"
        MaybeTurnBlackOrHidden,  // "thunder4"
        TurnRandomColor,    // "thunder5"
        ShotDown,           // "Ball1": the shot and the projectile are both gone
        HitObstacle,        // "vatcan"
        ShotDownWithBlast,  // "BallThuong"
        AddIce,             // "thunder", "Bullet" on an iced ball: one more layer (up to four)
        Thaw,               // "xoabang"
        Hammer,             // "bua"
    };
    static Reaction ReactionFor(std::string_view tag, const Sphere& ball);

    // An object without the "Sphere" tag touched `ball`.
    static void OnObjectTouchesBall(Sphere& ball, engine::Collider& other);
};
