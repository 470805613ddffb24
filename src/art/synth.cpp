// The synthesiser's voices: per-sample loops kept free of transcendental calls (table sine, multiplicative
// envelopes and glides) so that all the game's sound is made in a few tens of milliseconds.
#include "art/synth.h"

#include <algorithm>

namespace art::synth {

// The table has 4097 entries, one more than its 4096 steps, because SinFixed also reads entry i +
// 1 for the last step, 4095. It is filled at run time during static initialisation, so static
// initialisers in other source files must not rely on it.
const std::array<float, (1 << kTableBits) + 1> kSinTable = [] {
    std::array<float, (1 << kTableBits) + 1> t{};
    for (size_t i = 0; i < t.size(); ++i) t[i] = static_cast<float>(std::sin(2.0 * 3.14159265358979 * static_cast<double>(i) / (1 << kTableBits)));
    return t;
}();

namespace {

// Per-sample factor that shrinks a value by e over `seconds`; 1 when seconds is 0 (held).
float DecayFactor(float seconds, int rate) {
    // For 0.05 s at 44100 Hz the factor is exp(-1/2205), about 0.99955; after 2205 multiplications
    // the value has fallen to 0.37 of its start.
    return seconds > 0 ? std::exp(-1.0f / (seconds * static_cast<float>(rate))) : 1.0f;
}

// The attack ramp and the end fade of an envelope, as a gain for sample i of n.
struct Edges {
    // Both lengths are at least one sample, so the divisions below never meet zero. With n = 1000
    // and release = 100 the fade starts at 900, gives 0.5 at 950 and 0.01 at 999. A release longer
    // than n makes releaseStart negative, and the fade is then already under way at sample 0.
    int attack, releaseStart, release;
    Edges(float attackSeconds, float releaseSeconds, int rate, int n)
        : attack(std::max(1, static_cast<int>(attackSeconds * static_cast<float>(rate)))),
          releaseStart(n - std::max(1, static_cast<int>(releaseSeconds * static_cast<float>(rate)))),
          release(std::max(1, static_cast<int>(releaseSeconds * static_cast<float>(rate)))) {}
    float operator()(int i) const {
        float a = i < attack ? static_cast<float>(i) / static_cast<float>(attack) : 1.0f;
        if (i > releaseStart) a *= std::max(0.0f, static_cast<float>(releaseStart + release - i) / static_cast<float>(release));
        return a;
    }
};

}  // namespace

void AddTone(Mix& mix, const Tone& tone) {
    const int rate = mix.rate;
    const int first = mix.Index(tone.start);
    const int count = std::min(static_cast<int>(tone.length * static_cast<float>(rate)),
                               static_cast<int>(mix.s.size()) - first);
    // Leaving here also protects the pointer taken into the mix below, since a start at or past
    // the end gives a count of zero or less. A negative start index drops the whole tone, not just
    // its head.
    if (count <= 0 || first < 0) return;
    const int glideSamples =
        std::max(1, static_cast<int>((tone.glide > 0 ? tone.glide : tone.length) * static_cast<float>(rate)));
    // The glide is geometric, so equal times cover equal intervals: 440 to 880 Hz over 4410
    // samples multiplies by 2^(1/4410) each time. When freqEnd is set, freq must be above zero.
    const float glideMul =
        tone.freqEnd > 0 ? std::pow(tone.freqEnd / tone.freq, 1.0f / static_cast<float>(glideSamples)) : 1.0f;
    const float decayMul = DecayFactor(tone.decay, rate);
    const float fmMul = DecayFactor(tone.fmDecay, rate);
    std::array<float, 4> amp = tone.partials;
    std::array<float, 4> ampMul{1, 1, 1, 1};
    if (tone.brightDecay > 0)
        for (size_t k = 0; k < 4; ++k) ampMul[k] = DecayFactor(tone.brightDecay / static_cast<float>(k + 1), rate);
    // Only trailing zero partials are skipped: {1, 0, 0.3, 0} still runs three, as harmonic
    // numbers follow from the position.
    int partials = 4;
    while (partials > 1 && amp[static_cast<size_t>(partials - 1)] == 0) --partials;
    const Edges edges(tone.attack, tone.release, rate, count);
    const uint32_t vibratoStep = PhaseStep(tone.vibratoHz, rate);
    const float vibratoDepth = 0.0578f * tone.vibratoSemis;
    const float fmToPhase = 4294967296.0f / kTwoPi;  // radians of modulation to fixed-point phase
    const float phasePerHz = 4294967296.0f / static_cast<float>(rate);
    float freq = tone.freq, env = tone.amp, index = tone.fmIndex;
    uint32_t phase = 0, fmPhase = 0, vibratoPhase = 0;
    float* out = &mix.s[static_cast<size_t>(first)];
    for (int i = 0; i < count; ++i) {
        float f = freq;
        // Vibrato bends the local f and leaves freq alone, so it can't accumulate into the glide.
        if (vibratoStep) {
            f *= 1.0f + vibratoDepth * SinFixed(vibratoPhase);
            vibratoPhase += vibratoStep;
        }
        uint32_t p = phase;
        if (tone.fmRatio > 0) {
            // Halving before the signed cast and doubling afterwards in unsigned arithmetic
            // doubles the usable range: an index of 5 radians would overflow int32 directly, but
            // fits when halved. The index has to stay below 2 pi.
            p += static_cast<uint32_t>(static_cast<int32_t>(index * SinFixed(fmPhase) * fmToPhase * 0.5f)) * 2u;
            fmPhase += static_cast<uint32_t>(f * tone.fmRatio * phasePerHz);
            index *= fmMul;
        }
        float v = amp[0] * SinFixed(p);
        // Unsigned overflow drops whole turns only, so the multiplied phase stays right for each
        // harmonic.
        for (int k = 1; k < partials; ++k) v += amp[static_cast<size_t>(k)] * SinFixed(p * static_cast<uint32_t>(k + 1));
        if (tone.brightDecay > 0)
            for (size_t k = 0; k < 4; ++k) amp[k] *= ampMul[k];
        out[i] += v * env * edges(i);
        env *= decayMul;
        phase += static_cast<uint32_t>(f * phasePerHz);
        if (i < glideSamples) freq *= glideMul;
    }
}

void AddNoise(Mix& mix, const NoiseBurst& burst) {
    const int rate = mix.rate;
    const int first = mix.Index(burst.start);
    const int count = std::min(static_cast<int>(burst.length * static_cast<float>(rate)),
                               static_cast<int>(mix.s.size()) - first);
    if (count <= 0 || first < 0) return;
    const float invRate = 1.0f / static_cast<float>(rate);
    const Edges edges(burst.attack, burst.release, rate, count);
    // The sweep is spread over the clipped count, so a burst cut short by the end of the mix still
    // arrives at cutoffEnd.
    const float cutMul =
        burst.cutoffEnd > 0 ? std::pow(burst.cutoffEnd / burst.cutoff, 1.0f / static_cast<float>(count)) : 1.0f;
    const float decayMul = DecayFactor(burst.decay, rate);
    const float crackleMul = DecayFactor(0.0015f, rate);
    Noise noise(burst.seed), gate(burst.seed * 7919u + 13u);
    float cutoff = burst.cutoff, env = 1.0f, low = 0, band = 0, crack = 0;
    for (int i = 0; i < count; ++i) {
        float x = noise.Next();
        if (burst.crackle > 0) {
            // The chance is taken per sample: crackle 1 at 44100 Hz starts about 176 crackles a
            // second, and half as many at 22050 Hz. Each start replaces the level left from the
            // one before.
            if (0.5f + 0.5f * gate.Next() < burst.crackle * 0.004f) crack = 0.5f + 0.5f * gate.Next();
            x *= crack;
            crack *= crackleMul;
        }
        // Chamberlin state-variable filter; its coefficient is kept below the point where it turns unstable.
        const float f = std::min(1.3f, 2.0f * SinFixed(static_cast<uint32_t>(std::min(cutoff * invRate, 0.24f) * 2147483648.0f)));
        // The order matters: low takes the previous sample's band, high the new low, and band the
        // new high. A larger resonance value damps the band more.
        low += f * band;
        const float high = x - low - burst.resonance * band;
        band += f * high;
        const float out = burst.kind == NoiseBurst::Low ? low : burst.kind == NoiseBurst::High ? high : band;
        mix.s[static_cast<size_t>(first + i)] += out * burst.amp * env * edges(i);
        env *= decayMul;
        cutoff *= cutMul;
    }
}

engine::AudioClip ToClip(const Mix& mix, float peak) {
    engine::AudioClip clip;
    clip.sampleRate = mix.rate;
    clip.channels = 1;
    // The tiny floor keeps the scale finite for a silent mix, which then converts to zeros.
    float maxAbs = 1e-9f;
    for (float v : mix.s) maxAbs = std::max(maxAbs, std::abs(v));
    const float scale = peak * 32767.0f / maxAbs;
    const size_t n = mix.s.size();
    const size_t fadeIn = static_cast<size_t>(mix.rate / 1000), fadeOut = static_cast<size_t>(mix.rate / 200);
    clip.samples.resize(n);
    for (size_t i = 0; i < n; ++i) {
        float g = scale;
        if (i < fadeIn) g *= static_cast<float>(i) / static_cast<float>(fadeIn);
        // Adding on the left avoids the unsigned wrap that n - fadeOut would give for a clip
        // shorter than the fade. The last sample always comes out as 0.
        if (i + fadeOut >= n) g *= static_cast<float>(n - 1 - i) / static_cast<float>(fadeOut);
        const float v = std::clamp(mix.s[i] * g, -32767.0f, 32767.0f);
        // The cast truncates toward zero, so half a unit is added away from zero to round to the
        // nearest value.
        clip.samples[i] = static_cast<int16_t>(v < 0 ? v - 0.5f : v + 0.5f);
    }
    return clip;
}

}  // namespace art::synth
