// Loading authored content files as large as the readers accept: the strings file of 100,000 keys and one
// filling the 4 MiB cap, a settings file filling the cap (a long list of failing ad units), and a level file
// with every list at its limit. Each should load in well under 200 ms and in time linear in its size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "chain/level_file.h"
#include "engine/file_read.h"
#include "progress/ad_settings.h"
#include "progress/prefs_salt.h"
#include "progress/purchase_settings.h"
#include "shell/localization.h"

namespace {

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path f = std::filesystem::temp_directory_path() / "chainpop_content_load_bench";
        std::filesystem::create_directories(f);
        return f;
    }();
    return folder;
}

std::filesystem::path Write(const std::string& name, const std::string& text) {
    const std::filesystem::path file = Folder() / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

// Keys in order, each with a short text, up to `keys` of them or until the next would pass `maxBytes`.
std::filesystem::path StringsFile(const std::string& name, size_t keys, size_t maxBytes) {
    std::string text = "{";
    for (size_t i = 0; i < keys; ++i) {
        std::string entry = std::string(i ? "," : "") + "\"KEY_" + std::to_string(i) + "\":\"Text " + std::to_string(i) + "\"";
        if (text.size() + entry.size() + 1 > maxBytes) break;
        text += entry;
    }
    return Write(name, text + "}");
}

void LoadStrings(benchmark::State& state, const std::filesystem::path& file) {
    size_t keys = 0;
    for (auto _ : state) keys = Localization::Read(file).size();
    state.counters["keys"] = static_cast<double>(keys);
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
}

void BM_LoadStrings100kKeys(benchmark::State& state) {
    LoadStrings(state, StringsFile("strings_100k.json", 100000, engine::kContentFileCap));
}
BENCHMARK(BM_LoadStrings100kKeys)->Unit(benchmark::kMillisecond);

void BM_LoadStringsAtTheCap(benchmark::State& state) {
    LoadStrings(state, StringsFile("strings_cap.json", SIZE_MAX, engine::kContentFileCap));
}
BENCHMARK(BM_LoadStringsAtTheCap)->Unit(benchmark::kMillisecond);

// The shipped settings with as many failing test ad units as the cap leaves room for, read as the game reads
// the file at start: the salt (which checks every member), the purchase settings and the ad settings.
void BM_LoadSettingsAtTheCap(benchmark::State& state) {
    std::string units;
    for (size_t i = 0; units.size() + 64 < engine::kContentFileCap - 4096; ++i)
        units += std::string(i ? "," : "") + "\"chainpop-test/failing-unit-" + std::to_string(i) + "\"";
    const std::string text = R"({"prefsSalt": 443543210,
  "products": [{"id": "ruby.pack", "kind": "Consumable", "rubies": 60, "title": "Rubies", "price": "$0.99"}],
  "testPurchases": {"initSeconds": 0.5},
  "adUnits": {"banner": "b", "bigBanner": "g", "interstitial": "i", "rewarded": "r"},
  "testAds": {"loadSeconds": 0.5, "fillRate": 1.0, "failToLoad": [)" + units + R"(], "failToShow": []},
  "configServer": {"rootUrl": "", "versionAPI": "1.0", "timeoutSeconds": 20},
  "gameConfig": {"adPeriod": 60, "rewardedVideoPeriod": 60, "rewardedVideoAmount": 15}})";
    const std::filesystem::path file = Write("settings_cap.json", text);
    size_t failing = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadPrefsSalt(file));
        benchmark::DoNotOptimize(LoadPurchaseSettings(file).products.size());
        failing = LoadAdSettings(file).testAds.failToLoad.size();
    }
    state.counters["units"] = static_cast<double>(failing);
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
}
BENCHMARK(BM_LoadSettingsAtTheCap)->Unit(benchmark::kMillisecond);

// Two paths of the most nodes, the most waves of the longest listed waves, and the most scene objects, each a
// timed-ball maker with the most points.
void BM_LoadLevelAtTheLimits(benchmark::State& state) {
    std::string text = R"({"numPaths": 2, "paths": [)";
    for (int p = 0; p < 2; ++p) {
        text += p ? ",[" : "[";
        for (int i = 0; i < LevelFile::MAX_PATH_NODES; ++i)
            text += (i ? "," : "") + std::string("[") + std::to_string(i % 7 - 3) + "," + std::to_string(i % 11 - 5) + ",0]";
        text += "]";
    }
    text += R"(], "attacks": [)";
    std::string wave;
    for (int i = 0; i < LevelFile::MAX_WAVE_BALLS; ++i) wave += (i ? " " : "") + std::to_string(i % 5 + 1);
    for (int w = 0; w < LevelFile::MAX_WAVES; ++w)
        text += std::string(w ? "," : "") + R"({"listBalls": ")" + wave + R"(", "delay": 1})";
    text += R"(], "objects": [)";
    std::string points;
    for (int i = 0; i < 100; ++i) points += std::string(i ? "," : "") + "[" + std::to_string(i % 5) + ".5,2.25]";
    for (int o = 0; o < LevelFile::MAX_OBJECTS; ++o)
        text += std::string(o ? "," : "") + R"({"template": "HienTimerBall", "at": [0, 0], "point": [)" + points + "]}";
    text += "]}";
    const std::filesystem::path file = Write("level_limits.json", text);
    size_t objects = 0;
    for (auto _ : state) {
        const LevelLoad load = LevelFile::Load(file);
        if (!load) {
            state.SkipWithError(load.error.c_str());
            return;
        }
        objects = load.attacks->objects.size();
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
}
BENCHMARK(BM_LoadLevelAtTheLimits)->Unit(benchmark::kMillisecond);

}  // namespace
