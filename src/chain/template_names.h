// The names of the templates the chain, the shooter, the match and the hazards make: the balls of every kind,
// the effects of the hits, the shields, the bomb rain's bomb, the items and the coin's spark. Each is made by
// name from the engine's registry (engine/templates.h), and registered once beside the code that draws it
// (scenes/mono_utils.cpp for the balls and effects, scenes/booster_templates.cpp for the items and the rain):
//
//   engine::Templates().Get(templates::kBombExplosion).Make(engine);
//   if (const std::string_view name = templates::Explosion(colour); !name.empty()) ...
//
// A family indexed by colour, layers or seconds answers "" for an index it has no template for, which is
// what its users test to make nothing. Every name here is registered (tests/scenes checks it).
#pragma once

#include <array>
#include <string_view>

#include "chain/sphere_types.h"
#include "engine/templates.h"

namespace templates {

// ---------------------------------------------------------------- balls

// Ordinary balls by colour 0 .. 5, and the colour-changer ball that paints each colour.
inline constexpr std::array<std::string_view, 6> kSpheres = {"Sphere1", "Sphere2", "Sphere3",
                                                             "Sphere4", "Sphere5", "Sphere6"};
inline constexpr std::array<std::string_view, 6> kColorSpheres = {"SphereColor1", "SphereColor2", "SphereColor3",
                                                                  "SphereColor4", "SphereColor5", "SphereColor6"};
inline constexpr std::string_view kPusher = "SpherePusher";
inline constexpr std::string_view kMultiColor = "SphereMultiColor";
inline constexpr std::string_view kBomb = "SphereBomb";
inline constexpr std::string_view kHidden = "SphereHidden";
inline constexpr std::string_view kBlack = "SphereBlack";
inline constexpr std::string_view kFire = "SphereFire";
inline constexpr std::string_view kUltimate = "SphereUltimate";
inline constexpr std::string_view kGhost = "SphereGhost";
inline constexpr std::string_view kThunder = "SphereThunder";
inline constexpr std::string_view kBombTime = "SphereBombTime";
inline constexpr std::string_view kLaser = "SphereLaser";
inline constexpr std::string_view kArrow = "SphereArrow";
inline constexpr std::string_view kStone = "SphereStone";
// The light that runs ahead of the first wave (a level of one or two paths has one).
inline constexpr std::string_view kTracer = "Tracer";
inline constexpr std::string_view kBallShadow = "BallShadow";
inline constexpr std::string_view kIceCover = "IceCover";

// ---------------------------------------------------------------- effects

// The burst of an ordinary ball exploding, by its colour 0 .. 5.
inline constexpr std::array<std::string_view, 6> kExplosions = {"Explosion1", "Explosion2", "Explosion3",
                                                                "Explosion4", "Explosion5", "Explosion6"};
inline constexpr std::string_view kBombExplosion = "BombExplosion";
inline constexpr std::string_view kHiddenExplosion = "HiddenExplosion";
inline constexpr std::string_view kColorExplosion = "ColorExplosion";
inline constexpr std::string_view kGhostExplosion = "GhostExplosion";
inline constexpr std::string_view kBombTimeExplosion = "BombTimeExplosion";
// A fire shot setting its colour ablaze, and each ball it burns.
inline constexpr std::string_view kFireExplosion = "FireExplosion";
// A bolt striking a ball (the booster effects tagged "thunder" ...).
inline constexpr std::string_view kThunderStrike = "ThunderStrike";
// Ice breaking, by the layers left 0 .. 3.
inline constexpr std::array<std::string_view, 4> kBreakIce = {"BreakIce0", "BreakIce1", "BreakIce2", "BreakIce3"};
// The seconds a timed ball won, 1 .. 4 (entry 0 is one second).
inline constexpr std::array<std::string_view, 4> kTimeBonuses = {"TimeBonus1", "TimeBonus2", "TimeBonus3",
                                                                 "TimeBonus4"};

// ---------------------------------------------------------------- shields

// Shields on the path by the colour that breaks them 0 .. 5, the broken one, and a shield breaking.
inline constexpr std::array<std::string_view, 6> kShields = {"Shield1", "Shield2", "Shield3",
                                                             "Shield4", "Shield5", "Shield6"};
inline constexpr std::string_view kBrokenShield = "BrokenShield";
inline constexpr std::string_view kShieldEffect = "ShieldEffect";

// ---------------------------------------------------------------- boosters and items

// The bomb rain's falling bomb: a Bomb ball the rain flies in.
inline constexpr std::string_view kRainBomb = "RainBomb";
// The coin item's spark.
inline constexpr std::string_view kCoinSpark = "CoinSpark";
inline constexpr std::string_view kItemArrow = "ItemArrow";
inline constexpr std::string_view kItemLaser = "ItemLaser";
inline constexpr std::string_view kItemBomb = "ItemBomb";
inline constexpr std::string_view kItemColor = "ItemColor";
inline constexpr std::string_view kItemMultiColor = "ItemMultiColor";
inline constexpr std::string_view kItemPause = "ItemPause";
inline constexpr std::string_view kItemBackward = "ItemBackward";
inline constexpr std::string_view kItemRainBomb = "ItemRainBomb";
inline constexpr std::string_view kItemCoin = "ItemCoin";

// ---------------------------------------------------------------- the hole

// Each path's hole with its danger display, and the smoke over a hole the chain nears (hazards/hang_vorn.cpp).
inline constexpr std::string_view kHole = "Hole";
inline constexpr std::string_view kSmokeHole = "SmokeHole";

// ---------------------------------------------------------------- families by index ("" past their ends)

template <size_t N>
constexpr std::string_view Entry(const std::array<std::string_view, N>& names, int index) {
    return index >= 0 && static_cast<size_t>(index) < N ? names[static_cast<size_t>(index)] : std::string_view();
}

// The ball of a kind that is made on its own: an ordinary colour or a special kind. The colour-changer ball is
// made by its colour (kColorSpheres), so it and the kinds no ball is made of (WillExplode, Trace) answer "".
constexpr std::string_view BallOf(SphereKinds::Type type) {
    using T = SphereKinds::Type;
    switch (type) {
        case T::Pusher: return kPusher;
        case T::MultiColor: return kMultiColor;
        case T::Bomb: return kBomb;
        case T::Hidden: return kHidden;
        case T::Black: return kBlack;
        case T::Fire: return kFire;
        case T::Ultimate: return kUltimate;
        case T::Ghost: return kGhost;
        case T::Thunder: return kThunder;
        case T::BombTime: return kBombTime;
        case T::Laser: return kLaser;
        case T::Arrow: return kArrow;
        case T::Stone: return kStone;
        default: return Entry(kSpheres, static_cast<int>(type));
    }
}

// The tracer of a level of `numPaths` paths (one or two).
constexpr std::string_view Tracer(int numPaths) {
    return numPaths == 1 || numPaths == 2 ? kTracer : std::string_view();
}

// A copy of the template `name` where the template puts it, or null for "".
inline engine::GameObject* Make(std::string_view name, engine::Engine& engine) {
    return name.empty() ? nullptr : &engine::Templates().Get(name).Make(engine);
}

}  // namespace templates
