// One booster button of the game screen's footer. A press spends one of the player's stored boosters on its
// effect: a bomb rain, a bomb, multi-colour or colour ball in the cannon, or the chains pushed back. A press
// the board cannot take (the effect already under way or impossible right now) keeps the count; with none
// left, the press opens the shop on its booster tab.
#pragma once

#include <cstdint>

#include "engine/object.h"

class BoosterNumber;

class FooterBooster : public engine::Component {
public:
    enum class Booster : int32_t { RainBomb = 0, Bomb = 1, MultiColor = 2, Color = 3, Backward = 4 };
    static constexpr int BOOSTER_COUNT = 5;
    static constexpr int SHOP_BOOSTER_TAB = 0;

    // What a press did.
    enum class Press { Ignored, OpenedShop, Refused, Used };

    int boosterID = 0;                        // editor: which booster the button fires, 0 to 4
    engine::Ref<BoosterNumber> boosterNumber;  // editor: the counter label; its id keys the stored count

    // The button's press.
    Press OnClick();

    // Why the booster cannot be used right now (the count is then kept).
    bool IsRefused(int boosterID) const;
    // Its effect; false when there was nothing to do it with.
    bool Apply(int boosterID);
    // The stored count the button spends.
    int CountKey() const;

private:
    static void OpenShop();
};
