// A small synthesiser for the effects and the music: table sine, deterministic noise, envelopes, tones with
// glides, partials and FM, filtered noise bursts, and the conversion of a float mix into a 16-bit clip.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio.h"

namespace art::synth {

inline constexpr float kTwoPi = 6.2831853f;

// Sine from a table with linear interpolation. Phases are fixed-point turns (2^32 = one turn), so that
// they wrap by themselves and a harmonic's phase is just a multiple.
inline constexpr int kTableBits = 12;
extern const std::array<float, (1 << kTableBits) + 1> kSinTable;

inline float SinFixed(uint32_t phase) {
    const uint32_t i = phase >> (32 - kTableBits);
    const float f = static_cast<float>(phase & ((1u << (32 - kTableBits)) - 1)) * (1.0f / (1u << (32 - kTableBits)));
    return kSinTable[i] + (kSinTable[i + 1] - kSinTable[i]) * f;
}
// Phase step per sample for a frequency.
inline uint32_t PhaseStep(float hz, int rate) {
    return static_cast<uint32_t>(static_cast<int64_t>(static_cast<double>(hz) / rate * 4294967296.0));
}
// sin(2 pi * turns), for the slower paths.
inline float Sin(float turns) {
    turns -= std::floor(turns);
    return SinFixed(static_cast<uint32_t>(static_cast<double>(turns) * 4294967295.0));
}

// xorshift32 white noise in [-1, 1]: the same sequence on every machine and run.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(static_cast<int32_t>(state_)) * (1.0f / 2147483648.0f);
    }

private:
    uint32_t state_;
};

inline float MidiHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

// A mono float mix at a fixed rate; everything adds into it.
struct Mix {
    int rate;
    std::vector<float> s;
    Mix(int sampleRate, float seconds) : rate(sampleRate), s(static_cast<size_t>(seconds * sampleRate) + 1, 0.0f) {}
    int Index(float seconds) const { return static_cast<int>(seconds * static_cast<float>(rate)); }
};

struct Tone {
    float start = 0;        // seconds
    float length = 0.2f;    // seconds, release included
    float freq = 440;       // Hz at the start
    float freqEnd = 0;      // Hz at the end of the glide; 0 keeps freq
    float glide = 0;        // seconds of the (exponential) glide; 0 = the whole length
    float amp = 0.5f;
    float attack = 0.004f;  // seconds
    float decay = 0;        // exponential time constant in seconds; 0 = held
    float release = 0.01f;  // linear fade at the end
    std::array<float, 4> partials{1, 0, 0, 0};  // amplitudes of harmonics 1 .. 4
    float brightDecay = 0;  // when set, harmonic k decays k times faster than this constant
    float fmRatio = 0;      // modulator / carrier frequency; 0 = no FM
    float fmIndex = 0;      // modulation index at the start, decaying with `fmDecay`
    float fmDecay = 0.1f;
    float vibratoHz = 0;
    float vibratoSemis = 0;
};
void AddTone(Mix& mix, const Tone& tone);

struct NoiseBurst {
    float start = 0;
    float length = 0.2f;
    float amp = 0.5f;
    float attack = 0.002f;
    float decay = 0.05f;       // exponential time constant; 0 = held
    float release = 0.01f;
    float cutoff = 2000;       // band centre (Hz) at the start
    float cutoffEnd = 0;       // at the end; 0 keeps cutoff
    float resonance = 0.7f;    // 0.1 narrow .. 1.4 wide
    enum Kind { Low, Band, High } kind = Band;
    uint32_t seed = 1;
    float crackle = 0;         // 0..1: chops the noise into sparse crackles
};
void AddNoise(Mix& mix, const NoiseBurst& burst);

// Scales the mix so that its peak is `peak` of full scale, fades the last milliseconds and converts.
engine::AudioClip ToClip(const Mix& mix, float peak);

}  // namespace art::synth

namespace art {
// A music loop by `Music::Type` name (music.cpp); an unknown name gives an empty clip.
engine::AudioClip MakeMusic(std::string_view name);
}  // namespace art
