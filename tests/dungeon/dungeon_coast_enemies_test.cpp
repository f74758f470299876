// The coast's flyer and the coast boss's flower: the flyer's bite from behind and
// face-on, its charge, its removal by an after-image; the flower's single strike, its
// cost with the boss present, and how projectiles, after-images and the boss treat it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dungeon_enemy_fixture.h"
#include "hero/obj_pet01.h"
#include "hero/skill_effects.h"
#include "hero/vs_dungeon_boss.h"
#include "ui/obj_ui_label.h"
#include "ui/ui_counting.h"
#include "world/damage_text.h"
#include "world/explosions.h"
#include "world/obj_dungeon_boss_parent.h"
#include "world/pickups.h"

namespace zembo::test {
namespace {

// Each test starts from a hero at rest on the ground, places an enemy relative to his box, then
// runs either whole frames or a single handler called by hand. Whole frames let every object in
// the room act, so tests that need an exact figure first switch off whatever else could change it.
class CoastEnemyTest : public DungeonEnemyTest {
protected:
    void SetUp() override {
        DungeonEnemyTest::SetUp();
        // The base SetUp must come first, since both this line and the next use the room and hero
        // it prepares.
        frames(30);  // the hero lands
        hero().item07_defence = -1;  // every draw lands
    }
    // The centre of the hero's box.
    double hero_cx() { return (hero().bbox().left + hero().bbox().right) / 2; }
    double hero_cy() { return (hero().bbox().top + hero().bbox().bottom) / 2; }
    // The last floating label's text and colour, not counting his combo counter.
    const obj_ui_label* last_label() {
        // Each label visited replaces the one before, so the result is the newest only as long as
        // the room visits in creation order. It is null when his combo counter is the only label,
        // hence the ASSERT in the caller. The label belongs to the room, so read it before running
        // more frames.
        const obj_ui_label* last = nullptr;
        room().each<obj_ui_label>([&](obj_ui_label& l) {
            if (&l != hero().ui_combo.get()) last = &l;
        });
        return last;
    }
    int drops() { return room().count<bouncing_drop>(); }
};

// ---------------------------------------------------------------- the flyer

TEST_F(CoastEnemyTest, FlyerBitesTwiceFromBehindInRedAndOnceFaceOnInTeal) {
    // hero_faces is 1 for right and 0 for left; dx is the flyer's offset from the hero's x; times
    // multiplies enemy_attack. A bite is from behind when dx points away from his facing, as with
    // 1 and -15.
    struct Bite {
        const char* what;
        double hero_faces, dx;
        double times;
        bool red;
    };
    const Bite cases[] = {
        {"behind, hero faces right", 1, -15, 2, true},
        {"behind, hero faces left", 0, 15, 2, true},
        {"face-on, hero faces right", 1, 15, 1, false},
        {"face-on, hero faces left", 0, -15, 1, false},
    };
    for (const Bite& c : cases) {
        SCOPED_TRACE(c.what);
        hero().stickman_direction = c.hero_faces;
        // The same hero serves all four cases, so health and combo are set again each time;
        // otherwise one bite's loss would carry into the next sum.
        hero().player_health = 100;
        hero().attack_bolean = 0;  // his strike stays out of it
        // A combo above zero lets the test tell a reset from a combo left alone.
        global.combo = 7;
        auto& f = make<obj_dungeon_enemy04>(DungeonEnemy::flyer, hero().x + c.dx, hero_cy());
        f.gravity = 0;
        frames(1);
        // With an enemy_attack of 6, a bite from behind would cost 12, leaving 88 and a label of
        // "-12"; face-on it would leave 94 and show "-6".
        const double cost = c.times * f.enemy_attack;
        EXPECT_DOUBLE_EQ(hero().player_health, 100 - cost);
        EXPECT_EQ(global.combo, c.times == 2 ? 0 : 7) << "only a bite from behind ends the combo";
        const obj_ui_label* l = last_label();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->uiTextValue, "-" + num_text(cost));
        EXPECT_EQ(l->uiTextColor, c.red ? make_colour_rgb(255, 0, 0) : make_colour_rgb(0, 128, 128));
        // A flyer left in place could bite again during the next case.
        f.destroy();
        frames(1);
    }
}

TEST_F(CoastEnemyTest, FlyerChargesFromAfarAndOnlyAgainAfterItsAlarm) {
    hero().x = 1100;
    auto& f = make<obj_dungeon_enemy04>(DungeonEnemy::flyer, 100, 150);
    // Calling step() directly runs the flyer's logic alone, so the alarm below still reads the
    // full 400 it was set to.
    f.step();
    EXPECT_EQ(f.dash, 0);
    EXPECT_EQ(f.attack_bolean, 0);
    // The tolerance covers rounding when the speed is worked out from its two parts.
    EXPECT_NEAR(f.speed(), 10, 1e-9);
    EXPECT_EQ(f.gravity, 0);
    EXPECT_GT(f.hspeed, 0);
    EXPECT_EQ(f.get_alarm(obj_dungeon_enemy04::kDashAlarm), 400);
    // Still far: no second charge before the alarm.
    f.hspeed = 0;
    // With both parts at zero, a second charge would show up as a speed other than zero.
    f.vspeed = 0;
    f.step();
    EXPECT_EQ(f.speed(), 0);
    // Running the handler by hand saves waiting 400 frames. It allows the next charge and also
    // restores the strike and the gravity that the charge took away.
    f.alarm(obj_dungeon_enemy04::kDashAlarm);
    EXPECT_EQ(f.dash, 1);
    EXPECT_EQ(f.attack_bolean, 1);
    EXPECT_EQ(f.gravity, obj_dungeon_enemy04::kGravity);
}

TEST_F(CoastEnemyTest, FlyerChargeEndsOnTouchingTheHero) {
    auto& f = make<obj_dungeon_enemy04>(DungeonEnemy::flyer, hero_cx(), hero_cy());
    // These two values put the flyer in the state a charge leaves it in, so the touch has
    // something to undo.
    f.attack_bolean = 0;
    f.gravity = 0;
    f.touch_hero(hero());
    EXPECT_EQ(f.attack_bolean, 1);
    EXPECT_EQ(f.gravity, obj_dungeon_enemy04::kGravity);
}

TEST_F(CoastEnemyTest, AnAfterImageRemovesAFlyerWithoutDropsOrKillCount) {
    auto* counter = room().create<ui_monster>(0, 0);
    set_counts(4, 3, 12);
    auto& f = make<obj_dungeon_enemy04>(DungeonEnemy::flyer, 300, 150);
    auto* a = room().create<bullet_dungeon_boss_after01>(f.x, f.y);
    a->copy_look(f);
    // Counted before the frame, so that only the explosion caused by the removal makes the
    // difference.
    const int explosions = room().count<obj_explo>();
    frames(1);
    EXPECT_FALSE(lives(f));
    // The first count falls by one and the second rises by one, while the third stays at 12.
    expect_counts(3, 4, 12);
    EXPECT_EQ(counter->uiSetScore, -1);
    EXPECT_EQ(room().count<obj_explo>(), explosions + 1);
    EXPECT_EQ(drops(), 0);
}

TEST_F(CoastEnemyTest, TheMagicSwordAndThePetsShotRemoveFlyersByTheirTrails) {
    struct Trail {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the room is
        // passed in instead.
        obj_bullet_parent* (*make)(Room& r, double x, double y);
    };
    const Trail trails[] = {
        {"magic sword", [](Room& r, double x, double y) -> obj_bullet_parent* {
             return r.create<obj_stickman_skill07>(x, y);
         }},
        {"pet's shot", [](Room& r, double x, double y) -> obj_bullet_parent* {
             auto* b = r.create<bullet_pet>(x, y);
             b->set_sprite(kBossBulletMirrorSprite);
             // At 15 a frame the shot covers the 200 pixels to the flyer in about 14 frames, well
             // within the 60 allowed below.
             b->hspeed = 15;
             b->bullet_penetration = 5;
             b->bullet_damage = 30;
             return b;
         }},
    };
    hero().x = 800;  // near enough that the flyer does not charge
    for (const Trail& t : trails) {
        SCOPED_TRACE(t.what);
        set_counts(4, 3, 12);
        auto& f = make<obj_dungeon_enemy04>(DungeonEnemy::flyer, 500, 300);
        f.gravity = 0;
        t.make(room(), 300, f.y);
        for (int i = 0; i < 60 && lives(f); ++i) frames(1);
        EXPECT_FALSE(lives(f));
        expect_counts(3, 4, 12);
        EXPECT_EQ(drops(), 0);
        // A projectile that outlives its flyer could remove the next case's flyer as well.
        room().destroy_all<obj_bullet_parent>();
        frames(1);
    }
}

TEST_F(CoastEnemyTest, FlyerDriftStaysInItsBandAndNeverHovers) {
    hero().x = 700;
    auto& f = make<obj_dungeon_enemy04>(DungeonEnemy::flyer, 640, 150);
    for (int i = 0; i < 600; ++i) {
        frames(1);
        if (!lives(f)) break;
        // A charge sets attack_bolean to 0, so this checks only the ordinary drift.
        if (f.attack_bolean == 1) {
            EXPECT_NE(f.hspeed, 0);
        }
    }
    ASSERT_TRUE(lives(f));
    // y grows downwards, so a smaller value is higher up.
    EXPECT_LT(f.y, 300) << "it bobs high above the ground";
}

// ---------------------------------------------------------------- the flower

TEST_F(CoastEnemyTest, FlowerStrikesOnceForTwiceItsAttackWithoutTheBoss) {
    hero().stickman_direction = 1;
    hero().item07_defence = 100;  // no defence roll applies
    hero().attack_bolean = 0;
    hero().player_health = 1000;
    global.combo = 9;
    auto& fl = make<obj_dungeon_enemy05>(DungeonEnemy::flower, hero_cx() + 20, hero_cy());
    fl.gravity = 0;
    frames(1);
    EXPECT_EQ(fl.attack_bolean, 0);
    EXPECT_TRUE(fl.striking());
    EXPECT_DOUBLE_EQ(hero().player_health, 1000 - 2 * fl.enemy_attack);
    EXPECT_EQ(global.combo, 0);
    EXPECT_EQ(hero().hspeed, -15) << "thrown back against his facing";
    EXPECT_EQ(fl.get_alarm(obj_dungeon_enemy05::kGiveBackAlarm), 50);
    // Nothing makes the strike ready again.
    frames(120);
    EXPECT_DOUBLE_EQ(hero().player_health, 1000 - 2 * fl.enemy_attack);
}

TEST_F(CoastEnemyTest, FlowerCostsThreeTimesItsAttackWithTheBossAndShowsOne) {
    auto* boss = room().create<obj_dungeon_boss_parent>(1200, 50);
    boss->boss_direction = 0;
    hero().stickman_direction = 0;
    hero().attack_bolean = 1;
    hero().player_health = 1000;
    auto& fl = make<obj_dungeon_enemy05>(DungeonEnemy::flower, hero_cx() + 20, hero_cy());
    fl.gravity = 0;
    hero().attack_bolean = 0;  // his own strike stays out of it
    frames(1);
    // The cost and the label differ here: with an enemy_attack of 10 he would lose 30, yet a label
    // reads "-10".
    EXPECT_DOUBLE_EQ(hero().player_health, 1000 - 3 * fl.enemy_attack);
    EXPECT_EQ(hero().attack_bolean, 0);
    EXPECT_EQ(hero().vspeed, -18);
    EXPECT_EQ(hero().gravity, 1);
    EXPECT_EQ(hero().hspeed, 15);
    EXPECT_TRUE(hero().sprite_index == hero().dizy_mirror);
    bool single = false;
    // Other labels may be present, so one match among them all is enough.
    room().each<obj_ui_label>([&](obj_ui_label& l) { single |= l.uiTextValue == "-" + num_text(fl.enemy_attack); });
    EXPECT_TRUE(single);
    // Its alarm gives him his strike back.
    frames(obj_dungeon_enemy05::kGiveBackFrames);
    EXPECT_EQ(hero().attack_bolean, 1);
}

TEST_F(CoastEnemyTest, FlowerGoneBeforeItsAlarmGivesTheStrikeBackAtOnce) {
    room().create<obj_dungeon_boss_parent>(1200, 50);
    hero().attack_bolean = 0;
    hero().player_health = 1000;
    auto& fl = make<obj_dungeon_enemy05>(DungeonEnemy::flower, hero_cx() + 20, hero_cy());
    fl.gravity = 0;
    frames(1);
    // This confirms that he is still without his strike, so the 1 read below can only come from
    // destroy(), which acts at once with no frame in between.
    ASSERT_EQ(hero().attack_bolean, 0);
    fl.destroy();
    EXPECT_EQ(hero().attack_bolean, 1);
}

TEST_F(CoastEnemyTest, FlowerKeepsItsStrikeThroughAWindUp) {
    hero().skill_bolean = 1;
    hero().attack_bolean = 0;
    hero().player_health = 1000;
    auto& fl = make<obj_dungeon_enemy05>(DungeonEnemy::flower, hero_cx() + 20, hero_cy());
    fl.gravity = 0;
    // While skill_bolean is 1 the flower neither strikes nor spends its strike; the first frame
    // after it clears brings the blow.
    frames(3);
    EXPECT_EQ(fl.attack_bolean, 1);
    EXPECT_EQ(hero().player_health, 1000);
    hero().skill_bolean = 0;
    frames(1);
    EXPECT_EQ(fl.attack_bolean, 0);
    EXPECT_LT(hero().player_health, 1000);
}

TEST_F(CoastEnemyTest, FlowerStrikesOnlyWithinReach) {
    hero().attack_bolean = 0;
    // An offset of 120 from the edge of his box is out of reach and 119 is within it, so the limit
    // itself does not count.
    auto& far = make<obj_dungeon_enemy05>(DungeonEnemy::flower, hero().bbox().right + 40 + 80, hero_cy());
    far.gravity = 0;
    far.step();
    EXPECT_FALSE(far.striking());
    auto& near = make<obj_dungeon_enemy05>(DungeonEnemy::flower, hero().bbox().right + 40 + 79, hero_cy());
    near.gravity = 0;
    near.step();
    EXPECT_TRUE(near.sprite_index == near.attack_image) << "right of him: the strike facing left";
}

TEST_F(CoastEnemyTest, AProjectileRemovesAFlowerWithNoCountsAndNoDamage) {
    set_counts(4, 3, 12);
    auto& fl = make<obj_dungeon_enemy05>(DungeonEnemy::flower, 300, 300);
    fl.gravity = 0;
    auto* b = room().create<obj_bullet_parent>(fl.x, fl.y);
    b->set_sprite(kBossBulletSprite);
    b->bullet_damage = 10;
    const int explosions = room().count<obj_explo>();
    frames(1);
    EXPECT_FALSE(lives(fl));
    // Unlike a flyer removed by a projectile, the flower leaves all three counts as they were.
    expect_counts(4, 3, 12);
    EXPECT_EQ(room().count<obj_explo>(), explosions + 1);
    EXPECT_EQ(room().count<obj_damage_text>(), 0);
    EXPECT_EQ(drops(), 0);
}

TEST_F(CoastEnemyTest, FlowerDeathLowersTheCountsItsSummoningNeverRaised) {
    // Set before the flower is made: had making it raised the count, 1 would become 2 and its
    // death would leave 1, not 0. time_01 goes from 0 to -1, so it is not held at zero.
    control().monster_number = 1;
    control().time_01 = 0;
    auto& fl = make<obj_dungeon_enemy05>(DungeonEnemy::flower, 300, 300);
    fl.enemy_health = 0;
    frames(1);
    EXPECT_EQ(control().monster_number, 0);
    EXPECT_EQ(control().time_01, -1);
}

TEST_F(CoastEnemyTest, AfterImagesAndTheBossThrowTheFlowerAndSpendItsStrike) {
    auto& landed = make<obj_dungeon_enemy05>(DungeonEnemy::flower, 300, kEnemyGroundTop - 30);
    frames(2);
    ASSERT_EQ(landed.gravity, 0) << "it stands where it landed";
    auto* a = room().create<bullet_dungeon_boss_after01>(landed.x, landed.y);
    a->copy_look(landed);
    frames(1);
    EXPECT_EQ(landed.attack_bolean, 0);
    // Only the size of the throw is checked, as it may go to either side.
    EXPECT_EQ(std::abs(landed.hspeed), 20);
    EXPECT_EQ(landed.vspeed, -15);
    // Without gravity it flies on until it leaves the room, uncounted.
    control().monster_number = 3;
    // With gravity at 0 nothing slows the climb: 15 a frame for 120 frames is 1800 pixels.
    for (int i = 0; i < 120 && lives(landed); ++i) frames(1);
    EXPECT_FALSE(lives(landed));
    EXPECT_EQ(control().monster_number, 3);

    // The first flower is gone by now, so the boss's throw needs a new one. The handler is called
    // directly, with no boss in the room.
    auto& fl = make<obj_dungeon_enemy05>(DungeonEnemy::flower, 300, 200);
    fl.touch_boss();
    EXPECT_EQ(fl.attack_bolean, 0);
    EXPECT_EQ(fl.vspeed, -15);
    EXPECT_LE(std::abs(fl.hspeed), 20);
}

TEST_F(CoastEnemyTest, HerosMeleeStrikesAFlowerOnlyOnce) {
    hero().stickman_direction = 1;
    hero().attack_bolean = 1;
    auto& fl = make<obj_dungeon_enemy05>(DungeonEnemy::flower, hero_cx() + 20, hero_cy());
    fl.gravity = 0;
    fl.attack_bolean = 0;  // its strike spent, so only his counts
    frames(1);
    EXPECT_EQ(fl.collision_bolean, 0);
    const double after_one = fl.enemy_health;
    // Without this, a first strike that missed would let the final comparison pass for nothing.
    EXPECT_LT(after_one, fl.enemy_health_total);
    // His strike is made ready again, so it is the flower's collision_bolean of 0 that has to keep
    // out a second hit.
    hero().attack_bolean = 1;
    frames(5);
    EXPECT_EQ(fl.enemy_health, after_one);
}

}  // namespace
}  // namespace zembo::test
