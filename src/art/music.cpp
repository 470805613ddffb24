// The music loops (the home screen's, three for levels outside the worlds and one for each world): a melody over a four-chord progression with bass, a soft pad, light drums and, in
// the livelier tracks, an arpeggio. Each distinct note is synthesised once and then copied wherever it
// recurs, which keeps a 30-second loop to a few milliseconds. Every note fades out before the loop's end
// and the first starts from silence, so the loop joins without a click.
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "art/sounds.h"
#include "art/synth.h"

namespace art {
namespace {

using synth::AddNoise;
using synth::AddTone;
using synth::MidiHz;
using synth::Mix;
using synth::NoiseBurst;
using synth::Tone;

constexpr int kRate = kMusicSampleRate;
constexpr int kBars = 16;
constexpr int kStepsPerBar = 8;  // eighth notes

struct Song {
    std::string_view name;
    float bpm;
    int tonic;                             // midi note of melody letter 'H'
    std::array<int, 7> scale;              // semitones of the scale degrees
    std::array<int, 4> chords;             // chord root degree of each bar, repeating every four bars
    std::array<std::string_view, 4> phrases;  // four bars each: A, B, A', B'; letters A..O = degrees -7..7
    std::string_view bass;                 // one bar: R root, F fifth, O octave, '.' rest
    std::string_view kick, snare, hat;     // one bar each: 'x' hit
    float leadDecay;  // seconds: how long the melody's notes ring
    bool arpeggio;
};

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};

constexpr std::array<int, 7> kDorian = {0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> kLydian = {0, 2, 4, 6, 7, 9, 11};

constexpr std::array<Song, 10> kSongs = {{
    {"Home", 100, 77, kMajor, {0, 5, 3, 4},
     {"J---L-J-H---F-H-K-J-K-M-L-----..", "O---M-L-M-J-H-J-K-M-L-K-J-I-G-I-",
      "J---L-J-H---F-H-K-J-K-M-I-----..", "O---M-L-M-J-H-J-K-M-L-K-J-I-H-.."},
     "R...F...", "........", "........", "..x...x.", 0.55f, false},
    {"Main1", 120, 79, kMajor, {0, 4, 5, 3},
     {"H-J-L-J-I-L-N-L-M-L-J-H-J-K-M---", "O-N-L-J-L-I-L-N-M-J-M-O-N-M-K---",
      "H-J-L-J-I-L-N-L-M-L-J-H-J-K-L---", "O-N-L-J-L-I-L-N-M-J-M-O-K-J-H-.."},
     "R.R.F.R.", "x...x...", "..x...x.", ".x.x.x.x", 0.35f, true},
    {"Main2", 110, 81, kMinor, {0, 5, 2, 6},
     {"L.L.J-H-M-L-J-H-J-L-N-L-K-I-N---", "O-N-L-J-M-O-M-L-N-L-J-L-K---I---",
      "L.L.J-H-M-L-J-H-J-L-N-L-K-I-H---", "O-N-L-J-M-O-M-L-N-L-J-L-K-I-H-.."},
     "R..R..F.", "x.....x.", "....x...", "x.x.x.x.", 0.4f, false},
    {"Main3", 128, 74, kMajor, {0, 2, 3, 4},
     {"H.H.J.L-N-L-J-L-M-K-H-K-L-N-L---", "O-N-L-O-N-L-N-P-O-M-K-M-L---N---",
      "H.H.J.L-N-L-J-L-M-K-H-K-L-I-H---", "O-N-L-O-N-L-N-P-O-M-K-M-N-L-H-.."},
     "R.ROR.FO", "x..x..x.", "..x...x.", "xxxxxxxx", 0.3f, true},
    // The worlds' tracks.
    {"Meadow", 112, 76, kMajor, {0, 3, 4, 0},
     {"H-J-L---M-L-J-H-J-L-M-O-N---L---", "M-L-J-H-I-J-K---L-J-H-F-G-H-I---",
      "H-J-L---M-L-J-H-J-L-M-O-N---L---", "M-L-J-H-I-J-K---J-I-H---H---..--"},
     "R...F.R.", "x...x...", "....x...", "..x...x.", 0.45f, false},
    {"Grove", 96, 74, kDorian, {0, 3, 0, 6},
     {"L---K-J-H---J-K-L-M-L-J-K---H---", "O---N-M-L---J-L-M-K-J-H-I---J---",
      "L---K-J-H---J-K-L-M-L-J-K---H---", "O---N-M-L---K-J-H-I-J-K-H---..--"},
     "R..F..R.", "x.......", "....x...", "..x..x.x", 0.5f, true},
    {"Reef", 104, 79, kLydian, {0, 1, 5, 4},
     {"H-L-O-L-K-L-J---H-L-O-N-M-L-K---", "J-M-O-M-L-K-J-L-K-J-H-J-I---G---",
      "H-L-O-L-K-L-J---H-L-O-N-M-L-K---", "J-M-O-M-L-K-J-H-I-J-K-I-H---..--"},
     "R.F.O.F.", "x.....x.", "....x...", "x.x.x.x.", 0.4f, true},
    {"Sweets", 132, 81, kMajor, {0, 5, 1, 4},
     {"H.J.L.O-N-L-M-J-K.L.M.O-N---L---", "O.N.M.L-K-J-K-M-L.K.J.H-I---J---",
      "H.J.L.O-N-L-M-J-K.L.M.O-N---L---", "O.N.M.L-K-J-K-I-J.I.H.F-H---..--"},
     "R.O.R.O.", "x...x...", "..x...x.", "xxxxxxxx", 0.28f, true},
    {"Frost", 100, 72, kMinor, {0, 5, 3, 4},
     {"L-----K-J---H---J-----K-L---J---", "M-----L-K---J---I-----J-K---H---",
      "L-----K-J---H---J-----K-L---O---", "N-----M-L---K---J-----I-H-----.."},
     "R.......", "x.......", "........", "....x...", 0.8f, false},
    {"Ember", 140, 69, kMinor, {0, 6, 5, 4},
     {"H.H.K-H-L.L.K-J-H.H.K-H-M.L.K-J-", "O.O.N-L-M.M.L-K-J.J.K-L-I---H---",
      "H.H.K-H-L.L.K-J-H.H.K-H-M.L.K-J-", "O.O.N-L-M.M.L-K-J.I.H.G-H-----.."},
     "R.RRR.RF", "x..xx..x", "....x...", "x.xxx.xx", 0.25f, false},
}};

// Midi note of a scale degree counted from the tonic (negative and above-octave degrees allowed).
int Degree(const Song& song, int tonic, int degree) {
    const int octave = (degree >= 0) ? degree / 7 : -((-degree + 6) / 7);
    const int inOctave = degree - octave * 7;
    return tonic + 12 * octave + song.scale[static_cast<size_t>(inOctave)];
}

enum class Voice { Lead, Bass, Pad, Arp, Kick, Snare, Hat };

// Renders each distinct (voice, note, length) once and adds copies of it into the song.
class NoteMixer {
public:
    NoteMixer(Mix& song, float leadDecay) : song_(song), leadDecay_(leadDecay) {}

    void Add(Voice voice, int midi, float start, float length, float gain) {
        // Nothing may ring past the loop's end: shorten the note so that its own fade ends there.
        const float end = static_cast<float>(song_.s.size()) / kRate - 0.01f;
        if (start >= end) return;
        length = std::min(length, end - start);
        const int samples = static_cast<int>(length * kRate);
        const auto key = std::make_tuple(static_cast<int>(voice), midi, samples);
        auto it = cache_.find(key);
        if (it == cache_.end()) it = cache_.emplace(key, Render(voice, midi, length, leadDecay_)).first;
        const std::vector<float>& note = it->second;
        const size_t first = static_cast<size_t>(start * kRate);
        const size_t n = std::min(note.size(), song_.s.size() - first);
        for (size_t i = 0; i < n; ++i) song_.s[first + i] += note[i] * gain;
    }

private:
    static std::vector<float> Render(Voice voice, int midi, float length, float leadDecay) {
        Mix m(kRate, length);
        Tone t;
        t.length = length;
        t.freq = MidiHz(static_cast<float>(midi));
        t.amp = 1.0f;
        t.release = std::min(0.12f, length * 0.5f);
        switch (voice) {
            case Voice::Lead:
            case Voice::Arp:
                t.attack = 0.006f;
                t.decay = voice == Voice::Lead ? leadDecay : 0.12f;
                t.partials = {1, 0.35f, 0.12f, 0};
                t.brightDecay = 0.3f;
                AddTone(m, t);
                break;
            case Voice::Bass:
                t.attack = 0.008f;
                t.decay = 0.45f;
                t.partials = {1, 0.45f, 0.15f, 0};
                t.brightDecay = 0.25f;
                AddTone(m, t);
                break;
            case Voice::Pad:
                t.attack = 0.35f;
                t.release = std::min(0.5f, length * 0.5f);
                t.partials = {1, 0.25f, 0, 0};
                AddTone(m, t);
                break;
            case Voice::Kick: {
                Tone k;
                k.length = std::min(length, 0.3f);
                k.freq = 110;
                k.freqEnd = 42;
                k.glide = 0.12f;
                k.amp = 1.0f;
                k.decay = 0.12f;
                k.attack = 0.002f;
                AddTone(m, k);
                break;
            }
            case Voice::Snare: {
                NoiseBurst n;
                n.length = std::min(length, 0.25f);
                n.cutoff = 1900;
                n.decay = 0.07f;
                n.amp = 1.0f;
                n.seed = 97;
                AddNoise(m, n);
                Tone body;
                body.length = std::min(length, 0.15f);
                body.freq = 190;
                body.decay = 0.04f;
                body.amp = 0.5f;
                AddTone(m, body);
                break;
            }
            case Voice::Hat: {
                NoiseBurst n;
                n.length = std::min(length, 0.08f);
                n.cutoff = 7000;
                n.kind = NoiseBurst::High;
                n.decay = 0.018f;
                n.amp = 1.0f;
                n.seed = 101;
                AddNoise(m, n);
                break;
            }
        }
        return m.s;
    }

    Mix& song_;
    float leadDecay_;
    std::map<std::tuple<int, int, int>, std::vector<float>> cache_;
};

void AddMelody(NoteMixer& notes, const Song& song, float step) {
    std::string line;
    for (std::string_view phrase : song.phrases) line += phrase;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c < 'A' || c > 'Z') continue;
        size_t held = 1;
        while (i + held < line.size() && line[i + held] == '-') ++held;
        const int midi = Degree(song, song.tonic, c - 'H');
        notes.Add(Voice::Lead, midi, static_cast<float>(i) * step, static_cast<float>(held) * step + 0.25f, 0.34f);
    }
}

void AddAccompaniment(NoteMixer& notes, const Song& song, float step) {
    const float bar = step * kStepsPerBar;
    for (int b = 0; b < kBars; ++b) {
        const int chord = song.chords[static_cast<size_t>(b % 4)];
        const float t0 = static_cast<float>(b) * bar;
        // Chords on the fifth degree and above are voiced an octave lower to stay in the middle range.
        const int voiced = chord >= 4 ? chord - 7 : chord;
        // Pad: the three chord tones in the octave below the melody.
        for (int k = 0; k < 3; ++k) {
            const int midi = Degree(song, song.tonic - 12, voiced + 2 * k);
            // The same tone again a few milliseconds later thickens the pad like a second player would.
            notes.Add(Voice::Pad, midi, t0, bar + 0.3f, 0.07f);
            notes.Add(Voice::Pad, midi, t0 + 0.013f, bar + 0.3f, 0.06f);
        }
        // Bass: the chord root three octaves down.
        const int root = Degree(song, song.tonic - 36, chord);
        for (int s = 0; s < kStepsPerBar; ++s) {
            const char c = song.bass[static_cast<size_t>(s)];
            if (c == '.') continue;
            int len = 1;
            while (s + len < kStepsPerBar && song.bass[static_cast<size_t>(s + len)] == '.' && len < 4) ++len;
            const int midi = c == 'F' ? Degree(song, song.tonic - 36, chord + 4)
                             : c == 'O' ? root + 12
                                        : root;
            notes.Add(Voice::Bass, midi, t0 + static_cast<float>(s) * step, static_cast<float>(len) * step * 0.95f, 0.4f);
        }
        // Drums, and the arpeggio in sixteenths over the chord.
        for (int s = 0; s < kStepsPerBar; ++s) {
            const float t = t0 + static_cast<float>(s) * step;
            if (song.kick[static_cast<size_t>(s)] == 'x') notes.Add(Voice::Kick, 0, t, 0.3f, 0.5f);
            if (song.snare[static_cast<size_t>(s)] == 'x') notes.Add(Voice::Snare, 0, t, 0.25f, 0.16f);
            if (song.hat[static_cast<size_t>(s)] == 'x') notes.Add(Voice::Hat, 0, t, 0.08f, 0.07f);
        }
        if (!song.arpeggio) continue;
        static constexpr std::array<int, 8> kArp = {0, 2, 4, 7, 4, 2, 0, 2};
        for (int s = 0; s < 2 * kStepsPerBar; ++s) {
            const int midi = Degree(song, song.tonic, voiced + kArp[static_cast<size_t>(s % 8)]);
            notes.Add(Voice::Arp, midi, t0 + static_cast<float>(s) * step * 0.5f, step * 0.9f, 0.07f);
        }
    }
}

}  // namespace

engine::AudioClip MakeMusic(std::string_view name) {
    for (const Song& song : kSongs) {
        if (song.name != name) continue;
        const float step = 60.0f / song.bpm / 2.0f;
        Mix mix(kRate, 0);
        mix.s.assign(static_cast<size_t>(std::lround(step * kStepsPerBar * kBars * kRate)), 0.0f);
        NoteMixer notes(mix, song.leadDecay);
        AddMelody(notes, song, step);
        AddAccompaniment(notes, song, step);
        return synth::ToClip(mix, 0.55f);
    }
    return {};
}

}  // namespace art
