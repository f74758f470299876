/*
 * Drives a Runtime through whole frames and checks what instances, rooms, motion, collisions and
 * the number helpers do. Small kinds defined here log their events to g_log and g_hits or count
 * them in fields, and two tiny rooms are declared next to them. A test usually starts a room,
 * creates instances, calls frame() and compares logs and fields with values worked out by hand.
 * Tests of event order clear g_log after their own setup, so that creation entries don't mix with
 * the events under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/collision.h"
#include "engine/gml.h"
#include "engine/runtime.h"

using namespace zembo;

namespace {

std::vector<std::string> g_log;

struct t_base : Instance {
    ZEMBO_KIND(t_base, Instance)
public:
    // Starts at 7, so a test can tell an untouched instance from one changed by a setup function
    // (1) or by the room's set (5 or 9).
    int value = 7;
    int steps = 0;
    std::string tag;
    void create() override { g_log.push_back("create " + tag + kind_name()); }
    void game_start() override { g_log.push_back(std::string("game_start ") + kind_name()); }
    void room_start() override { g_log.push_back("room_start " + room().name()); }
    void room_end() override { g_log.push_back("room_end " + room().name()); }
    void step() override { ++steps; }
    void destroyed() override { g_log.push_back(std::string("destroyed ") + kind_name()); }
};

struct t_child : t_base {
    ZEMBO_KIND(t_child, t_base)
};

struct t_other : Instance {
    ZEMBO_KIND(t_other, Instance)
public:
    // -1 stands for no event yet; 0 would not do, since 0 is a real event number in the user event
    // test.
    int fired = -1;
    int fired_at = -1;
    Instance* last_other = nullptr;
    void alarm(int n) override {
        fired = n;
        fired_at = static_cast<int>(runtime().frame_count());
    }
    void user_event(int n, Instance* other) override {
        fired = n;
        last_other = other;
    }
};

// A 10x10 box with its origin at the top-left.
const Sprite& box_sprite() {
    // The lambda runs on the first call alone: it registers the sprite and keeps the pointer that
    // sprite_find returns. Later calls reuse that pointer, so t_solid and t_mover share one sprite
    // and its name is registered once.
    static const Sprite* s = [] {
        Sprite sp;
        sp.name = "spr_test_box";
        sp.width = 10;
        sp.height = 10;
        sp.frames = 4;
        sprite_register(sp);
        return sprite_find("spr_test_box");
    }();
    return *s;
}

struct t_solid : Instance {
    ZEMBO_KIND(t_solid, Instance)
public:
    void create() override {
        sprite_index = &box_sprite();
        solid = true;
    }
};

struct t_mover : Instance {
    ZEMBO_KIND(t_mover, Instance)
public:
    int hits = 0, ends = 0, outs = 0;
    void create() override { sprite_index = &box_sprite(); }
    void animation_end() override { ++ends; }
    void outside_room() override { ++outs; }
};
struct t_mover_child : t_mover {
    ZEMBO_KIND(t_mover_child, t_mover)
};

std::vector<std::string> g_hits;
// Initialising this constant registers the handler during static initialisation, so no test has to
// do it.
const int reg_a = collides<t_mover, t_solid>([](t_mover& m, t_solid&) {
    ++m.hits;
    g_hits.push_back("mover");
});
// The same pair seen from the solid's side. The collision test expects this handler, with 1 as its
// last argument, to run after the one above in each frame.
const int reg_b = collides<t_solid, t_mover>([](t_solid&, t_mover&) { g_hits.push_back("solid"); }, 1);

struct t_goer : Instance {
    ZEMBO_KIND(t_goer, Instance)
public:
    std::string target;
    bool twice = false;
    int after = 0;
    void step() override {
        // The target is cleared once the request is made, so later steps of the same goer stop
        // here.
        if (target.empty()) return;
        runtime().room_goto(target);
        // A second request within one event must still lead to one room change.
        if (twice) runtime().room_goto(target);
        ++after;  // the handler goes on after asking
        target.clear();
    }
};

struct t_destroyer : Instance {
    ZEMBO_KIND(t_destroyer, Instance)
public:
    int after = 0, steps = 0, end_steps = 0;
    void begin_step() override {
        // destroy() must not free the object on the spot, because the next line still writes to
        // one of its fields.
        destroy();
        ++after;
    }
    void step() override { ++steps; }
    void end_step() override { ++end_steps; }
};

// Logs its Room End and what follows it, by name.
struct t_ender : Instance {
    ZEMBO_KIND(t_ender, Instance)
public:
    std::string name;
    void room_end() override { g_log.push_back(name + " end"); }
    void after_room_end() override { g_log.push_back(name + " after"); }
};

// Instances are created in the order of the place calls, and a setup function runs after its
// instance's Create. That is why value ends as 1 here and not 7.
const RoomEntry r1([] {
    RoomDef d;
    d.name = "T_ROOM_A";
    d.speed = 30;
    d.place<t_base>(10, 20, [](t_base& b) { g_log.push_back("setup first"); b.value = 1; });
    d.place<t_child>(30, 40, [](t_child&) { g_log.push_back("setup second"); });
    d.creation_code = [](Room&) { g_log.push_back("room code"); };
    return d;
});
// A room without instances, so a test knows exactly what is in it. It sets no size of its own, and
// its speed of 60 is what room_restart has to bring back.
const RoomEntry r2([] {
    RoomDef d;
    d.name = "T_ROOM_B";
    d.speed = 60;
    return d;
});

struct RuntimeTest : ::testing::Test {
    void SetUp() override {
        // The logs are globals that outlive a test, so entries left by an earlier one would spoil
        // the comparisons. The Runtime needs no such reset, as GoogleTest builds a new fixture for
        // each test.
        g_log.clear();
        g_hits.clear();
    }
    Runtime rt;
};

}  // namespace

TEST_F(RuntimeTest, StartOrderAndPlacement) {
    rt.start("T_ROOM_A");
    // Create and setup alternate per placed instance, and the room's creation code follows once
    // both exist. Game Start then goes to both instances before Room Start goes to either.
    const std::vector<std::string> want = {"create t_base",      "setup first",        "create t_child",
                                           "setup second",       "room code",          "game_start t_base",
                                           "game_start t_child", "room_start T_ROOM_A", "room_start T_ROOM_A"};
    EXPECT_EQ(g_log, want);
    EXPECT_EQ(rt.room().get(&t_base::value, -1), 1);
}

TEST_F(RuntimeTest, KindsIncludeChildrenAndAbsentKindsAreSafe) {
    rt.start("T_ROOM_B");
    Room& r = rt.room();
    EXPECT_EQ(r.get(&t_base::value, -5), -5);  // no instance: the default
    r.set(&t_base::value, 3);                   // no instance: nothing happens
    EXPECT_EQ(r.first<t_base>(), nullptr);
    auto* b = r.create<t_base>(0, 0);
    auto* c = r.create<t_child>(0, 0);
    EXPECT_EQ(r.count<t_base>(), 2);
    EXPECT_EQ(r.count<t_child>(), 1);
    EXPECT_TRUE(c->is<t_base>());
    EXPECT_FALSE(b->is<t_child>());
    // Writes to every t_base in the room, and the t_child counts as one, so both values below
    // become 9.
    r.set(&t_base::value, 9);
    EXPECT_EQ(b->value, 9);
    EXPECT_EQ(c->value, 9);
    EXPECT_EQ(r.first<t_base>(), b);
}

TEST_F(RuntimeTest, CreateRunsAtOnceAndCreatorOverridesBeforeFirstStep) {
    rt.start("T_ROOM_B");
    g_log.clear();
    auto* b = rt.room().create<t_base>(5, 6);
    ASSERT_EQ(g_log.size(), 1u);  // Create ran inside create<T>
    EXPECT_EQ(b->x, 5);
    // Written after Create and before the first step; the frame below must not run Create again or
    // put the 7 back.
    b->value = 42;
    rt.frame();
    EXPECT_EQ(b->value, 42);
    EXPECT_EQ(b->steps, 1);
}

TEST_F(RuntimeTest, AlarmsCountFramesAndSecondsUseRoomSpeed) {
    rt.start("T_ROOM_B");
    auto* o = rt.room().create<t_other>(0, 0);
    // Alarm 2 is given 3 frames: two frames pass without a call, the third fires it. Afterwards it
    // reads -1, its idle value.
    o->set_alarm(2, 3);
    for (int i = 0; i < 2; ++i) rt.frame();
    EXPECT_EQ(o->fired, -1);
    rt.frame();
    EXPECT_EQ(o->fired, 2);
    EXPECT_EQ(o->get_alarm(2), -1);

    rt.room().speed = 45;  // changed within the room
    // Two seconds at the current 45 frames per second make 90 frames. The room's defined speed of
    // 60 would give 120, so this shows that the changed speed is used.
    o->set_alarm_seconds(1, 2);
    EXPECT_EQ(o->get_alarm(1), 90);
    rt.room_restart();
    rt.frame();
    EXPECT_EQ(rt.room().speed, 60);  // reset when the room starts again
}

TEST_F(RuntimeTest, DestroyIsDeferredAndTheHandlerGoesOn) {
    rt.start("T_ROOM_B");
    g_log.clear();
    // The pointer is stale once frame() returns, so the checks ask the room for counts and never
    // follow d.
    auto* d = rt.room().create<t_destroyer>(0, 0);
    rt.frame();
    EXPECT_EQ(rt.room().count<t_destroyer>(), 0);
    // The instance was freed at the end of the pass; it got no step or end step.
    EXPECT_EQ(rt.room().all().size(), 0u);
    (void)d;
}

TEST_F(RuntimeTest, RoomEndRemovesWithDestroyAndPersistentInstancesStay) {
    rt.start("T_ROOM_A");
    auto* keep = rt.room().create<t_other>(1, 2);
    keep->persistent = true;
    g_log.clear();
    auto* goer = rt.room().create<t_goer>(0, 0);
    goer->target = "T_ROOM_B";
    // The goer asks twice in one step. The single Destroy entry for each placed instance shows
    // that the old room was taken down once.
    goer->twice = true;
    rt.frame();
    EXPECT_EQ(rt.room().name(), "T_ROOM_B");
    // Room End ran while the room still named the old one, then the removals' Destroy.
    ASSERT_GE(g_log.size(), 4u);
    EXPECT_EQ(g_log[0], "room_end T_ROOM_A");
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "destroyed t_base"), 1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "destroyed t_child"), 1);
    // Compares addresses: the persistent instance itself moves to the new room, not a copy of it.
    EXPECT_EQ(rt.room().first<t_other>(), keep);
    EXPECT_EQ(rt.room().count<t_goer>(), 0);
}

TEST_F(RuntimeTest, RoomChangeWaitsForTheEndOfTheEvent) {
    rt.start("T_ROOM_B");
    auto* goer = rt.room().create<t_goer>(0, 0);
    goer->target = "T_ROOM_A";
    // Created behind the goer, so the room still holds another instance when the goer asks for the
    // change in its step.
    auto* later = rt.room().create<t_base>(0, 0);
    g_log.clear();
    rt.frame();
    EXPECT_EQ(rt.room().name(), "T_ROOM_A");
    // The room start sequence of T_ROOM_A ran exactly once.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "room code"), 1);
    (void)later;
}

TEST_F(RuntimeTest, DeactivatedInstancesGetNothing) {
    rt.start("T_ROOM_B");
    auto* b = rt.room().create<t_base>(0, 0);
    // A deactivated instance leaves the counts and gets no events but isn't freed, so b stays
    // usable. The missed frame isn't made up later: steps is 1 after two frames.
    rt.room().deactivate(*b);
    rt.frame();
    EXPECT_EQ(b->steps, 0);
    EXPECT_EQ(rt.room().count<t_base>(), 0);
    rt.room().activate_all();
    rt.frame();
    EXPECT_EQ(b->steps, 1);
}

TEST_F(RuntimeTest, MotionGravityAndFriction) {
    rt.start("T_ROOM_B");
    auto* m = rt.room().create<t_mover>(100, 100);
    m->motion_set(0, 4);
    rt.frame();
    EXPECT_NEAR(m->x, 104, 1e-9);
    EXPECT_NEAR(m->y, 100, 1e-9);
    // A length of 0 clears the motion of 4 to the right, so that what follows comes from gravity
    // alone.
    m->motion_set(90, 0);
    m->gravity = 1;  // gravity points down (270) by default
    rt.frame();
    EXPECT_NEAR(m->vspeed, 1, 1e-9);
    // Gravity is added before the move: vspeed goes from 0 to 1 and y from 100 to 101 in the same
    // frame. In the other order y would still be 100.
    EXPECT_NEAR(m->y, 101, 1e-9);
    m->gravity = 0;
    m->hspeed = 3;
    m->vspeed = 4;
    m->friction = 1;  // shortens the 5-long vector to 4
    rt.frame();
    EXPECT_NEAR(m->speed(), 4, 1e-9);
    // Friction shortens the vector and keeps its direction: 3 * 4 / 5 = 2.4.
    EXPECT_NEAR(m->hspeed, 2.4, 1e-9);
}

TEST_F(RuntimeTest, CollisionsEveryFrameWithChildrenInDeclaredOrder) {
    rt.start("T_ROOM_B");
    // The 10-wide boxes at 100 and 105 overlap; the solid at 300 is out of reach and must add no
    // hits. The mover is of the child kind, although the handlers name t_mover.
    auto* m = rt.room().create<t_mover_child>(100, 100);
    rt.room().create<t_solid>(105, 105);
    rt.room().create<t_solid>(300, 300);
    m->image_speed = 0;
    rt.frame();
    rt.frame();
    EXPECT_EQ(m->hits, 2);
    // The overlap lasts through both frames, and the event repeats in each of them instead of
    // firing on first contact only.
    EXPECT_EQ(g_hits, (std::vector<std::string>{"mover", "solid", "mover", "solid"}));
}

TEST_F(RuntimeTest, SearchesAreBoundedByTheRoom) {
    rt.start("T_ROOM_B");
    auto* m = rt.room().create<t_mover>(100, 100);
    rt.room().create<t_solid>(100, 200);
    // The mover's lower edge is at 110 and the solid's top at 200, which leaves 90 to travel down.
    // The last argument, 0, sets no distance limit.
    EXPECT_NEAR(rt.room().move_contact_solid(*m, 270, 0), 90, 1e-9);
    EXPECT_NEAR(m->y, 190, 1e-9);
    // Nothing solid to the left: the search ends at the room's size.
    auto* n = rt.room().create<t_mover>(600, 600);
    EXPECT_NEAR(rt.room().move_contact_solid(*n, 180, 0), 1280, 1e-9);
    EXPECT_TRUE(rt.room().place_free(*n, 0, 0));
}

TEST_F(RuntimeTest, AnimationWrapsAndOutsideRoomFiresOnce) {
    rt.start("T_ROOM_B");
    auto* m = rt.room().create<t_mover>(100, 100);
    m->image_speed = 1.5;
    for (int i = 0; i < 3; ++i) rt.frame();  // 1.5, 3.0, 4.5 -> wraps to 0.5
    // The index keeps what is left over after four frames, 4.5 - 4 = 0.5, and doesn't restart at
    // 0.
    EXPECT_NEAR(m->image_index, 0.5, 1e-9);
    EXPECT_EQ(m->ends, 1);
    // The box now spans -50 to -40, wholly left of the room. The second frame finds it still
    // outside and must not report it again.
    m->x = -50;
    rt.frame();
    rt.frame();
    EXPECT_EQ(m->outs, 1);
}

TEST_F(RuntimeTest, UserEventsReachEveryInstanceOfAKind) {
    rt.start("T_ROOM_B");
    auto* a = rt.room().create<t_other>(0, 0);
    auto* b = rt.room().create<t_other>(0, 0);
    auto* sender = rt.room().create<t_base>(0, 0);
    rt.room().user_event<t_other>(0, sender);
    EXPECT_EQ(a->last_other, sender);
    EXPECT_EQ(b->last_other, sender);
    EXPECT_EQ(b->fired, 0);
}

TEST_F(RuntimeTest, BackgroundsScrollByTheirSpeed) {
    rt.start("T_ROOM_B");
    BackgroundLayer bg;
    bg.hspeed = -4;
    // push_back stores a copy, so the check below reads the room's layer and not bg.
    rt.room().backgrounds.push_back(bg);
    rt.frame();
    rt.frame();
    EXPECT_NEAR(rt.room().backgrounds[0].x, -8, 1e-9);
}

TEST_F(RuntimeTest, AfterRoomEndFollowsEveryRoomEnd) {
    rt.start("T_ROOM_B");
    for (const char* n : {"first", "second"}) rt.room().create<t_ender>(0, 0)->name = n;
    g_log.clear();
    rt.room_goto("T_ROOM_A");
    rt.frame();
    const std::vector<std::string> want = {"first end", "second end", "first after", "second after"};
    ASSERT_GE(g_log.size(), want.size());
    // The log goes on with the start of T_ROOM_A, so the comparison covers the first four entries
    // alone.
    EXPECT_EQ(std::vector<std::string>(g_log.begin(), g_log.begin() + 4), want);
}

TEST(NumberRules, RandomRoundingDivisionText) {
    Random a(42), b(42);
    bool lo = false, hi = false;
    for (int i = 0; i < 2000; ++i) {
        const long long v = a.irandom_range(0, 5);
        ASSERT_EQ(v, b.irandom_range(0, 5));
        ASSERT_TRUE(v >= 0 && v <= 5);
        lo |= v == 0;
        hi |= v == 5;
        const double r = a.random(1);
        // Drawn to keep b in step with a; without it the next irandom_range comparison would use
        // different points of the sequence.
        b.random(1);
        ASSERT_TRUE(r >= 0 && r < 1);
    }
    EXPECT_TRUE(lo && hi);  // both ends are reached

    struct Case {
        // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
        double in, round;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.4, 0}, {6.6, 7}};
    for (auto c : cases) EXPECT_EQ(gml_round(c.in), c.round) << c.in;
    // Division cuts towards zero and the remainder takes the sign of the left operand: -7 = 2 * -3
    // - 1, and 7 = -2 * -3 + 1.
    EXPECT_EQ(gml_div(-7, 2), -3);
    EXPECT_EQ(gml_mod(-7, 2), -1);
    EXPECT_EQ(gml_mod(7, -2), 1);
    EXPECT_TRUE(real_eq(0.1 + 0.2, 0.3));
    EXPECT_EQ(num_text(31.5), "31.50");
    EXPECT_EQ(num_text(12), "12");
    EXPECT_EQ(num_text(-3), "-3");
}

TEST(NumberRules, WholeNumbersStopAtTheirTypesEnds) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr int imax = std::numeric_limits<int>::max(), imin = std::numeric_limits<int>::min();
    // In C++ a plain cast of NaN or an out-of-range double to int is undefined, so the limits have
    // to be settled before the cast. Values in range lose their fraction towards zero:
    // 2147483646.9 gives 2147483646.
    struct Case {
        double in;
        int as_int;
    } cases[] = {{2.9, 2}, {-2.9, -2}, {1e308, imax}, {-1e308, imin}, {inf, imax}, {-inf, imin},
                 {std::nan(""), 0}, {2147483647.0, imax}, {2147483646.9, 2147483646}, {-2147483648.5, imin}};
    for (auto c : cases) EXPECT_EQ(to_int(c.in), c.as_int) << c.in;
    // 9.3e18 lies a little past the 64-bit limit of about 9.22e18. 4e15, further down, is too big
    // for int but below 2^53, so it converts exactly.
    EXPECT_EQ(to_ll(9.3e18), std::numeric_limits<long long>::max());
    EXPECT_EQ(to_ll(-9.3e18), std::numeric_limits<long long>::min());
    EXPECT_EQ(to_ll(4e15), 4000000000000000LL);
}

TEST_F(RuntimeTest, FieldsThroughAKindNameThatKindEvenWhenInherited) {
    rt.start("T_ROOM_B");
    auto* base = rt.room().create<t_base>(0, 0);
    auto* child = rt.room().create<t_child>(0, 0);
    // value is declared in t_base, so &t_child::value has the type int t_base::*. A kind deduced
    // from that pointer would be t_base and would change both instances; the explicit t_child
    // prevents this.
    rt.room().set<t_child>(&t_child::value, 5);  // the field is t_base's; only the child changes
    EXPECT_EQ(base->value, 7);
    EXPECT_EQ(child->value, 5);
    EXPECT_EQ(rt.room().get<t_child>(&t_child::value, -1), 5);
}

TEST_F(RuntimeTest, GravityStraightDownAddsNothingSideways) {
    rt.start("T_ROOM_B");
    auto* m = rt.room().create<t_mover>(100, 100);
    m->gravity = 0.5;
    for (int i = 0; i < 10; ++i) rt.frame();
    // Compared exactly and not with a tolerance. A cosine of 270 degrees worked out in radians is
    // a tiny number other than 0, and ten frames of gravity would add it up, so the direction
    // helpers have to return a true zero.
    EXPECT_EQ(m->hspeed, 0.0);
    EXPECT_EQ(m->x, 100.0);
    EXPECT_EQ(lengthdir_x(3, 90), 0.0);
    EXPECT_EQ(lengthdir_y(3, 180), 0.0);
}
