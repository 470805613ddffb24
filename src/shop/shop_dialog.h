// The shop: boosters for rubies on tab 0, ruby packs for real money on tab 1 (bought through the Purchaser).
// Half a second after it opens the chains freeze (the board's gameState.pauseGame) until it goes again. It
// shows the small banner ad instead of the big one while it is open.
#pragma once

#include <array>
#include <cstdint>

#include "engine/object.h"
#include "shell/dialog.h"

class TabBehaviour;

class ShopDialog : public Dialog {
public:
    static constexpr int BOOSTER_PRICE = 10;
    // Boosters one purchase adds, by booster id (0 to 4); no other id is sold.
    std::array<int32_t, 5> BOOSTER_NUMBERS = {1, 3, 4, 5, 5};

    static constexpr int BOOSTER_TAB = 0;
    static constexpr int RUBY_TAB = 1;
    static constexpr float PAUSE_DELAY = 0.5f;
    static constexpr float TOAST_SECONDS = 1.5f;
    static constexpr const char* NOT_ENOUGH_RUBIES = "Not enough rubies, please buy more.";
    // The toast after a purchase: its text is looked up by this key in the strings file.
    static constexpr const char* BOUGHT = "Succesful";

    engine::Ref<TabBehaviour> tabs;
    // Opened by the continue dialog for want of rubies: closing the shop goes back to that offer, so the rubies
    // just bought can pay for the continue, instead of letting the level roll on unanswered.
    bool backToContinue = false;

    // The big banner every dialog shows is put away at once: the shop has the small one.
    void Show() override;
    void Start() override;
    // However it goes (its close button, the back key, a dialog taking its place) the small banner goes too.
    void Close() override;
    void OnBuyBoosterClick(int boosterID);
    void BuyProduct(int index);
    // The close button, and the back key.
    void CloseDialog();
    void OnBackKey() override;
    void SelectTab(int index);
    int CurrentTab() const;
};
