/*
 * Writes one line a frame to a log file by taking a baseline of clocks and running totals as the
 * frame begins and printing the differences as it ends. begin_frame() must therefore run before
 * each end_frame(). Lines that start with # are the header and the notes, which are timed from the
 * moment the log was opened.
 */
#include "platform/sdl/frame_log.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/sound.h"
#include "platform/sdl/fonts.h"

namespace zembo {

namespace {

// Whole seconds are scaled before the rest is added: 2 s and 5 ns give 2000000005.
long long clock_ns(clockid_t id) {
    timespec t{};
    clock_gettime(id, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

double ms(long long ns) { return static_cast<double>(ns) / 1e6; }

}  // namespace

std::unique_ptr<FrameLog> FrameLog::from_env() {
    const char* path = std::getenv("ZEMBO_FRAME_LOG");
    if (path == nullptr || *path == '\0') return nullptr;
    std::FILE* f = std::fopen(path, "w");
    if (f == nullptr) {
        std::fprintf(stderr, "zembo: the frame log could not be opened\n");
        return nullptr;
    }
    // The log takes over the open file, and its destructor closes it.
    return std::make_unique<FrameLog>(f);
}

FrameLog::FrameLog(std::FILE* f) : f_(f), t_open_(clock_ns(CLOCK_MONOTONIC)) {
    std::fprintf(f_, "# frame at_ms wall_ms cpu_ms fonts_ms sound_ms played skipped deferred room\n");
}

FrameLog::~FrameLog() { std::fclose(f_); }

void FrameLog::begin_frame() {
    wall0_ = clock_ns(CLOCK_MONOTONIC);
    cpu0_ = clock_ns(CLOCK_THREAD_CPUTIME_ID);
    fonts0_ = Fonts::shared().busy_ns();
    const AudioStats a = audio_stats();
    sound0_ = a.busy_ns;
    played0_ = a.played;
    skipped0_ = a.skipped;
    deferred0_ = a.deferred;
}

void FrameLog::end_frame(std::string_view room) {
    // Read before the printing below, which keeps the log's own writing out of the frame's
    // figures.
    const long long wall = clock_ns(CLOCK_MONOTONIC), cpu = clock_ns(CLOCK_THREAD_CPUTIME_ID);
    const AudioStats a = audio_stats();
    std::fprintf(f_, "%lld %.3f %.3f %.3f %.3f %.3f %lld %lld %lld %.*s\n", frame_++, ms(wall0_ - t_open_),
                 ms(wall - wall0_), ms(cpu - cpu0_), ms(Fonts::shared().busy_ns() - fonts0_), ms(a.busy_ns - sound0_),
                 a.played - played0_, a.skipped - skipped0_, a.deferred - deferred0_, static_cast<int>(room.size()),
                 room.data());
    // Asks again each frame until every sound is ready, then notes it once; the && stops asking at
    // the first sound still missing.
    if (!sounds_made_) {
        sounds_made_ = true;
        for (const SoundInfo& i : sound_catalogue()) sounds_made_ = sounds_made_ && sound_if_ready(i.name) != nullptr;
        if (sounds_made_) note("every sound made");
    }
}

void FrameLog::note(std::string_view what) {
    std::fprintf(f_, "# %.3f %.*s\n", ms(clock_ns(CLOCK_MONOTONIC) - t_open_), static_cast<int>(what.size()),
                 what.data());
}

}  // namespace zembo
