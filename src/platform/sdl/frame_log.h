// The window's frame-time log, on when ZEMBO_FRAME_LOG names a file: a line a frame with
// its wall and main-thread CPU time, the CPU spent on fonts (faces, glyphs, new lines) and
// the time inside the game's sound calls (wall, so at least their CPU), so a slow frame
// can be pinned on a glyph or a sound. Off, it costs nothing.
#pragma once

#include <cstdio>
#include <memory>
#include <string_view>

namespace zembo {

class FrameLog {
public:
    // nullptr when the setting is absent or the file cannot be written.
    static std::unique_ptr<FrameLog> from_env();
    explicit FrameLog(std::FILE* f);
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    // Around one frame's work (events, step, draw, present), without the wait that paces it.
    void begin_frame();
    void end_frame(std::string_view room);
    // A moment worth a line of its own ("sounds made").
    void note(std::string_view what);

private:
    std::FILE* f_;
    long long frame_ = 0;
    long long t_open_ = 0;  // ns, monotonic
    long long wall0_ = 0, cpu0_ = 0, fonts0_ = 0, sound0_ = 0;
    long long played0_ = 0, skipped0_ = 0, deferred0_ = 0;
    bool sounds_made_ = false;
};

}  // namespace zembo
