/*
 * Answers questions about the current screen by reading the engine's buttons, the cannon and the
 * showing ads and dialogs, and changes none of them. Tap names are the link between the button
 * functions: a name from the sorted list is looked up again to get its button, then its point or
 * rectangle. Ads and dialogs come from static controller instances, not from the engine passed in,
 * and a null instance gives an empty list.
 */
#include "app/screen.h"

#include <algorithm>
#include <charconv>

#include "ads/admob_controller.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "scenes/scenes.h"
#include "shell/dialog_controller.h"
#include "shooter/ball_shooter.h"
#include "shooter/ui_event.h"

namespace app {

std::optional<glm::vec2> CannonPressPoint(const engine::Engine& engine) {
    const BallShooter* shooter = Board::Of(engine).Find<BallShooter>();
    if (!shooter) return std::nullopt;
    const engine::GameObject& area = shooter->uiEvent ? shooter->uiEvent->gameObject() : shooter->CannonBase();
    const glm::vec3 p = area.Position();
    return glm::vec2(p.x, p.y);
}

std::optional<glm::vec2> TapPointOf(const engine::Engine& engine, std::string_view name) {
    // The cannon's name is tested first, so a button with the tap name "cannon" can't be reached
    // through here.
    if (name == kCannonTap) return CannonPressPoint(engine);
    if (const engine::Button* button = engine::TappableButton(engine, name)) return engine::TapPoint(*button);
    return std::nullopt;
}

std::vector<std::string> TappableNames(const engine::Engine& engine) {
    std::vector<std::string> names;
    for (const engine::Button* button : engine::TappableButtons(engine)) names.push_back(button->tapName);
    // std::unique drops only neighbouring duplicates, so the sort has to come first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

PixelRect ToScreenPixels(const engine::Engine& engine, const engine::WorldRect& world) {
    const engine::WorldRect screen = engine.VisibleWorld();
    const glm::vec2 size = screen.Size();
    // A view without width or height would divide by zero below; it gives the zero rectangle
    // instead.
    if (size.x <= 0 || size.y <= 0) return {};
    const glm::vec2 perUnit{static_cast<float>(engine.ScreenWidth()) / size.x,
                            static_cast<float>(engine.ScreenHeight()) / size.y};
    // World y grows upwards and pixel y downwards, so the top edge is measured from the view's
    // max.y. With a view from (-5, -10) to (5, 10) on a 500 x 1000 screen, a unit is 50 pixels,
    // and the rectangle from (-1, 2) to (1, 4) lands at x 200, y 300, 100 wide and high.
    return {(world.min.x - screen.min.x) * perUnit.x, (screen.max.y - world.max.y) * perUnit.y,
            world.Size().x * perUnit.x, world.Size().y * perUnit.y};
}

std::vector<std::pair<std::string, PixelRect>> TappableRects(const engine::Engine& engine) {
    std::vector<std::pair<std::string, PixelRect>> rects;
    for (const std::string& name : TappableNames(engine))
        if (const engine::Button* button = engine::TappableButton(engine, name))
            rects.emplace_back(name, ToScreenPixels(engine, button->Area()));
    return rects;
}

std::vector<std::pair<std::string, PixelRect>> AdRects(const engine::Engine& engine) {
    std::vector<std::pair<std::string, PixelRect>> rects;
    if (const AdmobController* ads = AdmobController::instance)
        for (const AdmobController::ShowingAd& ad : ads->ShowingAdAreas())
            if (ad.area) rects.emplace_back(ad.name, ToScreenPixels(engine, *ad.area));
    return rects;
}

std::vector<DialogType> OpenDialogTypes() {
    std::vector<DialogType> types;
    if (const DialogController* dialogs = DialogController::instance)
        for (const Dialog* dialog : dialogs->OpenDialogs()) types.push_back(dialog->dialogType);
    return types;
}

std::vector<std::string> AdsOnScreen() {
    if (const AdmobController* ads = AdmobController::instance) return ads->ShowingAds();
    return {};
}

bool FullScreenAdOnScreen() {
    const std::vector<std::string> ads = AdsOnScreen();
    return std::any_of(ads.begin(), ads.end(), [](const std::string& ad) { return ad == "interstitial" || ad == "rewarded"; });
}

int LastLevelButton(const engine::Engine& engine) {
    constexpr std::string_view kPrefix = "level-";
    int last = 0;
    for (const engine::Button* button : engine.FindObjectsOfType<engine::Button>()) {
        const std::string_view name = button->tapName;
        if (!name.starts_with(kPrefix)) continue;
        int level = 0;
        const char* end = name.data() + name.size();
        const auto [stop, fault] = std::from_chars(name.data() + kPrefix.size(), end, level);
        // The number must run to the end of the name: "level-12" counts as 12, while "level-12b",
        // a bare "level-" and a number too big for an int are skipped.
        if (fault == std::errc() && stop == end) last = std::max(last, level);
    }
    return last;
}

}  // namespace app
