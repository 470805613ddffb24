// Two processes on one settings file, as two windows of the game or two jobs on one data folder would be: each
// plays the level it chose, every key each of them wrote is there afterwards, a counter both of them raise
// counts every raise, and neither logs a thing.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "progress/currency_controller.h"
#include "progress/cutils.h"
#include "progress/level_controller.h"
#include "progress/player_prefs.h"
#include "progress/utils.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSalt = 443543210;
constexpr int kRounds = 12;
constexpr int kSteps = 40;
constexpr int kLevels[2] = {2, 10};

// What one process does: it chooses its level, then plays it again and again, raising the counters both
// processes share, and now and then spends or earns rubies (each of which flushes) and chooses its level
// again. Exit code 0 when the run logged nothing, else 1 (the lines go to stderr for the test's output).
int PlayOneProcess(const fs::path& file, int which, int startFd) {
    engine::Engine e;
    int logged = 0;
    engine::SetLogSink([&logged](std::string_view) { ++logged; });
    engine::SettingsStore store(file);
    CPlayerPrefs::Init(&store, kSalt);
    char go = 0;
    if (read(startFd, &go, 1) != 1) return 2;
    const int level = kLevels[which];
    for (int i = 0; i < kSteps; ++i) {
        if (i % 10 == 0) LevelController::SetCurrentLevel(level);
        const int playing = LevelController::GetCurrentLevel();
        Utils::IncreaseNumAttempts(playing);
        Utils::ShowTip(playing);
        LevelController::SetNumStar(playing, 1 + i % 3);
        Utils::ChangeBoosterNumber(0, 1);
        CUtils::IncreaseNumofEnterScene("GameScene");
        CPlayerPrefs::SetInt("step_" + std::to_string(which) + "_" + std::to_string(i), i);
        if (i % 8 == 0) CurrencyController::CreditBalance(3);
        if (i % 8 == 4 && !CurrencyController::DebitBalance(1)) return 3;
    }
    CPlayerPrefs::Save();
    CPlayerPrefs::Init(nullptr, 0);
    return logged == 0 ? 0 : 1;
}

class SharedStore : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "shared_store_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Both processes open the file, then start together; the exit codes of both.
    std::pair<int, int> RunTwo(const fs::path& file) {
        int start[2];
        if (pipe(start) != 0) return {-1, -1};
        pid_t pids[2];
        for (int which = 0; which < 2; ++which) {
            pids[which] = fork();
            if (pids[which] == 0) {
                close(start[1]);
                std::_Exit(PlayOneProcess(file, which, start[0]));
            }
        }
        close(start[0]);
        const char go[2] = {1, 1};
        [[maybe_unused]] ssize_t written = write(start[1], go, 2);
        close(start[1]);
        int codes[2] = {-1, -1};
        for (int which = 0; which < 2; ++which) {
            int status = 0;
            if (waitpid(pids[which], &status, 0) == pids[which] && WIFEXITED(status)) codes[which] = WEXITSTATUS(status);
        }
        return {codes[0], codes[1]};
    }

    fs::path dir;
};

}  // namespace

TEST_F(SharedStore, TwoProcessesOnOneFileLoseNothing) {
    std::vector<std::string> problems;
    int lostRounds = 0;
    for (int round = 0; round < kRounds && lostRounds < 3; ++round) {
        const fs::path file = dir / ("round" + std::to_string(round)) / "progress.sqlite";
        {
            engine::SettingsStore store(file);  // a store an earlier run made
            store.SetInt("from_an_earlier_run", 36);
        }
        auto [first, second] = RunTwo(file);
        ASSERT_EQ(first, 0) << "round " << round << ": 1 = it logged, 2 = no start, 3 = a debit was refused";
        ASSERT_EQ(second, 0) << "round " << round;

        engine::Engine e;
        engine::SettingsStore store(file);
        CPlayerPrefs::Init(&store, kSalt);
        const size_t before = problems.size();
        auto check = [&](bool good, const std::string& what) {
            if (!good) problems.push_back("round " + std::to_string(round) + ": " + what);
        };
        for (int which = 0; which < 2; ++which) {
            const std::string level = std::to_string(kLevels[which]);
            const int attempts = Utils::GetNumAttempts(kLevels[which]);
            check(attempts == kSteps, "level " + level + " attempts " + std::to_string(attempts));
            check(Utils::IsTipShown(kLevels[which]), "level " + level + " tip not shown");
            const int stars = LevelController::GetNumStar(kLevels[which], 0);
            check(stars == 3, "level " + level + " stars " + std::to_string(stars));
            for (int i = 0; i < kSteps; ++i) {
                const std::string key = "step_" + std::to_string(which) + "_" + std::to_string(i);
                check(CPlayerPrefs::GetInt(key, -1) == i, key + " lost");
            }
        }
        const int boosters = Utils::GetBoosterNumber(0);
        check(boosters == Utils::DEFAULT_BOOSTER_NUMBER + 2 * kSteps, "boosters " + std::to_string(boosters));
        const int entries = CUtils::GetNumofEnterScene("GameScene");
        check(entries == 2 * kSteps, "scene entries " + std::to_string(entries));
        // Each process earns 3 rubies five times and spends 1 five times.
        const int balance = CurrencyController::GetBalance();
        check(balance == CurrencyController::DEFAULT_CURRENCY + 2 * 5 * (3 - 1), "balance " + std::to_string(balance));
        check(store.GetInt("from_an_earlier_run") == 36, "the earlier run's key lost");
        CPlayerPrefs::Init(nullptr, 0);
        if (problems.size() != before) ++lostRounds;
    }
    std::string shown;
    for (size_t i = 0; i < problems.size() && i < 12; ++i) shown += problems[i] + "\n";
    EXPECT_EQ(lostRounds, 0) << shown;
}
