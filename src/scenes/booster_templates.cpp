// The booster buttons along the bottom of the game screen, the item pick-ups, the rain bomb, the coin spark
// and the glow of a special ball in the cannon.
#include "scenes/booster_templates.h"

#include <array>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "art/draw_layers.h"
#include "art/pictures.h"
#include "chain/chain_utils.h"
#include "chain/mono_utils.h"
#include "chain/sphere.h"
#include "chain/template_names.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/screen_fit.h"
#include "engine/templates.h"
#include "engine/ui.h"
#include "hazards/first_time_cards.h"
#include "match/guide_controller.h"
#include "match/item.h"
#include "match/level_tutorial.h"
#include "match/spawn_and_move_objects.h"
#include "scenes/widgets.h"
#include "shooter/ball_shooter.h"
#include "shooter/booster_hint.h"
#include "shooter/booster_number.h"
#include "shooter/footer_booster.h"
#include "shell/localization.h"

namespace scenes {
namespace {

// --- The footer: three buttons left of the cannon, two right of it, on a tray along the bottom edge. The row
// stays below the lowest path run a level may have (balls centred 5.5 below the middle of the screen).
constexpr float kFooterY = -6.07f;
constexpr float kButtonDiameter = 64.0f;  // UI units
constexpr std::array<float, FooterBooster::BOOSTER_COUNT> kButtonX = {-3.1f, -2.36f, -1.62f, 1.62f, 2.36f};
constexpr std::array<std::string_view, FooterBooster::BOOSTER_COUNT> kButtonColor = {"blue", "orange", "purple",
                                                                                      "green", "red"};
constexpr glm::vec2 kTraySize{7.2f, 0.7f};
// Offset from the button's centre, up and to the right; the negative z brings the badge in front
// of the button's face.
constexpr glm::vec3 kBadgeAt{0.23f, 0.17f, -0.02f};
constexpr float kBadgeSize = 0.28f;
constexpr float kBadgeText = 20.0f;  // UI units
constexpr glm::vec3 kHintAt{0.0f, -3.35f, art::layer::kGuide};
constexpr float kHintTime = 6.0f;
constexpr const char* kHintKey = "TIP_BOOSTERS";  // in the strings file

// --- Items: a bubble that bobs, blinks in its last two seconds and pops when a shot takes it.
constexpr float kItemSize = 0.8f;
// The trigger stays within the contact grid's small colliders (0.6 across at most), which are tested only
// against their neighbours instead of every collider of the board.
constexpr float kItemRadius = 0.3f;
constexpr float kBobHeight = 0.05f;
constexpr float kBobSpeed = 2.4f;  // radians per second
constexpr float kBlinkFrom = Item::LIFE_TIME - 2.0f;
constexpr float kPopScale = 1.35f;

// --- The rain bomb: its picture's trail points up, so it is turned to the way it falls.
constexpr glm::vec2 kFallingBombSize{1.0f, 2.0f};
constexpr float kFallingBombPivot = 0.5f;  // the bomb's centre lies this far below the picture's centre

constexpr float kCoinSparkSize = 0.34f;

// --- The glow behind a loaded special ball.
constexpr float kGlowSize = 1.25f;
constexpr float kGlowLift = 0.05f;  // just behind the ball

engine::PictureId Pic(engine::Engine& e, std::string_view name) { return e.Pictures().Find(name); }

// Animates an item's picture from the item's age and used state. It moves and scales the child
// object that holds the picture, never the root, so the trigger keeps its place and size while the
// picture bobs or swells.
class ItemLook : public engine::Component {
public:
    engine::Ref<Item> item;
    engine::Ref<engine::SpriteRenderer> sprite;
    // Seconds since the item was first seen used; drives the pop.
    float popped = 0.0f;

    void LateUpdate() override {
        if (!item || !sprite) return;
        engine::GameObject& face = sprite->gameObject();
        if (item->IsUsed()) {
            popped += Time().deltaTime;
            // Runs from 0 to 1 over VANISH_TIME and stays there. Halfway, the picture is at scale
            // 1.175 with half its opacity; at the end it is at 1.35 and invisible.
            const float t = std::min(popped / Item::VANISH_TIME, 1.0f);
            face.localScale = glm::vec3(1.0f + (kPopScale - 1.0f) * t);
            sprite->color.a = 1.0f - t;
            // Leaving here keeps the bob and the blink from overwriting the fade; the picture pops
            // at the height it had reached.
            return;
        }
        const float age = item->Age();
        face.localPosition.y = kBobHeight * std::sin(kBobSpeed * age);
        // The blink has a cycle of 0.3 seconds, dim in the first half and full in the second: a
        // remainder of 0.1 gives 0.35, a remainder of 0.2 gives 1. The cycle is counted from the
        // item's birth, so the first blink may start partway through.
        sprite->color.a = age < kBlinkFrom ? 1.0f : (std::fmod(age, 0.3f) < 0.15f ? 0.35f : 1.0f);
    }
};

// Builds what the items share: a root with the tag, the trigger and the item's own component, and
// a child with the picture. ItemClass decides the behaviour and `picture` the look, so the two
// must be chosen to match.
template <class ItemClass>
engine::GameObject& MakeItem(engine::Engine& e, std::string_view picture) {
    engine::GameObject& o = e.CreateObject("Item");
    o.tag = "Item";
    o.AddComponent<engine::CircleCollider>(kItemRadius);
    engine::GameObject& face = e.CreateObject("Picture", &o);
    auto& sprite = face.AddComponent<engine::SpriteRenderer>(Pic(e, art::ItemPictureName(picture)),
                                                             glm::vec2{kItemSize, kItemSize});
    sprite.order = 4;
    ItemClass& item = o.AddComponent<ItemClass>();
    // Added last because it refers to both the item and the sprite made above.
    o.AddComponentWith<ItemLook>([&](ItemLook& look) {
        look.item = &item;
        look.sprite = &sprite;
    });
    return o;
}

// Plain functions around the template, one per item, so that the registrations below can refer to
// a maker taking nothing but the engine.
engine::GameObject& MakeItemArrow(engine::Engine& e) { return MakeItem<ItemArrow>(e, "Arrow"); }
engine::GameObject& MakeItemLaser(engine::Engine& e) { return MakeItem<ItemLaser>(e, "Laser"); }
engine::GameObject& MakeItemBomb(engine::Engine& e) { return MakeItem<ItemBomb>(e, "Bomb"); }
engine::GameObject& MakeItemColor(engine::Engine& e) { return MakeItem<ItemColor>(e, "Color"); }
engine::GameObject& MakeItemMultiColor(engine::Engine& e) { return MakeItem<ItemMultiColor>(e, "MultiColor"); }
engine::GameObject& MakeItemPause(engine::Engine& e) { return MakeItem<ItemPause>(e, "Pause"); }
engine::GameObject& MakeItemBackward(engine::Engine& e) { return MakeItem<ItemBackward>(e, "Backward"); }
engine::GameObject& MakeItemRainBomb(engine::Engine& e) { return MakeItem<ItemRainBomb>(e, "RainBomb"); }
engine::GameObject& MakeItemCoin(engine::Engine& e) { return MakeItem<ItemCoin>(e, "Coin"); }

// Pairs a template name with the function that builds it. A new item needs a maker above and a
// registration here.
const engine::TemplateRegistration kItemArrowTemplate{templates::kItemArrow, MakeItemArrow};
const engine::TemplateRegistration kItemLaserTemplate{templates::kItemLaser, MakeItemLaser};
const engine::TemplateRegistration kItemBombTemplate{templates::kItemBomb, MakeItemBomb};
const engine::TemplateRegistration kItemColorTemplate{templates::kItemColor, MakeItemColor};
const engine::TemplateRegistration kItemMultiColorTemplate{templates::kItemMultiColor, MakeItemMultiColor};
const engine::TemplateRegistration kItemPauseTemplate{templates::kItemPause, MakeItemPause};
const engine::TemplateRegistration kItemBackwardTemplate{templates::kItemBackward, MakeItemBackward};
const engine::TemplateRegistration kItemRainBombTemplate{templates::kItemRainBomb, MakeItemRainBomb};
const engine::TemplateRegistration kItemCoinTemplate{templates::kItemCoin, MakeItemCoin};

// Once the bomb has landed (its trigger woke) it is a plain bomb ball: the trail and the tilt go.
class FallingBombLook : public engine::Component {
public:
    engine::Ref<engine::Collider> trigger;
    engine::Ref<engine::SpriteRenderer> sprite;
    void LateUpdate() override {
        // An enabled trigger is the sign of landing, so the trigger has to be held disabled during
        // the fall; otherwise the first LateUpdate would already turn the bomb into a plain ball.
        if (!trigger || !sprite || !trigger->enabled()) return;
        // The diameter, so the picture covers exactly the circle of the trigger.
        const float ball = 2.0f * Sphere::RADIUS;
        sprite->picture = Pic(engine(), art::BallPictureName("Bomb"));
        sprite->size = {ball, ball};
        // Takes back the upward shift the falling picture needed; the plain ball's picture is
        // centred on the object.
        sprite->gameObject().localPosition = glm::vec3(0.0f);
        gameObject().SetAngleZ(0.0f);
        // The change is made once. Switching itself off also keeps later frames from resetting the
        // angle and the picture.
        SetEnabled(false);
    }
};

// A Bomb ball in a bomb's clothes: it falls from the upper left, its trail behind it.
engine::GameObject& MakeRainBomb(engine::Engine& e) {
    engine::GameObject& o = e.CreateObject("RainBomb");
    o.tag = "Sphere";
    auto& trigger = o.AddComponent<engine::CircleCollider>(Sphere::RADIUS);
    const glm::vec3 fall = -MonoUtils::RAIN_FROM;
    // The angle is measured from straight down: a fall of (0, -1) gives 0 degrees, and a fall of
    // (1, -1), down to the right, gives 45, which leans the picture's top to the upper left.
    o.SetAngleZ(glm::degrees(std::atan2(fall.x, -fall.y)));  // the trail points back up the fall
    engine::GameObject& face = e.CreateObject("Picture", &o);
    // Raises the picture so that the bomb in its lower part sits on the object's origin, where the
    // trigger is. The picture, 2 high, then reaches from 0.5 below the origin to 1.5 above it.
    face.localPosition = {0.0f, kFallingBombPivot, 0.0f};
    auto& sprite = face.AddComponent<engine::SpriteRenderer>(Pic(e, art::pic::kFallingBomb), kFallingBombSize);
    sprite.order = 4;
    // To the chain this is an ordinary ball: it has the "Sphere" tag, a ball's radius and the type
    // Bomb.
    o.AddComponentWith<Sphere>([](Sphere& s) { s.type = Sphere::Type::Bomb; });
    o.AddComponentWith<FallingBombLook>([&](FallingBombLook& look) {
        look.trigger = &trigger;
        look.sprite = &sprite;
    });
    return o;
}

const engine::TemplateRegistration kRainBombTemplate{templates::kRainBomb, MakeRainBomb};

engine::GameObject& MakeCoinSpark(engine::Engine& e) {
    engine::GameObject& o = e.CreateObject("CoinSpark");
    o.AddComponent<engine::SpriteRenderer>(Pic(e, art::pic::kCoinSpark), glm::vec2{kCoinSparkSize, kCoinSparkSize})
        .order = 5;
    o.AddComponent<Coin>();
    return o;
}

const engine::TemplateRegistration kCoinSparkTemplate{templates::kCoinSpark, MakeCoinSpark};

// --- The footer

engine::GameObject& Place(engine::Engine& e, std::string name, glm::vec3 at, engine::GameObject* parent = nullptr) {
    engine::GameObject& o = e.CreateObject(std::move(name), parent);
    // An offset from the parent when there is one, otherwise a position in the world.
    o.localPosition = at;
    return o;
}

// Builds one button with its count badge, its plus badge and the two components that run them.
// `id` is both the booster's id and the index into the tables, so it must lie between 0 and
// BOOSTER_COUNT - 1; nothing here checks it.
void MakeBoosterButton(engine::Engine& e, engine::GameObject& footer, int id) {
    const size_t i = static_cast<size_t>(id);
    // The button starts with an empty action because the FooterBooster that handles the press does
    // not exist yet; the real listener is added at the end.
    engine::Button& button = MakeRoundButton(e, "Booster" + std::string(art::kBoosterNames[i]), art::BoosterIconName(id),
                                             {kButtonX[i], 0.0f, 0.0f}, kButtonDiameter, kButtonColor[i], [] {},
                                             &footer, 0.72f);
    button.tapName = BoosterTapName(id);
    engine::GameObject& o = button.gameObject();

    engine::GameObject& badge = Place(e, "Count", kBadgeAt, &o);
    badge.AddComponent<engine::SpriteRenderer>(Pic(e, art::pic::kBoosterBadge), glm::vec2{kBadgeSize, kBadgeSize})
        .order = 2;
    // A child of the badge, so hiding the badge hides the number with it. The text starts empty
    // and the label carries the BoosterNumber component.
    engine::GameObject& label = MakeLabel(e, "Number", "", {0.0f, 0.005f, -0.01f}, kBadgeText, engine::kWhite, &badge);
    label.GetComponent<engine::TextRenderer>()->order = 3;
    engine::GameObject& plus = Place(e, "Plus", kBadgeAt, &o);
    plus.AddComponent<engine::SpriteRenderer>(Pic(e, art::pic::kBoosterPlus), glm::vec2{kBadgeSize, kBadgeSize})
        .order = 2;
    // Both badges share one spot, so the plus starts hidden and BoosterNumber is handed both.
    plus.SetActive(false);
    BoosterNumber& number = label.AddComponentWith<BoosterNumber>([&](BoosterNumber& n) {
        n.boosterID = id;
        n.countBadge = &badge;
        n.emptyBadge = &plus;
    });
    // Made after BoosterNumber, which it needs a reference to.
    FooterBooster& booster = o.AddComponentWith<FooterBooster>([&](FooterBooster& b) {
        b.boosterID = id;
        b.boosterNumber = &number;
    });
    // Captures a Ref instead of a plain reference and tests it at the press, so a press after the
    // booster has gone does nothing.
    button.AddListener([pressed = engine::Ref<FooterBooster>(booster)] {
        if (pressed) pressed->OnClick();
    });
}

void MakeHint(engine::Engine& e) {
    engine::GameObject& holder = e.CreateObject("BoosterHint");
    engine::GameObject& content = Place(e, "Content", kHintAt, &holder);
    content.AddComponent<engine::PanelRenderer>(glm::vec2{6.6f, 0.8f}, engine::Color::Rgb(0x241a3a, 0.88f), 0.25f);
    MakeLabel(e, "Text", Localization::ForPointer(kHintKey), {0.0f, 0.0f, -0.01f}, 27, engine::kWhite, &content)
        .GetComponent<engine::TextRenderer>()
        ->order = 1;
    // The component sits on the holder and not on the panel, so hiding the panel does not take the
    // component down with it.
    holder.AddComponentWith<BoosterHint>([&](BoosterHint& h) {
        h.content = &content;
        h.showTime = kHintTime;
        // Looks everything up again at each call, since a guide, tutorial or card may come or go
        // after the hint is built; one that is absent counts as not showing. The tutorial holds
        // the hint back as long as it has hints left, even between two of them. The engine is
        // captured by reference and must outlive the hint.
        h.otherTipShowing = [&e] {
            const Board& board = Board::Of(e);
            const GuideController* guides = board.Find<GuideController>();
            const LevelTutorial* tutorial = board.Find<LevelTutorial>();
            const FirstTimeCards* cards = FirstTimeCards::Of(e);
            return (guides && guides->IsAnyShowing()) || (tutorial && tutorial->HasHintsLeft()) ||
                   (cards && cards->Busy());
        };
    });
}

// --- The glow of a special ball in the cannon, tinted after what the ball does.
engine::Color GlowColor(Sphere::Type type) {
    using T = Sphere::Type;
    // A special type without a case of its own gets the pale default, so a new one still glows.
    switch (type) {
        case T::Bomb: return engine::Color::Rgb(0xFFA040);
        case T::Fire: return engine::Color::Rgb(0xFF5A2A);
        case T::Thunder: return engine::Color::Rgb(0x7AD8FF);
        case T::Laser: return engine::Color::Rgb(0xFF3A5A);
        case T::Arrow: return engine::Color::Rgb(0xFFD23A);
        case T::Ultimate: return engine::Color::Rgb(0xFFF2A0);
        default: return engine::Color::Rgb(0xF4E8FF);  // the colour and multi-colour balls are rainbows already
    }
}

// One glow serves whichever ball is loaded: it follows the ball's position each frame instead of
// being attached to it, so it need not be remade when the ball changes.
class LoadedBallGlow : public engine::Component {
public:
    engine::Ref<BallShooter> shooter;
    engine::Ref<engine::SpriteRenderer> sprite;

    void LateUpdate() override {
        if (!sprite) return;
        // Asked anew each frame. Without a shooter or a loaded ball the result is null, which
        // hides the glow just as a normal ball does.
        const Sphere* ball = shooter ? shooter->BallAt(0) : nullptr;
        const bool special = ball && !ChainUtils::IsNormalBall(ball->type);
        // Switches the sprite and not the object, so this component keeps running and can show the
        // glow again for the next special ball.
        sprite->SetEnabled(special);
        if (!special) return;
        const glm::vec3 at = ball->position();
        gameObject().SetPosition({at.x, at.y, at.z + kGlowLift});
        const float t = static_cast<float>(Time().time);
        // Swings between 0 and 1 about once a second (6 radians per second). The scale follows
        // from 0.92 to 1.04 and the opacity from 0.65 to 1, so the glow is largest when it is
        // brightest.
        const float pulse = 0.5f + 0.5f * std::sin(t * 6.0f);
        gameObject().localScale = glm::vec3(0.92f + 0.12f * pulse);
        // Turns 40 degrees per second, a full turn in 9 seconds; fmod keeps the angle below 360
        // however long the game has run.
        gameObject().SetAngleZ(std::fmod(t * 40.0f, 360.0f));
        engine::Color color = GlowColor(ball->type);
        color.a = 0.65f + 0.35f * pulse;
        sprite->color = color;
    }
};

}  // namespace

// The one place that forms the name, "booster-0" for id 0; MakeBoosterButton sets it on the
// button, so code looking for a button by tap name should get it here.
std::string BoosterTapName(int boosterID) { return "booster-" + std::to_string(boosterID); }

void MakeBoosterFooter(engine::Engine& e) {
    // Half the tray's height is added because the position is its centre: the lower edge then lies
    // on the bottom of the world.
    engine::GameObject& tray = Place(e, "BoosterTray", {0.0f, -engine::kWorldHalfHeight + kTraySize.y / 2, art::layer::kFooterTray});
    tray.AddComponent<engine::PanelRenderer>(kTraySize, engine::Color::Rgb(0x140f24, 0.55f), 0.3f);
    // Docked at the screen's bottom edge on every shape, the tray across its whole width.
    tray.AddComponentWith<engine::ScreenFit>([](engine::ScreenFit& f) {
        f.mode = engine::ScreenFit::Mode::Bottom;
        f.spanWidth = true;
    });
    // Separate from the tray because the tray is stretched to the screen's width, while the
    // buttons must keep their spacing around the cannon.
    engine::GameObject& footer = Place(e, "Footer", {0.0f, kFooterY, art::layer::kTopBar});
    footer.AddComponentWith<engine::ScreenFit>([](engine::ScreenFit& f) { f.mode = engine::ScreenFit::Mode::Bottom; });
    for (int id = 0; id < FooterBooster::BOOSTER_COUNT; ++id) MakeBoosterButton(e, footer, id);
    MakeHint(e);
}

void AddLoadedBallGlow(engine::Engine& e, engine::GameObject& base, BallShooter& shooter) {
    engine::GameObject& glow = e.CreateObject("LoadedBallGlow", &base);
    auto& sprite = glow.AddComponent<engine::SpriteRenderer>(Pic(e, art::pic::kSpecialGlow), glm::vec2{kGlowSize, kGlowSize});
    // Starts hidden, so no glow appears at the base before the first LateUpdate has found a
    // special ball and moved there.
    sprite.SetEnabled(false);
    glow.AddComponentWith<LoadedBallGlow>([&](LoadedBallGlow& g) {
        g.shooter = &shooter;
        g.sprite = &sprite;
    });
}

}  // namespace scenes
