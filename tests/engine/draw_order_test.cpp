/*
 * Draws a small room through the runtime and checks the order of the calls. Instances append their
 * tags to one shared list from both the world and the GUI pass, while the canvas records each view
 * it is given. Both records grow across draws, so they are cleared before a second draw is
 * examined.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime.h"
#include "platform/headless/null_canvas.h"

using namespace zembo;

namespace {

std::vector<std::string> g_drawn;

struct d_thing : Instance {
    ZEMBO_KIND(d_thing, Instance)
public:
    std::string tag;
    void draw(Canvas&) override { g_drawn.push_back(tag); }
    void draw_gui(Canvas&) override { g_drawn.push_back("gui " + tag); }
};

struct ViewCanvas : NullCanvas {
    struct V {
        double x, y, w, h, angle;
    };
    std::vector<V> views;
    void set_view(double x, double y, double w, double h, double a) override {
        views.push_back({x, y, w, h, a});
        NullCanvas::set_view(x, y, w, h, a);
    }
};

// Registered during static initialisation, so the runtime can find the room by name once the test
// starts.
const RoomEntry room([] {
    RoomDef d;
    d.name = "T_DRAW_ROOM";
    return d;
});

}  // namespace

TEST(DrawOrder, DepthHighestFirstThenGuiAndEveryVisibleView) {
    g_drawn.clear();
    Runtime rt;
    rt.start("T_DRAW_ROOM");
    auto make = [&](const char* tag, double depth) {
        auto* t = rt.room().create<d_thing>(0, 0);
        t->tag = tag;
        t->depth = depth;
        return t;
    };
    // Creation order differs from depth order, so drawing in creation order would fail the test.
    make("middle", 0);
    make("front", -100);
    make("back", 100);
    // Its depth lies between back and middle; it must be missing from both passes.
    make("hidden", 50)->visible = false;
    ViewCanvas c;
    rt.draw(c);
    EXPECT_EQ(g_drawn, (std::vector<std::string>{"back", "middle", "front", "gui back", "gui middle", "gui front"}));
    ASSERT_EQ(c.views.size(), 1u);
    EXPECT_EQ(c.views[0].w, 1280);

    // Two views: the world is drawn through each visible one, the second tilted.
    rt.room().views_enabled = true;
    rt.room().views[0].visible = true;
    rt.room().views[1].visible = true;
    rt.room().views[1].angle = 3;
    g_drawn.clear();
    c.views.clear();
    rt.draw(c);
    ASSERT_EQ(c.views.size(), 2u);
    EXPECT_EQ(c.views[1].angle, 3);
    // World drawing repeats per view, GUI drawing does not.
    EXPECT_EQ(std::count(g_drawn.begin(), g_drawn.end(), "front"), 2);
    EXPECT_EQ(std::count(g_drawn.begin(), g_drawn.end(), "gui front"), 1);
}
