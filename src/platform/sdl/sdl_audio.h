// Audio output through SDL2: every playing voice is mixed into the device's
// buffer from SDL's audio thread. With no audio device (or no audio at all)
// it opens nothing and stays silent, keeping only the loops it was asked to
// play so `is_playing` still answers as the game expects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/sound.h"

namespace zembo {

class SdlAudioSink : public AudioSink {
public:
    static constexpr int kMaxVoices = 32;

    // Opens the default device (44100 Hz, signed 16-bit, stereo or what it offers), now or,
    // with `open_now` false, at open(); until then it keeps only the loops it is asked for.
    explicit SdlAudioSink(bool open_now = true);
    ~SdlAudioSink() override;
    SdlAudioSink(const SdlAudioSink&) = delete;
    SdlAudioSink& operator=(const SdlAudioSink&) = delete;

    void open();  // once; a later call does nothing
    // open() on a thread of its own: finding no device can take a tenth of a second, which
    // no frame should wait for. Until it is open, one-shots are dropped and loops kept.
    void open_in_background();
    bool is_open() const { return device_.load() != 0; }
    // Whether the attempt to open a device has ended, with or without one.
    bool settled() const { return settled_.load(); }
    // Waits for a background open, then closes the device and SDL's audio (before SDL_Quit).
    void close();
    int channels() const { return channels_; }

    VoiceId play(const SoundData& sound, bool loop) override;
    void stop(VoiceId voice) override;
    void stop_sound(std::string_view name) override;
    void stop_all() override;
    bool is_playing(std::string_view name) const override;

    // A paused device plays silence and leaves every voice where it is.
    void set_paused(bool paused);
    int voice_count() const;

    // Mixes the next `frames` frames of every voice into `out` (`channels` interleaved samples a
    // frame, the same on each), ending one-shots that run out. The device's callback uses it.
    void mix(std::int16_t* out, int frames, int channels);

private:
    struct Voice {
        VoiceId id;
        const SoundData* data;
        std::size_t pos;
        bool loop;
    };
    static void callback(void* self, std::uint8_t* stream, int len);
    void open_device();

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<std::int32_t> acc_;  // mixing buffer, kept between callbacks
    VoiceId next_ = 1;
    std::atomic<std::uint32_t> device_{0};
    int channels_ = 1;
    bool subsystem_ = false;  // we started SDL's audio and must stop it
    std::atomic<bool> tried_{false};    // open() ran or runs
    std::atomic<bool> settled_{false};  // and has ended
    std::thread opener_;
};

}  // namespace zembo
