// The hero against a dungeon boss (a small boss kind of the suite): his strike only on
// a stunned boss, from either side, with its bounce and 20-frame lock, the two casts it
// allows and their Korean names, the labels, the combo; and the boss's own rules on the
// same touch (the throw, the plain hit) and on projectiles.
#include <gtest/gtest.h>

#include <string>

#include "world/obj_dungeon_boss_parent.h"
#include "hero/contact_combat.h"
#include "hero/stickman_art.h"
#include "hero/vs_dungeon_boss.h"
#include "skill_fixture.h"

using namespace zembo;
using namespace zembo::hero_test;

namespace {

// Stands in for a skill object a strike casts.
class test_boss_cast : public Instance {
    ZEMBO_KIND(test_boss_cast, Instance)
};

class VsBoss : public SkillRoomTest {
protected:
    void SetUp() override {
        SkillRoomTest::SetUp();
        saved_casts_ = artifact_cast_kinds();
    }
    void TearDown() override {
        artifact_cast_kinds() = saved_casts_;
        SkillRoomTest::TearDown();
    }
    // The hero standing and a stunned boss touching him on his right (dx > 0) or left.
    test_dungeon_boss* stunned_boss(obj_stickman** hero, double dx = 40) {
        obj_stickman* h = enter_skills("DUNGEON");
        settle();
        h->lucky = 0;
        h->player_health = 1e9;
        auto* b = room().create<test_dungeon_boss>(dx > 0 ? h->x + dx - 40 : h->x + dx - 120, h->y - 90);
        b->damage_bolean = 1;
        b->collision_bolean = 0;  // its own plain hit is spent, so only the hero's strike counts
        *hero = h;
        return b;
    }
    bool shows_default_strike(const obj_stickman& h) {
        return h.sprite_is(h.faces_right() ? art::kDefaultAttack : art::kDefaultAttackMirror);
    }
    std::array<KindRef, 4> saved_casts_;
};

TEST_F(VsBoss, NoStrikeOnABossThatIsNotStunned) {
    obj_stickman* h = nullptr;
    test_dungeon_boss* b = stunned_boss(&h);
    b->damage_bolean = 0;
    b->collision_bolean = 0;  // and its throw spent
    frames(1);
    EXPECT_EQ(b->enemy_health, 10000);
    EXPECT_EQ(global.combo, 0);
    EXPECT_EQ(h->attack_bolean, 1);
}

TEST_F(VsBoss, AStunnedBossIsStruckFromEitherSide) {
    for (double dx : {40.0, -40.0}) {
        fresh();
        obj_stickman* h = nullptr;
        test_dungeon_boss* b = stunned_boss(&h, dx);
        h->stickman_direction = 1;  // facing right, the boss behind him for dx < 0
        frames(1);
        EXPECT_EQ(b->enemy_health, 10000 - 30) << dx;
        EXPECT_EQ(global.combo, 1);
        EXPECT_EQ(h->ui_combo->uiTextValue, "1 COMBO");
        EXPECT_EQ(h->attack_bolean, 0);
        EXPECT_EQ(h->get_alarm(obj_stickman::kAttackAlarm), 20);
        EXPECT_TRUE(shows_default_strike(*h));
        EXPECT_EQ(h->image_index, 0.2);  // from its first frame, one animation step on
        EXPECT_EQ(h->screen_effect, 1);
        EXPECT_EQ(b->damage_bolean, 1);  // the stun is not spent
        EXPECT_EQ(b->vspeed, 0);
        EXPECT_TRUE(label_shown("-30"));
    }
}

TEST_F(VsBoss, EachStrikeBouncesHimBackAndLocksItForTwentyFrames) {
    for (bool right : {true, false}) {
        fresh();
        obj_stickman* h = nullptr;
        test_dungeon_boss* b = stunned_boss(&h, right ? 40 : -40);
        h->stickman_direction = right ? 1 : 0;
        frames(1);
        // -25 or +25, then this frame's friction... the motion ran before the touch.
        EXPECT_EQ(h->hspeed, right ? -25 : 25);
        // Put back against the boss: no strike until the lock is over.
        for (int i = 0; i < 19; ++i) {
            h->x = h->xstart;
            h->hspeed = 0;
            frames(1);
        }
        EXPECT_EQ(b->enemy_health, 10000 - 30);
        h->x = h->xstart;
        h->hspeed = 0;
        frames(1);
        EXPECT_EQ(b->enemy_health, 10000 - 60);
    }
}

TEST_F(VsBoss, TheLabelsOfALuckyHitStandByHisFacing) {
    for (bool right : {true, false}) {
        fresh();
        obj_stickman* h = nullptr;
        test_dungeon_boss* b = stunned_boss(&h, right ? 40 : -40);
        h->stickman_direction = right ? 1 : 0;
        h->lucky = 101;
        const double hy = h->y;
        frames(1);
        EXPECT_DOUBLE_EQ(b->enemy_health, 10000 - 30 * 2.2);
        const obj_ui_label* lucky = nullptr;
        const obj_ui_label* amount = nullptr;
        room().each<obj_ui_label>([&](const obj_ui_label& l) {
            if (l.uiTextValue == "LUCKY") lucky = &l;
            if (l.uiTextValue == "-66") amount = &l;
        });
        ASSERT_NE(lucky, nullptr);
        ASSERT_NE(amount, nullptr);
        EXPECT_NEAR(lucky->ystart, right ? hy - 70 : hy - 10, 1e-9);
        EXPECT_EQ(amount->uiFont, 9);
        EXPECT_EQ(amount->hspeed, right ? 3 : -3);
        EXPECT_NEAR(amount->ystart, b->y - 10, 1e-9);
    }
}

TEST_F(VsBoss, ADoubleHitAndItsLabels) {
    obj_stickman* h = nullptr;
    test_dungeon_boss* b = stunned_boss(&h);
    h->item05_attack = 101;
    frames(1);
    EXPECT_EQ(b->enemy_health, 10000 - 60);
    EXPECT_TRUE(label_shown("DOUBBLE!"));
    const obj_ui_label* amount = nullptr;
    room().each<obj_ui_label>([&](const obj_ui_label& l) {
        if (l.uiTextValue == "-60") amount = &l;
    });
    ASSERT_NE(amount, nullptr);
    EXPECT_NEAR(amount->ystart, b->y - 200, 1e-9);
    EXPECT_EQ(amount->hspeed, 0);
    EXPECT_EQ(amount->vspeed, -3);
}

TEST_F(VsBoss, OnlyTheFireballAndStormCastsFireAndTheirNamesAreKorean) {
    artifact_cast_kinds()[0] = kind_ref<test_boss_cast>();
    artifact_cast_kinds()[1] = kind_ref<test_boss_cast>();
    struct Case {
        double obj_stickman::*chance;
        bool casts;
        const char* label;
    };
    const Case cases[] = {
        {&obj_stickman::item02_skill, true, "파이어볼"},
        {&obj_stickman::item05_skill, true, "썬더스톰"},
        {&obj_stickman::item06_skill, false, ""},
        {&obj_stickman::item07_skill, false, ""},
    };
    for (const Case& c : cases) {
        fresh();
        global.language = "en";
        obj_stickman* h = nullptr;
        test_dungeon_boss* b = stunned_boss(&h);
        h->*c.chance = 101;
        frames(1);
        EXPECT_EQ(room().exists<test_boss_cast>(), c.casts) << c.label;
        EXPECT_EQ(b->enemy_health, c.casts ? 10000 : 10000 - 30) << c.label;  // a cast deals no melee
        if (c.casts) {
            EXPECT_TRUE(label_shown(c.label));
        }
        EXPECT_EQ(global.combo, 1);
    }
}

TEST_F(VsBoss, DuringAWindUpTheTouchOnlyLocksTheStrike) {
    obj_stickman* h = nullptr;
    test_dungeon_boss* b = stunned_boss(&h);
    h->skill_bolean = 1;
    frames(1);
    EXPECT_EQ(b->enemy_health, 10000);
    EXPECT_EQ(global.combo, 0);
    EXPECT_EQ(h->attack_bolean, 0);
    EXPECT_EQ(h->get_alarm(obj_stickman::kAttackAlarm), 20);
}

TEST_F(VsBoss, StrikesOnABossReachAComboMilestone) {
    obj_stickman* h = nullptr;
    test_dungeon_boss* b = stunned_boss(&h);
    (void)b;
    global.combo = 9;
    frames(1);
    EXPECT_EQ(global.combo, 10);
    EXPECT_TRUE(label_shown("SINGLE X 10 COMBO! #Increase damage +10%"));
    EXPECT_EQ(h->player_damage, 33);
}

// ---------------------------------------------------------------- the boss's own rules

TEST_F(VsBoss, AStunnedBossAlsoTakesItsPlainHitOncePerTwentyFiveFrames) {
    obj_stickman* h = nullptr;
    test_dungeon_boss* b = stunned_boss(&h);
    b->collision_bolean = 1;
    h->skill_bolean = 1;  // whether or not he winds up
    frames(1);
    EXPECT_EQ(b->enemy_health, 10000 - 30);  // the plain hit only: the wind-up holds his strike
    EXPECT_EQ(b->collision_bolean, 0);
    EXPECT_TRUE(b->sprite_is("spr_hero_test_boss_hit"));  // turned toward him
    EXPECT_EQ(b->get_alarm(obj_dungeon_boss_parent::kTouchRearmAlarm), 25);
    h->x = 100;  // out of its reach while its gate comes back
    frames(25);
    EXPECT_EQ(b->collision_bolean, 1);
    EXPECT_EQ(h->attack_bolean, 1);
}

TEST_F(VsBoss, ABossThatIsNotStunnedThrowsTheHero) {
    struct Case {
        double boss_direction, dash, hspeed;
        const char* dizzy;
    };
    const Case cases[] = {
        {0, 0, 25, art::kDizyMirror},
        {0, 1, -25, art::kDizyMirror},
        {1, 0, -25, art::kDizy},
        {1, 1, 25, art::kDizy},
    };
    for (const Case& c : cases) {
        fresh();
        obj_stickman* h = nullptr;
        test_dungeon_boss* b = stunned_boss(&h);
        b->damage_bolean = 0;
        b->collision_bolean = 1;
        b->boss_direction = c.boss_direction;
        b->dash = c.dash;
        const double health = h->player_health;
        frames(1);
        EXPECT_EQ(h->player_health, health - 40);
        EXPECT_EQ(h->attack_bolean, 0);
        EXPECT_EQ(h->vspeed, -28);
        EXPECT_EQ(h->gravity, 1);
        EXPECT_EQ(h->hspeed, c.hspeed) << c.boss_direction << c.dash;
        EXPECT_TRUE(h->sprite_is(c.dizzy));
        EXPECT_TRUE(label_shown("-40"));
        EXPECT_EQ(b->collision_bolean, 0);
        EXPECT_EQ(b->get_alarm(obj_dungeon_boss_parent::kTouchRearmAlarm), 50);
        EXPECT_EQ(b->enemy_health, 10000);
    }
}

TEST_F(VsBoss, NoThrowWhileTheHeroWindsUp) {
    obj_stickman* h = nullptr;
    test_dungeon_boss* b = stunned_boss(&h);
    b->damage_bolean = 0;
    b->collision_bolean = 1;
    h->skill_bolean = 1;
    const double health = h->player_health;
    frames(1);
    EXPECT_EQ(h->player_health, health);
    EXPECT_EQ(b->collision_bolean, 1);
}

TEST_F(VsBoss, AProjectileHurtsTheBossOncePerSeventyFramesAndNeverDuringADash) {
    obj_stickman* h = nullptr;
    test_dungeon_boss* b = stunned_boss(&h);
    b->damage_bolean = 0;
    b->x = 1000;  // away from the hero
    auto* p = room().create<obj_stickman_skill05>(980, kStandY);  // stays on it
    const double damage = p->bullet_damage;
    frames(1);
    EXPECT_DOUBLE_EQ(b->enemy_health, 10000 - damage);
    EXPECT_EQ(b->skill_damage, 0);
    EXPECT_EQ(b->screen_effect, 1);
    frames(50);
    EXPECT_DOUBLE_EQ(b->enemy_health, 10000 - damage);  // still within the 70 frames
    p->destroy();
    frames(20);
    EXPECT_EQ(b->skill_damage, 1);
    b->dash = 1;
    room().create<obj_stickman_skill05>(980, kStandY);
    frames(2);
    EXPECT_DOUBLE_EQ(b->enemy_health, 10000 - damage);
}

}  // namespace
