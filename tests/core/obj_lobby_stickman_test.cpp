/*
 * Runs the lobby's effect emitter in a test room and checks when, where and of which kind it
 * creates effects. t_critical notes the frame of its creation in g_made, and the fixture registers
 * it as the effect to emit; the tests then step frames and count instances.
 */
#include "core/obj_lobby_stickman.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/global.h"
#include "core_room_fixture.h"

namespace zembo {
namespace {

using test::CoreRoomTest;
using test::ScopedRoom;

std::vector<int> g_made;  // the frame each effect was made in

struct t_critical : Instance {
    ZEMBO_KIND(t_critical, Instance)
public:
    void create() override { g_made.push_back(static_cast<int>(runtime().frame_count())); }
};
struct t_wind_up : Instance {
    ZEMBO_KIND(t_wind_up, Instance)
};

class EmitterTest : public CoreRoomTest {
protected:
    void SetUp() override {
        CoreRoomTest::SetUp();
        g_made.clear();
        // Set before an emitter is created, so that the emitter picks up the test's kind rather
        // than the game's.
        core_neighbours().particle_critical = kind_ref<t_critical>();
        start("CORE_EMIT_ROOM");
    }
    ScopedRoom room_{[] {
        RoomDef d;
        d.name = "CORE_EMIT_ROOM";
        return d;
    }()};
    ScopedRoom next_{[] {
        RoomDef d;
        d.name = "CORE_EMIT_NEXT";
        return d;
    }()};
};

TEST_F(EmitterTest, EmitsInItsFirstFrameAndThenEveryTenFrames) {
    auto* e = room().create<obj_lobby_stickman>(640, 360);
    frames(31);
    EXPECT_EQ(g_made, (std::vector<int>{0, 10, 20, 30}));  // frame_count before each frame's end
    room().each<t_critical>([](t_critical& c) {
        EXPECT_EQ(c.x, 640);
        EXPECT_EQ(c.y, 360);
    });
    EXPECT_EQ(e->image_speed, 0.2);
}

TEST_F(EmitterTest, EmitsWithParticleEffectsSwitchedOff) {
    global.screen_effect_bolean = 0;
    room().create<obj_lobby_stickman>(640, 360);
    // Frames 0 to 10 are run, which covers the emissions at 0 and 10.
    frames(11);
    EXPECT_EQ(room().count<t_critical>(), 2);
}

TEST_F(EmitterTest, ACreatorMayReplaceTheKindBeforeTheFirstFrame) {
    auto* e = room().create<obj_lobby_stickman>(100, 200);
    e->point = kind_ref<t_wind_up>();
    frames(21);
    EXPECT_EQ(room().count<t_wind_up>(), 3);
    EXPECT_EQ(room().count<t_critical>(), 0);
}

TEST_F(EmitterTest, ItsEffectsOutliveItAndItEndsWithTheRoom) {
    auto* e = room().create<obj_lobby_stickman>(100, 200);
    e->persistent = true;  // even a kept emitter removes itself when its room ends
    frames(11);
    e->destroy();
    // Thirty frames would bring three more effects if the emitter were still alive; the count
    // staying at 2 also shows that effects are not removed with it.
    frames(30);
    EXPECT_EQ(room().count<t_critical>(), 2);
    room().create<obj_lobby_stickman>(100, 200)->persistent = true;
    rt().room_goto("CORE_EMIT_NEXT");
    frames(1);
    EXPECT_EQ(room().count<obj_lobby_stickman>(), 0);
}

}  // namespace
}  // namespace zembo
