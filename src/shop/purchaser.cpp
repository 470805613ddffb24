/*
 * Sells the shop's items through the engine's purchase service and credits the rubies bought.
 * Start hands the service the catalogue and this object as its listener, and OnInitialized stores
 * the service's address; until then purchases are turned down. BuyProduct turns a shop index into
 * a product id and BuyProductID starts the purchase. The result comes back separately:
 * ProcessPurchase pays out, while OnPurchaseFailed only logs.
 */
#include "shop/purchaser.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "progress/currency_controller.h"
#include "progress/cutils.h"
#include "progress/player_prefs.h"
#include "progress/pref_keys.h"
#include "shell/localization.h"
#include "shell/toast.h"

void Purchaser::Awake() { ClaimInstance(this); }

void Purchaser::Start() {
    if (!storeController.get()) InitializePurchasing();
}

void Purchaser::InitializePurchasing() {
    if (IsInitialized()) return;
    std::vector<engine::ProductDefinition> catalogue = {
        {kProductIDConsumable, engine::ProductType::Consumable, "", ""},
        {kProductIDNonConsumable, engine::ProductType::NonConsumable, "", ""},
        {kProductIDSubscription, engine::ProductType::Subscription, "", ""},
    };
    // The shop's items follow the three fixed products, which carry no title or price. They are
    // copied here, so `iapItems` must be filled before Start runs.
    for (const IAPItem& item : iapItems) catalogue.push_back({item.productID, item.productType, item.title, item.price});
    engine().Purchases().Initialize(std::move(catalogue), *this);
}

// Only the service that handed itself over counts: one installed in its place since has not been initialised.
bool Purchaser::IsInitialized() const {
    engine::PurchaseService* controller = storeController.get();
    return controller && controller == &engine().Purchases();
}

// The index is a position in `iapItems`, not in the catalogue, where the fixed products come
// first.
void Purchaser::BuyProduct(int index) {
    if (index < 0 || static_cast<size_t>(index) >= iapItems.size()) {
        engine::Log("BuyProduct FAIL. No product at index " + std::to_string(index));
        return;
    }
    const std::string productId = iapItems[static_cast<size_t>(index)].productID;
    BuyProductID(productId);
    if (index == NO_ADS_INDEX && productId == NO_ADS_PRODUCT_ID)
        if (engine::SettingsStore* store = CPlayerPrefs::Store())
            store->SetInt(StoredKeys::NOADS_ACTIVE, StoredKeys::NOADS_ON);
}

// Only starts the purchase; nothing is credited here. A service that isn't ready shows the player
// a toast, while an unknown or unavailable product is only logged.
void Purchaser::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        engine::Log("BuyProductID FAIL. Not initialized.");
        ShowLocalizedToast("CHECK_CONNECTION");
        return;
    }
    const engine::Product* product = storeController.get()->WithId(productId);
    if (product && product->availableToPurchase) {
        engine::Log("Purchasing product asychronously: '" + product->definition.id + "'");
        storeController.get()->InitiatePurchase(productId);
        return;
    }
    engine::Log("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
}

void Purchaser::RestorePurchases() {
    if (!IsInitialized()) {
        engine::Log("RestorePurchases FAIL. Not initialized.");
        return;
    }
    engine::Log(std::string("RestorePurchases FAIL. Not supported on this platform. Current = ") + PLATFORM_NAME);
}

void Purchaser::OnInitialized(engine::PurchaseService& controller) {
    engine::Log("OnInitialized: PASS");
    // IsInitialized compares this address with the engine's current service, so replacing the
    // service makes purchases unavailable until a new initialisation succeeds.
    storeController = &controller;
}

void Purchaser::OnInitializeFailed(engine::InitializationFailureReason reason, const std::string& message) {
    std::string line = std::string("Purchasing failed to initialize. Reason: ") + engine::NameOf(reason) + ".";
    if (!message.empty()) line += " More details: " + message;
    engine::Log(line);
}

// The search runs through the whole list, so if two items share an id, the last one sets the type
// and the amount. A product that isn't consumable is logged but credits nothing and shows no
// toast.
void Purchaser::ProcessPurchase(const engine::Product& product) {
    const IAPItem* match = nullptr;
    for (const IAPItem& item : iapItems) {
        if (item.productID != product.definition.id) continue;
        match = &item;
        engine::Log("ProcessPurchase: PASS. Product: '" + product.definition.id + "'");
    }
    if (!match || match->productType != engine::ProductType::Consumable) return;
    // `match` points into `iapItems`, so the amount is copied out before any listener can run.
    const int rubies = match->value;  // the balance's listeners run inside the credit
    CurrencyController::CreditBalance(rubies);
    ShowLocalizedToast("PURCHASE_SUCCESSFUL");
    CUtils::SetBuyItem();
}

void Purchaser::OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason) {
    engine::Log("OnPurchaseFailed: FAIL. Product: '" + product.definition.id +
                "', PurchaseFailureReason: " + engine::NameOf(reason));
}

// With no toast object in place, the message is dropped silently.
void Purchaser::ShowLocalizedToast(const std::string& key) {
    if (Toast::instance) Toast::instance->ShowMessage(Localization::Get(key), TOAST_SECONDS);
}

Purchaser& Purchaser::Create(engine::Engine& engine, std::vector<IAPItem> items) {
    return engine.CreateObject("Purchaser").AddComponentWith<Purchaser>([&](Purchaser& p) { p.iapItems = std::move(items); });
}
