// The in-app purchase service a platform provides: a product catalogue, an asynchronous initialisation, and
// purchases whose outcome arrives later. Every answer reaches the listener on the main thread during an engine
// step, never inside the call that asked for it. The engine holds one service (Engine::Purchases()); until a
// program installs its own, the stand-in never initialises, so the game sees a store that is not ready.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// One entry of the catalogue the game asks the service to sell.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    // How the product is listed to the buyer. A store that keeps its own listings ignores these; the test-mode
    // service shows them on its confirmation.
    std::string title;
    std::string price;
};

// A product as the service knows it once initialised.
struct Product {
    ProductDefinition definition;
    bool availableToPurchase = false;
};

enum class InitializationFailureReason : int32_t { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
enum class PurchaseFailureReason : int32_t {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};
// The reason's name as the log writes it ("UserCancelled").
const char* NameOf(InitializationFailureReason reason);
const char* NameOf(PurchaseFailureReason reason);

class PurchaseService;

// Hears the service's answers. A listener that is destroyed is never called again: the service checks the
// listener's life token before every call.
class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;

    // The catalogue is ready; `controller` is the service to buy through.
    virtual void OnInitialized(PurchaseService& controller) = 0;
    // `message` may be empty.
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    // A purchase went through. The service counts it as finished when this returns (nothing stays pending).
    virtual void ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;

    std::weak_ptr<const char> ListenerLife() const { return life_; }

private:
    std::shared_ptr<const char> life_ = std::make_shared<const char>(0);
};

class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    // Starts initialising with `catalogue`; `listener` hears OnInitialized or OnInitializeFailed later, and
    // afterwards the outcome of every purchase. A second call replaces the listener and starts again.
    virtual void Initialize(std::vector<ProductDefinition> catalogue, PurchaseListener& listener) = 0;
    virtual bool IsInitialized() const = 0;
    // The catalogue's product of that id once initialised; null for an unknown id or before.
    virtual const Product* WithId(std::string_view id) const = 0;
    // Starts buying `productId`; the listener hears ProcessPurchase or OnPurchaseFailed later.
    virtual void InitiatePurchase(std::string_view productId) = 0;
};

// The engine's stand-in: initialising never finishes, so there is nothing to buy and nobody is ever called.
class UnavailablePurchaseService : public PurchaseService {
public:
    void Initialize(std::vector<ProductDefinition>, PurchaseListener&) override {}
    bool IsInitialized() const override { return false; }
    const Product* WithId(std::string_view) const override { return nullptr; }
    void InitiatePurchase(std::string_view) override {}
};

}  // namespace engine
