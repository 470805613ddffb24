// The worlds in the game: a campaign level shows its world's backdrop in place of its own and plays the
// world's music, a file played on its own keeps its look, and a world opens with its intro card on its first
// level, once.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "art/pictures.h"
#include "chain/level_file.h"
#include "engine/engine.h"
#include "engine/renderers.h"
#include "engine/settings_store.h"
#include "engine/ui.h"
#include "hazards/first_time_cards.h"
#include "match/level_start.h"
#include "match/level_tutorial.h"
#include "match/main_controller.h"
#include "progress/level_controller.h"
#include "progress/player_prefs.h"
#include "progress/pref_keys.h"
#include "scenes/game_scene.h"
#include "scenes/scenes.h"
#include "shell/localization.h"
#include "shell/music.h"

namespace {

const std::filesystem::path kData = CHAINPOP_SOURCE_DATA_DIR;

class Worlds : public ::testing::Test {
protected:
    void SetUp() override {
        CPlayerPrefs::Init(&store, 4242);
        // Seen marks are kept in the prefs, so this has to follow Init. With the hints and the
        // boosters card out of the way, neither can stand where a test looks for the world's card.
        for (int i = 0; i < LevelTutorial::HINT_COUNT; ++i) LevelTutorial::MarkSeen(static_cast<LevelTutorial::Hint>(i));
        FirstTimeCards::MarkSeen(FirstTimeCards::Card::Boosters);
        Localization::Load(kData / Localization::FILE);
        art::RegisterPictures(e.Pictures());
        scenes::RegisterScenes(e, kData);
    }
    // The switch is static and outlives the fixture; left on, it would bring cards into later
    // tests of the same process.
    void TearDown() override { FirstTimeCards::enabled = false; }

    // The level is chosen before the load, since the scene reads it while starting. The 0.05
    // seconds are 3 steps.
    void Open(int level) {
        LevelController::SetCurrentLevel(level);
        e.LoadScene(scenes::kGame);
        Run(0.05);
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) e.Step();
    }
    std::string Backdrop() {
        const engine::GameObject* quad = e.FindWithTag("Quad");
        if (!quad) return "<none>";
        const auto* sprite = quad->GetComponent<engine::SpriteRenderer>();
        return sprite && sprite->picture == e.Pictures().Find(art::BackdropPictureName("forest")) ? "forest" : "other";
    }
    // Empty both when the scene has no cards object and when no card is up.
    std::optional<FirstTimeCards::Card> Card() {
        const FirstTimeCards* cards = FirstTimeCards::Of(e);
        return cards ? cards->Showing() : std::nullopt;
    }
    std::string CardText(const char* name) {
        for (auto* t : e.FindObjectsOfType<engine::TextRenderer>())
            if (t->gameObject().name == name && t->gameObject().activeInHierarchy()) return t->text;
        return "<none>";
    }

    // Declared before the engine, so it is destroyed after it: the prefs work on this store by
    // address.
    engine::SettingsStore store = engine::SettingsStore::InMemory();
    engine::Engine e;
};

// Level 12's own file names the ocean; the worlds file puts it in the forest world, with the forest's track.
TEST_F(Worlds, ACampaignLevelShowsItsWorldsBackdropAndPlaysItsMusic) {
    // Makes sure the file still says ocean; if it said forest, the checks below would prove
    // nothing about the world.
    ASSERT_EQ(LevelFile::Load(LevelFile::PathFor(kData / "levels", 12)).attacks->quad, "ocean");
    Open(12);
    const MainController* match = Board::Of(e).Find<MainController>();
    ASSERT_NE(match, nullptr);
    ASSERT_NE(match->CurrentWorld(), nullptr);
    EXPECT_EQ(match->CurrentWorld()->name, "Whispering Grove");
    EXPECT_EQ(match->attacks.quad, "forest");
    EXPECT_EQ(Backdrop(), "forest");
    // The track starts only after a delay, so the run goes one second past it.
    Run(MainController::MUSIC_DELAY + 1.0);
    ASSERT_NE(Music::instance, nullptr);
    EXPECT_EQ(Music::instance->currentType, Music::Type::Grove);
}

TEST_F(Worlds, AFilePlayedOnItsOwnKeepsItsOwnLook) {
    // The same level 12 as above, but handed over with the load instead of chosen as the current
    // level: no world applies and the ocean stays.
    LevelStart start{12, LevelFile::Load(LevelFile::PathFor(kData / "levels", 12)).attacks, false};
    e.LoadScene(scenes::kGame, start);
    Run(0.05);
    ASSERT_NE(Board::Of(e).Find<MainController>(), nullptr);
    EXPECT_EQ(Board::Of(e).Find<MainController>()->CurrentWorld(), nullptr);
    EXPECT_EQ(Board::Of(e).Find<MainController>()->attacks.quad, "ocean");
}

TEST_F(Worlds, AWorldOpensWithItsCardOnItsFirstLevelOnce) {
    FirstTimeCards::enabled = true;
    // Level 12 lies in the same world and comes first on purpose: opening it must neither show the
    // card nor use it up for level 11.
    Open(12);
    Run(1.0);
    EXPECT_NE(Card(), FirstTimeCards::Card::World) << "level 12 is not where the world opens";
    Open(11);
    Run(1.0);
    ASSERT_EQ(Card(), FirstTimeCards::Card::World);
    EXPECT_EQ(CardText("Title"), "Whispering Grove");
    EXPECT_EQ(CardText("WorldNumber"), "World 2");
    // The line stops in mid-sentence because the text is broken over several lines, so new wording
    // or another line width changes it.
    EXPECT_EQ(CardText("Line1"), "Black balls and a cannon in");
    // Ok stores the mark under this world's own key, so the next world's card is still to come.
    FirstTimeCards::Of(e)->Ok();
    EXPECT_TRUE(CPlayerPrefs::GetBool(StoredKeys::CardSeen("World2")));
    EXPECT_FALSE(CPlayerPrefs::GetBool(StoredKeys::CardSeen("World3")));
    Open(11);
    Run(1.0);
    EXPECT_NE(Card(), FirstTimeCards::Card::World) << "shown a second time";
}

}  // namespace
