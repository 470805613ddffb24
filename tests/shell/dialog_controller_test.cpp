// The dialog manager's stack: what each show option does to the dialog on screen, the listeners of the first
// opening and the last closing, entries whose dialog has gone, and who answers the back key.
#include <optional>

#include "dialog_fixture.h"

using dialogtest::DialogScene;

namespace {
bool Gone(const engine::Ref<Dialog>& d) { return !d || d->gameObject().IsDestroying(); }
}  // namespace

TEST_F(DialogScene, ADialogAskedForWhileAnotherIsOnScreenIsDroppedByDefault) {
    Dialog& first = Show(DialogType::Ok);
    Run(0.5);
    const engine::Ref<Dialog> second(manager->GetDialog(DialogType::YesNo));
    manager->ShowDialog(DialogType::YesNo);  // a copy of its own, dropped likewise
    manager->ShowDialog(second.get(), DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    e.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(manager->Current(), &first);
    EXPECT_TRUE(first.IsShowing());
    EXPECT_EQ(manager->dialogs.size(), 1u);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 0);
}

// A dialog A is on screen (at rest), B is shown over it with each option, then B closes.
TEST_F(DialogScene, EachOptionTreatsTheDialogOnScreenAndWhatReturnsWhenTheNewOneCloses) {
    struct Case {
        DialogShow option;
        bool aActive, aShowing;    // while B is on screen
        bool aBack;                // A is current and showing again once B has gone
        size_t stackAfter;         // entries left once B has gone
    };
    const Case cases[] = {
        {DialogShow::REPLACE_CURRENT, true, false, false, 0},  // A hides away and is destroyed
        {DialogShow::STACK, false, false, true, 1},
        {DialogShow::OVER_CURRENT, true, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.option));
        e.LoadScene(2);
        const engine::Ref<Dialog> a(Show(DialogType::Ok));
        Run(0.5);
        const engine::Ref<Dialog> b(Show(DialogType::YesNo, c.option));
        e.Step();
        EXPECT_EQ(manager->Current(), b.get());
        ASSERT_TRUE(a);
        EXPECT_EQ(a->gameObject().activeSelf(), c.aActive);
        EXPECT_EQ(a->IsShowing(), c.aShowing);

        Run(0.5);  // A, if replaced, has finished hiding and reported its close: B must not be disturbed
        EXPECT_EQ(manager->Current(), b.get());
        EXPECT_TRUE(b->IsShowing());
        EXPECT_EQ(Gone(a), c.option == DialogShow::REPLACE_CURRENT);
        EXPECT_EQ(closed, 0);

        b->Close();
        Run(0.3);
        EXPECT_TRUE(Gone(b));
        EXPECT_EQ(manager->dialogs.size(), c.stackAfter);
        EXPECT_EQ(closed, c.aBack ? 0 : 1);
        EXPECT_EQ(opened, 1) << "the first opening only";
        if (!c.aBack) continue;
        EXPECT_EQ(manager->Current(), a.get());
        EXPECT_TRUE(a->gameObject().activeSelf());
        EXPECT_TRUE(a->IsShowing());
        manager->CloseCurrentDialog();
        Run(0.3);
        EXPECT_TRUE(manager->dialogs.empty());
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(DialogScene, ListenersHearTheFirstOpeningAndTheLastClosingOnceItsHideHasEnded) {
    auto* overlay = e.FindObjectOfType<DialogOverlay>();
    ASSERT_NE(overlay, nullptr);
    Dialog& lower = Show(DialogType::Ok);
    EXPECT_EQ(opened, 1);
    e.Step();
    EXPECT_TRUE(overlay->IsShown());
    Run(0.5);
    Show(DialogType::YesNo, DialogShow::STACK);
    Run(0.5);
    manager->CloseCurrentDialog();  // the lower one comes back: the dialogs are still open
    Run(0.8);
    EXPECT_EQ(manager->Current(), &lower);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 0);

    manager->CloseDialog(DialogType::YesNo);  // not the one on screen: nothing happens
    EXPECT_TRUE(lower.IsShowing());
    manager->CloseDialog(DialogType::Ok);
    Run(DialogLook::HIDE_SECONDS - 0.05);
    EXPECT_EQ(closed, 0) << "still hiding";
    EXPECT_TRUE(manager->IsDialogShowing(DialogType::Ok));
    Run(0.1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(manager->IsDialogShowing());
    EXPECT_FALSE(overlay->IsShown());

    Show(DialogType::Ok);  // a new round of dialogs is told again
    EXPECT_EQ(opened, 2);
}

TEST_F(DialogScene, AnEntryWhoseDialogHasGoneIsNeverShownAgain) {
    // Z below, A over it with STACK, then A replaced by B: A's entry stays after A is destroyed.
    const engine::Ref<Dialog> z(Show(DialogType::Settings));
    Run(0.5);
    const engine::Ref<Dialog> a(Show(DialogType::Ok, DialogShow::STACK));
    Run(0.5);
    const engine::Ref<Dialog> b(Show(DialogType::YesNo, DialogShow::REPLACE_CURRENT));
    Run(0.5);
    EXPECT_FALSE(a);
    ASSERT_EQ(manager->dialogs.size(), 3u);
    // What the player has open is the stack without the gone entry; a closing dialog is no longer open.
    EXPECT_EQ(manager->OpenDialogs(), (std::vector<const Dialog*>{z.get(), b.get()}));
    b->Close();
    EXPECT_EQ(manager->OpenDialogs(), (std::vector<const Dialog*>{z.get()}));
    Run(0.5);
    EXPECT_EQ(manager->Current(), z.get()) << "the one below the gone entry";
    EXPECT_TRUE(z->IsShowing());
    EXPECT_EQ(manager->dialogs.size(), 1u);

    // Destroyed from outside while hidden under another: the stack ends instead of showing it.
    const engine::Ref<Dialog> c(Show(DialogType::Ok, DialogShow::STACK));
    Run(0.5);
    e.Destroy(z->gameObject());
    c->Close();
    Run(0.5);
    EXPECT_EQ(manager->Current(), nullptr);
    EXPECT_TRUE(manager->dialogs.empty());
    EXPECT_EQ(closed, 1);

    // The dialog on screen destroyed from outside never reports its closing; the manager notices.
    const engine::Ref<Dialog> d(Show(DialogType::Ok));
    Run(0.5);
    e.Destroy(d->gameObject());
    e.Step();
    e.Step();
    EXPECT_EQ(closed, 2);
    PressBack();
    EXPECT_EQ(scene->presses, 1) << "the back key is the scene's again";
}

TEST_F(DialogScene, TheBackKeyClosesTheTopDialogAndReachesTheSceneOnlyWithNoneOpen) {
    PressBack();
    EXPECT_EQ(scene->presses, 1);

    Dialog& lower = Show(DialogType::Ok);
    Run(0.5);
    YesNoDialog& top = Show<YesNoDialog>(DialogType::YesNo, DialogShow::STACK);
    int answered = 0;
    top.onYesClick = top.onNoClick = [&] { ++answered; };
    Run(0.5);
    PressBack();
    EXPECT_FALSE(top.IsShowing());
    EXPECT_EQ(answered, 0) << "a plain close, no button";
    PressBack();  // while the top one hides: it is still the one on screen, already closing
    Run(0.3);
    EXPECT_EQ(manager->Current(), &lower);
    EXPECT_TRUE(lower.IsShowing());
    PressBack();
    Run(0.3);
    EXPECT_FALSE(manager->IsDialogShowing());
    EXPECT_EQ(scene->presses, 1);
    PressBack();
    EXPECT_EQ(scene->presses, 2);

    // The level-complete dialog stays, and the key does not fall through to the scene.
    Dialog& complete = Show(DialogType::Complete);
    Run(0.5);
    PressBack();
    Run(0.3);
    EXPECT_TRUE(complete.IsShowing());
    EXPECT_EQ(scene->presses, 2);
}

TEST_F(DialogScene, NothingBehindAnOpenDialogTakesAPress) {
    // A collider on the field and a scene button, both where the overlay covers them.
    struct Field : engine::Component {
        int presses = 0;
        void OnPointerDown() override { ++presses; }
    };
    engine::GameObject& ground = e.CreateObject("Field");
    ground.localPosition = {0, -4, 0};
    ground.AddComponent<engine::BoxCollider>(glm::vec2{2, 2});
    auto& field = ground.AddComponent<Field>();
    engine::GameObject& sceneButton = e.CreateObject("SceneButton");
    sceneButton.localPosition = {2, 5, -10};
    int clicks = 0;
    sceneButton.AddComponent<engine::Button>().AddListener([&] { ++clicks; });
    e.Step();
    auto pressBoth = [&] {
        Tap({0, -4});
        Tap({2, 5});
    };
    pressBoth();
    ASSERT_EQ(field.presses, 1);
    ASSERT_EQ(clicks, 1);

    OkDialog& dialog = Show<OkDialog>(DialogType::Ok);
    int oks = 0;
    dialog.onOkClick = [&] { ++oks; };
    Run(0.5);
    pressBoth();
    EXPECT_TRUE(e.Input().overUi);
    EXPECT_EQ(field.presses, 1);
    EXPECT_EQ(clicks, 1);

    Tap(dialogtest::kDialogButton);  // the dialog's own button is in front of the blocker
    Tap(dialogtest::kDialogButton);  // and a second tap while it hides does not answer twice
    EXPECT_EQ(oks, 1);
    Run(0.3);
    pressBoth();
    EXPECT_EQ(field.presses, 2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(DialogScene, QuestionsAndMessagesGetTheirTextsAndAnswers) {
    std::optional<bool> answer;
    manager->ShowYesNoDialog("Replay", "Do you want to replay the game ?", [&] { answer = true; },
                             [&] { answer = false; }, DialogShow::STACK);
    Dialog* question = manager->Current();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->title->text, "Replay");
    EXPECT_EQ(question->message->text, "Do you want to replay the game ?");
    Run(0.5);
    dynamic_cast<YesNoDialog*>(question)->OnNoClick();
    EXPECT_EQ(answer, false);
    Run(0.3);

    bool ok = false;
    manager->ShowOkDialog("Done", "Saved", [&] { ok = true; }, DialogShow::STACK);
    Dialog* message = manager->Current();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->message->text, "Saved");
    Run(0.5);
    Tap(dialogtest::kDialogButton);
    EXPECT_TRUE(ok);

    EXPECT_EQ(manager->GetDialog(DialogType::Shop), nullptr) << "no template in this scene's table";
    EXPECT_FALSE(logged.empty());
}

// Dialogs are registered by name: a name registered later is found, one the scene never registered opens
// nothing and says which, and no two dialogs share a name.
TEST_F(DialogScene, ADialogIsFoundByTheNameTheSceneRegisteredItUnder) {
    std::vector<std::string> logged;
    const auto previous = engine::SetLogSink([&](std::string_view line) { logged.emplace_back(line); });
    EXPECT_EQ(manager->GetDialog(DialogType::VideoBack), nullptr);
    engine::SetLogSink(previous);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "No dialog VideoBack in this scene");
    EXPECT_FALSE(manager->Has(DialogType::VideoBack));

    manager->Register(DialogType::VideoBack, dialogtest::MakeDialog<Dialog>);
    Dialog* offer = manager->GetDialog(DialogType::VideoBack);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->dialogType, DialogType::VideoBack);
    EXPECT_NE(DialogTypeName(DialogType::VideoBack), DialogTypeName(DialogType::PromoteQuit));
}
