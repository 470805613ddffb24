// A press on a booster button: the level must still be running, a booster left and the board able to take
// it; then one is spent and its effect starts.
#include "shooter/footer_booster.h"

#include "chain/board.h"
#include "chain/mono_utils.h"
#include "chain/sphere.h"
#include "chain/sphere_controller.h"
#include "engine/engine.h"
#include "progress/utils.h"
#include "shell/dialog_controller.h"
#include "shell/tab_behaviour.h"
#include "shooter/ball_shooter.h"
#include "shooter/booster_number.h"

namespace {

using Booster = FooterBooster::Booster;

// A loading booster is refused when the cannon has no current ball (the slide after a shot) or already
// holds the kind it would load.
bool CannonRefuses(const Board& board, Sphere::Type kind) {
    const BallShooter* shooter = board.Find<BallShooter>();
    const Sphere* current = shooter ? shooter->BallAt(0) : nullptr;
    return !current || current->type == kind;
}

}  // namespace

int FooterBooster::CountKey() const { return boosterNumber ? boosterNumber->boosterID : boosterID; }

FooterBooster::Press FooterBooster::OnClick() {
    if (!Board::Of(*this).playing) return Press::Ignored;  // the level is over
    const int key = CountKey();
    if (Utils::GetBoosterNumber(key) <= 0) {
        OpenShop();
        return Press::OpenedShop;
    }
    if (boosterID < 0 || boosterID >= BOOSTER_COUNT) return Press::Ignored;
    if (IsRefused(boosterID)) return Press::Refused;
    Utils::ChangeBoosterNumber(key, -1);
    Apply(boosterID);
    return Press::Used;
}

bool FooterBooster::IsRefused(int boosterID) const {
    const Board& board = Board::Of(*this);
    switch (static_cast<Booster>(boosterID)) {
        case Booster::RainBomb:
            return !MonoUtils::instance || MonoUtils::instance->numDroppingBomb != 0;
        case Booster::Bomb:
            return CannonRefuses(board, Sphere::Type::Bomb);
        case Booster::MultiColor:
            return CannonRefuses(board, Sphere::Type::MultiColor);
        case Booster::Color:
            return CannonRefuses(board, Sphere::Type::Color);
        case Booster::Backward:
            return !Board::Of(*this).gameState.IsNormal() || !board.Find<SphereController>();
    }
    return true;
}

bool FooterBooster::Apply(int boosterID) {
    Board& board = Board::Of(*this);
    BallShooter* shooter = board.Find<BallShooter>();
    switch (static_cast<Booster>(boosterID)) {
        case Booster::RainBomb:
            if (!MonoUtils::instance) return false;
            MonoUtils::instance->RainBomb();
            return true;
        case Booster::Bomb:
            if (shooter) shooter->CreateBomb();
            return shooter != nullptr;
        case Booster::MultiColor:
            if (shooter) shooter->CreateMultiColors();
            return shooter != nullptr;
        case Booster::Color:
            if (shooter) shooter->CreateColor();
            return shooter != nullptr;
        case Booster::Backward:
            SphereController::Backward(board);
            return true;
    }
    return false;
}

// The shop on its booster tab, in place of any dialog on screen. A scene without a shop does nothing.
void FooterBooster::OpenShop() {
    DialogController* dialogs = DialogController::instance;
    if (!dialogs) return;
    Dialog* shop = dialogs->GetDialog(DialogType::Shop);
    if (!shop) return;
    if (auto* tabs = shop->gameObject().GetComponentInChildren<TabBehaviour>(true)) tabs->SetCurrentTab(SHOP_BOOSTER_TAB);
    dialogs->ShowDialog(shop, DialogShow::REPLACE_CURRENT);
}
