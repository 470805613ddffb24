// Audio clips (PCM made by code), the device interface a backend implements, and the AudioSource component's
// view of it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct AudioClip {
    int sampleRate = 44100;
    int channels = 1;              // 1 or 2, interleaved
    std::vector<int16_t> samples;  // signed 16-bit
    double Seconds() const {
        return samples.empty() ? 0.0 : static_cast<double>(samples.size()) / channels / sampleRate;
    }
};

using ClipId = uint32_t;
inline constexpr ClipId kNoClip = 0;

class ClipLibrary {
public:
    ClipId Register(std::string name, AudioClip clip);
    // A finished clip that nobody changes any more: libraries of several engines (on several threads) can hold
    // the same samples instead of a copy each.
    ClipId Register(std::string name, std::shared_ptr<const AudioClip> clip);
    ClipId Find(std::string_view name) const;
    const AudioClip* Get(ClipId id) const;
    // The clip as this library holds it, to hand to another library; null for kNoClip or an unknown id.
    std::shared_ptr<const AudioClip> Share(ClipId id) const;
    const std::string& Name(ClipId id) const;
    size_t Count() const { return entries_.size() - 1; }

private:
    struct Entry {
        std::string name;
        std::shared_ptr<const AudioClip> clip;
    };
    std::vector<Entry> entries_{Entry{}};
    std::unordered_map<std::string, ClipId> byName_;
};

using VoiceId = int64_t;  // 0 = none

// Implemented by a backend. Volumes are 0..1.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual VoiceId Play(const AudioClip& clip, ClipId id, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

// A device that plays nothing and tracks voices in game time, for headless runs and tests.
class SilentAudioDevice : public AudioDevice {
public:
    VoiceId Play(const AudioClip& clip, ClipId id, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    // Advances the voices' play heads; called by the engine once per step.
    void Advance(double seconds);

    struct Voice {
        ClipId clip;
        float volume;
        bool loop;
        double remaining;
    };
    const std::unordered_map<VoiceId, Voice>& Voices() const { return voices_; }
    int PlayCount() const { return playCount_; }

private:
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    int playCount_ = 0;
};

}  // namespace engine
