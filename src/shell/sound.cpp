/*
 * Plays short clips through one source and a looping clip through another, taking game clips from
 * a vector indexed by the Others value. The on/off flag and the volume live in the stored
 * preferences: the setters write there, then UpdateSetting copies both onto the two sources. Start
 * does the same copy for a new player object.
 */
#include "shell/sound.h"

#include <algorithm>

#include "engine/audio_source.h"
#include "engine/engine.h"
#include "progress/player_prefs.h"
#include "progress/pref_keys.h"
#include "shell/stored_volume.h"

const std::array<std::string_view, Sound::kOthersCount>& Sound::OthersNames() {
    // The order must match the enumeration: entry i names the clip of value i, from Shoot (0) to
    // Trungboss1 (31). Trungcannon (12) and trungcannon (28) differ only in case and are separate
    // entries.
    static const std::array<std::string_view, kOthersCount> names = {
        "Shoot",      "Hit",        "Explosion", "Match",         "FireBall",   "MoveBack",        "Pause",
        "Win",        "Fail",       "ChangeColor", "Ganchet",     "Trungboss",  "Trungcannon",     "cannonxuathien",
        "trungboss2", "boss2xuathien", "trungbossbienhinh", "bossbienhinhban", "chapbanh", "bosstrum", "c1",
        "c2",         "c3",         "c4",        "c5",            "booter",     "bossdie",         "banhra",
        "trungcannon", "timer",     "Bomtime",   "Trungboss1"};
    return names;
}

void Sound::Awake() { ClaimInstance(this); }

void Sound::Start() { UpdateSetting(); }

bool Sound::IsEnabled() { return CPlayerPrefs::GetBool("sound_enabled", true); }

void Sound::SetEnabled(bool enabled) {
    CPlayerPrefs::SetBool("sound_enabled", enabled);
    UpdateSetting();
}

float Sound::GetVolume() { return StoredVolume(StoredKeys::SOUND_VOLUME); }

void Sound::SetVolume(float volume) {
    // Clamped because StoredVolume reads a value outside 0 to 1 as full volume: a stored -0.2
    // would come back as 1.
    CPlayerPrefs::SetFloat(StoredKeys::SOUND_VOLUME, std::clamp(volume, 0.0f, 1.0f));
    UpdateSetting();
}

void Sound::UpdateSetting() {
    const bool muted = IsMuted();
    const float gain = GetVolume();
    for (engine::AudioSource* source : {audioSource, loopAudioSource}) {
        if (!source) continue;
        // The player's setting goes into gain, which leaves volume free for the level each call
        // asks for.
        source->mute = muted;
        source->gain = gain;
    }
}

void Sound::PlayButton(Button type) {
    // A negative value wraps to a huge size_t, so the one range test below rejects it too.
    const auto index = static_cast<size_t>(type);
    if (!audioSource || index >= buttonClips.size()) return;
    audioSource->PlayOneShot(buttonClips[index], 1);
}

void Sound::Play(engine::ClipId clip) {
    if (audioSource) audioSource->PlayOneShot(clip, 1);
}

void Sound::Play(engine::AudioSource& other) {
    // UpdateSetting mutes only this object's two sources, so for a source handed in the flag is
    // checked here.
    if (IsEnabled()) other.Play();
}

void Sound::Play(Others type, float volume) {
    const auto index = static_cast<size_t>(type);
    if (!audioSource || index >= otherClips.size()) return;
    audioSource->volume = volume;
    audioSource->PlayOneShot(otherClips[index], 1);
}

void Sound::PlayLooping(Others type, float volume) {
    const auto index = static_cast<size_t>(type);
    if (!loopAudioSource || index >= otherClips.size()) return;
    loopAudioSource->volume = volume;
    loopAudioSource->clip = otherClips[index];
    loopAudioSource->loop = true;
    loopAudioSource->Play();
}

void Sound::StopLooping() {
    if (loopAudioSource) loopAudioSource->Stop();
}

Sound& Sound::Create(engine::Engine& engine) {
    engine::GameObject& o = engine.CreateObject("Sound");
    auto& effects = o.AddComponent<engine::AudioSource>();
    auto& looping = o.AddComponent<engine::AudioSource>();
    return o.AddComponentWith<Sound>([&](Sound& s) {
        s.audioSource = &effects;
        s.loopAudioSource = &looping;
        s.buttonClips = {engine.Clips().Find("Button")};
        // Pushed in OthersNames order, which makes the vector index equal the Others value.
        for (std::string_view name : OthersNames()) s.otherClips.push_back(engine.Clips().Find(name));
    });
}
