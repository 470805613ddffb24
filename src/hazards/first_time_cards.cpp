/*
 * Explains new things to the player with cards that are shown one at a time while the board's
 * clock is held. Once the board has its paths and its match, Update asks for the cards of the
 * level's start a single time, then scans the board each frame for things worth a card. Both go
 * through Request, which drops repeats and cards already stored as seen and queues the rest in
 * order. Show takes the clock and places the panel; Ok gives the clock back, stores the card as
 * seen and starts the pause before the next one.
 */
#include "hazards/first_time_cards.h"

#include <string>
#include <utility>
#include <vector>

#include "chain/khien_ball.h"
#include "chain/paths.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "engine/engine.h"
#include "hazards/bomb_time.h"
#include "hazards/boss_manager.h"
#include "hazards/obstacles.h"
#include "hazards/ruby_increase.h"
#include "hazards/timed_balls.h"
#include "hazards/timer_countdown.h"
#include "hazards/transforming_bosses.h"
#include "hazards/ultimate_gauge.h"
#include "hazards/ultimate_ice_boom.h"
#include "hazards/walking_bosses.h"
#include "match/guide.h"
#include "match/item.h"
#include "match/level_tutorial.h"
#include "match/main_controller.h"
#include "progress/player_prefs.h"
#include "progress/pref_keys.h"
#include "progress/utils.h"
#include "shell/dialog_controller.h"

namespace {

using Card = FirstTimeCards::Card;

// Tests only the given point, edges included; the size of the object and its z play no part.
bool OnScreen(const engine::Engine& e, glm::vec3 at) {
    const engine::WorldRect view = e.VisibleWorld();
    return at.x >= view.min.x && at.x <= view.max.x && at.y >= view.min.y && at.y <= view.max.y;
}

// Ice comes before the type: a stone ball with an ice layer asks for the ice card, and for the
// stone card only if a later scan finds it without ice.
std::optional<Card> BallCard(const Sphere& ball) {
    if (ball.iceLayer > 0) return Card::Ice;
    switch (ball.type) {
        case Sphere::Type::Hidden: return Card::Hidden;
        case Sphere::Type::Ghost: return Card::Ghost;
        case Sphere::Type::BombTime: return Card::BombTimeBall;
        case Sphere::Type::Black: return Card::Black;
        case Sphere::Type::Stone: return Card::Stone;
        default: return std::nullopt;
    }
}

Card ItemCard(const Item& item) {
    using K = Item::Kind;
    switch (item.kind) {
        case K::Arrow: return Card::ItemArrow;
        case K::Laser: return Card::ItemLaser;
        case K::Bomb: return Card::ItemBomb;
        case K::Color: return Card::ItemColor;
        case K::MultiColor: return Card::ItemMultiColor;
        case K::Pause: return Card::ItemPause;
        case K::Backward: return Card::ItemBackward;
        case K::RainBomb: return Card::ItemRainBomb;
        case K::Coin: return Card::ItemCoin;
    }
    // Reached only by a kind with no case above; a new kind would get the coin card until it has
    // its own case.
    return Card::ItemCoin;
}

// Where the level's first object of kind T stands, if it has one.
template <typename T>
std::optional<glm::vec3> PlaceOf(const engine::Engine& e) {
    const auto all = e.FindObjectsOfType<T>();
    if (all.empty()) return std::nullopt;
    return all.front()->gameObject().Position();
}

}  // namespace

FirstTimeCards* FirstTimeCards::Of(const engine::Engine& e) {
    const std::vector<FirstTimeCards*> all = e.FindObjectsOfType<FirstTimeCards>();
    return all.empty() ? nullptr : all.front();
}

bool FirstTimeCards::Seen(Card card) { return CPlayerPrefs::GetBool(StoredKeys::CardSeen(NameOf(card))); }

void FirstTimeCards::MarkSeen(Card card) { CPlayerPrefs::SetBool(StoredKeys::CardSeen(NameOf(card)), true); }

// World cards are stored under a name made from world_, so seeing one world's card does not
// silence the next world's. world_ must therefore be set before the world card is requested.
std::string FirstTimeCards::StoredName(Card card) const {
    return card == Card::World ? WorldCardName(world_) : std::string(NameOf(card));
}

void FirstTimeCards::Start() {
    running_ = enabled;
    if (panel) panel->SetActive(false);
}

// Gives the clock back when the object goes while a card is up; otherwise the board would stay
// held with no card left to close.
void FirstTimeCards::OnDestroy() {
    if (holding_) Board::Of(*this).ReleaseClock();
    holding_ = false;
}

// Safe to call every frame with the same card: asked_ is set before the stored flag is read, so
// the preference is looked up once per card. `about` is kept from the first request, and later
// places are ignored.
void FirstTimeCards::Request(Card card, std::optional<glm::vec3> about) {
    const auto index = static_cast<size_t>(card);
    if (!running_ || asked_[index]) return;
    asked_[index] = true;
    if (!CPlayerPrefs::GetBool(StoredKeys::CardSeen(StoredName(card)))) queue_.push_back({card, about});
}

void FirstTimeCards::Update() {
    if (!running_) return;
    // The board is laid once the match has its paths and its level objects.
    if (!Board::Of(*this).Find<Paths>() || !Board::Of(*this).Find<MainController>()) return;
    // Set before the call, so the level's start is examined once, in the first step that finds
    // both the paths and the match.
    if (!started_) {
        started_ = true;
        WatchLevelStart();
    }
    WatchBoard();
    // A card that may not show yet stays at the front of the queue and is tried again in the next
    // step.
    if (!showing_ && !queue_.empty() && MayShow()) {
        const Asked next = queue_.front();
        queue_.pop_front();
        Show(next);
    }
}

// Cards show in the order they are requested, so the order of these checks is the order the player
// reads them in: world first, then the footer, the board's layout, the objects and last the moving
// bosses.
void FirstTimeCards::WatchLevelStart() {
    const MainController& match = *Board::Of(*this).Find<MainController>();
    const engine::Engine& e = engine();
    // A world opens on its first level, before anything else is explained; the game's very first level is
    // where the first level's hints teach, and there the world opens without a card.
    if (const ::World* world = match.CurrentWorld();
        world && match.level == world->first && match.level != LevelTutorial::LEVEL) {
        // Must come before the request, which builds the stored name from world_.
        world_ = WorldsFile::IndexOf(match.worlds, match.level) + 1;
        Request(Card::World);
    }
    // The footer's buttons are there from the first level on; its card comes after that level's hints.
    if (match.level != LevelTutorial::LEVEL) Request(Card::Boosters);
    if (match.sphereControllers.size() >= 2) Request(Card::TwoPaths);
    if (match.attacks.shooterType != ShooterType::Rotate) Request(Card::SlidingCannon, match.attacks.cannonPosition);
    if (const TimerCountdown* countdown = Board::Of(*this).Find<TimerCountdown>())
        Request(countdown->_winOrLose ? Card::CountdownSurvive : Card::CountdownBeat);
    const std::pair<Card, std::optional<glm::vec3>> placed[] = {
        {Card::TimeBomb, PlaceOf<BombTime>(e)},          {Card::UltimateGauge, PlaceOf<UltiMate>(e)},
        {Card::RubyPickup, PlaceOf<RubyIncrease>(e)},    {Card::BossOgre, PlaceOf<BossManager>(e)},
        {Card::BossBat, PlaceOf<BossManager1>(e)},       {Card::BossGolem, PlaceOf<BossManagerDacBiet>(e)},
        {Card::BossShade, PlaceOf<BossManager2>(e)},     {Card::BossYeti, PlaceOf<BossManager3>(e)},
        {Card::BossWisp, PlaceOf<BossManager4>(e)},
    };
    // A kind the level lacks has no place and is not requested, so its card stays unseen for a
    // later level.
    for (const auto& [card, at] : placed)
        if (at) Request(card, at);
    WatchMovingBosses();
}

// After the card of how a boss is hurt, the card of how it moves and attacks.
void FirstTimeCards::WatchMovingBosses() {
    const engine::Engine& e = engine();
    std::optional<glm::vec3> vanishing;
    // Keeps the first transforming boss that is not a VornAiCapdingang1; that class has its own
    // card in the table below and does not count as vanishing.
    for (const TransformingBoss* boss : e.FindObjectsOfType<TransformingBoss>())
        if (!dynamic_cast<const VornAiCapdingang1*>(boss) && !vanishing) vanishing = boss->gameObject().Position();
    const std::pair<Card, std::optional<glm::vec3>> placed[] = {
        {Card::BossGlide, PlaceOf<VornAiCapdingang1>(e)}, {Card::BossIceWalk, PlaceOf<Move3>(e)},
        {Card::BossWalk, PlaceOf<Move>(e)},               {Card::BossVanish, vanishing},
        {Card::BossSideShots, PlaceOf<BossBienHinh1>(e)}, {Card::BossSkulls, PlaceOf<BossBienHinhSkull>(e)},
        {Card::BossLaser, PlaceOf<VornAiCapBienHinh>(e)},
    };
    for (const auto& [card, at] : placed)
        if (at) Request(card, at);
}

// Runs each frame, because balls roll into view, items drop and shields switch on during play.
// What is off screen is passed over and found again once it is visible.
void FirstTimeCards::WatchBoard() {
    const engine::Engine& e = engine();
    for (const engine::Ref<SphereController>& chain : Board::Of(*this).Find<MainController>()->sphereControllers) {
        if (!chain) continue;
        for (const engine::Ref<Sphere>& ref : chain->spheres) {
            const Sphere* ball = ref.get();
            // The chain's list can hold empty references, so the pointer is checked before its
            // position is read.
            if (!ball || !OnScreen(e, ball->position())) continue;
            if (const std::optional<Card> card = BallCard(*ball)) Request(*card, ball->position());
        }
    }
    for (const KhienBall* shield : e.FindObjectsOfType<KhienBall>())
        if (shield->gameObject().activeInHierarchy() && OnScreen(e, shield->gameObject().Position()))
            Request(Card::Shield, shield->gameObject().Position());
    for (const Item* item : e.FindObjectsOfType<Item>()) {
        if (item->IsUsed() || !OnScreen(e, item->gameObject().Position())) continue;
        const glm::vec3 at = item->gameObject().Position();
        // A level's first visible item asks for two cards, the general one about drops and then
        // the one for its kind; a later item of another kind adds only its own.
        Request(Card::ItemDrops, at);
        Request(ItemCard(*item), at);
    }
    for (const TimedBallLook* ball : e.FindObjectsOfType<TimedBallLook>())
        if (ball->gameObject().activeInHierarchy()) Request(Card::TimedBalls, ball->gameObject().Position());
    if (const UltimateIceBoom* bomb = Board::Of(*this).Find<UltimateIceBoom>();
        bomb && bomb->boss && bomb->boss->activeInHierarchy())
        Request(Card::IceBomb, bomb->boss->Position());
    WatchObstacles();
}

void FirstTimeCards::WatchObstacles() {
    const engine::Engine& e = engine();
    // The wall's own object, VatChan, is what counts: while it is switched off or unset no card is
    // asked for, and the card points at its place, not at the component's.
    for (const TatHienVatChan* wall : e.FindObjectsOfType<TatHienVatChan>())
        if (wall->VatChan && wall->VatChan->activeInHierarchy() && OnScreen(e, wall->VatChan->Position()))
            Request(Card::ObstacleWall, wall->VatChan->Position());
    for (const ConChanVornBosss* block : e.FindObjectsOfType<ConChanVornBosss>())
        if (OnScreen(e, block->gameObject().Position())) Request(Card::ObstacleBlocks, block->gameObject().Position());
    for (const Delete* bubble : e.FindObjectsOfType<Delete>())
        if (bubble->gameObject().tag != Obstacles::TAG && OnScreen(e, bubble->gameObject().Position()))
            Request(Card::Bubbles, bubble->gameObject().Position());
}

bool FirstTimeCards::MayShow() const {
    // The small tolerance keeps rounding in the summed times from costing one more frame when the
    // pause has just ended.
    if (Time().time + 1e-9 < nextAt_) return false;
    if (const DialogController* dialogs = DialogController::instance; dialogs && dialogs->IsDialogShowing())
        return false;
    // The callback is optional; when unset, no other tip counts as showing.
    return !(otherTipShowing && otherTipShowing());
}

// showing_ is set first, which keeps Update from opening a second card. Without a panel the card
// still counts as showing and holds the clock until Ok is called.
void FirstTimeCards::Show(const Asked& asked) {
    const Card card = asked.card;
    showing_ = card;
    // holding_ pairs each hold with one release, whether Ok or OnDestroy gives it back.
    if (!holding_) Board::Of(*this).HoldClock();
    holding_ = true;
    if (card == Card::Boosters) Utils::ShowBoosterHint();
    if (hideTips) hideTips();  // the footer's one-line hint would say it again
    if (!panel) return;
    if (dress) dress(card);
    std::vector<std::pair<glm::vec2, float>> about;
    // Hands over the place the card talks about with a clearance around it, for the choice of the
    // panel's height. A card about no place leaves the list empty.
    if (asked.about) about.push_back({{asked.about->x, asked.about->y}, ABOUT_CLEARANCE});
    const float y = LevelTutorial::FreeBoardHeight(Board::Of(*this), panelSize, PANEL_Y, about);
    // The height found is in world units while the panel is placed relative to its parent: for a
    // height of 2 under a parent at 0.5, the local y is 1.5.
    panel->localPosition.y = y - (panel->parent() ? panel->parent()->Position().y : 0.0f);
    panel->SetActive(true);
}

void FirstTimeCards::Ok() {
    if (!showing_) return;
    // Emptying showing_ while reading it makes a second press do nothing.
    const Card card = *std::exchange(showing_, std::nullopt);
    if (holding_) Board::Of(*this).ReleaseClock();
    holding_ = false;
    // Stored only here, on closing, so a card cut off by leaving the level is asked for again next
    // time.
    CPlayerPrefs::SetBool(StoredKeys::CardSeen(StoredName(card)), true);
    // These two cards also complete the matching entry of Guide, so both records agree that the
    // player has been told.
    if (card == Card::GuideBosses) Guide::SetDone(Guide::Type::bossxanh, true);
    if (card == Card::GuideTimeBombs) Guide::SetDone(Guide::Type::bomtime, true);
    if (panel) panel->SetActive(false);
    // The pause counts from the closing, not from when the next card was queued.
    nextAt_ = Time().time + static_cast<double>(NEXT_CARD_DELAY);
}
