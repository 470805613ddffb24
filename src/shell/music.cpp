/*
 * Plays one looping track and fades the old one out before the next starts. Play starts the
 * PlayNewMusic sequence, which lowers the source's `volume`, swaps the clip and restores the
 * volume. The player's own setting goes to `gain`, so fades and the setting do not disturb each
 * other.
 */
#include "shell/music.h"

#include <algorithm>

#include "art/sounds.h"
#include "engine/audio_source.h"
#include "engine/engine.h"
#include "progress/player_prefs.h"
#include "progress/pref_keys.h"
#include "shell/stored_volume.h"

void Music::Awake() {
    ClaimInstance(this);
    if (audioSource) audioSource->gain = GetVolume();
}

Music::Type Music::TypeOf(std::string_view name) {
    // None holds value 0, so the name at index 0 becomes type 1 (Home).
    for (size_t i = 0; i < art::kMusicNames.size(); ++i)
        if (art::kMusicNames[i] == name) return static_cast<Type>(i + 1);
    return Type::None;
}

bool Music::IsEnabled() { return CPlayerPrefs::GetBool("music_enabled", true); }

void Music::Play(Type type) {
    if (type == Type::None || !audioSource) return;
    if (type == currentType && audioSource->IsPlaying()) return;
    // A newer request replaces a fade still running, so two fades never fight over the volume.
    StopSequence(fading_);
    fading_ = StartSequence(PlayNewMusic(type));
}

void Music::Stop() {
    if (audioSource) audioSource->Stop();
}

void Music::SetEnabled(bool enabled, bool updateMusic) {
    // Stored first, because UpdateSetting reads the switch back through IsMuted.
    CPlayerPrefs::SetBool("music_enabled", enabled);
    if (updateMusic) UpdateSetting();
}

float Music::GetVolume() { return StoredVolume(StoredKeys::MUSIC_VOLUME); }

void Music::SetVolume(float volume) {
    CPlayerPrefs::SetFloat(StoredKeys::MUSIC_VOLUME, std::clamp(volume, 0.0f, 1.0f));
    if (audioSource) audioSource->gain = GetVolume();
}

void Music::UpdateSetting() {
    if (!audioSource) return;
    audioSource->gain = GetVolume();
    if (IsMuted()) {
        // A fade cut short leaves `volume` lowered; the next PlayNewMusic sets it back to 1.
        StopSequence(fading_);
        audioSource->Stop();
        return;
    }
    // Starts the track again after muting; does nothing if it is still playing or no track was
    // chosen yet.
    Play(currentType);
}

engine::Sequence Music::PlayNewMusic(Type type) {
    // From 1 the volume takes five steps of 0.2, about half a second. The 0.1 limit ends the loop
    // even if rounding leaves slightly more than 0.
    while (audioSource->volume >= 0.1f) {
        audioSource->volume -= 0.2f;
        co_await engine::WaitSeconds{0.1};
    }
    audioSource->Stop();
    if (IsEnabled()) {
        currentType = type;
        const auto index = static_cast<size_t>(type);
        audioSource->clip = index < musicClips.size() ? musicClips[index] : engine::kNoClip;
        audioSource->loop = true;
        audioSource->Play();
    }
    audioSource->volume = 1;
}

Music& Music::Create(engine::Engine& engine) {
    engine::GameObject& o = engine.CreateObject("Music");
    auto& source = o.AddComponent<engine::AudioSource>();
    source.loop = true;
    return o.AddComponentWith<Music>([&](Music& m) {
        m.audioSource = &source;
        // Slot 0 stands for None, so the clips that follow sit at their Type values.
        m.musicClips = {engine::kNoClip};
        for (std::string_view name : art::kMusicNames) m.musicClips.push_back(engine.Clips().Find(name));
    });
}
