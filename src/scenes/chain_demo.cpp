// The demo scene: the scene's registry object and one chain controller per path; the controllers make the
// backdrop and the path set themselves, as in the game, and their balls by name.
#include "scenes/chain_demo.h"

#include <string>

#include "chain/board.h"
#include "chain/level_file.h"
#include "chain/sphere_controller.h"
#include "engine/engine.h"
#include "scenes/mono_utils.h"
#include "scenes/widgets.h"
#include "shell/c_camera.h"

namespace scenes {
namespace {

void BuildChainDemo(engine::Engine& engine, const Attacks& level, int number) {
    UICamera::Create(engine);
    engine.clearColor = engine::Color::Rgb(0x140f24);
    Board::Of(engine).gameState.Init();
    Board::Of(engine).attacks = level;
    MakeMonoUtils(engine);
    engine::GameObject& chains = engine.CreateObject("SphereControllers");
    for (int i = 0; i < level.numPaths; ++i)
        chains.AddComponentWith<SphereController>([i](SphereController& c) { c.index = i; });
    MakeLabel(engine, "Caption", "chain demo - level " + std::to_string(number), {0.0f, 6.05f, -10.0f}, 36,
              engine::Color::Rgb(0xf3eaff));
}

}  // namespace

bool RegisterChainDemo(engine::Engine& engine, const std::filesystem::path& levelsFolder, int level,
                       std::string& error) {
    LevelLoad load = LevelFile::Load(LevelFile::PathFor(levelsFolder, level));
    if (!load) {
        error = load.error;
        return false;
    }
    engine.RegisterScene(kChainDemo, "ChainDemo", [attacks = *load.attacks, level](engine::Engine& e) {
        BuildChainDemo(e, attacks, level);
    });
    return true;
}

}  // namespace scenes
