// The sound catalogue and the game's view of audio output.
//
// Every sound the game names is an entry of the catalogue, registered by the game
// with a synthesis function (engine/sound_synth.h) that makes mono samples at 44100 Hz;
// there are no sound files. An entry is synthesised once, by a SoundWorker thread or
// the first time it is asked for, and then kept for the whole run, so a voice may point
// at its samples for as long as it plays.
//
// The game plays sounds by name through `audio_play_sound` and friends, which
// forward to the installed AudioSink (the SDL mixer in the window, a NullAudioSink
// headless and in tests). The audio switch (the player's sound setting) silences every
// new play while it is off; a caller just plays.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/sound_synth.h"

namespace zembo {

enum class SoundKind : std::uint8_t { effect, music };

struct SoundData {
    std::string name;
    SoundKind kind = SoundKind::effect;
    std::vector<std::int16_t> samples;  // mono, kSoundRate a second
    double seconds() const { return static_cast<double>(samples.size()) / kSoundRate; }
};

struct SoundInfo {
    std::string_view name;
    SoundKind kind;
    std::string_view role;  // where the game plays it
};

// A catalogue entry: its name, kind and role (text that lives for the whole run, such
// as literals) and the function that synthesises it.
struct SoundDef {
    SoundInfo info;
    std::function<SoundBuffer()> synth;
};

// Adds an entry; a name already registered keeps its first entry (its samples may be
// playing) and the call returns false. Safe to call from static initialisers.
bool sound_register(SoundDef d);

// Registers entries at static-initialisation time, in the order given:
//   static const SoundEntries s_sounds{{{{"sound_click", SoundKind::effect, "menus"}, synth_click}}};
struct SoundEntries {
    explicit SoundEntries(std::span<const SoundDef> defs) {
        for (const SoundDef& d : defs) sound_register(d);
    }
};

// Every entry, in the order registered.
std::span<const SoundInfo> sound_catalogue();
bool sound_exists(std::string_view name);
// Synthesised on first use and cached; nullptr for a name not in the catalogue. Thread-safe;
// waits while another thread is making the same entry.
const SoundData* sound_find(std::string_view name);
// The cached samples if they are made, else nullptr; never synthesises nor waits on synthesis.
const SoundData* sound_if_ready(std::string_view name);
// Synthesises afresh without touching the cache; empty samples for an unknown name.
SoundData sound_render(std::string_view name);
// Tests: forgets every made entry, so a worker has them all to make again. No voice may be
// playing one and no worker running.
void sound_forget_made();

// Makes every catalogue entry not yet made, in catalogue order, on a thread of its own, so no
// frame pays for a synthesis. While one exists `audio_play_sound` never synthesises: a loop
// whose samples are not made yet starts when they are (`audio_update`), a one-shot is skipped,
// since an effect heard late answers nothing the player did.
class SoundWorker {
public:
    // `before_each` (tests) runs on the worker before each entry it makes.
    explicit SoundWorker(std::function<void()> before_each = {});
    ~SoundWorker();  // finishes the entry in hand, then stops
    SoundWorker(const SoundWorker&) = delete;
    SoundWorker& operator=(const SoundWorker&) = delete;

    bool done() const { return done_.load(); }
    void wait();  // until every entry is made

private:
    void run();
    std::function<void()> before_each_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> done_{false};
    std::mutex m_;
    std::condition_variable cv_;
    std::thread thread_;
};

using VoiceId = int;
constexpr VoiceId kNoVoice = -1;

// Audio output. The SoundData handed to `play` must outlive the voice (catalogue entries do).
class AudioSink {
public:
    virtual ~AudioSink() = default;
    virtual VoiceId play(const SoundData& sound, bool loop) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void stop_sound(std::string_view name) = 0;  // every voice of that sound
    virtual void stop_all() = 0;
    virtual bool is_playing(std::string_view name) const = 0;
};

// Plays nothing, but keeps a log of the calls and which voices would be sounding.
// A one-shot voice ends when `advance` has moved time past its length; a loop plays until stopped.
class NullAudioSink : public AudioSink {
public:
    enum class Op : std::uint8_t { play, stop, stop_sound, stop_all };
    struct Call {
        Op op;
        std::string name;  // play and stop_sound
        bool loop = false;
        VoiceId voice = kNoVoice;  // play (the voice given) and stop
    };

    VoiceId play(const SoundData& sound, bool loop) override;
    void stop(VoiceId voice) override;
    void stop_sound(std::string_view name) override;
    void stop_all() override;
    bool is_playing(std::string_view name) const override;

    void advance(double seconds);
    int voice_count() const { return static_cast<int>(voices_.size()); }
    const std::vector<Call>& calls() const { return calls_; }
    // Names of the sounds played, in order.
    std::vector<std::string> played() const;
    void clear_calls() { calls_.clear(); }

private:
    struct Voice {
        VoiceId id;
        std::string name;
        bool loop;
        double left;  // seconds still to sound (one-shots)
    };
    std::vector<Voice> voices_;
    std::vector<Call> calls_;
    VoiceId next_ = 1;
};

// The sink the game's audio calls go to; nullptr (the start) makes them do nothing.
// Changing it drops the loops still waiting for their samples.
void set_audio_sink(AudioSink* sink);
AudioSink* audio_sink();

// The audio switch, on at the start. While it is off `audio_play_sound` plays nothing;
// stopping and asking still reach the sink. Turning it off stops nothing by itself.
void set_audio_enabled(bool on);
bool audio_enabled();

// Unknown names, no sink installed or the switch off: nothing plays (kNoVoice / false).
// A loop waiting for its samples (see SoundWorker) gives kNoVoice, counts as playing, and is
// dropped by a stop of its name or of everything.
VoiceId audio_play_sound(std::string_view name, bool loop = false);
void audio_stop_sound(std::string_view name);
void audio_stop_all();
bool audio_is_playing(std::string_view name);
// Once a frame: starts the waiting loops whose samples are made.
void audio_update();

// What the game's audio calls did, counted from the start of the run.
struct AudioStats {
    long long played = 0;
    long long skipped = 0;   // one-shots asked for before their samples were made
    long long deferred = 0;  // loops that had to wait for theirs
    long long busy_ns = 0;   // time spent inside the calls
};
AudioStats audio_stats();

}  // namespace zembo
