/*
 * Drops spikes, projectiles and explosions into the bare world room and checks what they do to the
 * hero and when they go. Each case enters the room afresh and only then sets the run's flags and
 * the hero's state, so nothing carries over between table rows. Most checks run a frame or two and
 * then read health, combo, labels and effect counts. Instances are followed by id, because a
 * removed one is freed after its frame and its pointer must not be read again.
 */
#include <gtest/gtest.h>

#include "hero/skill_effects.h"
#include "hero/particle_bursts.h"
#include "ui/obj_ui_label.h"
#include "world_fixture.h"

namespace zembo::test {
namespace {

class HazardTest : public WorldTest {
protected:
    // The newest floating label's text, or "" when there is none.
    std::string last_label() {
        // Each label with a text overwrites the one before, so the result is the newest as long as
        // each() visits in creation order. Labels without a text are passed over.
        std::string text;
        room().each<obj_ui_label>([&](const obj_ui_label& l) {
            if (const std::string* t = l.control_text()) text = *t;
        });
        return text;
    }
    // A spike placed on the hero, touching him in the next frame.
    template <typename T>
    T* spike_on_hero() {
        return room().create<T>(hero().x, hero().bbox().top + 20);
    }
};

TEST_F(HazardTest, SpikeDamageIsATenthOfTheMaximumHealth) {
    struct Row {
        double max_health;
        double loss;
        const char* label;
    };
    // The loss is a tenth of the maximum, not of the 80 he has, which would be 8. Whole amounts
    // are shown without decimals, others with two: 107 / 10 gives "-10.70".
    for (const Row row : {Row{100, 10, "-10"}, Row{107, 10.7, "-10.70"}, Row{130, 13, "-13"}}) {
        SCOPED_TRACE(row.max_health);
        enter();
        global.stickman_health_total = row.max_health;
        hero().player_health = 80;
        // Combo and damage start above their base values, so the reset by the hit can be seen.
        global.combo = 12;
        hero().player_damage = hero().player_total_damage * 1.3;
        const int s = spike_on_hero<obj_spike01>()->id();
        frames(1);
        EXPECT_FALSE(lives(s));
        EXPECT_NEAR(hero().player_health, 80 - row.loss, 1e-9);
        EXPECT_EQ(hero().player_damage, hero().player_total_damage);
        EXPECT_EQ(global.combo, 0);
        EXPECT_EQ(last_label(), row.label);
    }
    // Rounding noise from the division must not turn a whole amount into "10.00".
    EXPECT_EQ(spike_damage_text(10.000000000000002), "10");
    EXPECT_EQ(spike_damage_text(10.7), "10.70");
}

TEST_F(HazardTest, GroundSpikeHurtsEvenDuringAWindUp) {
    enter();
    hero().player_health = 100;
    // A wind-up gives no cover from a ground spike; the falling kind, tested further down, does
    // spare him.
    hero().skill_bolean = 1;
    global.combo = 5;
    spike_on_hero<obj_spike02>();
    frames(1);
    EXPECT_EQ(hero().player_health, 90);
    EXPECT_EQ(global.combo, 0);
}

TEST_F(HazardTest, GroundSpikeHitMakesAnAttackBurstWhileEffectsAreOn) {
    for (double effects : {1.0, 0.0}) {
        SCOPED_TRACE(effects);
        enter();
        global.screen_effect_bolean = effects;
        spike_on_hero<obj_spike01>();
        frames(1);
        EXPECT_EQ(room().count<obj_particle_attack>(), effects == 1 ? 1 : 0);
    }
}

TEST_F(HazardTest, FallingSpikeSparesAHeroWindingUpButStillShowsTheHit) {
    struct Row {
        double skill;
        double health_after;
        double combo_after;
    };
    // With skill_bolean at 1 he keeps his health and his combo of 7, yet the spike is still used
    // up and the "-10" label and the explosion still appear.
    for (const Row row : {Row{0, 90, 0}, Row{1, 100, 7}}) {
        SCOPED_TRACE(row.skill);
        enter();
        hero().player_health = 100;
        hero().skill_bolean = row.skill;
        global.combo = 7;
        const int s = spike_on_hero<obj_spike03>()->id();
        frames(1);
        EXPECT_FALSE(lives(s));
        EXPECT_EQ(hero().player_health, row.health_after);
        EXPECT_EQ(global.combo, row.combo_after);
        EXPECT_EQ(last_label(), "-10");
        EXPECT_EQ(room().count<obj_explo>(), 1);
    }
}

TEST_F(HazardTest, FallingSpikeFallsAndBurstsOnTheGround) {
    enter(0, 640);
    global.screen_effect_bolean = 1;
    auto* s = room().create<obj_spike03>(200, 0);
    EXPECT_EQ(s->gravity, 0.1);
    EXPECT_EQ(s->image_speed, 0.2);
    EXPECT_EQ(s->vspeed, 0);
    const int id = s->id();
    int n = 0;
    // At gravity 0.1, 60 frames from rest cover only about 183 pixels, hence the lower bound on n.
    // The cap of 400 keeps a spike that never lands from hanging the test.
    while (lives(id) && n < 400) {
        frames(1);
        ++n;
    }
    EXPECT_FALSE(lives(id));
    EXPECT_GT(n, 60) << "falls from a standing start";
    ASSERT_EQ(room().count<obj_explo2>(), 1);
    EXPECT_EQ(room().first<obj_explo2>()->x, 200);

    global.screen_effect_bolean = 0;
    // Created close to the ground, it lands within two frames. The first explosion lasts 40, so it
    // is still the one counted.
    const int quiet = room().create<obj_spike03>(300, 560)->id();
    frames(2);
    EXPECT_FALSE(lives(quiet));
    EXPECT_EQ(room().count<obj_explo2>(), 1) << "no explosion with the effects off";
}

TEST_F(HazardTest, SpikesVanishWithTheRunFlagsAndFarFromTheGround) {
    struct Row {
        const char* what;
        double failed, clear, y;
    };
    // In the flag rows the height of 550 is a normal one, so only the flag can remove the spikes;
    // in the last row both flags are off, so only the distance can.
    const Row rows[] = {
        {"failure", 1, 0, 550},
        {"clear", 0, 1, 550},
        {"far above the ground", 0, 0, -100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        enter(0, 640);
        const int a = room().create<obj_spike01>(100, row.y)->id();
        const int b = room().create<obj_spike02>(1100, row.y)->id();
        // In the flag rows the falling spike hangs at 200, clear of the ground, so that landing is
        // not what removes it.
        const int c = room().create<obj_spike03>(300, row.y == 550 ? 200 : row.y)->id();
        global.game_failed = row.failed;
        global.game_clear = row.clear;
        frames(1);
        EXPECT_FALSE(lives(a));
        EXPECT_FALSE(lives(b));
        EXPECT_FALSE(lives(c));
    }
}

TEST_F(HazardTest, SpikesRideTheGround) {
    enter(3);
    auto* s = room().create<obj_spike01>(1100, 550);
    auto* f = room().create<obj_spike03>(1000, 100);
    push_right();
    frames(2);
    // The hero pushing right scrolls the ground left, at 7 with item 0 at 3. Standing and falling
    // spikes both take that speed, and drop it again once he is idle.
    EXPECT_EQ(s->hspeed, -7);
    EXPECT_EQ(f->hspeed, -7);
    hero().sprite_index = hero().idle_image;
    frames(1);
    EXPECT_EQ(s->hspeed, 0);
}

TEST_F(HazardTest, AProjectileKnocksAGroundSpikeUpAndAway) {
    enter(0, 640);
    auto* s = room().create<obj_spike01>(100, 550);
    // A projectile laid over it: the touch knocks it up.
    auto* shot = room().create<obj_bullet_parent>(s->x, s->y);
    // The same sprite at the same place makes the two overlap for certain. The shot is destroyed
    // after one frame, so the spike is knocked only once.
    shot->sprite_index = s->sprite_index;
    frames(1);
    shot->destroy();
    EXPECT_EQ(s->vspeed, -15);
    EXPECT_GE(s->hspeed, -15);
    EXPECT_LE(s->hspeed, 15);
    frames(1);
    EXPECT_EQ(s->hspeed, 0) << "its next step puts it back on the scroll's speed";
    const int id = s->id();
    int n = 0;
    while (lives(id) && n < 200) {
        frames(1);
        ++n;
    }
    EXPECT_FALSE(lives(id)) << "removed once high enough";
    // At 15 pixels a frame, 30 frames lift it 450 at most, so it must not vanish while still well
    // on screen.
    EXPECT_GT(n, 30);
    EXPECT_EQ(hero().player_health, global.stickman_health_total);
}

TEST_F(HazardTest, ExplosionsPlayOnceAndGo) {
    enter(0, -1);
    // Both kinds run eight images at 0.2 a frame, 8 / 0.2 = 40 frames: alive after 39, gone after
    // one more.
    auto* first = room().create<obj_explo>(400, 400);
    EXPECT_EQ(first->image_speed, 0.2);
    const int a = first->id();
    const int b = room().create<obj_explo2>(600, 400)->id();
    frames(39);  // eight frames at 0.2 a frame
    EXPECT_TRUE(lives(a));
    EXPECT_TRUE(lives(b));
    frames(1);
    EXPECT_FALSE(lives(a));
    EXPECT_FALSE(lives(b));
}

TEST_F(HazardTest, BlockTimeOnlyShowsItsSprite) {
    enter(0, -1);
    auto* b = room().create<obj_block_time>(300, 300);
    EXPECT_TRUE(b->sprite_is("spr_block_time"));
    frames(5);
    EXPECT_EQ(b->x, 300);
    EXPECT_EQ(b->y, 300);
}

}  // namespace
}  // namespace zembo::test
