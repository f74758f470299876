// The skills drawn on the software canvas, as a shot of the window would show them:
// every skill object, icon, the pet and its shot paints; a STAGE run with skills in
// flight shows them over the world; and each skill, released from its button, shows
// 25 frames after its release. Set ZEMBO_SKILL_SHOT=/path/prefix to keep the pictures
// (prefix-sprites.png, prefix-stage.png, prefix-windup.png, prefix-release-1.png ...).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/skill_table.h"
#include "hero/obj_pet01.h"
#include "hero/particle_bursts.h"
#include "hero/skill_buttons.h"
#include "hero/skill_effects.h"
#include "stage/bosses.h"
#include "stage/controller_fixture.h"
#include "support/shot_test.h"

namespace zembo::test {
namespace {

// Builds on StageTest, so a test can step a real run, save its picture and then check pixels of
// that same frame by the boxes of the instances.
class SkillShot : public ShotTest<StageTest> {
protected:
    SkillShot() : ShotTest("ZEMBO_SKILL_SHOT") {}
};

TEST_F(SkillShot, EverySkillSpritePaints) {
    start("TEST_BLANK_ROOM");
    room().background_colour = make_colour_rgb(40, 44, 60);
    const char* names[] = {skill_art::kFireball, skill_art::kStorm,     skill_art::kFist,
                           skill_art::kFistMirror, skill_art::kExcalibur, skill_art::kMjolnir,
                           skill_art::kMagicSword, "spr_pet01",           "spr_pet01_mirror",
                           "spr_bullet_dungeon_boss01", "spr_bullet_dungeon_boss01_mirror"};
    std::vector<shot_sprite*> shown;
    double x = 20, y = 20, row = 0;
    for (const char* n : names) {
        // Created at the origin because the size and origin that decide its place are known only
        // once the sprite is set.
        auto* s = room().create<shot_sprite>(0, 0);
        s->set_sprite(n);
        // Wraps before placing: a sprite that would end past 1260 opens a new row, 20 below the
        // tallest of the row just closed. Without this, wide art would run off the picture and its
        // box would hold nothing to count.
        if (x + s->sprite_width() > 1260) {
            x = 20;
            y += row + 20;
            row = 0;
        }
        const Sprite* sp = s->sprite_index;
        // Adding the sprite's origin puts its top-left corner at (x, y), wherever the art is
        // anchored, so neighbours keep their gap of 20.
        s->x = x + sp->xorigin;
        s->y = y + sp->yorigin;
        x += s->sprite_width() + 20;
        row = std::max(row, s->sprite_height());
        shown.push_back(s);
    }
    // The blast at its gathering and its wave, and the icons in their three looks.
    for (double frame : {4.0, 12.0}) {
        auto* s = room().create<shot_sprite>(0, 0);
        s->set_sprite(skill_art::kBlast);
        s->image_index = frame;
        s->x = 20;
        s->y = frame < 11 ? 470 : 560;
        shown.push_back(s);
    }
    for (int k = 0; k < 7; ++k) {
        const char* looks[] = {skill_icon_name(k), skill_icon_disable_name(k), skill_icon_cooltime_name(k)};
        for (int l = 0; l < 3; ++l) {
            auto* s = room().create<shot_sprite>(0, 0);
            s->set_sprite(looks[l]);
            // One column for each skill and one row for each look, 70 apart: skill 6 in its third
            // look stands at x = 560 + 420 + 29 = 1009, y = 450 + 140 + 52 = 642.
            s->x = 560 + k * 70 + 29;
            s->y = 450 + l * 70 + 52;
            shown.push_back(s);
        }
    }
    rt().frame();
    shoot("sprites");
    // The colour must stay the same as the room's background set at the start, since a sprite
    // counts as painted by its difference from it.
    for (shot_sprite* s : shown)
        EXPECT_GT(painted(s->bbox(), make_colour_rgb(40, 44, 60)), 10) << s->sprite_name();
}

TEST_F(SkillShot, AStageRunWithSkillsInFlight) {
    global.stage_number = 3;
    global.control = 0;
    global.skill_storm = 3;
    global.skill_sword = 2;
    // Starts the blast in its cooldown; the single tick below takes 42 to 41, which the button's
    // caption must show at the end.
    global.skill_blast_cooltime = 42;
    global.skill_blast = 1;
    global.pet_attack_damage = 20;
    global.pet_attack_speed = 60;
    global.pet_image[0] = 14;
    global.pet_image[1] = 15;
    TOTAL_SKILL();
    start();
    hold_spawns();
    sturdy_hero();
    frames(3);
    obj_stickman& h = hero();
    place_ground(1, 930, 455);
    place_ground(2, 300, 455);
    // The speed is set after create, so it replaces whatever the object chose for itself there.
    room().create<obj_stickman_skill01>(h.x, h.y)->hspeed = 3;
    room().create<obj_stickman_skill02>(h.x - 200, h.y - 50)->hspeed = -5;
    room().create<obj_stickman_skill04>(room().width / 2.0, 20);
    room().create<obj_stickman_skill07>(0, h.y - 140);
    room().create<obj_stickman_skill06>(0, 0);
    skill_cooldown_tick();
    frames(14);
    shoot("stage");
    // A point near the right edge serves as the bare background that each box is compared with, so
    // nothing may be drawn over it.
    const Colour sky = at(1270, 300);
    int shown = 0;
    room().each<obj_bullet_parent>([&](obj_bullet_parent& b) {
        EXPECT_GT(painted(b.bbox(), sky), 5) << b.kind_name();
        ++shown;
    });
    // Keeps the loop above from passing on an empty room.
    EXPECT_GE(shown, 3);
    const skill_button* blast = room().first<obj_blast_button>();
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->caption()->point, "41");
}

TEST_F(SkillShot, EachSkillReleasedFromItsButton) {
    for (int k = 0; k < 7; ++k) {
        // Each turn starts from defaults, so the level learned for the previous skill does not
        // carry into this one. The levels are set after this and before TOTAL_SKILL, which must
        // see them.
        global_set_defaults("en");
        global.skill_fireball = 1;
        global.review = 0;
        global.stage_number = 3;
        global.*(kSkills[static_cast<std::size_t>(k)].level) = 3;
        global.pet_attack_damage = 20;
        global.pet_attack_speed = 60;
        global.pet_image[0] = 14;
        global.pet_image[1] = 15;
        TOTAL_SKILL();
        start();
        hold_spawns();
        sturdy_hero();
        frames(3);
        const skill_button* b = nullptr;
        room().each<skill_button>([&](const skill_button& sb) {
            if (sb.skill() == k) b = &sb;
        });
        ASSERT_NE(b, nullptr);
        // The touch lands 20 above the button's y, and the position is copied so that press and
        // release share one point.
        const double bx = b->x, by = b->y - 20;
        rt().input().press(0, bx, by);
        frames(1);
        rt().input().release(0, bx, by);
        frames(20);
        // 21 frames after the press the wind-up must still be running, which the lowered frame
        // rate shows.
        ASSERT_EQ(room().speed, 45) << k;
        if (k == 1) {
            shoot("windup");
            EXPECT_EQ(room().backgrounds[0].blend, 4210752u);
        }
        // Takes off the 21 frames already run and adds 25 past the release: a wind-up of 50 frames
        // gives 54 more, 75 since the press.
        frames(kSkills[static_cast<std::size_t>(k)].windup_frames - 21 + 25);
        ASSERT_EQ(room().speed, 60) << k;
        const std::string name = "release-" + std::to_string(k + 1);
        shoot(name.c_str());
        const Instance* made = nullptr;
        // The type differs from turn to turn, so the released object is found by its kind name: k
        // = 0 looks for obj_stickman_skill01.
        for (const auto& p : room().all())
            if (p->alive() && std::string(p->kind_name()) == "obj_stickman_skill0" + std::to_string(k + 1))
                made = p.get();
        ASSERT_NE(made, nullptr) << k;
        EXPECT_GT(painted(made->bbox(), at(1270, 300)), 5) << k;
    }
}

// The boss phase with the storm, the fist and the magic sword in flight over their
// own trails: each projectile's art still reads through the additive flares, not a
// white blot.
TEST_F(SkillShot, TheBossPhaseWithProjectilesInFlight) {
    global.stage_number = 2;
    global.skill_storm = 3;
    global.skill_punch = 3;
    global.skill_throw = 3;
    TOTAL_SKILL();
    ASSERT_EQ(global.screen_effect_bolean, 1);
    start();
    hold_spawns();
    sturdy_hero();
    frames(30);
    // Sets the run's phase and monster count directly, so that one frame later the boss is in the
    // room without the earlier phases being played.
    control().phase_number = 5;
    control().monster_number_temp = control().clear_monster;
    frames(1);
    stage_boss* boss = room().first<stage_boss>();
    ASSERT_NE(boss, nullptr);
    // Parks the boss at a fixed place, neither attacking nor moving, so that the picture does not
    // depend on what it would have done.
    boss->x = 900;
    boss->attack_bolean = 0;
    boss->hspeed = 0;
    obj_stickman& h = hero();
    room().create<obj_stickman_skill02>(h.x, h.y - 50)->hspeed = 5;
    room().create<obj_stickman_skill03>(h.x - 60, h.y - 80)->hspeed = -3;
    room().create<obj_stickman_skill07>(0, h.y - 160);
    // The burst count checked below belongs to these 40 frames and the three projectiles above;
    // changing either changes the 16.
    frames(40);
    boss->image_speed = 0;
    shoot("boss-skills");
    ASSERT_GE(room().count<obj_particle_skill_04>(), 3);
    // One burst per trail period each, five particles a burst, all under the instances.
    EXPECT_EQ(room().count<obj_particle_skill_04>(), 16);
    room().each<obj_particle_skill_04>([&](obj_particle_skill_04& pb) {
        ASSERT_NE(pb.system(), nullptr);
        EXPECT_EQ(pb.system()->count(), 5);
        EXPECT_EQ(pb.system()->layer(), ParticleLayer::below);
    });
    // Samples a 9 by 9 grid inside each box, from a tenth to nine tenths of each side, leaving out
    // the edges.
    room().each<obj_bullet_parent>([&](obj_bullet_parent& b) {
        const Box bb = b.bbox();
        int blown = 0, seen = 0;
        for (int i = 1; i < 10; ++i)
            for (int j = 1; j < 10; ++j) {
                const Colour c = at(bb.left + (bb.right - bb.left) * i / 10, bb.top + (bb.bottom - bb.top) * j / 10);
                ++seen;
                // A point is blown out only when all three colour channels exceed 235, so a bright
                // but coloured point still counts as art.
                if ((c & 0xFF) > 235 && ((c >> 8) & 0xFF) > 235 && ((c >> 16) & 0xFF) > 235) ++blown;
            }
        // Fewer than a quarter may be blown out: of 81 points, 20 pass (80 < 81) and 21 fail (84).
        // Multiplying avoids the rounding of an integer division.
        EXPECT_LT(blown * 4, seen) << b.kind_name() << " is washed out by its trail";
    });
}

}  // namespace
}  // namespace zembo::test
