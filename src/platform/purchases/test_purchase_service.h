// The in-app purchase service in test mode, for a machine with no store: initialising takes a short while of
// game time, every product of the catalogue is for sale, and each purchase asks on screen, with a confirmation
// drawn over everything ("Test purchase: <title> <price>", Buy and Cancel). Buy completes the purchase, Cancel
// fails it as "UserCancelled". No money moves and nothing leaves the machine.
//
// The service lives on a persistent object of the engine it was made for (made on first use), whose delayed
// calls carry the answers, so they arrive during engine steps and never inside the call that asked. The
// confirmation is an object of that engine too: its full-screen backdrop takes every press behind it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/purchases.h"

namespace engine {
class Engine;
}

namespace platform {

class TestPurchaseService : public engine::PurchaseService {
public:
    struct Settings {
        double initSeconds = 0.5;  // game time from Initialize to the listener's OnInitialized
    };

    // Tap names of the confirmation's buttons.
    static constexpr const char* BUY_TAP = "purchase-buy";
    static constexpr const char* CANCEL_TAP = "purchase-cancel";
    // The confirmation's depth: in front of every dialog (-60), behind the toast strip (-90), so a toast
    // raised by a finished purchase is seen at once.
    static constexpr float OVERLAY_Z = -80.0f;
    // Pictures the confirmation uses when the program registered them (a plain panel stands in otherwise).
    static constexpr std::string_view SHEET_PICTURE = "purchase/Sheet";
    static constexpr std::string_view DIM_PICTURE = "dialog/Overlay";
    static constexpr std::string_view BUY_PICTURE = "ui/button/green";
    static constexpr std::string_view CANCEL_PICTURE = "ui/button/red";

    TestPurchaseService(engine::Engine& engine, Settings settings);
    // Takes its host object (and any confirmation) with it when the engine still runs.
    ~TestPurchaseService() override;
    TestPurchaseService(const TestPurchaseService&) = delete;
    TestPurchaseService& operator=(const TestPurchaseService&) = delete;

    void Initialize(std::vector<engine::ProductDefinition> catalogue, engine::PurchaseListener& listener) override;
    bool IsInitialized() const override { return initialized_; }
    const engine::Product* WithId(std::string_view id) const override;
    void InitiatePurchase(std::string_view productId) override;

    // A product listed but not for sale (as a store shows one it has withdrawn); takes effect at once.
    void SetAvailable(std::string_view id, bool available);
    // The confirmation is on screen.
    bool IsConfirming() const { return static_cast<bool>(confirmation_); }
    // The confirmation's text, empty when none is up.
    std::string ConfirmationText() const;

private:
    engine::Component& Host();
    void FinishInitialize(uint64_t generation);
    void ShowConfirmation(const engine::Product& product);
    void Answer(bool bought);
    void FailLater(engine::Product product, engine::PurchaseFailureReason reason);
    engine::PurchaseListener* Listener() const;
    // The delayed answers hold this: the service may go before its host's calls run.
    std::weak_ptr<const char> Alive() const { return alive_; }

    engine::Engine& engine_;
    Settings settings_;
    engine::Ref<engine::Component> host_;
    engine::Ref<engine::GameObject> confirmation_;
    std::vector<engine::ProductDefinition> catalogue_;
    std::vector<engine::Product> products_;
    std::vector<std::string> withdrawn_;
    engine::PurchaseListener* listener_ = nullptr;
    std::weak_ptr<const char> listenerLife_;
    uint64_t generation_ = 0;  // each Initialize; an older one's delayed answer is dropped
    bool initialized_ = false;
    std::string confirming_;  // the product id on the confirmation
    std::shared_ptr<const char> alive_ = std::make_shared<const char>(0);
};

}  // namespace platform
