// Runs go to a fixed number of worker threads, each taking the next pair when it is free; the main thread
// prints the lines in order as soon as the runs before them are done, so a long sweep shows progress.
#include "app/sweep.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>
#include <vector>

#include "app/game.h"
#include "app/replay.h"
#include "app/runner.h"
#include "app/shared_content.h"
#include "chain/level_file.h"
#include "engine/json_read.h"
#include "engine/settings_store.h"
#include "progress/prefs_salt.h"

namespace app {
namespace {

struct Pair {
    int level = 1;
    uint64_t seed = 1;
};

// What one run left: its summary line (empty when it failed before the end) and its exit code.
struct RunResult {
    std::string summary;
    int code = 0;
};

std::vector<Pair> ListPairs(const Options& sweep) {
    std::vector<Pair> pairs;
    for (int level : sweep.sweepLevels)
        for (uint64_t seed : sweep.sweepSeeds) pairs.push_back({level, seed});
    return pairs;
}

// Every run would fail the same way on a broken settings file or level record: say it once, before any starts.
bool ContentReadable(const Options& sweep) {
    try {
        LoadPrefsSalt(std::filesystem::path(sweep.contentDir) / "settings.json");
    } catch (const engine::ContentError& e) {
        std::fprintf(stderr, "chainpop: %s\n", e.what());
        return false;
    }
    const std::filesystem::path levels = std::filesystem::path(sweep.contentDir) / "levels";
    for (int level : sweep.sweepLevels) {
        const LevelLoad load = LevelFile::Load(LevelFile::PathFor(levels, level));
        if (load) continue;
        std::fprintf(stderr, "chainpop: level %d: %s\n", level, load.error.c_str());
        return false;
    }
    return true;
}

// The options of the separate process `--level L --seed S --autoplay --until end` this run stands for.
Options RunOptions(const Options& sweep, const Pair& pair) {
    Options o = sweep;
    o.sweepLevels.clear();
    o.sweepSeeds.clear();
    o.level = pair.level;
    o.seed = pair.seed;
    o.seedGiven = true;
    o.untilEnd = true;
    return o;
}

// The fonts stay out: text widths only size drawn panels, and SDL_ttf must not be used from several threads.
RunResult PlayRun(const Options& options, const std::string& label, const SharedContent& content) {
    RunResult result;
    try {
        Game game(options, engine::SettingsStore::InMemory(), content);
        HeadlessCalendar calendar(game.Engine());
        game.Start();
        result.code = PlayLevel(game, options, std::nullopt, result.summary);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "chainpop: %s: %s\n", label.c_str(), e.what());
        result.code = 1;
    }
    return result;
}

RunResult PlayPair(const Options& sweep, const Pair& pair, const SharedContent& content) {
    return PlayRun(RunOptions(sweep, pair),
                   "level " + std::to_string(pair.level) + " seed " + std::to_string(pair.seed), content);
}

// Finished runs, posted by the workers in any order and taken by the printer in order.
class ResultBoard {
public:
    explicit ResultBoard(size_t runs) : results_(runs) {}

    void Post(size_t index, RunResult result) {
        {
            std::lock_guard lock(mutex_);
            results_[index] = std::move(result);
        }
        posted_.notify_all();
    }
    RunResult Take(size_t index) {
        std::unique_lock lock(mutex_);
        posted_.wait(lock, [&] { return results_[index].has_value(); });
        return std::move(*results_[index]);
    }

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::vector<std::optional<RunResult>> results_;
};

// --jobs, or one per core.
int Threads(const Options& sweep) {
    if (sweep.jobs > 0) return sweep.jobs;
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// Per level: the seeds won and the best score of its runs, in the summary lines' JSON style.
class LevelTable {
public:
    void Add(int level, const std::string& summary) {
        const nlohmann::json line = nlohmann::json::parse(summary);
        Row& row = rows_[level];
        if (line["outcome"] == "win") row.won.push_back(line["seed"].get<uint64_t>());
        ++runs_;
        const int score = line["score"].get<int>();
        row.bestScore = row.bestScore ? std::max(*row.bestScore, score) : score;
    }
    void Print(const std::vector<int>& levels) {
        for (int level : levels) {
            const Row& row = rows_[level];
            nlohmann::ordered_json j;
            j["level"] = level;
            j["won"] = row.won;
            j["bestScore"] = row.bestScore ? nlohmann::ordered_json(*row.bestScore) : nlohmann::ordered_json();
            std::printf("%s\n", j.dump().c_str());
        }
    }
    // The whole sweep's wins for the profile that played it, with the booster count every run started with.
    void PrintTotal(const Options& sweep) const {
        size_t won = 0;
        for (const auto& [level, row] : rows_) won += row.won.size();
        nlohmann::ordered_json j;
        j["bot"] = sweep.bot;
        j["boosters"] = sweep.boosters ? nlohmann::ordered_json(*sweep.boosters) : nlohmann::ordered_json();
        j["won"] = won;
        j["runs"] = runs_;
        std::printf("%s\n", j.dump().c_str());
    }

private:
    struct Row {
        std::vector<uint64_t> won;
        std::optional<int> bestScore;  // none while no run of the level has finished
    };
    std::map<int, Row> rows_;
    size_t runs_ = 0;  // finished runs
};

}  // namespace

std::vector<std::string> PlayRuns(const std::vector<Options>& runs, const std::vector<std::string>& labels, int jobs,
                                  const SharedContent& content) {
    ResultBoard board(runs.size());
    std::atomic<size_t> next{0};
    const auto play = [&] {
        for (size_t k = next++; k < runs.size(); k = next++) board.Post(k, PlayRun(runs[k], labels[k], content));
    };
    // One job runs on this thread (a build without threads, the browser's, starts none).
    std::vector<std::thread> workers;
    for (size_t i = std::min<size_t>(static_cast<size_t>(std::max(jobs, 1)), runs.size()); i > 1; --i)
        workers.emplace_back(play);
    play();
    for (std::thread& worker : workers) worker.join();
    std::vector<std::string> summaries;
    for (size_t k = 0; k < runs.size(); ++k) summaries.push_back(board.Take(k).summary);
    return summaries;
}

int SweepThreads(const Options& options) { return Threads(options); }

int RunSweep(const Options& options) {
    Options sweep = options;
    sweep.contentDir = FindContentDir(options.contentDir).string();
    if (!ContentReadable(sweep)) return 1;
    const std::vector<Pair> pairs = ListPairs(sweep);
    const SharedContent content(Threads(sweep));
    ResultBoard board(pairs.size());
    std::atomic<size_t> next{0};
    // One job runs on this thread, pair by pair as the loop below takes them (a build without threads, the
    // browser's, starts none).
    const size_t jobs = std::min<size_t>(Threads(sweep), pairs.size());
    std::vector<std::thread> workers;
    for (size_t i = jobs > 1 ? jobs : 0; i > 0; --i)
        workers.emplace_back([&] {
            for (size_t k = next++; k < pairs.size(); k = next++) board.Post(k, PlayPair(sweep, pairs[k], content));
        });
    // Joined on every way out, as the results are taken in order below.
    struct JoinAll {
        std::vector<std::thread>& threads;
        ~JoinAll() {
            for (std::thread& t : threads) t.join();
        }
    } joinAll{workers};
    LevelTable table;
    int code = 0;
    for (size_t k = 0; k < pairs.size(); ++k) {
        if (workers.empty()) board.Post(k, PlayPair(sweep, pairs[k], content));
        const RunResult result = board.Take(k);
        code = std::max(code, result.code);
        if (result.summary.empty()) continue;
        std::printf("%s\n", result.summary.c_str());
        std::fflush(stdout);
        table.Add(pairs[k].level, result.summary);
    }
    table.Print(sweep.sweepLevels);
    table.PrintTotal(sweep);
    return code;
}

}  // namespace app
