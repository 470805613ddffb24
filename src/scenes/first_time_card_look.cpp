/*
 * Builds one hidden card panel and gives FirstTimeCards the callbacks that dress it for whichever
 * card comes up. LookOf turns a card into a Look, a description of pictures, offsets and sizes;
 * the dress callback applies it to sprites made once and fetches the texts by key. The world card
 * then has its texts replaced from the match's current world. The board is searched at dressing
 * time, not at build time, so the match and countdown may join it later. Two guides reach the same
 * panel through a CardRequest, which asks for a card and hides itself.
 */
#include "scenes/first_time_card_look.h"

#include <string>
#include <utility>

#include "art/draw_layers.h"
#include "art/map_pictures.h"
#include "art/obstacle_pictures.h"
#include "art/pictures.h"
#include "art/world_pictures.h"
#include "chain/worlds_file.h"
#include "engine/renderers.h"
#include "engine/ui.h"
#include "hazards/first_time_cards.h"
#include "hazards/timer_countdown.h"
#include "match/guide.h"
#include "match/guide_controller.h"
#include "match/level_tutorial.h"
#include "match/main_controller.h"
#include "scenes/widgets.h"
#include "shell/localization.h"

namespace scenes {
namespace {

using Card = FirstTimeCards::Card;

// Narrow enough to stand inside a ring of path.
constexpr glm::vec2 kPanel{5.0f, 3.0f};
// Offsets from the panel's middle, in its own units. The picture's well is 1.26 wide, so at x =
// -1.72 it spans -2.35 to -1.09 and stays inside the panel's left edge at -2.5.
constexpr glm::vec3 kPictureAt{-1.72f, 0.72f, -0.02f};
constexpr float kPicture = 1.1f;
constexpr glm::vec3 kTitleAt{0.55f, 0.74f, -0.01f};
constexpr glm::vec3 kLine1At{0.0f, -0.08f, -0.01f};
constexpr glm::vec3 kLine2At{0.0f, -0.42f, -0.01f};
constexpr glm::vec3 kOkAt{0.0f, -1.0f, -0.02f};
constexpr float kLineText = 21;   // UI units
constexpr float kTitleText = 32;

// What a card's picture is: a picture of the game, maybe with a second one over it (its offset and share of the
// picture's size), or the countdown's plate.
struct Look {
    // Picture names, looked up when the card is dressed; an empty name hides that sprite.
    std::string base;
    std::string over;
    // A share of kPicture, not panel units: 0.32 moves the second picture 0.32 * 1.1 = 0.352 to
    // the right.
    glm::vec2 overAt{0.0f, 0.0f};
    float overShare = 1.0f;
    // Takes the place of the base picture: dress hides the base while this is set, even if a name
    // is given.
    bool plate = false;
    float baseHeight = 1.0f;  // the base picture's height for its width (a wall is half as tall as wide)
};

Look One(std::string base) {
    Look look;
    look.base = std::move(base);
    return look;
}

// Starts from One, so baseHeight keeps its default of 1; a case that needs another height sets it
// on the returned Look, as the wall does.
Look Two(std::string base, std::string over, glm::vec2 overAt, float overShare) {
    Look look = One(std::move(base));
    look.over = std::move(over);
    look.overAt = overAt;
    look.overShare = overShare;
    return look;
}

Look Plate() {
    Look look;
    look.plate = true;
    return look;
}

// The world of the level played and its number from 1 (none, 0 outside the worlds), read from the match.
std::pair<const World*, int> LevelsWorld(const Board& board) {
    // The match may be absent, or play a level that belongs to no world; both end in the same
    // {nullptr, 0}, so callers test just the pointer.
    const MainController* match = board.Find<MainController>();
    const World* world = match ? match->CurrentWorld() : nullptr;
    if (!world) return {nullptr, 0};
    return {world, WorldsFile::IndexOf(match->worlds, match->level) + 1};
}

Look LookOf(const Board& board, Card card) {
    using art::BallPictureName;
    using art::ItemPictureName;
    namespace pic = art::pic;
    // There is no default case, so a compiler that checks enum switches can report a card added
    // without a picture.
    switch (card) {
        case Card::Hidden: return One(BallPictureName("Hidden"));
        case Card::Ice: return Two(BallPictureName("Sphere2"), art::IcePictureName(2), {0, 0}, 1.1f);
        case Card::Ghost: return One(BallPictureName("Ghost"));
        case Card::BombTimeBall: return One(BallPictureName("BombTime"));
        case Card::Black: return One(BallPictureName("Black"));
        case Card::Stone: return One(BallPictureName("Stone"));
        case Card::Shield: return One(art::ShieldPictureName(0));
        case Card::TwoPaths: return Two(std::string(pic::kHole), std::string(pic::kHole), {0.32f, -0.28f}, 0.7f);
        case Card::ItemDrops: return Two(std::string(pic::kSpecialGlow), ItemPictureName("Bomb"), {0, 0}, 0.7f);
        case Card::ItemArrow: return One(ItemPictureName("Arrow"));
        case Card::ItemLaser: return One(ItemPictureName("Laser"));
        case Card::ItemBomb: return One(ItemPictureName("Bomb"));
        case Card::ItemColor: return One(ItemPictureName("Color"));
        case Card::ItemMultiColor: return One(ItemPictureName("MultiColor"));
        case Card::ItemPause: return One(ItemPictureName("Pause"));
        case Card::ItemBackward: return One(ItemPictureName("Backward"));
        case Card::ItemRainBomb: return One(ItemPictureName("RainBomb"));
        case Card::ItemCoin: return One(ItemPictureName("Coin"));
        // The badge is 0.396 wide with its middle 0.396 up and right, so it reaches 0.594 and
        // overhangs the icon's edge at 0.55 a little.
        case Card::Boosters: return Two(art::BoosterIconName(1), std::string(pic::kBoosterBadge), {0.36f, 0.36f}, 0.36f);
        case Card::CountdownSurvive:
        case Card::CountdownBeat: return Plate();
        case Card::TimedBalls: return One(std::string(pic::kTimedBall));
        case Card::TimeBomb:
        case Card::GuideTimeBombs:
            // The 7 is a sample digit, not read from a bomb: 0.484 wide, set 0.033 left of and
            // 0.047 below the middle.
            return Two(std::string(pic::kTimeBomb), art::BombTimeDigitName(7), {-0.03f, -0.043f}, 0.44f);
        case Card::IceBomb: return One(std::string(pic::kIceBomb));
        case Card::UltimateGauge: return Two(std::string(pic::kSpecialGlow), BallPictureName("Ultimate"), {0, 0}, 0.6f);
        case Card::RubyPickup: return One(std::string(pic::kRubyPickup));
        case Card::BossOgre: return One(std::string(pic::kBossOgre));
        case Card::BossBat: return One(std::string(pic::kBossBat));
        case Card::BossGolem: return Two(std::string(pic::kBossGolem), std::string(pic::kLightning), {0.38f, 0.2f}, 0.5f);
        case Card::BossShade: return Two(std::string(pic::kBossShade), BallPictureName("Black"), {0.38f, -0.3f}, 0.34f);
        case Card::BossYeti: return Two(std::string(pic::kBossYeti), art::IcePictureName(1), {0.38f, -0.3f}, 0.34f);
        case Card::BossWisp: return Two(std::string(pic::kBossWisp), BallPictureName("Ghost"), {0.38f, -0.3f}, 0.34f);
        case Card::GuideBosses: return Two(std::string(pic::kBossOgre), std::string(pic::kHeart), {0.38f, -0.3f}, 0.34f);
        case Card::SlidingCannon:
            return Two(std::string(pic::kCannonBase), std::string(pic::kCannonBarrel), {0.0f, 0.12f}, 0.7f);
        case Card::World: {
            // The first kind of scenery that grows along the world's stretch of the map.
            const World* world = LevelsWorld(board).first;
            // The first kind is taken unchecked, so a decoration set must hold at least one.
            const art::MapDecorationSet& set = art::MapDecorationSetNamed(world ? world->decorations : "");
            return One(art::MapDecorationName(set.kinds[0].name));
        }
        case Card::ObstacleWall: {
            Look wall = Two(std::string(pic::kObstacleWall), BallPictureName("Sphere1"), {0.3f, -0.3f}, 0.36f);
            // Makes the wall 1.1 by 0.55. The ball's offset still counts from the full square, so
            // at -0.3 * 1.1 = -0.33 its middle lies just below the wall's lower edge at -0.275.
            wall.baseHeight = 0.5f;
            return wall;
        }
        case Card::ObstacleBlocks:
            return Two(std::string(pic::kObstacleCrate), std::string(pic::kObstacleMine), {0.34f, -0.3f}, 0.5f);
        case Card::Bubbles: return Two(std::string(pic::kObstacleBubble), BallPictureName("Sphere3"), {0.3f, 0.3f}, 0.4f);
        case Card::BossGlide: return Two(std::string(pic::kBossOgre), std::string(pic::kBossCaution), {0.38f, 0.3f}, 0.4f);
        case Card::BossIceWalk: return Two(std::string(pic::kBossBat), std::string(pic::kBossIceOrb), {0.38f, -0.3f}, 0.4f);
        case Card::BossWalk: return Two(std::string(pic::kBossGolem), std::string(pic::kBossSkull), {0.38f, -0.3f}, 0.4f);
        case Card::BossVanish: return Two(std::string(pic::kBossShade), std::string(pic::kRing), {0.0f, 0.0f}, 1.2f);
        case Card::BossSideShots: return Two(std::string(pic::kBossShade), std::string(pic::kBossOrb), {-0.38f, 0.3f}, 0.4f);
        case Card::BossSkulls: return Two(std::string(pic::kBossShade), std::string(pic::kBossSkull), {0.38f, 0.3f}, 0.4f);
        case Card::BossLaser: return Two(std::string(pic::kBossShade), std::string(pic::kBossLaser), {0.38f, 0.2f}, 0.5f);
    }
    // Reached by a value without a case: the empty Look hides base, second picture and plate,
    // leaving the bare well.
    return {};
}

// Joins the key from the card's name and the part: a name of Ice with "_1" asks for CARD_Ice_1. A
// missing key gives an empty text, so a card may go without its second line.
std::string Text(Card card, std::string_view part) {
    const std::string key = "CARD_" + std::string(FirstTimeCards::NameOf(card)) + std::string(part);
    return Localization::Has(key) ? Localization::ForPointer(key) : std::string();
}

// The world card names its world and tells what it brings, from the worlds file.
void DressWorldCard(const Board& board, engine::TextRenderer& title, engine::TextRenderer& line1,
                    engine::TextRenderer& line2, engine::TextRenderer& number) {
    const auto [world, worldNumber] = LevelsWorld(board);
    // Without a world the title and lines that dress has just set by key stay as they are.
    if (!world) return;
    number.text = "World " + std::to_string(worldNumber);
    title.text = world->name;
    const auto [first, second] = world->IntroLines();
    line1.text = first;
    line2.text = second;
}

// A guide panel that is a first-time card: shown by its guide, it asks for its card and steps aside.
class CardRequest : public engine::Component {
public:
    Card card = Card::GuideBosses;
    void Update() override {
        if (FirstTimeCards* cards = FirstTimeCards::Of(engine())) cards->Request(card);
        // Hiding at once makes one showing ask once; left active, Update would request the card
        // again on the next frame. It happens even with no FirstTimeCards, so an empty panel does
        // not stay up.
        gameObject().SetActive(false);
    }
};

void MakeGuideCard(engine::Engine& e, Guide::Type type, Card card) {
    engine::GameObject& holder = e.CreateObject("Guide" + std::string(Guide::NameOf(type)));
    engine::GameObject& content = e.CreateObject("Content", &holder);
    content.AddComponentWith<CardRequest>([card](CardRequest& r) { r.card = card; });
    // Hidden before the guide gets it, or the request would go out as soon as the scene ran. The
    // Guide sits on the holder, which stays active while its content is switched.
    content.SetActive(false);
    holder.AddComponentWith<Guide>([&](Guide& g) {
        g.type = type;
        g.content = &content;
    });
}

}  // namespace

void MakeFirstTimeCards(engine::Engine& e) {
    engine::GameObject& holder = e.CreateObject("FirstTimeCards");
    FirstTimeCards& cards = holder.AddComponent<FirstTimeCards>();
    // The OK button keeps this reference and tests it on a tap, so a tap after the cards are gone
    // does nothing.
    const engine::Ref<FirstTimeCards> self(cards);

    engine::GameObject& panel = e.CreateObject("Card", &holder);
    // Half a unit off the guides' layer, so the card and a guide panel do not share a depth.
    panel.localPosition = {0.0f, FirstTimeCards::PANEL_Y, art::layer::kGuide - 0.5f};
    auto& back = panel.AddComponent<engine::PanelRenderer>(kPanel, engine::Color::Rgb(0x241a3a, 0.95f), 0.28f);
    back.border = engine::Color::Rgb(0xffd45a, 0.9f);
    back.borderWidth = 0.04f;

    engine::GameObject& picture = e.CreateObject("Picture", &panel);
    picture.localPosition = kPictureAt;
    // 0.16 larger than the picture, which leaves a rim of 0.08 on each side.
    auto& well = picture.AddComponent<engine::PanelRenderer>(glm::vec2{kPicture + 0.16f, kPicture + 0.16f},
                                                             engine::Color::Rgb(0x3a2d5c, 0.9f), 0.22f);
    // Draw order inside the picture: the well 1, the base or plate 2, the second picture and the
    // seconds 3, the world's number 4. A new part needs a place in this row.
    well.order = 1;
    engine::GameObject& base = e.CreateObject("Base", &picture);
    base.localPosition.z = -0.01f;
    auto& baseSprite = base.AddComponent<engine::SpriteRenderer>(engine::kNoPicture, glm::vec2{kPicture, kPicture});
    baseSprite.order = 2;
    engine::GameObject& over = e.CreateObject("Over", &picture);
    auto& overSprite = over.AddComponent<engine::SpriteRenderer>(engine::kNoPicture, glm::vec2{kPicture, kPicture});
    overSprite.order = 3;
    // The countdown's plate in small, as it stands under the top bar.
    engine::GameObject& plate = e.CreateObject("Plate", &picture);
    plate.localPosition.z = -0.01f;
    auto& plateLook = plate.AddComponent<engine::PanelRenderer>(glm::vec2{1.1f, 0.5f}, engine::Color::Rgb(0x1d1533), 0.18f);
    plateLook.border = engine::Color::Rgb(0xffd45a, 0.8f);
    plateLook.borderWidth = 0.03f;
    plateLook.order = 2;
    // The "48" is what shows if no TimerCountdown is on the board when the card is dressed.
    auto* plateText = MakeLabel(e, "Seconds", "48", {0.0f, 0.0f, -0.01f}, 30, engine::Color::Rgb(0xfff4d6), &plate)
                          .GetComponent<engine::TextRenderer>();
    plateText->order = 3;

    auto* title = MakeLabel(e, "Title", "", kTitleAt, kTitleText, engine::Color::Rgb(0xffd45a), &panel)
                      .GetComponent<engine::TextRenderer>();
    auto* line1 = MakeLabel(e, "Line1", "", kLine1At, kLineText, engine::kWhite, &panel).GetComponent<engine::TextRenderer>();
    auto* line2 = MakeLabel(e, "Line2", "", kLine2At, kLineText, engine::kWhite, &panel).GetComponent<engine::TextRenderer>();
    // The world card's number, on the foot of its picture.
    auto* worldNumber = MakeLabel(e, "WorldNumber", "", {0.0f, -kPicture / 2 + 0.05f, -0.03f}, 20,
                                  engine::Color::Rgb(0xffd45a), &picture)
                            .GetComponent<engine::TextRenderer>();
    // Above the second picture's 3, since the label stands at y = -0.5, inside the picture's lower
    // edge at -0.55.
    worldNumber->order = 4;
    title->order = line1->order = line2->order = 2;
    engine::Button& ok = MakeButton(e, "Ok", "OK", kOkAt, {180, 60}, "green", [self] {
        if (self) self->Ok();
    }, &panel);
    ok.tapName = std::string(FirstTimeCards::OK_TAP_NAME);
    panel.SetActive(false);

    cards.panel = &panel;
    cards.panelSize = kPanel;
    // Pointers, because the [=] of dress would copy the objects themselves if it named these
    // references, and changes would then go to the copies instead of the scene.
    const engine::PictureLibrary* pictures = &e.Pictures();
    engine::SpriteRenderer* baseLook = &baseSprite;
    engine::SpriteRenderer* overLook = &overSprite;
    engine::GameObject* baseObject = &base;
    engine::GameObject* overObject = &over;
    engine::GameObject* plateObject = &plate;
    Board* const board = &Board::Of(e);
    // The same sprites serve one card after another, so each setting a card may change is set
    // again here; anything skipped would carry over from the card before.
    cards.dress = [=](Card card) {
        const Look look = LookOf(*board, card);
        baseObject->SetActive(!look.plate && !look.base.empty());
        plateObject->SetActive(look.plate);
        if (!look.base.empty()) baseLook->picture = pictures->Find(look.base);
        // Set for each card, or the one after the wall would keep the wall's half height.
        baseLook->size = glm::vec2{kPicture, kPicture * look.baseHeight};
        overObject->SetActive(!look.over.empty());
        if (!look.over.empty()) {
            overLook->picture = pictures->Find(look.over);
            // Scaled from the square, not from baseHeight: a share of 0.7 gives 0.77 by 0.77
            // whatever the base's shape.
            overLook->size = glm::vec2{kPicture, kPicture} * look.overShare;
            overObject->localPosition = {look.overAt.x * kPicture, look.overAt.y * kPicture, -0.02f};
        }
        if (const TimerCountdown* countdown = board->Find<TimerCountdown>())
            plateText->text = std::to_string(countdown->timed);
        // The two countdown cards share the plate and differ by this colour: green to survive,
        // cream to beat the clock.
        plateText->color = card == Card::CountdownSurvive ? engine::Color::Rgb(0x9be870) : engine::Color::Rgb(0xfff4d6);
        title->text = Text(card, "_TITLE");
        line1->text = Text(card, "_1");
        line2->text = Text(card, "_2");
        worldNumber->gameObject().SetActive(card == Card::World);
        // Must follow the three Text calls, because it overwrites the title and both lines with
        // the world's own.
        if (card == Card::World) DressWorldCard(*board, *title, *line1, *line2, *worldNumber);
    };
    cards.otherTipShowing = [board] {
        // Looked up on each call; a level without a tutorial counts as showing no tip.
        const LevelTutorial* tutorial = board->Find<LevelTutorial>();
        return tutorial && tutorial->Showing();
    };
    // A level's tip gives way to a card: the card says more, and the chains wait under it.
    cards.hideTips = [board] {
        if (GuideController* guides = board->Find<GuideController>())
            for (int i = 0; i < Guide::TYPE_COUNT; ++i) {
                // The loop relies on the guide types being numbered from 0 to TYPE_COUNT - 1
                // without gaps.
                const auto type = static_cast<Guide::Type>(i);
                if (type == Guide::Type::bossxanh || type == Guide::Type::bomtime) continue;  // cards themselves
                // Done goes just to guides on screen, so a tip that has not appeared yet is not
                // used up by the card.
                if (guides->IsShowing(type)) guides->Done(type);
            }
    };

    // The boss and timed-bomb guides of the match's guide table show their cards.
    if (FirstTimeCards::enabled) {
        // The flag is read once, while the scene is built: switching it later neither adds nor
        // removes these two guides.
        MakeGuideCard(e, Guide::Type::bossxanh, Card::GuideBosses);
        MakeGuideCard(e, Guide::Type::bomtime, Card::GuideTimeBombs);
    }
}

}  // namespace scenes
