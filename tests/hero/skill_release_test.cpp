// SKILL_CONTROL's release: when it comes, what each skill creates and where, the ring
// and the name, the frame rate and the hero's pose after it, and the wind-ups that end
// after a failure or without the hero.
#include <gtest/gtest.h>

#include <string>

#include "engine/particles.h"
#include "engine/runtime.h"
#include "hero/particle_bursts.h"
#include "hero/stickman_art.h"
#include "skill_fixture.h"

using namespace zembo;
using namespace zembo::hero_test;

namespace {

class SkillRelease : public SkillRoomTest {
protected:
    // The hero standing, skill k learned, its button touched.
    obj_stickman* wind_up(int k, bool facing_right = true) {
        learn(k, 1);
        obj_stickman* h = enter_skills();
        settle();
        h->stickman_direction = facing_right ? 1 : 0;
        touch(k);
        return h;
    }
    template <typename T>
    std::vector<T*> all() {
        std::vector<T*> out;
        room().each<T>([&](T& t) { out.push_back(&t); });
        return out;
    }
};

TEST_F(SkillRelease, FortyFiveFramesASecondDuringTheWindUpThenSixty) {
    obj_stickman* h = wind_up(0);
    // touch() ran the start frame and one more; the alarm fires 50 frames after the start.
    frames(48);
    EXPECT_EQ(room().speed, 45);
    EXPECT_EQ(h->skill_bolean, 1);
    EXPECT_FALSE(room().exists<obj_stickman_skill01>());
    frames(1);
    EXPECT_EQ(room().speed, 60);
    EXPECT_TRUE(room().exists<obj_stickman_skill01>());
    EXPECT_EQ(h->skill_bolean, 0);
    EXPECT_TRUE(h->sprite_is(art::kIdle));
    EXPECT_EQ(h->image_speed, 0.2);
    EXPECT_TRUE(label_shown("Fireball"));
    EXPECT_EQ(control().skill_choose, 1);  // kept after the release
    // The tint stays until the fireball ends.
    EXPECT_EQ(tint(), kDim);
    // No more wind-up bursts.
    const int bursts = room().count<obj_stickman_skill_motion>();
    frames(20);
    EXPECT_EQ(room().count<obj_stickman_skill_motion>(), bursts);
}

TEST_F(SkillRelease, TheBlastWindsUpSixtyFramesAndStartsAheadAtTheRelease) {
    obj_stickman* h = wind_up(4, true);
    frames(58);
    EXPECT_EQ(room().speed, 45);
    h->stickman_direction = 0;  // he turned during the wind-up
    frames(1);
    EXPECT_EQ(room().speed, 60);
    obj_stickman_skill05* b = room().first<obj_stickman_skill05>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, h->x - 40);
    EXPECT_TRUE(b->sprite_is(skill_art::kBlastMirror));
    EXPECT_TRUE(h->sprite_is(art::kIdleMirror));
}

TEST_F(SkillRelease, TheReleaseRestoresSixtyWhateverTheRateWas) {
    obj_stickman* h = wind_up(2);
    room().speed = 30;
    until_released();
    EXPECT_EQ(room().speed, 60);
    EXPECT_EQ(h->skill_bolean, 0);
}

TEST_F(SkillRelease, WhereEachSkillStartsAndTheNameItShows) {
    struct Case {
        int k;
        const char* en;
        const char* ko;
    };
    const Case cases[] = {
        {0, "Fireball", "파이어볼"},        {1, "Thunder Storm", "썬더스톰"}, {2, "Big fist", "젬보의 무쇠주먹"},
        {3, "Excalibur", "엑스칼리버"},     {4, "Energy Blast", "에너지 블라스트"},
        {5, "Mjolnir summons", "묠니르 소환"}, {6, "Magic Sword", "이기 어검술"},
    };
    for (const char* lang : {"en", "ko"}) {
        for (const Case& c : cases) {
            fresh();
            global.language = lang;
            obj_stickman* h = wind_up(c.k);
            const double hx = h->x, hy = h->y;
            until_released();
            const Instance* made = nullptr;
            for (const auto& p : room().all())
                if (p->alive() && std::string(p->kind_name()) == "obj_stickman_skill0" + std::to_string(c.k + 1))
                    made = p.get();
            ASSERT_NE(made, nullptr) << c.k;
            double ex = hx, ey = hy;
            switch (c.k) {
                case 1: ey = hy - 50; break;
                case 2: ey = hy - 80; break;
                case 3: ex = 640, ey = 20; break;
                case 4: ex = hx + 40; break;
                case 5: ex = control().x, ey = control().y; break;  // it then moves itself
                case 6: ex = 0; break;
                default: break;
            }
            EXPECT_EQ(made->xstart, ex) << c.k;
            EXPECT_EQ(made->ystart, ey) << c.k;
            EXPECT_TRUE(label_shown(std::string(lang) == "ko" ? c.ko : c.en)) << c.k << lang;
        }
    }
}

TEST_F(SkillRelease, TwoFireballsFromArtifactTwoAtFifteen) {
    for (double level : {14.0, 15.0}) {
        fresh();
        global.item02 = level;
        TOTAL_ITEM();
        wind_up(0, false);
        until_released();
        const auto balls = all<obj_stickman_skill01>();
        if (level < 15) {
            ASSERT_EQ(balls.size(), 1u);
            EXPECT_LT(balls[0]->hspeed, 0);  // his facing
        } else {
            ASSERT_EQ(balls.size(), 2u);
            EXPECT_GT(balls[0]->hspeed, 0);  // one each way, whatever his facing
            EXPECT_LT(balls[1]->hspeed, 0);
        }
    }
}

TEST_F(SkillRelease, TwoStormsFromArtifactFiveAtFifteen) {
    global.item05 = 15;
    TOTAL_ITEM();
    obj_stickman* h = wind_up(1);
    const double hy = h->y;
    until_released();
    const auto storms = all<obj_stickman_skill02>();
    ASSERT_EQ(storms.size(), 2u);
    EXPECT_EQ(storms[0]->ystart, hy - 50);
    EXPECT_EQ(storms[0]->hspeed, 5);
    EXPECT_EQ(storms[1]->hspeed, -5);
}

TEST_F(SkillRelease, ARingForEachRelease) {
    obj_stickman* h = wind_up(3);
    (void)h;
    const int before = runtime().particles().effects().above().count();
    until_released();
    EXPECT_GT(runtime().particles().effects().above().count(), before);
    EXPECT_EQ(kReleaseRings[3].colour, 65535u);
    EXPECT_EQ(kReleaseRings[5].at_control, true);
}

// A hero who dies during the wind-up keeps his death pose; nothing is released, but the
// game comes back to 60 and the tint is lifted (no skill object would lift it).
TEST_F(SkillRelease, AHeroWhoDiesDuringTheWindUpStaysDown) {
    obj_stickman* h = wind_up(0);
    h->player_health = 0;
    frames(2);
    ASSERT_EQ(global.game_failed, 1);
    ASSERT_TRUE(h->alive());
    h->image_speed = 0;  // keep him on his last pose until the release
    until_released();
    EXPECT_EQ(room().speed, 60);
    EXPECT_EQ(tint(), kPlain);
    EXPECT_TRUE(h->sprite_is(art::kDie));
    EXPECT_EQ(h->skill_bolean, 0);
    EXPECT_FALSE(room().exists<obj_stickman_skill01>());
    EXPECT_FALSE(label_shown("Fireball"));
}

TEST_F(SkillRelease, AWindUpWithoutTheHeroStillEnds) {
    obj_stickman* h = wind_up(3);
    h->destroy();
    until_released();
    EXPECT_EQ(room().speed, 60);
    EXPECT_EQ(tint(), kPlain);
    EXPECT_FALSE(room().exists<obj_stickman_skill04>());
}

TEST_F(SkillRelease, SkillControlAndTheBlockGoAtRoomEnd) {
    enter_skills();
    room().create<skill_block>(0, 0);
    room().first<SKILL_CONTROL>()->room_end();
    room().first<skill_block>()->room_end();
    frames(1);
    EXPECT_FALSE(room().exists<SKILL_CONTROL>());
    EXPECT_FALSE(room().exists<skill_block>());
}

}  // namespace
