/*
 * Checks the sound catalogue, the audio calls, the background worker and the SDL mixer. Catalogue
 * tests hold synthesised samples against bounds or a second rendering. The audio calls go through
 * one installed sink: either a NullAudioSink that records what reaches it, or an SdlAudioSink on
 * SDL's dummy driver. Worker tests hold synthesis back with a Gate to see what a play does before
 * its samples exist. The installed sink, the sound switch and the sounds already made outlive a
 * single test, so fixtures or the tests themselves reset them.
 */
#include "engine/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/gml.h"
#include "platform/sdl/sdl_audio.h"

namespace zembo {
namespace {

// Every sound the game plays by name.
constexpr std::string_view kGameSounds[] = {
    "sound_button",      "sound_default_attack_impact", "sound_jump",          "sound_skill_fireball",
    "sound_skill_storm", "sound_gold",                  "sound_gold_create",   "sound_egg",
    "sound_create_potion", "sound_potion_consume",      "sound_upgrade",       "sound_race_start",
    "sound_box_crack",   "sound_lobby",                 "sound_stage",         "sound_boss",
    "sound_race",
};
// A catalogue entry must be of the music kind exactly when its name is listed here; the other
// names must be effects.
constexpr std::string_view kMusic[] = {"sound_lobby", "sound_stage", "sound_boss", "sound_race"};

// Finds the largest distance from zero on either side. It works in int, where -32768 has a
// positive counterpart, and gives 0 for a sound without samples.
int peak(const SoundData& d) {
    int p = 0;
    for (std::int16_t s : d.samples) p = std::max(p, std::abs(static_cast<int>(s)));
    return p;
}

TEST(SoundCatalogue, HoldsEveryGameSoundOnce) {
    std::set<std::string_view> names;
    for (const SoundInfo& i : sound_catalogue()) {
        // insert reports false in second when the name is already in the set, which exposes a
        // duplicate entry.
        EXPECT_TRUE(names.insert(i.name).second) << "twice: " << i.name;
        EXPECT_FALSE(i.role.empty()) << i.name;
    }
    for (std::string_view n : kGameSounds) EXPECT_TRUE(sound_exists(n)) << n;
    // With each expected name found above, equal sizes mean that the catalogue holds no extra
    // names either.
    EXPECT_EQ(names.size(), std::size(kGameSounds));
    for (const SoundInfo& i : sound_catalogue()) {
        const bool music = std::find(std::begin(kMusic), std::end(kMusic), i.name) != std::end(kMusic);
        EXPECT_EQ(i.kind == SoundKind::music, music) << i.name;
    }
    EXPECT_FALSE(sound_exists("sound_nothing"));
    EXPECT_EQ(sound_find("sound_nothing"), nullptr);
    EXPECT_TRUE(sound_render("sound_nothing").samples.empty());
}

TEST(SoundCatalogue, EveryEntrySynthesisesAudibleUnclippedSamples) {
    for (const SoundInfo& i : sound_catalogue()) {
        const SoundData* d = sound_find(i.name);
        ASSERT_NE(d, nullptr) << i.name;
        EXPECT_EQ(d->name, i.name);
        EXPECT_EQ(d->kind, i.kind);
        ASSERT_FALSE(d->samples.empty()) << i.name;
        const int p = peak(*d);
        // Full scale for 16-bit samples is 32767, so the two bounds leave room below for silence
        // and above for clipping.
        EXPECT_GT(p, 3000) << i.name;    // clearly audible
        EXPECT_LT(p, 31000) << i.name;   // headroom: never at full scale
        const int first = std::abs(static_cast<int>(d->samples.front()));
        const int last = std::abs(static_cast<int>(d->samples.back()));
        if (i.kind == SoundKind::effect) {
            EXPECT_LT(d->seconds(), 1.5) << i.name;
            EXPECT_GT(d->seconds(), 0.03) << i.name;
            EXPECT_LT(last, 200) << i.name;  // no click at the end
        } else {
            EXPECT_GT(d->seconds(), 5.0) << i.name;
            EXPECT_LT(d->seconds(), 30.0) << i.name;
            // A loop joins without a jump: both ends near silence.
            EXPECT_LT(first, 600) << i.name;
            EXPECT_LT(last, 600) << i.name;
        }
    }
}

TEST(SoundCatalogue, EffectsPlayLouderThanMusic) {
    for (const SoundInfo& i : sound_catalogue()) {
        const int p = peak(*sound_find(i.name));
        if (i.kind == SoundKind::music) {
            // Music peaks stay below 16000 and effect peaks above 20000, so even the loudest song
            // is under the quietest effect at its peak.
            EXPECT_LT(p, 16000) << i.name;
        } else {
            EXPECT_GT(p, 20000) << i.name;
        }
    }
}

TEST(SoundCatalogue, EachSongIsEightBarsAtItsTempo) {
    struct Row {
        std::string_view name;
        double bpm;
    };
    constexpr Row kSongs[] = {{"sound_lobby", 96}, {"sound_stage", 140}, {"sound_boss", 150}, {"sound_race", 160}};
    for (const Row& r : kSongs) {
        // Eight bars of four beats are 32 beats. At 96 beats per minute they last 32 * 60 / 96 =
        // 20 seconds, so sound_lobby has 20 * kSoundRate samples. At 140 the length is no whole
        // number of seconds, and adding 0.5 before the cast rounds to the nearest sample.
        const std::size_t want = static_cast<std::size_t>(8 * 4 * 60.0 / r.bpm * kSoundRate + 0.5);
        EXPECT_EQ(sound_find(r.name)->samples.size(), want) << r.name;
    }
}

TEST(SoundCatalogue, ANameRegisteredTwiceKeepsItsFirstEntry) {
    const SoundData* before = sound_find("sound_button");
    const std::size_t count = sound_catalogue().size();
    // The name is taken, so the call must return false and leave the entry, its kind and the
    // samples already handed out as they were.
    EXPECT_FALSE(sound_register({{"sound_button", SoundKind::music, "a stand-in"}, [] { return SoundBuffer(1.0); }}));
    // An entry without a synthesis function is refused as well, so its name must stay unknown.
    EXPECT_FALSE(sound_register({{"sound_without_synth", SoundKind::effect, "nothing to make"}, nullptr}));
    EXPECT_EQ(sound_catalogue().size(), count);
    EXPECT_EQ(sound_find("sound_button"), before);
    EXPECT_EQ(before->kind, SoundKind::effect);
    EXPECT_FALSE(sound_exists("sound_without_synth"));
}

TEST(SoundCatalogue, IsCachedAndSynthesisIsRepeatable) {
    const SoundData* a = sound_find("sound_gold");
    // The same address means that the second lookup found the stored sound. sound_render below
    // makes the samples anew, and they must match the stored ones value by value.
    EXPECT_EQ(sound_find("sound_gold"), a);
    EXPECT_EQ(sound_render("sound_gold").samples, a->samples);
    EXPECT_EQ(sound_render("sound_skill_storm").samples, sound_find("sound_skill_storm")->samples);
}

TEST(SoundCatalogue, SynthesisLeavesTheGameGeneratorAlone) {
    // Sounds are made lazily, at moments that differ between a window and a headless run.
    rng().set_seed(5);
    // A copy of the generator at this point. If synthesis drew even one number from the shared
    // generator, the two next values at the end would differ.
    Random before = rng();
    for (const SoundInfo& i : sound_catalogue()) {
        // Uses sound_render because sound_find could return a stored sound and synthesise nothing,
        // which would prove nothing about the generator.
        if (i.kind == SoundKind::effect) (void)sound_render(i.name);
    }
    (void)sound_render("sound_boss");
    EXPECT_EQ(rng().next_u64(), before.next_u64());
}

// ---- the null sink and the game's calls ----

class AudioCalls : public ::testing::Test {
protected:
    // The installed sink is a member of this fixture, so it has to be taken out before the fixture
    // is destroyed. The switch goes back on because the next test expects sound to be enabled.
    void TearDown() override {
        set_audio_sink(nullptr);
        set_audio_enabled(true);
    }
    NullAudioSink sink;
};

TEST_F(AudioCalls, TheSwitchSilencesEveryPlayButNotTheStops) {
    set_audio_sink(&sink);
    EXPECT_TRUE(audio_enabled()) << "on at the start";
    audio_play_sound("sound_lobby", true);
    set_audio_enabled(false);
    EXPECT_TRUE(audio_is_playing("sound_lobby")) << "switching off stops nothing by itself";
    // With the switch off, no play may return a voice or reach the sink. The count of two calls
    // below, one play and one stop, confirms it.
    for (const SoundInfo& i : sound_catalogue()) EXPECT_EQ(audio_play_sound(i.name), kNoVoice) << i.name;
    EXPECT_EQ(audio_play_sound("sound_stage", true), kNoVoice);
    audio_stop_sound("sound_lobby");
    EXPECT_FALSE(audio_is_playing("sound_lobby"));
    ASSERT_EQ(sink.calls().size(), 2u);
    EXPECT_EQ(sink.calls()[1].op, NullAudioSink::Op::stop_sound);

    set_audio_enabled(true);
    EXPECT_NE(audio_play_sound("sound_button"), kNoVoice);
    EXPECT_EQ(sink.played(), (std::vector<std::string>{"sound_lobby", "sound_button"}));
}

TEST_F(AudioCalls, WithoutASinkNothingHappens) {
    set_audio_sink(nullptr);
    EXPECT_EQ(audio_play_sound("sound_button"), kNoVoice);
    audio_stop_sound("sound_button");
    audio_stop_all();
    EXPECT_FALSE(audio_is_playing("sound_lobby"));
}

TEST_F(AudioCalls, ForwardToTheInstalledSink) {
    set_audio_sink(&sink);
    EXPECT_EQ(audio_sink(), &sink);
    const VoiceId music = audio_play_sound("sound_lobby", true);
    const VoiceId click = audio_play_sound("sound_button");
    EXPECT_NE(music, kNoVoice);
    EXPECT_NE(click, music);
    EXPECT_EQ(audio_play_sound("sound_missing"), kNoVoice);  // unknown names never reach the sink
    EXPECT_TRUE(audio_is_playing("sound_lobby"));
    EXPECT_TRUE(audio_is_playing("sound_button"));
    EXPECT_FALSE(audio_is_playing("sound_stage"));
    audio_stop_sound("sound_lobby");
    EXPECT_FALSE(audio_is_playing("sound_lobby"));
    audio_stop_all();
    EXPECT_FALSE(audio_is_playing("sound_button"));

    // Two plays, one stop by name and one stop of everything; the play of the unknown name left no
    // entry.
    ASSERT_EQ(sink.calls().size(), 4u);
    EXPECT_EQ(sink.calls()[0].op, NullAudioSink::Op::play);
    EXPECT_EQ(sink.calls()[0].name, "sound_lobby");
    EXPECT_TRUE(sink.calls()[0].loop);
    EXPECT_EQ(sink.calls()[0].voice, music);
    EXPECT_FALSE(sink.calls()[1].loop);
    EXPECT_EQ(sink.calls()[2].op, NullAudioSink::Op::stop_sound);
    EXPECT_EQ(sink.calls()[2].name, "sound_lobby");
    EXPECT_EQ(sink.calls()[3].op, NullAudioSink::Op::stop_all);
    EXPECT_EQ(sink.played(), (std::vector<std::string>{"sound_lobby", "sound_button"}));
}

TEST_F(AudioCalls, OneShotsEndWithTheirLengthLoopsPlayOn) {
    const SoundData& jump = *sound_find("sound_jump");
    const SoundData& stage = *sound_find("sound_stage");
    sink.play(jump, false);
    sink.play(stage, true);
    // Half the length leaves the one-shot sounding. The next call brings the total to one and a
    // half lengths, past its end. The loop outlasts three more of its own lengths and is the one
    // voice left.
    sink.advance(jump.seconds() / 2);
    EXPECT_TRUE(sink.is_playing("sound_jump"));
    sink.advance(jump.seconds());
    EXPECT_FALSE(sink.is_playing("sound_jump"));
    sink.advance(stage.seconds() * 3);
    EXPECT_TRUE(sink.is_playing("sound_stage"));
    EXPECT_EQ(sink.voice_count(), 1);
}

TEST_F(AudioCalls, StopByVoiceAndByName) {
    const SoundData& gold = *sound_find("sound_gold");
    const VoiceId a = sink.play(gold, false);
    sink.play(gold, false);
    // Ends one of two voices with the same name, so the name still counts as playing until
    // stop_sound takes the other.
    sink.stop(a);
    EXPECT_TRUE(sink.is_playing("sound_gold"));  // the other voice still sounds
    EXPECT_EQ(sink.calls().back().op, NullAudioSink::Op::stop);
    EXPECT_EQ(sink.calls().back().voice, a);
    sink.stop_sound("sound_gold");
    EXPECT_FALSE(sink.is_playing("sound_gold"));
    EXPECT_EQ(sink.voice_count(), 0);
    sink.clear_calls();
    EXPECT_TRUE(sink.calls().empty());
}

// ---- the worker ----

// Holds the worker before each sound it would make until opened; never longer than 10 s,
// so a call that waited on the worker fails the test instead of hanging it.
struct Gate {
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    // Counts the calls to wait, including one that gave up after the time limit.
    int passed = 0;
    std::set<std::thread::id> threads;
    void wait() {
        std::unique_lock lock(m);
        // The predicate is tested again after each wake-up, so a spurious one doesn't let the
        // worker through. It also lets wait return at once if release came first.
        cv.wait_for(lock, std::chrono::seconds(10), [this] { return open; });
        ++passed;
        threads.insert(std::this_thread::get_id());
    }
    void release() {
        {
            // The flag changes under the same mutex that wait holds while testing it, so a wake-up
            // can't slip in between test and sleep. The inner scope ends the lock before the
            // notification, so the woken thread needn't wait for it.
            std::lock_guard lock(m);
            open = true;
        }
        cv.notify_all();
    }
};

class Worker : public AudioCalls {
protected:
    // Sounds made by earlier tests would still be stored and leave the worker nothing to make, so
    // each worker test starts by dropping them.
    void SetUp() override { sound_forget_made(); }
};

TEST_F(Worker, MakesEverySoundOffTheCallingThreadWithTheSameSamples) {
    Gate gate;
    // Opened in advance, so the worker runs straight through and the gate merely counts sounds and
    // notes the thread.
    gate.release();
    {
        SoundWorker w([&gate] { gate.wait(); });
        w.wait();
        EXPECT_TRUE(w.done());
    }
    // The worker's scope has ended, so the gate's fields are read here without its lock. One pass
    // per catalogue entry means that no sound was skipped or made twice.
    EXPECT_EQ(gate.passed, static_cast<int>(sound_catalogue().size()));
    ASSERT_EQ(gate.threads.size(), 1u);
    EXPECT_NE(*gate.threads.begin(), std::this_thread::get_id());
    for (const SoundInfo& i : sound_catalogue()) {
        // sound_if_ready only looks and makes nothing, so a result here must be the worker's own.
        // The later sound_find has to return the same object.
        const SoundData* made = sound_if_ready(i.name);
        ASSERT_NE(made, nullptr) << i.name;
        EXPECT_EQ(sound_find(i.name), made) << "kept, not made again: " << i.name;
        EXPECT_EQ(made->kind, i.kind);
        EXPECT_EQ(made->samples, sound_render(i.name).samples) << i.name;  // rendered here, on this thread
    }
}

TEST_F(Worker, APlayBeforeTheSamplesAreMadeNeitherWaitsNorSynthesises) {
    set_audio_sink(&sink);
    Gate gate;
    // The counters run on from test to test, so the checks compare differences from this starting
    // point.
    const AudioStats before = audio_stats();
    // The worker is declared after the gate and so is destroyed before it; its hook holds a
    // reference to the gate. The same order is used in the other worker tests.
    SoundWorker w([&gate] { gate.wait(); });
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(audio_play_sound("sound_button"), kNoVoice) << "an effect not made yet is skipped";
    EXPECT_EQ(audio_play_sound("sound_lobby", true), kNoVoice) << "a loop waits for its samples";
    // Asking again for a loop that is already waiting must not queue it twice; the deferred count
    // below includes the lobby once.
    EXPECT_EQ(audio_play_sound("sound_lobby", true), kNoVoice);
    EXPECT_TRUE(audio_is_playing("sound_lobby"));
    EXPECT_FALSE(audio_is_playing("sound_button"));
    audio_play_sound("sound_race", true);
    audio_stop_sound("sound_race");  // dropped while it waits
    EXPECT_FALSE(audio_is_playing("sound_race"));
    audio_update();
    // The gate holds the worker for up to 10 seconds, so a call that waited on it would go well
    // past this limit of 2.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2)) << "a call waited on the worker";
    // The one call on record is the stop of sound_race. Stops are passed on even when the loop was
    // still waiting, while none of the plays has reached the sink.
    EXPECT_TRUE(sink.calls().size() == 1 && sink.calls()[0].op == NullAudioSink::Op::stop_sound);
    EXPECT_EQ(sound_if_ready("sound_button"), nullptr) << "nothing made on the game's thread";
    EXPECT_EQ(sound_if_ready("sound_lobby"), nullptr);
    const AudioStats held = audio_stats();
    EXPECT_EQ(held.skipped - before.skipped, 1);
    EXPECT_EQ(held.deferred - before.deferred, 2);  // the lobby once, the race once
    EXPECT_EQ(held.played, before.played);

    gate.release();
    w.wait();
    // audio_update is what starts a waiting loop once its samples exist. The second update below
    // must not start it again.
    audio_update();
    EXPECT_EQ(sink.played(), (std::vector<std::string>{"sound_lobby"}));
    EXPECT_TRUE(sink.calls().back().loop);
    EXPECT_TRUE(audio_is_playing("sound_lobby"));
    audio_update();
    EXPECT_EQ(sink.played().size(), 1u) << "started once";
    EXPECT_NE(audio_play_sound("sound_button"), kNoVoice) << "made now, so played";
}

TEST_F(Worker, AStopOfEverythingANewSinkOrSoundOffDropsTheWaitingLoops) {
    Gate gate;
    SoundWorker w([&gate] { gate.wait(); });
    set_audio_sink(&sink);
    audio_play_sound("sound_stage", true);
    // Three waiting loops are dropped in three ways: sound_stage by this stop, sound_boss by the
    // change of sink and sound_race by the switch. The gate stays shut until then, so none of them
    // can have its samples early.
    audio_stop_all();
    audio_play_sound("sound_boss", true);
    NullAudioSink other;
    set_audio_sink(&other);
    EXPECT_FALSE(audio_is_playing("sound_stage"));
    EXPECT_FALSE(audio_is_playing("sound_boss"));
    audio_play_sound("sound_race", true);
    set_audio_enabled(false);
    gate.release();
    w.wait();
    // Updated once with sound off and once with it on again, since a loop that was merely held
    // back would start in the second update.
    audio_update();
    set_audio_enabled(true);
    audio_update();
    EXPECT_TRUE(sink.played().empty());
    EXPECT_TRUE(other.played().empty()) << "a loop that waited while sound went off stays silent";
}

TEST_F(Worker, StoppedEarlyItLeavesTheRestToTheirFirstUse) {
    Gate gate;
    // The optional lets the test destroy the worker in the middle of its body.
    std::optional<SoundWorker> w;
    w.emplace([&gate] { gate.wait(); });
    // Opened before the worker is destroyed; otherwise a worker standing in its hook would hold
    // things up until the gate's time limit.
    gate.release();
    w.reset();  // at most the sound in hand is finished
    set_audio_sink(&sink);
    // With the worker gone, a play makes missing samples itself instead of skipping the sound, so
    // each name gets a voice.
    for (const SoundInfo& i : sound_catalogue()) EXPECT_NE(audio_play_sound(i.name), kNoVoice) << i.name;
    EXPECT_EQ(sink.played().size(), sound_catalogue().size());
}

// ---- the SDL mixer ----

SoundData flat(std::string name, std::int16_t value, int n) {
    SoundData d;
    d.name = std::move(name);
    d.samples.assign(n, value);
    return d;
}

class SdlAudio : public ::testing::Test {
protected:
    // SDL reads the driver name from the environment, so it has to be set before a test constructs
    // its sink. The dummy driver needs no sound hardware.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlAudio, PlaysThroughTheDummyDevice) {
    SdlAudioSink sink;
    ASSERT_TRUE(sink.is_open());
    EXPECT_GE(sink.channels(), 1);
    set_audio_sink(&sink);
    audio_play_sound("sound_lobby", true);
    audio_play_sound("sound_button");
    audio_play_sound("sound_default_attack_impact");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the device thread mixes meanwhile
    EXPECT_TRUE(audio_is_playing("sound_lobby"));
    EXPECT_FALSE(audio_is_playing("sound_button"));  // 60 ms long, mixed out by now
    audio_stop_sound("sound_lobby");
    EXPECT_FALSE(audio_is_playing("sound_lobby"));
    // The sink is a local variable, so it is taken out before it goes out of scope.
    set_audio_sink(nullptr);
}

TEST_F(SdlAudio, MixesAndClampsVoices) {
    SdlAudioSink sink;
    sink.set_paused(true);  // the device thread leaves the voices to this test
    const SoundData a = flat("a", 20000, 100);
    const SoundData b = flat("b", 20000, 50);
    const SoundData c = flat("c", -3000, 100);
    sink.play(a, false);
    sink.play(b, false);
    // Room for 64 frames of two interleaved channels: frame n has its left sample at 2 * n and its
    // right one at 2 * n + 1.
    std::vector<std::int16_t> out(2 * 64);
    sink.mix(out.data(), 64, 2);
    EXPECT_EQ(out[0], 32767);   // 40000 held to the top
    EXPECT_EQ(out[1], 32767);   // both channels alike
    EXPECT_EQ(out[2 * 49], 32767);
    // b has 50 samples, so frame 49 is its last and frame 50 holds a alone.
    EXPECT_EQ(out[2 * 50], 20000);  // b ran out
    EXPECT_FALSE(sink.is_playing("b"));
    sink.play(c, false);
    sink.mix(out.data(), 64, 2);
    // 20000 - 3000 = 17000. The buffer still held the first mix, so this also shows that mix
    // overwrites its output and doesn't add to it.
    EXPECT_EQ(out[0], 17000);
    // The first mix used 64 of a's 100 samples, which leaves 36: frames 0 to 35 of this one. From
    // frame 36 on, c sounds alone.
    EXPECT_EQ(out[2 * 35], 17000);
    EXPECT_EQ(out[2 * 36], -3000);  // a ended after 100 samples
    EXPECT_FALSE(sink.is_playing("a"));
    EXPECT_TRUE(sink.is_playing("c"));
    std::vector<std::int16_t> mono(100);
    sink.mix(mono.data(), 100, 1);
    // c has used 64 of its 100 samples too, so index 35 is its last and the rest of the buffer
    // must be filled with zeros.
    EXPECT_EQ(mono[35], -3000);
    EXPECT_EQ(mono[36], 0);  // silence after the last voice
    EXPECT_EQ(sink.voice_count(), 0);
}

TEST_F(SdlAudio, LoopsWrapAndStopByVoice) {
    SdlAudioSink sink;
    sink.set_paused(true);
    SoundData d;
    d.name = "tick";
    d.samples = {1, 2, 3};
    const VoiceId v = sink.play(d, true);
    std::vector<std::int16_t> out(7);
    sink.mix(out.data(), 7, 1);
    EXPECT_EQ(out, (std::vector<std::int16_t>{1, 2, 3, 1, 2, 3, 1}));
    sink.mix(out.data(), 2, 1);
    // Seven samples are two rounds of three and one more, so the loop goes on at its second
    // sample. The position is kept between calls to mix.
    EXPECT_EQ(out[0], 2);
    sink.stop(v);
    EXPECT_FALSE(sink.is_playing("tick"));
}

TEST_F(SdlAudio, TooManyVoicesDropTheOldestEffectNotTheMusic) {
    SdlAudioSink sink;
    sink.set_paused(true);
    const SoundData music = flat("music", 1, 1000);
    const SoundData hit = flat("hit", 1, 1000);
    const SoundData last = flat("last", 1, 1000);
    sink.play(music, true);
    // With the music and the final sound this makes 42 requests and, as the device is paused, no
    // voice ends by itself. The music is the oldest voice yet must survive, so age alone can't
    // decide which one goes.
    for (int i = 0; i < 40; ++i) sink.play(hit, false);
    sink.play(last, false);
    EXPECT_EQ(sink.voice_count(), SdlAudioSink::kMaxVoices);
    EXPECT_TRUE(sink.is_playing("music"));
    EXPECT_TRUE(sink.is_playing("last"));
}

TEST_F(SdlAudio, OpenedLateItPlaysTheLoopsAskedForBefore) {
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "opened on its own thread" : "opened here");
        // The false argument leaves the device closed, so both plays below arrive before there is
        // anything to play them on.
        SdlAudioSink sink(false);
        EXPECT_FALSE(sink.is_open());
        EXPECT_FALSE(sink.settled());
        sink.play(*sound_find("sound_button"), false);
        sink.play(*sound_find("sound_lobby"), true);
        if (background) {
            sink.open_in_background();
            // Plays while it opens are taken as before or after it, never lost half-way.
            for (int i = 0; i < 200 && !sink.settled(); ++i) {
                sink.play(*sound_find("sound_stage"), true);
                sink.stop_sound("sound_stage");
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        } else {
            sink.open();
        }
        ASSERT_TRUE(sink.settled());
        ASSERT_TRUE(sink.is_open());
        // Both calls come after a successful opening and must change nothing; the lobby loop still
        // plays afterwards, as a single voice.
        sink.open();  // once is enough
        sink.open_in_background();
        EXPECT_TRUE(sink.is_playing("sound_lobby"));
        EXPECT_FALSE(sink.is_playing("sound_button"));  // dropped: it would have been heard late
        EXPECT_EQ(sink.voice_count(), 1);
        sink.close();
        EXPECT_FALSE(sink.is_open());
    }
}

TEST_F(SdlAudio, WithoutADeviceStaysSilentButKeepsLoopsKnown) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    SdlAudioSink sink;
    // Set back as soon as the sink is constructed, because the environment belongs to the whole
    // process and other tests need the dummy driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(sink.is_open());
    sink.play(*sound_find("sound_button"), false);
    sink.play(*sound_find("sound_stage"), true);
    EXPECT_FALSE(sink.is_playing("sound_button"));  // could never finish, so never kept
    // A loop has no end to reach, so it can be remembered without a device and still answer
    // is_playing until it is stopped.
    EXPECT_TRUE(sink.is_playing("sound_stage"));
    // Unpausing without an open device must do no harm, and stop_all must still clear the
    // remembered loop.
    sink.set_paused(false);
    sink.stop_all();
    EXPECT_FALSE(sink.is_playing("sound_stage"));
}

}  // namespace
}  // namespace zembo
