// Scene 0, the home screen: the title and the Play button.
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/settings_store.h"
#include "scenes/game_scene.h"
#include "scenes/scenes.h"
#include "scenes/widgets.h"
#include "shell/back_key.h"
#include "shell/music.h"
#include "shell/sound.h"
#include "shell/toast.h"

namespace scenes {
namespace {

// Starts the scene's music once before the first frame, as every scene controller does.
class SceneMusic : public engine::Component {
public:
    Music::Type type = Music::Type::None;
    void Start() override {
        if (Music::instance) Music::instance->Play(type);
    }
};

void BuildHome(engine::Engine& engine) {
    EnsurePersistentGroup(engine);
    engine.clearColor = engine::Color::Rgb(0x140f24);
    MakeBackdrop(engine, "dusk");
    engine.CreateObject("HomeController").AddComponentWith<SceneMusic>([](SceneMusic& m) { m.type = Music::Type::Home; });
    MakeLabel(engine, "Title", "Chainpop", {0, 3.2f, 0}, 128, engine::Color::Rgb(0xffd45a));
    MakeLabel(engine, "Subtitle", "pop the chain before it reaches the hole", {0, 2.3f, 0}, 34,
              engine::Color::Rgb(0xf3eaff));
    MakeButton(engine, "PlayButton", "Play", {0, -1.2f, 0}, {360, 140}, "green", [] {
        if (Toast::instance) Toast::instance->ShowMessage("Coming soon", 2);
    });
}

}  // namespace

void EnsurePersistentGroup(engine::Engine& engine) {
    if (Toast::instance) return;
    engine.DontDestroyOnLoad(Toast::Create(engine).gameObject());
    engine.DontDestroyOnLoad(Music::Create(engine).gameObject());
    engine.DontDestroyOnLoad(Sound::Create(engine).gameObject());
    engine.DontDestroyOnLoad(BackKey::Create(engine).gameObject());
    // Once per run: the player should know before playing that a read-only data folder keeps no progress.
    if (const engine::SettingsStore* store = engine.Settings(); store && store->ReadOnly())
        Toast::instance->ShowMessage("Read-only data folder: progress is not saved", 5);
}

void RegisterScenes(engine::Engine& engine, const std::filesystem::path& contentDir) {
    engine.RegisterScene(kHome, "HomeScene", BuildHome);
    engine.RegisterScene(kGame, "GameScene", [contentDir](engine::Engine& e) { BuildGameScene(e, contentDir); });
}

}  // namespace scenes
