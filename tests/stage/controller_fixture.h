// The stage tests' fixture: room STAGE driven through the shared room fixture (fake
// services, a silent audio log, frames stepped and drawn), a seeded generator and the
// record at its game-start defaults, put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/global.h"
#include "core/save.h"
#include "engine/gml.h"
#include "engine/room.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "hero/obj_stickman.h"
#include "platform/ini.h"
#include "platform/services.h"
#include "stage/ground_monsters.h"
#include "stage/main_ui_control.h"
#include "support/room_fixture.h"

namespace zembo::test {

class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_global_ = global;
        saved_kinds_ = stage_kinds();
        global_set_defaults("en");
        global.catch_point = 3;
        rng().set_seed(20260101);
    }
    void TearDown() override {
        fix_.reset();
        set_pre_save_hook({});
        stage_kinds() = saved_kinds_;
        global = saved_global_;
    }

    // Enters `room` (STAGE unless told otherwise) as the first room of a new runtime,
    // with the record as the test has set it.
    Runtime& start(const std::string& room = "STAGE") {
        const Global keep = global;
        fix_.reset();
        global = keep;
        fix_ = std::make_unique<RoomFixture>();
        fix_->start(room);
        return fix_->rt;
    }
    Runtime& rt() { return fix_->rt; }
    Room& room() { return fix_->room(); }
    FakeServices& fake() { return fix_->fake; }
    NullAudioSink& audio() { return fix_->audio; }
    main_ui_control& control() { return *room().first<main_ui_control>(); }
    obj_stickman& hero() { return *room().first<obj_stickman>(); }

    void frames(int n) { fix_->frames(n); }
    void press_back() {
        rt().input().key_down(Key::back);
        frames(1);
        rt().input().key_up(Key::back);
        frames(1);
    }

    // Shuts both spawn gates for good, so a test places the monsters it needs.
    void hold_spawns() {
        control().summon_enemy = 1;
        control().air_summon_enemy = 1;
        control().set_alarm(main_ui_control::kGroundGateAlarm, -1);
        control().set_alarm(main_ui_control::kAirGateAlarm, -1);
        room().destroy_all<obj_enemy_parent>();
    }
    // A ground monster of kind n placed by the test, counted as the controller counts a spawn.
    ground_monster& place_ground(int n, double x, double y) {
        control().monster_number += 1;
        auto* m = static_cast<ground_monster*>(
            stage_kinds().ground[static_cast<std::size_t>(n - 1)].create(room(), x, y));
        return *m;
    }
    // Keeps the hero alive whatever touches him.
    void sturdy_hero() {
        hero().player_health = 1e9;
        global.stickman_health_total = 1e9;
    }
    // A value of the save file as the next launch reads it (-1 without it).
    double saved(const std::string& key) {
        IniFile& ini = fake().ini;
        if (!ini.exists(kSaveFileName)) return -1;
        ini.open(kSaveFileName);
        const double v = ini.read_real(kSaveSection, key, -1);
        ini.close();
        return v;
    }

private:
    std::unique_ptr<RoomFixture> fix_;
    Global saved_global_;
    StageKinds saved_kinds_;
};

}  // namespace zembo::test
