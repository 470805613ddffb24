// The music player: one background track at a time, with a short fade-out when the track changes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/instance.h"
#include "engine/object.h"

namespace engine {
class AudioSource;
}

class Music : public engine::Component, public engine::HasInstance<Music> {
public:
        // Main1 ... Main3 for a level outside the worlds; Meadow ... Ember, the worlds' tracks (art::kMusicNames).
    enum class Type : int32_t {
        None = 0, Home = 1, Main1 = 2, Main2 = 3, Main3 = 4,
        Meadow = 5, Grove = 6, Reef = 7, Sweets = 8, Frost = 9, Ember = 10,
    };
    // The track of a name of art::kMusicNames; None for any other.
    static Type TypeOf(std::string_view name);

    engine::AudioSource* audioSource = nullptr;
    std::vector<engine::ClipId> musicClips;  // by Type
    Type currentType = Type::None;

    void Awake() override;

    static bool IsEnabled();
    static bool IsMuted() { return !IsEnabled(); }
    void Play(Type type);
    void Play() { Play(currentType); }
    void Stop();
    void SetEnabled(bool enabled, bool updateMusic);
    // The player's music volume, 0 to 1 (stored; 1 when never set or unreadable).
    static float GetVolume();
    void SetVolume(float volume);
    void UpdateSetting();

    static Music& Create(engine::Engine& engine);

private:
    engine::Sequence PlayNewMusic(Type type);
    engine::SequenceId fading_ = 0;
};
