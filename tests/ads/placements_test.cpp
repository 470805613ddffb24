// Which screen shows and hides which ad, the two every-second counters, "Noads_active" and the purchase that
// stops the compliments' banner: on the real scenes with the test-mode ad network.
#include <functional>

#include "ads_scene.h"
#include "match/combo_controller.h"
#include "progress/cutils.h"
#include "shell/complete_dialog.h"
#include "shell/pause_dialog.h"

namespace adstest {
namespace {

using platform::TestAdService;

// Starts a test with both ad counts at zero and the test-mode network in place, but with no scene
// open: the test opens its own after setting up what it needs.
class Placements : public AdsScene {
protected:
    void SetUp() override {
        AdsScene::SetUp();
        // The counts are static and outlive scenes and tests, so without the reset "the second
        // pause" would depend on which tests ran before.
        PauseDialog::adscount = 0;
        CompleteDialog::adscount = 0;
        // Comes before a scene is opened, because the ads controller starts with the scene and
        // needs the network by then.
        InstallNetwork();
    }
    // A chain reaction's second explosion after a shot: a compliment.
    void Compliment() {
        ComboController* combo = Board::Of(e).Find<ComboController>();
        // Ends this helper alone; the calling test goes on and fails at its next look at the ads.
        ASSERT_NE(combo, nullptr);
        combo->OnCannonShoot();
        combo->GiveComboCompliment(std::nullopt);
        combo->GiveComboCompliment(std::nullopt);
    }
    // The interstitial on the screen, closed once it lets itself be.
    void CloseInterstitial() {
        // Before this time has passed the ad can't be closed and the tap would find no button; the
        // extra 0.1 s keeps clear of the frame rounding.
        Run(TestAdService::INTERSTITIAL_CLOSE_AFTER + 0.1);
        Tap(TestAdService::CLOSE_TAP);
        e.Step();
    }
};

// One continuous run of the game: a step acts on what the one before left on the screen, so steps
// can't be reordered or dropped on their own.
TEST_F(Placements, EachScreenShowsAndHidesItsAds) {
    struct Step {
        const char* what;
        std::function<void()> act;
        // The exact list expected 0.4 s after the act, in the order ShowingAds gives it.
        Ads shown;
    };
    // The pause count decides the interstitials here: the first pause makes it 1, the second makes
    // it 2, which shows one and resets it, and the third makes it 1 again.
    const Step steps[] = {
        {"the game starts with every ad loaded and none shown", [] {}, {}},
        {"a dialog shows the big banner", [this] { Tap("pause"); }, {"bigBanner"}},
        {"and hides it when it closes", [this] { Tap("resume"); }, {}},
        {"the second pause of the run shows an interstitial", [this] { Tap("pause"); }, {"bigBanner", "interstitial"}},
        {"the back key is the interstitial's before it may close", [this] { PressBack(); },
         {"bigBanner", "interstitial"}},
        {"and closes it afterwards, leaving the dialog below and its banner",
         [this] {
             // The two steps before have already run 0.4 s each, so after this the ad is surely
             // past the time it must stay.
             Run(TestAdService::INTERSTITIAL_CLOSE_AFTER);
             PressBack();
             EXPECT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Pause));
         },
         {"bigBanner"}},
        {"the third pause shows none", [this] { Tap("resume"), Run(0.4), Tap("pause"); }, {"bigBanner"}},
        {"the shop hides the big banner and shows the small one", [this] { ShowDialog(DialogType::Shop); }, {"banner"}},
        {"its close hides the small one", [this] { Tap("close"); }, {}},
        {"a compliment before level 15 shows no banner", [this] { Compliment(); }, {}},
        {"the continue offer shows the big banner", [this] { OpenContinueOffer(); }, {"bigBanner"}},
        {"its video covers the screen", [this] { Tap("video"); }, {"bigBanner", "rewarded"}},
        {"and closes itself", [this] { Tap(TestAdService::CLOSE_TAP); }, {"bigBanner"}},
        {"a lost level shows an interstitial over the level-complete dialog", [this] { Tap("no"); },
         {"bigBanner", "interstitial"}},
        {"the next scene starts without the dialog's banner", [this] { CloseInterstitial(), Tap("map"), Run(1); }, {}},
    };
    Open(scenes::kGame);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        Run(0.4);
        EXPECT_EQ(Showing(), step.shown);
    }
    EXPECT_EQ(e.ActiveSceneIndex(), scenes::kMap);
}

TEST_F(Placements, ComplimentsShowTheSmallBannerForThreeSecondsFromLevelFifteenUntilAPurchase) {
    struct Case {
        int level;
        bool bought;
        Ads duringCompliment;
    };
    // Levels 14 and 15 stand on either side of the limit. The purchase comes last because it stays
    // in the store and would silence the compliments of a case after it.
    const Case cases[] = {{14, false, {}}, {15, false, {"banner"}}, {15, true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.bought ? " after a purchase" : ""));
        if (c.bought) CUtils::SetBuyItem();
        Open(scenes::kGame, c.level);
        Compliment();
        // 2.9 s and then 0.2 s more put the two checks just before and just after the three
        // seconds.
        Run(2.9);
        EXPECT_EQ(Showing(), c.duringCompliment);
        Run(0.2);
        EXPECT_EQ(Showing(), Ads{}) << "hidden three seconds later";
        ShowDialog(DialogType::Shop);
        EXPECT_EQ(Showing(), Ads{"banner"}) << "the shop shows it whatever was bought";
        Tap("close");
    }
}

TEST_F(Placements, ASmallBannerLeftUpByAComplimentGoesWithItsScene) {
    Open(scenes::kGame, 15);
    Compliment();
    Run(0.5);
    ASSERT_EQ(Showing(), Ads{"banner"});
    e.LoadScene(scenes::kMap);
    // Only 0.6 s since the compliment, so the banner's own three seconds can't be what hid it; the
    // change of scene is.
    Run(0.1);
    EXPECT_EQ(Showing(), Ads{});
}

TEST_F(Placements, WithNoAdsActiveNoInterstitialEverShowsButBothBannersDo) {
    store.SetInt(StoredKeys::NOADS_ACTIVE, 5);  // 5: no interstitials
    Open(scenes::kGame, 15);
    // Three pauses, so the second, which would otherwise bring an interstitial, is among them.
    for (int i = 0; i < 3; ++i) {
        Tap("pause");
        Run(0.4);
        EXPECT_EQ(Showing(), Ads{"bigBanner"});
        Tap("resume");
        Run(0.4);
    }
    EXPECT_EQ(PauseDialog::adscount, 3) << "the count goes on without a reset";
    Compliment();
    Run(0.2);
    EXPECT_EQ(Showing(), Ads{"banner"});
    // With the 0.2 s above, the compliment's three seconds are over and its banner is gone before
    // the offer opens.
    Run(3);
    CompleteDialog::adscount = 1;  // this level end is the run's second
    OpenContinueOffer();
    Tap("no");
    Run(0.4);
    EXPECT_EQ(Showing(), Ads{"bigBanner"}) << "neither the loss nor the level end shows one";
    EXPECT_EQ(CompleteDialog::adscount, 2);
}

TEST_F(Placements, ALostLevelShowsTheInterstitialAndTheLevelEndsCountFindsTheNextOneStillLoading) {
    Open(scenes::kGame);
    // This level end makes the count 2, so the dialog wants an interstitial at the moment the loss
    // has just used the loaded one.
    CompleteDialog::adscount = 1;
    OpenContinueOffer();
    Tap("no");
    e.Step();
    ASSERT_NE(AdmobController::instance->interstitial_Ad, nullptr);
    EXPECT_FALSE(AdmobController::instance->interstitial_Ad->IsLoaded()) << "the next one was asked for at once";
    Run(0.4);
    EXPECT_EQ(Showing(), (Ads{"bigBanner", "interstitial"}));
    EXPECT_EQ(CompleteDialog::adscount, 0) << "its count reached 2 and went back, though it found none loaded";
    // Had the dialog shown one of its own as well, it would still be in the list after this.
    CloseInterstitial();
    EXPECT_EQ(Showing(), Ads{"bigBanner"}) << "only the match controller's interstitial came";
    EXPECT_TRUE(AdmobController::instance->interstitial_Ad->IsLoaded()) << "the next is ready by now";
}

TEST_F(Placements, EverySecondLevelEndOfTheRunShowsAnInterstitialFromTheLevelCompleteDialog) {
    int interstitials = 0;
    for (int end = 1; end <= 4; ++end) {
        SCOPED_TRACE("level end " + std::to_string(end));
        // Reloads the scene for a fresh match while the static count carries on, giving 1, 0, 1, 0
        // over the four ends and interstitials at the second and fourth.
        Open(scenes::kGame);
        // Set again in each round, since the reloaded scene has a new controller with its hooks in
        // place.
        Board::Of(e).Find<MainController>()->hooks.ShowInterstitial = nullptr;  // the loss's own left out: the dialog's only
        Board::Of(e).Find<MainController>()->OnComplete();
        Run(0.4);
        const Ads shown = Showing();
        if (std::find(shown.begin(), shown.end(), "interstitial") != shown.end()) {
            ++interstitials;
            // Closed before the next round, so an ad left over can't be counted twice.
            CloseInterstitial();
        }
        EXPECT_EQ(CompleteDialog::adscount, end % 2);
    }
    EXPECT_EQ(interstitials, 2);
}

}  // namespace
}  // namespace adstest
