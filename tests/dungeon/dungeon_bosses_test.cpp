// The three dungeon bosses in an arena of their own: their figures by the difficulty
// stage, the entry dash and the wall stun, what projectiles and the area skills do, the
// throw of a real dash, the bullets, the golem's and the tyrannosaurus's landings, the
// view shake, death only while the hero lives, and the reward draws.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "boss_fixture.h"
#include "world/tap_rewards.h"

namespace zembo::test {
namespace {

// Bosses are numbered from 1 and the table from 0. An n of 0 would wrap to a huge index, so
// callers pass 1 to 3.
const DungeonBossRow& row_of(int n) { return kDungeonBosses[static_cast<std::size_t>(n - 1)]; }

// Compares the whole text with each label in the room, so a label with a longer text does not
// count.
bool label_shown(Room& r, const std::string& text) {
    bool shown = false;
    r.each<obj_ui_label>([&](const obj_ui_label& l) { shown = shown || l.uiTextValue == text; });
    return shown;
}

// The expected divisor is a base plus health level minus dungeon stage, never below 1. The base is
// 5, or 8 when the player's own stage equals the dungeon's: 8 + 50 - 40 gives 18, and an attack of
// 1000 / 18.
TEST_F(DungeonBossTest, FiguresByTheDifficultyStageAndTheMilderDivisorAtThePlayersStage) {
    struct Case {
        double phase, stage_number, attack_level, health_level;
        int boss;
        double stage, health_factor, divisor;
    };
    const Case cases[] = {
        {0, 1, 4, 3, 1, 20, 30, 1},       // 5 + 3 - 20 is below 1
        {0, 1, 2, 30, 2, 20, 40, 15},
        {3, 1, 10, 70, 3, 60, 32, 15},
        {1, 40, 5, 50, 3, 40, 36, 18},    // the player's stage is the dungeon's: 8 + 50 - 40
        {1, 40, 5, 30, 1, 40, 36, 1},     // 8 + 30 - 40 is below 1
        {5, 79, 8, 85, 2, 80, 40, 10},    // one stage off: 5 + 85 - 80
        {100, 35, 7, 30, 2, 35, 30, 3},   // the bonus run is always at the player's stage
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " boss " << c.boss);
        // The phase, stage and levels must be set before the boss is made, because its figures are
        // checked right after creation, without a frame between. enter() carries them over into
        // the new room.
        global.dungeon_phase = c.phase;
        global.stage_number = c.stage_number;
        global.stickman_attack_level = c.attack_level;
        global.stickman_health_level = c.health_level;
        enter();
        dungeon_boss& b = make_boss(c.boss, 1280, 395);
        EXPECT_DOUBLE_EQ(b.stage, c.stage);
        EXPECT_DOUBLE_EQ(b.enemy_health_total, hero().player_total_damage * c.health_factor);
        EXPECT_DOUBLE_EQ(b.enemy_health, b.enemy_health_total);
        EXPECT_DOUBLE_EQ(b.enemy_attack, 1000 / c.divisor);
    }
}

TEST_F(DungeonBossTest, WithoutAHeroTheBossRemovesItself) {
    for (int n = 1; n <= 3; ++n) {
        Room& r = enter(false);
        // Calls create_dungeon_boss directly, because make_boss expects a boss and would
        // dereference the null pointer.
        EXPECT_EQ(create_dungeon_boss(r, n, 1280, 395), nullptr) << n;
        frames(5);
        EXPECT_EQ(r.count<obj_dungeon_boss_parent>(), 0);
    }
}

TEST_F(DungeonBossTest, TheEntryDashEndsInAFiveSecondStunAtTheFarWall) {
    for (const BossStart& s : kRunStarts) {
        SCOPED_TRACE(testing::Message() << "boss " << s.boss << " from x " << s.x);
        const DungeonBossRow& k = row_of(s.boss);
        enter();
        hero_away();
        dungeon_boss& b = make_boss(s.boss, s.x, s.y);
        // A boss made left of the centre dashes right, the others left. The last run start, boss 3
        // at x 0, covers the rightward way.
        const bool rightward = s.x < 640;
        EXPECT_DOUBLE_EQ(b.hspeed, rightward ? k.entry_speed : -k.entry_speed);
        frames(1);
        EXPECT_EQ(b.dash, 1);
        EXPECT_EQ(b.attack_bolean, 1);  // no attack chosen during the entry
        finish_entry(b);
        EXPECT_EQ(b.hspeed, 0);
        // Mirrored pictures face right. The dizzy picture still looks the way the dash went, while
        // boss_direction has already turned toward the room.
        EXPECT_TRUE(b.sprite_index == (rightward ? b.dizy_mirror : b.dizy_image));
        if (rightward)
            EXPECT_GT(b.bbox().right, room().width - k.wall_margin);
        else
            EXPECT_LT(b.bbox().left, k.wall_margin);
        EXPECT_EQ(b.boss_direction, rightward ? 1 : 0);  // now facing the room
        EXPECT_EQ(b.collision_bolean, 1);
        EXPECT_EQ(b.get_alarm(dungeon_boss::kReadyAlarm), 5 * 60);
        EXPECT_EQ(status(), k.stun_en);
        EXPECT_TRUE(room().views[1].visible);
        // Standing on the ground line without sinking into it.
        EXPECT_NEAR(b.bbox().bottom, kGroundTop, 1);
        EXPECT_LE(b.bbox().bottom, kGroundTop);
        // The stun is 300 frames long: after 299 it must still hold, and the next frame must end
        // it and clear the status line.
        frames(5 * 60 - 1);
        EXPECT_EQ(b.damage_bolean, 1);
        frames(1);
        EXPECT_EQ(b.damage_bolean, 0);
        EXPECT_EQ(b.attack_bolean, 0);  // ready, and the same frame chose its next attack
        EXPECT_EQ(status(), "");
    }
}

TEST_F(DungeonBossTest, AWallStunIsProofAgainstProjectilesWhileAShotStunnedAduchiIsNot) {
    // Stunned at the wall: the dash flag stays up for the whole stun.
    for (int n = 1; n <= 3; ++n) {
        enter();
        hero_away();
        dungeon_boss& b = make_boss(n, 1280, 395);
        finish_entry(b);
        const double health = b.enemy_health;
        test_projectile& p = shoot_at(b, 500);
        // The projectile overlaps the boss for a whole frame, so an unchanged health means it was
        // ignored, not that it missed.
        frames(1);
        EXPECT_DOUBLE_EQ(b.enemy_health, health) << n;
        EXPECT_TRUE(lives(p.id())) << "a projectile goes through the boss";
    }
    // Aduchi in the pause after a shot: the hit plays, then a stun that projectiles reach.
    enter();
    hero_away();
    dungeon_boss& b = make_boss(1, 1280, 370);
    finish_entry(b);
    ASSERT_TRUE(bring_to_pause(b));
    const double health = b.enemy_health;
    test_projectile& p = shoot_at(b, 500);
    // The id is kept because lives() looks the projectile up by number and so never touches an
    // object that may be gone.
    const int pid = p.id();
    frames(1);
    EXPECT_DOUBLE_EQ(b.enemy_health, health - 500);
    EXPECT_TRUE(b.sprite_index == b.hit_mirror);  // facing right, from the left wall
    EXPECT_TRUE(lives(pid));
    // Removed so that it cannot strike a second time while the hit picture plays; exactly one
    // deduction of 500 is wanted here.
    p.destroy();
    for (int i = 0; i < 60 && b.damage_bolean == 0; ++i) frames(1);
    EXPECT_EQ(b.damage_bolean, 1);
    EXPECT_EQ(b.dash, 0);
    EXPECT_TRUE(b.sprite_index == b.dizy_mirror);
    EXPECT_EQ(status(), row_of(1).stun_en);
    // Waits out the gap between two projectile hits. The second hit of 300 then makes 800 in all,
    // which shows that this stun, with dash at 0, gives no protection.
    frames(70);
    shoot_at(b, 300);
    frames(1);
    EXPECT_DOUBLE_EQ(b.enemy_health, health - 800);
}

TEST_F(DungeonBossTest, AStunnedBossLosesTheDeductionAndTheStrikeAndItsStunIsNotLengthened) {
    enter();
    dungeon_boss& b = make_boss(1, 1280, 370);
    hero_away();
    finish_entry(b);
    frames(10);
    // Ten frames into a stun of 300 frames, 290 are left. The comparison at the end relies on this
    // value being taken before the blow.
    const int stun_left = b.get_alarm(dungeon_boss::kReadyAlarm);
    // He stands on its right, facing it.
    hero_at(b.bbox().right - 10);
    hero().stickman_direction = 0;
    hero().lucky = 0;
    hero().attack_bolean = 1;
    const double health = b.enemy_health, damage = hero().player_damage;
    frames(1);
    // One frame takes the damage twice, once as the deduction and once as the strike: with a
    // player_damage of 100 the boss loses 200.
    EXPECT_DOUBLE_EQ(b.enemy_health, health - 2 * damage);
    EXPECT_TRUE(b.sprite_index == b.hit_mirror);  // turned toward him
    EXPECT_EQ(b.collision_bolean, 0);
    for (int i = 0; i < 40 && b.sprite_index == b.hit_mirror; ++i) frames(1);
    EXPECT_TRUE(b.sprite_index == b.dizy_mirror);
    EXPECT_EQ(b.damage_bolean, 1);
    // A stun begun again after the blow would stand near 300, above the value noted before it. A
    // smaller number shows that the old count-down ran on behind the hit picture.
    EXPECT_LT(b.get_alarm(dungeon_boss::kReadyAlarm), stun_left);
}

TEST_F(DungeonBossTest, AProjectileCancelsAduchisShotAndStunsHim) {
    enter();
    hero_away();
    dungeon_boss& b = make_boss(1, 1280, 370);
    finish_entry(b);
    // Stops at the first frame of the shot picture. After the entry dash the boss stands at the
    // left wall, so the mirrored picture is the one to wait for.
    for (int i = 0; i < 3000 && b.sprite_index != b.shot_mirror; ++i) frames(1);
    ASSERT_TRUE(b.sprite_index == b.shot_mirror);
    frames(5);
    // Five frames in, the flag shows that the boss is still winding up, so the projectile meets a
    // shot that has not left yet.
    ASSERT_EQ(b.skill_damage, 1);
    shoot_at(b, 10).bullet_damage = 10;
    frames(1);
    room().destroy_all<test_projectile>();
    for (int i = 0; i < 120; ++i) {
        frames(1);
        // Looked at in each of the 120 frames, because a bullet could be made and be gone again
        // before a single check at the end.
        ASSERT_EQ(room().count<bullet_dungeon_boss01>(), 0) << "the shot still went off";
    }
    EXPECT_EQ(b.damage_bolean, 1);
    EXPECT_TRUE(b.sprite_index == b.dizy_mirror);
}

TEST_F(DungeonBossTest, GolemAndTyrannosaurusTakeProjectilesWithoutAStunAndOnlyOncePerSeventyFrames) {
    for (int n = 2; n <= 3; ++n) {
        SCOPED_TRACE(n);
        enter();
        hero_away();
        dungeon_boss& b = make_boss(n, 1280, 395);
        finish_entry(b);
        ASSERT_TRUE(bring_to_pause(b));
        // The pause must outlast the 70 frames measured below; otherwise the boss might begin
        // something else and spoil the count.
        ASSERT_GT(b.get_alarm(dungeon_boss::kReadyAlarm), 80);
        const double health = b.enemy_health;
        test_projectile* p = &shoot_at(b, 100);
        frames(1);
        EXPECT_DOUBLE_EQ(b.enemy_health, health - 100);
        EXPECT_EQ(b.damage_bolean, 0);
        EXPECT_FALSE(b.sprite_index == b.hit_image || b.sprite_index == b.hit_mirror);
        EXPECT_TRUE(lives(p->id()));
        p->destroy();
        // The hit was on frame 0, and these 68 frames plus the next one make 69. No projectile
        // lies on the boss meanwhile, since one left there would strike by itself as soon as the
        // gap ended.
        frames(68);
        p = &shoot_at(b, 100);
        frames(1);  // the 69th frame after the hit
        EXPECT_DOUBLE_EQ(b.enemy_health, health - 100);
        p->destroy();
        // A fresh projectile for the 70th frame: the second 100 comes off, 200 in all.
        shoot_at(b, 100);
        frames(1);  // the 70th
        EXPECT_DOUBLE_EQ(b.enemy_health, health - 200);
    }
}

TEST_F(DungeonBossTest, ExcaliburAndMjolnirHurtABossThatProjectilesCannot) {
    enter();
    hero_away();
    dungeon_boss& b = make_boss(1, 1280, 370);
    // The dash flag makes the boss proof against projectiles. It is checked again after each
    // skill, to show that neither skill broke the dash.
    frames(1);
    ASSERT_EQ(b.dash, 1);
    double health = b.enemy_health;
    auto* sword = room().create<obj_stickman_skill04>(640, 300);
    // The damage is read while the sword surely exists; it may be gone once the loop has run.
    const double sword_damage = sword->bullet_damage;
    for (int i = 0; i < 120 && b.enemy_health == health; ++i) frames(1);
    EXPECT_DOUBLE_EQ(b.enemy_health, health - sword_damage);
    EXPECT_EQ(b.dash, 1);
    // The hammer is measured from the health the sword left, so the two deductions cannot be mixed
    // up.
    health = b.enemy_health;
    auto* hammer = room().create<obj_stickman_skill06>(0, 0);
    const double pulse = hammer->bullet_damage;
    // Three frames must hold exactly one pulse; a second one would double the deduction.
    frames(3);
    EXPECT_DOUBLE_EQ(b.enemy_health, health - pulse);
    EXPECT_EQ(b.dash, 1);
}

TEST_F(DungeonBossTest, ARealDashThrowsTheHeroOverTheBossAndAStandingBossAwayFromItsFace) {
    struct Case {
        int boss;
        double start_x;
        bool dashing;
        double hspeed;
    };
    const Case cases[] = {
        {1, 1280, true, 25},    // dashing left: he lands behind it, on the right
        {3, 0, true, -25},      // dashing right
        {1, 1280, false, 25},   // standing at the left wall, facing right
        {3, 0, false, -25},     // standing at the right wall, facing left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "boss " << c.boss << (c.dashing ? " dashing" : " standing"));
        enter();
        hero_away();
        dungeon_boss& b = make_boss(c.boss, c.start_x, 395);
        if (c.dashing) {
            frames(20);
        } else {
            finish_entry(b);
            // A boss is stunned after its entry, so the standing cases wait for the pause after a
            // shot, when it is awake, still and able to touch.
            ASSERT_TRUE(bring_to_pause(b));
        }
        const double health = 1000;
        hero().player_health = health;
        // Puts the hero where the boss will be after the coming frame: a dashing boss moves on by
        // its hspeed, a standing one stays at its x.
        hero_at(b.x + (c.dashing ? b.hspeed : 0));
        frames(1);
        EXPECT_EQ(hero().hspeed, c.hspeed);
        EXPECT_DOUBLE_EQ(hero().player_health, health - b.enemy_attack);
        EXPECT_TRUE(label_shown(room(), "-" + num_text(b.enemy_attack)));
        // The touch shuts itself off, so the hero is not hurt again on each frame in which the two
        // still overlap.
        EXPECT_EQ(b.collision_bolean, 0);
    }
}

TEST_F(DungeonBossTest, BulletsHurtEachTimeButAreAbsorbedWhileTheBossCannotTouch) {
    enter();
    hero_away();
    dungeon_boss& b = make_boss(2, 1280, 395);
    finish_entry(b);
    // It stands at the wall, out of its stun, and chooses nothing more.
    b.attack_bolean = 0;
    // With the alarm off, nothing readies the boss, so it stays awake and idle while the bullets
    // are counted.
    b.set_alarm(dungeon_boss::kReadyAlarm, -1);
    b.sprite_index = b.idle_mirror;
    b.damage_bolean = 0;
    b.dash = 0;
    b.collision_bolean = 1;
    // Puts the hero back at the centre before each shot, since earlier hits may have moved him,
    // and lays the bullet right on him. The id is returned, not the pointer, because the bullet is
    // destroyed on contact.
    auto bullet_at_hero = [&] {
        hero_at(640);
        auto* s = room().create<bullet_dungeon_boss01>(hero().x, hero().y);
        s->sprite_index = b.bullet_image;
        return s->id();
    };
    const double attack = b.enemy_attack;
    // Enough health for all hits of this test, so that he lives through them and the sums stay
    // simple.
    hero().player_health = 100000;
    for (int shot = 1; shot <= 3; ++shot) {
        const int id = bullet_at_hero();
        frames(1);
        EXPECT_DOUBLE_EQ(hero().player_health, 100000 - shot * attack) << shot;
        EXPECT_FALSE(lives(id));
        EXPECT_EQ(b.collision_bolean, 1);  // a bullet opens no gap
        // A bullet sets the 50-frame alarm although the touch stays open, which is why three shots
        // can hurt in a row.
        EXPECT_EQ(b.get_alarm(obj_dungeon_boss_parent::kTouchRearmAlarm), 50);
        EXPECT_FALSE(label_shown(room(), "-" + num_text(attack)));
    }
    const double after_shots = hero().player_health;
    // Within 50 frames of the boss's own throw, a bullet is absorbed.
    hero_at(b.x);
    frames(1);
    ASSERT_EQ(b.collision_bolean, 0);
    const double thrown = hero().player_health;
    EXPECT_DOUBLE_EQ(thrown, after_shots - attack);
    frames(10);
    int id = bullet_at_hero();
    frames(1);
    EXPECT_DOUBLE_EQ(hero().player_health, thrown);
    EXPECT_FALSE(lives(id));
    // Together with the 11 frames since the throw this makes 51, just past the gap of 50. Had the
    // absorbed bullet started the gap anew, the touch would still be off here.
    frames(40);
    ASSERT_EQ(b.collision_bolean, 1);

    struct Absorbed {
        const char* why;
        void (*set)(dungeon_boss& b, obj_stickman& h);
    };
    const Absorbed absorbed[] = {
        {"boss stunned", [](dungeon_boss& b, obj_stickman&) { b.damage_bolean = 1; }},
        {"hero winding up", [](dungeon_boss&, obj_stickman& h) { h.skill_bolean = 1; }},
        {"boss gone", [](dungeon_boss& b, obj_stickman&) { b.destroy(); }},  // the last case
    };
    for (const Absorbed& a : absorbed) {
        SCOPED_TRACE(a.why);
        const double before = hero().player_health;
        id = bullet_at_hero();
        // The state is set after the bullet is in place and before the frame that lets them meet,
        // so it alone decides the outcome.
        a.set(b, hero());
        frames(1);
        EXPECT_DOUBLE_EQ(hero().player_health, before);
        EXPECT_FALSE(lives(id));
        // After the last case the boss is destroyed and b must not be touched, hence the question
        // to the room first.
        if (room().exists<dungeon_boss>()) b.damage_bolean = 0;
        hero().skill_bolean = 0;
    }
}

TEST_F(DungeonBossTest, ABulletLeavesATrailEveryFiveFramesAndGoesWhenItLeavesTheRoom) {
    enter();
    hero_away();
    auto* s = room().create<bullet_dungeon_boss01>(900, 400);
    // There is no boss in this room, so the picture comes from the table; the bullet's box, read
    // further down, depends on it.
    s->sprite_index = sprite_find(row_of(3).looks.bullet);
    s->hspeed = 16;
    s->vspeed = 0;
    const int id = s->id();
    std::vector<int> made;
    for (int f = 1; f <= 11; ++f) {
        const int before = room().count<bullet_dungeon_boss_after01>();
        frames(1);
        // Notes the frames in which the number of trail pictures grew: the first one, then each
        // fifth after it.
        if (room().count<bullet_dungeon_boss_after01>() > before) made.push_back(f);
    }
    EXPECT_EQ(made, (std::vector<int>{1, 6, 11}));
    // Gone once wholly past the right edge, not before.
    double last_left = 0;
    for (int f = 0; f < 60 && lives(id); ++f) {
        last_left = s->bbox().left;
        frames(1);
    }
    EXPECT_FALSE(lives(id));
    // The two checks enclose the last step of 16. In a room 1280 wide, a left edge at 1270 is
    // still partly inside, and the next step to 1286 takes the bullet out.
    EXPECT_GT(last_left + 16, room().width);  // its last frame took it out
    EXPECT_LE(last_left, room().width);
}

// Boss 03 jumps in its idle pictures: each jump lands once, calls its flower once and
// pauses 3 seconds; the golem's landing sends one wave along the ground.
TEST_F(DungeonBossTest, EachJumpLandsOnceAndTheBossFightsOnAfterIt) {
    for (int n = 2; n <= 3; ++n) {
        SCOPED_TRACE(n);
        enter(true, 4400 + static_cast<std::uint64_t>(n));
        hero_away();
        dungeon_boss& b = make_boss(n, 1280, 395);
        int jumps = 0, landings = 0, readies = 0, waves = 0;
        bool was_jumping = false;
        // Runs 90 seconds of fight frame by frame, comparing the state before and after each,
        // because jumps, landings and waves show only as changes.
        for (int f = 0; f < 90 * 60; ++f) {
            const int bullets = room().count<bullet_dungeon_boss01>();
            const int alarm_before = b.get_alarm(dungeon_boss::kReadyAlarm);
            frames(1);
            if (b.jumping && !was_jumping) ++jumps;
            was_jumping = b.jumping;
            if (alarm_before == 1) ++readies;  // the pause or stun ended this frame
            // A landing sets the pause afresh (a stun's count-down passes 180 too).
            if (b.get_alarm(dungeon_boss::kReadyAlarm) != 3 * 60 || alarm_before == 3 * 60 + 1) continue;
            ++landings;
            EXPECT_EQ(status(), row_of(n).landing_en);
            EXPECT_NEAR(b.bbox().bottom, kGroundTop, 1);
            EXPECT_LE(b.bbox().bottom, kGroundTop);
            EXPECT_EQ(b.vspeed, 0);
            EXPECT_EQ(b.gravity, 0);
            // Adds the bullets that appeared in the landing frame: one for each landing of the
            // golem, none for boss 3.
            waves += room().count<bullet_dungeon_boss01>() - bullets;
        }
        EXPECT_GE(jumps, 2);
        EXPECT_EQ(landings, jumps);
        // Every landing's pause ran out (the last one may still run).
        EXPECT_GE(readies, landings);
        EXPECT_EQ(waves, n == 2 ? landings : 0);
    }
}

TEST_F(DungeonBossTest, TheShakeRunsItsLengthAndResets) {
    struct Case {
        int boss;
        int at_creation;  // frames of the shake made at creation, 0 for none
        int wall;         // frames of the first wall stop's shake
        double reset;
    };
    const Case cases[] = {{1, 0, 20, 10}, {2, 0, 30, 10}, {3, 30, 26, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss);
        enter();
        hero_away();
        dungeon_boss& b = make_boss(c.boss, 1280, 395);
        // A shake of L frames leaves the flag up after its first L - 1 frames.
        auto run = [&] {
            int n = 0;
            // The limit of 100 keeps a shake that never ends from hanging the test; the returned
            // length then fails the comparison.
            while (b.screen_effect == 1 && n < 100) {
                frames(1);
                ++n;
                if (b.screen_effect == 1) {
                    EXPECT_TRUE(room().views[1].visible);
                }
            }
            EXPECT_FALSE(room().views[1].visible);
            EXPECT_EQ(room().views[1].angle, 0);
            EXPECT_DOUBLE_EQ(b.angle, c.reset);
            return n;
        };
        if (c.at_creation > 0) {
            EXPECT_EQ(b.screen_effect, 1);
            EXPECT_EQ(run(), c.at_creation);
        } else {
            EXPECT_EQ(b.screen_effect, 0);
        }
        // Waits for the wall stop, at most 600 frames. The loop ends after the frame that began
        // the shake, so one of its frames has already run.
        for (int i = 0; i < 600 && b.screen_effect == 0; ++i) frames(1);
        ASSERT_EQ(b.damage_bolean, 1) << "the wall stop starts the shake";
        // Adds that frame back: for boss 1 run() counts 19, and 20 is the whole length. The shake
        // made at creation needs no such addition, as no frame had run yet.
        EXPECT_EQ(run() + 1, c.wall);
    }
    // With the setting off nothing tilts and the shake stands still.
    global.screen_effect_bolean = 0;
    enter();
    hero_away();
    dungeon_boss& b = make_boss(3, 1280, 395);
    // Longer than the 30 frames of the shake made at creation, which would have ended with the
    // angle at 13 if it had run.
    frames(40);
    EXPECT_EQ(room().views[1].angle, 0);
    EXPECT_DOUBLE_EQ(b.angle, 15);
}

TEST_F(DungeonBossTest, TheBossDiesOnlyWhileTheHeroLives) {
    struct Case {
        const char* what;
        bool hero_kept;
        double hero_health;
        double game_clear;
        bool dies;
    };
    const Case cases[] = {
        {"hero standing", true, 10, 0, true},
        {"hero at 0 health", true, 0, 0, false},
        {"hero gone", false, 10, 0, false},
        {"run already cleared", true, 10, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        global.screen_effect_bolean = 0;  // the burst comes all the same
        Room& r = enter();
        hero_away();
        dungeon_boss& b = make_boss(1, 1280, 370);
        const int id = b.id();
        // Set anew for each case, since the death in an earlier one leaves it at 1 and enter()
        // carries it over.
        global.game_clear = c.game_clear;
        hero().player_health = c.hero_health;
        if (!c.hero_kept) hero().destroy();
        b.enemy_health = -5;
        frames(1);
        EXPECT_EQ(!lives(id), c.dies);
        // The flag must be 1 after a death, or when it was 1 already; a boss that may not die
        // leaves it at 0.
        EXPECT_EQ(global.game_clear, c.dies || c.game_clear == 1 ? 1 : 0);
        EXPECT_EQ(r.count<obj_race_gold>(), c.dies ? 1 : 0);
        EXPECT_EQ(r.count<obj_particle_excal>(), c.dies ? 1 : 0);
    }
}

// The draws in their order: artifact (0..150 below 5), book (0..100, or 0..200 once
// learnt, below 5), egg (0..150 below 50), then the gold and its stage share.
struct Draws {
    long long artifact, book, egg;
};
// Foretells the draws of dungeon_boss_rewards for a given state. The generator is taken by value,
// so the real one does not advance. A won artifact or book is followed by one more draw from 200
// to 1000; without repeating it here, each later value would be read one place too early.
Draws peek_draws(Random probe, bool learnt) {
    Draws d{};
    d.artifact = probe.irandom(150);
    if (d.artifact < 5) probe.irandom_range(200, 1000);
    d.book = probe.irandom(learnt ? 200 : 100);
    if (d.book < 5) probe.irandom_range(200, 1000);
    d.egg = probe.irandom(150);
    return d;
}

TEST_F(DungeonBossTest, RewardDrawsWinBelowTheirThresholdAndNeverAtIt) {
    struct Pin {
        const char* what;
        int boss;
        bool learnt;
        // Names the one draw a pin is about, so a single search loop serves the artifact, the book
        // and the egg.
        long long Draws::*draw;
        long long value;
        bool wins;
    };
    const Pin pins[] = {
        {"artifact at 4", 1, false, &Draws::artifact, 4, true},
        {"artifact at 5", 1, false, &Draws::artifact, 5, false},
        {"book at 4", 1, false, &Draws::book, 4, true},
        {"book at 5", 2, false, &Draws::book, 5, false},
        {"learnt book at 4", 3, true, &Draws::book, 4, true},
        {"learnt book at 5 of 201", 3, true, &Draws::book, 5, false},
        {"learnt book drawn over 100", 1, true, &Draws::book, 150, false},
        {"egg at 49", 2, false, &Draws::egg, 49, true},
        {"egg at 50", 2, false, &Draws::egg, 50, false},
    };
    Room& r = enter();
    for (const Pin& p : pins) {
        SCOPED_TRACE(p.what);
        const DungeonBossRow& k = row_of(p.boss);
        // Both skills are set together, because which book a boss drops depends on the boss.
        global.skill_lightning = global.skill_throw = p.learnt ? 1 : 0;
        std::uint64_t seed = 1;
        // Tries seeds in turn until the wanted draw has exactly the pinned value, so both sides of
        // each threshold are hit without replacing the generator.
        for (; seed < 200000; ++seed) {
            rng().set_seed(seed);
            if (peek_draws(rng(), p.learnt).*p.draw == p.value) break;
        }
        ASSERT_LT(seed, 200000u);
        r.destroy_all<tap_pickup>();
        frames(1);
        // Seeded again because the frame that clears the old pickups may itself have drawn
        // numbers.
        rng().set_seed(seed);
        dungeon_boss_rewards(r, k, 20);
        int won = 0;
        // Counts each kind of the group, so a reward of the wrong kind would also show where
        // nothing should be won.
        if (p.draw == &Draws::artifact)
            won = r.count<obj_item05>() + r.count<obj_item06>() + r.count<obj_item07>();
        else if (p.draw == &Draws::book)
            won = r.count<obj_skill06>() + r.count<obj_skill07>();
        else
            won = r.count<obj_race_egg>();
        EXPECT_EQ(won, p.wins ? 1 : 0);
        // The gold falls whether or not the pinned draw wins.
        EXPECT_EQ(r.count<obj_race_gold>(), 1);
    }
}

TEST_F(DungeonBossTest, EachBossDropsItsOwnArtifactAndBookAndEveryRewardFallsFromTheTop) {
    struct Case {
        int boss;
        const KindInfo* artifact;
        const KindInfo* book;
    };
    const Case cases[] = {{1, &obj_item05::kind_info(), &obj_skill06::kind_info()},
                          {2, &obj_item06::kind_info(), &obj_skill07::kind_info()},
                          {3, &obj_item07::kind_info(), &obj_skill07::kind_info()}};
    Room& r = enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss);
        std::uint64_t seed = 1;
        for (; seed < 500000; ++seed) {
            rng().set_seed(seed);
            const Draws d = peek_draws(rng(), false);
            // All three win for about one seed in 1,840 (5/151 x 5/101 x 50/151), so the limit of
            // 500,000 leaves ample room.
            if (d.artifact < 5 && d.book < 5 && d.egg < 50) break;
        }
        ASSERT_LT(seed, 500000u);
        r.destroy_all<tap_pickup>();
        frames(1);
        rng().set_seed(seed);
        dungeon_boss_rewards(r, row_of(c.boss), 20);
        std::vector<const char*> kinds;
        // The pickups come in creation order, so the positions in kinds also check the order of
        // the rewards: artifact, book, egg, gold.
        r.each<tap_pickup>([&](tap_pickup& t) {
            kinds.push_back(t.kind_name());
            EXPECT_EQ(t.y, 0);
            EXPECT_GE(t.x, 200);
            EXPECT_LE(t.x, 1000);
            EXPECT_EQ(t.x, std::floor(t.x));
        });
        ASSERT_EQ(kinds.size(), 4u);
        EXPECT_STREQ(kinds[0], c.artifact->name);
        EXPECT_STREQ(kinds[1], c.book->name);
        EXPECT_STREQ(kinds[2], "obj_race_egg");
        EXPECT_STREQ(kinds[3], "obj_race_gold");
        EXPECT_EQ(r.first<obj_race_egg>()->point, 1);
    }
}

TEST_F(DungeonBossTest, GoldIsDrawnWithTheStageShareAndTheBonusRunPaysOnlyItsStageTimesAHundred) {
    Room& r = enter();
    double low = 1e9, high = 0;
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        r.destroy_all<tap_pickup>();
        frames(1);
        rng().set_seed(seed);
        dungeon_boss_rewards(r, row_of(1), 20);  // the forest's easy run
        const double g = r.first<obj_race_gold>()->point;
        low = std::min(low, g);
        high = std::max(high, g);
        ASSERT_EQ(g, std::floor(g));
    }
    // Gold is 1500 to 5000 plus the stage times 200 to 500. At stage 20 that is 5500 at the least
    // and 15000 at the most.
    EXPECT_GE(low, 1500 + 20 * 200);
    EXPECT_LE(high, 5000 + 20 * 500);
    // These two show that the draws really spread over the range: a constant amount would pass the
    // limits above but not both of these.
    EXPECT_LT(low, 6500);
    EXPECT_GT(high, 14000);

    // The bonus run, through the boss's death: one coin pile, exactly stage x 100.
    for (int n = 1; n <= 3; ++n) {
        global.dungeon_phase = kBonusDungeonPhase;
        global.stage_number = 35;
        // The death of the boss before left this at 1, and a boss does not die in a run already
        // cleared.
        global.game_clear = 0;
        // Each enter() drops the old fixture and its room, so r from above must not be used from
        // here on.
        Room& b = enter();
        hero_away();
        dungeon_boss& boss = make_boss(n, 1280, 395);
        EXPECT_EQ(boss.stage, 35);
        boss.enemy_health = 0;
        frames(1);
        // Counting all pickups, not only gold, shows that no artifact, book or egg came with it;
        // 35 x 100 makes the 3500.
        EXPECT_EQ(b.count<tap_pickup>(), 1) << n;
        ASSERT_NE(b.first<obj_race_gold>(), nullptr);
        EXPECT_EQ(b.first<obj_race_gold>()->point, 3500);
    }
}


TEST_F(DungeonBossTest, AfterAFailureAduchiStartsNoStunWhileTheOthersFightOn) {
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        enter();
        hero_away();
        dungeon_boss& b = make_boss(n, 1280, 395);
        global.game_failed = 1;
        // Watches the speed instead of calling finish_entry, which waits for a stun that boss 1
        // never starts here.
        for (int i = 0; i < 300 && b.hspeed != 0; ++i) frames(1);
        ASSERT_EQ(b.hspeed, 0) << "the entry dash reached the wall";
        frames(1);
        EXPECT_TRUE(b.sprite_index == b.dizy_image);
        EXPECT_EQ(b.damage_bolean, n == 1 ? 0 : 1);
        EXPECT_EQ(status(), n == 1 ? "0" : row_of(n).stun_en);  // the line as the room left it
        // Nor can any of them die now.
        b.enemy_health = 0;
        // With his health at 0 too, the boss has to stay although its own health has run out.
        hero().player_health = 0;
        frames(1);
        EXPECT_EQ(global.game_clear, 0);
        EXPECT_EQ(room().count<dungeon_boss>(), 1);
        // enter() carries global over, so the failure must be taken back before the next boss is
        // made.
        global.game_failed = 0;
    }
}

TEST_F(DungeonBossTest, ARoomWithoutAStatusLineHearsNothingAndTheFightGoesOn) {
    enter();
    hero_away();
    // From here on status() must not be called, as it reads the line without asking whether there
    // is one.
    room().destroy_all<obj_ui_text>();
    dungeon_boss& b = make_boss(2, 1280, 395);
    finish_entry(b);
    EXPECT_TRUE(bring_to_pause(b));
}


TEST_F(DungeonBossTest, TheStatusLineSpeaksThePlayersLanguage) {
    struct Case {
        int boss;
        const char* language;
        std::string stun, shot;
    };
    const Case cases[] = {
        {1, "ko", "아두치가 정신을 잃었습니다.", "아두치 버스트 샷"},
        {2, "ko", "자이언트 골렘이 정신을 잃었습니다.", "골렘 내려치기"},
        {3, "ko", "티라노가 정신을 잃었습니다.", "용암 토하기"},
        {3, "en", "Tyrannosaurus was stunned.", "Magma Flushing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boss << " " << c.language);
        // Set before enter(), which carries it into the new room, so each text the boss sends is
        // chosen in this language.
        global.language = c.language;
        enter();
        hero_away();
        dungeon_boss& b = make_boss(c.boss, 1280, 395);
        finish_entry(b);
        EXPECT_EQ(status(), c.stun);
        // Ends just after a shot, in the pause, when the status line still shows the name of that
        // shot.
        ASSERT_TRUE(bring_to_pause(b));
        EXPECT_EQ(status(), c.shot);
    }
}

}  // namespace
}  // namespace zembo::test
