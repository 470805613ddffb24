// What a rewarded video pays: 15 rubies from the ads controller for every one watched to its end, 6 more from
// the game scene's rewarded button, the continue instead from the continue offer, nothing more on the map; a
// video closed early pays nothing. On the real scenes with the test-mode ad network and its close button.
#include "ads_scene.h"
#include "chain/board.h"
#include "shop/rewarded_button.h"

namespace adstest {
namespace {

using platform::TestAdService;

class Rewards : public AdsScene {
protected:
    void SetUp() override {
        AdsScene::SetUp();
        InstallNetwork();
        balanceEvents = 0;
        subscription = CurrencyController::onBalanceChanged->Subscribe([this] { ++balanceEvents; });
    }
    void TearDown() override {
        CurrencyController::onBalanceChanged->Unsubscribe(subscription);
        AdsScene::TearDown();
    }
    int balanceEvents = 0;
    Event<>::Subscription subscription = 0;
};

TEST_F(Rewards, EachOfTheThreeSourcesPaysItsRubies) {
    struct Case {
        const char* source;
        int scene;
        std::function<void()> start;
        int rubies;
        int events;
        bool continued;
    };
    const Case cases[] = {
        {"the game scene's rewarded button", scenes::kGame,
         [this] {
             OpenContinueOffer();
             RewardedButton::instance->OnClick();  // pressed for itself, not by the offer
         },
         15 + 6, 2, false},
        {"the continue offer", scenes::kGame,
         [this] {
             OpenContinueOffer();
             Tap("video");
         },
         15, 1, true},
        {"the map's rewarded button", scenes::kMap, [this] { Tap("video-rubies"); }, 15, 2,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        Open(c.scene);
        c.start();
        ASSERT_EQ(Showing().back(), "rewarded");
        const int before = CurrencyController::GetBalance();
        balanceEvents = 0;
        WatchToTheEnd();
        EXPECT_EQ(CurrencyController::GetBalance() - before, c.rubies);
        EXPECT_EQ(balanceEvents, c.events) << "one per credit (the map's adds 0 and still tells)";
        EXPECT_EQ(StoredInt(StoredKeys::VIDEOCLICK), 0);
        if (c.scene != scenes::kGame) continue;
        Run(0.4);
        EXPECT_EQ(Board::Of(e).Find<VideoBack>() != nullptr, !c.continued) << "the offer goes only for a continue";
        EXPECT_EQ(Board::Of(e).gameState.IsBackwarding(), c.continued);
        EXPECT_EQ(Board::Of(e).Find<MainController>()->status, MainController::Status::Playing);
    }
}

TEST_F(Rewards, AContinueVideoClosedEarlyPaysNothingAndKeepsTheOfferForTheNextVideo) {
    Open(scenes::kGame);
    VideoBack& offer = OpenContinueOffer();
    const int balance = CurrencyController::GetBalance();
    Tap("video");
    Run(TestAdService::REWARDED_SECONDS - 1);
    Tap(TestAdService::CLOSE_TAP);
    Run(0.4);
    EXPECT_EQ(CurrencyController::GetBalance(), balance);
    EXPECT_EQ(StoredInt(StoredKeys::VIDEOCLICK), 3);
    EXPECT_EQ(Board::Of(e).Find<VideoBack>(), &offer);
    EXPECT_TRUE(offer.IsShowing());
    EXPECT_TRUE(Board::Of(e).gameState.pauseGame);

    Run(TestAdService::Settings{}.loadSeconds);  // the controller asked for the next video as this one closed
    Tap("video");
    WatchToTheEnd();
    EXPECT_EQ(CurrencyController::GetBalance(), balance + 15);
    EXPECT_TRUE(Board::Of(e).gameState.IsBackwarding()) << "the next video's reward reached the offer's button";
}

// A button that outlives a video hears the next one too: it attaches to every rewarded ad that comes.
TEST_F(Rewards, AButtonPaysForEveryVideoItLivesThrough) {
    Open(scenes::kMap);
    RewardedButton& button = e.CreateObject("RewardedButton").AddComponent<RewardedButton>();
    e.Step();
    const int balance = CurrencyController::GetBalance();
    for (int video = 1; video <= 2; ++video) {
        SCOPED_TRACE(video);
        ASSERT_TRUE(button.IsAvailableToShow());
        button.OnClick();
        WatchToTheEnd();
        Run(TestAdService::Settings{}.loadSeconds);
    }
    EXPECT_EQ(CurrencyController::GetBalance() - balance, 2 * (15 + 6));
}

// "videoclick" left at 3 by a continue video never watched to its end is no continue without an offer: it is
// cleared and the video pays as any other.
TEST_F(Rewards, ALeftoverVideoClickWithoutAnOfferIsClearedAndPaysAsUsual) {
    store.SetInt(StoredKeys::VIDEOCLICK, 3);  // a continue video is pending
    Open(scenes::kGame);
    RewardedButton& button = e.CreateObject("RewardedButton").AddComponent<RewardedButton>();
    e.Step();
    const int balance = CurrencyController::GetBalance();
    button.OnClick();
    WatchToTheEnd();
    EXPECT_EQ(CurrencyController::GetBalance() - balance, 15 + 6);
    EXPECT_EQ(StoredInt(StoredKeys::VIDEOCLICK), 0);
    EXPECT_FALSE(Board::Of(e).gameState.IsBackwarding());
}

TEST_F(Rewards, APressWithNoVideoLoadedShowsAndPaysNothing) {
    network.reset();
    platform::TestAdService::Settings settings;
    settings.failToLoad = {RunState::adSettings->units.rewarded};
    InstallNetwork(settings);
    Open(scenes::kMap);
    const int balance = CurrencyController::GetBalance();
    Tap("video-rubies");
    Run(TestAdService::REWARDED_SECONDS + 0.5);
    EXPECT_EQ(Showing(), Ads{});
    EXPECT_EQ(CurrencyController::GetBalance(), balance);
    EXPECT_TRUE(Logged("Reward based video ad is not ready yet"));
    EXPECT_TRUE(Logged("Rewarded video failed to load: Test ad network: requests for the ad unit '" +
                       RunState::adSettings->units.rewarded + "' are set to fail (failToLoad)"));
}

}  // namespace
}  // namespace adstest
