// Registers every picture maker under its name; the library makes each picture the first time it is drawn.
#include "art/pictures.h"

#include "art/dialog_pictures.h"
#include "art/makers.h"
#include "art/map_pictures.h"
#include "art/obstacle_pictures.h"
#include "art/shop_pictures.h"
#include "art/world_pictures.h"

namespace art {

// Builds picture names from game values and pairs each name with the function that draws it.
// ForEachPictureMaker uses the same name helpers that are open to callers, so a name is spelled in
// one place for both registering and looking up. Helpers that take a number clamp it to a fixed
// range, while those that take text pass it through unchecked, so a misspelt type gives a name
// that is not registered here. RegisterPictures runs the walk with a callback that stores each
// pair in the library.
std::string BallPictureName(std::string_view typeName) { return "ball/" + std::string(typeName); }

// Relies on the normal colours being the first kNormalColors entries of kBallTypeNames, in index
// order. The extra "Color/" part keeps these names apart from the plain ball pictures of the same
// types.
std::string ColorBallPictureName(int colorIndex) {
    return "ball/Color/" + std::string(kBallTypeNames[static_cast<size_t>(std::clamp(colorIndex, 0, kNormalColors - 1))]);
}

// The range matches the loop that registers the ice pictures, so 0 layers still gives "ice/1"
// rather than no ice; callers must decide for themselves when to draw none.
std::string IcePictureName(int layers) { return "ice/" + std::to_string(std::clamp(layers, 1, 4)); }

// Takes a single digit: 12 would clamp to 9, so longer numbers have to be split first.
std::string BombTimeDigitName(int digit) { return "bombtime/" + std::to_string(std::clamp(digit, 0, 9)); }

// The upper bound is a literal, while registration loops over the size of kShieldNames. If the
// table grows, raise the bound too, or type 7 would get the name of entry 6.
std::string ShieldPictureName(int type) {
    return "shield/" + std::string(kShieldNames[static_cast<size_t>(std::clamp(type, 0, 6))]);
}

std::string TimeBonusPictureName(int seconds) { return "fx/Time" + std::to_string(std::clamp(seconds, 1, 4)); }

std::string BackdropPictureName(std::string_view style) { return "backdrop/" + std::string(style); }

// The released look has no suffix and the pressed one adds "/pressed", so a colour "X" gives
// "ui/button/X" and "ui/button/X/pressed".
std::string ButtonPictureName(std::string_view color, bool pressed) {
    return "ui/button/" + std::string(color) + (pressed ? "/pressed" : "");
}

std::string RoundButtonPictureName(std::string_view color, bool pressed) {
    return "ui/roundbutton/" + std::string(color) + (pressed ? "/pressed" : "");
}

// As with the shields, the literal 4 must follow the size of kBoosterNames.
std::string BoosterIconName(int boosterID) {
    return "booster/" + std::string(kBoosterNames[static_cast<size_t>(std::clamp(boosterID, 0, 4))]);
}

std::string ItemPictureName(std::string_view itemName) { return "item/" + std::string(itemName); }

std::string ComplimentPictureName(std::string_view typeName) { return "compliment/" + std::string(typeName); }

// Lists the exceptions only, so a new or unknown type gets the shine unless it is added here. The
// comparison is exact, including case.
bool BallWantsShine(std::string_view typeName) {
    return typeName != "Bomb" && typeName != "Fire" && typeName != "Trace";
}

// Loop values are captured by value, as the makers outlive the loops. A captured string_view does
// not own its text, so the name tables must live as long as the makers do.
void ForEachPictureMaker(const std::function<void(std::string, engine::PictureLibrary::Maker)>& add) {
    for (std::string_view type : kBallTypeNames) add(BallPictureName(type), [type] { return make::Ball(type); });
    for (int i = 0; i < kNormalColors; ++i) add(ColorBallPictureName(i), [i] { return make::ColorBall(i); });
    add(std::string(pic::kShadow), make::BallShadow);
    add(std::string(pic::kBallShine), make::BallShine);
    for (int layers = 1; layers <= 4; ++layers) add(IcePictureName(layers), [layers] { return make::Ice(layers); });
    for (int digit = 0; digit <= 9; ++digit) add(BombTimeDigitName(digit), [digit] { return make::BombTimeDigit(digit); });
    for (int type = 0; type < static_cast<int>(kShieldNames.size()); ++type)
        add(ShieldPictureName(type), [type] { return make::Shield(type); });

    add(std::string(pic::kPathDot), make::PathDot);
    add(std::string(pic::kPathGroove), make::PathGroove);
    add(std::string(pic::kHole), make::Hole);
    for (std::string_view style : kBackdropStyles)
        add(BackdropPictureName(style), [style] { return make::Backdrop(style); });
    add(std::string(pic::kCannonBase), make::CannonBase);
    add(std::string(pic::kCannonBarrel), make::CannonBarrel);

    add(std::string(pic::kSpark), make::Spark);
    add(std::string(pic::kBurst), make::Burst);
    add(std::string(pic::kRing), make::Ring);
    add(std::string(pic::kSmoke), make::Smoke);
    add(std::string(pic::kIceShard), make::IceShard);
    add(std::string(pic::kFlame), make::Flame);
    add(std::string(pic::kLightning), make::Lightning);
    add(std::string(pic::kBeam), make::Beam);
    add(std::string(pic::kStreak), make::Streak);
    add(std::string(pic::kRainbow), make::Rainbow);
    for (int seconds = 1; seconds <= 4; ++seconds)
        add(TimeBonusPictureName(seconds), [seconds] { return make::TimeBonus(seconds); });

    // Both stars share one painter; the lambda fixes its flag, since a maker is called without
    // arguments.
    add(std::string(pic::kStarFull), [] { return make::Star(true); });
    add(std::string(pic::kStarEmpty), [] { return make::Star(false); });
    add(std::string(pic::kStarBarFrame), make::StarBarFrame);
    add(std::string(pic::kStarBarFill), make::StarBarFill);
    // Each colour gives four pictures: the wide and the round button, each released and pressed.
    for (std::string_view color : kButtonColors)
        for (bool pressed : {false, true}) {
            add(ButtonPictureName(color, pressed), [color, pressed] { return make::Button(color, pressed); });
            add(RoundButtonPictureName(color, pressed), [color, pressed] { return make::RoundButton(color, pressed); });
        }
    add(std::string(pic::kPanel), make::Panel);
    add(std::string(pic::kToast), make::Toast);
    // The name does double duty here: it is the registered key and also tells SmallIcon which icon
    // to draw.
    for (std::string_view name : {pic::kRuby, pic::kHeart, pic::kHeartEmpty, pic::kCoin, pic::kLock})
        add(std::string(name), [name] { return make::SmallIcon(name); });

    for (int id = 0; id < static_cast<int>(kBoosterNames.size()); ++id)
        add(BoosterIconName(id), [id] { return make::BoosterIcon(id); });
    for (std::string_view item : kItemNames) add(ItemPictureName(item), [item] { return make::Item(item); });
    add(std::string(pic::kFallingBomb), make::FallingBomb);
    add(std::string(pic::kCoinSpark), make::CoinSpark);
    add(std::string(pic::kSpecialGlow), make::SpecialGlow);
    add(std::string(pic::kBoosterBadge), make::BoosterBadge);
    add(std::string(pic::kBoosterPlus), make::BoosterPlus);
    add(std::string(pic::kTimedBall), make::TimedBall);
    add(std::string(pic::kTimeBomb), make::TimeBombBody);
    add(std::string(pic::kIceBomb), make::IceBomb);
    add(std::string(pic::kFrostPlane), make::FrostPlane);
    add(std::string(pic::kIceBlast), make::IceBlast);
    add(std::string(pic::kHazardBarFrame), make::HazardBarFrame);
    add(std::string(pic::kHazardBarFill), make::HazardBarFill);
    add(std::string(pic::kRubyPickup), make::RubyPickup);
    // The name comes from the table's text but the painter receives the index, so reordering
    // kComplimentNames also changes which index each name is drawn with.
    for (size_t i = 0; i < kComplimentNames.size(); ++i)
        add(ComplimentPictureName(kComplimentNames[i]), [i] { return make::Compliment(static_cast<int>(i)); });
    // The remaining groups receive the same callback, so a caller of this function sees their
    // pictures as well.
    ForEachDialogPictureMaker(add);
    ForEachMapPictureMaker(add);
    ForEachShopPictureMaker(add);
    ForEachBossPicture(add);
    ForEachObstaclePictureMaker(add);
    ForEachWorldPictureMaker(add);
    ForEachBossLivesPicture(add);
}

// The callback owns its copies of name and maker and can move them on. It holds the library by
// reference, which is enough because it is used only during this call.
void RegisterPictures(engine::PictureLibrary& library) {
    ForEachPictureMaker([&](std::string name, engine::PictureLibrary::Maker maker) {
        library.Register(std::move(name), std::move(maker));
    });
}

}  // namespace art
