// The mixer device on SDL's dummy audio driver (which mixes in real time), and its silent fallback.
#include "platform/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>

#include "log_capture.h"

namespace platform {
namespace {

// Drives SdlAudioDevice through its public calls with generated clips and checks what a caller can
// observe: voice ids, whether a voice still plays, and how many converted clips are cached. The
// mixer tests share a fixture that opens a fresh device each time, so voices and cache start anew.
// Natural endings are awaited by polling a real clock, because playback runs in real time beside
// the test. The last two tests do without the fixture: one reads a WAV image back through SDL, the
// other makes Open fail and watches voices expire.
engine::AudioClip Tone(double seconds, int channels = 1, int rate = 22050) {
    engine::AudioClip clip;
    clip.sampleRate = rate;
    clip.channels = channels;
    // Samples are interleaved, so the frame count is cut to a whole number before the channels
    // multiply it: 0.05 s at 22050 Hz is 1102 frames, and a stereo clip never ends in half a
    // frame.
    clip.samples.resize(static_cast<size_t>(seconds * rate) * channels);
    // A ramp from -10000 to 9600 every 50 samples. The subtraction is done in size_t and wraps
    // below zero; the cast to int16_t brings the negative value back.
    for (size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = static_cast<int16_t>((i % 50) * 400 - 10000);
    return clip;
}

// Polls every 5 ms, so a condition that comes true early ends the wait early and the timeout can
// be generous.
template <class Pred>
bool Eventually(Pred pred, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // One last look, for a condition that came true during the final sleep.
    return pred();
}

class MixerDevice : public testing::Test {
protected:
    // The last argument 0 keeps a driver already chosen in the environment. This has to run before
    // SetUp opens the device.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
    void SetUp() override { ASSERT_TRUE(device_.Open()); }
    SdlAudioDevice device_;
};

TEST_F(MixerDevice, ShortClipPlaysThenEnds) {
    const engine::AudioClip clip = Tone(0.05);
    const engine::VoiceId voice = device_.Play(clip, 1, 0.8f, false);
    ASSERT_NE(voice, 0);
    EXPECT_TRUE(device_.IsPlaying(voice));
    // The clip lasts 50 ms; the 3 s limit only leaves room for a busy machine.
    EXPECT_TRUE(Eventually([&] { return !device_.IsPlaying(voice); }, 3.0));
}

TEST_F(MixerDevice, LoopPlaysUntilStopped) {
    const engine::AudioClip clip = Tone(0.02, 2);
    const engine::VoiceId voice = device_.Play(clip, 1, 1, true);
    ASSERT_NE(voice, 0);
    // Over seven lengths of the 20 ms clip, so a voice that did not loop would have ended by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_TRUE(device_.IsPlaying(voice));
    device_.SetVolume(voice, 0.2f);
    device_.Stop(voice);
    // Checked without polling: a stopped voice must read as ended at once.
    EXPECT_FALSE(device_.IsPlaying(voice));
}

// A channel freed by one voice and taken by the next must not let the old id reach the new sound.
TEST_F(MixerDevice, OldVoiceIdsNeverReachTheNextSoundOnTheirChannel) {
    const engine::AudioClip clip = Tone(0.02);
    std::set<engine::VoiceId> seen;
    engine::VoiceId previous = 0;
    for (int i = 0; i < 100; ++i) {
        // Looping keeps the voice from ending by itself, so only a stray Stop through the old id
        // could silence it.
        const engine::VoiceId voice = device_.Play(clip, 7, 1, true);
        ASSERT_NE(voice, 0);
        EXPECT_TRUE(seen.insert(voice).second) << "voice id " << voice << " issued twice";
        if (previous != 0) {
            device_.Stop(previous);  // already stopped: must not stop the current voice
            device_.SetVolume(previous, 0);
            EXPECT_FALSE(device_.IsPlaying(previous));
            EXPECT_TRUE(device_.IsPlaying(voice));
        }
        device_.Stop(voice);
        previous = voice;
    }
    EXPECT_EQ(device_.CachedClipCount(), 1u);  // converted once
    // Play returns 0 when it starts nothing, so callers may pass that value on; it must read as
    // not playing.
    EXPECT_FALSE(device_.IsPlaying(0));
    EXPECT_FALSE(device_.IsPlaying(-5));
}

TEST_F(MixerDevice, ChannelsRunOutGracefully) {
    const engine::AudioClip clip = Tone(0.02);
    std::vector<engine::VoiceId> voices;
    // Looped voices hold their channels, so none comes free while the rest are being filled.
    for (int i = 0; i < SdlAudioDevice::kChannels; ++i) voices.push_back(device_.Play(clip, 1, 1, true));
    for (const engine::VoiceId v : voices) EXPECT_TRUE(device_.IsPlaying(v));
    // With every channel taken, the new sound is refused; no playing voice gives way to it.
    EXPECT_EQ(device_.Play(clip, 1, 1, true), 0);
    device_.StopAll();
    for (const engine::VoiceId v : voices) EXPECT_FALSE(device_.IsPlaying(v));
    EXPECT_NE(device_.Play(clip, 1, 1, false), 0);
}

TEST_F(MixerDevice, ReplacedClipIsConvertedAgainAndUnregisteredClipsPlay) {
    engine::ClipLibrary clips;
    const engine::ClipId id = clips.Register("pop", Tone(0.5));
    const engine::VoiceId first = device_.Play(*clips.Get(id), id, 1, true);
    EXPECT_TRUE(device_.IsPlaying(first));
    // The same name keeps the same id, so the next Play arrives with an id whose cached conversion
    // belongs to the old samples.
    clips.Register("pop", Tone(0.3, 2));
    // The old conversion is dropped (halting what still plays it) and the new samples are converted.
    const engine::VoiceId second = device_.Play(*clips.Get(id), id, 1, false);
    EXPECT_NE(second, 0);
    EXPECT_FALSE(device_.IsPlaying(first));
    EXPECT_TRUE(device_.IsPlaying(second));
    EXPECT_EQ(device_.CachedClipCount(), 1u);
    // The clip is a temporary that dies with this statement, so the voice must not depend on the
    // caller's samples afterwards. Without an id it adds nothing to the cache count.
    const engine::VoiceId loose = device_.Play(Tone(0.1), engine::kNoClip, 1, false);
    EXPECT_TRUE(device_.IsPlaying(loose));
    EXPECT_EQ(device_.CachedClipCount(), 1u);
}

TEST_F(MixerDevice, PreparedClipsAreConvertedAheadAndPlayedFromTheCache) {
    engine::ClipLibrary clips;
    // Ids count from 1, so tone0 (mono, 0.2 s) is clip 1 and tone5 (stereo, 0.7 s) is clip 6.
    for (int i = 0; i < 6; ++i) clips.Register("tone" + std::to_string(i), Tone(0.2 + 0.1 * i, 1 + i % 2));
    engine::AudioClip bad = Tone(0.1);
    bad.channels = 3;
    const engine::ClipId badId = clips.Register("bad", bad);
    device_.Prepare(clips);
    // A clip may be played before its turn comes: converted on the spot, and the later one is dropped.
    const engine::VoiceId early = device_.Play(*clips.Get(6), 6, 1, false);
    EXPECT_NE(early, 0);
    // Without this wait the cache count below would depend on how far the preparation had got.
    device_.FinishPreparing();
    const engine::VoiceId later = device_.Play(*clips.Get(1), 1, 1, false);
    EXPECT_TRUE(device_.IsPlaying(later));
    EXPECT_EQ(device_.CachedClipCount(), 6u) << "every good clip once; the malformed one is left to its first play";
    EXPECT_EQ(device_.Play(*clips.Get(badId), badId, 1, false), 0);
}

TEST_F(MixerDevice, MalformedClipIsReportedOnceAndNotPlayed) {
    LogCapture log;
    engine::AudioClip bad = Tone(0.1);
    bad.channels = 3;
    EXPECT_EQ(device_.Play(bad, 4, 1, false), 0);
    EXPECT_EQ(device_.Play(bad, 4, 1, false), 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("clip 4"));
    EXPECT_TRUE(log.Contains("channels 3"));
    engine::AudioClip empty;
    EXPECT_EQ(device_.Play(empty, 5, 1, false), 0);
    EXPECT_TRUE(log.Contains("no samples"));
}

TEST(WavImage, SdlReadsBackTheSameSamples) {
    const engine::AudioClip clip = Tone(0.01, 2, 32000);
    const std::vector<uint8_t> wav = SdlAudioDevice::WavImage(clip);
    // A 44-byte header and two bytes a sample: 320 stereo frames make 640 samples, 1324 bytes in
    // all.
    ASSERT_EQ(wav.size(), 44 + clip.samples.size() * 2);
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 has SDL close the memory stream itself; the decoded buffer is still ours to free.
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &wavFormat, &buffer, &length),
              nullptr)
        << SDL_GetError();
    EXPECT_EQ(wavFormat.freq, 32000);
    EXPECT_EQ(wavFormat.channels, 2);
    EXPECT_EQ(wavFormat.format, AUDIO_S16LSB);
    ASSERT_EQ(length, clip.samples.size() * 2);
    EXPECT_EQ(std::memcmp(buffer, clip.samples.data(), length), 0);  // this machine is little-endian
    SDL_FreeWAV(buffer);
}

// No usable audio device: one log line, then voices live for their clips' lengths in real time.
TEST(SilentFallback, RunsWithoutASoundCard) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer from getenv; afterwards that pointer only
    // tells set from unset.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        // The log is declared before the device and so outlives it, and both are gone before the
        // environment is restored.
        LogCapture log;
        SdlAudioDevice device;
        EXPECT_FALSE(device.Open());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("playing silently"));
        const engine::VoiceId shortVoice = device.Play(Tone(0.05), 1, 1, false);
        const engine::VoiceId loop = device.Play(Tone(0.05), 2, 1, true);
        EXPECT_NE(shortVoice, 0);
        EXPECT_NE(shortVoice, loop);
        EXPECT_TRUE(device.IsPlaying(shortVoice));
        EXPECT_TRUE(Eventually([&] { return !device.IsPlaying(shortVoice); }, 2.0));
        EXPECT_TRUE(device.IsPlaying(loop));
        device.Stop(loop);
        EXPECT_FALSE(device.IsPlaying(loop));
    }
    if (before) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

}  // namespace
}  // namespace platform
