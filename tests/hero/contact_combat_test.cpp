/*
 * Puts a hero and a monster of 1000 health into a small room and checks what one frame of contact
 * does: damage dealt, the throw upwards, combo, labels, artifact casts, healing and combo
 * milestones. Tests get the pair from ready(), adjust their fields or the global record, then step
 * frames and read the results. A contact meets two gates, the hero's attack_bolean and the
 * monster's collision_bolean. A second strike therefore takes one frame to reopen the hero's gate,
 * a call to rearm() for the monster, and another frame for the strike itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/global.h"
#include "core/neighbours.h"
#include "hero/contact_combat.h"
#include "hero/obj_stickman.h"
#include "hero/particle_bursts.h"
#include "hero/stickman_art.h"
#include "hero_fixture.h"
#include "ui/obj_ui_label.h"

using namespace zembo;
using namespace zembo::hero_test;

namespace {

// Stands in for a skill object a strike casts.
class test_cast : public Instance {
    ZEMBO_KIND(test_cast, Instance)
};

// The table behind artifact_cast_kinds() is not part of the global record that the base fixture
// saves, so this fixture copies it before a test and puts it back afterwards. Without that, a test
// that fills or empties the table would change the casts of later tests.
class ContactCombat : public HeroRoomTest {
protected:
    void SetUp() override {
        HeroRoomTest::SetUp();
        saved_casts_ = artifact_cast_kinds();
    }
    void TearDown() override {
        artifact_cast_kinds() = saved_casts_;
        HeroRoomTest::TearDown();
    }

    // The hero standing at 640, no lucky hits unless a test asks for them, and a
    // monster touching him `dx` pixels from his x (positive: on his right).
    obj_stickman* ready(double dx, test_monster** out) {
        // The monster is created only after the landing frames, so no contact happens before the
        // test has set its fields; the first one comes with the test's own frames() call. With dx
        // 30 the 40 wide monster covers x + 10 to x + 50, which overlaps the hero's box.
        obj_stickman* h = enter();
        settle();
        h->lucky = 0;
        *out = room().create<test_monster>(h->x + dx, h->y);
        return h;
    }
    // The monster comes back to the same place, open to the next strike.
    void rearm(test_monster* m, obj_stickman* h, double dx) {
        // Only the monster's gate is opened here. The hero's gate needs a frame of its own, so
        // callers step once before this call. The speed is cleared because the last strike threw
        // the monster upwards.
        m->collision_bolean = 1;
        m->x = h->x + dx;
        m->y = h->y;
        m->vspeed = 0;
    }
    // Looks for an exact match among the labels now in the room, so one left by an earlier strike
    // counts too.
    bool label_shown(const std::string& text) {
        bool shown = false;
        room().each<obj_ui_label>([&](obj_ui_label& l) { shown = shown || l.uiTextValue == text; });
        return shown;
    }
    // A strike may show one of four sprites, and the tests do not fix which, so a match with one
    // of them is enough.
    bool shows_strike(const obj_stickman& h) {
        for (int i = 0; i < 4; ++i)
            if (h.sprite_index == h.strike_sprite(i)) return true;
        return false;
    }

    std::array<KindRef, 4> saved_casts_;
};

TEST_F(ContactCombat, AStrikeOnAMonsterHeFaces) {
    test_monster* m = nullptr;
    obj_stickman* h = ready(30, &m);
    frames(1);
    EXPECT_EQ(m->enemy_health, 1000 - 30);
    EXPECT_EQ(m->collision_bolean, 0);
    // The throw is checked as a range, from 5 to 12 pixels a frame upwards.
    EXPECT_GE(m->vspeed, -12);
    EXPECT_LE(m->vspeed, -5);
    EXPECT_EQ(global.combo, 1);
    EXPECT_EQ(h->ui_combo->uiTextValue, "1 COMBO");
    EXPECT_EQ(h->attack_bolean, 0);
    EXPECT_EQ(h->attack_image, 1);
    EXPECT_EQ(h->screen_effect, 1);
    EXPECT_TRUE(shows_strike(*h));
    EXPECT_EQ(h->image_speed, 0.2);
    EXPECT_TRUE(label_shown("-30"));
    EXPECT_EQ(room().count<obj_particle_attack>(), 1);
    // The strike is ready again on the next frame; the monster re-arms itself.
    frames(1);
    EXPECT_EQ(h->attack_bolean, 1);
    // The hero's gate is open again, yet the health stays at 970: one arming of the monster gives
    // one strike.
    EXPECT_EQ(m->enemy_health, 1000 - 30);
}

TEST_F(ContactCombat, FacingLeftHeStrikesWhatIsOnHisLeft) {
    test_monster* m = nullptr;
    obj_stickman* h = ready(-30, &m);
    h->stickman_direction = 0;
    frames(1);
    EXPECT_EQ(m->enemy_health, 970);
    EXPECT_EQ(global.combo, 1);
}

TEST_F(ContactCombat, AMonsterBehindPlaysTheHurtAnimationOnly) {
    test_monster* m = nullptr;
    obj_stickman* h = ready(-30, &m);  // facing right, the monster on his left
    // A combo of 7 would show both a reset and a count, and it is not a milestone that would raise
    // the damage.
    global.combo = 7;
    frames(1);
    EXPECT_EQ(m->enemy_health, 1000);
    // The monster's gate is spent by a touch from behind as well, while the touch itself takes no
    // health from the hero.
    EXPECT_EQ(m->collision_bolean, 0);
    EXPECT_EQ(global.combo, 7);
    EXPECT_TRUE(h->sprite_is(art::kHurt));
    EXPECT_EQ(h->attack_image, 1);
    EXPECT_EQ(h->player_health, 100);
}

// Both side tests are strict, so with dx 0 the monster is neither in front nor behind. The gates
// close before the side is looked at, and the touch is used up without effect.
TEST_F(ContactCombat, AtEqualXNeitherStrikeNorHurtYetBothGatesAreSpent) {
    test_monster* m = nullptr;
    obj_stickman* h = ready(0, &m);
    frames(1);
    EXPECT_EQ(m->enemy_health, 1000);
    EXPECT_EQ(m->collision_bolean, 0);
    EXPECT_EQ(h->attack_bolean, 0);
    EXPECT_EQ(global.combo, 0);
    EXPECT_TRUE(h->sprite_is(art::kIdle));
}

TEST_F(ContactCombat, DuringAWindUpTheTouchOnlySpendsTheGates) {
    test_monster* m = nullptr;
    obj_stickman* h = ready(30, &m);
    h->skill_bolean = 1;
    // The wind-up sprite is set by hand so that a strike or hurt animation replacing it would be
    // noticed.
    h->sprite_index = sprite_find(art::kAttack[2]);
    frames(1);
    EXPECT_EQ(m->enemy_health, 1000);
    EXPECT_EQ(m->collision_bolean, 0);
    EXPECT_EQ(global.combo, 0);
    EXPECT_EQ(h->screen_effect, 0);
    EXPECT_TRUE(h->sprite_is(art::kAttack[2]));
}

TEST_F(ContactCombat, AfterAFailureNoContactStrikesHurtsOrHeals) {
    global.item_total[6] = 8;
    test_monster* m = nullptr;
    obj_stickman* h = ready(30, &m);
    h->player_health = 50;
    global.game_failed = 1;
    frames(1);
    EXPECT_EQ(m->enemy_health, 1000);
    // The gate stays open here, unlike during a wind-up: after a failure the contact stops before
    // it spends anything.
    EXPECT_EQ(m->collision_bolean, 1);
    EXPECT_EQ(h->player_health, 50);
}

TEST_F(ContactCombat, LuckyAndDoubleHits) {
    test_monster* m = nullptr;
    obj_stickman* h = ready(30, &m);
    h->lucky = 101;  // every roll of 0..100 is below it
    frames(1);
    // A lucky hit deals 2.2 times the damage: 30 becomes 66, leaving 934. The double hit below
    // deals 2 times 30 and leaves 874.
    EXPECT_DOUBLE_EQ(m->enemy_health, 1000 - 66);
    EXPECT_TRUE(label_shown("-66"));
    EXPECT_TRUE(label_shown("LUCKY"));
    // The double hit is tried only after the lucky roll failed.
    h->lucky = 0;
    h->item05_attack = 101;
    frames(1);
    rearm(m, h, 30);
    frames(1);
    EXPECT_DOUBLE_EQ(m->enemy_health, 1000 - 66 - 60);
    EXPECT_TRUE(label_shown("DOUBBLE!"));
    EXPECT_TRUE(label_shown("-60"));
    // A double hit adds one to the combo, not two.
    EXPECT_EQ(global.combo, 2);
}

TEST_F(ContactCombat, AnArtifactCastReplacesTheMeleeDamage) {
    // Slot 0 serves the cast rolled with item02_skill and slot 3 the one rolled with item07_skill.
    artifact_cast_kinds()[0] = kind_ref<test_cast>();
    artifact_cast_kinds()[3] = kind_ref<test_cast>();
    test_monster* m = nullptr;
    obj_stickman* h = ready(30, &m);
    h->item02_skill = 100;  // every real in [0, 100) is below it
    frames(1);
    EXPECT_EQ(m->enemy_health, 1000);
    // The cast takes the place of the damage only; the monster is still thrown up and the combo
    // still counts.
    EXPECT_LE(m->vspeed, -5);
    EXPECT_EQ(global.combo, 1);
    ASSERT_EQ(room().count<test_cast>(), 1);
    EXPECT_DOUBLE_EQ(only<test_cast>()->x, h->x + 20);
    EXPECT_DOUBLE_EQ(only<test_cast>()->y, h->y);
    EXPECT_TRUE(label_shown("Fireball"));
    // Two casts never come from one strike; Excalibur falls from the room's top centre.
    frames(1);
    // The first chance goes back to 0 so that the second strike can cast only through
    // item07_skill. The first cast object has no behaviour and stays in the room, which is why the
    // count below is 2.
    h->item02_skill = 0;
    h->item07_skill = 100;
    rearm(m, h, 30);
    global.language = "ko";
    frames(1);
    ASSERT_EQ(room().count<test_cast>(), 2);
    bool at_top = false;
    room().each<test_cast>([&](test_cast& c) { at_top = at_top || (c.x == 640 && c.y == 0); });
    EXPECT_TRUE(at_top);
    EXPECT_TRUE(label_shown("엑스칼리버"));
    EXPECT_EQ(m->enemy_health, 1000);
}

TEST_F(ContactCombat, ACastWithoutItsSkillKindStillCounts) {
    // With the slots emptied there is no kind to create, but the roll still succeeds: the damage
    // is withheld, the combo counts and the label appears.
    artifact_cast_kinds() = {};
    test_monster* m = nullptr;
    obj_stickman* h = ready(30, &m);
    h->item05_skill = 100;
    frames(1);
    EXPECT_EQ(m->enemy_health, 1000);
    EXPECT_EQ(global.combo, 1);
    EXPECT_TRUE(label_shown("Storm"));
}

TEST_F(ContactCombat, RubyDragonHealsFromBehindWithoutACap) {
    global.item_total[6] = 8;  // heal share 0.1
    test_monster* m = nullptr;
    obj_stickman* h = ready(-30, &m);
    m->enemy_attack = 50;
    h->player_health = 99;
    frames(1);
    // The heal is the monster's attack times the share, 50 * 0.1 = 5, so 99 becomes 104, above the
    // full 100.
    EXPECT_DOUBLE_EQ(h->player_health, 104);
    EXPECT_TRUE(label_shown("+5"));
}

TEST_F(ContactCombat, RubyDragonNeedsTheArtifactAndMissingHealth) {
    // Full and overfull health both refuse the heal, although 99 receives the whole amount.
    // Missing health is a condition for healing, not a limit on its size.
    for (double health : {100.0, 120.0}) {
        fresh();
        global.item_total[6] = 8;
        test_monster* m = nullptr;
        obj_stickman* h = ready(-30, &m);
        h->player_health = health;
        frames(1);
        EXPECT_EQ(h->player_health, health);
        (void)m;
    }
    // Back to the default record, without the artifact: now health is missing and still nothing is
    // healed.
    fresh();
    test_monster* m = nullptr;
    obj_stickman* h = ready(-30, &m);
    h->player_health = 50;
    frames(1);
    EXPECT_EQ(h->player_health, 50);
}

// ---------------------------------------------------------------- combo milestones

struct MilestoneCase {
    const char* name;
    double carried;   // global.combo before the strike
    double item5;     // artifact 5's total level
    double damage;    // player_damage after the strike (base 30)
    const char* label;  // nullptr: no milestone
};

// The strike adds to the combo first and the milestone is looked up afterwards, so a carried 9
// announces 10, and a carried 80 becomes 81 and announces nothing. The 60, 70 and 80 steps also
// need levels of artifact 5: in the table 3, 7 and 9 open them, while 0 is too low for 60 and 5
// too low for 70.
TEST_F(ContactCombat, MilestonesRaiseTheDamageFromTheNextStrike) {
    const MilestoneCase cases[] = {
        {"10", 9, 0, 33, "SINGLE X 10 COMBO! #Increase damage +10%"},
        {"20", 19, 0, 36, "DUAL X 10 COMBO! #Increase damage +20%"},
        {"50", 49, 0, 45, "PENTA X 10 COMBO! #Increase damage +50%"},
        {"60 closed", 59, 0, 30, nullptr},
        {"60 opened", 59, 3, 48, "HEXA  X 10 COMBO! #Increase damage +60%"},
        {"70 needs two steps", 69, 5, 30, nullptr},
        {"70 opened", 69, 7, 51, "HEPTA  X 10 COMBO! #Increase damage +70%"},
        {"80", 79, 9, 54, "OCTA  X 10 COMBO! #Increase damage +80%"},
        {"past 80", 80, 10, 30, nullptr},
        {"between", 14, 0, 30, nullptr},
    };
    for (const MilestoneCase& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // Set after fresh(), which puts the record back to its defaults, and before the hero
        // enters.
        global.item_total[5] = c.item5;
        global.combo = c.carried;
        test_monster* m = nullptr;
        obj_stickman* h = ready(30, &m);
        // Clears the double hit chance, so artifact 5 affects nothing here but the milestones and
        // the second strike deals exactly player_damage.
        h->item05_attack = 0;
        frames(1);
        // The strike that reaches the milestone is dealt with the old damage.
        EXPECT_EQ(m->enemy_health, 970);
        EXPECT_EQ(global.combo, c.carried + 1);
        EXPECT_DOUBLE_EQ(h->player_damage, c.damage);
        if (c.label) {
            EXPECT_TRUE(label_shown(c.label));
        }
        // The switch is shut by an announcement and left open by a strike that reaches no
        // milestone.
        EXPECT_EQ(h->combo_switch, c.label ? 0 : 1);
        frames(1);
        rearm(m, h, 30);
        frames(1);
        // In the first case the second strike deals 33 and leaves 937.
        EXPECT_DOUBLE_EQ(m->enemy_health, 970 - c.damage);
    }
}

TEST_F(ContactCombat, MilestoneTextsInKorean) {
    global.language = "ko";
    global.combo = 39;
    test_monster* m = nullptr;
    ready(30, &m);
    frames(1);
    EXPECT_TRUE(label_shown("QUAD X 10 COMBO! #포획 확률 증가#공격력 40% 상승"));
}

TEST_F(ContactCombat, ACarriedMilestoneIsAnnouncedAtTheFirstContactEvenWithoutAStrike) {
    global.combo = 30;
    test_monster* m = nullptr;
    obj_stickman* h = ready(30, &m);
    // Entering and landing with a carried 30 raises nothing yet; the announcement waits for a
    // contact.
    EXPECT_EQ(h->player_damage, 30);
    m->collision_bolean = 0;  // the strike gate is shut
    frames(1);
    EXPECT_EQ(m->enemy_health, 1000);
    EXPECT_DOUBLE_EQ(h->player_damage, 39);
    EXPECT_TRUE(label_shown("TRIPLE X 10 COMBO! #Increase damage +30%"));
    // Announced once: the switch stays shut until the next strike.
    h->player_damage = 30;
    frames(1);
    EXPECT_EQ(h->player_damage, 30);
}

TEST_F(ContactCombat, AfterAResetReachingTenAnnouncesAgain) {
    global.combo = 9;
    test_monster* m = nullptr;
    obj_stickman* h = ready(30, &m);
    frames(1);
    EXPECT_DOUBLE_EQ(h->player_damage, 33);
    // A hit from behind resets both, as the monsters' rules do.
    global.combo = 9;
    // Damage has to return to its base along with the combo, or the 33 expected below could be
    // left over from the first announcement.
    h->player_damage = h->player_total_damage;
    room().each<obj_ui_label>([](obj_ui_label& l) {
        // Removes the old label, so the final check can only be met by a new one.
        if (l.uiTextValue.rfind("SINGLE", 0) == 0) l.destroy();
    });
    frames(1);
    rearm(m, h, 30);
    frames(1);
    EXPECT_EQ(global.combo, 10);
    EXPECT_DOUBLE_EQ(h->player_damage, 33);
    EXPECT_TRUE(label_shown("SINGLE X 10 COMBO! #Increase damage +10%"));
}

// The combo itself is the percentage: 31.5 * 1.10 = 34.65 and 100 * 1.80 = 180. A base with a
// fraction is not rounded.
TEST_F(ContactCombat, MilestoneDamageIsTheBasePlusComboPercent) {
    EXPECT_DOUBLE_EQ(milestone_damage(31.5, 10), 34.65);
    EXPECT_DOUBLE_EQ(milestone_damage(100, 80), 180);
}

}  // namespace
