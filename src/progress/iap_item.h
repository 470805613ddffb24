// One product sold for real money, as the build settings list it ("products" of data/settings.json, read by
// progress/purchase_settings.h).
#pragma once

#include <string>

#include "engine/purchases.h"

struct IAPItem {
    std::string productID;  // the store's product id
    engine::ProductType productType = engine::ProductType::Consumable;
    int value = 0;  // rubies a completed purchase credits; consumables only
    // How the shop's ruby tab and the test-mode service list it.
    std::string title;
    std::string price;
};
