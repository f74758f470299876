// The core's room fixture: fake services, a silent audio log, frames that deliver the
// asynchronous answers and are drawn on a null canvas, and a record reset to its
// game-start defaults (restored afterwards, with the core's settings and neighbours).
// Unlike support/room_fixture.h it can start a second launch (a new runtime) over the
// same fake device, so a save file and notifications carry from one launch to the next.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/core_settings.h"
#include "core/global.h"
#include "core/neighbours.h"
#include "core/save.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "platform/async_pump.h"
#include "platform/headless/null_canvas.h"
#include "platform/services.h"
#include "support/scoped_room.h"

namespace zembo::test {

using zembo::ScopedRoom;  // support/scoped_room.h, by the name the core tests use

class CoreRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_global_ = global;
        saved_neighbours_ = core_neighbours();
        saved_settings_ = core_settings();
        global_set_defaults("en");
        global.realTime = 0;
        global.timeStatus = -1;
        set_core_settings(Settings{});
        saved_audio_enabled_ = audio_enabled();
        set_audio_enabled(true);
        set_audio_sink(&audio);
    }
    void TearDown() override {
        rt_.reset();
        set_audio_sink(nullptr);
        set_audio_enabled(saved_audio_enabled_);
        core_neighbours() = saved_neighbours_;
        set_core_settings(saved_settings_);
        global = saved_global_;
    }

    // Enters `room` as the first room of a new runtime.
    Runtime& start(const std::string& room) {
        rt_.reset();
        rt_ = std::make_unique<Runtime>();
        rt_->on_frame_start = [this] { pump_async(services(), *rt_); };
        rt_->start(room);
        return *rt_;
    }
    Runtime& rt() { return *rt_; }
    Room& room() { return rt_->room(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames until `done` holds, at most `limit`; the number of frames run.
    template <typename F>
    int frames_until(F&& done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (done()) return i;
        }
        return -1;
    }
    void press_back() {
        rt_->input().key_down(Key::back);
        frame();
        rt_->input().key_up(Key::back);
    }

    // A value of the save file as the next launch reads it; `missing` without the file or key.
    double saved(const std::string& key, double missing = -123456) {
        if (!fake.ini.exists(kSaveFileName)) return missing;
        fake.ini.open(kSaveFileName);
        const double v = fake.ini.read_real(kSaveSection, key, missing);
        fake.ini.close();
        return v;
    }

    // The canvas every frame is drawn on.
    NullCanvas& canvas() { return canvas_; }

    FakeServices fake;
    NullAudioSink audio;

private:
    void frame() {
        rt_->frame();
        rt_->draw(canvas_);
    }
    NullCanvas canvas_;
    std::unique_ptr<Runtime> rt_;
    Global saved_global_;
    bool saved_audio_enabled_ = true;
    CoreNeighbours saved_neighbours_;
    Settings saved_settings_;
};

}  // namespace zembo::test
