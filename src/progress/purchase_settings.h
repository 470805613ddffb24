// The products sold for real money and the purchase service's own settings, both build settings in
// data/settings.json: "products" (what the shop's ruby tab lists and what a completed purchase credits) and
// "testPurchases" (the test-mode service). Read strictly, at start-up with the salt, so a typo stops the start.
#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "engine/json_read.h"
#include "progress/iap_item.h"

namespace engine {
// "Consumable", "NonConsumable", "Subscription" or their numbers 0, 1, 2.
std::span<const EnumName<ProductType>> JsonEnumNames(ProductType);
}  // namespace engine

struct PurchaseServiceSettings {
    double initSeconds = 0.5;  // game time the test-mode service takes to initialise
};

struct PurchaseSettings {
    std::vector<IAPItem> products;
    PurchaseServiceSettings testPurchases;
};

inline constexpr size_t kMaxProducts = 6;          // rows the shop's ruby tab has room for
inline constexpr int kMaxProductRubies = 1000000;  // far above any pack, far below an overflowing balance
inline constexpr size_t kMaxProductText = 40;      // characters of an id, a title or a price

// Members "id", "kind", "title" and "price" (required) and "rubies" (required for a consumable, absent or 0
// otherwise). Ids, titles and prices are single short lines; an id has no spaces.
void ReadJson(engine::JsonReader& reader, IAPItem& item);
// Member "initSeconds" (optional, 0 to 60).
void ReadJson(engine::JsonReader& reader, PurchaseServiceSettings& settings);

// Reads the members "products" (optional, none when absent; at most kMaxProducts, ids unique) and
// "testPurchases" (optional) of the settings object `reader` is on; throws engine::ContentError naming the
// file, the member path and the value.
PurchaseSettings ReadPurchaseSettings(engine::JsonReader& reader);
// The same from the settings file (its other members are LoadPrefsSalt's, which checks them).
PurchaseSettings LoadPurchaseSettings(const std::filesystem::path& settingsJson);
