// The game's sounds: short synthesised effects and four looped songs, registered in the
// engine's sound catalogue by the names the game plays them by.
#include <array>
#include <span>
#include <string_view>

#include "core/game_sounds.h"
#include "core/global.h"
#include "engine/gml.h"
#include "engine/sound.h"
#include "engine/sound_synth.h"

namespace zembo {

namespace {

// ---- effects ----

SoundBuffer synth_button() {
    SoundBuffer b(0.06);
    Random g(11);
    tone(b, 0, 0.06, 1500, 1000, 0.8, Wave::sine, {0.001, 0.01, 60});
    noise(b, g, 0, 0.006, 0.3, 0.7, 0.7, {0.0005, 0.002, 0});
    return b;
}

SoundBuffer synth_attack_impact() {
    SoundBuffer b(0.2);
    Random g(12);
    tone(b, 0, 0.18, 160, 50, 0.9, Wave::sine, {0.001, 0.04, 15});
    noise(b, g, 0, 0.1, 0.8, 0.35, 0.08, {0.001, 0.03, 35});
    return b;
}

SoundBuffer synth_jump() {
    SoundBuffer b(0.18);
    tone(b, 0, 0.17, 260, 640, 0.6, Wave::square, {0.003, 0.05, 4});
    tone(b, 0, 0.17, 260, 640, 0.3, Wave::sine, {0.003, 0.05, 4});
    return b;
}

SoundBuffer synth_gold() {
    SoundBuffer b(0.38);
    tone(b, 0, 0.07, 988, 988, 0.6, Wave::square, {0.002, 0.01, 0});
    tone(b, 0.07, 0.3, 1319, 1319, 0.6, Wave::square, {0.002, 0.08, 9});
    return b;
}

SoundBuffer synth_gold_create() {
    SoundBuffer b(0.16);
    tone(b, 0, 0.09, 500, 1500, 0.7, Wave::triangle, {0.002, 0.02, 0});
    tone(b, 0.08, 0.08, 1500, 1500, 0.4, Wave::sine, {0.001, 0.03, 25});
    return b;
}

SoundBuffer synth_egg() {
    SoundBuffer b(0.7);
    // A small bell: a few inharmonic partials dying at their own rates.
    tone(b, 0, 0.6, 1046.5, 1046.5, 0.5, Wave::sine, {0.002, 0.1, 6});
    tone(b, 0, 0.4, 2637, 2637, 0.2, Wave::sine, {0.002, 0.1, 10});
    tone(b, 0, 0.25, 3951, 3951, 0.1, Wave::sine, {0.002, 0.08, 16});
    tone(b, 0.1, 0.6, 1568, 1568, 0.45, Wave::sine, {0.002, 0.15, 6});
    return b;
}

SoundBuffer synth_create_potion() {
    SoundBuffer b(0.3);
    for (int i = 0; i < 3; ++i) {
        const double base = 300 + 120 * i;
        tone(b, 0.08 * i, 0.07, base, base * 3, 0.6, Wave::sine, {0.003, 0.02, 0});
    }
    return b;
}

SoundBuffer synth_potion_consume() {
    SoundBuffer b(0.42);
    tone(b, 0, 0.12, 400, 180, 0.6, Wave::sine, {0.003, 0.03, 0});
    constexpr double kUp[] = {784, 988, 1175, 1568};
    for (int i = 0; i < 4; ++i) tone(b, 0.14 + 0.06 * i, 0.09, kUp[i], kUp[i], 0.4, Wave::triangle, {0.002, 0.04, 0});
    return b;
}

SoundBuffer synth_skill_fireball() {
    SoundBuffer b(0.75);
    Random g(13);
    noise(b, g, 0, 0.72, 0.9, 0.5, 0.03, {0.01, 0.15, 3.5});
    tone(b, 0, 0.55, 90, 38, 0.6, Wave::sine, {0.005, 0.15, 3});
    return b;
}

SoundBuffer synth_skill_storm() {
    SoundBuffer b(1.1);
    Random g(14);
    constexpr double kCracks[] = {0, 0.05, 0.12, 0.21, 0.27};
    for (double t : kCracks) noise(b, g, t, 0.045, 0.8, 0.25, 0.25, {0.0005, 0.02, 30}, true);
    noise(b, g, 0.03, 1.05, 0.9, 0.06, 0.02, {0.03, 0.3, 2.5});
    tone(b, 0.02, 0.9, 62, 34, 0.5, Wave::sine, {0.02, 0.3, 2.5});
    return b;
}

SoundBuffer synth_upgrade() {
    SoundBuffer b(0.85);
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

SoundBuffer synth_race_start() {
    SoundBuffer b(0.5);
    tone(b, 0, 0.45, 784, 784, 0.45, Wave::square, {0.004, 0.12, 2});
    tone(b, 0, 0.45, 1046.5, 1046.5, 0.45, Wave::square, {0.004, 0.12, 2});
    tone(b, 0, 0.45, 2093, 2093, 0.2, Wave::sine, {0.004, 0.12, 3}, 0.01);
    return b;
}

SoundBuffer synth_box_crack() {
    SoundBuffer b(0.3);
    Random g(15);
    constexpr double kSnaps[] = {0, 0.028, 0.07};
    for (double t : kSnaps) noise(b, g, t, 0.06, 0.9, 0.45, 0.2, {0.0005, 0.02, 45}, true);
    tone(b, 0, 0.1, 230, 110, 0.5, Wave::triangle, {0.001, 0.03, 20});
    noise(b, g, 0.05, 0.24, 0.3, 0.1, 0.05, {0.005, 0.1, 12});
    return b;
}

// ---- songs: eight bars each, a lead and a bass line, an optional pad and a drum pattern ----

struct Line {
    std::span<const Note> notes;
    Wave wave;
    double amp;
    double gate;  // part of each note that sounds
    Env env;
};

struct Song {
    double bpm;
    std::uint64_t seed;  // the drums' noise
    Line lead, bass;
    std::span<const std::array<int, 3>> chords;  // one a bar; none: no pad
    double pad_amp;
    std::string_view drums;  // a bar of sixteenths, as drums() reads it
    double hat_amp;
};

constexpr int kSongBars = 8;

// clang-format off
// The note lists: {midi note, beats}, one bar a row where the line allows.
// Lobby: unhurried, C major, C Am F G.
constexpr Note kLobbyLead[] = {
    {76, 1}, {79, 1}, {76, 1}, {72, 1},   {69, 1}, {72, 1}, {76, 2},
    {77, 1}, {76, 1}, {74, 1}, {72, 1},   {74, 2}, {71, 1}, {67, 1},
    {76, 1}, {79, 1}, {84, 1.5}, {83, 0.5}, {81, 1}, {79, 1}, {76, 2},
    {77, 1}, {81, 1}, {79, 1}, {77, 1},   {74, 1}, {71, 1}, {72, 2},
};
constexpr Note kLobbyBass[] = {{48, 2}, {55, 2}, {45, 2}, {52, 2}, {41, 2}, {48, 2}, {43, 2}, {50, 2}};
constexpr std::array<int, 3> kLobbyChords[] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};

// Stage: bright and driving, A minor, Am F C G.
constexpr Note kStageLead[] = {
    {69, .5}, {72, .5}, {76, .5}, {81, .5}, {79, 1}, {76, 1},
    {77, .5}, {76, .5}, {72, 1}, {69, 1}, {72, 1},
    {67, .5}, {72, .5}, {76, 1}, {79, .5}, {76, .5}, {72, 1},
    {74, 1}, {71, .5}, {67, .5}, {74, 2},
    {81, .5}, {79, .5}, {76, .5}, {81, .5}, {84, 1}, {83, 1},
    {81, 1}, {77, 1}, {72, 1}, {77, 1},
    {76, .5}, {79, .5}, {84, 1}, {83, .5}, {79, .5}, {76, 1},
    {74, .5}, {76, .5}, {74, .5}, {71, .5}, {67, 2},
};
constexpr Note kStageBass[] = {
    {45, .5}, {57, .5}, {45, .5}, {57, .5}, {45, .5}, {57, .5}, {45, .5}, {57, .5},
    {41, .5}, {53, .5}, {41, .5}, {53, .5}, {41, .5}, {53, .5}, {41, .5}, {53, .5},
    {48, .5}, {60, .5}, {48, .5}, {60, .5}, {48, .5}, {60, .5}, {48, .5}, {60, .5},
    {43, .5}, {55, .5}, {43, .5}, {55, .5}, {43, .5}, {55, .5}, {43, .5}, {55, .5},
};
constexpr std::array<int, 3> kStageChords[] = {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}};

// Boss: tense, D minor, Dm Dm Bb A over a pounding bass.
constexpr Note kBossLead[] = {
    {74, 1}, {77, 1}, {76, .5}, {74, .5}, {69, 1},
    {74, .5}, {76, .5}, {77, .5}, {79, .5}, {81, 2},
    {82, 1}, {81, .5}, {79, .5}, {77, 1}, {74, 1},
    {76, 1}, {73, 1}, {69, 2},
    {86, 1}, {81, 1}, {77, 1}, {74, 1},
    {76, .5}, {77, .5}, {79, .5}, {77, .5}, {76, 1}, {74, 1},
    {77, 1}, {79, 1}, {82, 1}, {81, 1},
    {85, 1}, {81, 1}, {76, 1}, {73, 1},
};
constexpr Note kBossBass[] = {
    {38, .5}, {38, .5}, {50, .5}, {38, .5}, {38, .5}, {50, .5}, {38, .5}, {49, .5},
    {38, .5}, {38, .5}, {50, .5}, {38, .5}, {38, .5}, {50, .5}, {38, .5}, {49, .5},
    {34, .5}, {34, .5}, {46, .5}, {34, .5}, {34, .5}, {46, .5}, {34, .5}, {45, .5},
    {33, .5}, {33, .5}, {45, .5}, {33, .5}, {33, .5}, {45, .5}, {33, .5}, {44, .5},
};

// Race: quick and bouncy, G major, G Em C D.
constexpr Note kRaceLead[] = {
    {79, .5}, {83, .5}, {86, .5}, {83, .5}, {79, 1}, {74, 1},
    {76, .5}, {79, .5}, {83, 1}, {81, .5}, {79, .5}, {76, 1},
    {72, .5}, {76, .5}, {79, .5}, {84, .5}, {83, 1}, {79, 1},
    {81, 1}, {78, .5}, {74, .5}, {81, 2},
    {83, .5}, {81, .5}, {79, .5}, {81, .5}, {83, 1}, {86, 1},
    {88, 1}, {86, .5}, {83, .5}, {79, 1}, {76, 1},
    {84, .5}, {83, .5}, {81, .5}, {79, .5}, {76, 1}, {79, 1},
    {78, .5}, {79, .5}, {81, .5}, {78, .5}, {74, 2},
};
constexpr Note kRaceBass[] = {
    {43, 1}, {50, 1}, {43, 1}, {50, 1}, {40, 1}, {47, 1}, {40, 1}, {47, 1},
    {48, 1}, {55, 1}, {48, 1}, {55, 1}, {50, 1}, {57, 1}, {50, 1}, {57, 1},
};

//                          bpm  seed  lead: notes  wave            amp   gate  attack release decay    bass: notes  wave            amp   gate  attack release decay   chords         pad   drums                hat
constexpr Song kLobby{       96, 21, {kLobbyLead, Wave::triangle, 0.35, 0.9,  {0.01,  0.08, 0.8}}, {kLobbyBass, Wave::triangle, 0.4,  0.92, {0.01,  0.1,  0.4}}, kLobbyChords, 0.07, "k.h.h.h.k.h.h.h.", 0.12};
constexpr Song kStage{      140, 22, {kStageLead, Wave::square,   0.28, 0.85, {0.005, 0.04, 1.2}}, {kStageBass, Wave::square,   0.22, 0.7,  {0.003, 0.03, 3}},   kStageChords, 0.05, "k.h.s.h.k.k.s.h.", 0.14};
constexpr Song kBoss{       150, 23, {kBossLead,  Wave::square,   0.26, 0.88, {0.004, 0.04, 0.8}}, {kBossBass,  Wave::saw,      0.32, 0.75, {0.003, 0.03, 2}},   {},           0,    "k.hhs.hkk.hhs.hh", 0.09};
constexpr Song kRace{       160, 24, {kRaceLead,  Wave::square,   0.26, 0.8,  {0.004, 0.03, 1.5}}, {kRaceBass,  Wave::triangle, 0.45, 0.8,  {0.003, 0.04, 1}},   {},           0,    "k.H.s.H.k.H.s.H.", 0.1};
// clang-format on

SoundBuffer synth_song(const Song& s) {
    SoundBuffer b = music_buffer(s.bpm, kSongBars);
    Random g(s.seed);
    for (const Line* l : {&s.lead, &s.bass})
        melody(b, s.bpm, kSongBars * 4, l->notes, l->wave, l->amp, l->gate, l->env);
    if (!s.chords.empty()) pad(b, s.bpm, kSongBars, s.chords, s.pad_amp);
    drums(b, g, s.bpm, kSongBars, s.drums, s.hat_amp);
    return b;
}

template <const Song& S>
SoundBuffer song() {
    return synth_song(S);
}

// ---- the catalogue: each sound and where the game plays it ----

const SoundDef kSounds[] = {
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
    {{"sound_upgrade", SoundKind::effect, "an upgrade bought, a skill learned, an item strengthened"}, synth_upgrade},
    {{"sound_race_start", SoundKind::effect, "the start of a race"}, synth_race_start},
    {{"sound_box_crack", SoundKind::effect, "a racer reaching the finish"}, synth_box_crack},
    {{"sound_lobby", SoundKind::music, "music of the lobby and the menu rooms"}, song<kLobby>},
    {{"sound_stage", SoundKind::music, "music of the stage, dungeons and wave room"}, song<kStage>},
    {{"sound_boss", SoundKind::music, "music of a stage boss fight"}, song<kBoss>},
    {{"sound_race", SoundKind::music, "music of a race"}, song<kRace>},
};

const SoundEntries s_sounds{kSounds};

}  // namespace

void play_game_sound(const char* sound) {
    if (sound && global.sound_bolean == 1) audio_play_sound(sound);
}

}  // namespace zembo
