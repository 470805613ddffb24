// Scene 0, the home screen: the title and the Play button; the back key asks whether to quit.
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/settings_store.h"
#include "scenes/dialog_templates.h"
#include "scenes/game_scene.h"
#include "scenes/scenes.h"
#include "scenes/widgets.h"
#include "shell/back_key.h"
#include "shell/dialog_controller.h"
#include "shell/music.h"
#include "shell/sound.h"
#include "shell/store_page.h"
#include "shell/toast.h"
#include "shop/purchaser.h"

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

// The home screen's own answer to the back key, when no dialog has it: the quit dialog. (A promotion quit
// dialog would take its place when another game is to be promoted; nothing offers one yet.)
class HomeBackKey : public engine::Component {
public:
    void Awake() override { BackKey::Listen(*this, [] { OnBackKey(); }); }
    static void OnBackKey() {
        DialogController* dialogs = DialogController::instance;
        if (!dialogs || dialogs->IsDialogShowing()) return;
        dialogs->ShowDialog(DialogType::QuitGame, DialogShow::REPLACE_CURRENT);
    }
};

void BuildHome(engine::Engine& engine, const std::filesystem::path& contentDir) {
    EnsurePersistentGroup(engine);
    engine.clearColor = engine::Color::Rgb(0x140f24);
    MakeBackdrop(engine, "dusk");
    std::array<DialogController::Template, kDialogTypeCount> dialogs;
    dialogs[static_cast<size_t>(DialogType::QuitGame)] = MakeQuitGameDialog;
    dialogs[static_cast<size_t>(DialogType::YesNo)] = MakeYesNoDialog;
    dialogs[static_cast<size_t>(DialogType::Ok)] = MakeOkDialog;
    dialogs[static_cast<size_t>(DialogType::Rate)] =
        [address = StorePage::ReadAddress(contentDir / "settings.json")](engine::Engine& e) -> engine::GameObject& {
        return MakeRateDialog(e, address);
    };
    MakeDialogController(engine, std::move(dialogs));
    engine::GameObject& controller = engine.CreateObject("HomeController");
    controller.AddComponentWith<SceneMusic>([](SceneMusic& m) { m.type = Music::Type::Home; });
    controller.AddComponent<HomeBackKey>();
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
    engine.DontDestroyOnLoad(Purchaser::Create(engine, Purchaser::productList).gameObject());
    // Once per run: the player should know before playing that a read-only data folder keeps no progress.
    if (const engine::SettingsStore* store = engine.Settings(); store && store->ReadOnly())
        Toast::instance->ShowMessage("Read-only data folder: progress is not saved", 5);
}

void RegisterScenes(engine::Engine& engine, const std::filesystem::path& contentDir) {
    engine.RegisterScene(kHome, "HomeScene", [contentDir](engine::Engine& e) { BuildHome(e, contentDir); });
    engine.RegisterScene(kGame, "GameScene", [contentDir](engine::Engine& e) { BuildGameScene(e, contentDir); });
}

}  // namespace scenes
