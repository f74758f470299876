// The skill objects: their damage, motion and trails, the projectiles' touch rules after
// the monster's own handler, Excalibur's landing, Mjolnir's 21 pulses, the energy
// blast's life, the after-images, and the tint each lifts when it ends.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "hero/vs_dungeon_boss.h"
#include "world/obj_dungeon_boss_parent.h"
#include "engine/gml.h"
#include "world/damage_text.h"
#include "hero/particle_bursts.h"
#include "skill_fixture.h"

using namespace zembo;
using namespace zembo::hero_test;

namespace {

// The skill objects are made directly, without a touch or a wind-up. Tests that expect the tint to
// be lifted therefore dim the background by hand first; Mjolnir does its own dimming.
class SkillEffects : public SkillRoomTest {
protected:
    // The name decides how the room is treated: Mjolnir hurts a dungeon boss in "DUNGEON" but not
    // in "STAGE".
    obj_stickman* ready(const std::string& name = "STAGE") {
        obj_stickman* h = enter_skills(name);
        settle();
        return h;
    }
    int count_numbers() { return room().count<obj_damage_text>(); }
};

// ---------------------------------------------------------------- damage

TEST_F(SkillEffects, EachSkillDrawsItsFactorWhenItIsMade) {
    // lo and hi bound the factor drawn on the hero's damage, and divisor sets how much the level
    // adds to it.
    struct Case {
        int k;
        double lo, hi, divisor;
    };
    const Case cases[] = {{0, 1.2, 1.5, 10}, {1, 1.1, 1.3, 9},   {2, 1.1, 1.4, 6.5}, {3, 2, 3, 5},
                          {4, 2.5, 3.5, 4},  {5, 0.25, 0.25, 5}, {6, 2.5, 3.8, 6.5}};
    for (const Case& c : cases) {
        learn(c.k, 7);
        // The factor is drawn anew for each hit, so twenty draws are held against the range.
        for (int draw = 0; draw < 20; ++draw) {
            const SkillHit hit = roll_skill_hit(c.k, 100);
            EXPECT_GE(hit.A_damage, 100 * c.lo) << c.k;
            EXPECT_LE(hit.A_damage, 100 * c.hi) << c.k;
            // The level is 7 throughout. For skill 5, A is 25, B is 25 x 7 / 5 = 35, and the whole
            // hit is 60.
            EXPECT_EQ(hit.B_damage, gml_round(hit.A_damage * 7 / c.divisor)) << c.k;
            EXPECT_DOUBLE_EQ(hit.bullet_damage, hit.A_damage + hit.B_damage);
        }
    }
    // Mjolnir's A is exactly a quarter.
    EXPECT_EQ(roll_skill_hit(5, 100).A_damage, 25);
}

TEST_F(SkillEffects, TheDamageComesFromTheHerosCurrentDamage) {
    learn(0, 5);
    obj_stickman* h = ready();
    // Raised after entering and before the fireball is made: the range of 120 to 150 shows that
    // this 100 is read at creation, not the 30 he started with.
    h->player_damage = 100;  // with a combo bonus, say
    auto* f = room().create<obj_stickman_skill01>(h->x, h->y);
    EXPECT_GE(f->A_damage, 120);
    EXPECT_LT(f->A_damage, 150);
    EXPECT_EQ(f->B_damage, gml_round(f->A_damage * 5 / 10));
    EXPECT_DOUBLE_EQ(f->bullet_damage, f->A_damage + f->B_damage);
}

// ---------------------------------------------------------------- motion

TEST_F(SkillEffects, AFireballAcceleratesWithoutLimit) {
    obj_stickman* h = ready();
    for (bool right : {true, false}) {
        h->stickman_direction = right ? 1 : 0;
        auto* f = room().create<obj_stickman_skill01>(h->x, h->y);
        // The first 0.2 is there at creation and 30 frames add 0.2 each, so the speed below is 31
        // x 0.2 = 6.2.
        EXPECT_NEAR(f->hspeed, right ? 0.2 : -0.2, 1e-12);
        frames(30);
        EXPECT_NEAR(std::fabs(f->hspeed), 0.2 * 31, 1e-9);
        EXPECT_EQ(f->image_angle, right ? 0 : 180);
        f->destroy();
    }
}

TEST_F(SkillEffects, StormFistAndBlastKeepToTheGround) {
    obj_stickman* h = ready();
    // The three start at different heights and are on the ground within 3 frames.
    auto* s = room().create<obj_stickman_skill02>(h->x, h->y - 50);
    auto* f = room().create<obj_stickman_skill03>(h->x, h->y - 80);
    auto* b = room().create<obj_stickman_skill05>(h->x + 40, h->y);
    frames(3);
    // The casts give the list one element type; with three different pointer types the loop would
    // not compile.
    for (Instance* i : {static_cast<Instance*>(s), static_cast<Instance*>(f), static_cast<Instance*>(b)})
        EXPECT_NEAR(i->bbox().bottom, kGroundTop, 1.0) << i->kind_name();
    EXPECT_EQ(s->hspeed, 5);
    EXPECT_EQ(f->hspeed, 3);
    EXPECT_EQ(b->hspeed, 0);
}

TEST_F(SkillEffects, TheMagicSwordCrossesRightWhateverTheFacing) {
    obj_stickman* h = ready();
    h->stickman_direction = 0;
    auto* s = room().create<obj_stickman_skill07>(0, h->y);
    // The sword takes no notice of the facing: the hero looks left and it still starts at 3 to the
    // right, gaining 0.1 a frame to reach 4 after ten.
    EXPECT_EQ(s->hspeed, 3);
    frames(10);
    EXPECT_NEAR(s->hspeed, 4, 1e-9);
}

TEST_F(SkillEffects, EveryObjectButTheFireballEndsTheWindUpFlag) {
    struct Case {
        const char* name;
        std::function<Instance*(Room&, double, double)> make;
        double expect;
    };
    const Case cases[] = {
        {"fireball", [](Room& r, double x, double y) { return r.create<obj_stickman_skill01>(x, y); }, 1},
        {"storm", [](Room& r, double x, double y) { return r.create<obj_stickman_skill02>(x, y); }, 0},
        {"fist", [](Room& r, double x, double y) { return r.create<obj_stickman_skill03>(x, y); }, 0},
        {"excalibur", [](Room& r, double x, double y) { return r.create<obj_stickman_skill04>(x, y); }, 0},
        {"blast", [](Room& r, double x, double y) { return r.create<obj_stickman_skill05>(x, y); }, 0},
        {"mjolnir", [](Room& r, double x, double y) { return r.create<obj_stickman_skill06>(x, y); }, 0},
        {"sword", [](Room& r, double x, double y) { return r.create<obj_stickman_skill07>(x, y); }, 0},
    };
    obj_stickman* h = ready();
    for (const Case& c : cases) {
        // Set again for each object, because the one before may have cleared it. The flag is
        // checked without running a frame, so it is the creation itself that clears it.
        h->skill_bolean = 1;
        c.make(room(), h->x, h->y);
        EXPECT_EQ(h->skill_bolean, c.expect) << c.name;
    }
}

// ---------------------------------------------------------------- trails

TEST_F(SkillEffects, TrailsAtTheFirstStepThenEveryPeriod) {
    struct Case {
        const char* name;
        std::function<Instance*(Room&)> make;
        std::function<int(Room&)> bursts;
        int period;
    };
    const Case cases[] = {
        {"fireball", [](Room& r) { return r.create<obj_stickman_skill01>(300, 300); },
         [](Room& r) { return r.count<obj_particle_skill_01>(); }, 5},
        {"storm", [](Room& r) { return r.create<obj_stickman_skill02>(300, 450); },
         [](Room& r) { return r.count<obj_particle_skill_04>(); }, 10},
        {"blast", [](Room& r) { return r.create<obj_stickman_skill05>(300, 450); },
         [](Room& r) { return r.count<obj_particle_skill_05>(); }, 5},
        {"excalibur", [](Room& r) { return r.create<obj_stickman_skill04>(300, 20); },
         [](Room& r) { return r.count<obj_particle_skill_04>(); }, 10},
        {"sword", [](Room& r) { return r.create<obj_stickman_skill07>(300, 300); },
         [](Room& r) { return r.count<obj_particle_skill_04>(); }, 5},
    };
    for (const Case& c : cases) {
        fresh();
        ready();
        // With a period of 5 the bursts come in frames 1 and 6. Excalibur starts up at y 20 so
        // that it is still falling in frame 11, when its second burst is due.
        c.make(room());
        frames(1);
        EXPECT_EQ(c.bursts(room()), 1) << c.name;
        frames(c.period - 1);
        EXPECT_EQ(c.bursts(room()), 1) << c.name;
        frames(1);
        EXPECT_EQ(c.bursts(room()), 2) << c.name;
    }
}

TEST_F(SkillEffects, WithEffectsOffNoBurstsButTheAfterImagesStill) {
    global.screen_effect_bolean = 0;
    obj_stickman* h = ready();
    room().create<obj_stickman_skill01>(h->x, h->y);
    frames(1);
    // The switch holds back the burst but not the after-image made in the same step.
    EXPECT_EQ(room().count<obj_particle_skill_01>(), 0);
    EXPECT_EQ(room().count<skill_after_image01>(), 1);
}

TEST_F(SkillEffects, AfterImagesFadeAtTheirRate) {
    struct Case {
        const char* name;
        std::function<Instance*(Room&)> make;
        int life;  // frames until gone
    };
    const Case cases[] = {
        {"01", [](Room& r) { return r.create<skill_after_image01>(100, 100); }, 10},
        {"02", [](Room& r) { return r.create<skill_after_image02>(100, 100); }, 10},
        {"03", [](Room& r) { return r.create<skill_after_image03>(100, 100); }, 20},
        {"04", [](Room& r) { return r.create<skill_after_image04>(100, 100); }, 50},
        {"boss after", [](Room& r) { return r.create<bullet_dungeon_boss_after01>(100, 100); }, 20},
    };
    for (const Case& c : cases) {
        fresh();
        // The hero is needed here: the fist's after-image goes at once without him.
        ready();
        EXPECT_EQ(c.make(room())->image_alpha, 1);
        frames(c.life - 1);
        // The count is taken on the base type, so one line serves the five kinds.
        EXPECT_EQ(room().count<fading_image>(), 1) << c.name;
        frames(1);
        EXPECT_EQ(room().count<fading_image>(), 0) << c.name;
    }
}

TEST_F(SkillEffects, TheFistsAfterImageFollowsTheHerosFacing) {
    obj_stickman* h = ready();
    h->stickman_direction = 0;
    EXPECT_TRUE(room().create<skill_after_image03>(100, 100)->sprite_is(skill_art::kFistMirror));
    h->stickman_direction = 1;
    EXPECT_TRUE(room().create<skill_after_image03>(100, 100)->sprite_is(skill_art::kFist));
    h->destroy();
    // create still returns a pointer, but the image has ended itself while being made.
    EXPECT_FALSE(room().create<skill_after_image03>(100, 100)->alive());
}

// ---------------------------------------------------------------- touch rules

TEST_F(SkillEffects, AMonsterTakesTheHitThenTheProjectileKnocksIt) {
    // The monster's way of moving, not the projectile's.
    enum Motion { right, left, still };
    struct Case {
        const char* name;
        std::function<obj_bullet_parent*(Room&, double, double)> make;
        Motion motion;
        // What the monster should hold after the frame. With skill_damage at 0 it takes no further
        // projectile hits for the time being.
        double skill_damage, attack_bolean, hspeed, vspeed;
    };
    auto fireball = [](Room& r, double x, double y) -> obj_bullet_parent* { return r.create<obj_stickman_skill01>(x, y); };
    auto storm = [](Room& r, double x, double y) -> obj_bullet_parent* { return r.create<obj_stickman_skill02>(x, y); };
    auto fist = [](Room& r, double x, double y) -> obj_bullet_parent* { return r.create<obj_stickman_skill03>(x, y); };
    auto blast = [](Room& r, double x, double y) -> obj_bullet_parent* { return r.create<obj_stickman_skill05>(x, y); };
    auto sword = [](Room& r, double x, double y) -> obj_bullet_parent* { return r.create<obj_stickman_skill07>(x, y); };
    // Fireball, storm and fist throw a moving monster back against its way, so 2 turns into -8.
    // The blast and the sword leave its way as it was and lift it. One standing still loses health
    // but is not thrown by fireball, fist or sword; the blast lifts it as well.
    const Case cases[] = {
        {"fireball right", fireball, right, 0, 0, -8, -10},
        {"fireball left", fireball, left, 0, 0, 8, -10},
        {"fireball still", fireball, still, 1, 1, 0, 0},
        {"storm right", storm, right, 0, 0, -8, -10},
        {"storm left", storm, left, 0, 0, 8, -10},
        {"fist right", fist, right, 0, 0, -8, 0},
        {"fist left", fist, left, 0, 0, 8, 0},
        {"fist still", fist, still, 1, 1, 0, 0},
        {"blast right", blast, right, 0, 1, 2, -10},
        {"blast still", blast, still, 0, 1, 0, -10},
        {"sword left", sword, left, 0, 0, -2, -15},
        {"sword still", sword, still, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        fresh();
        learn(0, 3);
        ready();
        const double speed = c.motion == right ? 2 : c.motion == left ? -2 : 0;
        test_monster* m = monster_at(950, speed);
        // Made on the monster's own spot, so that the two touch in the first frame.
        obj_bullet_parent* p = c.make(room(), 950, kStandY);
        const double damage = p->bullet_damage;
        frames(1);
        // The loss is the same whether or not the monster is thrown: its own handler takes the
        // health, and the projectile's part comes after that.
        EXPECT_DOUBLE_EQ(m->enemy_health, 1000 - damage) << c.name;
        EXPECT_EQ(m->skill_damage, c.skill_damage) << c.name;
        EXPECT_EQ(m->attack_bolean, c.attack_bolean) << c.name;
        EXPECT_EQ(m->hspeed, c.hspeed) << c.name;
        EXPECT_EQ(m->vspeed, c.vspeed) << c.name;
    }
}

TEST_F(SkillEffects, AKnockedMonsterTakesNoFurtherProjectileHitsUntilItsTimer) {
    ready();
    test_monster* m = monster_at(950, 2);
    auto* f = room().create<obj_stickman_skill05>(900, kStandY);  // stays on it
    const double damage = f->bullet_damage;
    frames(1);
    EXPECT_DOUBLE_EQ(m->enemy_health, 1000 - damage);
    // The first hit left skill_damage at 0, and with that no further hit counts, however long the
    // two touch.
    frames(20);
    EXPECT_DOUBLE_EQ(m->enemy_health, 1000 - damage);
}

TEST_F(SkillEffects, AMonsterThatSpendsItsOwnFlagIsOnlyLiftedByTheBlast) {
    ready();
    for (bool blast : {false, true}) {
        test_monster* m = monster_at(950, 2);
        m->clears_skill_damage = true;  // as fliers and stage bosses do
        // A conditional needs one type for both sides, so one branch is cast to the base and the
        // other converts to it.
        obj_bullet_parent* p = blast ? static_cast<obj_bullet_parent*>(room().create<obj_stickman_skill05>(900, kStandY))
                                     : room().create<obj_stickman_skill02>(950, kStandY);
        frames(1);
        EXPECT_DOUBLE_EQ(m->enemy_health, 1000 - p->bullet_damage);
        EXPECT_EQ(m->hspeed, 2) << blast;  // never thrown back
        // The blast lifts a monster whatever its flag says; the storm's throw needs the flag still
        // standing.
        EXPECT_EQ(m->vspeed, blast ? -10 : 0);
        EXPECT_EQ(m->attack_bolean, 1);
        // The loop stays in one room, so both are removed before the next pass.
        m->destroy();
        p->destroy();
    }
}

// ---------------------------------------------------------------- Excalibur

TEST_F(SkillEffects, ExcaliburLandsAndHitsEveryMonsterOnce) {
    learn(3, 4);
    obj_stickman* h = ready("DUNGEON");
    test_monster* near = monster_at(900);
    // -300 and 2000 lie outside the room, where the sword cannot touch them; the landing goes
    // through the monsters wherever they are.
    test_monster* far_left = monster_at(-300);
    test_monster* far_right = monster_at(2000);
    test_monster* spent = monster_at(300);
    spent->skill_damage = 0;  // landing ignores it
    auto* boss = room().create<test_dungeon_boss>(1000, 440);
    room().backgrounds[0].blend = kDim;
    auto* x = room().create<obj_stickman_skill04>(640, 20);
    const double damage = x->bullet_damage;
    EXPECT_EQ(x->vspeed, 6);
    // Counts the frames of the fall and ends the loop at 200 if the sword is still there, so that
    // the check after it fails instead of the test hanging.
    int guard = 0;
    while (room().exists<obj_stickman_skill04>() && guard++ < 200) frames(1);
    ASSERT_FALSE(room().exists<obj_stickman_skill04>());
    EXPECT_GT(guard, 60);  // a fall from the top
    for (test_monster* m : {near, far_left, far_right, spent}) {
        EXPECT_DOUBLE_EQ(m->enemy_health, 1000 - damage);
        EXPECT_EQ(m->vspeed, -12);
    }
    EXPECT_DOUBLE_EQ(boss->enemy_health, 10000 - damage);
    // The boss loses the same health but is not lifted, unlike the monsters with their -12.
    EXPECT_EQ(boss->vspeed, 0);
    int numbers = 0;
    room().each<obj_damage_text>([&](obj_damage_text& t) {
        if (t.point == damage_label(damage)) ++numbers;
        EXPECT_EQ(t.vspeed, -2);
    });
    // Four monsters and the boss, one number for each.
    EXPECT_EQ(numbers, 5);
    EXPECT_EQ(tint(), kPlain);
    EXPECT_TRUE(room().exists<obj_particle_excal>());
    frames(30);
    EXPECT_DOUBLE_EQ(near->enemy_health, 1000 - damage);
    (void)h;
}

TEST_F(SkillEffects, ExcaliburAndMjolnirWithoutTheHeroGoAtOnce) {
    obj_stickman* h = ready();
    h->destroy();
    frames(1);
    room().backgrounds[0].blend = kDim;
    EXPECT_FALSE(room().create<obj_stickman_skill04>(640, 20)->alive());
    EXPECT_EQ(tint(), kPlain);
    // Dimmed again, as the sword before it has just lifted the tint.
    room().backgrounds[0].blend = kDim;
    EXPECT_FALSE(room().create<obj_stickman_skill06>(640, 20)->alive());
    EXPECT_EQ(tint(), kPlain);
}

// ---------------------------------------------------------------- Mjolnir

TEST_F(SkillEffects, MjolnirStrikesTwentyOneTimesTwentyFramesApart) {
    for (const char* name : {"STAGE", "DUNGEON"}) {
        fresh();
        learn(5, 5);
        obj_stickman* h = ready(name);
        h->player_health = 1e9;
        test_monster* m = monster_at(900);
        m->enemy_health = 1e6;
        auto* boss = room().create<test_dungeon_boss>(1000, 440);
        auto* mj = room().create<obj_stickman_skill06>(640, 300);
        // It does not keep the place it is given but moves to 200, 0.
        EXPECT_EQ(mj->x, 200);
        EXPECT_EQ(mj->y, 0);
        const double damage = mj->bullet_damage;
        // That makes 15.5: the level's part is 7.5 too, but it is rounded to 8 before it is added.
        EXPECT_DOUBLE_EQ(damage, 7.5 + gml_round(7.5 * 5 / 5));  // a quarter of 30, plus its level
        // Strikes fall in frames 1, 21, 41 and so on, the 21st in frame 1 + 20 x 20 = 401. The
        // runs below stop at frames 1, 20, 21, 400 and 401 to catch both sides of a strike.
        frames(1);
        EXPECT_DOUBLE_EQ(m->enemy_health, 1e6 - damage);
        EXPECT_EQ(mj->destroy_budget, 95);
        EXPECT_TRUE(room().views_enabled);
        EXPECT_EQ(h->screen_effect, 1);
        frames(19);
        EXPECT_DOUBLE_EQ(m->enemy_health, 1e6 - damage);
        frames(1);
        EXPECT_DOUBLE_EQ(m->enemy_health, 1e6 - 2 * damage);
        EXPECT_EQ(tint(), kDim);  // each pulse's timer renews the tint
        frames(379);
        ASSERT_TRUE(room().exists<obj_stickman_skill06>());
        EXPECT_DOUBLE_EQ(m->enemy_health, 1e6 - 20 * damage);
        // The last strike lands in the same frame in which the object goes, so the damage must
        // come before the end.
        frames(1);
        EXPECT_FALSE(room().exists<obj_stickman_skill06>());
        EXPECT_DOUBLE_EQ(m->enemy_health, 1e6 - 21 * damage);
        // The boss is spared in the stage; in the dungeon 21 x 15.5 = 325.5 leaves it at 9674.5.
        const double boss_hits = std::string(name) == "STAGE" ? 0 : 21;
        EXPECT_DOUBLE_EQ(boss->enemy_health, 10000 - boss_hits * damage) << name;
        // The views are on from the first strike, so the end has to turn them off again or the
        // room would stay in that view.
        EXPECT_FALSE(room().views_enabled);
        EXPECT_FALSE(room().views[1].visible);
        EXPECT_EQ(tint(), kPlain);
        EXPECT_TRUE(room().exists<obj_particle_excal>());
    }
}

TEST_F(SkillEffects, MjolnirsBoltsComeWhateverTheEffectsSwitch) {
    global.screen_effect_bolean = 0;
    ready();
    room().create<obj_stickman_skill06>(640, 300);
    frames(1);
    // One strike has fallen by now, and it brought one bolt.
    EXPECT_EQ(room().count<obj_particle_skill06>(), 1);
    const obj_particle_skill06* b = room().first<obj_particle_skill06>();
    EXPECT_GE(b->x, 100);
    EXPECT_LE(b->x, 1000);
    EXPECT_LE(b->y, 100);
}

// ---------------------------------------------------------------- energy blast

TEST_F(SkillEffects, TheBlastLivesSixtyFramesAndLoopsFromFrameEleven) {
    obj_stickman* h = ready();
    room().backgrounds[0].blend = kDim;
    auto* b = room().create<obj_stickman_skill05>(h->x + 40, h->y);
    EXPECT_EQ(b->image_speed, 0.4);
    frames(1);
    EXPECT_EQ(b->destroy_armed, 1);
    // At 0.4 a frame the 16 images run out after 40 frames. By frame 45 a restart from 0 would
    // read about 2, so 11 or more shows that the loop goes back to 11.
    frames(44);  // past the first end of its 16 frames
    EXPECT_GE(b->image_index, 11);
    EXPECT_LT(b->image_alpha, 1);
    // The 60 frames count from the first step, which armed the timer: the blast is still there in
    // frame 60 and gone in 61.
    frames(15);
    ASSERT_TRUE(room().exists<obj_stickman_skill05>());
    frames(1);
    EXPECT_FALSE(room().exists<obj_stickman_skill05>());
    EXPECT_EQ(tint(), kPlain);
}

// ---------------------------------------------------------------- leaving the room

TEST_F(SkillEffects, AProjectileOutsideTheRoomGoesAndLiftsTheTint) {
    ready();
    room().backgrounds[0].blend = kDim;
    auto* first = room().create<obj_stickman_skill01>(1270, 300);
    auto* second = room().create<obj_stickman_skill01>(640, 300);
    // Replaces the start speed so that this one crosses the right edge within a few frames, while
    // the other stays well inside.
    first->hspeed = 20;
    second->hspeed = -0.2;
    frames(10);
    EXPECT_EQ(room().count<obj_stickman_skill01>(), 1);
    EXPECT_EQ(room().first<obj_stickman_skill01>(), second);
    EXPECT_EQ(tint(), kPlain);  // the first to go lifts it
}

}  // namespace
