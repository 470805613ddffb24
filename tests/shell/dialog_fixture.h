// A scene with a dialog manager and small dialogs: each template is a bare dialog object with the standard
// animator (a 0.3 s show, a 0.2 s hide) and one button, the dimming overlay with its press blocker, the back
// key and the sound player. Scenes 0 to 2 rebuild the same manager, so scene loads can be watched.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/admob_controller.h"
#include "ads/recording_ad_service.h"
#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/renderers.h"
#include "engine/settings_store.h"
#include "engine/ui.h"
#include "progress/player_prefs.h"
#include "shell/back_key.h"
#include "shell/complete_dialog.h"
#include "shell/dialog_controller.h"
#include "shell/dialog_look.h"
#include "shell/dialog_overlay.h"
#include "shell/ok_dialog.h"
#include "shell/pause_dialog.h"
#include "shell/quit_game_dialog.h"
#include "shell/rate_dialog.h"
#include "shell/sound.h"
#include "shell/toggle_buttons.h"

namespace dialogtest {

inline constexpr float kDialogZ = -60;
inline constexpr glm::vec2 kDialogButton{0, -1};  // where every fixture dialog has its one button

// A bare dialog of class D; its button answers as the dialog's main button does (ok, yes, or close).
template <class D>
engine::GameObject& MakeDialog(engine::Engine& e) {
    engine::GameObject& root = e.CreateObject(typeid(D).name());
    root.localPosition = {0, 0, kDialogZ};
    engine::GameObject& face = e.CreateObject("Face", &root);
    face.AddComponent<engine::SpriteRenderer>(engine::kNoPicture, glm::vec2{4, 3});
    engine::GameObject& buttonObject = e.CreateObject("Button", &root);
    buttonObject.localPosition = {kDialogButton.x, kDialogButton.y, -0.1f};
    auto& button = buttonObject.AddComponent<engine::Button>();
    button.size = {1, 0.6f};
    if constexpr (std::is_base_of_v<PauseDialog, D>) {
        for (const char* name : {"Music", "Sound"}) {
            engine::GameObject& toggle = e.CreateObject(name, &root);
            toggle.AddComponent<engine::SpriteRenderer>();
            toggle.AddComponent<engine::Button>();
        }
        root.FindChild("Music")->AddComponent<ButtonMusicToggle>();
        root.FindChild("Sound")->AddComponent<ButtonSoundToggle>();
    }
    engine::Animator& anim = DialogLook::AddAnimator(root, DialogLook::SHOW_SECONDS, DialogLook::HIDE_SECONDS);
    D& dialog = root.AddComponentWith<D>([&](D& d) {
        d.anim = &anim;
        d.hidingAnimation = DialogLook::HIDE_SECONDS;
        if constexpr (std::is_base_of_v<PauseDialog, D>) {
            d.music = root.FindChild("Music")->GetComponent<ButtonMusicToggle>();
            d.sound = root.FindChild("Sound")->GetComponent<ButtonSoundToggle>();
        }
    });
    root.AddComponent<DialogLook>();
    button.AddListener([&dialog] {
        if constexpr (std::is_base_of_v<OkDialog, D>)
            dialog.OnOkClick();
        else if constexpr (std::is_base_of_v<YesNoDialog, D>)
            dialog.OnYesClick();
        else
            dialog.OnButtonCloseClick();
    });
    for (const char* label : {"Title", "Message"}) {
        engine::GameObject& text = e.CreateObject(label, &root);
        auto& renderer = text.AddComponent<engine::TextRenderer>();
        if (std::string(label) == "Title") dialog.title = &renderer;
        else dialog.message = &renderer;
    }
    return root;
}

// The level-complete dialog: a bare dialog with the star row's and the score's animators, the score label and
// the two panels.
inline engine::GameObject& MakeCompleteDialog(engine::Engine& e) {
    engine::GameObject& root = MakeDialog<CompleteDialog>(e);
    auto& dialog = *root.GetComponent<CompleteDialog>();
    engine::GameObject& stars = e.CreateObject("Stars", &root);
    dialog.starsAnim = &stars.AddComponent<engine::Animator>();
    for (const char* state : {"One", "Two", "Three"}) dialog.starsAnim->AddState({state, 0, ""});
    dialog.starsAnim->AddTransition({"Idle", "One", CompleteDialog::ONE_TRIGGER, "", true});
    dialog.starsAnim->AddTransition({"Idle", "Two", CompleteDialog::TWO_TRIGGER, "", true});
    dialog.starsAnim->AddTransition({"Idle", "Three", CompleteDialog::THREE_TRIGGER, "", true});
    engine::GameObject& score = e.CreateObject("Score", &root);
    dialog.scoreText = &score.AddComponent<engine::TextRenderer>("0", 0.5f);
    dialog.scoreAnim = &score.AddComponent<engine::Animator>();
    dialog.scoreAnim->AddState({"Animate", 0, ""});
    dialog.scoreAnim->AddTransition({"Idle", "Animate", CompleteDialog::ANIMATE_TRIGGER, "", true});
    dialog.complete = &e.CreateObject("Complete", &root);
    dialog.fail = &e.CreateObject("Fail", &root);
    return root;
}

// The manager with every template the tests use, and the overlay.
inline DialogController& MakeManager(engine::Engine& e) {
    engine::GameObject& overlay = e.CreateObject("DialogOverlay");
    overlay.localPosition = {0, 0, -50};
    overlay.AddComponent<engine::SpriteRenderer>(engine::kNoPicture, glm::vec2{8, 14});
    overlay.AddComponent<engine::UiElement>().size = {8, 14};
    overlay.GetComponent<engine::UiElement>()->interactable = false;
    overlay.AddComponent<DialogOverlay>();
    return e.CreateObject("DialogController").AddComponentWith<DialogController>([](DialogController& c) {
        auto at = [&c](DialogType t) -> DialogController::Template& { return c.templates[t]; };
        at(DialogType::Ok) = MakeDialog<OkDialog>;
        at(DialogType::YesNo) = MakeDialog<YesNoDialog>;
        at(DialogType::Pause) = MakeDialog<PauseDialog>;
        at(DialogType::QuitGame) = MakeDialog<QuitGameDialog>;
        at(DialogType::Rate) = MakeDialog<RateDialog>;
        at(DialogType::Complete) = MakeCompleteDialog;
        at(DialogType::Settings) = MakeDialog<Dialog>;
    });
}

// Answers the back key when no dialog does, as a scene controller would.
class SceneBackKey : public engine::Component {
public:
    int presses = 0;
    void Awake() override { BackKey::Listen(*this, [this] { ++presses; }); }
};

class DialogScene : public ::testing::Test {
public:
    void SetUp() override {
        CPlayerPrefs::Init(&store, 4242);
        previousSink = engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
        engine::SetLogToStderr(false);
        e.DontDestroyOnLoad(BackKey::Create(e).gameObject());
        e.DontDestroyOnLoad(Sound::Create(e).gameObject());
        for (int index = 0; index <= 2; ++index)
            e.RegisterScene(index, "Scene" + std::to_string(index), [this](engine::Engine& en) { Build(en); });
        e.LoadScene(2);
        e.Step();
    }
    void TearDown() override {
        engine::SetLogSink(previousSink);
        engine::SetLogToStderr(true);
    }
    // The ads controller of the kept group, on a network that fills every request at once.
    AdmobController& InstallAds() {
        e.SetAdService(&ads);
        AdmobController& controller = AdmobController::Create(e, {"banner", "big", "interstitial", "rewarded"});
        e.DontDestroyOnLoad(controller.gameObject());
        e.Step();
        return controller;
    }
    void Build(engine::Engine& en) {
        manager = &MakeManager(en);
        scene = &en.CreateObject("SceneController").AddComponent<SceneBackKey>();
        opened = closed = 0;
        manager->onDialogsOpened.Subscribe([this] { ++opened; });
        manager->onDialogsClosed.Subscribe([this] { ++closed; });
    }

    // A copy of `type`'s template shown with `option`.
    template <class D = Dialog>
    D& Show(DialogType type, DialogShow option = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING) {
        Dialog* dialog = manager->GetDialog(type);
        EXPECT_NE(dialog, nullptr);
        manager->ShowDialog(dialog, option);
        return *dynamic_cast<D*>(dialog);
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) e.Step();
    }
    void PressBack() {
        engine::RawInput raw;
        raw.backPresses = 1;
        e.SetRawInput(raw);
        e.Step();
        e.SetRawInput({});
    }
    // A press and a release at `at`, one step each.
    void Tap(glm::vec2 at) {
        engine::RawInput raw;
        raw.pointerDown = true;
        raw.pointerWorld = at;
        e.SetRawInput(raw);
        e.Step();
        raw.pointerDown = false;
        e.SetRawInput(raw);
        e.Step();
    }

    engine::SettingsStore store = engine::SettingsStore::InMemory();
    adstest::RecordingAdService ads;  // outlives the engine, whose ads controller lets go of its ads last
    engine::Engine e;
    DialogController* manager = nullptr;
    SceneBackKey* scene = nullptr;
    int opened = 0, closed = 0;
    std::vector<std::string> logged;
    engine::LogSink previousSink;
};

}  // namespace dialogtest
