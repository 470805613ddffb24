/*
 * Takes a snapshot of the running game as one JSON object, read afresh on each call. Every member
 * is present whatever the scene, with a neutral value where there is nothing to report, so a
 * reader can look members up without testing for them first.
 */
#include "app/page_status.h"

#include <string>

#include "ads/config_controller.h"
#include "app/run_summary.h"
#include "app/screen.h"
#include "engine/engine.h"
#include "engine/settings_store.h"
#include "match/main_controller.h"
#include "progress/level_controller.h"
#include "scenes/scenes.h"
#include "shell/dialog_type.h"

namespace app {

nlohmann::ordered_json PageStatus(const engine::Engine& engine) {
    const engine::Engine::Scope scope(engine);  // the class-wide values read below are this engine's
    const int scene = engine.ActiveSceneIndex();
    nlohmann::ordered_json j;
    j["scene"] = scene == scenes::kHome  ? "home"
                 : scene == scenes::kMap ? "map"
                 : scene == scenes::kGame ? "game"
                                          : "other";
    // Created as an array, and the taps below as an object, so that with nothing open they print
    // as [] and {} and not as null.
    nlohmann::ordered_json dialogs = nlohmann::ordered_json::array();
    for (const DialogType type : OpenDialogTypes()) dialogs.push_back(std::string(DialogTypeName(type)));
    j["dialogs"] = dialogs;
    nlohmann::ordered_json taps = nlohmann::ordered_json::object();
    // Keyed by name: if two areas share a name, the later one replaces the earlier.
    for (const auto& [name, rect] : TappableRects(engine)) taps[name] = {rect.x, rect.y, rect.width, rect.height};
    j["taps"] = taps;
    // Stays null outside the game scene, which gives the outcome "none" and 0 stars.
    const MainController* match = nullptr;
    if (scene == scenes::kGame) match = Board::Of(engine).Find<MainController>();
    j["outcome"] = match ? Outcome(match) : "none";
    j["stars"] = match ? match->numStars : 0;
    j["storedStars"] = LevelController::GetNumStar(1, 0);
    // The configuration the server sent, as kept in the store (null while none came).
    const engine::SettingsStore* store = engine.Settings();
    const ConfigController* config = ConfigController::instance;
    if (config && store && store->HasKey(config->StoreKey())) {
        j["storedConfig"] = store->GetString(config->StoreKey());
    } else {
        j["storedConfig"] = nullptr;
    }
    j["frames"] = engine.Clock().frameCount;
    return j;
}

}  // namespace app
