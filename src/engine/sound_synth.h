// The synthesis primitives the sound catalogue's entries are made of: a float buffer,
// oscillators with gliding pitch, filtered noise, envelopes, and the pieces of a song
// (note lists, chords, sixteenth-note drum patterns). Everything is deterministic: noise
// takes its own generator, never the game's.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/gml.h"

namespace zembo {

constexpr int kSoundRate = 44100;

enum class Wave : std::uint8_t { sine, square, triangle, saw };

// Mono samples at kSoundRate, mixed by adding; the catalogue scales and quantises them.
struct SoundBuffer {
    std::vector<float> s;
    explicit SoundBuffer(double seconds) : s(static_cast<std::size_t>(seconds * kSoundRate + 0.5), 0.0f) {}
    std::size_t at(double t) const { return static_cast<std::size_t>(std::max(0.0, t) * kSoundRate + 0.5); }
};

// Linear attack and release around a sustain that falls by `decay` (per second, exponential).
struct Env {
    double attack = 0.004;
    double release = 0.02;
    double decay = 0;
};

// A tone from t0 for dur seconds, its pitch gliding from f0 to f1 (evenly in pitch).
void tone(SoundBuffer& b, double t0, double dur, double f0, double f1, double amp, Wave w, Env e = {},
          double vibrato = 0);
// Noise through a one-pole low-pass whose coefficient glides from lp0 to lp1 (1 = unfiltered);
// `highpass` keeps what the filter takes away instead (hiss and crackle).
void noise(SoundBuffer& b, Random& gen, double t0, double dur, double amp, double lp0, double lp1, Env e = {},
           bool highpass = false);
double midi_hz(int m);

// ---- music ----

struct Note {
    int midi;  // 0: rest
    double beats;
};

// Plays `notes` from the start, over and over, until `beats` beats are filled; each note
// sounds for `gate` of its length.
void melody(SoundBuffer& b, double bpm, double beats, std::span<const Note> notes, Wave w, double amp, double gate,
            Env e);
// Chords, one a bar (4 beats), held for most of the bar.
void pad(SoundBuffer& b, double bpm, int bars, std::span<const std::array<int, 3>> chords, double amp);
// One character a sixteenth note: k kick, s snare, h hat, H loud hat, anything else rest.
void drums(SoundBuffer& b, Random& g, double bpm, int bars, std::string_view pattern, double hat_amp);
// Silence `bars` bars of four beats long.
SoundBuffer music_buffer(double bpm, int bars);

}  // namespace zembo
