// The game scene as it opens on a level: its objects, a few seconds of play, and how it shows the end.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "art/pictures.h"
#include "chain/board.h"
#include "chain/mono_utils.h"
#include "chain/sphere.h"
#include "chain/template_names.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/settings_store.h"
#include "engine/templates.h"
#include "engine/ui.h"
#include "match/c_progress.h"
#include "match/combo_controller.h"
#include "match/compliment.h"
#include "match/item.h"
#include "match/item_drops.h"
#include "match/main_controller.h"
#include "match/score_number.h"
#include "progress/level_controller.h"
#include "shell/dialog_overlay.h"
#include "progress/player_prefs.h"
#include "progress/utils.h"
#include "scenes/booster_templates.h"
#include "scenes/game_scene.h"
#include "scenes/scenes.h"
#include "shell/complete_dialog.h"
#include "scenes/shop_templates.h"
#include "shell/dialog_controller.h"
#include "shooter/ball_shooter.h"
#include "shooter/footer_booster.h"

namespace {

// Every test gets its own in-memory store and engine, so progress and settings from one test
// cannot reach the next. Time moves only when a helper or the test calls Step.
class GameScene : public ::testing::Test {
protected:
    void SetUp() override {
        CPlayerPrefs::Init(&store, 4242);
        art::RegisterPictures(e.Pictures());
    }
    // The current level has to be set before the scene is built, since the builder is given only
    // the engine and the content folder. It calls the builder directly, so no scene registration
    // is needed.
    void Open(int level, const std::filesystem::path& content = CHAINPOP_SOURCE_DATA_DIR) {
        LevelController::SetCurrentLevel(level);
        scenes::BuildGameScene(e, content);
        e.Step();
        e.Step();
    }
    void Run(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest whole step: 0.3 seconds gives 18 steps,
        // even if the product lands just under 18.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) e.Step();
    }
    // Each call takes one step, so a press and a release made with two calls fall in separate
    // steps. Only the world position is filled in; the canvas position keeps its default.
    void SetPointer(bool down, glm::vec2 at) {
        engine::RawInput raw;
        raw.pointerDown = down;
        raw.pointerWorld = at;
        e.SetRawInput(raw);
        e.Step();
    }
    void PressBack() {
        engine::RawInput raw;
        raw.backPresses = 1;
        e.SetRawInput(raw);
        e.Step();
        // The input is cleared after its step, so that the steps that follow do not carry the same
        // back press again.
        e.SetRawInput({});
    }
    // A press and a release on the button scripted input names `tapName`.
    void Tap(const std::string& tapName) {
        // The first button with the name takes the tap. The loop returns straight after the
        // release and does not touch the list again, because the tap may have changed the scene's
        // objects.
        for (auto* b : e.FindObjectsOfType<engine::Button>()) {
            if (b->tapName != tapName) continue;
            const glm::vec2 at{b->gameObject().Position().x, b->gameObject().Position().y};
            SetPointer(true, at);
            SetPointer(false, at);
            return;
        }
        ADD_FAILURE() << "no button " << tapName;
    }
    // Where every ball but the tracer is (the tracer runs on through a pause).
    std::vector<glm::vec3> BallPlaces() {
        // Callers compare two of these lists exactly, so a single ball that moved, appeared or
        // left makes them differ.
        std::vector<glm::vec3> places;
        for (Sphere* s : e.FindObjectsOfType<Sphere>())
            if (s->type != Sphere::Type::Trace) places.push_back(s->gameObject().Position());
        return places;
    }
    std::string Text(const char* object) {
        engine::GameObject* o = nullptr;
        for (auto* t : e.FindObjectsOfType<engine::TextRenderer>())
            if (t->gameObject().name == object) o = &t->gameObject();
        return o ? o->GetComponent<engine::TextRenderer>()->text : "<none>";
    }

    // Declared before the engine, so it is destroyed after it: the preferences hold this store's
    // address and it must outlive the scene's objects.
    engine::SettingsStore store = engine::SettingsStore::InMemory();
    engine::Engine e;
};

}  // namespace

TEST_F(GameScene, OpensOnTheCurrentLevelWithItsBoardCannonAndScoreBar) {
    Open(1);
    MainController* match = Board::Of(e).Find<MainController>();
    ASSERT_NE(match, nullptr);
    EXPECT_TRUE(match->loadError.empty()) << match->loadError;
    EXPECT_EQ(match->level, 1);
    EXPECT_EQ(match->numPaths, 1);
    EXPECT_NE(e.Find("Quad"), nullptr) << "the level's backdrop";
    EXPECT_NE(e.Find("Paths"), nullptr);
    ASSERT_NE(e.FindWithTag("Cannon"), nullptr);
    EXPECT_EQ(e.FindWithTag("Cannon")->Position(), glm::vec3(0.0f, -4.8f, 0.0f));
    ASSERT_NE(Board::Of(e).Find<BallShooter>(), nullptr);
    ASSERT_NE(Board::Of(e).Find<ScoreNumber>(), nullptr);
    EXPECT_EQ(Text("ScoreNumber"), "0");
    ASSERT_TRUE(match->progress);
    EXPECT_FLOAT_EQ(match->progress->maxProgress, 44900.0f);
    EXPECT_EQ(match->progress->stars.size(), 3u);
    // The combo's sparks and the score display must agree on one object, so the pointers
    // themselves are compared.
    EXPECT_EQ(match->combo->scoreMoveTarget.get(), &Board::Of(e).Find<ScoreNumber>()->gameObject());

    Run(8);
    EXPECT_FALSE(e.FindObjectsOfType<Sphere>().empty()) << "the first wave rolls in";
    EXPECT_EQ(match->status, MainController::Status::Playing);
}

// Takes the route through scene registration and LoadScene, where the other tests build the scene
// directly.
TEST_F(GameScene, IsSceneTwoAndFindsItsContentBesideTheProgram) {
    LevelController::SetCurrentLevel(2);
    scenes::RegisterScenes(e, CHAINPOP_SOURCE_DATA_DIR);
    e.LoadScene(scenes::kGame);
    e.Step();
    ASSERT_NE(Board::Of(e).Find<MainController>(), nullptr);
    EXPECT_TRUE(Board::Of(e).Find<MainController>()->loadError.empty()) << Board::Of(e).Find<MainController>()->loadError;
    EXPECT_EQ(Board::Of(e).Find<MainController>()->numPaths, 1);
}

TEST_F(GameScene, TheComplimentBannerShowsItsWordForAWhile) {
    Open(1);
    Compliment* banner = Board::Of(e).Find<MainController>()->combo->compliment.get();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->sRenderer->enabled());
    banner->DoTask(Compliment::Type::Welldone);
    // The banner is looked at twice: 0.3 seconds after the call it is up with its picture, and at
    // 1.5 seconds in all it is hidden again.
    Run(0.3);
    EXPECT_TRUE(banner->sRenderer->enabled());
    EXPECT_EQ(banner->sRenderer->picture, e.Pictures().Find(art::ComplimentPictureName("Welldone")));
    Run(1.2);
    EXPECT_FALSE(banner->sRenderer->enabled());
}

TEST_F(GameScene, AnEndedLevelOpensTheCompleteDialogOnItsPanelWithTheScoreCountedUp) {
    // The loss is played first and the win second on the same engine, so the second Open also has
    // to work after a level that has ended.
    for (bool win : {false, true}) {
        SCOPED_TRACE(win);
        Open(1);
        // The first star needs 0.3 of 44900, which is 13470, and the second 26940, so 14000 gives
        // exactly one star. The loss is expected to report that star too.
        Board::Of(e).Find<ScoreNumber>()->AddScore(14000);  // one star of 44900
        if (win) {
            // The win is declared by hand, with the flag set before OnComplete is called, so no
            // chain has to be cleared.
            Board::Of(e).Find<MainController>()->isWin = true;
            Board::Of(e).Find<MainController>()->OnComplete();
        } else {
            // The fifth fallen ball offers a continue; giving it up ends the level.
            for (int i = 0; i < 5; ++i) Board::Of(e).Find<MainController>()->IncreaseFallingHole();
            e.Step();
            // Stops here if the offer did not open, since the tap on "no" would have no button to
            // find.
            ASSERT_TRUE(DialogController::instance->IsDialogShowing(VideoBack::DIALOG_TYPE));
            Run(0.5);
            Tap("no");
            Run(0.3);  // the offer hides
        }
        e.Step();
        ASSERT_NE(DialogController::instance, nullptr);
        // The cast gives null when some other dialog is current, for instance the continue offer
        // still on top, and the ASSERT below then ends the test.
        auto* dialog = dynamic_cast<CompleteDialog*>(DialogController::instance->Current());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->isWin, win);
        EXPECT_EQ(dialog->numStars, 1);
        EXPECT_EQ(Text("Title"), "Level 1");
        Board::Of(e).Find<ScoreNumber>()->AddScore(500);  // a spark landing after the end
        EXPECT_EQ(Board::Of(e).Find<ScoreNumber>()->Number(), 14000) << "an ended level's score is final";
        // Leaves time for the score to count up. The text must then read 14000 and not 14500, as
        // the late 500 points were refused.
        Run(2.5);
        EXPECT_EQ(dialog->complete->activeSelf(), win);
        EXPECT_EQ(dialog->fail->activeSelf(), !win);
        EXPECT_EQ(dialog->scoreText->text, "14000");
        EXPECT_EQ(e.Find("next") != nullptr, win) << "next level only after a win";
    }
}

// A dialog that pops up by itself (here the level's end) takes no press for its first moment, so a tap meant
// for the field cannot answer it by chance; then its buttons work.
TEST_F(GameScene, ADialogTakesNoPressInItsFirstMoment) {
    Open(1);
    Run(4.0);
    Board::Of(e).Find<MainController>()->isWin = true;
    Board::Of(e).Find<MainController>()->OnComplete();
    e.Step();
    // A dialog is already open here, so null means that its button does not accept a tap yet, not
    // that the level is still running.
    EXPECT_EQ(engine::TappableButton(e, "next"), nullptr);
    // The extra 0.05 seconds is three steps, enough to be past the guard and not exactly on its
    // edge.
    Run(DialogOverlay::PRESS_GUARD_SECONDS + 0.05);
    EXPECT_NE(engine::TappableButton(e, "next"), nullptr);
}

TEST_F(GameScene, AMissingLevelRecordIsShownInsteadOfABoard) {
    // No record exists for this number. The opening must still succeed and leave a readable
    // message naming the file, with no cannon built.
    Open(999);
    EXPECT_EQ(Text("Title"), "Level 999 cannot be played");
    EXPECT_NE(Text("Detail").find("Level_999.json"), std::string::npos) << Text("Detail");
    EXPECT_EQ(e.FindWithTag("Cannon"), nullptr);
}

TEST_F(GameScene, ThePauseButtonOpensThePauseDialogWhichFreezesTheBoardAndTakesEveryPress) {
    Open(1);
    Run(6);
    const engine::GameObject* button = e.Find("pause");
    ASSERT_NE(button, nullptr);
    // The press goes through the pointer at the button's real place, so this also covers the hit
    // test and not just the click handler.
    const glm::vec2 at{button->Position().x, button->Position().y};
    SetPointer(true, at);
    SetPointer(false, at);
    ASSERT_NE(DialogController::instance, nullptr);
    EXPECT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Pause));
    Run(0.6);
    EXPECT_TRUE(Board::Of(e).gameState.pauseGame);

    const std::vector<glm::vec3> before = BallPlaces();
    ASSERT_FALSE(before.empty());
    // The time of the last shot shows whether anything was fired: if it is unchanged after the
    // press, the field never got it.
    const float lastShot = Board::Of(e).Find<MainController>()->LastShootTime();
    // Held on the field beside the panel, where only the dimming covers it: no shot.
    SetPointer(true, {-3.2f, -4.0f});
    // The press is held for sixty steps, so a shot fired late by a held pointer would show as
    // well.
    Run(1);
    SetPointer(false, {-3.2f, -4.0f});
    EXPECT_EQ(BallPlaces(), before);
    EXPECT_EQ(Board::Of(e).Find<MainController>()->LastShootTime(), lastShot);

    PressBack();  // closes the dialog; the chains roll on
    // The flag drops in the same step as the back press, while the dialog itself is given another
    // half second to disappear.
    EXPECT_FALSE(Board::Of(e).gameState.pauseGame);
    Run(0.5);
    EXPECT_FALSE(DialogController::instance->IsDialogShowing());
    EXPECT_NE(BallPlaces(), before);
    PressBack();  // with no dialog open the match controller's pause answers
    EXPECT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Pause));
}

// Switching away from the window during play opens the pause dialog; coming back leaves it open.
TEST_F(GameScene, LosingTheFocusDuringPlayOpensThePauseDialogOnce) {
    Open(1);
    Run(6);
    e.NotifyApplicationPause(true);
    // The notice is given outside a step, so one step is run before the dialog is looked for.
    e.Step();
    ASSERT_NE(DialogController::instance, nullptr);
    EXPECT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Pause));
    Run(0.6);
    EXPECT_TRUE(Board::Of(e).gameState.pauseGame);
    const std::vector<glm::vec3> before = BallPlaces();
    e.NotifyApplicationPause(false);
    e.NotifyApplicationPause(true);  // away again with the dialog up: nothing new opens
    Run(1);
    EXPECT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Pause));
    EXPECT_EQ(BallPlaces(), before);
    // One back press has to leave no dialog at all, which also shows that the second loss of focus
    // did not stack another one behind the first.
    PressBack();
    Run(0.5);
    EXPECT_FALSE(DialogController::instance->IsDialogShowing());
}

TEST_F(GameScene, TheFooterHasTheFiveBoosterButtonsEachTappedByItsName) {
    Open(1);
    Run(1.5);  // the queue fills
    std::map<std::string, engine::Button*> buttons;
    for (engine::Button* b : e.FindObjectsOfType<engine::Button>())
        if (b->tapName.rfind("booster-", 0) == 0) buttons[b->tapName] = b;
    // The map is keyed by tap name, so two buttons sharing a name would count once and the size
    // would fall short of five.
    ASSERT_EQ(buttons.size(), 5u);
    for (int id = 0; id < 5; ++id) {
        // Indexing the map with an absent name inserts a null pointer, which the next line catches
        // before it is used.
        engine::Button* b = buttons[scenes::BoosterTapName(id)];
        ASSERT_NE(b, nullptr) << id;
        auto* booster = b->GetComponent<FooterBooster>();
        ASSERT_NE(booster, nullptr);
        EXPECT_EQ(booster->boosterID, id);
        EXPECT_EQ(booster->CountKey(), id);
    }
    EXPECT_EQ(Text("Number"), "2");
    // Clicks the button directly, without the pointer. Using one bomb must put it in the cannon's
    // first place and take the stored count from 2 to 1.
    buttons["booster-1"]->Click();
    e.Step();
    e.Step();
    EXPECT_EQ(Board::Of(e).Find<BallShooter>()->BallAt(0)->type, Sphere::Type::Bomb);
    EXPECT_EQ(Utils::GetBoosterNumber(1), 1);
    // Reads the number under this very button. Text("Number") would return the last object of that
    // name, which may belong to another booster.
    engine::TextRenderer* bombCount = buttons["booster-1"]->gameObject().FindChild("Count")->FindChild("Number")
                                          ->GetComponent<engine::TextRenderer>();
    EXPECT_EQ(bombCount->text, "1");
}

TEST_F(GameScene, TheItemsAreTemplatesByNameAndTheNearHoleDropPushesTheChainsBack) {
    Open(1);
    for (int k = 0; k < Item::KIND_COUNT; ++k) {
        const std::string_view name = Item::TEMPLATE_NAMES[static_cast<size_t>(k)];
        SCOPED_TRACE(name);
        engine::GameObject& item = engine::Templates().Get(name).Make(e);
        ASSERT_NE(item.GetComponent<Item>(), nullptr);
        EXPECT_EQ(item.GetComponent<Item>()->kind, static_cast<Item::Kind>(k)) << "the kind its name says";
        EXPECT_EQ(item.tag, "Item");
        // Each item is removed before the next is made, so the checks see one at a time and none
        // is left on the field.
        e.Destroy(item);
    }
    for (std::string_view name : {templates::kRainBomb, templates::kCoinSpark})
        EXPECT_NE(engine::Templates().Find(name), nullptr) << name;
    // The index picks the drop used near the hole, and the component check ties it to the item
    // that pushes the chains back.
    engine::GameObject& nearHole = engine::Templates().Get(ItemDrops::ITEMS[ItemDrops::NEAR_HOLE_ITEM]).Make(e);
    EXPECT_NE(nearHole.GetComponent<ItemBackward>(), nullptr);
    ASSERT_NE(MonoUtils::instance, nullptr);
    EXPECT_EQ(MonoUtils::instance->coinMoveTarget.get(),
              Board::Of(e).Find<MainController>()->GetComponent<ComboController>()->scoreMoveTarget.get())
        << "coins fly to the score";
    ASSERT_NE(Board::Of(e).Find<MainController>()->drops, nullptr);
}

// The three stars light at 0.3, 0.6 and 0.9 of the level's score target (44900 on level 1), not a point
// earlier, and the full bar is the last star's target: as each star lights, the fill's right end is at its mark.
TEST_F(GameScene, EachStarLightsAtItsShareOfTheTargetWithTheFillAtItsMark) {
    Open(1);
    CProgress& bar = *Board::Of(e).Find<MainController>()->progress;
    ASSERT_FLOAT_EQ(bar.maxProgress, 44900.0f);
    ASSERT_EQ(bar.stars.size(), 3u);
    engine::GameObject& fill = bar.rectransform->gameObject();
    // These are 0.3, 0.6 and 0.9 of 44900, written as whole numbers so that one point less can be
    // tested exactly.
    const int targets[] = {13470, 26940, 40410};
    int given = 0;
    for (int star = 0; star < 3; ++star) {
        SCOPED_TRACE(star + 1);
        // AddScore adds to the total, so what was already given is taken off. For the second star,
        // 26940 - 1 - 13470 = 13469 points bring the total to 26939, one short.
        Board::Of(e).Find<ScoreNumber>()->AddScore(targets[star] - 1 - given);
        EXPECT_EQ(bar.GetReachedTarget(), star) << "one point short";
        Board::Of(e).Find<ScoreNumber>()->AddScore(1);
        given = targets[star];
        ASSERT_EQ(bar.GetReachedTarget(), star + 1);
        EXPECT_TRUE(bar.stars[static_cast<size_t>(star)]->activeSelf());
        // The fill's position is its centre, so half its width is added to get the right end.
        const float fillEnd = fill.Position().x + bar.rectransform->size.x / 2;
        const engine::GameObject* mark = bar.stars[static_cast<size_t>(star)]->parent();
        ASSERT_NE(mark, nullptr);
        EXPECT_NEAR(fillEnd, mark->Position().x, 0.01f);
    }
    // The score stands at 40410 here, not 44900, so the bar is full at nine tenths of the level's
    // target.
    EXPECT_FLOAT_EQ(bar.rectransform->size.x, bar.maxWidth) << "the last star fills the bar";
}
