// The continue offer at the fifth fallen ball: paying rubies, a rewarded video, giving up and replaying.
#include "ads/admob_controller.h"
#include "ads/recording_ad_service.h"
#include "chain/board.h"
#include "progress/pref_keys.h"
#include "shop/rewarded_button.h"
#include "shop_scene.h"

namespace shoptest {
namespace {

// A `ShopScene` with the test-mode store and a recording ad service, opened on the game scene and
// run for 4 s, so each test starts in a level under way. The store needs 0.5 s to get ready, which
// those 4 s cover.
class Continue : public ShopScene {
protected:
    void SetUp() override {
        ShopScene::SetUp();
        InstallStore();
        e.SetAdService(&ads);  // before the kept group's ads controller starts
        Open();
        Run(4);  // the first wave rolls
    }
    void TearDown() override {
        // `ads` belongs to this class and the engine to the base, so `ads` is destroyed first;
        // detaching it here keeps the engine from holding a dead pointer.
        e.SetAdService(nullptr);
        ShopScene::TearDown();
    }
    adstest::RecordingAdService ads;
    void PressBack() {
        engine::RawInput raw;
        raw.backPresses = 1;
        e.SetRawInput(raw);
        e.Step();
        // Clearing the input after the one step keeps later steps from seeing the back press
        // again.
        e.SetRawInput({});
    }
    // The controller is looked up on every call because loading a scene replaces it; a scene that
    // has one must be open.
    bool Playing() const { return Board::Of(e).Find<MainController>()->status == MainController::Status::Playing; }
};

TEST_F(Continue, TheOfferFreezesTheLevelHalfASecondAfterItOpens) {
    for (int i = 0; i < 4; ++i) Board::Of(e).Find<MainController>()->IncreaseFallingHole();
    e.Step();
    EXPECT_EQ(Showing<VideoBack>(), nullptr) << "four balls are not enough";
    Board::Of(e).Find<MainController>()->IncreaseFallingHole();
    // 0.4 s is 24 steps and the next 0.2 s adds 12, so the freeze at half a second, about step 30,
    // falls between the two checks.
    Run(0.4);
    ASSERT_NE(Showing<VideoBack>(), nullptr);
    EXPECT_EQ(Board::Of(e).Find<VideoBack>(), Showing<VideoBack>());
    EXPECT_FALSE(Board::Of(e).gameState.pauseGame);
    Run(0.2);
    EXPECT_TRUE(Board::Of(e).gameState.pauseGame);
}

TEST_F(Continue, SixRubiesPayForTheContinueAndPushTheChainsBack) {
    CurrencyController::SetBalance(6);
    OpenContinueOffer();
    // `OpenContinueOffer` has already run 0.4 s; this brings it to 0.6 s, past the moment the
    // level freezes.
    Run(0.2);
    ASSERT_TRUE(Board::Of(e).gameState.pauseGame);
    Tap("pay");
    // Exactly the price, the smallest balance that pays: 6 - 6 = 0.
    EXPECT_EQ(CurrencyController::GetBalance(), 0);
    EXPECT_FALSE(Board::Of(e).gameState.pauseGame);
    EXPECT_TRUE(Board::Of(e).gameState.IsBackwarding());
    Run(0.3);
    EXPECT_EQ(Showing<VideoBack>(), nullptr);
    EXPECT_TRUE(Playing());
}

// Five rubies: the shop opens on its ruby tab in place of the offer, and the level stays frozen throughout.
// Closing the shop brings the offer back, so the rubies just bought can pay for the continue.
TEST_F(Continue, WithFiveRubiesTheShopOpensOnTheRubyTabAndLeadsBackToTheOffer) {
    // One ruby short of the price of 6.
    CurrencyController::SetBalance(5);
    OpenContinueOffer();
    Run(0.2);
    Tap("pay");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Not enough rubies, please buy more."});
    EXPECT_EQ(CurrencyController::GetBalance(), 5);
    Run(0.4);
    ShopDialog* shop = Showing<ShopDialog>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->CurrentTab(), ShopDialog::RUBY_TAB);
    EXPECT_EQ(e.FindObjectsOfType<VideoBack>().size(), 0u) << "the offer has closed";
    EXPECT_TRUE(Board::Of(e).gameState.pauseGame);

    Tap("buy-varivurezedor.ozir1");
    Tap(platform::TestPurchaseService::BUY_TAP);
    // 5 + 60 bought; the continue below then takes 6 and leaves 59.
    EXPECT_EQ(CurrencyController::GetBalance(), 65);
    Tap("close");
    // Checked before the offer is back, so the level may not thaw in the gap between the two
    // dialogs.
    EXPECT_TRUE(Board::Of(e).gameState.pauseGame);
    Run(0.4);
    ASSERT_NE(Showing<VideoBack>(), nullptr) << "back to the offer";
    Tap("pay");
    EXPECT_EQ(CurrencyController::GetBalance(), 59);
    EXPECT_FALSE(Board::Of(e).gameState.pauseGame);
    EXPECT_TRUE(Playing());
}

TEST_F(Continue, WithoutAVideoReadyTheVideoButtonSaysSoAndTheOfferStays) {
    ads.Last(engine::AdFormat::Rewarded)->loaded = false;
    OpenContinueOffer();
    Tap("video");
    EXPECT_EQ(Toasts(), std::vector<std::string>{Localization::Get("NO_VIDEO_AVAILABLE")});
    // If the text were missing and `Get` gave back the key, the toast check above would compare
    // key with key and still pass.
    EXPECT_NE(Localization::Get("NO_VIDEO_AVAILABLE"), "NO_VIDEO_AVAILABLE");
    EXPECT_TRUE(Logged("Reward based video ad is not ready yet"));
    EXPECT_EQ(ads.Shown(engine::AdFormat::Rewarded), 0);
    EXPECT_EQ(StoredInt(StoredKeys::VIDEOCLICK), 3) << "set whether a video came or not";
    Run(0.5);
    EXPECT_NE(Showing<VideoBack>(), nullptr);
    EXPECT_TRUE(Board::Of(e).gameState.pauseGame);
}

TEST_F(Continue, AVideoWatchedToTheEndContinuesTheLevelAndOneClosedEarlyKeepsTheOffer) {
    // No balance is set in this test, so the later checks are relative to this one.
    const int balance = CurrencyController::GetBalance();
    VideoBack& offer = OpenContinueOffer();
    ASSERT_NE(RewardedButton::instance, nullptr) << "the offer's video button";
    Run(0.2);
    Tap("video");
    ASSERT_EQ(ads.Shown(engine::AdFormat::Rewarded), 1);
    EXPECT_EQ(StoredInt(StoredKeys::VIDEOCLICK), 3);
    EXPECT_TRUE(Toasts().empty());

    ads.Finish(false);  // closed early
    EXPECT_EQ(StoredInt(StoredKeys::VIDEOCLICK), 3) << "still the continue's";
    Run(0.3);
    // Comparing addresses shows that the same dialog stayed, not that a second one was opened.
    EXPECT_EQ(Showing<VideoBack>(), &offer);
    EXPECT_TRUE(Board::Of(e).gameState.pauseGame);
    EXPECT_EQ(CurrencyController::GetBalance(), balance);

    Tap("video");  // the next rewarded ad, which the button has attached its handler to
    ASSERT_EQ(ads.Shown(engine::AdFormat::Rewarded), 2);
    ads.Finish(true);
    // `StoredInt` also gives 0 for a missing key, so this holds whether the mark is reset or
    // removed.
    EXPECT_EQ(StoredInt(StoredKeys::VIDEOCLICK), 0);
    EXPECT_FALSE(Board::Of(e).gameState.pauseGame);
    EXPECT_TRUE(Board::Of(e).gameState.IsBackwarding());
    // Were the price charged as well, the gain would be 15 - 6 = 9.
    EXPECT_EQ(CurrencyController::GetBalance(), balance + 15) << "the continue, no 6 more";
    Run(0.3);
    EXPECT_EQ(Showing<VideoBack>(), nullptr);
    EXPECT_TRUE(Playing());
}

TEST_F(Continue, GivingUpEndsTheLevelLostByTheButtonOrTheBackKey) {
    // Both ways out share one engine, so each pass ends by loading a fresh game scene; the next
    // offer needs a playing level with its fallen balls counted from zero.
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "back key" : "no");
        OpenContinueOffer();
        Run(0.2);
        if (back) PressBack();
        else Tap("no");
        EXPECT_EQ(Board::Of(e).Find<MainController>()->status, MainController::Status::Completed);
        EXPECT_FALSE(Board::Of(e).Find<MainController>()->outcome.isWin);
        EXPECT_TRUE(Board::Of(e).gameState.pauseGame) << "the level ends with the chains frozen";
        Run(0.3);
        EXPECT_EQ(Showing<VideoBack>(), nullptr);
        ads.Finish(false);  // the lost level's interstitial
        e.LoadScene(scenes::kGame);
        Run(4);
    }
}

TEST_F(Continue, ReplayStartsTheLevelAgain) {
    // A `Ref` turns false once its object is gone; a raw pointer would dangle, and could even
    // equal the new controller's address.
    const engine::Ref<MainController> before(Board::Of(e).Find<MainController>());
    OpenContinueOffer();
    Run(0.2);
    Tap("replay");
    // The thaw comes with the tap itself, before the scene has changed.
    EXPECT_FALSE(Board::Of(e).gameState.pauseGame);
    Run(0.5);  // the scene changes once the fader has darkened the screen
    ASSERT_NE(Board::Of(e).Find<MainController>(), nullptr);
    EXPECT_FALSE(before) << "a new game scene";
    // The five balls that opened the offer are not carried into the new level.
    EXPECT_EQ(Board::Of(e).Find<MainController>()->numBallFallHoles, 0);
}

}  // namespace
}  // namespace shoptest
