// Writes headless frames of the shop's two tabs, the continue offer and the test-mode purchase confirmation
// when CHAINPOP_SHOP_SHOTS names a folder, so they can be looked at; otherwise it is skipped.
#include <cstdlib>

#include "platform/headless/offscreen.h"
#include "shop_scene.h"

namespace shoptest {
namespace {

class ShopShots : public ShopScene {
protected:
    void Shoot(platform::OffscreenRenderer& renderer, const std::filesystem::path& file) {
        engine::DrawList list;
        e.BuildDrawList(list);
        renderer.Render(list, e.Pictures());
        std::string error;
        EXPECT_TRUE(renderer.SavePng(file.string(), &error)) << error;
    }
};

TEST_F(ShopShots, WritesTheShopTheOfferAndTheConfirmationWhenAsked) {
    const char* folder = std::getenv("CHAINPOP_SHOP_SHOTS");
    if (!folder || !*folder) GTEST_SKIP() << "set CHAINPOP_SHOP_SHOTS to a folder to write the frames";
    const std::filesystem::path dir = folder;
    std::filesystem::create_directories(dir);
    platform::OffscreenRenderer renderer;
    ASSERT_TRUE(renderer.Ok()) << renderer.Error();
    e.SetTextMeasurer(&renderer.Measurer());
    InstallStore();
    Open(1);
    Run(4);
    OpenShop();
    Shoot(renderer, dir / "shop_boosters.png");
    Tap("tab-rubies");
    Run(0.1);
    Shoot(renderer, dir / "shop_rubies.png");
    Tap("buy-varivurezedor.ozir4");
    Run(0.1);
    Shoot(renderer, dir / "purchase_confirmation.png");
    Tap(platform::TestPurchaseService::BUY_TAP);
    Run(0.3);
    Shoot(renderer, dir / "purchase_done.png");
    Tap("close");
    Run(0.5);
    OpenContinueOffer();
    Shoot(renderer, dir / "continue_offer.png");
    e.SetTextMeasurer(nullptr);
}

}  // namespace
}  // namespace shoptest
