/*
 * Keeps a locked list of named synthesis functions, turns them into cached 16-bit samples and
 * hands those samples to the installed sink. The catalogue lock covers finding and adding entries;
 * each entry has its own lock for synthesis, which runs with the catalogue lock released. Finished
 * samples are published through an atomic pointer, so a playing call can check for them without
 * waiting. The sink, the switch, the waiting list and the stats are plain globals without a lock,
 * so the game's audio calls belong on one thread.
 */
#include "engine/sound.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>

namespace zembo {

namespace {

struct Registered {
    SoundDef def;
    std::mutex making;                    // one synthesis of an entry at a time
    std::unique_ptr<SoundData> cached;    // under `making`
    std::atomic<const SoundData*> ready{nullptr};  // set once `cached` is complete
};

// Entries are boxed so a cached SoundData never moves while the catalogue grows.
struct Catalogue {
    std::mutex m;
    std::vector<std::unique_ptr<Registered>> entries;
    // Copies of the entries' infos in the same order, kept contiguous so that sound_catalogue can
    // return a span.
    std::vector<SoundInfo> infos;
};

// Built on the first call, so a registration from another file's static initialiser finds it
// whatever the initialisation order.
Catalogue& catalogue() {
    static Catalogue c;
    return c;
}

// The caller must hold c.m, since a registration may reallocate the vector during the scan.
Registered* find_entry(Catalogue& c, std::string_view name) {
    for (const auto& e : c.entries) {
        if (e->def.info.name == name) return e.get();
    }
    return nullptr;
}

// Entries never go, so the pointer outlives the lock.
Registered* lookup(std::string_view name) {
    Catalogue& c = catalogue();
    std::lock_guard lock(c.m);
    return find_entry(c, name);
}

// Scales to a fixed peak (music quieter than effects, so effects cut through) and quantises.
SoundData finish(const SoundInfo& info, SoundBuffer&& b) {
    SoundData d;
    d.name = std::string(info.name);
    d.kind = info.kind;
    float peak = 0;
    for (float v : b.s) peak = std::max(peak, std::fabs(v));
    const double target = (info.kind == SoundKind::music ? 0.45 : 0.7) * 32767.0;
    // A silent or empty buffer gets 0 instead of a division by zero. An effect peaking at 1.4 gets
    // 22936.9 / 1.4 = 16383.5. The peak is measured before the fade below.
    const double k = peak > 0 ? target / peak : 0;
    if (info.kind == SoundKind::effect) {
        // A short fade so a cut-off tail never clicks.
        const std::size_t fade = std::min<std::size_t>(b.s.size(), kSoundRate / 200);
        // Covers at most the last 220 samples (about 5 ms): the final one is multiplied by 0, the
        // one 110 before it by 0.5. The min above keeps the index in range for shorter buffers.
        for (std::size_t i = 0; i < fade; ++i) b.s[b.s.size() - 1 - i] *= static_cast<float>(i) / fade;
    }
    d.samples.resize(b.s.size());
    for (std::size_t i = 0; i < b.s.size(); ++i) {
        const double v = std::round(b.s[i] * k);
        d.samples[i] = static_cast<std::int16_t>(std::clamp(v, -32767.0, 32767.0));
    }
    return d;
}

// Returns the entry's samples, synthesising them if need be. The acquire load pairs with the
// release store, so a thread that sees the pointer also sees the finished samples. If the
// synthesis throws, nothing is stored and the next call tries again.
const SoundData* make(Registered& e) {
    if (const SoundData* d = e.ready.load(std::memory_order_acquire)) return d;
    std::lock_guard lock(e.making);
    // Checked again under the lock: another thread may have finished this entry while we waited
    // for it.
    if (!e.cached) {
        e.cached = std::make_unique<SoundData>(finish(e.def.info, e.def.synth()));
        e.ready.store(e.cached.get(), std::memory_order_release);
    }
    return e.cached.get();
}

std::atomic<int> g_workers{0};  // SoundWorkers alive: the game's calls must not synthesise
constexpr int kWorkerNice = 10;

AudioSink* g_sink = nullptr;
bool g_enabled = true;
std::vector<std::string> g_waiting;  // loops asked for before their samples were made
AudioStats g_stats;

// Adds the time from its making to its end to the calls' busy time.
struct BusyTimer {
    std::chrono::steady_clock::time_point t0 = std::chrono::steady_clock::now();
    ~BusyTimer() {
        // Runs on every return path, so unknown names, a synthesis made in the call and the sink's
        // own work are all counted.
        g_stats.busy_ns +=
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0).count();
    }
};

}  // namespace

bool sound_register(SoundDef d) {
    Catalogue& c = catalogue();
    std::lock_guard lock(c.m);
    // The check and the insertion share one lock, so two threads cannot both add a name. An empty
    // function is refused because calling it in make would throw.
    if (find_entry(c, d.info.name) || !d.synth) return false;
    c.infos.push_back(d.info);
    auto e = std::make_unique<Registered>();
    e->def = std::move(d);
    c.entries.push_back(std::move(e));
    return true;
}

// The span holds only until the next registration, which may move the vector's storage.
std::span<const SoundInfo> sound_catalogue() { return catalogue().infos; }

bool sound_exists(std::string_view name) { return lookup(name) != nullptr; }

// Takes no entry lock, so a synthesis function may run here while a worker runs it too; it must
// not rely on unguarded shared state.
SoundData sound_render(std::string_view name) {
    const Registered* e = lookup(name);
    return e ? finish(e->def.info, e->def.synth()) : SoundData{};
}

const SoundData* sound_find(std::string_view name) {
    Registered* e = lookup(name);
    return e ? make(*e) : nullptr;
}

const SoundData* sound_if_ready(std::string_view name) {
    const Registered* e = lookup(name);
    return e ? e->ready.load(std::memory_order_acquire) : nullptr;
}

void sound_forget_made() {
    Catalogue& c = catalogue();
    std::lock_guard lock(c.m);
    for (const auto& e : c.entries) {
        std::lock_guard making(e->making);
        // Cleared before the samples are freed, so the published pointer never refers to released
        // memory.
        e->ready.store(nullptr);
        e->cached.reset();
    }
}

// ---- SoundWorker ----

SoundWorker::SoundWorker(std::function<void()> before_each) : before_each_(std::move(before_each)) {
    // Counted before the thread starts, so audio_play_sound already leaves synthesis to the
    // worker.
    ++g_workers;
    thread_ = std::thread([this] { run(); });
}

SoundWorker::~SoundWorker() {
    // Without the flag the join would wait for the whole remaining catalogue.
    stop_ = true;
    thread_.join();
    // Lowered only after the join; earlier, a play call could go into make and block on the entry
    // still in hand.
    --g_workers;
}

void SoundWorker::run() {
    // Below the frames in the queue for a core: the sounds are wanted soon, the frame now.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNice);
    // The pointers are copied so the catalogue lock is free during the long syntheses. Entries
    // registered after this point are not in the list.
    std::vector<Registered*> todo;
    {
        Catalogue& c = catalogue();
        std::lock_guard lock(c.m);
        for (const auto& e : c.entries) todo.push_back(e.get());
    }
    for (Registered* e : todo) {
        if (stop_) break;
        if (e->ready.load(std::memory_order_acquire)) continue;
        if (before_each_) before_each_();
        make(*e);
    }
    {
        // The lock matters even though done_ is atomic: without it, wait() could read false and
        // then miss the notification before it starts to sleep.
        std::lock_guard lock(m_);
        done_ = true;
    }
    cv_.notify_all();
}

void SoundWorker::wait() {
    std::unique_lock lock(m_);
    cv_.wait(lock, [this] { return done_.load(); });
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

// Only this call ends one-shots. A 1.5 s sound has 0.5 s left after advance(1) and is dropped by a
// further advance(0.5).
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

void set_audio_sink(AudioSink* sink) {
    g_sink = sink;
    g_waiting.clear();
}
AudioSink* audio_sink() { return g_sink; }

void set_audio_enabled(bool on) { g_enabled = on; }
bool audio_enabled() { return g_enabled; }

VoiceId audio_play_sound(std::string_view name, bool loop) {
    if (!g_sink || !g_enabled) return kNoVoice;
    BusyTimer busy;
    Registered* e = lookup(name);
    if (!e) return kNoVoice;
    // With a worker alive this only looks; otherwise the first play of a sound pays for its
    // synthesis here. So a null result below means a worker exists and has not made the entry yet.
    const SoundData* s = g_workers > 0 ? e->ready.load(std::memory_order_acquire) : make(*e);
    if (!s) {
        if (!loop) {
            ++g_stats.skipped;
        } else if (std::find(g_waiting.begin(), g_waiting.end(), name) == g_waiting.end()) {
            ++g_stats.deferred;
            g_waiting.emplace_back(name);
        }
        return kNoVoice;
    }
    ++g_stats.played;
    return g_sink->play(*s, loop);
}

void audio_stop_sound(std::string_view name) {
    // Done even without a sink, or a loop still waiting would start in a later audio_update after
    // being stopped.
    std::erase(g_waiting, name);
    if (g_sink) g_sink->stop_sound(name);
}

void audio_stop_all() {
    g_waiting.clear();
    if (g_sink) g_sink->stop_all();
}

bool audio_is_playing(std::string_view name) {
    if (std::find(g_waiting.begin(), g_waiting.end(), name) != g_waiting.end()) return true;
    return g_sink && g_sink->is_playing(name);
}

void audio_update() {
    if (!g_enabled) g_waiting.clear();  // switched off while a loop waited: it stays silent
    if (g_waiting.empty() || !g_sink) return;
    BusyTimer busy;
    // The predicate starts a ready loop and reports it for removal in one go, so each waiting name
    // is started once; the others stay for the next frame.
    std::erase_if(g_waiting, [](const std::string& name) {
        const SoundData* s = sound_if_ready(name);
        if (s) {
            ++g_stats.played;
            g_sink->play(*s, true);
        }
        return s != nullptr;
    });
}

AudioStats audio_stats() { return g_stats; }

}  // namespace zembo
