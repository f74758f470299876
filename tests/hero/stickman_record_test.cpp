/*
 * Checks the figures the hero is built with on entering a room, and what he does in the frames
 * right after. A test first writes the shared global record, then calls enter(), which builds the
 * hero from it, and reads his fields straight away or after frames(n) has moved the game on. The
 * record has to be filled before enter(), since the start figures are compared without running a
 * frame. A loop calls fresh() before each round and fetches the hero again, so no pointer is
 * carried from one round to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/global.h"
#include "hero/obj_stickman.h"
#include "hero/stickman_art.h"
#include "hero_fixture.h"
#include "ui/obj_ui_label.h"

using namespace zembo;
using namespace zembo::hero_test;

namespace {

class HeroRecord : public HeroRoomTest {};

// One row of the artifact table: levels and base figures going in, the hero's derived figures
// coming out. Each total is the rounded base plus the unrounded base times the artifact share.
// With attack 40.4 and a share of 0.5 that is 40 + 20.2 = 60.2, and with luck 2.6 and 0.15 it is 3
// + 0.39 = 3.39.
struct RecordCase {
    const char* name;
    double item2, item5, item6, item7;
    double attack, luck;
    double total_damage, lucky, item02_damage, item02_lucky;
};

TEST_F(HeroRecord, BuiltFromTheRecordAndTheArtifactTables) {
    const RecordCase cases[] = {
        // Only the first term is rounded.
        {"all level 0", 0, 0, 0, 0, 30, 1.3, 30, 1, 0, 0},
        {"item 2 level 1", 1, 0, 0, 0, 30, 1, 31.5, 1, 0.05, 0},
        {"item 2 level 5 gives luck", 5, 0, 0, 0, 30, 10, 33, 10.3, 0.10, 0.03},
        {"item 2 level 7 gives none", 7, 0, 0, 0, 30, 10, 36, 10, 0.20, 0},
        {"item 7 level 7 adds", 0, 0, 0, 7, 30, 10, 33, 10.3, 0.1, 0.03},
        {"item 7 level 8 adds nothing", 0, 0, 0, 8, 30, 10, 30, 10, 0, 0},
        {"both at 9", 9, 0, 0, 9, 30, 10, 45, 11.5, 0.5, 0.15},
        {"beyond the last column", 12, 0, 0, 11, 40.4, 2.6, 40 + 40.4 * 0.5, 3 + 2.6 * 0.15, 0.5, 0.15},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        global.item_total[2] = c.item2;
        global.item_total[7] = c.item7;
        global.stickman_attack_damage = c.attack;
        global.stickman_lucky_chance = c.luck;
        obj_stickman* h = enter();
        ASSERT_TRUE(h);
        EXPECT_DOUBLE_EQ(h->item02_damage, c.item02_damage);
        EXPECT_DOUBLE_EQ(h->item02_lucky, c.item02_lucky);
        EXPECT_DOUBLE_EQ(h->player_total_damage, c.total_damage);
        // The damage in use starts equal to the total.
        EXPECT_DOUBLE_EQ(h->player_damage, c.total_damage);
        EXPECT_DOUBLE_EQ(h->lucky, c.lucky);
    }
}

TEST_F(HeroRecord, ArtifactsFiveSixSevenAtTheirTopAndBeyond) {
    // Three levels with one set of expected values: a level past the top of a table, even 25,
    // reads as the top and not past its end.
    for (double level : {10.0, 11.0, 25.0}) {
        SCOPED_TRACE(level);
        fresh();
        for (int i : {2, 5, 6, 7}) global.item_total[i] = level;
        obj_stickman* h = enter();
        EXPECT_EQ(h->item02_skill, 5);
        EXPECT_EQ(h->item05_attack, 3);
        EXPECT_EQ(h->item05_combo, 3);
        EXPECT_EQ(h->item05_skill, 5);
        EXPECT_DOUBLE_EQ(h->item06_heal, 0.15);
        EXPECT_EQ(h->item06_skill, 5);
        EXPECT_EQ(h->item07_defence, 9);
        EXPECT_EQ(h->item07_skill, 5);
    }
}

TEST_F(HeroRecord, StartValues) {
    // A fraction in the record does not reach the hero: 120.4 becomes 120.
    global.stickman_health_total = 120.4;
    obj_stickman* h = enter();
    EXPECT_EQ(h->player_health, 120);
    EXPECT_EQ(h->attack_bolean, 1);
    EXPECT_EQ(h->stickman_direction, 1);
    EXPECT_EQ(h->angle, 10);
    EXPECT_EQ(h->combo_switch, 1);
    EXPECT_EQ(h->wave_heal, 1);
    EXPECT_EQ(h->jump_bolean, 1);
    EXPECT_EQ(h->skill_bolean, 0);
    EXPECT_EQ(h->friction, 0.5);
    EXPECT_EQ(h->gravity, 1);
    EXPECT_EQ(h->image_speed, 0.2);
    EXPECT_TRUE(h->sprite_is(art::kIdle));
    EXPECT_TRUE(h->die_image && h->dizy_mirror && h->attack_mirror04);
}

TEST_F(HeroRecord, DropsFromTheCentreOntoTheGroundAndStaysThere) {
    obj_stickman* h = enter();
    EXPECT_DOUBLE_EQ(h->x, 640);
    // Checked before any frames() call, so he already stands on the ground on entry. His gravity
    // is still 1 at that point and drops to 0 within the next five frames.
    EXPECT_DOUBLE_EQ(h->bbox().bottom, kGroundTop);
    frames(5);
    EXPECT_DOUBLE_EQ(h->bbox().bottom, kGroundTop);
    EXPECT_EQ(h->gravity, 0);
    EXPECT_EQ(h->vspeed, 0);
}

TEST_F(HeroRecord, WithNoGroundUnderHimHeComesToRestAtTheRoomsBottom) {
    // A room without ground: the drop and the fall both end within the room.
    RoomDef d;
    // The name matters: the hero's frame script is chosen by room name, so this bare room still
    // runs him as in a stage.
    d.name = "STAGE";
    d.creation_code = [](Room& r) { r.create<obj_stickman>(640, 360); };
    ScopedRoomDef scoped(std::move(d));
    f().start("STAGE");
    obj_stickman* h = hero();
    ASSERT_TRUE(h);
    EXPECT_DOUBLE_EQ(h->bbox().bottom, 720);
    // Up is negative y. At -20 with gravity 1 he rises about 200 pixels in some 20 frames and
    // needs about as long to come down, so 120 frames cover the whole flight.
    h->vspeed = -20;
    h->gravity = 1;
    frames(120);
    // Asked again before h is read, because a hero lost during the flight would leave h dangling.
    ASSERT_TRUE(hero());
    EXPECT_DOUBLE_EQ(h->bbox().bottom, 720);
    EXPECT_EQ(h->vspeed, 0);
    EXPECT_EQ(h->jump_bolean, 1);
}

TEST_F(HeroRecord, TheRoomPicksTheFrameScript) {
    // DUNGEON04 gives none while DUNGEON02 and DUNGEON03 give stage, so whole names count and not
    // a common beginning.
    const std::pair<const char*, HeroScript> cases[] = {
        {"STAGE", HeroScript::stage},     {"DUNGEON", HeroScript::stage}, {"DUNGEON02", HeroScript::stage},
        {"DUNGEON03", HeroScript::stage}, {"WAVE_ROOM", HeroScript::wave}, {"DUNGEON04", HeroScript::none},
        {"GAME_LOBBY", HeroScript::none},
    };
    for (const auto& [room_name, script] : cases) EXPECT_EQ(hero_script_for_room(room_name), script) << room_name;
}

TEST_F(HeroRecord, OutsideTheCombatRoomsHeDoesNothingEachFrame) {
    obj_stickman* h = enter("GAME_LOBBY");
    settle();
    h->hspeed = 8;
    // Speed and zero health are both set, yet neither a run sprite nor a lost game may follow.
    h->player_health = 0;
    frames(1);
    EXPECT_TRUE(h->sprite_is(art::kIdle));
    EXPECT_EQ(global.game_failed, 0);
}

TEST_F(HeroRecord, ComboCounterStandsByRoomAndShowsTheCarriedCombo) {
    global.combo = 12;
    obj_stickman* h = enter("STAGE");
    obj_ui_label* l = h->ui_combo.get();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->uiTextValue, "12 COMBO");
    EXPECT_DOUBLE_EQ(l->x, 180);
    EXPECT_DOUBLE_EQ(l->y, 150);
    EXPECT_EQ(l->fade_spd, 0);
    // With a fade speed of 0 the counter has to outlast any short-lived label.
    frames(300);
    EXPECT_TRUE(h->ui_combo.get());
    fresh();
    h = enter("DUNGEON");
    l = h->ui_combo.get();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->uiTextValue, "0 COMBO");
    EXPECT_DOUBLE_EQ(l->x, 1096);
    EXPECT_DOUBLE_EQ(l->y, 196);
}

TEST_F(HeroRecord, WritingTheComboIsSkippedOnceTheCounterIsGone) {
    obj_stickman* h = enter();
    h->ui_combo->destroy();
    // One frame lets the removal take effect, after which the handle reads as null.
    frames(1);
    global.combo = 5;
    h->write_combo_text();  // must not touch the removed label
    EXPECT_FALSE(h->ui_combo.get());
}

TEST_F(HeroRecord, PushBackThrowsHimLeftWhicheverWayHeFaces) {
    for (double facing : {1.0, 0.0}) {
        SCOPED_TRACE(facing);
        fresh();
        obj_stickman* h = enter();
        settle();
        h->stickman_direction = facing;
        // Placed to his left in both rounds; the throw of -10 is still leftward, so it follows
        // neither his facing nor the side of the touch.
        room().create<obj_push_back>(h->x - 16, h->y);
        frames(1);
        EXPECT_EQ(h->hspeed, -10);
        EXPECT_EQ(h->attack_bolean, 0);
        EXPECT_EQ(h->get_alarm(obj_stickman::kAttackAlarm), 20);
    }
}

TEST_F(HeroRecord, TimersRestoreTheStrikeAndTheBurst) {
    obj_stickman* h = enter();
    h->attack_bolean = 0;
    h->particle = 0;
    h->set_alarm(obj_stickman::kAttackAlarm, 3);
    h->set_alarm(obj_stickman::kParticleAlarm, 2);
    // An alarm set to n goes off in the nth frame: after two frames only the burst is back, and
    // the strike follows in the third.
    frames(2);
    EXPECT_EQ(h->particle, 1);
    EXPECT_EQ(h->attack_bolean, 0);
    frames(1);
    EXPECT_EQ(h->attack_bolean, 1);
}

TEST_F(HeroRecord, LeavesWithTheRoom) {
    RoomDef other;
    other.name = "HERO_TEST_OTHER_ROOM";
    ScopedRoomDef scoped(std::move(other));
    enter();
    ASSERT_TRUE(hero());
    f().rt.room_goto("HERO_TEST_OTHER_ROOM");
    // The room change asked for above is carried out by the next frame.
    frames(1);
    EXPECT_FALSE(hero());
}

}  // namespace
