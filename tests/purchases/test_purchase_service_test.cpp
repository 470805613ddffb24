// The purchase service in test mode: when its answers arrive, the on-screen confirmation and what it takes,
// and what it refuses.
#include "platform/purchases/test_purchase_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui.h"

namespace {

using engine::PurchaseFailureReason;

// Writes down every answer with the step it came in.
class Listener : public engine::PurchaseListener {
public:
    explicit Listener(engine::Engine& e) : e_(e) {}
    void OnInitialized(engine::PurchaseService& controller) override {
        // The frame number is part of the text, so a test can tell in which step the answer came
        // and not just that it came.
        calls.push_back("initialized@" + std::to_string(e_.Clock().frameCount));
        // The parameter hides the member of the same name, so this-> is needed to store the
        // pointer.
        this->controller = &controller;
    }
    void OnInitializeFailed(engine::InitializationFailureReason reason, const std::string& message) override {
        calls.push_back(std::string("init failed ") + engine::NameOf(reason) + ": " + message);
    }
    void ProcessPurchase(const engine::Product& product) override { calls.push_back("bought " + product.definition.id); }
    void OnPurchaseFailed(const engine::Product& product, PurchaseFailureReason reason) override {
        calls.push_back("failed " + product.definition.id + " " + engine::NameOf(reason));
    }
    std::vector<std::string> calls;
    engine::PurchaseService* controller = nullptr;

private:
    engine::Engine& e_;
};

class TestStore : public ::testing::Test {
protected:
    // The scene builds nothing, so a button found in these tests comes from the confirmation or
    // from the test itself. LoadScene(0) needs it registered.
    void SetUp() override { e.RegisterScene(0, "Empty", [](engine::Engine&) {}); }
    std::vector<engine::ProductDefinition> Catalogue() const {
        return {{"gems.small", engine::ProductType::Consumable, "Handful of gems", "$0.99"},
                {"no.ads", engine::ProductType::NonConsumable, "No ads", "$2.99"}};
    }
    // Initialised, with nothing heard yet.
    void Ready() {
        // The listener is handed over here, and the answer comes only once the delay has been
        // stepped through. A failed ASSERT below ends this helper, not the test that called it.
        service.Initialize(Catalogue(), listener);
        Run(0.5);
        ASSERT_TRUE(service.IsInitialized());
        // Dropping the initialized entry lets each test compare the list with just its own
        // answers.
        listener.calls.clear();
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest whole step. Without it, a product such as 0.45 * 60
        // that falls just under 27 would be cut to 26.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) e.Step();
    }
    void SetPointer(bool down, glm::vec2 at) {
        engine::RawInput raw;
        raw.pointerDown = down;
        raw.pointerWorld = at;
        // Setting the input only stores it; the step after it is what lets the buttons see the
        // change.
        e.SetRawInput(raw);
        e.Step();
    }
    void TapAt(glm::vec2 at) {
        // Press and release need a step each. Set one after the other without a step between, the
        // release would replace the press before anything saw it.
        SetPointer(true, at);
        SetPointer(false, at);
    }
    void Tap(const std::string& tapName) {
        // Buttons already being destroyed are passed over, since a closing confirmation can still
        // be listed. The loop returns after the tap because the steps inside it may remove objects
        // the list points to.
        for (auto* b : e.FindObjectsOfType<engine::Button>())
            if (b->tapName == tapName && !b->gameObject().IsDestroying()) return TapAt(glm::vec2(b->gameObject().Position()));
        ADD_FAILURE() << "no button " << tapName;
    }

    engine::Engine e;
    platform::TestPurchaseService service{e, {0.5}};
    Listener listener{e};
};

TEST_F(TestStore, InitialisesAfterItsDelayInAStepAndListsEveryProductForSale) {
    service.Initialize(Catalogue(), listener);
    EXPECT_TRUE(listener.calls.empty()) << "never inside the call";
    // This is 27 steps, three short of the delay. The 0.1 seconds further down add six more, and
    // the answer falls on step 30 in between.
    Run(0.45);
    EXPECT_FALSE(service.IsInitialized());
    EXPECT_TRUE(listener.calls.empty());
    Run(0.1);
    ASSERT_EQ(listener.calls, std::vector<std::string>{"initialized@30"});
    EXPECT_EQ(listener.controller, &service);
    ASSERT_NE(service.WithId("no.ads"), nullptr);
    EXPECT_TRUE(service.WithId("no.ads")->availableToPurchase);
    EXPECT_EQ(service.WithId("no.ads")->definition.type, engine::ProductType::NonConsumable);
    // An id the catalogue lacks gives a null pointer, so callers must check before using the
    // product.
    EXPECT_EQ(service.WithId("gems.big"), nullptr);

    // Even with no delay the answer waits for the next step. An empty catalogue is reported as a
    // failure and leaves the service uninitialised.
    platform::TestPurchaseService empty(e, {0.0});
    Listener other(e);
    empty.Initialize({}, other);
    EXPECT_TRUE(other.calls.empty());
    e.Step();
    EXPECT_EQ(other.calls, std::vector<std::string>{"init failed NoProductsAvailable: the catalogue lists no products"});
    EXPECT_FALSE(empty.IsInitialized());
}

TEST_F(TestStore, APurchaseIsConfirmedOnScreenBuyCompletesItAndCancelFailsIt) {
    Ready();
    // The confirmation is open as soon as this call returns, without a step.
    service.InitiatePurchase("gems.small");
    EXPECT_TRUE(service.IsConfirming());
    EXPECT_EQ(service.ConfirmationText(), "Test purchase: Handful of gems $0.99");
    e.LoadScene(0);  // the confirmation stays over whatever scene comes
    // Sixty steps pass with no press and no answer, so the question does not time out.
    Run(1);
    EXPECT_TRUE(service.IsConfirming());
    EXPECT_TRUE(listener.calls.empty());
    Tap(platform::TestPurchaseService::BUY_TAP);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"bought gems.small"});
    EXPECT_FALSE(service.IsConfirming());
    Run(1);
    EXPECT_EQ(listener.calls.size(), 1u) << "answered once";

    service.InitiatePurchase("no.ads");
    Run(0.2);
    Tap(platform::TestPurchaseService::CANCEL_TAP);
    EXPECT_EQ(listener.calls.back(), "failed no.ads UserCancelled");
    Run(0.2);
    // The empty scene has no buttons of its own, so one left over could only belong to the
    // confirmation.
    EXPECT_EQ(e.FindObjectsOfType<engine::Button>().size(), 0u) << "the confirmation has gone";
}

TEST_F(TestStore, TheConfirmationTakesEveryPressBehindIt) {
    int behind = 0;
    engine::GameObject& o = e.CreateObject("Behind");
    o.localPosition = {0, 0, -60};
    auto& button = o.AddComponent<engine::Button>();
    // Centred on the origin, the button reaches 6.4 up and down, so both points tapped below lie
    // on it.
    button.size = {7.2f, 12.8f};
    button.AddListener([&behind] { ++behind; });
    Ready();
    service.InitiatePurchase("gems.small");
    e.Step();
    TapAt({0, 5});   // the dimmed game above the sheet
    TapAt({0, 0.5f});  // the sheet between its texts
    EXPECT_EQ(behind, 0);
    EXPECT_TRUE(service.IsConfirming());
    Tap(platform::TestPurchaseService::CANCEL_TAP);
    e.Step();
    // The same point as the first tap, now with the confirmation gone. The button answers, which
    // proves that the zero above was the confirmation's doing and not a missed tap.
    TapAt({0, 5});
    EXPECT_EQ(behind, 1);
}

TEST_F(TestStore, RefusalsArriveInALaterStepWithTheirReason) {
    struct Case {
        const char* what;
        bool ready;
        const char* id;
        const char* expected;
    };
    const Case cases[] = {
        {"before the store is ready", false, "gems.small", "failed gems.small PurchasingUnavailable"},
        {"an id the catalogue lacks", true, "gems.huge", "failed gems.huge ProductUnavailable"},
        {"a product withdrawn from sale", true, "no.ads", "failed no.ads ProductUnavailable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own service and listener, so a withdrawn product or an earlier answer
        // does not carry over to the next.
        platform::TestPurchaseService store(e, {0.5});
        Listener heard(e);
        store.Initialize(Catalogue(), heard);
        // The product is withdrawn before the delay has passed, and it must still be withdrawn
        // once the service is ready.
        store.SetAvailable("no.ads", false);
        if (c.ready) Run(0.5);
        // For the ready cases this drops the initialized entry, so that the refusal is the only
        // text left to compare.
        heard.calls.clear();
        store.InitiatePurchase(c.id);
        // A refusal must not arrive inside the call, where the buyer's code may still be in the
        // middle of its own work. One step later it is there.
        EXPECT_TRUE(heard.calls.empty());
        EXPECT_FALSE(store.IsConfirming());
        e.Step();
        EXPECT_EQ(heard.calls, std::vector<std::string>{c.expected});
    }

    Ready();
    service.InitiatePurchase("gems.small");
    // Only one purchase can be open at a time. The second is refused with its own id, and the
    // first keeps its confirmation.
    service.InitiatePurchase("no.ads");
    e.Step();
    EXPECT_EQ(listener.calls, std::vector<std::string>{"failed no.ads ExistingPurchasePending"});
    EXPECT_EQ(service.ConfirmationText(), "Test purchase: Handful of gems $0.99") << "the first one is still asked";
}

TEST_F(TestStore, NoAnswerReachesAListenerOrAServiceThatHasGone) {
    auto gone = std::make_unique<Listener>(e);
    service.Initialize(Catalogue(), *gone);
    // The listener goes while initialisation is still waiting. The service must notice this,
    // finish becoming ready and call nobody.
    gone.reset();
    Run(1);
    EXPECT_TRUE(service.IsInitialized());

    auto early = std::make_unique<platform::TestPurchaseService>(e, platform::TestPurchaseService::Settings{0.5});
    early->Initialize(Catalogue(), listener);
    // Here the service goes first. The engine keeps stepping past the 0.5 seconds, so whatever was
    // waiting there must not touch the destroyed service.
    early.reset();
    Run(1);
    EXPECT_TRUE(listener.calls.empty());
}

}  // namespace
