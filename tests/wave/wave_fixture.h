// The wave tests' fixture: room WAVE_ROOM driven through the shared room fixture, a
// seeded generator and the record at its game-start defaults, put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/global.h"
#include "core/save.h"
#include "engine/gml.h"
#include "engine/runtime.h"
#include "hero/obj_stickman.h"
#include "support/room_fixture.h"
#include "wave/wave.h"

namespace zembo::test {

class WaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_global_ = global;
        global_set_defaults("en");
        rng().set_seed(20261229);
    }
    void TearDown() override {
        fix_.reset();
        global = saved_global_;
    }

    // Enters WAVE_ROOM as the first room of a new runtime, with the record as the test set it.
    Runtime& start(const std::string& room = kWaveRoomName) {
        const Global keep = global;
        fix_.reset();
        global = keep;
        fix_ = std::make_unique<RoomFixture>();
        fix_->start(room);
        return fix_->rt;
    }
    void close_game() { fix_.reset(); }
    Runtime& rt() { return fix_->rt; }
    Room& room() { return fix_->room(); }
    RoomFixture& fix() { return *fix_; }
    FakeServices& fake() { return fix_->fake; }
    WAVE_ROOM_CONTROL& control() { return *room().first<WAVE_ROOM_CONTROL>(); }
    obj_stickman* hero() { return room().first<obj_stickman>(); }
    void frames(int n) { fix_->frames(n); }

    // A number of the save file, `missing` when there is none.
    double saved(const std::string& key, double missing = -123456) {
        FakeIni& ini = fake().ini;
        if (!ini.exists(kSaveFileName)) return missing;
        ini.open(kSaveFileName);
        const double v = ini.read_real(kSaveSection, key, missing);
        ini.close();
        return v;
    }

    // No spawns of its own: the test places the monsters it needs, counted as a spawn is.
    void hold_spawns() {
        control().wave = 0;
        control().set_alarm(WAVE_ROOM_CONTROL::kWaveStartAlarm, -1);
    }
    wave_monster& place(int kind, double x, double y) {
        control().monster_number += 1;
        auto* m = static_cast<wave_monster*>(
            control().ground_enemy[static_cast<std::size_t>(kind - 1)].create(room(), x, y));
        return *m;
    }
    // Still where it was put: no gravity, no hop, no speed.
    static void freeze(wave_monster& m) {
        m.gravity = 0;
        m.hspeed = 0;
        m.vspeed = 0;
    }
    int alive() const { return fix_->room().count<wave_monster>(); }

private:
    Global saved_global_;
    std::unique_ptr<RoomFixture> fix_;
};

}  // namespace zembo::test
