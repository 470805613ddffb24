// The stored progress format is frozen: tests/fixtures/store/progress.sqlite, written once by an earlier build
// and never rewritten, must read back value for value in every later build. Every key is named here as it is
// stored and every value written out, so a key renamed in the code, a changed value text, cipher or salt, or a
// plain value moved behind the encryption fails here rather than silently resetting every player's progress.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "progress/aim_guide_setting.h"
#include "progress/currency_controller.h"
#include "progress/cutils.h"
#include "progress/level_controller.h"
#include "progress/player_prefs.h"
#include "progress/pref_keys.h"
#include "progress/prefs_salt.h"
#include "progress/utils.h"

namespace fs = std::filesystem;

namespace {

class StoredFormat : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "stored_format_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // A copy: opening the store adds its journal beside the file, which must not happen in the sources.
        fs::copy_file(fs::path(CHAINPOP_TEST_FIXTURES) / "store" / "progress.sqlite", dir / "progress.sqlite");
        previousSink = engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
        engine::SetLogToStderr(false);
        store = std::make_unique<engine::SettingsStore>(dir / "progress.sqlite");
        ASSERT_EQ(store->File(), dir / "progress.sqlite");
        // The shipped salt: a salt changed in the build's settings makes every stored value unreadable.
        CPlayerPrefs::Init(store.get(), LoadPrefsSalt(fs::path(CHAINPOP_SOURCE_DATA_DIR) / "settings.json"));
        CPlayerPrefs::useRijndael(true);
    }
    void TearDown() override {
        CPlayerPrefs::Init(nullptr, 0);
        store.reset();
        engine::SetLogSink(previousSink);
        engine::SetLogToStderr(true);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    int KeysInFile() const {
        sqlite3* db = nullptr;
        int count = -1;
        if (sqlite3_open_v2((dir / "progress.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT count(*) FROM settings", -1, &stmt, nullptr) == SQLITE_OK &&
                sqlite3_step(stmt) == SQLITE_ROW)
                count = sqlite3_column_int(stmt, 0);
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return count;
    }

    fs::path dir;
    engine::Engine e;
    std::unique_ptr<engine::SettingsStore> store;
    std::vector<std::string> logged;
    engine::LogSink previousSink;
};

// How a value is kept: encrypted text (its decrypted text given), a plain double, a plain int, plain text.
struct Encrypted {
    std::string text;
};
struct PlainDouble {
    double value;
};
struct PlainInt {
    int value;
};
struct PlainText {
    std::string text;
};
struct StoredValue {
    const char* key;
    std::variant<Encrypted, PlainDouble, PlainInt, PlainText> value;
};

const std::vector<StoredValue>& EveryStoredValue() {
    static const std::vector<StoredValue> values = {
        {"current_level", Encrypted{"7"}},
        {"unlocked_level", Encrypted{"12"}},
        {"num_star_level_1", Encrypted{"3"}},
        {"num_star_level_2", Encrypted{"1"}},
        {"num_star_level_11", Encrypted{"2"}},
        {"num_attempt_level_1", Encrypted{"4"}},
        {"num_attempt_level_11", Encrypted{"1"}},
        {"show_tip_level_2", Encrypted{"1"}},
        {"show_tip_level_11", Encrypted{"1"}},
        {"coins", Encrypted{"1234"}},
        {"booster_0_number", Encrypted{"5"}},
        {"booster_4_number", Encrypted{"0"}},
        {"booster_7_number", Encrypted{"17"}},
        {"booster_hint_shown", Encrypted{"1"}},
        {"ask_rate_time", PlainDouble{1723456789.25}},
        {"rewarded_video_time", PlainDouble{1723450000.5}},
        {"rate_game", Encrypted{"1"}},
        {"remove_ads", Encrypted{"1"}},
        {"buy_item", Encrypted{"1"}},
        {"numof_enter_scene_HomeScene", Encrypted{"9"}},
        {"numof_enter_scene_MapScene", Encrypted{"4"}},
        {"aim_guide", Encrypted{"0"}},
        {"music_enabled", Encrypted{"0"}},
        {"sound_enabled", Encrypted{"1"}},
        {"music_volume", Encrypted{"0.35"}},
        {"sound_volume", Encrypted{"0.8"}},
        {"levelCanon", Encrypted{"1"}},
        {"tutorial_hint_0_seen", Encrypted{"1"}},
        {"tutorial_hint_2_seen", Encrypted{"1"}},
        {"is_guide_TipSkipBall_done", Encrypted{"1"}},
        {"android_version", Encrypted{"1.0.0"}},
        {"ios_version", Encrypted{"1.0"}},
        {"wp_version", Encrypted{"1.0.0.0"}},
        {"Noads_active", PlainInt{5}},
        {"videoclick", PlainInt{3}},
        {"game_config_1.0", PlainText{R"({"adPeriod":90,"rewardedVideoPeriod":45,"rewardedVideoAmount":20})"}},
    };
    return values;
}

}  // namespace

TEST_F(StoredFormat, EveryKeyReadsBackByItsStoredName) {
    EXPECT_EQ(KeysInFile(), static_cast<int>(EveryStoredValue().size())) << "the table names every stored key";
    for (const StoredValue& stored : EveryStoredValue()) {
        SCOPED_TRACE(stored.key);
        if (auto* encrypted = std::get_if<Encrypted>(&stored.value)) {
            EXPECT_EQ(CPlayerPrefs::decrypt(stored.key).value_or("<unreadable>"), encrypted->text);
        } else if (auto* plainDouble = std::get_if<PlainDouble>(&stored.value)) {
            EXPECT_EQ(CPlayerPrefs::GetDouble(stored.key, -1), plainDouble->value);
        } else if (auto* plainInt = std::get_if<PlainInt>(&stored.value)) {
            EXPECT_EQ(store->GetInt(stored.key, -1), plainInt->value);
        } else {
            EXPECT_EQ(store->GetString(stored.key, "<absent>"), std::get<PlainText>(stored.value).text);
        }
    }
    // The typed readers of the encoding: numbers, flags and texts as the facades parse them.
    EXPECT_EQ(CPlayerPrefs::GetInt("coins", -1), 1234);
    EXPECT_EQ(CPlayerPrefs::GetInt("booster_4_number", -1), 0);
    EXPECT_TRUE(CPlayerPrefs::GetBool("rate_game", false));
    EXPECT_FALSE(CPlayerPrefs::GetBool("music_enabled", true));
    EXPECT_EQ(CPlayerPrefs::GetFloat("music_volume", -1), 0.35f);
    EXPECT_EQ(CPlayerPrefs::GetFloat("sound_volume", -1), 0.8f);
    EXPECT_EQ(CPlayerPrefs::GetString("wp_version", "<absent>"), "1.0.0.0");
    EXPECT_TRUE(logged.empty()) << logged.front();
}

// The game's own readers find every value under the name they use today.
TEST_F(StoredFormat, TheGamesReadersFindEveryValue) {
    EXPECT_EQ(LevelController::GetCurrentLevel(), 7);
    EXPECT_EQ(LevelController::GetUnlockLevel(), 12);
    EXPECT_EQ(LevelController::GetNumStar(1, 0), 3);
    EXPECT_EQ(LevelController::GetNumStar(2, 0), 1);
    EXPECT_EQ(LevelController::GetNumStar(11, 0), 2);
    EXPECT_EQ(LevelController::GetNumStar(3, -1), -1) << "a level without a record";
    EXPECT_EQ(Utils::GetNumAttempts(1), 4);
    EXPECT_EQ(Utils::GetNumAttempts(11), 1);
    EXPECT_TRUE(Utils::IsTipShown(2));
    EXPECT_TRUE(Utils::IsTipShown(11));
    EXPECT_FALSE(Utils::IsTipShown(1));
    EXPECT_EQ(CurrencyController::GetBalance(), 1234);
    EXPECT_EQ(Utils::GetBoosterNumber(0), 5);
    EXPECT_EQ(Utils::GetBoosterNumber(4), 0);
    EXPECT_EQ(Utils::GetBoosterNumber(7), 17);
    EXPECT_EQ(Utils::GetBoosterNumber(1), 2) << "a booster never bought";
    EXPECT_TRUE(Utils::IsBoosterHintShown());
    EXPECT_EQ(Utils::GetAskRateTime(), 1723456789.25);
    EXPECT_EQ(CUtils::GetActionTime("rewarded_video"), 1723450000.5);
    EXPECT_TRUE(CUtils::IsGameRated());
    EXPECT_TRUE(CUtils::IsAdsRemoved());
    EXPECT_TRUE(CUtils::IsBuyItem());
    EXPECT_EQ(CUtils::GetNumofEnterScene("HomeScene"), 9);
    EXPECT_EQ(CUtils::GetNumofEnterScene("MapScene"), 4);
    EXPECT_FALSE(AimGuideSetting::IsOn());
    // Keys whose readers live in the shell, the match, the shooter and the shop, by the names they use.
    EXPECT_EQ(CPlayerPrefs::GetFloat(StoredKeys::MUSIC_VOLUME, -1), 0.35f);
    EXPECT_EQ(CPlayerPrefs::GetFloat(StoredKeys::SOUND_VOLUME, -1), 0.8f);
    EXPECT_EQ(CPlayerPrefs::GetInt(StoredKeys::LEVEL_CANON, -1), 1);
    EXPECT_TRUE(CPlayerPrefs::GetBool(StoredKeys::TutorialHintSeen(0), false));
    EXPECT_FALSE(CPlayerPrefs::GetBool(StoredKeys::TutorialHintSeen(1), false));
    EXPECT_TRUE(CPlayerPrefs::GetBool(StoredKeys::TutorialHintSeen(2), false));
    EXPECT_EQ(CPlayerPrefs::GetString(StoredKeys::ANDROID_VERSION), "1.0.0");
    EXPECT_EQ(CPlayerPrefs::GetString(StoredKeys::IOS_VERSION), "1.0");
    EXPECT_EQ(CPlayerPrefs::GetString(StoredKeys::WP_VERSION), "1.0.0.0");
    EXPECT_EQ(store->GetInt(StoredKeys::NOADS_ACTIVE, -1), 5);
    EXPECT_EQ(StoredKeys::NOADS_ON, 5) << "the stored value that switches interstitials off";
    EXPECT_EQ(store->GetInt(StoredKeys::VIDEOCLICK, -1), 3);
    EXPECT_EQ(StoredKeys::VIDEOCLICK_CONTINUE, 3) << "the stored value that makes a video continue the level";
    EXPECT_TRUE(logged.empty()) << logged.front();
}

// A later build keeps writing the old file: a change lands beside the old values and reads back.
TEST_F(StoredFormat, ALaterBuildWritesIntoTheOldStore) {
    LevelController::SetNumStar(2, 3);
    Utils::ChangeBoosterNumber(7, -2);
    CurrencyController::CreditBalance(6);
    store.reset();
    store = std::make_unique<engine::SettingsStore>(dir / "progress.sqlite");
    CPlayerPrefs::Init(store.get(), LoadPrefsSalt(fs::path(CHAINPOP_SOURCE_DATA_DIR) / "settings.json"));
    EXPECT_EQ(LevelController::GetNumStar(2, 0), 3);
    EXPECT_EQ(LevelController::GetNumStar(11, 0), 2);
    EXPECT_EQ(Utils::GetBoosterNumber(7), 15);
    EXPECT_EQ(CurrencyController::GetBalance(), 1240);
    EXPECT_TRUE(logged.empty()) << logged.front();
}
