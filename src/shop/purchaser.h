// The bridge to the platform's in-app purchase service (Engine::Purchases()): it hands the service the product
// catalogue once per run, starts purchases, and credits the rubies of a completed one. It lives in the object
// group kept across scenes; the shop reaches it through `instance`.
#pragma once

#include <string>
#include <vector>

#include "engine/instance.h"
#include "engine/object.h"
#include "engine/purchases.h"
#include "progress/iap_item.h"
#include "progress/run_state.h"

class Purchaser : public engine::Component, public engine::HasInstance<Purchaser>, public engine::PurchaseListener {
public:
    // --- Editor fields
    std::vector<IAPItem> iapItems;

    // The service handed over once it is initialised; kept for the whole run.
    static inline engine::RunLocal<engine::PurchaseService*>& storeController = RunState::storeController;
    // The build's product list, what the kept group's Purchaser is made from.
    static inline engine::RunLocal<std::vector<IAPItem>>& productList = RunState::products;

    // Placeholder products every catalogue lists besides the shop's.
    static constexpr const char* kProductIDConsumable = "consumable";
    static constexpr const char* kProductIDNonConsumable = "nonconsumable";
    static constexpr const char* kProductIDSubscription = "subscription";
    // Starting to buy this product at this index also switches interstitials off ("Noads_active" = 5).
    static constexpr int NO_ADS_INDEX = 4;
    static constexpr const char* NO_ADS_PRODUCT_ID = "varivurezedor.ozir5";
    static constexpr float TOAST_SECONDS = 1.5f;
    // Restoring purchases is a feature of Apple's stores only.
    static constexpr const char* PLATFORM_NAME = "Linux";

    void Awake() override;
    void Start() override;

    void InitializePurchasing();
    bool IsInitialized() const;
    // iapItems[index]; an index outside the list is refused (logged).
    void BuyProduct(int index);
    void BuyProductID(const std::string& productId);
    void BuyConsumable() { BuyProductID(kProductIDConsumable); }
    void BuyNonConsumable() { BuyProductID(kProductIDNonConsumable); }
    void BuySubscription() { BuyProductID(kProductIDSubscription); }
    void RestorePurchases();

    // --- The purchase service's answers
    void OnInitialized(engine::PurchaseService& controller) override;
    void OnInitializeFailed(engine::InitializationFailureReason reason, const std::string& message) override;
    // Credits a consumable that matches an item; anything else (a placeholder, an unknown id) credits nothing.
    void ProcessPurchase(const engine::Product& product) override;
    void OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason) override;

    // The kept group's purchaser, selling `items`.
    static Purchaser& Create(engine::Engine& engine, std::vector<IAPItem> items);

private:
    static void ShowLocalizedToast(const std::string& key);
};
