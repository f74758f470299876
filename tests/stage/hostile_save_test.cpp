// A save edited by hand or damaged on disk can hold any number in any field. Loaded at
// start-up, it must not make the game's conversions to whole numbers undefined (the
// sanitizer build traps float-cast-overflow), and the stage, the lobby and the economy
// rooms must still play: the rooms entered, the hero on the stage, the game running.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/save.h"
#include "core/startup.h"
#include "engine/gml.h"
#include "engine/runtime.h"
#include "hero/obj_stickman.h"
#include "platform/ini.h"
#include "stage/main_ui_control.h"
#include "support/room_fixture.h"

namespace zembo {
namespace {

// Huge, negative, past double range, and text that reads as no number at all.
const std::vector<std::string> kHostileValues = {"1e308", "-1e308", "1e19", "-1e19", "-5",
                                                 "-0.5",  "2.5e9",  "nan",  "-inf", "1e999"};

// The fields that feed counts, levels and table indexes, for the one-field saves.
const std::vector<std::string> kIndexFields = {
    "global.stage_number", "global.stickman_attack_level", "global.skill_fireball", "global.item04",
    "global.pet_item[3]",  "global.pet_skill[0]",          "global.pet_image[0]",   "global.pet_penetration",
    "global.farm_monster01", "global.farm_gold_level",     "global.auto_available", "global.catch_point",
    "global.race_counter",   "global.dungeon_phase",       "global.wave_rangking",  "global.ticket_time",
};

std::string save_text(const std::vector<std::string>& keys, const std::string& value) {
    std::string text = std::string("[") + kSaveSection + "]\n";
    for (const std::string& k : keys) text += k + "=" + value + "\n";
    return text;
}

std::vector<std::string> every_saved_key() {
    std::vector<std::string> keys;
    for (const GlobalField& f : global_saved_fields()) keys.emplace_back(f.key);
    return keys;
}

// Starts the game on this save, then plays the lobby, a stage up to and past its boss,
// and each economy room for some frames.
void play_on_save(const std::string& text) {
    RoomFixture f;
    f.fake.ini.set_file(kSaveFileName, text);
    rng().set_seed(7);
    f.start(kStartRoom);
    f.frames(3);
    ASSERT_EQ(f.room().name(), "GAME_LOBBY");
    f.frames(30);

    f.rt.room_goto("STAGE");
    f.frames(2);
    ASSERT_EQ(f.room().name(), "STAGE");
    ASSERT_NE(f.room().first<obj_stickman>(), nullptr);
    f.frames(120);
    if (main_ui_control* c = f.room().first<main_ui_control>()) {
        // Straight on to the boss, whose index comes from the stage number.
        c->phase_number = 5;
        c->monster_number_temp = c->clear_monster;
    }
    f.frames(120);

    for (const char* room : {"GAME_LOBBY", "UPGRADE_ROOM", "SKILL_ROOM", "ITEM_ROOM", "PREMIUM_SHOP", "FARM_ROOM"}) {
        f.rt.room_goto(room);
        f.frames(60);
        EXPECT_EQ(f.room().name(), room);
        EXPECT_FALSE(f.rt.ended()) << room;
    }
    // Every saved number stays a number: nothing played its way to infinity or NaN.
    for (const GlobalField& field : global_saved_fields()) {
        if (field.number) {
            EXPECT_TRUE(std::isfinite(field.number(global))) << field.key;
        }
    }
    set_pre_save_hook({});
}

TEST(HostileSave, EveryFieldAtAHostileValuePlaysEveryRoom) {
    const std::vector<std::string> keys = every_saved_key();
    for (const std::string& v : kHostileValues) {
        SCOPED_TRACE("every field = " + v);
        play_on_save(save_text(keys, v));
    }
}

TEST(HostileSave, OneHostileFieldAmongDefaultsPlaysEveryRoom) {
    // The other fields at their defaults, so the stage spawns and fights as usual.
    for (const std::string& key : kIndexFields)
        for (const char* v : {"1e308", "-1e308", "1e19", "-5"}) {
            SCOPED_TRACE(key + " = " + v);
            play_on_save(save_text({key}, v));
        }
}

}  // namespace
}  // namespace zembo
