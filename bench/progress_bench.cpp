// Cost of the stored progress values on a real settings file: an encrypted read and write (cipher key cached),
// the first read of a key (cipher key derived), a plain double, a read-modify-write in one transaction (a
// booster count, the best stars), a read while another connection keeps committing, and a write that is
// flushed at once.
// Besides the mean per iteration, each benchmark reports the median and 99th percentile of single operations
// (p50_us, p99_us), since an occasional journal checkpoint lands on one write in a thousand.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/settings_store.h"
#include "progress/currency_controller.h"
#include "progress/level_controller.h"
#include "progress/player_prefs.h"
#include "progress/utils.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSalt = 443543210;

// A settings file in a fresh temporary folder behind CPlayerPrefs for the life of one benchmark run.
class DiskPrefs {
public:
    DiskPrefs() {
        std::string pattern = (fs::temp_directory_path() / "progress_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) pattern = fs::temp_directory_path() / "progress_bench";
        dir_ = pattern;
        store_ = std::make_unique<engine::SettingsStore>(dir_ / "settings.db");
        CPlayerPrefs::Init(store_.get(), kSalt);
        CPlayerPrefs::useRijndael(true);
        // A store about the size of a played-through game: stars, attempts and tips of 300 levels.
        for (int level = 1; level <= 300; ++level) {
            CPlayerPrefs::SetInt("num_star_level_" + std::to_string(level), 3);
            CPlayerPrefs::SetInt("num_attempt_level_" + std::to_string(level), 4);
            CPlayerPrefs::SetBool("show_tip_level_" + std::to_string(level), true);
        }
        CPlayerPrefs::Save();
    }
    ~DiskPrefs() {
        CPlayerPrefs::Init(nullptr, 0);
        store_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

private:
    fs::path dir_;
    std::unique_ptr<engine::SettingsStore> store_;
};

// Times each call of `op` on its own and reports the median and 99th percentile in microseconds.
template <class Op>
void TimeEach(benchmark::State& state, Op op) {
    std::vector<double> micros;
    micros.reserve(1 << 16);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        op();
        auto stop = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    }
    if (micros.empty()) return;
    auto at = [&](double q) {
        auto nth = micros.begin() + static_cast<std::ptrdiff_t>(q * static_cast<double>(micros.size() - 1));
        std::nth_element(micros.begin(), nth, micros.end());
        return *nth;
    };
    state.counters["p50_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
}

void BM_GetIntEncrypted(benchmark::State& state) {
    DiskPrefs prefs;
    CPlayerPrefs::SetInt("num_star_level_150", 2);
    int sum = 0;
    TimeEach(state, [&] { sum += CPlayerPrefs::GetInt("num_star_level_150", 0); });
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_GetIntEncrypted);

void BM_SetIntEncrypted(benchmark::State& state) {
    DiskPrefs prefs;
    int value = 0;
    TimeEach(state, [&] { CPlayerPrefs::SetInt("num_attempt_level_150", ++value); });
}
BENCHMARK(BM_SetIntEncrypted);

// The first access to a key in a run pays the key derivation; the map screen does this once per level button.
void BM_GetIntFirstReadOfAKey(benchmark::State& state) {
    DiskPrefs prefs;
    int sum = 0;
    std::vector<double> micros;
    for (auto _ : state) {
        state.PauseTiming();
        CPlayerPrefs::setSalt(kSalt + 1);  // a change of salt empties the cache of derived keys
        CPlayerPrefs::setSalt(kSalt);
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        sum += CPlayerPrefs::GetInt("num_star_level_42", 0);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) state.counters["p50_us"] = micros[micros.size() / 2];
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_GetIntFirstReadOfAKey);

void BM_GetDoublePlain(benchmark::State& state) {
    DiskPrefs prefs;
    CPlayerPrefs::SetDouble("rewarded_video_time", 1723456789.25);
    double sum = 0;
    TimeEach(state, [&] { sum += CPlayerPrefs::GetDouble("rewarded_video_time", 0); });
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_GetDoublePlain);

// A counter raised in one transaction: the read and the write under the file's write lock.
void BM_ChangeBoosterNumber(benchmark::State& state) {
    DiskPrefs prefs;
    TimeEach(state, [&] { Utils::ChangeBoosterNumber(3, 1); });
}
BENCHMARK(BM_ChangeBoosterNumber);

void BM_SetNumStarKeepsTheBest(benchmark::State& state) {
    DiskPrefs prefs;
    int value = 0;
    TimeEach(state, [&] { LevelController::SetNumStar(150, ++value % 3 + 1); });
}
BENCHMARK(BM_SetNumStarKeepsTheBest);

// Reads stay cheap when another process commits between them: each read sees the new commit, with no cache to
// refresh. The other process is a second store on the same file writing one key before every read.
void BM_GetIntWhileAnotherStoreCommits(benchmark::State& state) {
    DiskPrefs prefs;
    CPlayerPrefs::SetInt("num_star_level_150", 2);
    engine::SettingsStore other(CPlayerPrefs::Store()->File());
    int sum = 0;
    int value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        other.SetInt("written_by_the_other", ++value);
        state.ResumeTiming();
        sum += CPlayerPrefs::GetInt("num_star_level_150", 0);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_GetIntWhileAnotherStoreCommits);

// SetBalance flushes at once: an encrypted write plus a checkpoint that syncs the file.
void BM_SetBalanceFlushed(benchmark::State& state) {
    DiskPrefs prefs;
    int value = 0;
    TimeEach(state, [&] { CurrencyController::SetBalance(++value); });
}
BENCHMARK(BM_SetBalanceFlushed)->Iterations(200);

}  // namespace
