// The race room driven from the lobby, for the race's tests and shots: the bet and the
// run, and a finish forced for one lane by letting only its racer move.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/global.h"
#include "engine/gml.h"
#include "farm/farm.h"
#include "ui/ui_label.h"

namespace zembo::test {

template <typename Base>
class RaceFixture : public Base {
public:
    using Base::Base;

protected:
    void SetUp() override {
        Base::SetUp();
        global.gold = 10000;
        global.egg = 5;
        rng().set_seed(7);
    }
    void enter_race(const std::string& language = "en") {
        global.language = language;
        ASSERT_TRUE(this->enter("race", kRaceRoomName));
    }
    RACE_ROOM_CONTROL& race() { return *this->room().template first<RACE_ROOM_CONTROL>(); }
    // The countdown caption's text, or "gone" once it was removed.
    std::string caption() {
        ui_label* c = race().countdown_caption.get();
        return c ? c->uiTextValue : "gone";
    }
    std::string lane_label(int lane) {
        ui_label* l = race().lane_labels[static_cast<std::size_t>(lane - 1)].get();
        return l ? l->uiTextValue : "";
    }
    std::string streak_label() {
        ui_label* l = race().streak_label.get();
        return l ? l->uiTextValue : "";
    }
    // Lane chosen and start accepted, then frames until the race runs; the frames it took.
    int bet_and_run(int lane) {
        this->tap("horse0" + std::to_string(lane));
        this->tap("race_start", 0);
        return this->frames_until([] { return global.race_start == 1; }, 400);
    }
    // Only `lane`'s racer moves, from near the posts; the others stand.
    void only_lane_runs(int lane) {
        this->room().template each<obj_race_parent>([&](obj_race_parent& p) {
            p.move_bolean = 0;
            p.set_alarm(1, -1);
            p.hspeed = p.lane() == lane ? 3 : 0;
            if (p.lane() == lane) p.x = 1000;
        });
    }
    int won_by(int lane) {
        only_lane_runs(lane);
        return this->frames_until([] { return global.race_start == 2; }, 600);
    }
    template <typename T>
    std::vector<double> points() {
        std::vector<double> out;
        this->room().template each<T>([&](T& t) { out.push_back(t.point); });
        return out;
    }
};

}  // namespace zembo::test
