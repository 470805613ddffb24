/*
 * Plays a store's part from request to answer: Initialize keeps the catalogue and schedules
 * FinishInitialize, which builds the product list and tells the listener. InitiatePurchase then
 * either draws a confirmation out of engine objects or schedules a failure, and a tap on a button
 * reaches the listener through Answer. The delayed calls and the confirmation hang on one
 * persistent host object. Callbacks capture a weak token and do nothing once the service is gone,
 * and the listener is checked for life before it is told anything. Until FinishInitialize has
 * succeeded, requests are answered with PurchasingUnavailable.
 */
#include "platform/purchases/test_purchase_service.h"

#include <algorithm>
#include <glm/common.hpp>
#include <utility>

#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/ui.h"

namespace platform {
namespace {

// The object the service's delayed answers are hosted on; it has no behaviour of its own.
class PurchaseHost : public engine::Component {};

// The extra 0.2 puts the backdrop 0.1 world units past each edge, so no strip of the game shows at
// the border.
constexpr glm::vec2 kScreen{engine::kWorldHalfWidth * 2 + 0.2f, engine::kWorldHalfHeight * 2 + 0.2f};
constexpr glm::vec2 kSheet{6.2f, 4.6f};
constexpr glm::vec2 kButton{2.3f, 0.86f};
constexpr float kTextWidth = 5.4f;  // inside the sheet, with a margin
constexpr engine::Color kInk = engine::Color::Rgb(0x2B2350);
constexpr engine::Color kOutline = engine::Color::Rgb(0x1A1030, 0.9f);

engine::GameObject& Child(engine::Engine& e, std::string name, engine::GameObject& parent, glm::vec3 pos) {
    engine::GameObject& o = e.CreateObject(std::move(name), &parent);
    o.localPosition = pos;
    return o;
}

// A picture when the program registered it, else a plain rounded panel of `fallback`.
void Face(engine::Engine& e, engine::GameObject& o, std::string_view picture, glm::vec2 size, engine::Color fallback,
          int order) {
    if (const engine::PictureId id = e.Pictures().Find(picture); id != engine::kNoPicture) {
        o.AddComponent<engine::SpriteRenderer>(id, size).order = order;
        return;
    }
    // The corner radius is a fifth of the shorter side: 0.172 for the 2.3 by 0.86 buttons, 0.92
    // for the sheet.
    o.AddComponent<engine::PanelRenderer>(size, fallback, std::min(size.x, size.y) * 0.2f).order = order;
}

// A line of text no wider than kTextWidth: a long title is drawn smaller.
engine::TextRenderer& Text(engine::Engine& e, std::string name, std::string text, engine::GameObject& parent,
                           glm::vec3 pos, float height, engine::Color color, bool bold, int order) {
    engine::GameObject& o = Child(e, std::move(name), parent, pos);
    // Measured before the string is moved into the renderer. Width is taken to grow in step with
    // height, so a title 7.2 wide at height 0.4 is drawn at 0.4 * 5.4 / 7.2 = 0.3 and just fits.
    const float width = e.Text().Width(text, height, bold);
    auto& label = o.AddComponent<engine::TextRenderer>(std::move(text), width > kTextWidth ? height * kTextWidth / width : height,
                                                       color);
    label.bold = bold;
    label.order = order;
    return label;
}

}  // namespace

TestPurchaseService::TestPurchaseService(engine::Engine& engine, Settings settings)
    : engine_(engine), settings_(settings) {}

TestPurchaseService::~TestPurchaseService() {
    // The host lives only while its engine does, so a live host means the engine may still be used.
    if (host_) engine_.Destroy(host_->gameObject());
}

engine::Component& TestPurchaseService::Host() {
    // The reference turns false when the object is destroyed, so a lost host is replaced on the
    // next use.
    if (!host_) {
        engine::GameObject& o = engine_.CreateObject("TestPurchaseService");
        engine_.DontDestroyOnLoad(o);
        host_ = &o.AddComponent<PurchaseHost>();
    }
    return *host_;
}

engine::PurchaseListener* TestPurchaseService::Listener() const {
    // listener_ is a bare pointer, and only the weak token tells whether its target still exists.
    // Ask here at the moment of each answer, since the listener can go while a call is waiting.
    return listenerLife_.expired() ? nullptr : listener_;
}

void TestPurchaseService::Initialize(std::vector<engine::ProductDefinition> catalogue,
                                     engine::PurchaseListener& listener) {
    listener_ = &listener;
    listenerLife_ = listener.ListenerLife();
    catalogue_ = std::move(catalogue);
    initialized_ = false;
    // Pointers handed out by WithId are dead from here on, and WithId finds nothing until the
    // delayed answer has rebuilt the list.
    products_.clear();
    // With two calls inside the delay, the first callback carries 1 while generation_ is already
    // 2, so only the second one answers.
    const uint64_t generation = ++generation_;
    Host().Invoke("Initialize", settings_.initSeconds, [this, alive = Alive(), generation] {
        if (!alive.expired()) FinishInitialize(generation);
    });
}

void TestPurchaseService::FinishInitialize(uint64_t generation) {
    if (generation != generation_) return;
    engine::PurchaseListener* listener = Listener();
    if (catalogue_.empty()) {
        if (listener) listener->OnInitializeFailed(engine::InitializationFailureReason::NoProductsAvailable,
                                                   "the catalogue lists no products");
        return;
    }
    for (const engine::ProductDefinition& definition : catalogue_) {
        if (WithId(definition.id)) continue;  // a repeated id is one product
        products_.push_back({definition, true});
    }
    for (const std::string& id : withdrawn_) SetAvailable(id, false);
    // Set before the listener is told, so it can start a purchase from inside OnInitialized.
    initialized_ = true;
    if (listener) listener->OnInitialized(*this);
}

const engine::Product* TestPurchaseService::WithId(std::string_view id) const {
    for (const engine::Product& product : products_)
        if (product.definition.id == id) return &product;
    return nullptr;
}

void TestPurchaseService::SetAvailable(std::string_view id, bool available) {
    std::erase(withdrawn_, id);
    if (!available) withdrawn_.emplace_back(id);
    for (engine::Product& product : products_)
        if (product.definition.id == id) product.availableToPurchase = available;
}

void TestPurchaseService::InitiatePurchase(std::string_view productId) {
    const engine::Product* product = WithId(productId);
    // A copy, because products_ may be cleared before the delayed failure runs. An unknown id
    // still gets a product to report, with nothing but its id filled in.
    engine::Product asked;
    if (product) asked = *product;
    else asked.definition.id = std::string(productId);
    // The order of these tests decides the reason given: an unknown id asked for while a
    // confirmation is up fails as ExistingPurchasePending, not ProductUnavailable.
    if (!initialized_) return FailLater(std::move(asked), engine::PurchaseFailureReason::PurchasingUnavailable);
    if (IsConfirming()) return FailLater(std::move(asked), engine::PurchaseFailureReason::ExistingPurchasePending);
    if (!product || !product->availableToPurchase)
        return FailLater(std::move(asked), engine::PurchaseFailureReason::ProductUnavailable);
    ShowConfirmation(*product);
}

void TestPurchaseService::FailLater(engine::Product product, engine::PurchaseFailureReason reason) {
    // Zero delay still goes through the host's queue, which keeps the listener from being called
    // inside InitiatePurchase.
    Host().Invoke("Fail", 0, [this, alive = Alive(), product = std::move(product), reason] {
        if (alive.expired()) return;
        if (engine::PurchaseListener* listener = Listener()) listener->OnPurchaseFailed(product, reason);
    });
}

std::string TestPurchaseService::ConfirmationText() const {
    if (!IsConfirming()) return {};
    const engine::Product* product = WithId(confirming_);
    if (!product) return {};
    return "Test purchase: " + product->definition.title + " " + product->definition.price;
}

void TestPurchaseService::ShowConfirmation(const engine::Product& product) {
    engine::Engine& e = engine_;
    // The id is kept rather than a pointer, since Initialize can rebuild products_ while the buyer
    // is deciding.
    confirming_ = product.definition.id;
    engine::GameObject& root = Child(e, "Confirmation", Host().gameObject(), {0, 0, OVERLAY_Z});
    confirmation_ = &root;

    // The backdrop dims the game and takes every press that misses the two buttons.
    engine::GameObject& dim = Child(e, "Backdrop", root, {0, 0, 0});
    // As large as the screen shows now, whatever its shape.
    const glm::vec2 screen = glm::max(kScreen, e.VisibleWorld().Size() + glm::vec2(0.2f));
    Face(e, dim, DIM_PICTURE, screen, engine::Color::Rgb(0x0A0614, 0.7f), 0);
    auto& blocker = dim.AddComponent<engine::UiElement>();
    blocker.size = screen;
    blocker.interactable = false;

    // Smaller z is nearer the viewer. Measured from the root, the sheet is at -0.01, its texts at
    // -0.02, the buttons at -0.03 and their captions at -0.04.
    engine::GameObject& sheet = Child(e, "Sheet", root, {0, -0.2f, -0.01f});
    Face(e, sheet, SHEET_PICTURE, kSheet, engine::Color::Rgb(0xF4F1FF), 0);
    Text(e, "Mode", "TEST MODE", sheet, {0, 1.86f, -0.01f}, 0.3f, engine::kWhite, true, 1);
    const engine::ProductDefinition& d = product.definition;
    Text(e, "Title", "Test purchase: " + d.title, sheet, {0, 0.95f, -0.01f}, 0.4f, kInk, true, 1);
    Text(e, "Price", d.price, sheet, {0, 0.22f, -0.01f}, 0.66f, kInk, true, 1);
    Text(e, "Note", "No money is charged", sheet, {0, -0.42f, -0.01f}, 0.27f, engine::Color::Rgb(0x6A6290), false, 1);

    struct Choice {
        const char* name;
        const char* caption;
        const char* tap;
        std::string_view picture;
        engine::Color fallback;
        float x;
        bool buy;
    };
    // Centres at -1.35 and 1.35 with a width of 2.3 leave a gap of 0.4 between the buttons and 0.6
    // to each side of the sheet.
    const Choice choices[] = {
        {"Buy", "Buy", BUY_TAP, BUY_PICTURE, engine::Color::Rgb(0x3BB273), -1.35f, true},
        {"Cancel", "Cancel", CANCEL_TAP, CANCEL_PICTURE, engine::Color::Rgb(0xE0475B), 1.35f, false},
    };
    for (const Choice& c : choices) {
        engine::GameObject& o = Child(e, c.name, sheet, {c.x, -1.42f, -0.02f});
        Face(e, o, c.picture, kButton, c.fallback, 1);
        auto& button = o.AddComponent<engine::Button>();
        button.size = kButton;
        button.tapName = c.tap;
        // The flag is captured by value because `c` refers to a local array that is gone by the
        // time of the tap.
        button.AddListener([this, alive = Alive(), buy = c.buy] {
            if (!alive.expired()) Answer(buy);
        });
        engine::TextRenderer& caption = Text(e, "Caption", c.caption, o, {0, 0.03f, -0.01f}, 0.38f, engine::kWhite, true, 2);
        caption.outline = kOutline;
    }
}

// The buyer's answer, in the step of the tap. A second tap while the confirmation goes away is not an answer.
void TestPurchaseService::Answer(bool bought) {
    if (!confirmation_ || confirmation_->IsDestroying()) return;
    engine_.Destroy(*confirmation_);
    // The confirmation is forgotten before the listener hears the answer, so it can ask for
    // another purchase from inside its callback without getting ExistingPurchasePending.
    confirmation_.reset();
    const engine::Product* product = WithId(confirming_);
    confirming_.clear();
    // An Initialize during the confirmation may have removed the product; the tap then closes the
    // sheet and no answer is sent.
    if (!product) return;
    const engine::Product answered = *product;  // the listener may initialise again, which clears the list
    engine::PurchaseListener* listener = Listener();
    if (!listener) return;
    if (bought) listener->ProcessPurchase(answered);
    else listener->OnPurchaseFailed(answered, engine::PurchaseFailureReason::UserCancelled);
}

}  // namespace platform
