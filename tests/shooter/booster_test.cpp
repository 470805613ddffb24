// The special-ball loaders of the shooter and the booster footer: what each loader puts in the queue, the
// deferred load after a slide or swap, each booster's refusal (the count kept) and effect (one spent), the
// shop for an empty booster, the counter label and the one-time hint.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/renderers.h"
#include "engine/settings_store.h"
#include "progress/player_prefs.h"
#include "progress/utils.h"
#include "shell/dialog.h"
#include "shell/dialog_controller.h"
#include "shell/dialog_look.h"
#include "shell/tab_behaviour.h"
#include "shooter/booster_hint.h"
#include "shooter/booster_number.h"
#include "shooter/footer_booster.h"
#include "shooter/shooter_fixture.h"

namespace {

const glm::vec2 kField{0.0f, 2.0f};

// The boosters are tested on a real queue and chain with an in-memory store. No test sets up the
// counts first: a fresh store gives 2 for a booster, and the expected numbers rest on that.
class BoosterTest : public ShooterFixture {
protected:
    // Any fixed number will do, because the store lives in memory and a test reads back only what
    // it saved itself.
    static constexpr int kSalt = 97531;

    void SetUp() override {
        CPlayerPrefs::Init(&store, kSalt);
        Build();
        // A chain to push back, on a path of its own; its set-up starts the colour statistics afresh.
        Attacks level;
        level.paths = {{{-3.0f, 4.0f, 0.0f}, {3.0f, 4.0f, 0.0f}, {3.0f, 0.0f, 0.0f}}};
        ::Board::Of(e).attacks = level;
        e.CreateObject("Chain").AddComponent<SphereController>();
        // Waiting comes last, so that tests start with a ball in both slots and can replace or
        // compare them at once.
        WaitForQueue();
    }

    // A dialog manager whose shop (when `withShop`) has two tabs and opens on the second.
    void MakeDialogs(bool withShop) {
        e.CreateObject("DialogController").AddComponentWith<DialogController>([&](DialogController& c) {
            // Leaves a manager that exists but has no maker for the shop, a different case from
            // having no manager at all.
            if (!withShop) return;
            c.Register(DialogType::Shop, [](engine::Engine& en) -> engine::GameObject& {
                engine::GameObject& root = en.CreateObject("Shop");
                engine::GameObject& tabs = en.CreateObject("Tabs", &root);
                TabBehaviour& t = tabs.AddComponent<TabBehaviour>();
                for (int i = 0; i < 2; ++i) {
                    engine::GameObject& content = en.CreateObject("Tab" + std::to_string(i), &tabs);
                    content.SetActive(i == 1);
                    t.tabContents.emplace_back(content);
                }
                // Has to match the content left active in the loop above, or the shop would start
                // with one tab selected and another one visible.
                t.currentTab = 1;
                DialogLook::AddAnimator(root, DialogLook::SHOW_SECONDS, DialogLook::HIDE_SECONDS);
                root.AddComponentWith<Dialog>([](Dialog& d) { d.dialogType = DialogType::Shop; });
                return root;
            });
        });
    }

    // Makes a new button at each call and gives it no counter label, so a press spends the count
    // stored under boosterID itself.
    FooterBooster& Button(int id) {
        return e.CreateObject("Booster" + std::to_string(id)).AddComponentWith<FooterBooster>([id](FooterBooster& b) {
            b.boosterID = id;
        });
    }

    // An empty slot is reported as Trace, so the queue can be compared as a whole without checking
    // for null. A test that needs to know a slot is empty should ask BallAt.
    std::vector<Type> Queue() const {
        std::vector<Type> kinds;
        for (int i = 0; i < 2; ++i) kinds.push_back(shooter->BallAt(i) ? shooter->BallAt(i)->type : Type::Trace);
        return kinds;
    }

    // Searches the whole scene and not just the two slots, so a surplus ball left outside the
    // queue is counted too.
    int Made(Type type) const {
        int n = 0;
        for (Sphere* s : e.FindObjectsOfType<Sphere>())
            if (s->type == type) ++n;
        return n;
    }

    engine::SettingsStore store = engine::SettingsStore::InMemory();
};

// ---------------------------------------------------------------- the loaders

TEST_F(BoosterTest, EachLoaderPutsItsKindInItsSlots) {
    struct Case {
        const char* name;
        std::function<void(BallShooter&)> load;
        Type kind;
        bool everySlot;
    };
    // Laser and MultiColor fill both slots. The others change the current ball and must leave the
    // next one untouched.
    const Case cases[] = {
        {"CreateArrow", [](BallShooter& s) { s.CreateArrow(); }, Type::Arrow, false},
        {"CreateLaser", [](BallShooter& s) { s.CreateLaser(); }, Type::Laser, true},
        {"CreateMultiColors", [](BallShooter& s) { s.CreateMultiColors(); }, Type::MultiColor, true},
        {"CreateBomb", [](BallShooter& s) { s.CreateBomb(); }, Type::Bomb, false},
        {"CreateThunder", [](BallShooter& s) { s.CreateThunder(); }, Type::Thunder, false},
        {"CreateFire", [](BallShooter& s) { s.CreateFire(); }, Type::Fire, false},
        {"CreateUltimate", [](BallShooter& s) { s.CreateUltimate(); }, Type::Ultimate, false},
        {"CreateColor", [](BallShooter& s) { s.CreateColor(); }, Type::Color, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both slots go back to plain colours on every pass, so a kind left by the loader before
        // cannot make this one seem to work.
        Load(0, Type::Sphere1);
        Sphere& next = Load(1, Type::Sphere2);
        c.load(*shooter);
        EXPECT_EQ(shooter->BallAt(0)->type, Type::Sphere1) << "the load waits for the next timed tasks";
        Step(2);
        EXPECT_EQ(shooter->BallAt(0)->type, c.kind);
        if (c.everySlot) {
            EXPECT_EQ(shooter->BallAt(1)->type, c.kind);
        } else {
            // Compared by address, because a new Sphere2 in place of the old one would pass a
            // check of the kind.
            EXPECT_EQ(shooter->BallAt(1), &next) << "the next ball stays";
        }
        EXPECT_FALSE(shooter->applyUpdate);
        EXPECT_EQ(shooter->BallAt(0)->status, Sphere::Status::Preparing);
    }
}

TEST_F(BoosterTest, ABallAlreadyOfTheKindStaysAndTheFlightOfAShotUsedOnAnItemEnds) {
    // The board is put in its flying state with no ball in the air. The loader has no ball to
    // make, since a bomb is already in place, yet it must still return the game to normal or the
    // cannon could not fire again.
    Sphere& bomb = Load(0, Type::Bomb);
    ::Board::Of(e).gameState.BeginFlying();
    shooter->CreateBomb();
    Step(2);
    EXPECT_EQ(shooter->BallAt(0), &bomb);
    EXPECT_TRUE(::Board::Of(e).gameState.IsNormal());
}

TEST_F(BoosterTest, ALoaderDuringASlideRunsOnceWhenTheSlideEndsAndOnlyTheLatestRequest) {
    Hold(kField);
    Step();
    Release();
    ASSERT_TRUE(shooter->isReplacing);
    // Ending the flight leaves the slide as the only thing that can delay the load.
    LandShot();
    shooter->CreateBomb();
    shooter->CreateColor();  // asked before the slide ends: it replaces the bomb
    // Three steps are 0.05 s, well inside the 0.2 s slide, so both requests are still waiting.
    Step(3);
    EXPECT_EQ(shooter->BallAt(0), nullptr) << "nothing lands in the empty slot while the next ball slides up";
    // The limit of 30 steps (0.5 s) makes a slide that never ends fail the checks below instead of
    // hanging the test.
    for (int i = 0; i < 30 && shooter->isReplacing; ++i) Step();
    Step(2);
    EXPECT_EQ(Queue()[0], Type::Color);
    // A later request replaces the earlier one and does not queue behind it, so no bomb may exist
    // anywhere in the scene.
    EXPECT_EQ(Made(Type::Bomb), 0);
    EXPECT_EQ(Made(Type::Color), 1);
    EXPECT_FALSE(shooter->applyUpdate);
    Step(30);
    EXPECT_EQ(Made(Type::Color), 1) << "it ran once";

    // The same after a swap.
    shooter->OnCannonPointerDown();
    shooter->OnCannonPointerUp();
    ASSERT_TRUE(shooter->isExchanging);
    shooter->CreateMultiColors();
    Step(3);
    EXPECT_NE(Queue()[1], Type::MultiColor);
    // A swap takes the same SLIDE_TIME as the slide after a shot. The two steps that follow give
    // the postponed load time to run and fill both slots.
    RunFor(BallShooter::SLIDE_TIME);
    Step(2);
    EXPECT_EQ(Queue(), (std::vector<Type>{Type::MultiColor, Type::MultiColor}));
}

// ---------------------------------------------------------------- the booster buttons

// What is on the board when a booster is pressed.
enum class Board { Calm, RainFalling, BombLoaded, MultiColorLoaded, ColorLoaded, NextBallSliding, ShotFlying };

struct BoosterCase {
    // Used as the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    int id;
    Board board;
};

class BoosterPress : public BoosterTest, public ::testing::WithParamInterface<BoosterCase> {
protected:
    // In this namespace a plain Board now means the enum above, so the game's own board has to be
    // written ::Board from here on.
    void Arrange(Board board) {
        switch (board) {
            case Board::Calm: break;
            // The rain is started directly and not through a button, so the booster's count is
            // still 2 when the press under test comes.
            case Board::RainFalling: MonoUtils::instance->RainBomb(); break;
            case Board::BombLoaded: Load(0, Type::Bomb); break;
            case Board::MultiColorLoaded: Load(0, Type::MultiColor); break;
            case Board::ColorLoaded: Load(0, Type::Color); break;
            case Board::NextBallSliding:
                // Fires, lifts the finger and ends the flight within one step. The next ball is
                // then still sliding up, and a refusal can come only from that.
                Hold(kField);
                Step();
                Release();
                LandShot();
                break;
            case Board::ShotFlying: ::Board::Of(e).gameState.BeginFlying(); break;
        }
    }
};

TEST_P(BoosterPress, IsRefusedKeepingTheCountWhenTheBoardCannotTakeIt) {
    const BoosterCase& c = GetParam();
    Arrange(c.board);
    const std::vector<Sphere*> queue = {shooter->BallAt(0), shooter->BallAt(1)};
    // Taken after Arrange, because in the rain case one is already falling and a refused press
    // must leave that number as it was, not at zero.
    const int rains = MonoUtils::instance->numDroppingBomb;
    EXPECT_EQ(Button(c.id).OnClick(), FooterBooster::Press::Refused);
    // A loader acts only on the steps after its call, so a load that should have been refused
    // would show up here.
    Step(2);
    EXPECT_EQ(Utils::GetBoosterNumber(c.id), 2);
    // A slide in progress changes the slots by itself, so their contents would say nothing about
    // the booster.
    if (c.board != Board::NextBallSliding) {
        EXPECT_EQ(shooter->BallAt(0), queue[0]);
        EXPECT_EQ(shooter->BallAt(1), queue[1]);
    }
    EXPECT_EQ(MonoUtils::instance->numDroppingBomb, rains);
    EXPECT_FALSE(::Board::Of(e).gameState.IsBackwarding());
}

// The loading boosters are refused for a ball of their own kind or during a slide. A shot in
// flight stops only the backward booster here; a later test shows the bomb booster being used
// during one.
INSTANTIATE_TEST_SUITE_P(Boosters, BoosterPress,
                         ::testing::Values(BoosterCase{"RainWhileARainFalls", 0, Board::RainFalling},
                                           BoosterCase{"BombOnABomb", 1, Board::BombLoaded},
                                           BoosterCase{"BombWhileTheNextBallSlidesUp", 1, Board::NextBallSliding},
                                           BoosterCase{"MultiColorOnAMultiColor", 2, Board::MultiColorLoaded},
                                           BoosterCase{"MultiColorWhileTheNextBallSlidesUp", 2, Board::NextBallSliding},
                                           BoosterCase{"ColorOnAColor", 3, Board::ColorLoaded},
                                           BoosterCase{"BackwardWhileAShotFlies", 4, Board::ShotFlying}),
                         [](const ::testing::TestParamInfo<BoosterCase>& info) { return std::string(info.param.name); });

TEST_F(BoosterTest, EachBoosterSpendsOneOfItsOwnAndTakesEffect) {
    struct Case {
        int id;
        std::function<void()> expect;
    };
    // Declared before the cases because their checks capture it by reference. Each pass fills it
    // again, so a check compares against the ball loaded for that pass.
    Sphere* next = nullptr;
    const Case cases[] = {
        {0, [&] { EXPECT_EQ(MonoUtils::instance->numDroppingBomb, 1); }},
        {1,
         [&] {
             EXPECT_EQ(Queue()[0], Type::Bomb);
             EXPECT_EQ(shooter->BallAt(1), next) << "the bomb booster changes only the current ball";
         }},
        {2, [&] { EXPECT_EQ(Queue(), (std::vector<Type>{Type::MultiColor, Type::MultiColor})); }},
        {3,
         [&] {
             EXPECT_EQ(Queue()[0], Type::Color);
             EXPECT_EQ(shooter->BallAt(1), next);
         }},
        {4, [&] { EXPECT_TRUE(::Board::Of(e).gameState.IsBackwarding()); }},
    };
    // The cases share one board and run in this order. Backward is last because it leaves the
    // board moving back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Load(0, Type::Sphere1);
        next = &Load(1, Type::Sphere2);
        EXPECT_EQ(Button(c.id).OnClick(), FooterBooster::Press::Used);
        Step(2);
        c.expect();
        // The pressed booster goes from 2 to 1 and the other four stay at 2, which would reveal a
        // count spent under the wrong id. The count is then restored, so the next pass starts from
        // 2 again.
        for (int id = 0; id < FooterBooster::BOOSTER_COUNT; ++id)
            EXPECT_EQ(Utils::GetBoosterNumber(id), id == c.id ? 1 : 2) << "booster " << id;
        Utils::SetBoosterNumber(c.id, 2);
    }
}

TEST_F(BoosterTest, ALoadingBoosterPressedWhileAShotFliesLeavesItsFlightAlone) {
    Hold(kField);
    Step();
    Release();
    // The slide has to be over, or the bomb would be refused for that reason, while the shot must
    // still be in the air, as the next line checks.
    for (int i = 0; i < 30 && shooter->isReplacing; ++i) Step();
    ASSERT_EQ(FlyingBalls(), 1);
    EXPECT_EQ(Button(1).OnClick(), FooterBooster::Press::Used);
    Step(2);
    EXPECT_EQ(Queue()[0], Type::Bomb);
    // A loader ends the flying state when no shot is in the air. With a real one up it must leave
    // that state alone, and only the landing may clear it.
    EXPECT_FALSE(::Board::Of(e).gameState.IsNormal()) << "the shot is still in the air: no second shot yet";
    LandShot();
    EXPECT_TRUE(::Board::Of(e).gameState.IsNormal());
}

TEST_F(BoosterTest, TheCountSpentIsTheOneItsLabelShows) {
    FooterBooster& button = Button(1);
    // The ids differ on purpose: the label's 3 decides which count goes from 2 to 1, while the
    // button's own 1 decides that a bomb is loaded.
    button.boosterNumber = &e.CreateObject("Label").AddComponentWith<BoosterNumber>([](BoosterNumber& n) { n.boosterID = 3; });
    EXPECT_EQ(button.OnClick(), FooterBooster::Press::Used);
    EXPECT_EQ(Utils::GetBoosterNumber(3), 1);
    EXPECT_EQ(Utils::GetBoosterNumber(1), 2);
    Step(2);
    EXPECT_EQ(Queue()[0], Type::Bomb) << "the button's own booster takes effect";
}

TEST_F(BoosterTest, AnEmptyBoosterOpensTheShopOnItsBoosterTabAndChangesNoBall) {
    MakeDialogs(true);
    Step();
    Utils::SetBoosterNumber(1, 0);
    Sphere* current = shooter->BallAt(0);
    EXPECT_EQ(Button(1).OnClick(), FooterBooster::Press::OpenedShop);
    Step(2);
    ASSERT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Shop));
    auto* tabs = e.FindObjectOfType<TabBehaviour>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->currentTab, FooterBooster::SHOP_BOOSTER_TAB);
    // Opening the shop is all an empty booster may do: the ball stays and the count remains 0
    // instead of going negative.
    EXPECT_EQ(shooter->BallAt(0), current);
    EXPECT_EQ(Utils::GetBoosterNumber(1), 0);

    // Once the level is over a press does nothing, even with no boosters left.
    ::Board::Of(e).playing = false;
    // The first shop is closed and given half a second to go away, so a dialog seen at the end
    // could only come from the second press.
    DialogController::instance->CloseCurrentDialog();
    Step(30);
    // The count is still 0, so Ignored instead of OpenedShop shows that the end of the level is
    // tested before the count.
    EXPECT_EQ(Button(1).OnClick(), FooterBooster::Press::Ignored);
    Step(2);
    EXPECT_FALSE(DialogController::instance->IsDialogShowing());
}

TEST_F(BoosterTest, AnEmptyBoosterInASceneWithoutAShopDoesNothing) {
    Utils::SetBoosterNumber(0, 0);
    // The result tells which way the press went, not that a dialog appeared. It is the same with
    // no manager and with one that cannot make a shop.
    EXPECT_EQ(Button(0).OnClick(), FooterBooster::Press::OpenedShop) << "no dialog manager";
    MakeDialogs(false);
    Step();
    EXPECT_EQ(Button(0).OnClick(), FooterBooster::Press::OpenedShop) << "a manager without a shop";
    Step(2);
    EXPECT_FALSE(DialogController::instance->IsDialogShowing());
    EXPECT_EQ(MonoUtils::instance->numDroppingBomb, 0);
    EXPECT_EQ(Utils::GetBoosterNumber(0), 0);
}

TEST_F(BoosterTest, AnIdBeyondTheFiveBoostersIsIgnoredAndKeepsItsCount) {
    // Valid ids run from 0 to 4. The store still answers 2 for id 5, so it is the id and not an
    // empty count that stops the press.
    EXPECT_EQ(Button(5).OnClick(), FooterBooster::Press::Ignored);
    EXPECT_EQ(Utils::GetBoosterNumber(5), 2);
}

// ---------------------------------------------------------------- the counter and the hint

TEST_F(BoosterTest, TheCounterFollowsItsStoredCountAndShowsThePlusWhenEmpty) {
    engine::GameObject& badge = e.CreateObject("Count");
    engine::GameObject& plus = e.CreateObject("Plus");
    // The label is a child of the badge it hides. At zero it becomes inactive along with the
    // badge, yet it must go on listening or the badge would never come back.
    engine::GameObject& label = e.CreateObject("Number", &badge);
    auto& text = label.AddComponent<engine::TextRenderer>();
    label.AddComponentWith<BoosterNumber>([&](BoosterNumber& n) {
        n.boosterID = 2;
        n.countBadge = &badge;
        n.emptyBadge = &plus;
    });
    // Checked against a starting number and not zero, since the event is shared and may already
    // have listeners.
    const size_t listeners = Utils::onBoosterNumberChanged->ListenerCount();
    Step();
    EXPECT_EQ(text.text, "2");
    EXPECT_EQ(Utils::onBoosterNumberChanged->ListenerCount(), listeners + 1);
    Utils::ChangeBoosterNumber(2, 3);
    EXPECT_EQ(text.text, "5");
    Utils::ChangeBoosterNumber(1, -1);
    EXPECT_EQ(text.text, "5") << "another booster's change";
    // The count goes from 5 to 0, which swaps the two badges: the number is hidden and the plus is
    // shown.
    Utils::ChangeBoosterNumber(2, -5);
    EXPECT_EQ(text.text, "0");
    EXPECT_FALSE(badge.activeSelf());
    EXPECT_TRUE(plus.activeSelf());
    Utils::ChangeBoosterNumber(2, 1);
    EXPECT_EQ(text.text, "1") << "the label still listens while its badge is hidden";
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_FALSE(plus.activeSelf());
    // Destroying the badge takes the label with it. The listener must go too, or a later change
    // would call into a destroyed object.
    e.Destroy(badge);
    Step();
    EXPECT_EQ(Utils::onBoosterNumberChanged->ListenerCount(), listeners);
}

TEST_F(BoosterTest, TheHintShowsTheFirstTimeTheButtonsAreShownOnly) {
    auto makeHint = [this] {
        engine::GameObject& holder = e.CreateObject("Hint");
        engine::GameObject& content = e.CreateObject("Content", &holder);
        holder.AddComponentWith<BoosterHint>([&](BoosterHint& h) {
            h.content = &content;
            h.showTime = 1.0f;
        });
        Step();
        // Returned as a weak handle, so the caller does not depend on the hint keeping its content
        // alive.
        return engine::Ref<engine::GameObject>(content);
    };
    engine::Ref<engine::GameObject> first = makeHint();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(Utils::IsBoosterHintShown());
    // Just past the showTime of 1 s, so the hint has had time to hide.
    RunFor(1.05);
    EXPECT_FALSE(first->activeSelf());
    // The first hint stored that it was shown, so a new one on the same store stays hidden.
    engine::Ref<engine::GameObject> second = makeHint();
    EXPECT_FALSE(second->activeSelf());
}

TEST_F(BoosterTest, TheHintWaitsWhileAnotherTipIsUp) {
    bool otherTip = true;
    engine::GameObject& holder = e.CreateObject("Hint");
    engine::GameObject& content = e.CreateObject("Content", &holder);
    holder.AddComponentWith<BoosterHint>([&](BoosterHint& h) {
        h.content = &content;
        h.showTime = 1.0f;
        // The hook reads the local by reference, so the test can raise and drop the other tip
        // while the hint waits.
        h.otherTipShowing = [&otherTip] { return otherTip; };
    });
    // Three times the hint's own showTime: waiting must neither use up that time nor mark the hint
    // as seen.
    RunFor(3.0);
    EXPECT_FALSE(content.activeSelf());
    EXPECT_FALSE(Utils::IsBoosterHintShown()) << "not seen yet";
    otherTip = false;
    Step();
    EXPECT_TRUE(content.activeSelf());
    EXPECT_TRUE(Utils::IsBoosterHintShown());
    // The other tip only delays the start. Once the hint is up, its return changes nothing and the
    // hint ends after its own second.
    otherTip = true;
    RunFor(1.05);
    EXPECT_FALSE(content.activeSelf()) << "its own time, once up";
}

}  // namespace
