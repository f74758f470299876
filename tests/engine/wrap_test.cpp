// Wrap-around at the room's edges: what leaves one side by more than the margin comes
// back that margin before the other side; inside the margin nothing moves.
#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "support/room_fixture.h"

namespace zembo {
namespace {

TEST(MoveWrap, EachEdgeWrapsPastTheMarginOnly) {
    RoomFixture f;
    Room& r = f.start();  // 1280 x 720
    struct Case {
        double x, y;
        bool hor, vert;
        double want_x, want_y;
    };
    const Case cases[] = {
        {-1, 100, true, true, -1, 100},           // on the margin: stays
        {-1.5, 100, true, true, 1280.5, 100},     // left, past the margin
        {1281, 100, true, true, 1281, 100},       // right, on the margin
        {1282, 100, true, true, -0, 100},         // right, past it
        {640, -2, true, true, 640, 720},          // top
        {640, 722, true, true, 640, 0},           // bottom
        {-5, 730, false, true, -5, 8},            // vertical only leaves x alone
        {-5, 730, true, false, 1277, 730},        // horizontal only leaves y alone
        {-5, -5, false, false, -5, -5},
    };
    auto* i = r.create<Instance>(0, 0);
    for (const Case& c : cases) {
        i->x = c.x;
        i->y = c.y;
        i->move_wrap(c.hor, c.vert, 1);
        EXPECT_DOUBLE_EQ(i->x, c.want_x) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(i->y, c.want_y) << c.x << "," << c.y;
    }
}

TEST(MoveWrap, AWalkerLeavingRightComesBackFromTheLeft) {
    RoomFixture f;
    Room& r = f.start();
    auto* i = r.create<Instance>(1270, 300);
    i->hspeed = 4;
    double min_x = 1e9;
    for (int n = 0; n < 10; ++n) {
        f.frames(1);
        i->move_wrap(true, true, 1);
        min_x = std::min(min_x, i->x);
    }
    EXPECT_LT(min_x, 40);
    EXPECT_DOUBLE_EQ(i->y, 300);
}

}  // namespace
}  // namespace zembo
