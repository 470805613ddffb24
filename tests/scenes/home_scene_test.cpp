// The home screen as a player meets it: the title is there, and a tap on Play goes to the map behind the fader.
#include <gtest/gtest.h>

#include "art/pictures.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "scenes/scenes.h"
#include "shell/dialog_controller.h"
#include "shell/screen_fader.h"
#include "shell/toast.h"

namespace {

// A tap takes two steps, one with the pointer down and one with it up, both at the same place.
// Callers that count steps must include these.
void Tap(engine::Engine& e, glm::vec2 world) {
    engine::RawInput raw;
    raw.pointerDown = true;
    raw.pointerWorld = world;
    e.SetRawInput(raw);
    e.Step();
    raw.pointerDown = false;
    e.SetRawInput(raw);
    e.Step();
}

}  // namespace

TEST(HomeScene, PlayFadesOutAndOpensTheMapBehindTheFader) {
    engine::Engine e;
    art::RegisterPictures(e.Pictures());
    scenes::RegisterScenes(e, CHAINPOP_SOURCE_DATA_DIR);
    e.LoadScene(scenes::kHome);
    e.Step();
    ASSERT_NE(e.Find("Title"), nullptr);
    engine::GameObject* play = e.Find("PlayButton");
    ASSERT_NE(play, nullptr);
    ASSERT_NE(ScreenFader::instance, nullptr);
    EXPECT_FALSE(ScreenFader::instance->IsShowing());

    Tap(e, {3.0f, 5.0f});  // beside the button: nothing
    EXPECT_FALSE(ScreenFader::instance->IsShowing());
    // The button's position is read from the scene, so the test follows it when the layout moves.
    Tap(e, {play->Position().x, play->Position().y});
    EXPECT_TRUE(ScreenFader::instance->IsShowing());
    EXPECT_EQ(e.ActiveSceneIndex(), scenes::kHome) << "the scene changes once the screen is dark";
    // The 25 steps must be enough to reach full dark and load the map, yet end before the fade-in
    // does, because the fader is still expected to show.
    for (int i = 0; i < 25; ++i) e.Step();
    EXPECT_EQ(e.ActiveSceneIndex(), scenes::kMap);
    EXPECT_TRUE(ScreenFader::instance->IsShowing()) << "and the map fades in";
    for (int i = 0; i < 25; ++i) e.Step();
    EXPECT_FALSE(ScreenFader::instance->IsShowing());
}

TEST(HomeScene, ThePersistentGroupIsMadeOncePerRun) {
    engine::Engine e;
    art::RegisterPictures(e.Pictures());
    scenes::RegisterScenes(e, CHAINPOP_SOURCE_DATA_DIR);
    e.LoadScene(scenes::kHome);
    // Kept from the first load to compare with the instance after the second, in the same engine.
    Toast* first = Toast::instance;
    e.LoadScene(scenes::kHome);
    EXPECT_EQ(Toast::instance, first);
    size_t toasts = 0;
    // Adds one for each non-null entry. The count catches a second toast that left the instance
    // pointer unchanged.
    for (auto* t : e.FindObjectsOfType<Toast>()) toasts += t != nullptr;
    EXPECT_EQ(toasts, 1u);
}

TEST(HomeScene, TheBackKeyAsksWhetherToQuitAndASecondPressOnlyClosesTheQuestion) {
    engine::Engine e;
    art::RegisterPictures(e.Pictures());
    scenes::RegisterScenes(e, CHAINPOP_SOURCE_DATA_DIR);
    e.LoadScene(scenes::kHome);
    e.Step();
    // One step carries the press, then the input is cleared so that the 30 idle steps bring no
    // further one. Those steps let the dialog finish opening or closing, since a dialog that is
    // still hiding counts as showing.
    auto back = [&e] {
        engine::RawInput raw;
        raw.backPresses = 1;
        e.SetRawInput(raw);
        e.Step();
        e.SetRawInput({});
        for (int i = 0; i < 30; ++i) e.Step();
    };
    ASSERT_NE(DialogController::instance, nullptr);
    back();
    EXPECT_TRUE(DialogController::instance->IsDialogShowing(DialogType::QuitGame));
    EXPECT_EQ(DialogController::instance->dialogs.size(), 1u);
    back();
    EXPECT_FALSE(DialogController::instance->IsDialogShowing());
    EXPECT_FALSE(e.QuitRequested());
    // With the question closed, the third press asks again, which puts the Yes button back on
    // screen for the tap.
    back();
    ASSERT_TRUE(DialogController::instance->IsDialogShowing(DialogType::QuitGame));

    const engine::GameObject* yes = e.Find("Yes");
    ASSERT_NE(yes, nullptr);
    Tap(e, {yes->Position().x, yes->Position().y});
    EXPECT_TRUE(e.QuitRequested());
}
