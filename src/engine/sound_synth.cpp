/*
 * Builds sounds by adding oscillator and noise samples into a float buffer, so overlapping notes
 * sum and may pass 1 until the catalogue scales them. Only tone and noise write samples; the drum
 * hits, melodies and chords all reduce to calls of those two. The buffer never grows: whatever
 * runs past its end is cut off, so it must be made long enough first. Noise draws from the
 * generator passed in, so the order of noisy calls affects the result.
 */
#include "engine/sound_synth.h"

#include <cmath>

namespace zembo {

namespace {

constexpr double kTau = 6.283185307179586;

// Attack and release only; the decay is applied by the callers as a running product.
double env_edges(const Env& e, double t, double dur) {
    // Zero attack or release skips its ramp and the division. With a 0.14 s tone and 0.03 s
    // release, t = 0.125 leaves a tail of 0.015 and a gain of 0.5. When a short note's ramps
    // overlap, they multiply.
    double g = 1;
    if (e.attack > 0 && t < e.attack) g = t / e.attack;
    const double tail = dur - t;
    if (e.release > 0 && tail < e.release) g *= std::max(0.0, tail / e.release);
    return g;
}

// A table with linear steps between entries: far cheaper than sin() and as clean to the ear.
double table_sine(double phase) {
    constexpr int kSize = 4096;
    // The extra last entry closes the cycle, so table[i + 1] is valid for i = 4095.
    static const std::array<float, kSize + 1> table = [] {
        std::array<float, kSize + 1> t{};
        for (int i = 0; i <= kSize; ++i) t[i] = static_cast<float>(std::sin(kTau * i / kSize));
        return t;
    }();
    const double x = phase * kSize;
    const int i = std::clamp(to_int(x), 0, kSize - 1);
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

// The pitch drop from 150 to 45 Hz makes the thump; decay 18 leaves exp(-1.8), about 0.17 of the
// level, after 0.1 s.
void kick(SoundBuffer& b, double t) { tone(b, t, 0.14, 150, 45, 0.9, Wave::sine, {0.001, 0.03, 18}); }
void snare(SoundBuffer& b, Random& g, double t) {
    noise(b, g, t, 0.12, 0.5, 0.6, 0.4, {0.001, 0.03, 25});
    tone(b, t, 0.08, 220, 180, 0.3, Wave::triangle, {0.001, 0.02, 30});
}
void hat(SoundBuffer& b, Random& g, double t, double amp) {
    noise(b, g, t, 0.035, amp, 0.3, 0.3, {0.001, 0.01, 60}, true);
}

}  // namespace

void tone(SoundBuffer& b, double t0, double dur, double f0, double f1, double amp, Wave w, Env e, double vibrato) {
    const std::size_t i0 = b.at(t0);
    // The comparison comes first because the sizes are unsigned: a tone starting past the end must
    // give 0, not a wrapped huge count.
    const std::size_t n = std::min(b.at(dur), b.s.size() > i0 ? b.s.size() - i0 : 0);
    // Running products instead of exp() and pow() every sample: music is long.
    const double glide = f0 == f1 ? 1.0 : std::pow(f1 / f0, 1.0 / (dur * kSoundRate));
    const double fade = std::exp(-e.decay / kSoundRate);
    // f is multiplied by the same ratio each sample, so halfway through a glide from 150 to 45 Hz
    // it is at their geometric mean, about 82 Hz.
    double f = f0, decay = 1, phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSoundRate;
        b.s[i0 + i] += static_cast<float>(amp * decay * env_edges(e, t, dur) * wave_at(w, phase));
        // Vibrato is a fraction of the pitch, swinging 6 times a second: 0.01 at 440 Hz gives 4.4
        // Hz either way. f itself stays untouched so the glide is not disturbed.
        const double fv = vibrato > 0 ? f * (1 + vibrato * std::sin(kTau * 6 * t)) : f;
        phase += fv / kSoundRate;
        // wave_at needs a phase below 1. Accumulating the phase keeps the waveform continuous
        // while the pitch changes.
        if (phase >= 1) phase -= std::floor(phase);
        f *= glide;
        decay *= fade;
    }
}

void noise(SoundBuffer& b, Random& gen, double t0, double dur, double amp, double lp0, double lp1, Env e,
           bool highpass) {
    const std::size_t i0 = b.at(t0);
    const std::size_t n = std::min(b.at(dur), b.s.size() > i0 ? b.s.size() - i0 : 0);
    const double fade = std::exp(-e.decay / kSoundRate);
    double y = 0, decay = 1;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSoundRate;
        const double a = lp0 + (lp1 - lp0) * (t / dur);
        // One draw per sample written, so noise cut short by the buffer's end also leaves the
        // generator at a different point for later calls.
        const double x = gen.random_range(-1, 1);
        // y moves the fraction a of the way to x. At a = 1 it equals x, and the high-pass output x
        // - y is then silent.
        y += a * (x - y);
        const double v = highpass ? x - y : y;
        b.s[i0 + i] += static_cast<float>(amp * decay * env_edges(e, t, dur) * v);
        decay *= fade;
    }
}

// Twelve steps double the frequency: 69 gives 440 Hz, 81 gives 880 Hz.
double midi_hz(int m) { return 440.0 * std::pow(2.0, (m - 69) / 12.0); }

void melody(SoundBuffer& b, double bpm, double beats, std::span<const Note> notes, Wave w, double amp, double gate,
            Env e) {
    const double spb = 60.0 / bpm;
    double at = 0;
    // Needs at least one note, and lengths that add up to more than 0, or the loop would not end.
    // The small margin stops rounding in the summed beats from starting an extra note.
    for (std::size_t i = 0; at < beats - 1e-9; i = (i + 1) % notes.size()) {
        const Note& n = notes[i];
        if (n.midi > 0) {
            const double f = midi_hz(n.midi);
            // At 120 bpm a one-beat note with gate 0.8 sounds for 0.4 s of its 0.5 s.
            tone(b, at * spb, n.beats * spb * gate, f, f, amp, w, e);
        }
        at += n.beats;
    }
}

void pad(SoundBuffer& b, double bpm, int bars, std::span<const std::array<int, 3>> chords, double amp) {
    const double bar = 4 * 60.0 / bpm;
    for (int i = 0; i < bars; ++i) {
        // Chords repeat when there are more bars than chords; the list must not be empty.
        for (int m : chords[i % chords.size()]) {
            const double f = midi_hz(m);
            tone(b, i * bar, bar * 0.96, f, f, amp, Wave::sine, {0.08, 0.25, 0});
        }
    }
}

void drums(SoundBuffer& b, Random& g, double bpm, int bars, std::string_view pattern, double hat_amp) {
    const double step = 60.0 / bpm / 4;
    const int steps = bars * 16;
    for (int i = 0; i < steps; ++i) {
        const double t = i * step;
        // The pattern wraps, so 16 characters repeat every bar and 32 every two bars. It must not
        // be empty.
        switch (pattern[static_cast<std::size_t>(i) % pattern.size()]) {
            case 'k': kick(b, t); break;
            case 's': snare(b, g, t); break;
            case 'h': hat(b, g, t, hat_amp); break;
            case 'H': hat(b, g, t, hat_amp * 1.8); break;
            default: break;
        }
    }
}

SoundBuffer music_buffer(double bpm, int bars) { return SoundBuffer(bars * 4 * 60.0 / bpm); }

}  // namespace zembo
