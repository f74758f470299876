#include "engine/sound.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace zembo {

namespace {

struct Registered {
    SoundDef def;
    std::unique_ptr<SoundData> cached;
};

// Entries are boxed so a cached SoundData never moves while the catalogue grows.
struct Catalogue {
    std::mutex m;
    std::vector<std::unique_ptr<Registered>> entries;
    std::vector<SoundInfo> infos;
};

Catalogue& catalogue() {
    static Catalogue c;
    return c;
}

Registered* find_entry(Catalogue& c, std::string_view name) {
    for (const auto& e : c.entries) {
        if (e->def.info.name == name) return e.get();
    }
    return nullptr;
}

// Scales to a fixed peak (music quieter than effects, so effects cut through) and quantises.
SoundData finish(const SoundInfo& info, SoundBuffer&& b) {
    SoundData d;
    d.name = std::string(info.name);
    d.kind = info.kind;
    float peak = 0;
    for (float v : b.s) peak = std::max(peak, std::fabs(v));
    const double target = (info.kind == SoundKind::music ? 0.45 : 0.7) * 32767.0;
    const double k = peak > 0 ? target / peak : 0;
    if (info.kind == SoundKind::effect) {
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

AudioSink* g_sink = nullptr;
bool g_enabled = true;

}  // namespace

bool sound_register(SoundDef d) {
    Catalogue& c = catalogue();
    std::lock_guard lock(c.m);
    if (find_entry(c, d.info.name) || !d.synth) return false;
    c.infos.push_back(d.info);
    c.entries.push_back(std::make_unique<Registered>(Registered{std::move(d), nullptr}));
    return true;
}

std::span<const SoundInfo> sound_catalogue() { return catalogue().infos; }

bool sound_exists(std::string_view name) {
    Catalogue& c = catalogue();
    std::lock_guard lock(c.m);
    return find_entry(c, name) != nullptr;
}

SoundData sound_render(std::string_view name) {
    Catalogue& c = catalogue();
    std::unique_lock lock(c.m);
    const Registered* e = find_entry(c, name);
    if (!e) return {};
    lock.unlock();  // entries never go, and synthesis is slow
    return finish(e->def.info, e->def.synth());
}

const SoundData* sound_find(std::string_view name) {
    Catalogue& c = catalogue();
    std::lock_guard lock(c.m);
    Registered* e = find_entry(c, name);
    if (!e) return nullptr;
    if (!e->cached) e->cached = std::make_unique<SoundData>(finish(e->def.info, e->def.synth()));
    return e->cached.get();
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

void set_audio_enabled(bool on) { g_enabled = on; }
bool audio_enabled() { return g_enabled; }

VoiceId audio_play_sound(std::string_view name, bool loop) {
    if (!g_sink || !g_enabled) return kNoVoice;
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
