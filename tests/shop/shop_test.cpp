// The shop over a running level: boosters for rubies, ruby packs through the test-mode store, and what the
// shop does to the game behind it.
#include "art/draw_layers.h"
#include "art/shop_pictures.h"
#include "chain/board.h"
#include "progress/cutils.h"
#include "progress/pref_keys.h"
#include "progress/utils.h"
#include "shell/tab_behaviour.h"
#include "shop_scene.h"

namespace shoptest {
namespace {

class Shop : public ShopScene {};

TEST_F(Shop, ABoosterCostsTenRubiesAndAddsItsTableAmount) {
    InstallStore();
    Open();
    CurrencyController::SetBalance(50);
    OpenShop();
    const int adds[] = {1, 3, 4, 5, 5};
    for (int id = 0; id < 5; ++id) {
        SCOPED_TRACE(id);
        Tap("buy-booster-" + std::to_string(id));
        EXPECT_EQ(Utils::GetBoosterNumber(id), 2 + adds[id]);
        EXPECT_EQ(CurrencyController::GetBalance(), 40 - 10 * id);
    }
    EXPECT_EQ(Toasts(), std::vector<std::string>(5, "Successful"));
}

TEST_F(Shop, WithTenRubiesTheBoosterIsBoughtWithNineTheRubyTabOpensAndNothingIsCharged) {
    Open();
    struct Case {
        int balance;
        int boosters;  // of id 1 afterwards
        int balanceAfter;
        const char* toast;
        int tab;
    };
    const Case cases[] = {
        {10, 2 + 3, 0, "Successful", ShopDialog::BOOSTER_TAB},
        {9, 2, 9, "Not enough rubies, please buy more.", ShopDialog::RUBY_TAB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        Utils::SetBoosterNumber(1, 2);
        CurrencyController::SetBalance(c.balance);
        ShopDialog& shop = OpenShop();
        Tap("buy-booster-1");
        EXPECT_EQ(Utils::GetBoosterNumber(1), c.boosters);
        EXPECT_EQ(CurrencyController::GetBalance(), c.balanceAfter);
        EXPECT_EQ(Toasts().back(), c.toast);
        EXPECT_EQ(shop.CurrentTab(), c.tab);
        EXPECT_EQ(shop.tabs->tabContents[static_cast<size_t>(c.tab)]->activeSelf(), true);
        EXPECT_EQ(shop.tabs->tabContents[static_cast<size_t>(1 - c.tab)]->activeSelf(), false);
        Tap("close");
        Run(0.3);
    }
}

// A booster counter listening to the count sees the new count while the balance is still the old one.
TEST_F(Shop, TheBoosterCountRisesBeforeTheRubiesAreTaken) {
    Open();
    CurrencyController::SetBalance(10);
    std::vector<std::pair<int, int>> seen;  // count, balance
    const auto id = Utils::onBoosterNumberChanged->Subscribe(
        [&seen](int booster) { seen.emplace_back(Utils::GetBoosterNumber(booster), CurrencyController::GetBalance()); });
    OpenShop();
    Tap("buy-booster-3");
    Utils::onBoosterNumberChanged->Unsubscribe(id);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{7, 10}}));
    EXPECT_EQ(CurrencyController::GetBalance(), 0);
}

TEST_F(Shop, ABoosterIdOutsideTheTableIsRefused) {
    Open();
    CurrencyController::SetBalance(30);
    ShopDialog& shop = OpenShop();
    for (int id : {-1, 5, 99}) {
        shop.OnBuyBoosterClick(id);
        EXPECT_TRUE(Logged("OnBuyBoosterClick: no booster has the id " + std::to_string(id)));
    }
    EXPECT_EQ(CurrencyController::GetBalance(), 30);
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(shop.CurrentTab(), ShopDialog::BOOSTER_TAB);
}

// The chains freeze half a second after the shop opens and roll again when it closes, by its button or the
// back key.
TEST_F(Shop, TheLevelIsPausedWhileTheShopIsOpen) {
    Open();
    Run(4);
    OpenShop();
    EXPECT_FALSE(Board::Of(e).gameState.pauseGame) << "not yet";
    Run(0.2);
    EXPECT_TRUE(Board::Of(e).gameState.pauseGame);
    Tap("close");
    EXPECT_FALSE(Board::Of(e).gameState.pauseGame);
    Run(0.5);
    EXPECT_EQ(Showing<ShopDialog>(), nullptr);

    OpenShop();
    Run(0.5);
    ASSERT_TRUE(Board::Of(e).gameState.pauseGame);
    engine::RawInput raw;
    raw.backPresses = 1;
    e.SetRawInput(raw);
    e.Step();
    e.SetRawInput({});
    EXPECT_FALSE(Board::Of(e).gameState.pauseGame);
    Run(0.5);
    EXPECT_EQ(Showing<ShopDialog>(), nullptr);
}

TEST_F(Shop, ABoughtPackIsCreditedOnceWithTheToastAndTheMark) {
    InstallStore();
    Open();
    Run(0.6);  // the store is ready
    ASSERT_TRUE(Purchaser::instance->IsInitialized());
    EXPECT_TRUE(Logged("OnInitialized: PASS"));
    CurrencyController::SetBalance(10);
    int increased = 0;
    const auto id = CurrencyController::onBallanceIncreased->Subscribe([&increased](int n) { increased += n; });
    OpenShop(ShopDialog::RUBY_TAB);
    Tap("buy-varivurezedor.ozir2");
    EXPECT_TRUE(Logged("Purchasing product asychronously: 'varivurezedor.ozir2'"));
    ASSERT_TRUE(service->IsConfirming());
    EXPECT_EQ(service->ConfirmationText(), "Test purchase: Pouch of rubies $1.99");
    EXPECT_FALSE(CUtils::IsBuyItem());
    // The confirmation covers the shop: a press on a pack behind it buys nothing more.
    TapAt(PlaceOf("buy-varivurezedor.ozir1"));
    Tap(platform::TestPurchaseService::BUY_TAP);
    Run(2);
    CurrencyController::onBallanceIncreased->Unsubscribe(id);
    EXPECT_EQ(CurrencyController::GetBalance(), 160);
    EXPECT_EQ(increased, 150);
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "ProcessPurchase: PASS. Product: 'varivurezedor.ozir2'"), 1);
    EXPECT_EQ(Toasts(), std::vector<std::string>{Localization::Get("PURCHASE_SUCCESSFUL")});
    EXPECT_TRUE(CUtils::IsBuyItem());
    EXPECT_FALSE(service->IsConfirming());
    Purchaser::instance->RestorePurchases();
    EXPECT_TRUE(Logged("RestorePurchases FAIL. Not supported on this platform. Current = Linux"));
}

TEST_F(Shop, StartingToBuyTheFifthProductSwitchesTheInterstitialsOff) {
    InstallStore();
    Open();
    Run(0.6);
    OpenShop(ShopDialog::RUBY_TAB);
    Tap("buy-varivurezedor.ozir5");
    EXPECT_EQ(StoredInt(StoredKeys::NOADS_ACTIVE), 5) << "while the purchase is still asked";
    Tap(platform::TestPurchaseService::CANCEL_TAP);
    EXPECT_TRUE(Logged("OnPurchaseFailed: FAIL. Product: 'varivurezedor.ozir5', PurchaseFailureReason: UserCancelled"));
    EXPECT_EQ(StoredInt(StoredKeys::NOADS_ACTIVE), 5);

    // The no-ads pack credits no rubies when bought.
    const int balance = CurrencyController::GetBalance();
    Tap("buy-varivurezedor.ozir5");
    Tap(platform::TestPurchaseService::BUY_TAP);
    EXPECT_TRUE(Logged("ProcessPurchase: PASS. Product: 'varivurezedor.ozir5'"));
    EXPECT_EQ(CurrencyController::GetBalance(), balance);
    EXPECT_FALSE(CUtils::IsBuyItem());
}

// Only index 4 with that very id: the same id elsewhere in the list, or another id at index 4, leaves the ads on.
TEST_F(Shop, TheNoAdsSwitchNeedsBothTheIndexAndTheId) {
    std::vector<IAPItem> items = Purchaser::productList.get();
    std::swap(items[3], items[4]);
    Purchaser::productList = items;
    Open();
    OpenShop(ShopDialog::RUBY_TAB);
    Purchaser::instance->BuyProduct(3);
    Purchaser::instance->BuyProduct(4);
    EXPECT_EQ(StoredInt(StoredKeys::NOADS_ACTIVE), 0);
}

TEST_F(Shop, BeforeTheStoreIsReadyABuyOnlyAsksToCheckTheConnection) {
    Open();  // the engine's own store never initialises
    Run(1);
    OpenShop(ShopDialog::RUBY_TAB);
    Tap("buy-varivurezedor.ozir1");
    EXPECT_TRUE(Logged("BuyProductID FAIL. Not initialized."));
    EXPECT_EQ(Toasts(), std::vector<std::string>{Localization::Get("CHECK_CONNECTION")});
    EXPECT_NE(Localization::Get("CHECK_CONNECTION"), "CHECK_CONNECTION");
    EXPECT_EQ(CurrencyController::GetBalance(), 10);
    Purchaser::instance->RestorePurchases();
    EXPECT_TRUE(Logged("RestorePurchases FAIL. Not initialized."));
}

TEST_F(Shop, AProductTheStoreDoesNotSellIsOnlyLogged) {
    InstallStore();
    Open();
    Run(0.6);
    service->SetAvailable("varivurezedor.ozir3", false);
    OpenShop(ShopDialog::RUBY_TAB);
    Tap("buy-varivurezedor.ozir3");
    Purchaser::instance->BuyProductID("varivurezedor.ozir9");
    Purchaser::instance->BuyProduct(9);
    Run(0.5);
    EXPECT_EQ(std::count(logged.begin(), logged.end(),
                         "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
                         "purchase"),
              2);
    EXPECT_TRUE(Logged("BuyProduct FAIL. No product at index 9"));
    EXPECT_FALSE(service->IsConfirming());
    EXPECT_TRUE(Toasts().empty());
}

// A completed purchase no item of the list matches (a placeholder product) credits nothing.
TEST_F(Shop, ACompletedPurchaseOfAnUnlistedProductCreditsNothing) {
    InstallStore();
    Open();
    Run(0.6);
    Purchaser::instance->BuyConsumable();
    ASSERT_TRUE(service->IsConfirming());
    Tap(platform::TestPurchaseService::BUY_TAP);
    Run(0.5);
    EXPECT_EQ(CurrencyController::GetBalance(), 10);
    EXPECT_FALSE(CUtils::IsBuyItem());
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& l) { return l.rfind("ProcessPurchase: PASS", 0) == 0; }),
              0);
}

// The purchaser is made once per run with the kept group and starts the store once.
TEST_F(Shop, TheStoreIsInitialisedOncePerRun) {
    InstallStore();
    Open();
    Run(0.6);
    Purchaser* first = Purchaser::instance;
    e.LoadScene(scenes::kGame);
    Run(1);
    EXPECT_EQ(Purchaser::instance, first);
    Purchaser::Create(e, Purchaser::productList);  // a later one finds the store handed over already
    Run(1);
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "OnInitialized: PASS"), 1);
}

// The test-mode store cannot include the art: it finds its pictures by name, and draws between the dialogs and
// the toast strip.
TEST(ShopPictures, TheTestStoreFindsThePicturesItAsksFor) {
    using platform::TestPurchaseService;
    engine::PictureLibrary library;
    art::RegisterPictures(library);
    for (std::string_view name : {TestPurchaseService::SHEET_PICTURE, TestPurchaseService::DIM_PICTURE,
                                  TestPurchaseService::BUY_PICTURE, TestPurchaseService::CANCEL_PICTURE})
        EXPECT_NE(library.Find(name), engine::kNoPicture) << name;
    EXPECT_EQ(TestPurchaseService::SHEET_PICTURE, art::pic::kPurchaseSheet);
    EXPECT_LT(TestPurchaseService::OVERLAY_Z, art::layer::kDialog);
    EXPECT_GT(TestPurchaseService::OVERLAY_Z, art::layer::kToast);
}

}  // namespace
}  // namespace shoptest
