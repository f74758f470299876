// The posed sprites every ground monster, flier and stage boss registers: the four
// sprites of each kind, and what the shared drawing leaves behind on the canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "stage/bosses.h"
#include "ui/recording_canvas.h"
#include "world/monster_art.h"

namespace zembo {
namespace {

// Counts the transform stack and the yellow triangles (the impact stars).
class PoseCanvas : public RecordingCanvas {
public:
    int depth = 0, deepest = 0, mirrors = 0, yellow_triangles = 0;
    bool flashed = false;

    void push_transform(double, double, double xscale, double, double) override {
        deepest = std::max(deepest, ++depth);
        if (xscale < 0) ++mirrors;
    }
    void pop_transform() override { --depth; }
    void triangle(double, double, double, double, double, double, bool) override {
        if (colour() == colour::yellow && tint() == colour::white && depth <= 1) ++yellow_triangles;
    }
    void ellipse(double, double, double, double, bool) override {
        if (tint() != colour::white) flashed = true;
    }
};

std::vector<std::string> every_look() {
    std::vector<std::string> looks(monster_art::kGroundLooks.begin(), monster_art::kGroundLooks.end());
    looks.insert(looks.end(), monster_art::kAirLooks.begin(), monster_art::kAirLooks.end());
    for (const BossKindRow& b : kBossKinds) looks.emplace_back(b.sprite);
    return looks;
}

TEST(MonsterLooks, EveryKindHasItsFourSpritesAtOneSizeAndCycle) {
    for (const std::string& base : every_look()) {
        const Sprite* idle = sprite_find(base);
        ASSERT_NE(idle, nullptr) << base;
        for (const char* suffix : {"_mirror", "_hit", "_hit_mirror"}) {
            const Sprite* s = sprite_find(base + suffix);
            ASSERT_NE(s, nullptr) << base << suffix;
            EXPECT_EQ(s->width, idle->width) << base << suffix;
            EXPECT_EQ(s->height, idle->height) << base << suffix;
            EXPECT_EQ(s->frames, monster_art::kPoseFrames) << base << suffix;
        }
    }
}

// Every frame, past the cycle too, leaves the transform stack and the tint as it found
// them; mirrors flip once; a hit flashes on even frames only and puts the stars over
// the head, outside the tilt and the flash: three for monsters, four for bosses.
TEST(MonsterLooks, PosedFramesRestoreTheCanvasAndStarOnlyHits) {
    const std::size_t monsters = monster_art::kGroundLooks.size() + monster_art::kAirLooks.size();
    const std::vector<std::string> looks = every_look();
    for (std::size_t k = 0; k < looks.size(); ++k) {
        const int stars = k < monsters ? 3 : 4;
        for (const char* suffix : {"", "_mirror", "_hit", "_hit_mirror"}) {
            const std::string name = looks[k] + suffix;
            const Sprite* s = sprite_find(name);
            ASSERT_NE(s, nullptr) << name;
            const bool hit = name.find("_hit") != std::string::npos;
            const bool mirror = name.find("_mirror") != std::string::npos;
            for (int f = 0; f <= monster_art::kPoseFrames; ++f) {
                PoseCanvas c;
                s->draw(c, f, s->width, s->height);
                EXPECT_EQ(c.depth, 0) << name << " frame " << f;
                EXPECT_EQ(c.tint(), colour::white) << name << " frame " << f;
                EXPECT_EQ(c.mirrors, mirror ? 1 : 0) << name << " frame " << f;
                EXPECT_EQ(c.deepest, (mirror ? 1 : 0) + (hit ? 2 : 0)) << name << " frame " << f;
                EXPECT_EQ(c.flashed, hit && f % 2 == 0) << name << " frame " << f;
                EXPECT_EQ(c.yellow_triangles, hit ? 2 * stars : 0) << name << " frame " << f;
            }
        }
    }
}

TEST(MonsterLooks, PoseCycleWrapsEveryFourFrames) {
    constexpr monster_art::PoseCycle cycle{{{0, 1, 2, 3}}, {{10, 11, 12, 13}}, {{-1, -2, -3, -4}}};
    for (const int f : {0, 3, 4, 7, 9}) {
        const monster_art::Pose p = monster_art::pose_at(cycle, f, f == 9);
        EXPECT_EQ(p.bob, f % 4) << f;
        EXPECT_EQ(p.squash, 10 + f % 4) << f;
        EXPECT_EQ(p.flap, -1 - f % 4) << f;
        EXPECT_EQ(p.frame, f);
        EXPECT_EQ(p.hit, f == 9);
    }
}

}  // namespace
}  // namespace zembo
