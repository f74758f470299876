// The five dungeon enemies as drawn: each kind in its idle and hit looks (the flower in
// its bite), each its own picture, and live ones wearing their health bars (kept as a
// picture when ZEMBO_ENEMY_SHOTS names a prefix).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon_enemy_fixture.h"
#include "support/shot_test.h"

namespace zembo::test {
namespace {

// Draws the enemies in two scenes and judges the finished picture by its pixels. The first scene
// sets out still sprites and stopped live enemies, then compares the looks through coarse grids of
// colour samples, so small differences in shading do not decide the result. The second lets
// enemies move for a while around the hero and counts those that can be seen. Both take the shot
// before they read a pixel, and use the colour near the top left corner as the background.
class DungeonEnemyShot : public ShotTest<DungeonEnemyTest> {
protected:
    DungeonEnemyShot() : ShotTest("ZEMBO_ENEMY_SHOTS") {}

    shot_sprite* show(const std::string& name, double x, double y, double frame) {
        auto* s = room().create<shot_sprite>(x, y);
        s->set_sprite(name);
        s->image_index = frame;
        return s;
    }
    std::vector<Colour> grid(const Box& b) {
        std::vector<Colour> g;
        // Steps 1 to 11 of twelfths keep the 121 samples off the box's edges: in a box 120 px wide
        // they lie 10, 20 and so on to 110 px from its left.
        for (int i = 1; i < 12; ++i)
            for (int j = 1; j < 12; ++j)
                g.push_back(at(b.left + (b.right - b.left) * i / 12, b.top + (b.bottom - b.top) * j / 12));
        return g;
    }
};

TEST_F(DungeonEnemyShot, EveryKindLooksItsOwnIdleHitAndBiting) {
    using namespace dungeon_enemy_art;
    hero().x = 1180;
    const std::string looks[] = {kHopper, kHopper2, kWalker, kFlyer, kFlower};
    std::vector<shot_sprite*> idle, hit;
    for (int k = 0; k < 5; ++k) {
        const double x = 80 + k * 220;
        const bool centred = k >= 3;
        idle.push_back(show(looks[k], x + (centred ? 50 : 0), centred ? 110 : 60, 1));
        const std::string second = k == 4 ? std::string(kFlowerStrike) : looks[k] + "_hit";
        hit.push_back(show(second, x + (centred ? 50 : 0), centred ? 300 : 250, 2));
    }
    show(std::string(kWalker) + "_mirror", 80, 400, 0);
    show(std::string(kFlyer) + "_hit_mirror", 350, 440, 1);
    show(std::string(kFlowerStrike) + "_mirror", 560, 460, 3);
    // Live ones on the ground, their bars over them.
    for (const KindName& k : kAllKinds) {
        // The index comes from the element's address, so the loop has to take k by reference; the
        // enemies stand at x 160, 360 and on to 960.
        auto& m = make_any(k.kind, 160 + 200 * static_cast<int>(&k - kAllKinds), 500);
        m.hspeed = 0;
        m.gravity = 0;
        m.enemy_health = m.enemy_health_total * 0.6;
        m.image_speed = 0;
    }
    global.screen_effect_bolean = 0;
    shoot("dungeon-enemies");
    const Colour back = at(2, 2);
    std::vector<std::vector<Colour>> grids;
    for (std::size_t k = 0; k < idle.size(); ++k) {
        SCOPED_TRACE(looks[k]);
        EXPECT_GT(painted(idle[k]->bbox(), back), 30);
        EXPECT_GT(painted(hit[k]->bbox(), back), 30);
        grids.push_back(grid(idle[k]->bbox()));
        int differ = 0;
        const auto h = grid(hit[k]->bbox());
        // grids.back() is this kind's idle grid, pushed just above. Sample i is the same relative
        // spot in both boxes, even if their sizes differ.
        for (std::size_t i = 0; i < h.size(); ++i) differ += h[i] != grids.back()[i];
        EXPECT_GT(differ, 15) << "the hit look differs from the idle one";
    }
    for (std::size_t a = 0; a < grids.size(); ++a)
        for (std::size_t b = a + 1; b < grids.size(); ++b) {
            int differ = 0;
            for (std::size_t i = 0; i < grids[a].size(); ++i) differ += grids[a][i] != grids[b][i];
            EXPECT_GT(differ, 40) << looks[a] << " and " << looks[b] << " look alike";
        }
}

TEST_F(DungeonEnemyShot, EnemiesInPlayAroundTheHero) {
    global.screen_effect_bolean = 0;
    hero().item07_defence = 100;  // he stands his ground for the picture
    for (const KindName& k : kAllKinds) {
        const int i = static_cast<int>(&k - kAllKinds);
        make_any(k.kind, 150 + 230 * i, k.kind == DungeonEnemy::flyer ? 150 : 400);
    }
    make_any(DungeonEnemy::flyer, 1000, 120);
    frames(90);
    shoot("dungeon-enemies-play");
    const Colour back = at(2, 2);
    int shown = 0;
    room().each<dungeon_enemy>([&](dungeon_enemy& m) {
        if (painted(m.bbox(), back) > 15) ++shown;
    });
    // Six enemies were placed, so one may be gone or hidden after the 90 frames.
    EXPECT_GE(shown, 5);
}

}  // namespace
}  // namespace zembo::test
