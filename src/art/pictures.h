// The names and sizes of every procedural picture of the game, and the one call that registers their makers.
// Pictures are made lazily by engine::PictureLibrary, so start-up pays only for what is drawn.
//
// Drawing notes for renderers:
// - Ball pictures (BallPictureName) are lit symmetrically and carry a seam and a symbol, so a sprite turned
//   to show rolling still looks lit from the same side once kBallShine is drawn on top of it UNturned.
//   The ball fills the picture (diameter = picture width); the shadow picture is a soft blot of the same
//   size, to be drawn a little below-right of the ball and about 1.15 x its size.
// - Ice overlays are slightly larger than a ball: draw them at 1.1 x the ball's size. The timed bomb's digits
//   are drawn over its ball at the ball's size.
// - The cannon barrel picture points up; its pivot (where the loaded ball sits) is the picture centre.
// - The path groove is uniform along x, so it tiles end to end; the path dot is a round stamp.
// - Compliment pictures are complete word banners (the letters are drawn here).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/color.h"
#include "engine/picture.h"

namespace art {

void RegisterPictures(engine::PictureLibrary& library);

// The ball kind names, in the order of their numbers (0 .. 21).
inline constexpr std::array<std::string_view, 22> kBallTypeNames = {
    "Sphere1", "Sphere2", "Sphere3", "Sphere4", "Sphere5",     "Sphere6", "Pusher", "MultiColor",
    "Bomb",    "WillExplode", "Trace", "Color", "Hidden",      "Black",   "Fire",   "Ultimate",
    "Ghost",   "Thunder", "BombTime", "Laser", "Arrow",        "Stone"};

inline constexpr int kNormalColors = 6;
// The six ordinary ball colours (index = colour index), chosen to stay apart for colour-blind players too.
engine::Color NormalBallColor(int colorIndex);

// "ball/" + a kind name of kBallTypeNames, e.g. "ball/Sphere1".
std::string BallPictureName(std::string_view typeName);
// The colour-changer ball that paints colour `colorIndex` (0 .. 5): "ball/Color/Sphere1" ...
std::string ColorBallPictureName(int colorIndex);
// False for the kinds that carry their own light (bomb, fireball, tracer): draw no kBallShine on them.
bool BallWantsShine(std::string_view typeName);
// Ice overlay for 1 .. 4 layers: "ice/1" ... "ice/4".
std::string IcePictureName(int layers);
// A boss's life icons, entry 0 ... 5 (five hearts, `entry` of them full; 5: many lives).
std::string BossLivesPictureName(int entry);
// The timed bomb's countdown, a lit digit in a window, drawn over the ball at its size: "bombtime/0" ... "bombtime/9".
std::string BombTimeDigitName(int digit);
// Shields placed on a path, by the colour that breaks them (0 .. 5), then the broken one (6).
inline constexpr std::array<std::string_view, 7> kShieldNames = {"Shield1", "Shield2", "Shield3",     "Shield4",
                                                                 "Shield5", "Shield6", "ShieldBroken"};
std::string ShieldPictureName(int type);  // "shield/Shield1" ... "shield/ShieldBroken"
// The seconds a timed ball adds to the countdown, 1 .. 4: "fx/Time1" ... "fx/Time4".
std::string TimeBonusPictureName(int seconds);

inline constexpr std::array<std::string_view, 6> kBackdropStyles = {"dusk", "forest", "ocean", "candy", "glacier", "volcano"};
std::string BackdropPictureName(std::string_view style);  // "backdrop/<style>"

inline constexpr std::array<std::string_view, 5> kButtonColors = {"green", "blue", "orange", "red", "purple"};
std::string ButtonPictureName(std::string_view color, bool pressed);       // "ui/button/<color>[/pressed]"
std::string RoundButtonPictureName(std::string_view color, bool pressed);  // "ui/roundbutton/<color>[/pressed]"

// Booster icons by booster id 0 .. 4: rain of bombs, bomb, multi-colour, colour, backward.
inline constexpr std::array<std::string_view, 5> kBoosterNames = {"RainBomb", "Bomb", "MultiColor", "Color",
                                                                  "Backward"};
std::string BoosterIconName(int boosterID);  // "booster/<name>"

// Floating pick-ups, named after their item classes without the "Item" prefix.
inline constexpr std::array<std::string_view, 9> kItemNames = {"Arrow", "Laser",    "Bomb",     "Color", "MultiColor",
                                                               "Pause", "Backward", "RainBomb", "Coin"};
std::string ItemPictureName(std::string_view itemName);  // "item/<name>"

// Compliment word banners by `Compliment::Type` name, and the words they show.
inline constexpr std::array<std::string_view, 7> kComplimentNames = {"Threehit", "Fourhit",   "GoodJob", "Great",
                                                                     "Welldone", "Excellent", "Awesome"};
inline constexpr std::array<std::string_view, 7> kComplimentWords = {"THREE HITS", "FOUR HITS", "GOOD JOB", "GREAT!",
                                                                     "WELL DONE", "EXCELLENT!", "AWESOME!"};
std::string ComplimentPictureName(std::string_view typeName);  // "compliment/<name>"

namespace pic {
inline constexpr std::string_view kShadow = "ball/Shadow";
inline constexpr std::string_view kBallShine = "ball/Shine";
inline constexpr std::string_view kPusher = "ball/Pusher";
inline constexpr std::string_view kTracer = "ball/Trace";
inline constexpr std::string_view kPathDot = "path/Dot";
inline constexpr std::string_view kPathGroove = "path/Groove";
inline constexpr std::string_view kHole = "board/Hole";
inline constexpr std::string_view kCannonBase = "cannon/Base";
inline constexpr std::string_view kCannonBarrel = "cannon/Barrel";
inline constexpr std::string_view kSpark = "fx/Spark";
inline constexpr std::string_view kBurst = "fx/Burst";
inline constexpr std::string_view kRing = "fx/Ring";
inline constexpr std::string_view kSmoke = "fx/Smoke";
inline constexpr std::string_view kIceShard = "fx/IceShard";
inline constexpr std::string_view kFlame = "fx/Flame";          // one tongue of fire, pointing up
inline constexpr std::string_view kLightning = "fx/Lightning";  // a bolt from top to bottom
inline constexpr std::string_view kBeam = "fx/Beam";            // a beam along x, light for tinting
inline constexpr std::string_view kStreak = "fx/Streak";        // a comet streak, head at the right, light for tinting
inline constexpr std::string_view kRainbow = "fx/Rainbow";      // a ring of rainbow stars
inline constexpr std::string_view kStarFull = "ui/StarFull";
inline constexpr std::string_view kStarEmpty = "ui/StarEmpty";
inline constexpr std::string_view kStarBarFrame = "ui/StarBarFrame";
inline constexpr std::string_view kStarBarFill = "ui/StarBarFill";
inline constexpr std::string_view kPanel = "ui/Panel";
inline constexpr std::string_view kToast = "ui/Toast";
inline constexpr std::string_view kRuby = "ui/Ruby";
inline constexpr std::string_view kHeart = "ui/Heart";
inline constexpr std::string_view kHeartEmpty = "ui/HeartEmpty";
inline constexpr std::string_view kCoin = "ui/Coin";
inline constexpr std::string_view kLock = "ui/Lock";
// Boosters and items: the falling bomb of a rain (its trail points up; turn it to the fall), the coin item's
// spark, the glow behind a special ball loaded in the cannon (light, to be tinted), the booster buttons'
// counter badge and the "+" badge of an empty booster.
inline constexpr std::string_view kFallingBomb = "fx/FallingBomb";
inline constexpr std::string_view kCoinSpark = "fx/CoinSpark";
inline constexpr std::string_view kSpecialGlow = "fx/SpecialGlow";
inline constexpr std::string_view kBoosterBadge = "ui/BoosterBadge";
inline constexpr std::string_view kBoosterPlus = "ui/BoosterPlus";
// Bosses, one monster per kind, their shots (drawn pointing down, toward the cannon), the warning shown
// before a laser and the health bar (frame and fill).
inline constexpr std::string_view kBossOgre = "boss/Ogre";
inline constexpr std::string_view kBossBat = "boss/Bat";
inline constexpr std::string_view kBossGolem = "boss/Golem";
inline constexpr std::string_view kBossShade = "boss/Shade";
inline constexpr std::string_view kBossYeti = "boss/Yeti";
inline constexpr std::string_view kBossWisp = "boss/Wisp";
inline constexpr std::string_view kBossOrb = "boss/Orb";
inline constexpr std::string_view kBossIceOrb = "boss/IceOrb";
inline constexpr std::string_view kBossFireball = "boss/Fireball";
inline constexpr std::string_view kBossLaser = "boss/Laser";
inline constexpr std::string_view kBossSkull = "boss/Skull";
inline constexpr std::string_view kBossKunai = "boss/Kunai";
inline constexpr std::string_view kBossCaution = "boss/Caution";
inline constexpr std::string_view kBossBarFrame = "boss/BarFrame";
inline constexpr std::string_view kBossBarFill = "boss/BarFill";
// The thunder pick-up of a level with a boss only thunder hurts.
inline constexpr std::string_view kBossThunderPickUp = "boss/ThunderPickUp";
// A boss's life icons: "boss/Lives0" ... "boss/Lives5" (BossLivesPictureName).
inline constexpr std::string_view kBossLivesPrefix = "boss/Lives";
// Hazards: the timed ball (a ball with a clock), the timed bomb's body (its digits, BombTimeDigitName, go over
// the window at 0.44 x its size, centred 0.03 left and 0.04 below its middle), the ice bomb, its frost zone
// (a disc the size of the blast, translucent) and its blast, the bars of the fuse and the gauge (the fill is
// light, for tinting; it sits inside the frame at the same size), and the ruby pickup.
inline constexpr std::string_view kTimedBall = "hazard/TimedBall";
inline constexpr std::string_view kTimeBomb = "hazard/TimeBomb";
inline constexpr std::string_view kIceBomb = "hazard/IceBomb";
inline constexpr std::string_view kFrostPlane = "hazard/FrostPlane";
inline constexpr std::string_view kIceBlast = "hazard/IceBlast";
inline constexpr std::string_view kHazardBarFrame = "hazard/BarFrame";
inline constexpr std::string_view kHazardBarFill = "hazard/BarFill";
inline constexpr std::string_view kRubyPickup = "hazard/RubyPickup";
}  // namespace pic

// Picture sizes in pixels (width x height).
namespace size {
inline constexpr int kBall = 128;
inline constexpr int kIce = 128;
inline constexpr int kPathDot = 48;
inline constexpr int kPathGrooveW = 64, kPathGrooveH = 48;
inline constexpr int kHole = 256;
// A backdrop is painted for the 720 x 1280 design canvas and reaches beyond it on every side, so that the
// wider (3:4, 960 wide) and taller (9:19.5, 1560 tall) screens designed for see picture to their edges: drawn
// at 100 pixels per world unit, centred on the canvas (kBackdropWorldW x kBackdropWorldH world units).
inline constexpr int kBackdropW = 960, kBackdropH = 1560;
inline constexpr int kBackdropDesignW = 720, kBackdropDesignH = 1280;
inline constexpr float kBackdropWorldW = kBackdropW / 100.0f, kBackdropWorldH = kBackdropH / 100.0f;
inline constexpr int kCannonBase = 256;
inline constexpr int kCannonBarrelW = 128, kCannonBarrelH = 256;
inline constexpr int kSpark = 64;
inline constexpr int kBurst = 256;
inline constexpr int kSmoke = 128;
inline constexpr int kIceShard = 48;
inline constexpr int kFlameW = 128, kFlameH = 192;
inline constexpr int kLightningW = 96, kLightningH = 384;
inline constexpr int kBeamW = 256, kBeamH = 48;
inline constexpr int kStreakW = 256, kStreakH = 64;
inline constexpr int kRainbow = 256;
inline constexpr int kTimeBonusW = 256, kTimeBonusH = 128;
inline constexpr int kShield = 192;
inline constexpr int kStar = 256;
inline constexpr int kStarBarW = 640, kStarBarH = 64;
inline constexpr int kButtonW = 512, kButtonH = 192;
inline constexpr int kRoundButton = 192;
inline constexpr int kPanelW = 640, kPanelH = 800;
inline constexpr int kToastW = 720, kToastH = 112;
inline constexpr int kIcon = 256;  // booster icons
inline constexpr int kItem = 160;
inline constexpr int kSmallIcon = 128;  // ruby, hearts, coin, lock
inline constexpr int kComplimentW = 1024, kComplimentH = 256;
inline constexpr int kFallingBombW = 128, kFallingBombH = 256;  // the bomb's centre is 64 px above the bottom
inline constexpr int kSpecialGlow = 128;
inline constexpr int kBadge = 64;
inline constexpr int kBoss = 256;
inline constexpr int kBossShot = 96;  // every shot but the laser, and the warning sign
inline constexpr int kBossLaserW = 64, kBossLaserH = 256;
inline constexpr int kBossBarW = 256, kBossBarH = 40;
inline constexpr int kBossLivesW = 320, kBossLivesH = 72;
inline constexpr int kHazard = 192;
inline constexpr int kHazardBarW = 384, kHazardBarH = 48;
}  // namespace size

}  // namespace art
