// The clip registry and the silent device that headless runs play into.
#include "engine/audio.h"

#include <utility>

namespace engine {

ClipId ClipLibrary::Register(std::string name, AudioClip clip) {
    return Register(std::move(name), std::make_shared<const AudioClip>(std::move(clip)));
}

ClipId ClipLibrary::Register(std::string name, std::shared_ptr<const AudioClip> clip) {
    // A known name keeps its id and only swaps the clip, so ids already stored elsewhere resolve
    // to the new samples. The library lets go of the old clip here, so a raw pointer from an
    // earlier Get must not be kept across this call.
    if (auto it = byName_.find(name); it != byName_.end()) {
        entries_[it->second].clip = std::move(clip);
        return it->second;
    }
    // The list starts with one blank entry at index 0, so the first clip gets id 1 and kNoClip
    // never names a real one.
    const auto id = static_cast<ClipId>(entries_.size());
    // The map copies the name before the next line moves it away.
    byName_.emplace(name, id);
    entries_.push_back(Entry{std::move(name), std::move(clip)});
    return id;
}

ClipId ClipLibrary::Find(std::string_view name) const {
    const auto it = byName_.find(std::string(name));
    return it == byName_.end() ? kNoClip : it->second;
}

const AudioClip* ClipLibrary::Get(ClipId id) const {
    if (id == kNoClip || id >= entries_.size()) return nullptr;
    return entries_[id].clip.get();
}

std::shared_ptr<const AudioClip> ClipLibrary::Share(ClipId id) const {
    if (id == kNoClip || id >= entries_.size()) return nullptr;
    return entries_[id].clip;
}

const std::string& ClipLibrary::Name(ClipId id) const {
    // An unknown id yields the blank entry's empty name, so the reference is valid until a later
    // Register grows the list.
    return id < entries_.size() ? entries_[id].name : entries_[kNoClip].name;
}

VoiceId SilentAudioDevice::Play(const AudioClip& clip, ClipId id, float volume, bool loop) {
    const VoiceId voice = next_++;
    // For example, 44100 samples in 2 channels at 44100 Hz give 0.5 seconds remaining.
    voices_.emplace(voice, Voice{id, volume, loop, clip.Seconds()});
    ++playCount_;
    return voice;
}

void SilentAudioDevice::Stop(VoiceId voice) { voices_.erase(voice); }

void SilentAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

// A looping voice keeps its full length as `remaining`, so an empty looping clip never counts as playing.
bool SilentAudioDevice::IsPlaying(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it != voices_.end() && it->second.remaining > 0;
}

void SilentAudioDevice::Advance(double seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        // Looping voices never count down, so they last until Stop.
        if (!v.loop) v.remaining -= seconds;
        if (v.remaining <= 0) {
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
