// The level-complete dialog's count-up and stars, the screen fader between scenes, what every scene controller
// does on entry, and the generic buttons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialog_fixture.h"
#include "progress/cutils.h"
#include "progress/level_controller.h"
#include "progress/pref_keys.h"
#include "shell/base_controller.h"
#include "shell/complete_dialog.h"
#include "shell/generic_buttons.h"
#include "shell/job_worker.h"
#include "shell/scene_loading.h"
#include "shell/screen_fader.h"
#include "shell/store_page.h"

namespace {

using dialogtest::DialogScene;

// Follows the player from the end of a level to the next scene: the complete dialog's count and
// stars, the fader around a load, the scene controller's work on entry, and the buttons for
// replay, next level and more games. Timing is checked by stepping the engine and reading animator
// states and labels after each stretch. Several counts are static and go on across scenes, so the
// tests reset them or compare with an earlier value. FadedScenes adds a screen fader that is kept
// through loads.
class SceneFlow : public DialogScene {
public:
    // Takes a copy of the template and fills in the result before showing it, so the values are in
    // place when the dialog starts its count and stars.
    CompleteDialog& ShowComplete(int score, int stars, bool win) {
        auto* dialog = dynamic_cast<CompleteDialog*>(manager->GetDialog(DialogType::Complete));
        dialog->score = score;
        dialog->numStars = stars;
        dialog->isWin = win;
        manager->ShowDialog(dialog, DialogShow::REPLACE_CURRENT);
        return *dialog;
    }
    // The score label's texts, each time it changes, until `seconds` have passed; and when "animate" came.
    struct Count {
        std::vector<int> shown;
        // Stays at -1 when the state is never seen, which fails the caller's lower bound, so a
        // missing trigger cannot pass.
        double animateAt = -1;
    };
    // Steps the engine and compares the label after each step, so a value is recorded once however
    // many steps it stays. The label must hold a number whenever it changes, because stoi throws
    // on other text.
    Count Watch(CompleteDialog& dialog, double seconds) {
        Count c;
        std::string last = dialog.scoreText->text;
        const double start = e.Clock().time;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            e.Step();
            // The assignment inside stoi updates last and parses the new text in one go.
            if (dialog.scoreText->text != last) c.shown.push_back(std::stoi(last = dialog.scoreText->text));
            if (c.animateAt < 0 && dialog.scoreAnim->IsInState("Animate")) c.animateAt = e.Clock().time - start;
        }
        return c;
    }
};

TEST_F(SceneFlow, TheScoreCountsUpInAboutFiftyTwoStepsThenAnimates) {
    struct Case {
        int score;
        std::vector<int> shown;
    };
    std::vector<int> by2;
    for (int v = 2; v <= 104; v += 2) by2.push_back(v);
    // 104 counts up by 2 and so shows 52 values; 30 is smaller than the 52 steps and appears in
    // one jump; 0 never changes the label.
    const Case cases[] = {{104, by2}, {30, {30}}, {0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        CompleteDialog& dialog = ShowComplete(c.score, 0, false);
        const Count count = Watch(dialog, 2.5);
        EXPECT_EQ(count.shown, c.shown);
        // 0.4 s, then one 0.03 s wait per value shown, each rounded up to whole steps of 1/60 s; the dialog
        // starts a step after it is shown and the trigger is seen a step later.
        const double expected = 0.4 + 0.03 * static_cast<double>(c.shown.size());
        EXPECT_GE(count.animateAt, expected - 1e-6) << "animate";
        // The slack is three steps plus one per value shown. For 30 that allows 0.43 s to about
        // 0.497 s, for 0 it allows 0.4 s to 0.45 s.
        EXPECT_LE(count.animateAt, expected + (3.0 + c.shown.size()) / 60) << "animate";
        if (c.score == 0) {
            EXPECT_EQ(dialog.scoreText->text, "0") << "the label keeps its own text";
        }
        // A fresh scene drops this dialog and its animators, so the next case starts with an idle
        // one.
        e.LoadScene(2);
        e.Step();
    }
}

TEST_F(SceneFlow, TheStarsComeAfterSevenTenthsOfASecondAndOnlyForAWin) {
    struct Case {
        int stars;
        bool win;
        const char* state;
    };
    // More than three stars count as three, a win without stars leaves the row idle, and a loss
    // shows none even with two stars earned.
    const Case cases[] = {{3, true, "Three"}, {2, true, "Two"}, {1, true, "One"}, {0, true, "Idle"},
                          {7, true, "Three"}, {2, false, "Idle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + (c.win ? " won" : " lost"));
        CompleteDialog& dialog = ShowComplete(500, c.stars, c.win);
        // 0.65 s is 39 steps and the 0.1 s below is 6 more, so the stars must start between 0.65 s
        // and 0.75 s after the dialog is shown.
        Run(0.65);
        EXPECT_TRUE(dialog.starsAnim->IsInState("Idle"));
        Run(0.1);
        EXPECT_EQ(dialog.starsAnim->CurrentState(), c.state);
        EXPECT_EQ(dialog.complete->activeSelf(), c.win);
        EXPECT_EQ(dialog.fail->activeSelf(), !c.win);
        e.LoadScene(2);
        e.Step();
    }
}

TEST_F(SceneFlow, EverySecondLevelEndOfTheRunShowsAnInterstitialAndTheBackKeyLeavesTheDialog) {
    AdmobController& controller = InstallAds();
    for (bool noAds : {false, true}) {
        SCOPED_TRACE(noAds);
        const int before = ads.Shown(engine::AdFormat::Interstitial);
        // Static like the pause dialog's count, so each round has to start it from zero.
        CompleteDialog::adscount = 0;
        store.SetInt(StoredKeys::NOADS_ACTIVE, noAds ? 5 : 0);  // 5: no interstitials
        for (int i = 0; i < 4; ++i) {
            e.LoadScene(i % 2 == 0 ? 2 : 1);  // the count goes on across scenes
            EXPECT_TRUE(controller.ShowingAds().empty()) << "the last scene's dialog took its banner with it";
            auto* dialog = dynamic_cast<CompleteDialog*>(manager->GetDialog(DialogType::Complete));
            manager->ShowDialog(dialog, DialogShow::REPLACE_CURRENT);
            Run(0.5);
            PressBack();
            Run(0.5);
            EXPECT_TRUE(manager->IsDialogShowing(DialogType::Complete)) << "the back key does not close it";
            // The dialog takes the key although it stays open; otherwise the press would have
            // reached the scene's own listener.
            EXPECT_EQ(scene->presses, 0);
            EXPECT_THAT(controller.ShowingAds(), testing::Contains("bigBanner"));
            ads.Finish(false);  // the interstitial, if one came, is closed
        }
        // Four level ends give two interstitials, at the second and the fourth, and none while ads
        // are removed.
        EXPECT_EQ(ads.Shown(engine::AdFormat::Interstitial) - before, noAds ? 0 : 2);
    }
}

// ---------------------------------------------------------------- the fader

class FadedScenes : public SceneFlow {
public:
    void SetUp() override {
        // The base builds the scene and its keepers first; the step after the fader is created
        // lets it start before a test asks for a fade.
        SceneFlow::SetUp();
        e.DontDestroyOnLoad(ScreenFader::Create(e).gameObject());
        e.Step();
    }
};

TEST_F(FadedScenes, ASceneChangeDarkensLoadsBehindTheDarkAndClearsInTheNewScene) {
    // The frame count starts again with each scene load, so a larger value later on proves that
    // the old scene is still the one running.
    const int64_t before = e.Clock().frameCount;
    SceneLoading::LoadScene(e, 1, true);
    e.Step();
    EXPECT_TRUE(ScreenFader::instance->IsShowing());
    EXPECT_TRUE(ScreenFader::instance->anim->IsInState(ScreenFader::OUT_STATE));
    // Together with the step above this is 19 steps, about 0.32 s, and still before the load; the
    // next 0.1 s brings it to 25 steps, about 0.42 s, by which time the new scene is in and
    // clearing.
    Run(0.3);
    EXPECT_EQ(e.ActiveSceneIndex(), 2) << "not before the screen is dark";
    EXPECT_GT(e.Clock().frameCount, before);
    Run(0.1);
    EXPECT_EQ(e.ActiveSceneIndex(), 1);
    EXPECT_TRUE(ScreenFader::instance->IsShowing());
    EXPECT_TRUE(ScreenFader::instance->anim->IsInState(ScreenFader::IN_STATE));
    Run(0.4);
    EXPECT_FALSE(ScreenFader::instance->IsShowing());
    EXPECT_TRUE(ScreenFader::instance->anim->IsInState("Idle"));

    // Without the fader the scene changes at the end of the step.
    SceneLoading::LoadScene(e, 0, false);
    e.Step();
    EXPECT_EQ(e.ActiveSceneIndex(), 0);
    SceneLoading::LoadScene(e, 9, false);  // no such scene: logged, nothing happens
    e.Step();
    EXPECT_EQ(e.ActiveSceneIndex(), 0);
    EXPECT_EQ(logged.back(), "No scene has the index 9");
    // Only scenes 0 to 2 are registered. One second is enough for the screen to darken, fail to
    // load and clear again.
    SceneLoading::LoadScene(e, 9, true);
    Run(1);
    EXPECT_EQ(e.ActiveSceneIndex(), 0);
    EXPECT_FALSE(ScreenFader::instance->IsShowing()) << "the screen clears over the scene it could not leave";
}

TEST_F(FadedScenes, WhileTheScreenIsDarkNoPressGetsThroughAndASecondRequestLoadsAgain) {
    int clicks = 0;
    engine::GameObject& target = e.CreateObject("Target");
    target.localPosition = {0, 2, -1};
    target.AddComponent<engine::Button>().AddListener([&] { ++clicks; });
    e.Step();
    // This first tap proves that the target can be hit at all, so the missing click during the
    // fade can only be due to the fader.
    Tap({0, 2});
    EXPECT_EQ(clicks, 1);
    SceneLoading::LoadScene(e, 2, true);
    e.Step();
    Tap({0, 2});
    EXPECT_EQ(clicks, 1) << "the fader takes the press";

    int entries = 0;
    Run(0.1);
    // Nine steps, or 0.15 s, have passed since the first request, so the screen is not dark yet
    // and neither load has happened.
    SceneLoading::LoadScene(e, 2, true);  // during the fade: a second fade and a second load
    // Each load builds a new SceneController, so a changed pointer between two steps counts as one
    // entry. The old pointer is only compared, never followed.
    for (int i = 0; i < 60; ++i) {
        const engine::GameObject* controller = e.Find("SceneController");
        e.Step();
        if (e.Find("SceneController") != controller) ++entries;
    }
    EXPECT_EQ(entries, 2);
}

// ---------------------------------------------------------------- scene controllers and buttons

TEST_F(SceneFlow, ASceneControllerCountsEntriesSavesAndTellsTheJobWorker) {
    engine::GameObject& workerObject = e.CreateObject("JobWorker");
    // The worker must outlive the load below, or the second entry would have nobody to tell.
    e.DontDestroyOnLoad(workerObject);
    JobWorker& worker = workerObject.AddComponent<JobWorker>();
    std::vector<std::string> entered;
    worker.onEnterScene.Subscribe([&](std::string name) { entered.push_back(std::move(name)); });
    int groups = 0;
    auto makeController = [&] {
        e.CreateObject("Controller").AddComponentWith<BaseController>([&](BaseController& c) {
            c.sceneName = "MapScene";
            // Both controllers carry this callback, but the second one must find the group already
            // kept and leave it uncalled.
            c.donotDestroyOnLoad = [&](engine::Engine& en) {
                ++groups;
                en.CreateObject("Group").AddComponent<DonotDestroyOnLoad>();
            };
        });
    };
    makeController();
    e.Step();
    e.LoadScene(1);
    // Made after the load so that it belongs to the new scene. Entries are counted by sceneName,
    // not by scene index, so both controllers add to MapScene.
    makeController();
    e.Step();
    EXPECT_EQ(groups, 1) << "the kept group is made once per run";
    EXPECT_EQ(CUtils::GetNumofEnterScene("MapScene"), 2);
    EXPECT_EQ(entered, (std::vector<std::string>{"MapScene", "MapScene"}));
    // Cleared so that the line found below can only come from the pause notice.
    logged.clear();
    e.NotifyApplicationPause(true);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "On Application Pause"), logged.end());
}

TEST_F(SceneFlow, ReplayAsksFirstWhenToldAndNextLevelMovesTheCurrentLevelOn) {
    engine::GameObject& o = e.CreateObject("Replay");
    o.AddComponent<engine::Button>();
    auto& replay = o.AddComponentWith<ButtonReplay>([](ButtonReplay& r) {
        r.showConfirmDialog = true;
        r.useScreenFader = false;
    });
    e.Step();
    // With the confirmation on, the click only opens the question; the reload waits for yes.
    replay.OnClick();
    e.Step();
    ASSERT_TRUE(manager->IsDialogShowing(DialogType::YesNo));
    EXPECT_EQ(manager->Current()->message->text, "Do you want to replay the game ?");
    const int64_t frames = e.Clock().frameCount;
    dynamic_cast<YesNoDialog*>(manager->Current())->OnYesClick();
    e.Step();
    EXPECT_LT(e.Clock().frameCount, frames) << "the scene was loaded again";

    LevelController::SetCurrentLevel(4);
    for (bool exists : {true, false}) {
        engine::GameObject& n = e.CreateObject("Next");
        n.AddComponent<engine::Button>();
        auto& next = n.AddComponentWith<ButtonNextLevel>([&](ButtonNextLevel& b) {
            b.useScreenFader = false;
            // Only level 5 exists, so with the current level at 4 the button has to ask for the
            // one after it, not for the current one.
            b.hasLevel = [exists](int level) { return exists && level == 5; };
        });
        e.Step();
        EXPECT_EQ(n.activeSelf(), exists);
        // A button without a next level has hidden itself, so there is nothing to click.
        if (!exists) break;
        next.OnClick();
        e.Step();
        EXPECT_EQ(LevelController::GetCurrentLevel(), 5);
        EXPECT_EQ(e.ActiveSceneIndex(), 2);
    }
}

TEST_F(SceneFlow, OnlyWebPagesAreOpened) {
    std::vector<std::string> opened;
    StorePage::opener = [&](const std::string& address) { opened.push_back(address); };
    // Only the first address passes: https with a host and no blanks or line breaks. Plain http is
    // refused as well.
    const std::pair<const char*, bool> cases[] = {
        {"https://store.chainpop.example/app/chainpop", true},
        {"http://store.chainpop.example/app", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https://a b", false},
        {"https://a\nb", false},
        {"--help", false},
        {"", false},
    };
    for (const auto& c : cases) {
        const char* address = c.first;
        const bool opens = c.second;
        SCOPED_TRACE(address);
        engine::GameObject& o = e.CreateObject("More");
        o.AddComponent<engine::Button>();
        o.AddComponentWith<ButtonMoreGames>([&](ButtonMoreGames& b) { b.address = address; }).OnClick();
        // A refused address leaves the first one at the back of the list, so it differs from its
        // own address. Testing for an empty list first keeps back() valid.
        EXPECT_EQ(!opened.empty() && opened.back() == address, opens);
    }
    // The opener is static and refers to the local list, so it is cleared before the list goes
    // away.
    StorePage::opener = std::function<void(const std::string&)>();
}

}  // namespace
