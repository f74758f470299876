// The dungeon bosses as drawn: every picture of each boss, both ways, told apart from
// each other and from the stage's bosses; and a fight in the arena with the health bar,
// a shot in flight and its trail (kept as pictures when ZEMBO_DBOSS_SHOTS names a prefix).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boss_fixture.h"
#include "support/shot_test.h"
#include "world/monster_art.h"

namespace zembo::test {
namespace {

// Draws sprites in the arena of the fight tests. lay() puts pictures into the room, to be painted
// with the next frame, while grid() bypasses the room and draws one picture straight on the canvas
// for a comparison sample by sample.
class DungeonBossShot : public ShotTest<DungeonBossTest> {
protected:
    DungeonBossShot() : ShotTest("ZEMBO_DBOSS_SHOTS") {}

    // Lays a sprite frame out at (x, y), scaled.
    void lay(const std::string& name, double frame, double x, double y, double scale) {
        auto* s = room().create<shot_sprite>(x, y);
        s->set_sprite(name);
        // A missing sprite ends only this helper, not the calling test; the shot_sprite then stays
        // in the room without a picture.
        ASSERT_NE(s->sprite_index, nullptr) << name;
        s->image_index = frame;
        s->image_xscale = s->image_yscale = scale;
    }
    // The first frame drawn alone, sampled on a grid.
    std::vector<Colour> grid(const std::string& name) {
        canvas_->reset_view();
        canvas_->set_target(nullptr);
        canvas_->clear(colour::black, 1);
        const Sprite* s = sprite_find(name);
        // Drawing at the sprite's own origin puts its top left corner at 0, 0, so the sample
        // points below need no offset.
        canvas_->sprite(name, 0, s->xorigin, s->yorigin, 1, 1);
        canvas_->present();
        std::vector<Colour> g;
        // Takes 256 samples, all inside the picture and none on its edge: a width of 170 is
        // sampled at x 10, 20 and so on to 160.
        for (int i = 1; i <= 16; ++i)
            for (int j = 1; j <= 16; ++j) g.push_back(at(i * s->width / 17.0, j * s->height / 17.0));
        return g;
    }
};

std::vector<std::string> acts(const BossLooks& l) {
    std::vector<std::string> v{l.idle, l.dash, l.shot, l.hit, l.dizzy};
    // The names are compared as text, since two equal literals may have different addresses. A
    // boss that jumps in its idle picture gets five entries, the others six.
    if (std::string(l.jump) != l.idle) v.push_back(l.jump);
    return v;
}

TEST_F(DungeonBossShot, EveryPictureOfEachBossBothWays) {
    for (int n = 1; n <= 3; ++n) {
        enter(false);
        const BossLooks& l = kDungeonBosses[static_cast<std::size_t>(n - 1)].looks;
        const std::vector<std::string> names = acts(l);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Six pictures fill x 110 to 1110, each with its mirrored twin 320 below.
            const double x = 110 + static_cast<double>(i) * 200;
            lay(names[i], 1, x, 120, 0.55);
            lay(names[i] + "_mirror", 1, x, 440, 0.55);
        }
        frames(1);
        shoot(("boss" + std::to_string(n)).c_str());
        room().each<shot_sprite>([&](shot_sprite& s) {
            EXPECT_GT(painted(s.bbox(), colour::black), 30) << s.sprite_name();
        });
    }
}

TEST_F(DungeonBossShot, TheBossesLookUnlikeEachOtherAndTheStageBosses) {
    enter(false);
    std::vector<std::string> names;
    // The dungeon bosses must come first: the loop below takes a from the first three names only,
    // which pairs them with each other and with each stage boss, but never two stage bosses.
    for (const DungeonBossRow& k : kDungeonBosses) names.push_back(k.looks.idle);
    for (const char* b : monster_art::kBossLooks) names.push_back(b);
    std::vector<std::vector<Colour>> grids;
    for (const std::string& n : names) grids.push_back(grid(n));
    for (std::size_t a = 0; a < 3; ++a)
        for (std::size_t b = a + 1; b < grids.size(); ++b) {
            int differ = 0;
            // Counts the sample points whose colours differ; more than 100 of the 256 must.
            for (std::size_t i = 0; i < grids[a].size(); ++i) differ += grids[a][i] != grids[b][i];
            EXPECT_GT(differ, 100) << names[a] << " and " << names[b] << " look alike";
        }
    // Each picture of a boss differs from its idle one.
    for (const DungeonBossRow& k : kDungeonBosses) {
        const std::vector<Colour> idle = grid(k.looks.idle);
        for (const std::string& n : acts(k.looks)) {
            if (n == k.looks.idle) continue;
            const std::vector<Colour> g = grid(n);
            int differ = 0;
            for (std::size_t i = 0; i < g.size(); ++i) differ += g[i] != idle[i];
            // The bar is lower than between bosses because these pictures show the same figure in
            // another pose.
            EXPECT_GT(differ, 20) << n;
        }
    }
}

TEST_F(DungeonBossShot, BulletsAndTheWave) {
    enter(false);
    const std::vector<std::string> bullets{kDungeonBosses[0].looks.bullet, std::string(kDungeonBosses[0].looks.bullet) + "_mirror",
                                           kDungeonBosses[1].looks.bullet, kDungeonBosses[1].looks.bullet2,
                                           std::string(kDungeonBosses[1].looks.bullet2) + "_mirror",
                                           kDungeonBosses[2].looks.bullet};
    for (std::size_t i = 0; i < bullets.size(); ++i) lay(bullets[i], 0, 120 + static_cast<double>(i) * 200, 300, 1);
    frames(1);
    shoot("bullets");
    room().each<shot_sprite>([&](shot_sprite& s) {
        EXPECT_GT(painted(s.bbox(), colour::black), 25) << s.sprite_name();
    });
}

TEST_F(DungeonBossShot, AFightWithTheHealthBarAShotAndItsTrail) {
    for (int n = 1; n <= 3; ++n) {
        enter(true, 90 + static_cast<std::uint64_t>(n));
        hero_away();
        dungeon_boss& b = make_boss(n, 1280, n == 1 ? 370 : 395);
        finish_entry(b);
        b.enemy_health = b.enemy_health_total * 0.6;
        // Until its first shot is in flight.
        for (int i = 0; i < 1200 && room().count<bullet_dungeon_boss01>() == 0; ++i) frames(1);
        // The hero goes to the side of the room away from the boss, and the 14 frames give the
        // shot time to fly and leave its trail.
        hero_at(b.x < 640 ? 1050 : 230);
        frames(14);
        shoot(("fight" + std::to_string(n)).c_str());
        const Box box = b.bbox();
        EXPECT_GT(painted(box, colour::black), 30);
        // The bar: orange toward its left end, dark past 60 %.
        const DungeonBossRow& k = b.row();
        const double half = k.bar_sprite_wide ? b.sprite_width_center : dungeon_boss::kBarWidth / 2;
        const double bar_y = b.y - (k.bar_top + k.bar_bottom) / 2;
        // The bar runs from -half to +half around the boss. At 60 % health the filled part ends at
        // +0.2 half, so the sample at -0.8 is filled and the one at +0.8 is not.
        const Colour full = at(b.x - half * 0.8, bar_y);
        EXPECT_GT(colour_red(full), 200);
        EXPECT_NE(at(b.x + half * 0.8, bar_y), full);
    }
}

}  // namespace
}  // namespace zembo::test
