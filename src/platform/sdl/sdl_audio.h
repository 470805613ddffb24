// The AudioDevice on SDL_mixer. Without a sound card it says so once in the log and plays silently, keeping
// voices alive for their clips' lengths in real time, so the game runs the same.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio.h"

namespace platform {

// One at a time: SDL_mixer's channels are process-wide.
class SdlAudioDevice : public engine::AudioDevice {
public:
    static constexpr int kChannels = 32;
    static constexpr int kSampleRate = 44100;

    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Returns 0 when the clip is empty or malformed, or every channel is busy.
    engine::VoiceId Play(const engine::AudioClip& clip, engine::ClipId id, float volume, bool loop) override;
    void Stop(engine::VoiceId voice) override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    bool IsPlaying(engine::VoiceId voice) const override;

    bool Open() const { return open_; }
    // Converts every clip of `clips` to the device's format on a background thread, so that no frame waits
    // for a long track's conversion when it first plays. The library must not change until the device goes.
    void Prepare(const engine::ClipLibrary& clips);
    // Waits for Prepare's conversions (tests).
    void FinishPreparing();
    // Halts every voice (for example when the game is paused or quits).
    void StopAll();
    // Clips converted and kept; a clip re-registered under the same id is converted again.
    size_t CachedClipCount() const { return chunks_.size(); }

    // A 16-bit PCM WAV file image of the clip, the form SDL_mixer converts to the device format.
    static std::vector<uint8_t> WavImage(const engine::AudioClip& clip);

private:
    struct CachedChunk {
        Mix_Chunk* chunk = nullptr;
        const int16_t* source = nullptr;  // the samples it was made from, to notice a replaced clip
        size_t sampleCount = 0;
        int sampleRate = 0;
        int channels = 0;
    };

    Mix_Chunk* ChunkFor(const engine::AudioClip& clip, engine::ClipId id);
    static CachedChunk Convert(const engine::AudioClip& clip);
    // Takes the chunks the background conversion has finished into the cache.
    void AdoptPrepared();
    void FreeChunk(Mix_Chunk* chunk);
    int ChannelOf(engine::VoiceId voice) const;  // -1 when the voice has ended or was never issued
    void ReleaseTransient(int channel);
    void CatchUpSilent() const;

    bool open_ = false;
    bool audioStarted_ = false;
    int64_t serial_ = 0;
    std::array<engine::VoiceId, kChannels> channelVoice_{};
    std::array<Mix_Chunk*, kChannels> channelChunk_{};
    std::array<Mix_Chunk*, kChannels> transient_{};  // unregistered clips (id 0), freed when the channel is reused
    std::unordered_map<engine::ClipId, CachedChunk> chunks_;
    std::thread preparer_;
    std::atomic<bool> stopPreparing_{false};
    std::mutex preparedMutex_;
    std::vector<std::pair<engine::ClipId, CachedChunk>> prepared_;  // guarded by preparedMutex_
    // Stands in for the mixer when no device could open; advanced by wall-clock time.
    mutable engine::SilentAudioDevice silent_;
    mutable uint64_t silentTicks_ = 0;
};

}  // namespace platform
