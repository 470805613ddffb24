// A fresh engine with an in-memory settings store behind CPlayerPrefs for each test, a captured log and a
// hand-driven clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "progress/cutils.h"
#include "progress/player_prefs.h"

class PrefsTest : public ::testing::Test {
protected:
    static constexpr int kSalt = 443543210;

    void SetUp() override {
        CPlayerPrefs::Init(&store, kSalt);
        CPlayerPrefs::useRijndael(true);
        previousSink = engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
        engine::SetLogToStderr(false);
        CUtils::currentTimeSource = [this] { return now; };
    }
    void TearDown() override {
        engine::SetLogSink(previousSink);
        engine::SetLogToStderr(true);
    }

    // What the settings store holds for `key`, as it is stored.
    std::string Raw(std::string_view key) const { return store.GetString(key, "<absent>"); }

    engine::SettingsStore store = engine::SettingsStore::InMemory();
    engine::Engine e;  // goes before the store it holds: the progress facades keep their store per engine
    std::vector<std::string> logged;
    engine::LogSink previousSink;
    double now = 1.7e9;
};
