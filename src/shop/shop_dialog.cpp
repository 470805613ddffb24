#include "shop/shop_dialog.h"

#include <string>

#include "ads/admob_controller.h"
#include "chain/board.h"
#include "engine/log.h"
#include "match/main_controller.h"
#include "progress/currency_controller.h"
#include "progress/cutils.h"
#include "progress/utils.h"
#include "shell/dialog_controller.h"
#include "shell/localization.h"
#include "shell/tab_behaviour.h"
#include "shell/timer.h"
#include "shell/toast.h"
#include "shop/purchaser.h"
#include "shop/video_back.h"

void ShopDialog::Show() {
    Dialog::Show();
    if (AdmobController* ads = AdmobController::instance) ads->HideBannerBig();
}

void ShopDialog::Start() {
    // The small banner is shown directly: a purchase that stopped the compliments' banner does not stop this one.
    if (AdmobController* ads = AdmobController::instance) {
        ads->ShowBanner();
        ads->HideBannerBig();
    }
    Dialog::Start();
    // A shop already closing when the wait ends must not freeze the level it no longer covers.
    Timer::Schedule(*this, PAUSE_DELAY, [this] {
        if (!IsClosing()) Board::Of(*this).gameState.pauseGame = true;
    });
}

void ShopDialog::OnBuyBoosterClick(int boosterID) {
    if (boosterID < 0 || static_cast<size_t>(boosterID) >= BOOSTER_NUMBERS.size()) {
        engine::Log("OnBuyBoosterClick: no booster has the id " + std::to_string(boosterID));
        return;
    }
    if (CurrencyController::GetBalance() < BOOSTER_PRICE) {
        if (Toast::instance) Toast::instance->ShowMessage(NOT_ENOUGH_RUBIES, TOAST_SECONDS);
        SelectTab(RUBY_TAB);
        return;
    }
    // The count first: a listener of the count sees the new count while the balance is still the old one.
    Utils::ChangeBoosterNumber(boosterID, BOOSTER_NUMBERS[static_cast<size_t>(boosterID)]);
    if (Toast::instance) Toast::instance->ShowMessage(Localization::Get(BOUGHT), TOAST_SECONDS);
    CurrencyController::DebitBalance(BOOSTER_PRICE);
}

void ShopDialog::BuyProduct(int index) {
    if (!Purchaser::instance) {
        engine::Log("BuyProduct FAIL. No purchaser in this run.");
        return;
    }
    Purchaser::instance->BuyProduct(index);
}

void ShopDialog::Close() {
    if (IsShowing()) CUtils::CloseBannerAd();
    Dialog::Close();
}

void ShopDialog::CloseDialog() {
    CUtils::CloseBannerAd();
    const MainController* match = Board::Of(*this).Find<MainController>();
    DialogController* dialogs = DialogController::instance;
    if (backToContinue && IsShowing() && match && match->status == MainController::Status::Playing && dialogs &&
        dialogs->Has(VideoBack::DIALOG_TYPE)) {
        // The offer comes back over a level that stays frozen; it replaces (closes) this shop.
        dialogs->ShowDialog(VideoBack::DIALOG_TYPE, DialogShow::REPLACE_CURRENT);
        return;
    }
    Board::Of(*this).gameState.pauseGame = false;
}

// The back key closes the shop as its close button does, so no frozen level is left behind it.
void ShopDialog::OnBackKey() {
    if (!IsShowing()) return;
    CloseDialog();
    Dialog::OnBackKey();
}

void ShopDialog::SelectTab(int index) {
    if (tabs) tabs->SetCurrentTab(index);
}

int ShopDialog::CurrentTab() const { return tabs ? tabs->currentTab : 0; }
