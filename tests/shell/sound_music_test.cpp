// The music and effects players against the stored switches, on the silent audio device.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/settings_store.h"
#include "engine/ui.h"
#include "progress/player_prefs.h"
#include "progress/prefs_salt.h"
#include "shell/music.h"
#include "shell/sound.h"

namespace {

// Builds an engine on the silent audio device with clips of constant samples, then checks the
// music and effects players by reading back their sources, the stored preferences and the device's
// voices. The preferences start from an in-memory store made afresh for each test. Time passes
// only through engine steps of 1/60 s, so fades are followed frame by frame and each expected
// volume belongs to a known step.
engine::AudioClip Tone(double seconds) {
    engine::AudioClip c;
    c.sampleRate = 1000;
    c.samples.assign(static_cast<size_t>(seconds * 1000), 1000);
    return c;
}

class Players : public ::testing::Test {
protected:
    void SetUp() override {
        CPlayerPrefs::Init(&store, 4242);
        for (const char* name : {"Home", "Main1", "Main2", "Main3", "Button"}) e.Clips().Register(name, Tone(30));
        for (auto name : Sound::OthersNames()) e.Clips().Register(std::string(name), Tone(0.2));
        music = &Music::Create(e);
        sound = &Sound::Create(e);
        e.Step();
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, since the cast alone would drop a frame when the
        // product lands just under a whole number: 0.6 s gives 36 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) e.Step();
    }
    // Takes the clip of the first looping voice on the device as the music. One-shot effects don't
    // loop and are passed over, and with no looping voice the result is kNoClip.
    engine::ClipId Playing() const {
        auto* device = dynamic_cast<engine::SilentAudioDevice*>(&const_cast<engine::Engine&>(e).Audio());
        for (auto& [id, v] : device->Voices())
            if (v.loop) return v.clip;
        return engine::kNoClip;
    }

    // Declared before the engine and so destroyed after it, because members go in reverse order.
    engine::SettingsStore store = engine::SettingsStore::InMemory();
    engine::Engine e;
    Music* music = nullptr;
    Sound* sound = nullptr;
};

}  // namespace

TEST_F(Players, ChangingTrackFadesInFiveStepsAndTheSameTrackIsNotRestarted) {
    music->Play(Music::Type::Home);
    Run(0.6);  // even the first track waits for the fade of the (silent) source
    EXPECT_EQ(Playing(), e.Clips().Find("Home"));
    EXPECT_EQ(music->currentType, Music::Type::Home);
    // Taken once Home is running, so a restart by the second request for Home would raise the
    // count.
    const int plays = dynamic_cast<engine::SilentAudioDevice&>(e.Audio()).PlayCount();
    music->Play(Music::Type::Home);
    Run(1);
    EXPECT_EQ(dynamic_cast<engine::SilentAudioDevice&>(e.Audio()).PlayCount(), plays);

    music->Play(Music::Type::Main2);
    std::vector<float> volumes;
    // Forty frames are about 0.67 s, enough for the whole fade. Entry 0 is the first drop, and 0.1
    // s is six frames, so the next drops are read at entries 6 and 12.
    for (int i = 0; i < 40; ++i) {
        e.Step();
        volumes.push_back(music->audioSource->volume);
    }
    EXPECT_EQ(Playing(), e.Clips().Find("Main2"));
    EXPECT_FLOAT_EQ(music->audioSource->volume, 1);
    // 1.0 -> 0.8 at once, then every 0.1 s: 0.6, 0.4, 0.2, 0.0, then the new track at full volume.
    EXPECT_NEAR(volumes[0], 0.8f, 1e-5);
    EXPECT_NEAR(volumes[6], 0.6f, 1e-5);
    EXPECT_NEAR(volumes[12], 0.4f, 1e-5);
}

TEST_F(Players, MusicOffStopsAtOnceKeepsTheTypeAndOnReplaysIt) {
    music->Play(Music::Type::Main1);
    Run(0.6);
    music->SetEnabled(false, true);
    // No step lies between the switch and this check, so the stop has to happen inside SetEnabled.
    EXPECT_FALSE(music->audioSource->IsPlaying());
    // The fallback passed here is true, so reading false proves that the switch was written.
    EXPECT_FALSE(CPlayerPrefs::GetBool("music_enabled", true));
    music->Play(Music::Type::Main3);  // while off: the track is not changed
    Run(1);
    EXPECT_EQ(music->currentType, Music::Type::Main1);
    EXPECT_EQ(Playing(), engine::kNoClip);
    music->SetEnabled(true, true);
    Run(1);
    // Main1 is the kept type; the Main3 asked for while the music was off has left no trace.
    EXPECT_EQ(Playing(), e.Clips().Find("Main1"));
}

TEST_F(Players, SoundOffMutesBothSourcesAndDoesNotStartOthers) {
    EXPECT_FALSE(sound->audioSource->mute);  // fresh install: on
    sound->SetEnabled(false);
    EXPECT_TRUE(sound->audioSource->mute);
    EXPECT_TRUE(sound->loopAudioSource->mute);
    // A source on an object of its own, outside the player, still has to obey the effects switch.
    auto& other = e.CreateObject("other").AddComponent<engine::AudioSource>();
    other.clip = e.Clips().Find("Hit");
    sound->Play(other);
    EXPECT_FALSE(other.IsPlaying());
    sound->SetEnabled(true);
    sound->Play(other);
    EXPECT_TRUE(other.IsPlaying());
    sound->Play(Sound::Others::Win, 0.5f);
    EXPECT_FLOAT_EQ(sound->audioSource->volume, 0.5f);
}

// The volume settings scale what plays without touching the game's own volumes, are stored, and a slider
// sets them from where the finger is along it.
TEST_F(Players, TheVolumesScaleWhatPlaysAndAreStored) {
    music->Play(Music::Type::Home);
    Run(0.6);
    auto& device = dynamic_cast<engine::SilentAudioDevice&>(e.Audio());
    auto loopVolume = [&device] {
        for (auto& [id, v] : device.Voices())
            if (v.loop) return v.volume;
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(loopVolume(), 1.0f);
    music->SetVolume(0.25f);
    e.Step();
    EXPECT_FLOAT_EQ(loopVolume(), 0.25f);
    EXPECT_FLOAT_EQ(Music::GetVolume(), 0.25f);
    // Stored under the key players' saved volumes are in: a renamed key would drop every one of them.
    EXPECT_FLOAT_EQ(CPlayerPrefs::GetFloat("music_volume", -1), 0.25f);
    sound->SetVolume(1.7f);  // out of range: kept at full
    EXPECT_FLOAT_EQ(Sound::GetVolume(), 1.0f);
    sound->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(CPlayerPrefs::GetFloat("sound_volume", -1), 0.5f);
    sound->Play(Sound::Others::Match, 0.8f);
    float effect = -1;
    for (auto& [id, v] : device.Voices())
        if (!v.loop) effect = v.volume;
    EXPECT_FLOAT_EQ(effect, 0.4f) << "the game's 0.8 at half volume";
    CPlayerPrefs::SetFloat("sound_volume", 0.3f);
    EXPECT_FLOAT_EQ(Sound::GetVolume(), 0.3f) << "read back from the stored key";
    CPlayerPrefs::SetFloat("sound_volume", std::nanf(""));
    EXPECT_FLOAT_EQ(Sound::GetVolume(), 1.0f) << "a broken stored value reads as full";

    engine::GameObject& o = e.CreateObject("Slider");
    o.localPosition = {1, 0, 0};
    auto& slider = o.AddComponent<engine::Slider>();
    slider.size = {2.5f, 0.5f};
    slider.trackWidth = 2;
    std::vector<float> heard;
    slider.onValueChanged = [&](float v) { heard.push_back(v); };
    for (float x : {1.5f, 1.5f, -5.0f, 3.0f}) {
        engine::RawInput raw;
        raw.pointerDown = true;
        raw.pointerWorld = {x, 0};
        e.SetRawInput(raw);
        e.Step();
    }
    e.SetRawInput({});
    e.Step();
    EXPECT_EQ(heard, (std::vector<float>{0.75f, 0.0f, 1.0f})) << "dragged past its ends it stops at them";
}

// The volumes and switches a player saved with an earlier build (tests/fixtures/store) are the ones the
// players find: music at 0.35 and off, effects at 0.8 and on.
TEST(PlayersOnAnEarlierStore, FindTheSavedVolumesAndSwitches) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "players_store_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    fs::copy_file(fs::path(CHAINPOP_TEST_FIXTURES) / "store" / "progress.sqlite", dir / "progress.sqlite");
    {
        engine::Engine e;
        engine::SettingsStore store(dir / "progress.sqlite");
        CPlayerPrefs::Init(&store, LoadPrefsSalt(fs::path(CHAINPOP_SOURCE_DATA_DIR) / "settings.json"));
        EXPECT_FLOAT_EQ(Music::GetVolume(), 0.35f);
        EXPECT_FLOAT_EQ(Sound::GetVolume(), 0.8f);
        EXPECT_FALSE(Music::IsEnabled());
        EXPECT_TRUE(Sound::IsEnabled());
        CPlayerPrefs::Init(nullptr, 0);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}
