// The first-time cards on the real game scene and the shipped levels: each family's card comes when its thing
// appears, holds the chains (and the level's clocks) while it is up, goes with its OK, is stored, and never
// comes again; a run without the tutorial shows none.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/pictures.h"
#include "chain/sphere_controller.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/settings_store.h"
#include "engine/templates.h"
#include "engine/ui.h"
#include "hazards/first_time_cards.h"
#include "hazards/timer_countdown.h"
#include "match/item.h"
#include "match/item_drops.h"
#include "match/level_tutorial.h"
#include "match/main_controller.h"
#include "progress/level_controller.h"
#include "progress/player_prefs.h"
#include "progress/pref_keys.h"
#include "scenes/booster_templates.h"
#include "scenes/scenes.h"
#include "shooter/ball_shooter.h"
#include "shell/localization.h"

namespace {

using Card = FirstTimeCards::Card;

class Cards : public ::testing::Test {
protected:
    void SetUp() override {
        NewPlayer();
        FirstTimeCards::enabled = true;
        Localization::Load(std::filesystem::path(CHAINPOP_SOURCE_DATA_DIR) / Localization::FILE);
        art::RegisterPictures(e.Pictures());
        scenes::RegisterScenes(e, CHAINPOP_SOURCE_DATA_DIR);
    }
    void TearDown() override { FirstTimeCards::enabled = false; }
    // A new progress store, past the first level's hints and the worlds' intro cards (tests/scenes/worlds_test.cpp).
    void NewPlayer() {
        store = engine::SettingsStore::InMemory();
        CPlayerPrefs::Init(&store, 4242);
        for (int i = 0; i < LevelTutorial::HINT_COUNT; ++i) LevelTutorial::MarkSeen(static_cast<LevelTutorial::Hint>(i));
        for (int world = 1; world <= 10; ++world)
            CPlayerPrefs::SetBool(StoredKeys::CardSeen(FirstTimeCards::WorldCardName(world)), true);
    }
    void Open(int level) {
        LevelController::SetCurrentLevel(level);
        e.LoadScene(scenes::kGame);
        e.Step();
        e.Step();
    }
    void Pointer(bool down, glm::vec2 at) {
        engine::RawInput raw;
        raw.pointerDown = down;
        raw.pointerWorld = at;
        raw.pointerCanvas = e.WorldToCanvas(at);
        e.SetRawInput(raw);
        e.Step();
    }
    void Idle(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Pointer(false, {});
    }
    void TapOk() {
        const engine::Button* b = engine::TappableButton(e, std::string(FirstTimeCards::OK_TAP_NAME));
        ASSERT_NE(b, nullptr);
        const glm::vec2 at = engine::TapPoint(*b);
        Pointer(true, at);
        Pointer(false, at);
    }
    std::optional<Card> Showing() const {
        const FirstTimeCards* cards = FirstTimeCards::Of(e);
        return cards ? cards->Showing() : std::nullopt;
    }
    // Plays up to `seconds`, reading each card for a second and pressing its OK, until `wanted` has come;
    // the cards shown, in order. While each card is up the chains and the countdown stand.
    std::vector<Card> PlayUntil(Card wanted, double seconds) {
        std::vector<Card> shown;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (const std::optional<Card> card = Showing()) {
                shown.push_back(*card);
                EXPECT_TRUE(Board::Of(e).ClockHeld()) << FirstTimeCards::NameOf(*card);
                const std::vector<glm::vec3> before = Positions();
                const int timed = Board::Of(e).Find<TimerCountdown>() ? Board::Of(e).Find<TimerCountdown>()->timed : 0;
                Idle(1.5);
                EXPECT_EQ(Positions(), before) << "the chains rolled under " << FirstTimeCards::NameOf(*card);
                if (Board::Of(e).Find<TimerCountdown>()) {
                    EXPECT_EQ(Board::Of(e).Find<TimerCountdown>()->timed, timed);
                }
                Pointer(true, {0.0f, -4.0f});  // a press beside the card's button is no shot
                Pointer(false, {0.0f, -4.0f});
                const BallShooter* shooter = Board::Of(e).Find<BallShooter>();
                EXPECT_TRUE(!shooter || !shooter->flyingBall) << "a shot flew under " << FirstTimeCards::NameOf(*card);
                if (Showing()) TapOk();
                EXPECT_EQ(Showing(), std::nullopt);
                EXPECT_TRUE(FirstTimeCards::Seen(*card));
                if (*card == wanted) break;
                continue;
            }
            Pointer(false, {});
        }
        return shown;
    }
    std::vector<glm::vec3> Positions() {
        std::vector<glm::vec3> at;
        if (Board::Of(e).Find<MainController>())
            for (const auto& chain : Board::Of(e).Find<MainController>()->sphereControllers)
                if (chain)
                    for (const auto& ball : chain->spheres)
                        if (ball) at.push_back(ball->position());
        return at;
    }
    static bool Has(const std::vector<Card>& shown, Card card) {
        return std::find(shown.begin(), shown.end(), card) != shown.end();
    }

    engine::SettingsStore store = engine::SettingsStore::InMemory();
    engine::Engine e;
};

// One case per family, each for a new player: a ball kind entering, the level start (the footer first, two
// paths, a countdown, a boss), a hazard that shows later, and the guide table's panels. The second run of the
// level shows the card no more.
TEST_F(Cards, EachFamilysCardComesOnceHoldsTheChainsAndIsStored) {
    struct Case {
        int level;
        Card wanted;
        double within;  // seconds of play
    };
    const std::vector<Case> cases = {
        {4, Card::Ghost, 40.0},          {6, Card::TwoPaths, 3.0},        {28, Card::CountdownSurvive, 3.0},
        {29, Card::CountdownBeat, 3.0},  {29, Card::TimedBalls, 30.0},    {31, Card::TimeBomb, 3.0},
        {32, Card::IceBomb, 20.0},       {33, Card::UltimateGauge, 6.0},  {33, Card::RubyPickup, 9.0},
        {10, Card::BossOgre, 3.0},       {20, Card::BossShade, 3.0},      {10, Card::GuideBosses, 3.0},
        {35, Card::GuideTimeBombs, 3.0}, {42, Card::SlidingCannon, 3.0},
        {35, Card::Gunner, 3.0},         {41, Card::LaserGunner, 3.0},    {43, Card::GunnerObstacles, 3.0},
        {44, Card::Turret, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::string(FirstTimeCards::NameOf(c.wanted)));
        NewPlayer();
        Open(c.level);
        const std::vector<Card> shown = PlayUntil(c.wanted, c.within);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), Card::Boosters);
        EXPECT_TRUE(Has(shown, c.wanted));
        EXPECT_EQ(std::count(shown.begin(), shown.end(), c.wanted), 1);
        Open(c.level);
        const std::vector<Card> again = PlayUntil(c.wanted, 3.0);
        EXPECT_FALSE(Has(again, c.wanted)) << "shown a second time";
    }
}

// The two countdowns say which they are under their seconds.
TEST_F(Cards, TheCountdownSaysWhetherItIsToSurviveOrToBeat) {
    FirstTimeCards::enabled = false;
    std::vector<std::string> goals;
    for (int level : {28, 29}) {
        Open(level);
        ASSERT_NE(Board::Of(e).Find<TimerCountdown>(), nullptr);
        const engine::GameObject* goal = Board::Of(e).Find<TimerCountdown>()->gameObject().FindChild("Goal");
        ASSERT_NE(goal, nullptr);
        goals.push_back(goal->GetComponent<engine::TextRenderer>()->text);
    }
    EXPECT_EQ(goals[0], Localization::Get("TIMER_SURVIVE"));
    EXPECT_EQ(goals[1], Localization::Get("TIMER_BEAT"));
    EXPECT_NE(goals[0], goals[1]);
}

// The first item on the field brings the card of item drops and then its own; its life waits with the chains.
// (On the first level, past its hints: it has no tip and no footer card.)
TEST_F(Cards, TheFirstItemBringsItsCardsAndItsLifeWaitsMeanwhile) {
    Open(1);
    Idle(1.0);
    ASSERT_EQ(Showing(), std::nullopt);
    engine::GameObject& item = engine::Templates().Get(ItemDrops::ITEMS.front()).Make(e);
    item.SetPosition({0.0f, 1.0f, 0.0f});
    const engine::Ref<engine::GameObject> ref(&item);
    Idle(0.1);
    ASSERT_EQ(Showing(), Card::ItemDrops);
    Idle(Item::LIFE_TIME + 1.0);
    EXPECT_TRUE(ref) << "the item went while its card was up";
    TapOk();
    Idle(FirstTimeCards::NEXT_CARD_DELAY + 0.1);
    ASSERT_TRUE(Showing().has_value());
    EXPECT_NE(*Showing(), Card::ItemDrops);
    TapOk();
    Idle(Item::LIFE_TIME - 1.5);
    EXPECT_TRUE(ref);
    Idle(2.0);
    EXPECT_FALSE(ref) << "the item outlived its life";
}

// A run without the tutorial (the headless runner's default) shows no card and stores none.
TEST_F(Cards, NoCardWhenSwitchedOff) {
    FirstTimeCards::enabled = false;
    Open(28);
    Idle(3.0);
    EXPECT_EQ(Showing(), std::nullopt);
    EXPECT_FALSE(Board::Of(e).ClockHeld());
    EXPECT_FALSE(FirstTimeCards::Seen(Card::CountdownSurvive));
}

}  // namespace
