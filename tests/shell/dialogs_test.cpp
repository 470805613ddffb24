// The dialogs themselves: the pause dialog and the level's pause flag, its replay and map buttons and its
// interstitial count; quitting; rating through the store page seam; the store address setting.
#include <filesystem>
#include <fstream>

#include "chain/board.h"
#include "dialog_fixture.h"
#include "progress/cutils.h"
#include "progress/pref_keys.h"
#include "progress/utils.h"
#include "shell/store_page.h"

using dialogtest::DialogScene;

// Drives the pause, quit and rate dialogs and the store page through an engine stepped 60 times
// per second of play, and checks what they leave behind: the board's pause flag, the active scene,
// the stored switches and the addresses opened. The scene tests show a dialog with Show, let time
// pass with Run, then answer by a click method, the back key or a tap. Loading a scene runs Build
// again, which points manager at the new scene's controller. The store page test stands outside
// the fixture and handles the log sink itself.
TEST_F(DialogScene, ThePauseDialogFreezesTheLevelHalfASecondAfterOpeningUntilItCloses) {
    struct Case {
        const char* how;
        void (*close)(DialogScene&, PauseDialog&);
    };
    const Case cases[] = {
        {"resume (no)", [](DialogScene&, PauseDialog& d) { d.OnNoClick(); }},
        {"back key", [](DialogScene& s, PauseDialog&) { s.PressBack(); }},
        {"close button", [](DialogScene&, PauseDialog& d) {
             // The close button comes after the dialog was already told to close, so this case
             // also covers a second close while the first is under way.
             d.CloseDialog();
             d.OnButtonCloseClick();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        e.LoadScene(2);
        PauseDialog& pause = Show<PauseDialog>(DialogType::Pause, DialogShow::REPLACE_CURRENT);
        // Run rounds to whole steps of 1/60 s: 0.45 s is 27 steps and the 0.1 s below is 6 more,
        // so the two checks fall at 0.45 s and 0.55 s, on either side of the half second.
        Run(0.5 - 0.05);  // the chains stop 0.5 s after the dialog starts
        EXPECT_FALSE(Board::Of(e).gameState.pauseGame);
        Run(0.1);
        EXPECT_TRUE(Board::Of(e).gameState.pauseGame);
        c.close(*this, pause);
        // Only the back key case has made a step by now; for the other two the flag must drop
        // within the call itself, not when the hide animation ends.
        EXPECT_FALSE(Board::Of(e).gameState.pauseGame);
        Run(0.5);
        EXPECT_FALSE(manager->IsDialogShowing());
        EXPECT_FALSE(Board::Of(e).gameState.pauseGame);
    }
}

TEST_F(DialogScene, APauseDialogClosedBeforeItsPauseNeverFreezesTheLevel) {
    Show<PauseDialog>(DialogType::Pause, DialogShow::REPLACE_CURRENT);
    Run(0.35);  // at rest, so the close plays its hide animation past the half second
    manager->CloseCurrentDialog();
    // The hide ends at about 0.55 s, so one more second would reveal a pause that was still
    // pending when the dialog closed.
    Run(1);
    EXPECT_FALSE(Board::Of(e).gameState.pauseGame);
}

TEST_F(DialogScene, PauseReplayReloadsTheSceneAndTheMapButtonGoesToTheMap) {
    Show<PauseDialog>(DialogType::Pause).ReplayClick();
    e.Step();
    EXPECT_EQ(e.ActiveSceneIndex(), 2);
    EXPECT_EQ(e.Clock().frameCount, 1) << "a fresh scene";
    // The load has already set manager to the new scene's controller, so this asks that one and
    // not the controller that held the dialog.
    EXPECT_FALSE(manager->IsDialogShowing());

    Run(0.5);
    PauseDialog& pause = Show<PauseDialog>(DialogType::Pause);
    e.Step();  // its start gives the yes button its answer
    pause.OnYesClick();
    e.Step();
    EXPECT_EQ(e.ActiveSceneIndex(), 1) << "the map";

}

TEST_F(DialogScene, EverySecondPauseShowsAnInterstitialUnlessAdsWereRemoved) {
    InstallAds();
    for (bool noAds : {false, true}) {
        SCOPED_TRACE(noAds);
        // The ad service keeps counting through both rounds, so each round compares with its own
        // starting value.
        const int before = ads.Shown(engine::AdFormat::Interstitial);
        // The count is static and outlives scenes and tests; without a reset the round could start
        // on an odd pause.
        PauseDialog::adscount = 0;
        store.SetInt(StoredKeys::NOADS_ACTIVE, noAds ? 5 : 0);  // 5: no interstitials
        for (int i = 0; i < 4; ++i) {
            e.LoadScene(i % 2 == 0 ? 2 : 0);  // the count goes on across scenes
            manager->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
            e.Step();
        }
        EXPECT_EQ(ads.Shown(engine::AdFormat::Interstitial) - before, noAds ? 0 : 2);
        // An interstitial sets the count back to 0, so four pauses run 1, 0, 1, 0; with ads
        // removed nothing resets it and it reaches 4.
        EXPECT_EQ(PauseDialog::adscount, noAds ? 4 : 0);
    }
}

TEST_F(DialogScene, ThePauseTogglesShowTheStoredSwitchesAndResumeKeepsThem) {
    CPlayerPrefs::SetBool(StoredKeys::MUSIC_ENABLED, false);
    PauseDialog& pause = Show<PauseDialog>(DialogType::Pause);
    Run(0.5);
    ASSERT_TRUE(pause.music && pause.sound);
    EXPECT_FALSE(pause.music->isOn);
    EXPECT_TRUE(pause.sound->isOn);
    pause.sound->OnClick();
    pause.OnNoClick();
    // Both reads pass true as the default, so false can only come from a stored value.
    EXPECT_FALSE(CPlayerPrefs::GetBool(StoredKeys::SOUND_ENABLED, true));
    EXPECT_FALSE(CPlayerPrefs::GetBool(StoredKeys::MUSIC_ENABLED, true));
}

TEST_F(DialogScene, QuitYesEndsTheProgramAndNoOnlyCloses) {
    Show<QuitGameDialog>(DialogType::QuitGame);
    Run(0.5);
    manager->Current()->OnBackKey();
    // The 0.2 s hide must be over first, because Show's default option does not show a dialog
    // while another is showing.
    Run(0.3);
    EXPECT_FALSE(e.QuitRequested());
    Show<QuitGameDialog>(DialogType::QuitGame).OnNoClick();  // before its start: nothing to answer yet
    Run(0.5);
    Show<QuitGameDialog>(DialogType::QuitGame);
    Run(0.5);
    // The tap takes the whole way through pointer input and the button's listener instead of
    // calling the answer directly.
    Tap(dialogtest::kDialogButton);
    EXPECT_TRUE(e.QuitRequested());
}

TEST_F(DialogScene, RatingOpensTheStorePageThroughThePlatformAndRemembersTheAnswer) {
    std::vector<std::string> opened;
    StorePage::opener = [&](const std::string& address) { opened.push_back(address); };
    // A fixed clock makes the remembered time exact: answering no must store 1000.
    CUtils::currentTimeSource = [] { return 1000.0; };

    RateDialog& later = Show<RateDialog>(DialogType::Rate);
    Run(0.5);
    later.OnNoClick();
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(CUtils::IsGameRated());
    EXPECT_DOUBLE_EQ(Utils::GetAskRateTime(), 1000.0);
    Run(0.3);

    RateDialog& rate = Show<RateDialog>(DialogType::Rate);
    rate.storeAddress = "https://store.example/chainpop";
    Run(0.5);
    rate.OnYesClick();
    rate.OnYesClick();  // tapped again while it hides
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/chainpop"});
    EXPECT_TRUE(CUtils::IsGameRated());
}

TEST(StorePage, TheAddressIsABuildSettingAndWithoutOneNothingOpens) {
    const auto folder = std::filesystem::temp_directory_path() / "chainpop_store_page";
    std::filesystem::create_directories(folder);
    struct Case {
        const char* text;  // null: no file
        std::string address;
    };
    const Case cases[] = {
        {R"({"prefsSalt": 1, "storeAddress": "https://store.example/app"})", "https://store.example/app"},
        {R"({"prefsSalt": 1})", ""},
        {R"({"storeAddress": 5})", ""},
        {nullptr, ""},
    };
    std::vector<std::string> logged;
    const auto previous = engine::SetLogSink([&](std::string_view line) { logged.emplace_back(line); });
    engine::SetLogToStderr(false);
    for (const Case& c : cases) {
        const auto file = folder / "settings.json";
        // Every case uses the same file name, so the file of the case before would otherwise be
        // read in the case that has none.
        std::filesystem::remove(file);
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before ReadAddress opens the file.
        if (c.text) std::ofstream(file) << c.text;
        EXPECT_EQ(StorePage::ReadAddress(file), c.address) << (c.text ? c.text : "no file");
    }
    EXPECT_GE(logged.size(), 2u) << "the wrong type and the missing file are told";

    engine::Engine e;
    int opens = 0;
    StorePage::opener = [&](const std::string&) { ++opens; };
    StorePage::Open("");
    EXPECT_EQ(opens, 0);
    StorePage::opener = nullptr;
    StorePage::Open("https://store.example/app");  // no platform opener: only the log hears of it
    EXPECT_EQ(logged.back(), "Open store page: https://store.example/app");
    // The sink writes to a local vector, so it has to be replaced before the test returns.
    engine::SetLogSink(previous);
    engine::SetLogToStderr(true);
    std::filesystem::remove_all(folder);
}
