#include "engine/sound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>

#include "engine/gml.h"

namespace zembo {

namespace {

constexpr double kTau = 6.283185307179586;

// ---- A tiny synthesiser: float buffers, oscillators, envelopes, filtered noise ----

enum class Wave : std::uint8_t { sine, square, triangle, saw };

struct Buf {
    std::vector<float> s;
    explicit Buf(double seconds) : s(static_cast<std::size_t>(seconds * kSoundRate + 0.5), 0.0f) {}
    std::size_t at(double t) const { return static_cast<std::size_t>(std::max(0.0, t) * kSoundRate + 0.5); }
};

// Linear attack and release around a sustain that falls by `decay` (per second, exponential).
struct Env {
    double attack = 0.004;
    double release = 0.02;
    double decay = 0;
};

// Attack and release only; the decay is applied by the callers as a running product.
double env_edges(const Env& e, double t, double dur) {
    double g = 1;
    if (e.attack > 0 && t < e.attack) g = t / e.attack;
    const double tail = dur - t;
    if (e.release > 0 && tail < e.release) g *= std::max(0.0, tail / e.release);
    return g;
}

// A table with linear steps between entries: far cheaper than sin() and as clean to the ear.
double table_sine(double phase) {
    constexpr int kSize = 4096;
    static const std::array<float, kSize + 1> table = [] {
        std::array<float, kSize + 1> t{};
        for (int i = 0; i <= kSize; ++i) t[i] = static_cast<float>(std::sin(kTau * i / kSize));
        return t;
    }();
    const double x = phase * kSize;
    const int i = std::min(static_cast<int>(x), kSize - 1);
    return table[i] + (table[i + 1] - table[i]) * (x - i);
}

double wave_at(Wave w, double phase) {  // phase in cycles, 0 .. 1
    switch (w) {
    case Wave::sine: return table_sine(phase);
    case Wave::square: return phase < 0.5 ? 0.6 : -0.6;  // squares sound louder; even them out
    case Wave::triangle: return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::saw: return (2 * phase - 1) * 0.7;
    }
    return 0;
}

// A tone from t0 for dur seconds, its pitch gliding from f0 to f1 (evenly in pitch).
void tone(Buf& b, double t0, double dur, double f0, double f1, double amp, Wave w, Env e = {},
          double vibrato = 0) {
    const std::size_t i0 = b.at(t0);
    const std::size_t n = std::min(b.at(dur), b.s.size() > i0 ? b.s.size() - i0 : 0);
    // Running products instead of exp() and pow() every sample: music is long.
    const double glide = f0 == f1 ? 1.0 : std::pow(f1 / f0, 1.0 / (dur * kSoundRate));
    const double fade = std::exp(-e.decay / kSoundRate);
    double f = f0, decay = 1, phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSoundRate;
        b.s[i0 + i] += static_cast<float>(amp * decay * env_edges(e, t, dur) * wave_at(w, phase));
        const double fv = vibrato > 0 ? f * (1 + vibrato * std::sin(kTau * 6 * t)) : f;
        phase += fv / kSoundRate;
        if (phase >= 1) phase -= std::floor(phase);
        f *= glide;
        decay *= fade;
    }
}

// Noise through a one-pole low-pass whose coefficient glides from lp0 to lp1 (1 = unfiltered);
// `highpass` keeps what the filter takes away instead (hiss and crackle).
void noise(Buf& b, Random& gen, double t0, double dur, double amp, double lp0, double lp1, Env e = {},
           bool highpass = false) {
    const std::size_t i0 = b.at(t0);
    const std::size_t n = std::min(b.at(dur), b.s.size() > i0 ? b.s.size() - i0 : 0);
    const double fade = std::exp(-e.decay / kSoundRate);
    double y = 0, decay = 1;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSoundRate;
        const double a = lp0 + (lp1 - lp0) * (t / dur);
        const double x = gen.random_range(-1, 1);
        y += a * (x - y);
        const double v = highpass ? x - y : y;
        b.s[i0 + i] += static_cast<float>(amp * decay * env_edges(e, t, dur) * v);
        decay *= fade;
    }
}

double midi_hz(int m) { return 440.0 * std::pow(2.0, (m - 69) / 12.0); }

// ---- Music: note lists played in turn, and drum patterns of sixteenth notes ----

struct Note {
    int midi;      // 0: rest
    double beats;
};

// Plays `notes` from the start, over and over, until `beats` beats are filled.
void melody(Buf& b, double bpm, double beats, std::span<const Note> notes, Wave w, double amp, double gate,
            Env e) {
    const double spb = 60.0 / bpm;
    double at = 0;
    for (std::size_t i = 0; at < beats - 1e-9; i = (i + 1) % notes.size()) {
        const Note& n = notes[i];
        if (n.midi > 0) {
            const double f = midi_hz(n.midi);
            tone(b, at * spb, n.beats * spb * gate, f, f, amp, w, e);
        }
        at += n.beats;
    }
}

// Chords, one a bar (4 beats), held for most of the bar.
void pad(Buf& b, double bpm, int bars, std::span<const std::array<int, 3>> chords, double amp) {
    const double bar = 4 * 60.0 / bpm;
    for (int i = 0; i < bars; ++i) {
        for (int m : chords[i % chords.size()]) {
            const double f = midi_hz(m);
            tone(b, i * bar, bar * 0.96, f, f, amp, Wave::sine, {0.08, 0.25, 0});
        }
    }
}

void kick(Buf& b, double t) { tone(b, t, 0.14, 150, 45, 0.9, Wave::sine, {0.001, 0.03, 18}); }
void snare(Buf& b, Random& g, double t) {
    noise(b, g, t, 0.12, 0.5, 0.6, 0.4, {0.001, 0.03, 25});
    tone(b, t, 0.08, 220, 180, 0.3, Wave::triangle, {0.001, 0.02, 30});
}
void hat(Buf& b, Random& g, double t, double amp) { noise(b, g, t, 0.035, amp, 0.3, 0.3, {0.001, 0.01, 60}, true); }

// One character a sixteenth note: k kick, s snare, h hat, H loud hat, anything else rest.
void drums(Buf& b, Random& g, double bpm, int bars, std::string_view pattern, double hat_amp) {
    const double step = 60.0 / bpm / 4;
    const int steps = bars * 16;
    for (int i = 0; i < steps; ++i) {
        const double t = i * step;
        switch (pattern[static_cast<std::size_t>(i) % pattern.size()]) {
        case 'k': kick(b, t); break;
        case 's': snare(b, g, t); break;
        case 'h': hat(b, g, t, hat_amp); break;
        case 'H': hat(b, g, t, hat_amp * 1.8); break;
        default: break;
        }
    }
}

Buf music_buffer(double bpm, int bars) { return Buf(bars * 4 * 60.0 / bpm); }

// ---- The entries ----

Buf synth_button() {
    Buf b(0.06);
    Random g(11);
    tone(b, 0, 0.06, 1500, 1000, 0.8, Wave::sine, {0.001, 0.01, 60});
    noise(b, g, 0, 0.006, 0.3, 0.7, 0.7, {0.0005, 0.002, 0});
    return b;
}

Buf synth_attack_impact() {
    Buf b(0.2);
    Random g(12);
    tone(b, 0, 0.18, 160, 50, 0.9, Wave::sine, {0.001, 0.04, 15});
    noise(b, g, 0, 0.1, 0.8, 0.35, 0.08, {0.001, 0.03, 35});
    return b;
}

Buf synth_jump() {
    Buf b(0.18);
    tone(b, 0, 0.17, 260, 640, 0.6, Wave::square, {0.003, 0.05, 4});
    tone(b, 0, 0.17, 260, 640, 0.3, Wave::sine, {0.003, 0.05, 4});
    return b;
}

Buf synth_gold() {
    Buf b(0.38);
    tone(b, 0, 0.07, 988, 988, 0.6, Wave::square, {0.002, 0.01, 0});
    tone(b, 0.07, 0.3, 1319, 1319, 0.6, Wave::square, {0.002, 0.08, 9});
    return b;
}

Buf synth_gold_create() {
    Buf b(0.16);
    tone(b, 0, 0.09, 500, 1500, 0.7, Wave::triangle, {0.002, 0.02, 0});
    tone(b, 0.08, 0.08, 1500, 1500, 0.4, Wave::sine, {0.001, 0.03, 25});
    return b;
}

Buf synth_egg() {
    Buf b(0.7);
    // A small bell: a few inharmonic partials dying at their own rates.
    tone(b, 0, 0.6, 1046.5, 1046.5, 0.5, Wave::sine, {0.002, 0.1, 6});
    tone(b, 0, 0.4, 2637, 2637, 0.2, Wave::sine, {0.002, 0.1, 10});
    tone(b, 0, 0.25, 3951, 3951, 0.1, Wave::sine, {0.002, 0.08, 16});
    tone(b, 0.1, 0.6, 1568, 1568, 0.45, Wave::sine, {0.002, 0.15, 6});
    return b;
}

Buf synth_create_potion() {
    Buf b(0.3);
    for (int i = 0; i < 3; ++i) {
        const double base = 300 + 120 * i;
        tone(b, 0.08 * i, 0.07, base, base * 3, 0.6, Wave::sine, {0.003, 0.02, 0});
    }
    return b;
}

Buf synth_potion_consume() {
    Buf b(0.42);
    tone(b, 0, 0.12, 400, 180, 0.6, Wave::sine, {0.003, 0.03, 0});
    constexpr double kUp[] = {784, 988, 1175, 1568};
    for (int i = 0; i < 4; ++i) tone(b, 0.14 + 0.06 * i, 0.09, kUp[i], kUp[i], 0.4, Wave::triangle, {0.002, 0.04, 0});
    return b;
}

Buf synth_skill_fireball() {
    Buf b(0.75);
    Random g(13);
    noise(b, g, 0, 0.72, 0.9, 0.5, 0.03, {0.01, 0.15, 3.5});
    tone(b, 0, 0.55, 90, 38, 0.6, Wave::sine, {0.005, 0.15, 3});
    return b;
}

Buf synth_skill_storm() {
    Buf b(1.1);
    Random g(14);
    constexpr double kCracks[] = {0, 0.05, 0.12, 0.21, 0.27};
    for (double t : kCracks) noise(b, g, t, 0.045, 0.8, 0.25, 0.25, {0.0005, 0.02, 30}, true);
    noise(b, g, 0.03, 1.05, 0.9, 0.06, 0.02, {0.03, 0.3, 2.5});
    tone(b, 0.02, 0.9, 62, 34, 0.5, Wave::sine, {0.02, 0.3, 2.5});
    return b;
}

Buf synth_upgrade() {
    Buf b(0.85);
    constexpr double kArp[] = {523.25, 659.25, 783.99};
    for (int i = 0; i < 3; ++i) {
        tone(b, 0.09 * i, 0.1, kArp[i], kArp[i], 0.4, Wave::square, {0.002, 0.02, 0});
        tone(b, 0.09 * i, 0.1, kArp[i], kArp[i], 0.3, Wave::triangle, {0.002, 0.02, 0});
    }
    constexpr double kChord[] = {1046.5, 1318.5, 1568};
    for (double f : kChord) {
        tone(b, 0.27, 0.55, f, f, 0.3, Wave::triangle, {0.003, 0.2, 2.5}, 0.004);
        tone(b, 0.27, 0.55, f / 2, f / 2, 0.15, Wave::square, {0.003, 0.2, 3.5});
    }
    return b;
}

Buf synth_race_start() {
    Buf b(0.5);
    tone(b, 0, 0.45, 784, 784, 0.45, Wave::square, {0.004, 0.12, 2});
    tone(b, 0, 0.45, 1046.5, 1046.5, 0.45, Wave::square, {0.004, 0.12, 2});
    tone(b, 0, 0.45, 2093, 2093, 0.2, Wave::sine, {0.004, 0.12, 3}, 0.01);
    return b;
}

Buf synth_box_crack() {
    Buf b(0.3);
    Random g(15);
    constexpr double kSnaps[] = {0, 0.028, 0.07};
    for (double t : kSnaps) noise(b, g, t, 0.06, 0.9, 0.45, 0.2, {0.0005, 0.02, 45}, true);
    tone(b, 0, 0.1, 230, 110, 0.5, Wave::triangle, {0.001, 0.03, 20});
    noise(b, g, 0.05, 0.24, 0.3, 0.1, 0.05, {0.005, 0.1, 12});
    return b;
}

// Lobby: unhurried, C major, C Am F G.
Buf synth_lobby() {
    constexpr double bpm = 96;
    constexpr int bars = 8;
    Buf b = music_buffer(bpm, bars);
    Random g(21);
    static constexpr Note kLead[] = {
        {76, 1}, {79, 1}, {76, 1}, {72, 1},   {69, 1}, {72, 1}, {76, 2},
        {77, 1}, {76, 1}, {74, 1}, {72, 1},   {74, 2}, {71, 1}, {67, 1},
        {76, 1}, {79, 1}, {84, 1.5}, {83, 0.5}, {81, 1}, {79, 1}, {76, 2},
        {77, 1}, {81, 1}, {79, 1}, {77, 1},   {74, 1}, {71, 1}, {72, 2},
    };
    static constexpr Note kBass[] = {{48, 2}, {55, 2}, {45, 2}, {52, 2}, {41, 2}, {48, 2}, {43, 2}, {50, 2}};
    static constexpr std::array<int, 3> kChords[] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    melody(b, bpm, bars * 4, kLead, Wave::triangle, 0.35, 0.9, {0.01, 0.08, 0.8});
    melody(b, bpm, bars * 4, kBass, Wave::triangle, 0.4, 0.92, {0.01, 0.1, 0.4});
    pad(b, bpm, bars, kChords, 0.07);
    drums(b, g, bpm, bars, "k.h.h.h.k.h.h.h.", 0.12);
    return b;
}

// Stage: bright and driving, A minor, Am F C G.
Buf synth_stage() {
    constexpr double bpm = 140;
    constexpr int bars = 8;
    Buf b = music_buffer(bpm, bars);
    Random g(22);
    static constexpr Note kLead[] = {
        {69, .5}, {72, .5}, {76, .5}, {81, .5}, {79, 1}, {76, 1},
        {77, .5}, {76, .5}, {72, 1}, {69, 1}, {72, 1},
        {67, .5}, {72, .5}, {76, 1}, {79, .5}, {76, .5}, {72, 1},
        {74, 1}, {71, .5}, {67, .5}, {74, 2},
        {81, .5}, {79, .5}, {76, .5}, {81, .5}, {84, 1}, {83, 1},
        {81, 1}, {77, 1}, {72, 1}, {77, 1},
        {76, .5}, {79, .5}, {84, 1}, {83, .5}, {79, .5}, {76, 1},
        {74, .5}, {76, .5}, {74, .5}, {71, .5}, {67, 2},
    };
    static constexpr Note kBass[] = {
        {45, .5}, {57, .5}, {45, .5}, {57, .5}, {45, .5}, {57, .5}, {45, .5}, {57, .5},
        {41, .5}, {53, .5}, {41, .5}, {53, .5}, {41, .5}, {53, .5}, {41, .5}, {53, .5},
        {48, .5}, {60, .5}, {48, .5}, {60, .5}, {48, .5}, {60, .5}, {48, .5}, {60, .5},
        {43, .5}, {55, .5}, {43, .5}, {55, .5}, {43, .5}, {55, .5}, {43, .5}, {55, .5},
    };
    static constexpr std::array<int, 3> kChords[] = {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}};
    melody(b, bpm, bars * 4, kLead, Wave::square, 0.28, 0.85, {0.005, 0.04, 1.2});
    melody(b, bpm, bars * 4, kBass, Wave::square, 0.22, 0.7, {0.003, 0.03, 3});
    pad(b, bpm, bars, kChords, 0.05);
    drums(b, g, bpm, bars, "k.h.s.h.k.k.s.h.", 0.14);
    return b;
}

// Boss: tense, D minor, Dm Dm Bb A over a pounding bass.
Buf synth_boss() {
    constexpr double bpm = 150;
    constexpr int bars = 8;
    Buf b = music_buffer(bpm, bars);
    Random g(23);
    static constexpr Note kLead[] = {
        {74, 1}, {77, 1}, {76, .5}, {74, .5}, {69, 1},
        {74, .5}, {76, .5}, {77, .5}, {79, .5}, {81, 2},
        {82, 1}, {81, .5}, {79, .5}, {77, 1}, {74, 1},
        {76, 1}, {73, 1}, {69, 2},
        {86, 1}, {81, 1}, {77, 1}, {74, 1},
        {76, .5}, {77, .5}, {79, .5}, {77, .5}, {76, 1}, {74, 1},
        {77, 1}, {79, 1}, {82, 1}, {81, 1},
        {85, 1}, {81, 1}, {76, 1}, {73, 1},
    };
    static constexpr Note kBass[] = {
        {38, .5}, {38, .5}, {50, .5}, {38, .5}, {38, .5}, {50, .5}, {38, .5}, {49, .5},
        {38, .5}, {38, .5}, {50, .5}, {38, .5}, {38, .5}, {50, .5}, {38, .5}, {49, .5},
        {34, .5}, {34, .5}, {46, .5}, {34, .5}, {34, .5}, {46, .5}, {34, .5}, {45, .5},
        {33, .5}, {33, .5}, {45, .5}, {33, .5}, {33, .5}, {45, .5}, {33, .5}, {44, .5},
    };
    melody(b, bpm, bars * 4, kLead, Wave::square, 0.26, 0.88, {0.004, 0.04, 0.8});
    melody(b, bpm, bars * 4, kBass, Wave::saw, 0.32, 0.75, {0.003, 0.03, 2});
    drums(b, g, bpm, bars, "k.hhs.hkk.hhs.hh", 0.09);
    return b;
}

// Race: quick and bouncy, G major, G Em C D.
Buf synth_race() {
    constexpr double bpm = 160;
    constexpr int bars = 8;
    Buf b = music_buffer(bpm, bars);
    Random g(24);
    static constexpr Note kLead[] = {
        {79, .5}, {83, .5}, {86, .5}, {83, .5}, {79, 1}, {74, 1},
        {76, .5}, {79, .5}, {83, 1}, {81, .5}, {79, .5}, {76, 1},
        {72, .5}, {76, .5}, {79, .5}, {84, .5}, {83, 1}, {79, 1},
        {81, 1}, {78, .5}, {74, .5}, {81, 2},
        {83, .5}, {81, .5}, {79, .5}, {81, .5}, {83, 1}, {86, 1},
        {88, 1}, {86, .5}, {83, .5}, {79, 1}, {76, 1},
        {84, .5}, {83, .5}, {81, .5}, {79, .5}, {76, 1}, {79, 1},
        {78, .5}, {79, .5}, {81, .5}, {78, .5}, {74, 2},
    };
    static constexpr Note kBass[] = {
        {43, 1}, {50, 1}, {43, 1}, {50, 1}, {40, 1}, {47, 1}, {40, 1}, {47, 1},
        {48, 1}, {55, 1}, {48, 1}, {55, 1}, {50, 1}, {57, 1}, {50, 1}, {57, 1},
    };
    melody(b, bpm, bars * 4, kLead, Wave::square, 0.26, 0.8, {0.004, 0.03, 1.5});
    melody(b, bpm, bars * 4, kBass, Wave::triangle, 0.45, 0.8, {0.003, 0.04, 1});
    drums(b, g, bpm, bars, "k.H.s.H.k.H.s.H.", 0.1);
    return b;
}

struct Entry {
    SoundInfo info;
    Buf (*synth)();
};

// The game's sounds and where it plays them.
constexpr Entry kEntries[] = {
    {{"sound_button", SoundKind::effect, "button click of menus, messages and drops"}, synth_button},
    {{"sound_default_attack_impact", SoundKind::effect, "a strike landing on a monster or a boss"},
     synth_attack_impact},
    {{"sound_jump", SoundKind::effect, "the hero's jump"}, synth_jump},
    {{"sound_skill_fireball", SoundKind::effect, "skill casts (fireball, fist, Excalibur, blast, sword), explosions"},
     synth_skill_fireball},
    {{"sound_skill_storm", SoundKind::effect, "the thunder storm skill; a collected skill drop"}, synth_skill_storm},
    {{"sound_gold", SoundKind::effect, "a coin or catnip collected"}, synth_gold},
    {{"sound_gold_create", SoundKind::effect, "a coin or catnip dropped"}, synth_gold_create},
    {{"sound_egg", SoundKind::effect, "a gold egg collected"}, synth_egg},
    {{"sound_create_potion", SoundKind::effect, "a potion dropped"}, synth_create_potion},
    {{"sound_potion_consume", SoundKind::effect, "a potion collected"}, synth_potion_consume},
    {{"sound_upgrade", SoundKind::effect, "an upgrade bought, a skill learned, an item strengthened"},
     synth_upgrade},
    {{"sound_race_start", SoundKind::effect, "the start of a race"}, synth_race_start},
    {{"sound_box_crack", SoundKind::effect, "a racer reaching the finish"}, synth_box_crack},
    {{"sound_lobby", SoundKind::music, "music of the lobby and the menu rooms"}, synth_lobby},
    {{"sound_stage", SoundKind::music, "music of the stage, dungeons and wave room"}, synth_stage},
    {{"sound_boss", SoundKind::music, "music of a stage boss fight"}, synth_boss},
    {{"sound_race", SoundKind::music, "music of a race"}, synth_race},
};
constexpr std::size_t kEntryCount = std::size(kEntries);

const std::array<SoundInfo, kEntryCount>& infos() {
    static const std::array<SoundInfo, kEntryCount> a = [] {
        std::array<SoundInfo, kEntryCount> r{};
        for (std::size_t i = 0; i < kEntryCount; ++i) r[i] = kEntries[i].info;
        return r;
    }();
    return a;
}

int index_of(std::string_view name) {
    for (std::size_t i = 0; i < kEntryCount; ++i) {
        if (kEntries[i].info.name == name) return static_cast<int>(i);
    }
    return -1;
}

// Scales to a fixed peak (music quieter than effects, so effects cut through) and quantises.
SoundData finish(const Entry& e, Buf&& b) {
    SoundData d;
    d.name = std::string(e.info.name);
    d.kind = e.info.kind;
    float peak = 0;
    for (float v : b.s) peak = std::max(peak, std::fabs(v));
    const double target = (e.info.kind == SoundKind::music ? 0.45 : 0.7) * 32767.0;
    const double k = peak > 0 ? target / peak : 0;
    if (e.info.kind == SoundKind::effect) {
        // A short fade so a cut-off tail never clicks.
        const std::size_t fade = std::min<std::size_t>(b.s.size(), kSoundRate / 200);
        for (std::size_t i = 0; i < fade; ++i) b.s[b.s.size() - 1 - i] *= static_cast<float>(i) / fade;
    }
    d.samples.resize(b.s.size());
    for (std::size_t i = 0; i < b.s.size(); ++i) {
        const double v = std::round(b.s[i] * k);
        d.samples[i] = static_cast<std::int16_t>(std::clamp(v, -32767.0, 32767.0));
    }
    return d;
}

std::mutex& cache_mutex() {
    static std::mutex m;
    return m;
}
std::array<std::unique_ptr<SoundData>, kEntryCount>& cache() {
    static std::array<std::unique_ptr<SoundData>, kEntryCount> c;
    return c;
}

AudioSink* g_sink = nullptr;

}  // namespace

std::span<const SoundInfo> sound_catalogue() { return infos(); }

bool sound_exists(std::string_view name) { return index_of(name) >= 0; }

SoundData sound_render(std::string_view name) {
    const int i = index_of(name);
    if (i < 0) return {};
    return finish(kEntries[i], kEntries[i].synth());
}

const SoundData* sound_find(std::string_view name) {
    const int i = index_of(name);
    if (i < 0) return nullptr;
    std::lock_guard lock(cache_mutex());
    auto& slot = cache()[i];
    if (!slot) slot = std::make_unique<SoundData>(finish(kEntries[i], kEntries[i].synth()));
    return slot.get();
}

// ---- NullAudioSink ----

VoiceId NullAudioSink::play(const SoundData& sound, bool loop) {
    const VoiceId id = next_++;
    voices_.push_back({id, sound.name, loop, sound.seconds()});
    calls_.push_back({Op::play, sound.name, loop, id});
    return id;
}

void NullAudioSink::stop(VoiceId voice) {
    calls_.push_back({Op::stop, {}, false, voice});
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void NullAudioSink::stop_sound(std::string_view name) {
    calls_.push_back({Op::stop_sound, std::string(name), false, kNoVoice});
    std::erase_if(voices_, [name](const Voice& v) { return v.name == name; });
}

void NullAudioSink::stop_all() {
    calls_.push_back({Op::stop_all, {}, false, kNoVoice});
    voices_.clear();
}

bool NullAudioSink::is_playing(std::string_view name) const {
    return std::any_of(voices_.begin(), voices_.end(), [name](const Voice& v) { return v.name == name; });
}

void NullAudioSink::advance(double seconds) {
    for (Voice& v : voices_) {
        if (!v.loop) v.left -= seconds;
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.left <= 0; });
}

std::vector<std::string> NullAudioSink::played() const {
    std::vector<std::string> out;
    for (const Call& c : calls_) {
        if (c.op == Op::play) out.push_back(c.name);
    }
    return out;
}

// ---- The game's calls ----

void set_audio_sink(AudioSink* sink) { g_sink = sink; }
AudioSink* audio_sink() { return g_sink; }

VoiceId audio_play_sound(std::string_view name, bool loop) {
    if (!g_sink) return kNoVoice;
    const SoundData* s = sound_find(name);
    if (!s) return kNoVoice;
    return g_sink->play(*s, loop);
}

void audio_stop_sound(std::string_view name) {
    if (g_sink) g_sink->stop_sound(name);
}

void audio_stop_all() {
    if (g_sink) g_sink->stop_all();
}

bool audio_is_playing(std::string_view name) { return g_sink && g_sink->is_playing(name); }

}  // namespace zembo
