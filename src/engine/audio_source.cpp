/*
 * Plays one main voice and any number of overlapping one-shots through the engine's device. Play
 * restarts the main voice and records the settings it was started with. LateUpdate compares those
 * records with the public fields and calls the device only after a change.
 */
#include "engine/audio_source.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    AudioDevice& device = engine().Audio();
    // The old voice ends even when the clip turns out to be unknown.
    if (voice_) device.Stop(voice_);
    voice_ = 0;
    const AudioClip* c = engine().Clips().Get(clip);
    if (!c) return;
    voice_ = device.Play(*c, clip, Effective(volume), loop);
    pushed_ = volume;
    pushedGain_ = gain;
    pushedMute_ = mute;
}

void AudioSource::Stop() {
    if (voice_) engine().Audio().Stop(voice_);
    voice_ = 0;
}

void AudioSource::PlayOneShot(ClipId oneShot, float volumeScale) {
    const AudioClip* c = engine().Clips().Get(oneShot);
    if (!c) return;
    AudioDevice& device = engine().Audio();
    // Finished shots are dropped only here, which keeps the list from growing.
    std::erase_if(shots_, [&](const Shot& s) { return !device.IsPlaying(s.voice); });
    const float v = volume * volumeScale;
    // The volume is stored before gain and mute, so LateUpdate can apply them afresh.
    if (VoiceId id = device.Play(*c, oneShot, Effective(v), false)) shots_.push_back({id, v});
}

bool AudioSource::IsPlaying() const { return voice_ && engine().Audio().IsPlaying(voice_); }

void AudioSource::LateUpdate() {
    if (pushed_ == volume && pushedMute_ == mute && pushedGain_ == gain) return;
    AudioDevice& device = engine().Audio();
    if (voice_) device.SetVolume(voice_, Effective(volume));
    if (pushedMute_ != mute || pushedGain_ != gain)
        for (const Shot& s : shots_) device.SetVolume(s.voice, Effective(s.volume));
    pushed_ = volume;
    pushedGain_ = gain;
    pushedMute_ = mute;
}

}  // namespace engine

