// The level map as a player meets it: which levels can be played and what they show, where the column opens,
// when it asks for a rating, what a level button stores on its way to the game, the shop and back buttons, and
// scrolling by drag and wheel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "art/map_pictures.h"
#include "art/pictures.h"
#include "art/world_pictures.h"
#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/renderers.h"
#include "engine/settings_store.h"
#include "engine/ui.h"
#include "map/c_button.h"
#include "map/level_button.h"
#include "map/map_controller.h"
#include "progress/cutils.h"
#include "progress/level_controller.h"
#include "progress/player_prefs.h"
#include "progress/run_state.h"
#include "progress/utils.h"
#include "scenes/scenes.h"
#include "scenes/worlds_on_map.h"
#include "shell/dialog_controller.h"
#include "shell/dialog_look.h"
#include "shell/music.h"
#include "shell/localization.h"
#include "shell/rate_dialog.h"
#include "shell/tab_behaviour.h"
#include "shell/toast.h"

namespace {

// The levels the map shows a button for: Level_1.json on, up to the first number without a file.
size_t ShippedLevels() {
    const std::filesystem::path levels = std::filesystem::path(CHAINPOP_SOURCE_DATA_DIR) / "levels";
    size_t n = 0;
    while (std::filesystem::exists(levels / ("Level_" + std::to_string(n + 1) + ".json"))) ++n;
    return n;
}

// Objects sit in world units while the scroll arithmetic works in UI units, so positions and
// offsets are multiplied by this before they are compared with it.
constexpr float kUi = engine::kUiUnitsPerWorld;

// Runs the real map scene on an engine with a store in memory. Tests seed the store, load the map,
// feed raw input one step at a time and then read the buttons, the scroll area and the stored
// progress. Time for the rating prompt comes from now, not from the steps.
class MapScene : public ::testing::Test {
protected:
    // The preferences and the clock are set before a scene can read them, and the log sink goes in
    // before the scenes are registered, so that logged holds lines from that point on.
    void SetUp() override {
        CPlayerPrefs::Init(&store, 4242);
        // The member is read at each call, so a test moves the clock by assigning now; running
        // steps leaves it where it is.
        CUtils::currentTimeSource = [this] { return now; };
        // The sink gets a view, so the text is copied into a string that outlives the call. The
        // sink that was installed before is kept for TearDown.
        previousSink = engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
        engine::SetLogToStderr(false);
        art::RegisterPictures(e.Pictures());
        scenes::RegisterScenes(e, CHAINPOP_SOURCE_DATA_DIR);
        // Only the way into the game is under test here, not the game.
        e.RegisterScene(scenes::kGame, "GameScene", [](engine::Engine&) {});
    }
    // The sink captures this fixture, so it has to be taken out before the fixture is destroyed;
    // stderr logging is global and is switched back on for later tests.
    void TearDown() override {
        engine::SetLogSink(previousSink);
        engine::SetLogToStderr(true);
    }

    // The unlock level is stored before the load because the map takes its locked, passed and
    // newest buttons from it. The step gives the new scene its first frame before the test looks
    // at it.
    void Open(int unlocked) {
        LevelController::SetUnlockLevel(unlocked);
        e.LoadScene(scenes::kMap);
        e.Step();
    }
    // Counts 60 steps to the second. Adding 0.5 before the cast rounds to the nearest step, so 0.3
    // s gives 18 steps even if the product falls just under 18.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) e.Step();
    }
    // Feeds one frame of input and steps once. The pointer is given in both world and canvas
    // coordinates, derived from the same point so that they agree.
    void Input(bool down, glm::vec2 at, float wheel = 0, int back = 0) {
        engine::RawInput raw;
        raw.pointerDown = down;
        raw.pointerWorld = at;
        raw.pointerCanvas = e.WorldToCanvas(at);
        raw.wheelNotches = wheel;
        raw.backPresses = back;
        e.SetRawInput(raw);
        e.Step();
    }
    // Press and release fall on consecutive steps at one point, so there is no travel that could
    // count as a drag.
    void TapAt(glm::vec2 at) {
        Input(true, at);
        Input(false, at);
    }
    // Finds a button by the name it reports for taps; the result is null if no button carries that
    // name.
    engine::Button* Named(std::string_view tap) {
        for (engine::Button* b : e.FindObjectsOfType<engine::Button>())
            if (b->tapName == tap) return b;
        return nullptr;
    }
    // Goes through the pointer input rather than calling the handler, so a button that is not
    // interactable stays silent as it would for a player. A failed assertion leaves this helper
    // but not the test that called it.
    void Tap(std::string_view tap) {
        engine::Button* b = Named(tap);
        ASSERT_NE(b, nullptr) << tap;
        TapAt(glm::vec2(b->gameObject().Position()));
    }
    // Sorted by level, so index i holds level i + 1 as long as the levels have no gap; the tests
    // below index the result that way.
    std::vector<LevelButton*> Levels() {
        std::vector<LevelButton*> all = e.FindObjectsOfType<LevelButton>();
        std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->level < b->level; });
        return all;
    }
    // Valid while the map scene is loaded: the lookup is dereferenced directly.
    MapController& Controller() { return *e.FindObjectOfType<MapController>(); }
    // The column's offset in world units: 0 at the level 1 end, and more negative the further the
    // view has moved toward the last levels.
    float Offset() { return Controller().content->localPosition.y; }
    engine::ScrollArea& Scroll() { return *Controller().scrollArea; }
    // The instance is tested first, so a scene without a dialog controller counts as showing no
    // prompt.
    bool RatePromptShowing() { return DialogController::instance && DialogController::instance->IsDialogShowing(DialogType::Rate); }

    // Counts each star's own flag, which says nothing about the parent that holds them; callers
    // check b.stars separately.
    static int StarsShown(const LevelButton& b) {
        return (b.star1->activeSelf() ? 1 : 0) + (b.star2->activeSelf() ? 1 : 0) + (b.star3->activeSelf() ? 1 : 0);
    }
    // The highlight is a child object that exists on the newest level's button alone, so null
    // means not highlighted.
    static engine::GameObject* Effect(const LevelButton& b) { return b.gameObject().FindChild("StarEffect"); }
    engine::PictureId Pic(std::string_view name) { return e.Pictures().Find(name); }

    // The preferences keep a pointer to this store. It is declared before the engine and so
    // destroyed after it.
    engine::SettingsStore store = engine::SettingsStore::InMemory();
    engine::Engine e;
    // Wall clock time in seconds, as handed out by the time source set in SetUp.
    double now = 1.7e9;
    std::vector<std::string> logged;
    engine::LogSink previousSink;
};

TEST_F(MapScene, AFreshInstallCanPlayOnlyLevelOneWhichIsHighlighted) {
    e.LoadScene(scenes::kMap);
    e.Step();
    const std::vector<LevelButton*> levels = Levels();
    ASSERT_EQ(levels.size(), ShippedLevels());  // one per level file of data/levels, in a row from 1
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelButton& b = *levels[i];
        SCOPED_TRACE(b.level);
        EXPECT_EQ(b.level, static_cast<int>(i) + 1);
        EXPECT_EQ(b.levelText->text, std::to_string(b.level));
        EXPECT_EQ(b.GetComponent<engine::Button>()->tapName, "level-" + std::to_string(b.level));
        EXPECT_FALSE(b.stars->activeSelf());
        const bool first = i == 0;
        EXPECT_EQ(b.GetComponent<engine::Button>()->interactable, first);
        EXPECT_EQ(b.GetComponent<CButton>()->active, first);
        EXPECT_EQ(b.GetComponent<engine::SpriteRenderer>()->picture,
                  Pic(first ? art::pic::kMapNodeOpen : art::pic::kMapNodeLocked));
        EXPECT_EQ(Effect(b) != nullptr, first);
    }
    // The highlight sits one unit in front of its button.
    EXPECT_FLOAT_EQ(Effect(*levels[0])->Position().z, levels[0]->gameObject().Position().z - 1);
    EXPECT_FALSE(RatePromptShowing());
    EXPECT_EQ(CUtils::GetNumofEnterScene("MapScene"), 1);
    ASSERT_NE(Music::instance, nullptr);
    Run(1);  // the music fades over to its track
    EXPECT_EQ(Music::instance->currentType, Music::Type::Home);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "TileManHInh1.78"), logged.end());
}

TEST_F(MapScene, PassedLevelsShowTheStarsTheirStoredCountSelects) {
    // Levels 1 .. 6 are passed, 7 is the newest.
    struct Case {
        int level;
        int stored;  // -1: no record
        int shown;
    };
    // The stored value picks an exact case instead of being compared with thresholds. No record
    // gives one star, a stored 0 gives none, and a 4, more than the three stars there are, gives
    // none as well.
    const std::vector<Case> cases = {{1, -1, 1}, {2, 1, 1}, {3, 2, 2}, {4, 3, 3}, {5, 0, 0}, {6, 4, 0}};
    // Records are written before the map opens, because the buttons read them while the scene is
    // built. Level 1 is skipped to leave it without a record.
    for (const Case& c : cases)
        if (c.stored >= 0) CPlayerPrefs::SetInt("num_star_level_" + std::to_string(c.level), c.stored);
    Open(7);
    const std::vector<LevelButton*> levels = Levels();
    for (const Case& c : cases) {
        const LevelButton& b = *levels[static_cast<size_t>(c.level - 1)];
        SCOPED_TRACE(c.level);
        EXPECT_TRUE(b.GetComponent<engine::Button>()->interactable);
        EXPECT_TRUE(b.stars->activeSelf());
        EXPECT_EQ(StarsShown(b), c.shown);
        if (c.shown > 0) {
            EXPECT_TRUE(b.star1->activeSelf());  // the first stars light up first
        }
        // A passed level is no longer the newest, so it loses the highlight.
        EXPECT_EQ(Effect(b), nullptr);
    }
    // Level 7 equals the unlock level: it can be played but has no result yet, hence the highlight
    // in place of stars. Level 8 after it is still locked.
    const LevelButton& newest = *levels[6];
    EXPECT_TRUE(newest.GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(newest.stars->activeSelf());
    EXPECT_NE(Effect(newest), nullptr);
    EXPECT_FALSE(levels[7]->GetComponent<engine::Button>()->interactable);
}

TEST_F(MapScene, AnUnlockedLevelBeyondTheLastButtonShowsStarsEverywhereAndOpensAtTheTop) {
    Open(static_cast<int>(ShippedLevels()) + 4);
    for (const LevelButton* b : Levels()) {
        SCOPED_TRACE(b->level);
        EXPECT_TRUE(b->GetComponent<engine::Button>()->interactable);
        EXPECT_TRUE(b->stars->activeSelf());
        EXPECT_EQ(StarsShown(*b), 1);
        EXPECT_EQ(Effect(*b), nullptr);
    }
    EXPECT_FLOAT_EQ(Offset(), Scroll().minOffset);
    EXPECT_LT(Scroll().minOffset, 0.0f);
}

// Checks the arithmetic alone, in UI units and without a scene. The result is negative because the
// column moves down to bring higher levels into view.
TEST(MapScroll, TheNewestLevelIsBroughtIntoTheLowerPartOfTheViewWithinTheLimits) {
    // Half the view's height, so the view is 1280 tall.
    const float h = 640;
    std::vector<float> ys;
    // Puts levels 1 to 15 at 330, 530 and so on up to 3130, which makes the column 3690 high.
    for (int i = 0; i < 15; ++i) ys.push_back(330.0f + 200.0f * static_cast<float>(i));
    const float height = ys.back() + 560;  // limit = 3690 - 1280 = 2410
    struct Case {
        int unlocked;
        float y;
    };
    // The level number counts from 1, so level 8 reads ys[7] = 330 + 7 * 200 = 1730 and opens at
    // -(1730 - 384) = -1346. For level 1 the target is 330 - 384 = -54, which lies below the
    // column's start.
    for (const Case& c : std::vector<Case>{{1, 0.0f},            // the target lies below 0: clamped to 0
                                           {8, -(1730 - 384)},   // the button's y less 0.6 h
                                           {13, -(2730 - 384)},
                                           {14, -2410},          // 2930 - 384 is beyond the limit
                                           {15, -2410},          // beyond the limit: clamped to -limit
                                           {99, -2410},          // past the buttons: the last one
                                           {0, 0.0f},            // a damaged store: the first one
                                           {-3, 0.0f}}) {
        SCOPED_TRACE(c.unlocked);
        EXPECT_FLOAT_EQ(MapController::InitialScrollY(h, c.unlocked, ys, height), c.y);
    }
    EXPECT_FLOAT_EQ(MapController::ScrollLimit(h, height), 2410);
    // No buttons, or a column shorter than the view: nothing to scroll.
    EXPECT_FLOAT_EQ(MapController::InitialScrollY(h, 5, {}, height), 0);
    // 900 - 1280 is negative, and a limit below 0 would turn the scroll range inside out, so it
    // becomes 0.
    EXPECT_FLOAT_EQ(MapController::ScrollLimit(h, 900), 0);
    // Level 3 alone would ask for 730 - 384 = 346, but the limit of 0 holds the column still.
    EXPECT_FLOAT_EQ(MapController::InitialScrollY(h, 3, {330, 530, 730}, 900), 0);
}

TEST_F(MapScene, TheMapOpensWithTheNewestLevelInView) {
    // Level 8 lies far enough from both ends that neither limit applies, so the formula itself is
    // seen at work.
    Open(8);
    // UiCameraHeight is half the view's height in world units, the same h that the scroll
    // functions take.
    const float h = kUi * UiCameraHeight(e);
    EXPECT_FLOAT_EQ(h, 640);
    const LevelButton& newest = *Levels()[7];
    const float y = newest.gameObject().localPosition.y * kUi;
    // The offset cancels the button's height in the column except for 0.6 h, just as in the
    // arithmetic test above. The tolerance covers the conversion between world and UI units in
    // floats.
    EXPECT_NEAR(Offset() * kUi, -(y - 0.6f * h), 1e-3);
    EXPECT_NEAR(Scroll().minOffset * kUi, -(Controller().contentHeight - 2 * h), 1e-3);
    EXPECT_FLOAT_EQ(Scroll().maxOffset, 0);
    // On screen: 0.6 h above the view's bottom edge, which is -h.
    EXPECT_NEAR(newest.gameObject().Position().y * kUi, -h + 0.6f * h, 1e-3);
}

TEST_F(MapScene, TheRatingPromptComesAtMilestonesUnlessRatedOrDeclinedLately) {
    struct Case {
        int unlocked;
        bool rated;
        double declinedAgo;  // seconds; < 0: never declined
        bool prompt;
    };
    // The prompt comes at 6, 10, 15 and 20 and not at 1, 5, 7 or 8. A rating given earlier stops
    // it for good, and a refusal 1800 s ago still blocks it while one 2000 s ago does not.
    const std::vector<Case> cases = {
        {5, false, -1, false}, {6, false, -1, true},   {8, false, -1, false},   {10, false, -1, true},
        {15, false, -1, true}, {20, false, -1, true},  {10, true, -1, false},   {10, false, 1000, false},
        {10, false, 1800, false}, {15, false, 2000, true}, {7, false, -1, false}, {1, false, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "U " << c.unlocked << " rated " << c.rated << " declined " << c.declinedAgo);
        // Clears the rating and the refusal of the case before, which would otherwise suppress
        // this one's prompt.
        CPlayerPrefs::DeleteAll();
        if (c.rated) CUtils::SetRateGame();
        if (c.declinedAgo >= 0) {
            // SetAskRateTime stamps the current time, so the clock is turned back for the stamp
            // and put right again before the map opens.
            now = 1.7e9 - c.declinedAgo;
            Utils::SetAskRateTime();
        }
        now = 1.7e9;
        Open(c.unlocked);
        EXPECT_EQ(RatePromptShowing(), c.prompt);
    }
}

TEST_F(MapScene, DecliningTheRatingWaitsHalfAnHourAndAnotherVisit) {
    Open(6);
    ASSERT_TRUE(RatePromptShowing());
    // Gives the dialog time to finish opening before it is answered.
    Run(0.5);
    // The cast gives null if some other dialog is on top, so this also checks which dialog is
    // current.
    auto* rate = dynamic_cast<RateDialog*>(DialogController::instance->Current());
    ASSERT_NE(rate, nullptr);
    rate->OnNoClick();
    EXPECT_DOUBLE_EQ(Utils::GetAskRateTime(), now);
    // 1799 s after the refusal the wait of 1800 s is still on; the 2 s added below make it 1801
    // and the prompt returns. The clock moves by these assignments alone, so the steps run in
    // between do not count.
    now += 1799;
    Open(6);
    EXPECT_FALSE(RatePromptShowing());
    now += 2;
    Open(6);
    EXPECT_TRUE(RatePromptShowing());
}

// A scene change behind the fader: dark in 0.37 s, then the new scene clears in as long again.
constexpr double kFade = 0.8;

TEST_F(MapScene, ALevelButtonStoresTheLevelAndTellsTheGameWhetherItIsTheNewest) {
    // Set to true first, so that the false after opening is known to come from the map.
    RunState::rubyIncreaseFlag = true;
    Open(5);
    EXPECT_FALSE(RunState::rubyIncreaseFlag);  // the newest level's button clears it on entry

    Tap("level-5");
    Run(kFade);
    EXPECT_EQ(e.ActiveSceneIndex(), scenes::kGame);
    EXPECT_EQ(LevelController::GetCurrentLevel(), 5);
    // Entering the map cleared the flag, so true here was written by the tap on the newest level.
    EXPECT_TRUE(RunState::rubyIncreaseFlag);

    Open(5);
    // Set after opening, since entry clears it; the false further down then comes from the tap on
    // an older level.
    RunState::rubyIncreaseFlag = true;
    Tap("level-4");
    Run(kFade);
    EXPECT_EQ(e.ActiveSceneIndex(), scenes::kGame);
    EXPECT_EQ(LevelController::GetCurrentLevel(), 4);
    EXPECT_FALSE(RunState::rubyIncreaseFlag);

    // A locked level does nothing.
    Open(5);
    RunState::rubyIncreaseFlag = true;
    // Level 6 is one past the unlock level. The current level stays at the 4 from the tap before
    // and the flag keeps the value set above, so the tap left no trace.
    Tap("level-6");
    EXPECT_EQ(e.ActiveSceneIndex(), scenes::kMap);
    EXPECT_EQ(LevelController::GetCurrentLevel(), 4);
    EXPECT_TRUE(RunState::rubyIncreaseFlag);
}

TEST_F(MapScene, ALevelButtonClickedOutsideAStepStillSetsTheFlag) {
    // Without the fader and without a step running, the scene change would happen inside the click, before
    // the flag is written.
    Open(3);
    // Calls the handler directly while no step is running, unlike Tap, whose clicks arrive inside
    // a step.
    Levels()[2]->OnClick();
    Run(kFade);
    EXPECT_EQ(e.ActiveSceneIndex(), scenes::kGame);
    EXPECT_EQ(LevelController::GetCurrentLevel(), 3);
    // Opening the map cleared the flag, so this value was written by the click although a scene
    // change had been asked for.
    EXPECT_TRUE(RunState::rubyIncreaseFlag);
}

TEST_F(MapScene, TheBackButtonAndTheBackKeyGoHomeUnlessADialogHasTheKey) {
    // With level 1 unlocked no rating prompt appears, so nothing competes for the button or the
    // key.
    Open(1);
    Tap("back");
    Run(kFade);
    EXPECT_EQ(e.ActiveSceneIndex(), scenes::kHome);

    Open(1);
    Input(false, {0, 0}, 0, 1);
    Run(kFade);
    EXPECT_EQ(e.ActiveSceneIndex(), scenes::kHome);

    Open(6);  // the rating prompt takes the key and closes
    ASSERT_TRUE(RatePromptShowing());
    Run(0.5);
    Input(false, {0, 0}, 0, 1);
    // Longer than the 0.37 s the fader takes to go dark, so a way home started by the same key
    // press would show in the scene index by now.
    Run(0.5);
    EXPECT_EQ(e.ActiveSceneIndex(), scenes::kMap);
    EXPECT_FALSE(DialogController::instance->IsDialogShowing());
}

TEST_F(MapScene, TheShopOpensOnItsFirstTabInPlaceOfTheDialogOnScreen) {
    Open(1);
    Tap("shop");
    ASSERT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Shop));
    Dialog* shop = DialogController::instance->Current();
    const TabBehaviour* tabs = shop->gameObject().GetComponentInChildren<TabBehaviour>(true);
    EXPECT_EQ(tabs->currentTab, 0);
    EXPECT_TRUE(tabs->tabContents[0]->activeSelf());
    EXPECT_FALSE(tabs->tabContents[1]->activeSelf());

    Run(0.5);
    DialogController::instance->ShowDialog(DialogType::Ok, DialogShow::REPLACE_CURRENT);
    Run(0.5);
    // The reference turns false once the dialog is destroyed, which lets the test ask about it
    // after it has gone.
    const engine::Ref<Dialog> ok(DialogController::instance->Current());
    ASSERT_TRUE(ok);
    // Asks the controller directly, so the result does not depend on whether a tap gets through
    // the open dialog.
    Controller().OpenShop();
    EXPECT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Shop));
    // Closing takes time to play out, so the old dialog is checked after a pause instead of at
    // once.
    Run(0.5);
    EXPECT_FALSE(ok);  // the ok dialog was closed, not stacked under the shop
}

TEST_F(MapScene, TheWheelAndTheFingerScrollTheColumnWithinItsLimits) {
    Open(1);
    const float bottom = Scroll().maxOffset, top = Scroll().minOffset;
    const glm::vec2 open(2.5f, 1.0f);  // meadow, no button
    Input(false, open, -1000);  // level 1 opens a little above the bottom, its world's banner under it
    ASSERT_EQ(Offset(), bottom);

    Input(false, open, -3);  // toward level 1: already there
    EXPECT_FLOAT_EQ(Offset(), bottom);
    Input(false, open, 2);
    EXPECT_FLOAT_EQ(Offset(), bottom - 2 * Scroll().wheelStep);
    Input(false, open, 1000);
    EXPECT_FLOAT_EQ(Offset(), top);
    Input(false, open, -1);
    EXPECT_FLOAT_EQ(Offset(), top + Scroll().wheelStep);

    // Over the top bar, or with a dialog over the map, the wheel does not reach the column.
    const float before = Offset();
    Input(false, {0, UiCameraHeight(e) - 0.5f}, 3);
    EXPECT_FLOAT_EQ(Offset(), before);
    DialogController::instance->ShowDialog(DialogType::Ok, DialogShow::REPLACE_CURRENT);
    Run(0.5);
    Input(false, open, 3);
    EXPECT_FLOAT_EQ(Offset(), before);
    DialogController::instance->CloseCurrentDialog();
    Run(0.5);

    // A quick pull down flings the column on toward the last levels; it stops at the end.
    Input(false, open, -1000);
    ASSERT_FLOAT_EQ(Offset(), bottom);
    for (int i = 0; i <= 6; ++i) Input(true, open + glm::vec2(0, 3.0f - 1.0f * static_cast<float>(i)));
    Input(false, open + glm::vec2(0, -3.0f));
    const float released = Offset();
    EXPECT_LT(released, bottom - 5.0f);
    Run(0.3);
    EXPECT_LT(Offset(), released);  // the inertia carries on
    Run(5);
    EXPECT_FLOAT_EQ(Scroll().Velocity(), 0);
    EXPECT_GE(Offset(), top);
    // And a fling the other way stops at the first level.
    for (int i = 0; i <= 6; ++i) Input(true, open + glm::vec2(0, -3.0f + 1.5f * static_cast<float>(i)));
    Input(false, open + glm::vec2(0, 6.0f));
    Run(5);
    EXPECT_FLOAT_EQ(Offset(), bottom);
}

TEST_F(MapScene, ADragThatStartsOnALevelScrollsAndDoesNotStartTheLevel) {
    Open(3);
    engine::Button* level = Named("level-3");
    ASSERT_NE(level, nullptr);
    // A copy taken before the drag, because the button moves along with the column.
    const glm::vec2 at(level->gameObject().Position());
    const float before = Offset();
    // Four moves of 0.3 units that start on the button. The column follows the finger, so the
    // release can still fall on the button, and it is the drag that has to cancel the click.
    for (int i = 0; i <= 4; ++i) Input(true, at + glm::vec2(0, -0.3f * static_cast<float>(i)));
    Input(false, at + glm::vec2(0, -1.2f));
    EXPECT_EQ(e.ActiveSceneIndex(), scenes::kMap);
    EXPECT_LT(Offset(), before);
    // The store is new and level 3 was never started, so the current level is still the default 1.
    EXPECT_EQ(LevelController::GetCurrentLevel(), 1);
}

TEST(MapLevels, TheMapCountsLevelFilesUpToTheFirstGap) {
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "map_levels_gap";
    // Clears what an interrupted earlier run may have left, since an extra level file would change
    // the count.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "levels");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the map looks for them. Level 3 is left out to make the gap.
    for (int level : {1, 2, 4}) std::ofstream(dir / "levels" / ("Level_" + std::to_string(level) + ".json")) << "{}";
    // This test has no fixture, so it sets up its own store and engine, again with the store first
    // so that it outlives the engine.
    engine::SettingsStore store = engine::SettingsStore::InMemory();
    engine::Engine e;
    CPlayerPrefs::Init(&store, 4242);
    engine::SetLogToStderr(false);
    scenes::RegisterScenes(e, dir);
    e.LoadScene(scenes::kMap);
    e.Step();
    engine::SetLogToStderr(true);
    std::vector<std::string> names;
    for (const LevelButton* b : e.FindObjectsOfType<LevelButton>()) names.push_back(b->GetComponent<engine::Button>()->tapName);
    std::sort(names.begin(), names.end());
    // Level 4 exists on disk but lies behind the gap, so it gets no button.
    EXPECT_EQ(names, (std::vector<std::string>{"level-1", "level-2"}));
    // A short column still fills the view, and does not scroll.
    const MapController* map = e.FindObjectOfType<MapController>();
    // UiCameraHeight is half the view, hence the factor 2; two buttons alone would need less than
    // that.
    EXPECT_GE(map->contentHeight, 2 * kUi * UiCameraHeight(e));
    std::filesystem::remove_all(dir);
}

// A level whose record cannot be played is not started: the player reads why in a toast and stays on the map,
// the log and the run get the loader's message, and the other levels still start.
TEST(MapLevels, ALevelThatCannotBePlayedKeepsThePlayerOnTheMapWithAToast) {
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "map_levels_broken";
    const std::filesystem::path source = CHAINPOP_SOURCE_DATA_DIR;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "levels");
    std::filesystem::copy_file(source / "levels" / "Level_1.json", dir / "levels" / "Level_1.json");
    std::ofstream(dir / "levels" / "Level_2.json") << R"({"speed": "fast"})";
    engine::SettingsStore store = engine::SettingsStore::InMemory();
    engine::Engine e;
    CPlayerPrefs::Init(&store, 4242);
    std::vector<std::string> logged;
    const engine::LogSink previous = engine::SetLogSink([&](std::string_view line) { logged.emplace_back(line); });
    engine::SetLogToStderr(false);
    Localization::Load(source / Localization::FILE);
    scenes::RegisterScenes(e, dir);
    e.RegisterScene(scenes::kGame, "GameScene", [](engine::Engine&) {});
    e.DontDestroyOnLoad(Toast::Create(e).gameObject());
    LevelController::SetUnlockLevel(2);
    e.LoadScene(scenes::kMap);
    e.Step();
    const auto button = [&e](int level) {
        for (LevelButton* b : e.FindObjectsOfType<LevelButton>())
            if (b->level == level) return b;
        return static_cast<LevelButton*>(nullptr);
    };
    ASSERT_NE(button(2), nullptr);
    button(2)->OnClick();
    for (int i = 0; i < 60; ++i) e.Step();
    EXPECT_EQ(e.ActiveSceneIndex(), scenes::kMap);
    EXPECT_EQ(LevelController::GetCurrentLevel(), 1) << "the broken level is not stored as the one to play";
    const std::string file = (dir / "levels" / "Level_2.json").string();
    const std::string why = file + ": member 'speed' has value \"fast\", expected a number";
    EXPECT_EQ(RunState::unplayableLevel.get(), "level 2: " + why);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Level 2 cannot be played: " + why), logged.end());
    ASSERT_NE(Toast::instance, nullptr);
    EXPECT_TRUE(Toast::instance->isShowing);
    EXPECT_EQ(Toast::instance->messageTransform->GetComponent<engine::TextRenderer>()->text,
              "This level cannot be played: its level file is damaged.");

    button(1)->OnClick();
    for (int i = 0; i < 60; ++i) e.Step();
    EXPECT_EQ(e.ActiveSceneIndex(), scenes::kGame);
    EXPECT_EQ(LevelController::GetCurrentLevel(), 1);
    RunState::unplayableLevel = std::string();
    engine::SetLogToStderr(true);
    engine::SetLogSink(previous);
    std::filesystem::remove_all(dir);
}

}  // namespace

// Each world on the map opens with its banner in a gap of road before its first level, its number and name on
// it; a world not reached yet shows its banner greyed.
TEST_F(MapScene, EachWorldOpensWithItsBannerBeforeItsFirstLevel) {
    Open(11);
    const std::vector<LevelButton*> levels = Levels();
    auto bannerOf = [&](int number) { return e.Find("World" + std::to_string(number) + "Banner"); };
    auto text = [](engine::GameObject* banner, const char* child) {
        engine::GameObject* label = banner ? banner->FindChild(child) : nullptr;
        return label ? label->GetComponent<engine::TextRenderer>()->text : std::string("<none>");
    };
    engine::GameObject* grove = bannerOf(2);
    ASSERT_NE(grove, nullptr);
    EXPECT_EQ(text(grove, "Number"), "World 2");
    EXPECT_EQ(text(grove, "Name"), "Whispering Grove");
    ASSERT_NE(bannerOf(1), nullptr) << "the first world has its banner too";
    // The banner stands between levels 10 and 11, whose road is longer by the banner's gap.
    const float y10 = levels[9]->gameObject().localPosition.y, y11 = levels[10]->gameObject().localPosition.y;
    const float y9 = levels[8]->gameObject().localPosition.y;
    EXPECT_NEAR((y11 - y10) - (y10 - y9), scenes::WorldsOnMap::GAP / kUi, 1e-3f);
    EXPECT_GT(grove->localPosition.y, y10);
    EXPECT_LT(grove->localPosition.y, y11);
    // Reached and not reached yet.
    ASSERT_NE(bannerOf(3), nullptr);
    EXPECT_NE(grove->GetComponent<engine::SpriteRenderer>()->color, bannerOf(3)->GetComponent<engine::SpriteRenderer>()->color);
    Open(21);
    EXPECT_EQ(bannerOf(3)->GetComponent<engine::SpriteRenderer>()->color,
              engine::Color::Rgb(art::MapDecorationSetNamed("reef").banner));
}

// The ranges are the worlds file's: a content folder of seven levels in two worlds shows two banners, the
// second before level 3, and the second world's scenery along its stretch.
TEST_F(MapScene, TheBannersFollowTheRangesTheWorldsFileGives) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("map_worlds_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "levels");
    for (int level = 1; level <= 7; ++level)
        std::filesystem::copy_file(std::filesystem::path(CHAINPOP_SOURCE_DATA_DIR) / "levels" / "Level_1.json",
                                   dir / "levels" / ("Level_" + std::to_string(level) + ".json"));
    std::filesystem::copy_file(std::filesystem::path(CHAINPOP_SOURCE_DATA_DIR) / "settings.json", dir / "settings.json");
    std::ofstream(dir / "worlds.json") << R"({"worlds": [
        {"name": "Near", "first": 1, "last": 2, "backdrop": "dusk", "decorations": "meadow", "music": "Meadow"},
        {"name": "Far", "first": 3, "last": 30, "backdrop": "glacier", "decorations": "glacier", "music": "Frost"}]})";
    scenes::RegisterScenes(e, dir);
    Open(1);
    const std::vector<LevelButton*> levels = Levels();
    ASSERT_EQ(levels.size(), 7u);
    ASSERT_NE(e.Find("World1Banner"), nullptr);
    engine::GameObject* far = e.Find("World2Banner");
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(e.Find("World3Banner"), nullptr);
    EXPECT_GT(far->localPosition.y, levels[1]->gameObject().localPosition.y);
    EXPECT_LT(far->localPosition.y, levels[2]->gameObject().localPosition.y);
    int snowPines = 0;
    for (const engine::SpriteRenderer* s : e.FindObjectsOfType<engine::SpriteRenderer>())
        if (s->picture == Pic(art::MapDecorationName("SnowPine"))) {
            ++snowPines;
            EXPECT_GT(s->gameObject().Position().y, far->Position().y) << "a snowy pine below the far world's banner";
        }
    EXPECT_GT(snowPines, 0);
    std::filesystem::remove_all(dir);
}
