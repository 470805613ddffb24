// The first-time cards: a card with a picture, a line or two and an OK, shown the first time each new thing of
// the game appears, and never again (the progress store keeps "card_<name>_seen" per card).
//
// The component watches the board. A ball kind's card comes when the first ball of that kind (or the first
// iced ball, or the first shield) is on screen; the item cards when the first item floats on the field (the
// card of item drops, then the card of that item); the cards of the booster footer, two paths, a countdown, a
// timed bomb, the ultimate gauge, ruby pickups, a sliding cannon and each boss at the start of the level that has them (the
// footer's on the first level after the first one's hints); the gunners (a laser gunner, a middle gunner with its obstacles and the turret
// have cards of their own); timed balls, the ice bomb, the obstacles (a wall
// that comes and goes, drifting blocks) and bubbles when the first shows.
// A world's intro card comes first of all at the start of the world's first level (data/worlds.json); it is
// stored per world ("card_World<number>_seen", the world's number counted from 1), so each world opens once.
// The guide panels of the bosses and timed bombs (Guide::Type bossxanh, bomtime) are cards of this kind too:
// the guide's panel asks for its card with Request.
//
// One card at a time: the others queue. While a card is up the chains wait (it holds the chains' clock,
// the board's HoldClock, as the first level's hints do); a card waits for its turn while a hint or a
// dialog is on screen, and a level's tip gives way to it. Where the cards show is `enabled`, as for the first level's hints.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "chain/board.h"
#include "engine/object.h"
#include "progress/run_state.h"

class FirstTimeCards : public engine::Component, public BoardPart<FirstTimeCards> {
public:
    enum class Card : int {
        Hidden, Ice, Ghost, BombTimeBall, Black, Stone, Shield,
        TwoPaths, ItemDrops,
        ItemArrow, ItemLaser, ItemBomb, ItemColor, ItemMultiColor, ItemPause, ItemBackward, ItemRainBomb, ItemCoin,
        Boosters, CountdownSurvive, CountdownBeat, TimedBalls, TimeBomb, IceBomb, UltimateGauge, RubyPickup,
        BossOgre, BossBat, BossGolem, BossShade, BossYeti, BossWisp,
        GuideBosses, GuideTimeBombs,
        World, SlidingCannon,
        ObstacleWall, ObstacleBlocks, Bubbles,
        BossGlide, BossIceWalk, BossWalk, BossVanish, BossSideShots, BossSkulls, BossLaser,
        Gunner, LaserGunner, GunnerObstacles, Turret,
    };
    static constexpr int CARD_COUNT = 50;
    // The names of the cards: in the progress store's key, in the strings' keys ("CARD_" + name, and
    // "CARD_" + name + "_TITLE") and in the state dump's "hints".
    static constexpr std::array<std::string_view, CARD_COUNT> CARD_NAMES = {
        "Hidden", "Ice", "Ghost", "BombTimeBall", "Black", "Stone", "Shield",
        "TwoPaths", "ItemDrops",
        "ItemArrow", "ItemLaser", "ItemBomb", "ItemColor", "ItemMultiColor", "ItemPause", "ItemBackward",
        "ItemRainBomb", "ItemCoin",
        "Boosters", "CountdownSurvive", "CountdownBeat", "TimedBalls", "TimeBomb", "IceBomb", "UltimateGauge",
        "RubyPickup",
        "BossOgre", "BossBat", "BossGolem", "BossShade", "BossYeti", "BossWisp",
        "GuideBosses", "GuideTimeBombs",
        "World", "SlidingCannon",
        "ObstacleWall", "ObstacleBlocks", "Bubbles",
        "BossGlide", "BossIceWalk", "BossWalk", "BossVanish", "BossSideShots", "BossSkulls", "BossLaser",
        "Gunner", "LaserGunner", "GunnerObstacles", "Turret"};
    static constexpr std::string_view OK_TAP_NAME = "card-ok";
    static constexpr float NEXT_CARD_DELAY = 0.5f;  // between one card going and the next coming
    static constexpr float PANEL_Y = -1.6f;         // where a card stands when the whole board is free
    static constexpr float ABOUT_CLEARANCE = 0.9f;  // how far it keeps from the thing it is about

    // editor: the card's panel, hidden until a card shows, and how it is dressed for a card (its picture and
    // texts); the panel's size, for finding it free space.
    engine::Ref<engine::GameObject> panel;
    std::function<void(Card)> dress;
    glm::vec2 panelSize{6.4f, 3.0f};
    // editor: whether something else teaches on screen now (a hint): a card waits for its turn; and what
    // takes the level's tips away when a card comes.
    std::function<bool()> otherTipShowing;
    std::function<void()> hideTips;
    static inline engine::RunLocal<bool>& enabled = RunState::tutorialEnabled;

    // The scene's cards, if it has them.
    static FirstTimeCards* Of(const engine::Engine& e);

    void Awake() override { JoinBoard(this); }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The card's OK: it goes and is stored as seen; the next in the queue follows.
    void Ok();
    // Asks for a card (once per level and only if never seen); it shows when its turn comes, clear of
    // `about` (the thing it explains, when it has a place) if the board leaves room.
    void Request(Card card, std::optional<glm::vec3> about = std::nullopt);
    std::optional<Card> Showing() const { return showing_; }
    bool HasQueued() const { return !queue_.empty(); }
    // A card is up or waiting, or the cards have not yet looked at the level's start: other tips wait.
    bool Busy() const { return running_ && (!started_ || showing_ || !queue_.empty()); }

    static std::string_view NameOf(Card card) { return CARD_NAMES[static_cast<size_t>(card)]; }
    static bool Seen(Card card);
    static void MarkSeen(Card card);
    // The world intro card's name in the progress store: "World" + the world's number (1 for the first).
    static std::string WorldCardName(int worldNumber) { return "World" + std::to_string(worldNumber); }
    // The world whose intro card this level asks for (its number from 1), 0 when none.
    int WorldNumber() const { return world_; }

private:
    struct Asked {
        Card card;
        std::optional<glm::vec3> about;
    };

    void WatchLevelStart();
    void WatchMovingBosses();
    void WatchBoard();
    void WatchObstacles();
    bool MayShow() const;
    void Show(const Asked& asked);

    std::deque<Asked> queue_;
    std::array<bool, CARD_COUNT> asked_{};  // asked for in this level already
    // The seen-key name of a card: its name, or for the world card the world's own.
    std::string StoredName(Card card) const;

    std::optional<Card> showing_;
    int world_ = 0;
    double nextAt_ = 0.0;
    bool holding_ = false;
    bool running_ = false;
    bool started_ = false;  // the level-start cards have been asked for
};
