// The skill tests' room: the hero's combat room of hero_fixture.h with a first
// background layer (for the wind-up's tint), the floor block along the ground (for
// Excalibur's landing), the seven skill buttons and SKILL_CONTROL; and small helpers
// to learn skills, touch a button and read what the room holds.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/global.h"
#include "world/obj_dungeon_boss_parent.h"
#include "economy/skill_table.h"
#include "hero/skill_buttons.h"
#include "hero/skill_control.h"
#include "hero/skill_effects.h"
#include "hero_fixture.h"
#include "ui/obj_ui_label.h"

namespace zembo::hero_test {

inline constexpr Colour kPlain = 16777215;
inline constexpr Colour kDim = 4210752;

// A dungeon boss of the test suite: the boss record and its touch rules, no behaviour of
// its own. 160 x 160, origin at its top-left like the bosses' art.
inline const char* test_boss_sprite() {
    static const bool reg = [] {
        sprite_register(Sprite{"spr_hero_test_boss", 160, 160, 0, 0, 1, {}, {}});
        sprite_register(Sprite{"spr_hero_test_boss_hit", 160, 160, 0, 0, 4, {}, {}});
        sprite_register(Sprite{"spr_hero_test_boss_hit_mirror", 160, 160, 0, 0, 4, {}, {}});
        return true;
    }();
    (void)reg;
    return "spr_hero_test_boss";
}

class test_dungeon_boss : public obj_dungeon_boss_parent {
    ZEMBO_KIND(test_dungeon_boss, obj_dungeon_boss_parent)
public:
    void create() override {
        set_sprite(test_boss_sprite());
        image_speed = 0;
        hit_image = sprite_find("spr_hero_test_boss_hit");
        hit_mirror = sprite_find("spr_hero_test_boss_hit_mirror");
        enemy_health = enemy_health_total = 10000;
        enemy_attack = 40;
    }
};

class SkillRoomTest : public HeroRoomTest {
protected:
    // Own level of skill k (skill order), and the totals recomputed.
    void learn(int k, double level) {
        global.*(kSkills[static_cast<std::size_t>(k)].level) = level;
        TOTAL_SKILL();
    }

    obj_stickman* enter_skills(const std::string& name = "STAGE", std::function<void(RoomDef&)> more = {}) {
        return enter(name, [more](RoomDef& d) {
            d.backgrounds.resize(2);
            d.backgrounds[0].sprite = "background31";
            d.place<obj_block_floor>(0, kGroundTop, [](obj_block_floor& f) { f.span(-400, kGroundTop, 1680, 720); });
            place_skill_row(d);
            if (more) more(d);
        });
    }

    SKILL_CONTROL& control() { return *room().first<SKILL_CONTROL>(); }
    skill_button& button(int k) {
        skill_button* found = nullptr;
        room().each<skill_button>([&](skill_button& b) {
            if (b.skill() == k) found = &b;
        });
        return *found;
    }
    Colour tint() { return room().backgrounds[0].blend; }

    // A finger on the button for one frame, then lifted for one.
    void touch(int k) {
        const skill_button& b = button(k);
        hold(0, b.x, b.y - 20);
        frames(1);
        lift(0);
        frames(1);
    }
    // Runs until SKILL_CONTROL's release has fired (at most `limit` frames).
    void until_released(int limit = 100) {
        for (int i = 0; i < limit && control().get_alarm(SKILL_CONTROL::kReleaseAlarm) > 0; ++i) frames(1);
    }

    std::vector<std::string> texts_of_refusals() {
        std::vector<std::string> out;
        room().each<obj_skiil_text_01>([&](obj_skiil_text_01& t) { out.push_back(t.point.str()); });
        return out;
    }
    bool label_shown(const std::string& text) {
        bool shown = false;
        room().each<obj_ui_label>([&](obj_ui_label& l) { shown = shown || l.uiTextValue == text; });
        return shown;
    }
    // A monster of the test suite at (x, the hero's standing height), walking at `hspeed`.
    test_monster* monster_at(double x, double hspeed = 0) {
        auto* m = room().create<test_monster>(x, kStandY);
        m->hit_image = m->hit_mirror = m->sprite_index;  // a hit keeps it in shape
        m->hspeed = hspeed;
        return m;
    }
};

}  // namespace zembo::hero_test
