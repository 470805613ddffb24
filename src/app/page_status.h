// What the browser's page reads of the game (chainpop_status(), for its test and tools), as JSON: the scene,
// the open dialogs, the buttons a press would reach with their press areas in screen pixels, the level's
// outcome and stars, the stored stars of level 1 and the configuration the server sent as kept in the store.
// Built on every build, so that the browser's shell holds only what needs the browser.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace app {

nlohmann::ordered_json PageStatus(const engine::Engine& engine);

}  // namespace app
