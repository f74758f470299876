/*
 * Mixes the playing voices into one mono sum and copies it to every channel of an SDL device.
 * Callers add and remove voices while SDL's audio thread runs callback() and mix(), which move
 * them forward, so one mutex guards the voice list. The device is tried once, on the caller's
 * thread or on a separate one, and close() joins that thread before it gives the device up.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace zembo {

SdlAudioSink::SdlAudioSink(bool open_now) {
    if (open_now) open();
}

void SdlAudioSink::open_in_background() {
    // exchange() returns the earlier value, so of all calls to either open function just the first
    // goes on.
    if (tried_.exchange(true)) return;
    opener_ = std::thread([this] { open_device(); });
}

void SdlAudioSink::open() {
    if (tried_.exchange(true)) return;
    open_device();
}

void SdlAudioSink::open_device() {
    // Sets the flag on every way out of the function, failures included, so settled() turns true
    // even with no device.
    struct Settle {
        std::atomic<bool>& flag;
        ~Settle() { flag = true; }
    } settle{settled_};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = kSoundRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;  // about 23 ms: short enough for a hit to feel immediate
    want.callback = &SdlAudioSink::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Rate and format are converted by SDL if the device differs; the channel count we adapt to.
    const SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (dev == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        return;
    }
    {
        std::lock_guard lock(mutex_);  // the loops kept so far start from their beginning
        channels_ = std::max<int>(1, have.channels);
        device_ = dev;
    }
    // SDL opens a device paused; the callback first runs from here, when channels_ is already set.
    SDL_PauseAudioDevice(dev, 0);
}

SdlAudioSink::~SdlAudioSink() { close(); }

void SdlAudioSink::close() {
    // The join comes first because the opener thread writes device_ and subsystem_, which are read
    // below. A second close() finds nothing left to undo.
    if (opener_.joinable()) opener_.join();
    if (const std::uint32_t dev = device_.exchange(0); dev != 0) SDL_CloseAudioDevice(dev);  // waits for a running callback
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
}

void SdlAudioSink::callback(void* self, std::uint8_t* stream, int len) {
    auto* sink = static_cast<SdlAudioSink*>(self);
    // len counts bytes: 4096 bytes at 2 bytes a sample and 2 channels are 1024 frames.
    const int frames = len / static_cast<int>(sizeof(std::int16_t)) / sink->channels_;
    sink->mix(reinterpret_cast<std::int16_t*>(stream), frames, sink->channels_);
}

// A voice keeps a pointer to the sound, not a copy, so the sound must outlive it. An id is
// returned even when no voice is kept; stopping that id then does nothing.
VoiceId SdlAudioSink::play(const SoundData& sound, bool loop) {
    std::lock_guard lock(mutex_);
    const VoiceId id = next_++;
    // Without a device a one-shot would never end; only loops are worth remembering.
    if (sound.samples.empty() || (device_ == 0 && !loop)) return id;
    if (static_cast<int>(voices_.size()) >= kMaxVoices) {
        // Drop the oldest one-shot (music keeps playing), else the oldest voice.
        auto it = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop; });
        voices_.erase(it != voices_.end() ? it : voices_.begin());
    }
    // Appending keeps the list in order of age, which the choice of the oldest voice relies on.
    voices_.push_back({id, &sound, 0, loop});
    return id;
}

void SdlAudioSink::stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void SdlAudioSink::stop_sound(std::string_view name) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [name](const Voice& v) { return v.data->name == name; });
}

void SdlAudioSink::stop_all() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

bool SdlAudioSink::is_playing(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(), [name](const Voice& v) { return v.data->name == name; });
}

int SdlAudioSink::voice_count() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

void SdlAudioSink::set_paused(bool paused) {
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlAudioSink::mix(std::int16_t* out, int frames, int channels) {
    if (frames <= 0 || channels <= 0) return;
    std::lock_guard lock(mutex_);
    if (acc_.size() < static_cast<std::size_t>(frames)) acc_.resize(frames);
    std::fill_n(acc_.begin(), frames, 0);
    for (Voice& v : voices_) {
        const std::vector<std::int16_t>& s = v.data->samples;
        int i = 0;
        // A loop may wrap several times in one call: for 1024 frames, a 600-sample loop at
        // position 500 gives 100 samples, then 600, then 324, and stays at 324.
        while (i < frames && v.pos < s.size()) {
            const int n = static_cast<int>(std::min<std::size_t>(frames - i, s.size() - v.pos));
            const std::int16_t* src = s.data() + v.pos;
            for (int k = 0; k < n; ++k) acc_[i + k] += src[k];
            i += n;
            v.pos += n;
            if (v.pos >= s.size() && v.loop) v.pos = 0;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.pos >= v.data->samples.size(); });
    for (int i = 0; i < frames; ++i) {
        // Two samples of 30000 add up to 60000, which the 32-bit sum holds; it is cut to 32767
        // instead of wrapping round.
        const auto s = static_cast<std::int16_t>(std::clamp<std::int32_t>(acc_[i], -32768, 32767));
        for (int c = 0; c < channels; ++c) out[i * channels + c] = s;
    }
}

}  // namespace zembo
