/*
 * Builds the shop dialog, the continue offer and the map's rewarded video button out of child
 * objects placed by hand in world units. MakeFrame and AddDialog lay down what both dialogs share,
 * then the rest of the pictures, texts and buttons hang beneath that root. Buttons get their
 * action through AddListener; the listeners capture the dialog, tab or rewarded component by
 * reference, so that component has to exist first and live as long as the button. Presses are only
 * passed on to those components, which do the buying and rewarding. After building,
 * VideoButtonLook keeps running to fade a video button with no video ready.
 */
#include "scenes/shop_templates.h"

#include <algorithm>
#include <string>
#include <vector>

#include "art/dialog_pictures.h"
#include "art/draw_layers.h"
#include "art/pictures.h"
#include "art/shop_pictures.h"
#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/ui.h"
#include "progress/currency_ballance.h"
#include "scenes/widgets.h"
#include "shell/dialog_controller.h"
#include "shell/dialog_look.h"
#include "shell/tab_behaviour.h"
#include "shop/purchaser.h"
#include "shop/rewarded_button.h"
#include "shop/shop_dialog.h"

namespace scenes {
namespace {

// Divides UI units into world units. Positions, picture sizes and maxWidth below are in world
// units, while button sizes and text line heights are in UI units, so check which one a number is
// before changing it.
constexpr float kUi = engine::kUiUnitsPerWorld;
constexpr engine::Color kInk = engine::Color::Rgb(0x3E2F86);
constexpr engine::Color kSoftInk = engine::Color::Rgb(0x6A5CA8);

// One picture pixel per UI unit.
glm::vec2 PictureSize(int width, int height) { return glm::vec2(width, height) / kUi; }

engine::PictureId Pic(engine::Engine& e, std::string_view name) { return e.Pictures().Find(name); }

engine::GameObject& Place(engine::Engine& e, std::string name, glm::vec3 pos, engine::GameObject& parent) {
    engine::GameObject& o = e.CreateObject(std::move(name), &parent);
    o.localPosition = pos;
    return o;
}

// The size is in world units. Overlapping parts are given both a rising order and a slightly
// smaller z, so keep the two in step when adding a layer.
engine::SpriteRenderer& Sprite(engine::Engine& e, std::string name, std::string_view picture, glm::vec2 size,
                               glm::vec3 pos, engine::GameObject& parent, int order = 0) {
    auto& sprite = Place(e, std::move(name), pos, parent).AddComponent<engine::SpriteRenderer>(Pic(e, picture), size);
    sprite.order = order;
    return sprite;
}

// Text on the light panel: dark and without an outline, shrunk to `maxWidth` (world units) when longer.
engine::TextRenderer& Ink(engine::Engine& e, std::string name, std::string text, glm::vec3 pos, float lineHeight,
                          engine::GameObject& parent, float maxWidth, engine::TextAlign align = engine::TextAlign::Center,
                          engine::Color color = kInk, bool bold = true) {
    engine::GameObject& o = Place(e, std::move(name), pos, parent);
    // Measuring happens before the renderer is made, because both the final height and the
    // left-aligned position depend on the widest line.
    float height = lineHeight / kUi;
    float widest = 0;
    // Measures line by line, since a detail text may hold line breaks. When no break is left, find
    // gives npos and min turns it into the text's end, so start becomes size + 1 and the loop
    // stops. An empty text still goes round once and measures an empty line.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        widest = std::max(widest, e.Text().Width(text.substr(start, end - start), height, bold));
        start = end + 1;
    }
    // Shrinks the whole text by one factor, taking width to grow in step with height: a widest
    // line of 2.6 with maxWidth 1.95 gives 1.95 / 2.6 = 0.75 of the height. The width is then
    // exactly maxWidth, which the left-aligned shift below relies on.
    if (widest > maxWidth) {
        height *= maxWidth / widest;
        widest = maxWidth;
    }
    // A text is drawn centred on its object; one aligned left starts at `pos` instead.
    if (align == engine::TextAlign::Left) o.localPosition.x += widest / 2;
    auto& label = o.AddComponent<engine::TextRenderer>(std::move(text), height, color);
    label.bold = bold;
    label.align = align;
    // Above the cards, badges and pictures, which use orders 0 to 2.
    label.order = 3;
    return label;
}

// White text with the dark outline, as on buttons and ribbons.
engine::TextRenderer& Bright(engine::Engine& e, std::string name, std::string text, glm::vec3 pos, float lineHeight,
                             engine::GameObject& parent, int order = 3) {
    auto& label = *MakeLabel(e, std::move(name), std::move(text), pos, lineHeight, engine::kWhite, &parent)
                       .GetComponent<engine::TextRenderer>();
    label.order = order;
    return label;
}

// The dialog's object, its panel and the title ribbon across the panel's top edge.
engine::GameObject& MakeFrame(engine::Engine& e, std::string name, std::string_view panel, glm::vec2 panelSize, float y,
                              std::string title) {
    // The root has no parent, so its z alone puts the whole dialog on the dialog layer; the parts
    // below only use small offsets from it.
    engine::GameObject& root = e.CreateObject(std::move(name));
    root.localPosition = {0, y, art::layer::kDialog};
    Sprite(e, "Panel", panel, panelSize, {0, 0, 0}, root);
    // The ribbon's centre sits 0.3 below the panel's top edge and follows the panel's height, so
    // the tall and the shop panel can share this code.
    const float ribbonY = panelSize.y / 2 - 0.3f;
    Sprite(e, "Ribbon", art::pic::kDialogRibbon, PictureSize(art::size::kDialogRibbonW, art::size::kDialogRibbonH),
           {0, ribbonY, -0.01f}, root, 1);
    Bright(e, "Title", std::move(title), {0, ribbonY + 0.08f, -0.02f}, 56, root, 2);
    return root;
}

// The animator and the look every dialog shares.
template <class D>
D& AddDialog(engine::GameObject& root) {
    // The animator comes first because the dialog keeps a pointer to it. The animator and
    // hidingAnimation take the same HIDE_SECONDS, so the dialog's idea of how long hiding lasts
    // matches the animation; change them together.
    engine::Animator& anim = DialogLook::AddAnimator(root, DialogLook::SHOW_SECONDS, DialogLook::HIDE_SECONDS);
    D& dialog = root.AddComponentWith<D>([&](D& d) {
        d.anim = &anim;
        d.hidingAnimation = DialogLook::HIDE_SECONDS;
    });
    root.AddComponent<DialogLook>();
    return dialog;
}

// Returns the same button, so that AddListener can be chained onto the call.
engine::Button& Named(engine::Button& button, std::string tapName) {
    button.tapName = std::move(tapName);
    return button;
}

// A price button: the amount, then a ruby.
engine::Button& RubyPriceButton(engine::Engine& e, std::string name, int rubies, glm::vec3 pos, glm::vec2 size,
                                std::string_view color, engine::GameObject& parent) {
    // Made with no caption and an empty callback: the amount and the ruby are added as children,
    // and the caller adds the listener.
    engine::Button& button = MakeButton(e, std::move(name), "", pos, size, color, [] {}, &parent);
    // The button's height in world units. The ruby and the sideways offsets scale with it, while
    // the amount's line height stays in UI units: a button 72 high gets text of 72 * 0.46 = 33.12.
    const float h = size.y / kUi;
    Bright(e, "Amount", std::to_string(rubies), {-0.2f * h, 0.03f, -0.01f}, size.y * 0.46f, button.gameObject(), 1);
    Sprite(e, "Ruby", art::pic::kRuby, glm::vec2{0.56f * h, 0.56f * h}, {0.42f * h, 0.02f, -0.01f}, button.gameObject(), 1);
    return button;
}

// ---- the shop

constexpr float kShopY = 0.1f;
constexpr float kTabY = 2.93f;
constexpr float kTrayTop = 2.43f;   // where the tabs stand
// The lowest row's centre is at 1.66 - 5.44 = -3.78, and with half a card (0.6) it ends at -4.38,
// just inside the tray.
constexpr float kTrayBottom = -4.45f;
constexpr float kRowsTop = 1.66f;   // the first row's centre
// Four steps of 1.36, so five rows fill the span exactly.
constexpr float kRowsSpan = 5.44f;  // from the first row's centre to the last's, at most
constexpr float kRowStep = 1.36f;
constexpr glm::vec2 kCard{5.5f, 1.2f};
// Centred on kPictureX it reaches from -2.72 to -1.12, within the card's left edge at -2.75 and
// clear of the text, which starts at -0.98.
constexpr glm::vec2 kPicture{1.6f, 1.164f};
constexpr float kPictureX = -1.92f;
// The name and the detail between the picture (and its amount badge) and the buy button, with a gap to each;
// a longer text is drawn smaller.
constexpr float kTextX = -0.98f;
constexpr float kTextWidth = 1.95f;
constexpr float kBuyX = 1.93f;
// In UI units, unlike the card and picture sizes above.
constexpr glm::vec2 kBuySize{144, 72};
constexpr float kBadgeX = kPictureX + 0.42f;

struct BoosterText {
    const char* name;
    const char* what;
};
// Indexed by booster id, in the order of ShopDialog's BOOSTER_NUMBERS. MakeBoosterTab loops over
// that list, so a booster added there needs its entry here at the same place.
constexpr BoosterText kBoosterTexts[] = {
    {"Bomb rain", "Six bombs rain down\non the chains"},
    {"Bomb", "Your next shot blasts\nthe balls it hits"},
    {"Rainbow", "Both balls in the cannon\nmatch any colour"},
    {"Paint", "Repaints five balls\nin the shot's colour"},
    {"Rewind", "Pushes every chain\nback from the hole"},
};

// One row of a tab: its card, picture, name and line of detail; the buy button goes on its right.
engine::GameObject& MakeRow(engine::Engine& e, engine::GameObject& content, int index, float y, std::string_view picture,
                            std::string name, std::string detail) {
    engine::GameObject& row = Place(e, "Row" + std::to_string(index), {0, y, -0.01f}, content);
    Sprite(e, "Card", art::pic::kShopRow, kCard, {0, 0, 0}, row);
    Sprite(e, "Picture", picture, kPicture, {kPictureX, 0, -0.01f}, row, 1);
    Ink(e, "Name", std::move(name), {kTextX, 0.25f, -0.01f}, 34, row, kTextWidth, engine::TextAlign::Left);
    Ink(e, "Detail", std::move(detail), {kTextX, -0.2f, -0.01f}, 22, row, kTextWidth, engine::TextAlign::Left, kSoftInk,
        false);
    return row;
}

void MakeBoosterTab(engine::Engine& e, engine::GameObject& content, ShopDialog& dialog) {
    for (int id = 0; id < static_cast<int>(dialog.BOOSTER_NUMBERS.size()); ++id) {
        // Rows go down from the top by a fixed step: ids 0 to 4 land at 1.66, 0.30, -1.06, -2.42
        // and -3.78. Unlike the ruby tab, the step does not tighten for more rows.
        const float y = kRowsTop - kRowStep * static_cast<float>(id);
        engine::GameObject& row = MakeRow(e, content, id, y, art::ShopBoosterPictureName(id), kBoosterTexts[id].name,
                                          kBoosterTexts[id].what);
        engine::Button& buy =
            RubyPriceButton(e, "Buy", ShopDialog::BOOSTER_PRICE, {kBuyX, 0, -0.02f}, kBuySize, "green", row);
        // The id is captured by value, as the loop variable is gone when the button is pressed;
        // the dialog is a component on the root above this button.
        Named(buy, "buy-booster-" + std::to_string(id)).AddListener([&dialog, id] { dialog.OnBuyBoosterClick(id); });
        // How many one purchase adds, as a badge on the picture's corner.
        engine::GameObject& badge = Place(e, "Amount", {kBadgeX, -0.4f, -0.02f}, row);
        badge.AddComponent<engine::PanelRenderer>(glm::vec2{0.62f, 0.38f}, engine::Color::Rgb(0xFFB524), 0.19f).order = 2;
        badge.GetComponent<engine::PanelRenderer>()->border = engine::Color::Rgb(0x7A3F00);
        badge.GetComponent<engine::PanelRenderer>()->borderWidth = 0.03f;
        Bright(e, "Count", "x" + std::to_string(dialog.BOOSTER_NUMBERS[static_cast<size_t>(id)]), {0, 0.01f, -0.01f}, 28,
               badge);
    }
}

// The rank of each consumable among the consumables by rubies, 1 for the smallest: bigger packs get richer
// pictures, whatever order the list is in.
std::vector<int> PackTiers(const std::vector<IAPItem>& items) {
    // Tier 0 stays on products that are not consumables; they have no ruby pack picture, and the
    // caller does not read their tier.
    std::vector<int> tiers(items.size(), 0);
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].productType != engine::ProductType::Consumable) continue;
        // Counts the consumables that come before this one. Equal values are ordered by list
        // position, so two packs never share a rank: values 500, 100, 100 get ranks 3, 1, 2.
        int rank = 1;
        for (size_t j = 0; j < items.size(); ++j)
            if (j != i && items[j].productType == engine::ProductType::Consumable &&
                (items[j].value < items[i].value || (items[j].value == items[i].value && j < i)))
                ++rank;
        // Ranks beyond the last picture all use the richest one.
        tiers[i] = std::min(rank, art::kRubyPackTiers);
    }
    return tiers;
}

void MakeRubyTab(engine::Engine& e, engine::GameObject& content, ShopDialog& dialog) {
    // The live purchaser's list is preferred; without one the static product list is used. Rows
    // are made once from it, so titles and prices are those held at the time of building.
    const std::vector<IAPItem>& items = Purchaser::instance ? Purchaser::instance->iapItems : Purchaser::productList.get();
    // Leaves a message in place of the rows, so the code below can count on at least one item.
    if (items.empty()) {
        Ink(e, "Empty", "Nothing is for sale right now", {0, 0.4f, -0.01f}, 34, content, 5.0f);
        return;
    }
    const std::vector<int> tiers = PackTiers(items);
    // Keeps the normal step while the rows fit and tightens it when they do not: 3 items would
    // allow 5.44 / 2 = 2.72 and stay at 1.36, while 6 items get 5.44 / 5 = 1.088 and still end at
    // -3.78. A single item takes the other branch, which avoids dividing by zero.
    const float step = items.size() > 1 ? std::min(kRowStep, kRowsSpan / static_cast<float>(items.size() - 1)) : kRowStep;
    for (size_t i = 0; i < items.size(); ++i) {
        const IAPItem& item = items[i];
        // Whatever is not a consumable is shown as the no-ads pack, so a further kind of product
        // would need its own case here.
        const bool rubies = item.productType == engine::ProductType::Consumable;
        const std::string picture = rubies ? art::RubyPackPictureName(tiers[i]) : std::string(art::pic::kNoAdsPack);
        const std::string detail = rubies ? std::to_string(item.value) + " rubies" : "No ads between levels";
        engine::GameObject& row =
            MakeRow(e, content, static_cast<int>(i), kRowsTop - step * static_cast<float>(i), picture, item.title, detail);
        engine::Button& buy = MakeButton(e, "Buy", item.price, {kBuyX, 0, -0.02f}, kBuySize, "blue", [] {}, &row);
        // BuyProduct receives the position in this list, not the product id, so rows must not be
        // skipped or reordered without keeping the original index.
        Named(buy, "buy-" + item.productID).AddListener([&dialog, index = static_cast<int>(i)] { dialog.BuyProduct(index); });
    }
}

// ---- the continue offer

// The badge and the message above the big banner in the middle of the screen (world y -0.5 to 0.5), the
// answers below it.
constexpr float kContinueY = 0.0f;

// A rewarded button looks faded while no video is ready (a press then only says so in the log). Looked at a
// few times a second: the action timer reads the settings store.
class VideoButtonLook : public engine::Component {
public:
    static constexpr float FADED = 0.45f;
    static constexpr int LOOK_EVERY_STEPS = 15;
    void Update() override {
        // The counter is compared before it grows, so the very first update looks at once and
        // later looks come at steps 15, 30 and so on.
        if (steps_++ % LOOK_EVERY_STEPS != 0) return;
        // Searched on this same object and by base type, so one look serves both rewarded buttons.
        // If none is found the button is shown faded.
        const auto* rewarded = GetComponent<RewardedButtonBase>();
        const float alpha = rewarded && rewarded->IsAvailableToShow() ? 1.0f : FADED;
        // Walks the child tree only when the state changes. Exact comparison works because shown_
        // only ever holds its start value or a copy of one of the two alphas.
        if (alpha == shown_) return;
        shown_ = alpha;
        // Only sprites fade; text such as the "Free" caption keeps its full colour.
        for (engine::SpriteRenderer* sprite : Sprites(gameObject())) sprite->color.a = alpha;
    }

private:
    // Collects the object's own sprites and then, by recursion, those of all its descendants, so
    // icons laid on the button fade with it.
    static std::vector<engine::SpriteRenderer*> Sprites(const engine::GameObject& o) {
        std::vector<engine::SpriteRenderer*> out = o.GetComponents<engine::SpriteRenderer>();
        for (const engine::GameObject* child : o.children())
            for (engine::SpriteRenderer* sprite : Sprites(*child)) out.push_back(sprite);
        return out;
    }
    // Matches neither alpha, so the first look always applies one.
    float shown_ = -1;
    int steps_ = 0;
};

}  // namespace

engine::GameObject& MakeShopDialog(engine::Engine& e) {
    const glm::vec2 panel = PictureSize(art::size::kShopPanelW, art::size::kShopPanelH);
    engine::GameObject& root = MakeFrame(e, "ShopDialog", art::pic::kShopPanel, panel, kShopY, "Shop");
    ShopDialog& dialog = AddDialog<ShopDialog>(root);

    engine::Button& close = MakeRoundButton(e, "Close", art::DialogIconName("Close"),
                                            {panel.x / 2 - 0.2f, panel.y / 2 - 0.25f, -0.03f}, 92, "red", [] {}, &root);
    Named(close, "close").AddListener([&dialog] {
        // A press while the dialog is not showing is dropped. Otherwise the dialog is told to
        // close before its own close handler runs.
        if (!dialog.IsShowing()) return;
        dialog.CloseDialog();
        dialog.OnButtonCloseClick();
    });

    // The balance, kept up to date by its label.
    engine::GameObject& balance = Place(e, "Balance", {0, 3.86f, -0.01f}, root);
    balance.AddComponent<engine::SpriteRenderer>(Pic(e, art::pic::kShopBalance),
                                                 PictureSize(art::size::kShopBalanceW, art::size::kShopBalanceH))
        .order = 1;
    Sprite(e, "Ruby", art::pic::kRuby, {0.56f, 0.56f}, {-0.78f, 0.01f, -0.01f}, balance, 2);
    // The text starts empty; the balance component sits on the same object as the text renderer it
    // fills.
    Bright(e, "Amount", "", {0.18f, 0.02f, -0.01f}, 40, balance).gameObject().AddComponent<CurrencyBallance>();

    // The tabs: a button each, its lit look shown while selected, and a content panel of rows.
    auto& tabs = root.AddComponent<TabBehaviour>();
    // Both arrays follow the tab index, which must agree with ShopDialog's BOOSTER_TAB and
    // RUBY_TAB, since the contents are later looked up by those.
    const char* tapNames[art::kShopTabCount] = {"tab-boosters", "tab-rubies"};
    const char* names[art::kShopTabCount] = {"Boosters", "Rubies"};
    const glm::vec2 tabSize = PictureSize(art::size::kShopTabW, art::size::kShopTabH);
    for (int i = 0; i < art::kShopTabCount; ++i) {
        // Tab 0 goes left of the centre and the other one right, with a gap of 2 * 0.03 between
        // them. The formula has places for two tabs only.
        const float x = (i == 0 ? -1 : 1) * (tabSize.x / 2 + 0.03f);
        engine::GameObject& tab = Place(e, std::string("Tab") + names[i], {x, kTabY, -0.01f}, root);
        tab.AddComponent<engine::SpriteRenderer>(Pic(e, art::ShopTabPictureName(i, false)), tabSize).order = 1;
        auto& button = tab.AddComponent<engine::Button>();
        button.size = tabSize;
        button.pressedScale = 0.96f;
        Named(button, tapNames[i]).AddListener([&tabs, i] { tabs.SetCurrentTab(i); });
        // The lit picture is a child covering the plain one (order 2 over 1), so selecting a tab
        // means switching this object on; the caption, at order 4, stays on top of either.
        engine::SpriteRenderer& lit = Sprite(e, "Selected", art::ShopTabPictureName(i, true), tabSize, {0, 0, -0.005f}, tab, 2);
        engine::TextRenderer& caption = Bright(e, "Name", names[i], {0.3f, 0.0f, -0.01f}, 40, tab, 4);
        engine::GameObject& content = Place(e, std::string("Content") + names[i], {0, 0, -0.01f}, root);
        // These five lists run in parallel by tab index, so each tab must add exactly one entry to
        // every list.
        tabs.tabButtons.emplace_back(tab);
        tabs.tabContents.emplace_back(content);
        tabs.tabNameObjects.emplace_back(caption.gameObject());
        tabs.selectedTabs.emplace_back(lit.gameObject());
        tabs.tabName.emplace_back(names[i]);
        // Sets the starting state by hand: only the booster tab's content and lit picture are left
        // active.
        if (i != ShopDialog::BOOSTER_TAB) {
            content.SetActive(false);
            lit.gameObject().SetActive(false);
        }
    }
    dialog.tabs = &tabs;
    // The tray the rows lie in, joined to the tabs above it.
    engine::GameObject& tray = Place(e, "Tray", {0, (kTrayTop + kTrayBottom) / 2, -0.005f}, root);
    auto& trayPanel = tray.AddComponent<engine::PanelRenderer>(glm::vec2{5.7f, kTrayTop - kTrayBottom},
                                                               engine::Color::Rgb(0xD3C7F7), 0.22f);
    trayPanel.border = engine::Color::Rgb(0xB2A2EC);
    trayPanel.borderWidth = 0.03f;
    trayPanel.order = 0;
    // Rows are added only now because the contents come from the lists filled in the loop above.
    // The ruby rows are built under an inactive content object.
    MakeBoosterTab(e, *tabs.tabContents[ShopDialog::BOOSTER_TAB], dialog);
    MakeRubyTab(e, *tabs.tabContents[ShopDialog::RUBY_TAB], dialog);
    return root;
}

engine::GameObject& MakeVideoBackDialog(engine::Engine& e) {
    const glm::vec2 panel = PictureSize(art::size::kDialogPanelW, art::size::kDialogPanelTallH);
    engine::GameObject& root = MakeFrame(e, "VideoBack", art::pic::kDialogPanelTall, panel, kContinueY, "Continue?");
    VideoBack& dialog = AddDialog<VideoBack>(root);

    Sprite(e, "Badge", art::pic::kContinueBadge, {2.2f, 1.83f}, {0, 2.15f, -0.01f}, root, 1);
    Ink(e, "Message", "Play on with the chains pushed back", {0, 0.9f, -0.02f}, 30, root, 4.8f);

    // Shared by both answers, in UI units, so the two buttons stay the same size.
    const glm::vec2 answer{236, 104};
    engine::Button& pay = RubyPriceButton(e, "Pay", VideoBack::CONTINUE_PRICE, {-1.3f, -1.35f, -0.02f}, answer, "green", root);
    Named(pay, "pay").AddListener([&dialog] { dialog.RubiesClick(); });
    engine::Button& video = MakeButton(e, "Video", "", {1.3f, -1.35f, -0.02f}, answer, "blue", [] {}, &root);
    Sprite(e, "Icon", art::pic::kVideoIcon, {0.62f, 0.62f}, {-0.42f, 0.03f, -0.01f}, video.gameObject(), 1);
    Bright(e, "Caption", "Free", {0.3f, 0.03f, -0.01f}, 42, video.gameObject(), 1);
    Named(video, "video").AddListener([&dialog] { dialog.WatchVideo(); });
    // The game scene's rewarded button, which the offer presses: its reward is the continue.
    video.gameObject().AddComponent<RewardedButton>();
    // Has to be on the same object as the rewarded button, where it looks for it. The captions
    // under the two answers belong to the root.
    video.gameObject().AddComponent<VideoButtonLook>();
    Ink(e, "PayCaption", "Continue", {-1.3f, -2.08f, -0.02f}, 26, root, 2.2f, engine::TextAlign::Center, kSoftInk);
    Ink(e, "VideoCaption", "Watch a video", {1.3f, -2.08f, -0.02f}, 26, root, 2.2f, engine::TextAlign::Center, kSoftInk);

    engine::Button& no = MakeButton(e, "GiveUp", "Give up", {0.55f, -3.0f, -0.02f}, {270, 86}, "red", [] {}, &root);
    Named(no, "no").AddListener([&dialog] { dialog.DongOver(); });
    engine::Button& replay = MakeRoundButton(e, "Replay", art::DialogIconName("Replay"), {-1.75f, -3.0f, -0.02f}, 96,
                                             "orange", [] {}, &root);
    Named(replay, "replay").AddListener([&dialog] { dialog.ReplayClick(); });
    return root;
}

engine::Button& MakeVideoRubiesButton(engine::Engine& e, glm::vec3 pos, engine::GameObject& parent) {
    engine::Button& button = MakeRoundButton(e, "VideoRubies", art::pic::kVideoIcon, pos, 104, "blue", [] {}, &parent, 0.56f);
    // The listener's reference stays good because this component lives on the button's own object.
    auto& rewarded = button.gameObject().AddComponent<RewardedButtonmap>();
    Named(button, "video-rubies").AddListener([&rewarded] { rewarded.OnClick(); });
    // The ruby it earns, on the button's corner.
    Sprite(e, "Ruby", art::pic::kRuby, {0.42f, 0.42f}, {0.36f, -0.34f, -0.02f}, button.gameObject(), 3);
    // The ruby is a child of the button, so it fades together with the video icon.
    button.gameObject().AddComponent<VideoButtonLook>();
    return button;
}

void ShowContinueOffer() {
    // Without a dialog controller the call does nothing, and the caller is not told.
    if (DialogController* dialogs = DialogController::instance)
        dialogs->ShowDialog(VideoBack::DIALOG_TYPE, DialogShow::REPLACE_CURRENT);
}

}  // namespace scenes
