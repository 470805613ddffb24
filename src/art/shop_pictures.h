// The pictures of the shop, the continue offer and the test-mode purchase confirmation: the shop's panel and
// its two tabs, the card of one row, a picture per booster showing what it does, the ruby packs (a bigger pack
// looks richer) and the no-ads pack, the continue offer's heart and clock, the video icon and the
// confirmation's sheet. Registered with the rest by RegisterPictures.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/picture.h"

namespace art {

namespace pic {
inline constexpr std::string_view kShopPanel = "shop/Panel";
inline constexpr std::string_view kShopRow = "shop/Row";            // one booster or pack, a sunken card
inline constexpr std::string_view kShopBalance = "shop/Balance";    // the dark pill the balance sits in
inline constexpr std::string_view kNoAdsPack = "shop/Pack/NoAds";
inline constexpr std::string_view kContinueBadge = "shop/Continue";  // a heart with a clock: play on
inline constexpr std::string_view kVideoIcon = "shop/icon/Video";    // a film frame with a play mark
// The test-mode purchase service looks this name up itself (it cannot include art): keep them equal.
inline constexpr std::string_view kPurchaseSheet = "purchase/Sheet";
}  // namespace pic

inline constexpr int kShopTabCount = 2;  // boosters, rubies
inline constexpr int kRubyPackTiers = 4;
// "shop/Tab/Boosters", "shop/Tab/Rubies/On" ...: a tab at rest, or lit when selected.
std::string ShopTabPictureName(int tab, bool selected);
// "shop/Booster/<name>" by booster id 0 .. 4 (kBoosterNames): the booster at work on a chain.
std::string ShopBoosterPictureName(int boosterID);
// "shop/Pack/1" .. "shop/Pack/4": a few rubies, a pouch, a sack, a chest.
std::string RubyPackPictureName(int tier);

namespace size {
inline constexpr int kShopPanelW = 660, kShopPanelH = 1010;
inline constexpr int kShopTabW = 282, kShopTabH = 100;
inline constexpr int kShopRowW = 604, kShopRowH = 122;
inline constexpr int kShopPictureW = 176, kShopPictureH = 128;
inline constexpr int kShopBalanceW = 240, kShopBalanceH = 64;
inline constexpr int kContinueBadgeW = 300, kContinueBadgeH = 250;
inline constexpr int kVideoIcon = 128;
inline constexpr int kPurchaseSheetW = 620, kPurchaseSheetH = 460;
}  // namespace size

void ForEachShopPictureMaker(const std::function<void(std::string, engine::PictureLibrary::Maker)>& add);

}  // namespace art
