// A sound player on a scene object. Plays through the engine's audio device.
#pragma once

#include <algorithm>

#include "engine/audio.h"
#include "engine/object.h"

namespace engine {

class AudioSource : public Component {
public:
    ClipId clip = kNoClip;
    float volume = 1;
    // The player's volume setting, applied on top of `volume` (which the game's own fades and effects own).
    float gain = 1;
    bool loop = false;
    bool mute = false;  // keeps playing, silently

    ~AudioSource() override;
    void Play();
    void Stop();
    // Plays a clip once on top of whatever this source plays; not stopped by Stop.
    void PlayOneShot(ClipId oneShot, float volumeScale = 1);
    bool IsPlaying() const;
    // Pushes volume / mute changes to the voices.
    void LateUpdate() override;
    void OnDestroy() override { Stop(); }

private:
    float Effective(float v) const { return mute ? 0.0f : std::clamp(v * std::clamp(gain, 0.0f, 1.0f), 0.0f, 1.0f); }
    VoiceId voice_ = 0;
    float pushed_ = -1;
    float pushedGain_ = 1;
    bool pushedMute_ = false;
    struct Shot {
        VoiceId voice;
        float volume;
    };
    std::vector<Shot> shots_;
};

}  // namespace engine
