// The effect recipes: each game event gets a short, soft sound of its own, built from a few tones and noise
// bursts. Pitches lean on one pentatonic scale so that overlapping chimes stay in tune with each other.
#include "art/sounds.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "art/synth.h"

namespace art {
namespace {

// Builds each effect as a short mono mix: a recipe function sizes a Mix in seconds, adds tones and
// noise bursts to it, and hands it to ToClip, which scales the result to a given peak. Amplitudes
// inside a recipe therefore only balance its layers; the last argument sets the loudness.
// Recipes() ties clip names to these functions, and MakeClip looks a name up there before trying
// the music. RegisterClips calls MakeClip from several threads, which works because a recipe
// writes only to its own locals, then registers the results in ClipNames order.
constexpr unsigned kMaxClipThreads = 6;  // four music loops and the effects: more would wait on each other

using synth::AddNoise;
using synth::AddTone;
using synth::MidiHz;
using synth::Mix;
using synth::NoiseBurst;
using synth::Tone;

constexpr int kRate = kEffectSampleRate;

// A struck bell or chime: FM with a bright, quickly fading modulation.
Tone Bell(float start, float midi, float amp, float decay = 0.3f) {
    Tone t;
    t.start = start;
    // Four time constants bring the exponential decay down to about 2% of its start, so the
    // release has little left to fade. The default decay of 0.3 gives a 1.2 s note.
    t.length = decay * 4.0f;
    t.freq = MidiHz(midi);
    t.amp = amp;
    t.attack = 0.002f;
    t.decay = decay;
    t.release = 0.05f;
    t.partials = {1, 0.15f, 0, 0};
    t.fmRatio = 3.5f;
    t.fmIndex = 1.4f;
    // The modulation fades five times faster than the note, so the strike is bright and the tail
    // nearly pure.
    t.fmDecay = decay * 0.2f;
    return t;
}

// A soft plucked note, mellow and round.
Tone Pluck(float start, float midi, float amp, float decay = 0.18f) {
    Tone t;
    t.start = start;
    t.length = decay * 4.0f;
    t.freq = MidiHz(midi);
    t.amp = amp;
    t.attack = 0.003f;
    t.decay = decay;
    t.release = 0.03f;
    t.partials = {1, 0.45f, 0.2f, 0.08f};
    // Makes the upper harmonics die first: the fourth fades four times as fast as this constant,
    // which turns the note mellow as it rings.
    t.brightDecay = decay;
    return t;
}

// A tone gliding from f0 to f1 over its whole length, since glide stays 0. Despite the name the
// pitch may also rise, as in Booter. Callers adjust the returned tone before adding it.
Tone Drop(float start, float length, float f0, float f1, float amp, float decay) {
    Tone t;
    t.start = start;
    t.length = length;
    t.freq = f0;
    t.freqEnd = f1;
    t.amp = amp;
    t.decay = decay;
    t.attack = 0.002f;
    // Caps the fade at 30% of the length so that it can't swallow a very short tone: 0.05 s would
    // get 0.015 s instead of 0.02 s.
    t.release = std::min(0.02f, length * 0.3f);
    return t;
}

// Fills in the common fields of a noise burst; attack, release, resonance and crackle keep their
// defaults unless the caller changes them. A decay of 0 holds the level, so such bursts get their
// shape from attack and release. A fixed seed makes the noise the same on each run.
NoiseBurst Hiss(float start, float length, float amp, float cutoff, float cutoffEnd, float decay,
                NoiseBurst::Kind kind, uint32_t seed) {
    NoiseBurst n;
    n.start = start;
    n.length = length;
    n.amp = amp;
    n.cutoff = cutoff;
    n.cutoffEnd = cutoffEnd;
    n.decay = decay;
    n.kind = kind;
    n.seed = seed;
    return n;
}

// A boom: a low sine falling in pitch under a lowpassed noise blast.
void Boom(Mix& m, float start, float size, uint32_t seed) {
    // Size stretches lengths and decays but leaves pitches and amplitudes alone. The longest layer
    // lasts 0.8 * size, so the mix needs at least that much room after start.
    AddTone(m, Drop(start, 0.5f * size, 95, 38, 0.9f, 0.22f * size));
    AddNoise(m, Hiss(start, 0.8f * size, 1.1f, 3200, 260, 0.2f * size, NoiseBurst::Low, seed));
    // The crackle takes seed + 1 so that it doesn't repeat the noise of the blast. Each boom thus
    // uses up two neighbouring seeds.
    NoiseBurst crackle = Hiss(start + 0.02f, 0.6f * size, 0.9f, 2500, 900, 0.25f * size, NoiseBurst::Band, seed + 1);
    crackle.crackle = 0.5f;
    AddNoise(m, crackle);
}

// A metallic clang for hits on bosses: an inharmonic FM ratio gives the ring.
void Clang(Mix& m, float midi, float ratio, uint32_t seed) {
    // Start stays at 0, so the ring, the low thud and the noise tick all strike together at the
    // beginning of the mix.
    Tone t;
    t.length = 0.45f;
    t.freq = MidiHz(midi);
    t.amp = 0.55f;
    t.decay = 0.12f;
    t.fmRatio = ratio;
    t.fmIndex = 3.0f;
    t.fmDecay = 0.05f;
    AddTone(m, t);
    AddTone(m, Drop(0, 0.2f, 170, 60, 0.8f, 0.06f));
    AddNoise(m, Hiss(0, 0.08f, 0.5f, 3000, 1200, 0.02f, NoiseBurst::Band, seed));
}

// C major pentatonic from C5 upward, the scale of the chimes.
float Pentatonic(int step) {
    static constexpr std::array<int, 5> kSteps = {0, 2, 4, 7, 9};
    // Every five steps climb an octave: step 7 is one octave plus the third entry, 72 + 12 + 4 =
    // 88. The step must not be negative, because the remainder would then be negative too and
    // index outside the table.
    return 72.0f + 12.0f * static_cast<float>(step / 5) + static_cast<float>(kSteps[static_cast<size_t>(step % 5)]);
}

engine::AudioClip Shoot() {
    Mix m(kRate, 0.22f);
    AddTone(m, Drop(0, 0.16f, 620, 210, 0.7f, 0.05f));
    AddNoise(m, Hiss(0, 0.12f, 0.35f, 1400, 400, 0.03f, NoiseBurst::Band, 3));
    return synth::ToClip(m, 0.6f);
}

engine::AudioClip Hit() {
    Mix m(kRate, 0.18f);
    Tone t = Drop(0, 0.16f, 300, 150, 0.8f, 0.04f);
    t.partials = {1, 0.3f, 0.1f, 0};
    AddTone(m, t);
    AddNoise(m, Hiss(0, 0.02f, 0.6f, 4000, 2000, 0.004f, NoiseBurst::High, 5));
    return synth::ToClip(m, 0.6f);
}

engine::AudioClip Explosion() {
    Mix m(kRate, 0.9f);
    Boom(m, 0, 1.0f, 7);
    return synth::ToClip(m, 0.75f);
}

engine::AudioClip Match() {
    Mix m(kRate, 0.7f);
    // The two bells rise a fourth, from note 79 to note 84, with the second struck 60 ms after the
    // first.
    AddTone(m, Bell(0, Pentatonic(3), 0.5f, 0.16f));
    AddTone(m, Bell(0.06f, Pentatonic(5), 0.45f, 0.18f));
    return synth::ToClip(m, 0.65f);
}

engine::AudioClip FireBall() {
    Mix m(kRate, 0.75f);
    // With decay 0 the envelope is just the attack and release set below: 0.25 s up, 0.05 s level,
    // 0.4 s down, while the band centre sweeps upward.
    NoiseBurst whoosh = Hiss(0, 0.7f, 1.0f, 350, 2600, 0, NoiseBurst::Band, 11);
    whoosh.attack = 0.25f;
    whoosh.release = 0.4f;
    whoosh.resonance = 0.5f;
    AddNoise(m, whoosh);
    NoiseBurst crackle = Hiss(0.1f, 0.6f, 0.5f, 3000, 1500, 0.3f, NoiseBurst::Band, 12);
    crackle.crackle = 0.6f;
    AddNoise(m, crackle);
    AddTone(m, Drop(0, 0.7f, 70, 55, 0.3f, 0.3f));
    return synth::ToClip(m, 0.6f);
}

engine::AudioClip MoveBack() {
    Mix m(kRate, 0.65f);
    Tone t = Drop(0, 0.6f, 720, 240, 0.6f, 0.25f);
    t.attack = 0.03f;
    t.partials = {1, 0.25f, 0.1f, 0};
    t.vibratoHz = 9;
    t.vibratoSemis = 0.4f;
    AddTone(m, t);
    // Attack and release add up to the full 0.5 s, so the noise swells and sinks without a level
    // stretch.
    NoiseBurst swell = Hiss(0, 0.5f, 0.25f, 2500, 500, 0, NoiseBurst::Band, 13);
    swell.attack = 0.3f;
    swell.release = 0.2f;
    AddNoise(m, swell);
    return synth::ToClip(m, 0.55f);
}

engine::AudioClip Pause() {
    Mix m(kRate, 0.4f);
    AddTone(m, Pluck(0, 81, 0.5f, 0.08f));
    AddTone(m, Pluck(0.12f, 76, 0.5f, 0.1f));
    return synth::ToClip(m, 0.55f);
}

engine::AudioClip Win() {
    Mix m(kRate, 2.2f);
    static constexpr std::array<float, 4> kArp = {72, 76, 79, 84};
    // A rising C major arpeggio, one bell every 0.12 s; the last starts at 0.36 s, before the held
    // chord of the same notes enters at 0.5 s.
    for (size_t i = 0; i < kArp.size(); ++i) AddTone(m, Bell(0.12f * static_cast<float>(i), kArp[i], 0.4f, 0.2f));
    for (float note : {72.0f, 76.0f, 79.0f, 84.0f}) {
        Tone t = Pluck(0.5f, note, 0.25f, 0.5f);
        // Replaces the 2 s that Pluck derives from the 0.5 decay, so that the chord ends at 2.1 s,
        // inside the 2.2 s mix.
        t.length = 1.6f;
        t.vibratoHz = 5;
        t.vibratoSemis = 0.08f;
        AddTone(m, t);
    }
    // Multiplying by 3 modulo 5 scatters the sparkles over the scale instead of running up it: the
    // steps are 7, 10, 8, 11, 9 and 7 again.
    for (int i = 0; i < 6; ++i) AddTone(m, Bell(0.55f + 0.1f * static_cast<float>(i), Pentatonic(7 + (i * 3) % 5), 0.12f, 0.1f));
    return synth::ToClip(m, 0.7f);
}

engine::AudioClip Fail() {
    Mix m(kRate, 1.7f);
    static constexpr std::array<float, 4> kNotes = {67, 66, 65, 64};
    for (size_t i = 0; i < kNotes.size(); ++i) {
        // Four notes falling by semitones, 0.3 s apart; the last one gets a longer decay so that
        // it lingers.
        Tone t = Pluck(0.3f * static_cast<float>(i), kNotes[i], 0.45f, i == 3 ? 0.5f : 0.2f);
        t.partials = {1, 0, 0.3f, 0};
        if (i == 3) {
            // The last note starts at 0.9 s, so 0.8 s takes it exactly to the end of the 1.7 s
            // mix.
            t.length = 0.8f;
            t.vibratoHz = 6;
            t.vibratoSemis = 0.3f;
        }
        AddTone(m, t);
    }
    return synth::ToClip(m, 0.6f);
}

engine::AudioClip ChangeColor() {
    Mix m(kRate, 0.6f);
    // Five neighbouring scale steps, 4 to 8, run upward 45 ms apart, close enough to blur into one
    // sweep.
    for (int i = 0; i < 5; ++i) AddTone(m, Bell(0.045f * static_cast<float>(i), Pentatonic(4 + i), 0.3f, 0.08f));
    NoiseBurst shimmer = Hiss(0, 0.45f, 0.12f, 6000, 9000, 0.15f, NoiseBurst::High, 17);
    AddNoise(m, shimmer);
    return synth::ToClip(m, 0.55f);
}

engine::AudioClip Ganchet() {
    Mix m(kRate, 0.85f);
    // A two-tone alarm: 880 and 660 Hz take turns every 0.2 s. Each tone is held, not decaying,
    // and lasts 0.15 s, which leaves a 0.05 s gap before the next.
    for (int i = 0; i < 4; ++i) {
        Tone t;
        t.start = 0.2f * static_cast<float>(i);
        t.length = 0.15f;
        t.freq = i % 2 ? 660 : 880;
        t.amp = 0.4f;
        t.attack = 0.01f;
        t.release = 0.04f;
        t.partials = {1, 0, 0.25f, 0};
        AddTone(m, t);
    }
    return synth::ToClip(m, 0.55f);
}

engine::AudioClip Trungboss() {
    Mix m(kRate, 0.45f);
    Clang(m, 62, 1.41f, 19);
    return synth::ToClip(m, 0.65f);
}

engine::AudioClip Trungboss1() {
    Mix m(kRate, 0.45f);
    Clang(m, 55, 1.73f, 23);
    return synth::ToClip(m, 0.65f);
}

engine::AudioClip Trungboss2() {
    Mix m(kRate, 0.4f);
    Tone t = Drop(0, 0.35f, 420, 120, 0.7f, 0.1f);
    t.vibratoHz = 28;
    t.vibratoSemis = 1.2f;
    AddTone(m, t);
    AddNoise(m, Hiss(0, 0.2f, 0.4f, 900, 300, 0.05f, NoiseBurst::Low, 29));
    return synth::ToClip(m, 0.6f);
}

engine::AudioClip TrungbossBienhinh() {
    Mix m(kRate, 0.45f);
    Tone t = Drop(0, 0.42f, 500, 190, 0.6f, 0.12f);
    // A modulator at half the carrier frequency puts sidebands between the harmonics, so the tone
    // gains a rough undertone an octave down.
    t.fmRatio = 0.5f;
    t.fmIndex = 4;
    t.fmDecay = 0.2f;
    t.vibratoHz = 14;
    t.vibratoSemis = 0.8f;
    AddTone(m, t);
    AddTone(m, Drop(0, 0.15f, 160, 60, 0.6f, 0.05f));
    return synth::ToClip(m, 0.6f);
}

engine::AudioClip Trungcannon() {
    Mix m(kRate, 0.4f);
    AddTone(m, Drop(0, 0.3f, 150, 55, 0.9f, 0.1f));
    AddNoise(m, Hiss(0, 0.2f, 0.6f, 900, 300, 0.06f, NoiseBurst::Low, 31));
    Tone ring;
    ring.length = 0.35f;
    ring.freq = 540;
    ring.amp = 0.18f;
    ring.decay = 0.1f;
    ring.fmRatio = 2.76f;
    ring.fmIndex = 2;
    ring.fmDecay = 0.05f;
    AddTone(m, ring);
    return synth::ToClip(m, 0.65f);
}

engine::AudioClip TrungcannonZap() {
    Mix m(kRate, 0.35f);
    Tone buzz = Drop(0, 0.3f, 130, 90, 0.5f, 0.1f);
    // The amplitudes 1, 1/2, 1/3 and 1/4 are the first four harmonics of a sawtooth, hence the
    // buzz.
    buzz.partials = {1, 0.5f, 0.33f, 0.25f};
    AddTone(m, buzz);
    NoiseBurst n = Hiss(0, 0.25f, 0.5f, 3500, 1500, 0.07f, NoiseBurst::Band, 37);
    n.crackle = 0.8f;
    AddNoise(m, n);
    return synth::ToClip(m, 0.6f);
}

engine::AudioClip CannonXuathien() {
    Mix m(kRate, 0.55f);
    Tone ice;
    ice.length = 0.5f;
    ice.freq = 1980;
    ice.amp = 0.25f;
    ice.decay = 0.15f;
    ice.fmRatio = 1.5f;
    ice.fmIndex = 1.5f;
    // The modulation outlasts the 0.15 s decay of the tone, so unlike Bell this sound stays glassy
    // while it fades.
    ice.fmDecay = 0.2f;
    ice.vibratoHz = 22;
    ice.vibratoSemis = 0.3f;
    AddTone(m, ice);
    NoiseBurst frost = Hiss(0, 0.4f, 0.4f, 7000, 4000, 0.12f, NoiseBurst::High, 41);
    frost.crackle = 0.7f;
    AddNoise(m, frost);
    AddTone(m, Drop(0, 0.2f, 140, 60, 0.7f, 0.06f));
    return synth::ToClip(m, 0.6f);
}

engine::AudioClip Boss2Xuathien() {
    Mix m(kRate, 1.4f);
    // Two low notes a fifth apart, about 55 and 82 Hz, both creeping up two semitones over their
    // length. With no decay set they swell for 0.45 s, hold for 0.4 s and fade for 0.5 s.
    for (float note : {33.0f, 40.0f}) {
        Tone t;
        t.length = 1.35f;
        t.freq = MidiHz(note);
        t.freqEnd = MidiHz(note + 2);
        t.amp = 0.45f;
        t.attack = 0.45f;
        t.release = 0.5f;
        t.partials = {1, 0.5f, 0.33f, 0.25f};
        t.vibratoHz = 4;
        t.vibratoSemis = 0.25f;
        AddTone(m, t);
    }
    NoiseBurst swell = Hiss(0, 1.3f, 0.4f, 300, 1800, 0, NoiseBurst::Band, 43);
    swell.attack = 0.9f;
    swell.release = 0.4f;
    AddNoise(m, swell);
    return synth::ToClip(m, 0.65f);
}

engine::AudioClip BossbienhinhBan() {
    Mix m(kRate, 0.5f);
    Tone zap = Drop(0, 0.35f, 1800, 180, 0.5f, 0.15f);
    // The glide ends 0.1 s before the tone does, so the pitch plunges to 180 Hz early instead of
    // using the whole length.
    zap.glide = 0.25f;
    zap.partials = {1, 0.3f, 0.2f, 0};
    AddTone(m, zap);
    AddNoise(m, Hiss(0, 0.2f, 0.3f, 2500, 800, 0.05f, NoiseBurst::Band, 47));
    return synth::ToClip(m, 0.6f);
}

engine::AudioClip Chapbanh() {
    Mix m(kRate, 0.25f);
    AddTone(m, Drop(0, 0.12f, 900, 300, 0.8f, 0.03f));
    AddNoise(m, Hiss(0, 0.03f, 0.6f, 3000, 1500, 0.006f, NoiseBurst::Band, 53));
    return synth::ToClip(m, 0.6f);
}

engine::AudioClip Bosstrum() {
    Mix m(kRate, 0.55f);
    AddNoise(m, Hiss(0, 0.45f, 1.0f, 2200, 220, 0.1f, NoiseBurst::Low, 59));
    AddTone(m, Drop(0, 0.4f, 190, 48, 0.9f, 0.12f));
    return synth::ToClip(m, 0.7f);
}

// Combo chimes: each step of the combo starts its three-note run higher on the pentatonic scale.
engine::AudioClip Combo(int step) {
    Mix m(kRate, 0.9f);
    // The run skips every other scale step: Combo(1) plays steps 2, 4 and 6, and Combo(5) plays 6,
    // 8 and 10. Higher combos also ring a little longer.
    for (int i = 0; i < 3; ++i)
        AddTone(m, Bell(0.07f * static_cast<float>(i), Pentatonic(step + 1 + 2 * i), 0.42f, 0.16f + 0.02f * static_cast<float>(step)));
    // From the third combo on, a quiet tail of as many bells as the step follows: Combo(3) adds
    // steps 8 to 10, Combo(5) adds 10 to 14.
    if (step >= 3) {
        for (int i = 0; i < step; ++i)
            AddTone(m, Bell(0.22f + 0.05f * static_cast<float>(i), Pentatonic(5 + i + step), 0.12f, 0.07f));
    }
    return synth::ToClip(m, 0.65f);
}

engine::AudioClip Booter() {
    Mix m(kRate, 0.5f);
    Tone bloop = Drop(0, 0.16f, 300, 900, 0.6f, 0.08f);
    bloop.vibratoHz = 18;
    bloop.vibratoSemis = 0.5f;
    AddTone(m, bloop);
    AddTone(m, Bell(0.12f, Pentatonic(8), 0.3f, 0.1f));
    return synth::ToClip(m, 0.6f);
}

engine::AudioClip Bossdie() {
    Mix m(kRate, 1.9f);
    Boom(m, 0, 1.6f, 61);
    // A second, smaller boom overlaps the first. Its seed has to differ from 61 and 62, both taken
    // by the first, or the noise layers would match.
    Boom(m, 0.35f, 1.2f, 67);
    Tone wail = Drop(0, 1.4f, 820, 90, 0.35f, 0.6f);
    wail.vibratoHz = 7;
    wail.vibratoSemis = 0.6f;
    wail.partials = {1, 0.3f, 0, 0};
    AddTone(m, wail);
    return synth::ToClip(m, 0.75f);
}

engine::AudioClip Banhra() {
    Mix m(kRate, 0.7f);
    // Marbles rolling out: clicks that come faster and fade, over a low rumble.
    float t = 0, gap = 0.085f;
    // The loop runs on time, and i only cycles the click pitch through 2400, 2700 and 3000 Hz.
    // With the gaps below it places 11 clicks, the last at about 0.52 s.
    for (int i = 0; t < 0.55f; ++i) {
        Tone click;
        click.start = t;
        click.length = 0.05f;
        click.freq = 2400.0f + 300.0f * static_cast<float>(i % 3);
        click.amp = 0.35f * (1.0f - t);
        click.decay = 0.012f;
        click.attack = 0.0005f;
        click.fmRatio = 1.41f;
        click.fmIndex = 1.0f;
        click.fmDecay = 0.01f;
        AddTone(m, click);
        t += gap;
        // Each gap is 12% shorter than the one before, 0.085, 0.075, 0.066 and so on, until it
        // settles at 35 ms.
        gap = std::max(0.035f, gap * 0.88f);
    }
    NoiseBurst rumble = Hiss(0, 0.65f, 0.5f, 180, 140, 0, NoiseBurst::Low, 71);
    rumble.attack = 0.1f;
    rumble.release = 0.3f;
    AddNoise(m, rumble);
    return synth::ToClip(m, 0.5f);
}

engine::AudioClip Timer() {
    Mix m(kRate, 0.12f);
    Tone tick;
    tick.length = 0.08f;
    tick.freq = 1800;
    tick.amp = 0.5f;
    tick.decay = 0.015f;
    tick.attack = 0.0005f;
    AddTone(m, tick);
    AddNoise(m, Hiss(0, 0.03f, 0.5f, 3200, 3000, 0.006f, NoiseBurst::Band, 73));
    return synth::ToClip(m, 0.5f);
}

engine::AudioClip Bomtime() {
    Mix m(kRate, 0.85f);
    AddNoise(m, Hiss(0, 0.06f, 0.9f, 6000, 3000, 0.015f, NoiseBurst::High, 79));
    // The boom waits 10 ms so that the sharp high snap is heard first as the trigger.
    Boom(m, 0.01f, 0.9f, 83);
    return synth::ToClip(m, 0.75f);
}

engine::AudioClip Button() {
    Mix m(kRate, 0.09f);
    Tone t = Drop(0, 0.07f, 1250, 820, 0.6f, 0.018f);
    t.attack = 0.0008f;
    t.partials = {1, 0.2f, 0, 0};
    AddTone(m, t);
    AddNoise(m, Hiss(0, 0.01f, 0.25f, 5000, 4000, 0.002f, NoiseBurst::High, 89));
    return synth::ToClip(m, 0.5f);
}

// The table is a function-local static, so the language guarantees that it is built once even when
// several threads arrive together; afterwards it is only read. Keys are case-sensitive:
// "Trungcannon" and "trungcannon" are two different sounds.
const std::map<std::string_view, std::function<engine::AudioClip()>>& Recipes() {
    static const std::map<std::string_view, std::function<engine::AudioClip()>> kRecipes = {
        {"Shoot", Shoot},
        {"Hit", Hit},
        {"Explosion", Explosion},
        {"Match", Match},
        {"FireBall", FireBall},
        {"MoveBack", MoveBack},
        {"Pause", Pause},
        {"Win", Win},
        {"Fail", Fail},
        {"ChangeColor", ChangeColor},
        {"Ganchet", Ganchet},
        {"Trungboss", Trungboss},
        {"Trungcannon", Trungcannon},
        {"cannonxuathien", CannonXuathien},
        {"trungboss2", Trungboss2},
        {"boss2xuathien", Boss2Xuathien},
        {"trungbossbienhinh", TrungbossBienhinh},
        {"bossbienhinhban", BossbienhinhBan},
        {"chapbanh", Chapbanh},
        {"bosstrum", Bosstrum},
        {"c1", [] { return Combo(1); }},
        {"c2", [] { return Combo(2); }},
        {"c3", [] { return Combo(3); }},
        {"c4", [] { return Combo(4); }},
        {"c5", [] { return Combo(5); }},
        {"booter", Booter},
        {"bossdie", Bossdie},
        {"banhra", Banhra},
        {"trungcannon", TrungcannonZap},
        {"timer", Timer},
        {"Bomtime", Bomtime},
        {"Trungboss1", Trungboss1},
        {kButtonClip, Button},
    };
    return kRecipes;
}

}  // namespace

engine::AudioClip MakeClip(std::string_view name) {
    const auto& recipes = Recipes();
    if (const auto it = recipes.find(name); it != recipes.end()) return it->second();
    // A name without a recipe is taken for music, so an effect name lacking an entry in Recipes()
    // ends up as an empty clip, not an error.
    return MakeMusic(name);
}

std::vector<std::string_view> ClipNames() {
    // Effects come first so that their positions equal their numbers 0 to 31; the button is at 32
    // and the music loops at 33 to 42. Inserting a name earlier would shift all positions after
    // it. The views point at string literals and stay valid after the return.
    std::vector<std::string_view> names(kEffectNames.begin(), kEffectNames.end());
    names.push_back(kButtonClip);
    names.insert(names.end(), kMusicNames.begin(), kMusicNames.end());
    return names;
}

// The clips are made on a few threads at once (each is made alone, from its name only), the long music loops
// at the end of the list handed out first, and registered in their order, so the ids stay the same.
void RegisterClips(engine::ClipLibrary& library) {
    const std::vector<std::string_view> names = ClipNames();
    // Sized before any thread starts, so each thread can write its own element without a lock; the
    // vector must not grow while they run.
    std::vector<engine::AudioClip> clips(names.size());
    std::atomic<size_t> made{0};
    const auto make = [&] {
        // The atomic increment hands each k to one thread only. A thread stops once its k reaches
        // the size, so the counter may end above it. With 43 names, k = 0 maps to i = 42, the last
        // music loop.
        for (size_t k = made++; k < names.size(); k = made++) {
            const size_t i = names.size() - 1 - k;
            clips[i] = MakeClip(names[i]);
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1,
    // and 8 into 6.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxClipThreads);
    std::vector<std::thread> helpers;
    // Counts from 1 because the calling thread does its share through make() below; with one
    // thread no helpers start.
    for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(make);
    make();
    // Joining must come before the clips are read, and before the locals that the lambda holds by
    // reference go away.
    for (std::thread& t : helpers) t.join();
    // Registration stays on the calling thread and goes in list order, whichever clip was finished
    // first.
    for (size_t i = 0; i < names.size(); ++i) library.Register(std::string(names[i]), std::move(clips[i]));
}

}  // namespace art
