// The effects player: short clips for buttons and game events on two audio sources, muted while sound is off.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/instance.h"
#include "engine/object.h"

namespace engine {
class AudioSource;
}

class Sound : public engine::Component, public engine::HasInstance<Sound> {
public:
    enum class Button : int32_t { Default = 0 };
    enum class Others : int32_t {
        Shoot = 0, Hit = 1, Explosion = 2, Match = 3, FireBall = 4, MoveBack = 5, Pause = 6, Win = 7,
        Fail = 8, ChangeColor = 9, Ganchet = 10, Trungboss = 11, Trungcannon = 12, cannonxuathien = 13,
        trungboss2 = 14, boss2xuathien = 15, trungbossbienhinh = 16, bossbienhinhban = 17, chapbanh = 18,
        bosstrum = 19, c1 = 20, c2 = 21, c3 = 22, c4 = 23, c5 = 24, booter = 25, bossdie = 26, banhra = 27,
        trungcannon = 28, timer = 29, Bomtime = 30, Trungboss1 = 31,
    };
    static constexpr int kOthersCount = 32;
    // The enumeration's names, by value; clips are registered under these names.
    static const std::array<std::string_view, kOthersCount>& OthersNames();

    engine::AudioSource* audioSource = nullptr;
    engine::AudioSource* loopAudioSource = nullptr;
    std::vector<engine::ClipId> buttonClips;
    std::vector<engine::ClipId> otherClips;

    void Awake() override;
    void Start() override;

    static bool IsEnabled();
    static bool IsMuted() { return !IsEnabled(); }
    void SetEnabled(bool enabled);
    // The player's effects volume, 0 to 1 (stored; 1 when never set or unreadable).
    static float GetVolume();
    void SetVolume(float volume);
    void UpdateSetting();

    void PlayButton(Button type = Button::Default);
    void Play(engine::ClipId clip);
    void Play(engine::AudioSource& other);
    void Play(Others type, float volume = 1);
    void PlayLooping(Others type, float volume = 1);
    void StopLooping();

    // The player object with its two sources and every clip found in the engine's clip library.
    static Sound& Create(engine::Engine& engine);
};
