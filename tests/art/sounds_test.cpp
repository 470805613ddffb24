// Checks the synthesised clips: every effect, the button and the music are there, audible, free of
// clipping, of sensible length, music loops join at silence, and synthesis is deterministic.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "art/sounds.h"

namespace {

struct Level {
    double rms = 0;
    int longestLoudRun = 0;  // consecutive samples at or above 32000 in magnitude
};

Level Measure(const engine::AudioClip& clip) {
    Level level;
    double sum = 0;
    int run = 0;
    for (int16_t s : clip.samples) {
        sum += static_cast<double>(s) * s;
        run = std::abs(static_cast<int>(s)) >= 32000 ? run + 1 : 0;
        level.longestLoudRun = std::max(level.longestLoudRun, run);
    }
    level.rms = clip.samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(clip.samples.size()));
    return level;
}

class SoundsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        library_ = new engine::ClipLibrary;
        art::RegisterClips(*library_);
    }
    static void TearDownTestSuite() { delete library_; }
    static const engine::AudioClip* Clip(std::string_view name) { return library_->Get(library_->Find(name)); }
    static engine::ClipLibrary* library_;
};
engine::ClipLibrary* SoundsTest::library_ = nullptr;

TEST_F(SoundsTest, EveryEffectAndTheButtonIsShortAudibleAndUnclipped) {
    std::vector<std::string_view> names(art::kEffectNames.begin(), art::kEffectNames.end());
    names.push_back(art::kButtonClip);
    EXPECT_EQ(art::kEffectNames[20], "c1");  // the enumeration's numbering
    EXPECT_EQ(art::kEffectNames[31], "Trungboss1");
    for (std::string_view name : names) {
        SCOPED_TRACE(std::string(name));
        const engine::AudioClip* clip = Clip(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels, 1);
        EXPECT_EQ(clip->sampleRate, art::kEffectSampleRate);
        EXPECT_GE(clip->Seconds(), 0.05);
        EXPECT_LE(clip->Seconds(), 2.5);
        const Level level = Measure(*clip);
        EXPECT_GT(level.rms, 1000.0) << "too quiet";
        EXPECT_LE(level.longestLoudRun, 4) << "saturated";
        EXPECT_LT(std::abs(clip->samples.front()), 200);
        EXPECT_LT(std::abs(clip->samples.back()), 200);
    }
    EXPECT_EQ(library_->Count(), art::kEffectNames.size() + 1 + art::kMusicNames.size());
}

TEST_F(SoundsTest, MusicLoopsAreLongAudibleAndJoinAtSilence) {
    for (std::string_view name : art::kMusicNames) {
        SCOPED_TRACE(std::string(name));
        const engine::AudioClip* clip = Clip(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->sampleRate, art::kMusicSampleRate);
        EXPECT_GE(clip->Seconds(), 20.0);
        EXPECT_LE(clip->Seconds(), 40.0);
        const Level level = Measure(*clip);
        EXPECT_GT(level.rms, 1000.0);
        EXPECT_LE(level.longestLoudRun, 4);
        // The loop ends in silence and starts from it, so the wrap from the last sample to the first makes
        // no click (the first notes then start with their own attack).
        const auto& s = clip->samples;
        EXPECT_LT(std::abs(s.front()), 100);
        const size_t tail = static_cast<size_t>(clip->sampleRate / 100);  // 10 ms
        for (size_t i = 0; i < tail; ++i) EXPECT_LT(std::abs(s[s.size() - 1 - i]), 330) << "sample " << i << " from the end";
    }
}

TEST(Sounds, SynthesisIsDeterministic) {
    for (std::string_view name : {"Explosion", "c3", "Main2"}) {
        EXPECT_EQ(art::MakeClip(name).samples, art::MakeClip(name).samples) << name;
    }
    EXPECT_TRUE(art::MakeClip("NoSuchSound").samples.empty());
}

}  // namespace
