// A room driven as a player drives it: fake device services, a silent audio sink
// that logs what would play, frames stepped and drawn on a null canvas (so Draw
// events, where the controls do their per-frame work, always run), and taps by
// position or by control name. The record `global` and the audio switch are put back
// as they were when the fixture goes, so tests can change settings freely.
//
//   RoomFixture f;
//   f.start();                        // a blank room, or f.start("GAME_LOBBY")
//   auto* b = f.room().create<ui_button>(100, 100);
//   f.tap_control("ok");              // press one frame, release one frame
//   f.frames(1);
#pragma once

#include <string>

#include "core/global.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "platform/async_pump.h"
#include "platform/headless/null_canvas.h"
#include "platform/services.h"

namespace zembo {

struct RoomFixture {
    static constexpr const char* kBlankRoom = "TEST_BLANK_ROOM";

private:
    // First member, so it puts things back last, after the room's Destroy events.
    struct Restore {
        Global saved_global = global;
        AudioSink* saved_sink = audio_sink();
        bool saved_enabled = audio_enabled();
        ~Restore() {
            set_audio_sink(saved_sink);
            set_audio_enabled(saved_enabled);
            global = saved_global;
        }
    } restore_;

public:
    FakeServices fake;
    NullAudioSink audio;
    Runtime rt;
    NullCanvas canvas;

    RoomFixture() {
        set_audio_sink(&audio);
        rt.on_frame_start = [this] { pump_async(services(), rt); };
    }
    RoomFixture(const RoomFixture&) = delete;
    RoomFixture& operator=(const RoomFixture&) = delete;

    // Enters a registered room; an unknown name is a blank 1280 x 720 room at 30 fps.
    Room& start(const std::string& room_name = kBlankRoom) {
        rt.start(room_name);
        return rt.room();
    }
    Room& room() { return rt.room(); }
    Input& input() { return rt.input(); }

    // One frame each: the frame's events, then its drawing.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            rt.frame();
            rt.draw(canvas);
        }
    }

    // Pointer actions, each followed by one frame.
    void press(double x, double y, int touch = 0) {
        rt.input().press(touch, x, y);
        frames(1);
    }
    void move(double x, double y, int touch = 0) {
        rt.input().move(touch, x, y);
        frames(1);
    }
    void release(double x, double y, int touch = 0) {
        rt.input().release(touch, x, y);
        frames(1);
    }
    void tap(double x, double y, int touch = 0) {
        press(x, y, touch);
        release(x, y, touch);
    }

    // Characters typed on the keyboard in one frame.
    void type(const std::string& text) {
        rt.input().typed = text;
        frames(1);
    }

    // The first active instance whose control name is `name`, or null.
    Instance* find_control(const std::string& name) {
        for (const auto& p : rt.room().all()) {
            const std::string* n = p->control_name();
            if (p->active() && n && *n == name) return p.get();
        }
        return nullptr;
    }
    // Taps the middle of the named control's box; false when there is none.
    bool tap_control(const std::string& name) {
        Instance* c = find_control(name);
        if (!c) return false;
        const Box b = c->bbox();
        tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        return true;
    }
};

}  // namespace zembo
