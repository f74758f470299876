/*
 * Runs particle bursts and damage numbers in a bare runtime and checks what is left after an exact
 * number of frames. A maker instance creates a burst from a chosen event; the burst has its own
 * particle system, whose emitter puts out five particles in that frame's particle update and is
 * removed at the burst's first step. The system then lasts until the burst's timer, its
 * destruction or the end of the room, except that the critical kind drops it at its second step.
 * Tests therefore follow the instance and its system separately, and keep the system's id for use
 * after the burst is gone. The damage number tests share the same fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/global.h"
#include "core/neighbours.h"
#include "engine/gml.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "world/damage_text.h"
#include "hero/particle_bursts.h"
#include "platform/headless/null_canvas.h"
#include "support/text_recorder.h"

namespace zembo {
namespace {

// A creator that runs its hook in a chosen event, as the game's creators do.
struct t_burst_maker : Instance {
    ZEMBO_KIND(t_burst_maker, Instance)
public:
    // An empty hook is skipped, so a maker does nothing until a test fills one in. The hook
    // receives the maker itself and reaches the room through it.
    std::function<void(t_burst_maker&)> on_begin_step, on_alarm, on_step, on_end_step;
    void begin_step() override {
        if (on_begin_step) on_begin_step(*this);
    }
    // The alarm's index is ignored, so whichever alarm fires runs the same hook.
    void alarm(int) override {
        if (on_alarm) on_alarm(*this);
    }
    void step() override {
        if (on_step) on_step(*this);
    }
    void end_step() override {
        if (on_end_step) on_end_step(*this);
    }
};

using Maker = particle_burst* (*)(Room&, double, double);
// Gives each burst type a plain function with one common signature, returning the base pointer, so
// that the table can hold creators of different types side by side.
template <typename T>
particle_burst* make(Room& r, double x, double y) {
    return r.create<T>(x, y);
}

// One expected row: kind is compared with the instance's own kind name, row with its burst_kind,
// and the rest with the particle type found in its system. Lives are in frames.
struct BurstCase {
    const char* kind;
    Maker make;
    BurstKind row;
    ParticleShape shape;
    int life_min, life_max;
    bool additive;
    double gravity;
};

// The text's table, the columns a slip would most likely hit.
const BurstCase kCases[] = {
    {"obj_particle_attack", make<obj_particle_attack>, BurstKind::attack, ParticleShape::explosion, 60, 60, true, 0},
    {"obj_particle_attack_motion", make<obj_particle_attack_motion>, BurstKind::attack_motion, ParticleShape::pixel,
     44, 46, true, 0},
    {"obj_particle_jump_effect", make<obj_particle_jump_effect>, BurstKind::jump_effect, ParticleShape::flare, 46,
     76, false, 0},
    {"obj_particle_critical", make<obj_particle_critical>, BurstKind::critical, ParticleShape::flare, 58, 82, true,
     0},
    {"obj_stickman_skill_motion", make<obj_stickman_skill_motion>, BurstKind::stickman_skill_motion,
     ParticleShape::flare, 57, 88, true, 0},
    {"obj_particle_failed", make<obj_particle_failed>, BurstKind::failed, ParticleShape::explosion, 40, 46, true, 0},
    {"obj_particle_skill_01", make<obj_particle_skill_01>, BurstKind::skill_01, ParticleShape::flare, 57, 88, true,
     0},
    {"obj_particle_skill_02", make<obj_particle_skill_02>, BurstKind::skill_02, ParticleShape::cloud, 31, 55, true,
     0},
    {"obj_particle_skill_05", make<obj_particle_skill_05>, BurstKind::skill_05, ParticleShape::cloud, 56, 75, true,
     0},
    {"obj_particle_skill_04", make<obj_particle_skill_04>, BurstKind::skill_04, ParticleShape::flare, 68, 102, true,
     0},
    {"obj_particle_skill_03", make<obj_particle_skill_03>, BurstKind::skill_03, ParticleShape::star, 39, 70, true,
     0},
    {"obj_particle_skill06", make<obj_particle_skill06>, BurstKind::skill06, ParticleShape::flare, 32, 59, true, 10},
    {"obj_particle_excal", make<obj_particle_excal>, BurstKind::excal, ParticleShape::disk, 41, 51, true, 0},
};

// The rooms differ in speed alone, 60, 45 and 30 frames a second, so a delay counted in seconds
// comes out as a different number of frames in each.
constexpr const char* kRoom = "BURSTS_TEST";
constexpr const char* kRoom45 = "BURSTS_TEST_45";
constexpr const char* kOtherRoom = "BURSTS_TEST_OTHER";

class ParticleBurstsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // global outlives the fixture, so the switch is kept here and put back in TearDown;
        // otherwise a test that turns effects off would alter the tests run after it.
        saved_effects = global.screen_effect_bolean;
        global.screen_effect_bolean = 1;
        // The rooms must be registered before start can name one of them.
        for (auto [name, speed] : {std::pair{kRoom, 60}, {kRoom45, 45}, {kOtherRoom, 30}}) {
            RoomDef d;
            d.name = name;
            d.speed = speed;
            register_room(d);
        }
        // A fixed seed makes the random lives and directions the same on each run.
        rng().set_seed(99);
        rt.start(kRoom);
    }
    void TearDown() override { global.screen_effect_bolean = saved_effects; }

    Room& room() { return rt.room(); }
    ParticleWorld& world() { return rt.particles(); }
    // One update and one draw per round, so whatever acts while drawing runs as often as whatever
    // acts in a step.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            rt.frame();
            rt.draw(null);
        }
    }
    // A maker whose step creates `make` at (x, y) once, on the next frame.
    t_burst_maker* maker_in_step(Maker mk, double x, double y) {
        // Nothing is created yet when this returns: made is filled during the next frame's step,
        // so a caller has to run a frame before using it.
        auto* m = room().create<t_burst_maker>(0, 0);
        m->on_step = [mk, x, y, this](t_burst_maker& self) {
            made = mk(self.room(), x, y);
            self.on_step = nullptr;
        };
        return m;
    }

    double saved_effects = 1;
    // The room owns the burst, and this pointer is stale once the burst is destroyed. The loop
    // over all kinds sets it back to null so that its next null check proves something.
    particle_burst* made = nullptr;
    Runtime rt;
    NullCanvas null;
};

TEST_F(ParticleBurstsTest, EveryKindReleasesOnePuffOfFiveWithItsSettings) {
    for (const BurstCase& c : kCases) {
        SCOPED_TRACE(c.kind);
        maker_in_step(c.make, 300, 200);
        frames(1);  // made in the step; the emitter streams in the frame's particle update
        ASSERT_NE(made, nullptr);
        EXPECT_STREQ(made->kind_name(), c.kind);
        EXPECT_EQ(made->burst_kind(), c.row);
        ParticleSystem* s = made->system();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->count(), 5);
        for (const Particle& p : s->particles()) {
            const ParticleType& t = s->type_of(p);
            EXPECT_EQ(t.shape, c.shape);
            EXPECT_EQ(t.life_min, c.life_min);
            EXPECT_EQ(t.life_max, c.life_max);
            EXPECT_EQ(t.additive, c.additive);
            EXPECT_EQ(t.gravity, c.gravity);
            EXPECT_EQ(t.gravity_direction, 270);
            // Each particle gets its own life from within the type's range, so the drawn value is
            // checked as well as the limits.
            EXPECT_GE(p.life, c.life_min);
            EXPECT_LE(p.life, c.life_max);
        }
        frames(1);  // the first step removes the emitter
        EXPECT_EQ(s->emitter_count(), 0);
        // The critical kind is left out because its system goes at its second step, after which s
        // would point to nothing; it has its own test.
        if (c.row != BurstKind::critical) {
            // The shortest life in the table is 31 frames, and only 22 have passed by the end of
            // this wait, so all five must still be there.
            frames(20);
            EXPECT_EQ(s->count(), 5);  // no more were made; none has lived out its life yet
            // Brings the total to life_max plus 22, past the longest possible life. Even for the
            // 102 of skill_04 that is 124 frames, well short of the 300 at which the timer would
            // remove the system.
            frames(c.life_max);
            EXPECT_EQ(s->count(), 0);  // lived out; the system itself stays until the timer
            EXPECT_TRUE(world().system_exists(made->Sname));
        }
        // Both the burst and its maker go before the next row, so that the system count can be
        // checked against 0 and a leak is reported under the kind that caused it.
        room().destroy_all<particle_burst>();
        room().destroy_all<t_burst_maker>();
        frames(1);
        EXPECT_EQ(world().system_count(), 0);
        made = nullptr;
    }
}

TEST_F(ParticleBurstsTest, ParticlesStartAtTheBurstAndSpreadFromIt) {
    maker_in_step(make<obj_particle_attack>, 500, 300);
    frames(1);
    // New particles do not move in the frame that makes them. They sit exactly on the burst's
    // point here, and ten more frames at speed 1 put them 10 away, not 11.
    for (const Particle& p : made->system()->particles()) {
        EXPECT_EQ(p.x, 500);
        EXPECT_EQ(p.y, 300);
        EXPECT_EQ(p.speed, 1);
    }
    frames(10);
    for (const Particle& p : made->system()->particles())
        EXPECT_NEAR(point_distance(500, 300, p.x, p.y), 10, 1e-6);  // speed 1, no wiggle
    EXPECT_EQ(made->x, 500);                                        // the burst itself never moves
}

TEST_F(ParticleBurstsTest, WindUpAndTrailCopiesShareEverySetting) {
    EXPECT_EQ(burst_particle_type(BurstKind::skill_01), burst_particle_type(BurstKind::stickman_skill_motion));
    // A pair that differs, so the equality above cannot pass merely because the comparison accepts
    // everything.
    EXPECT_NE(burst_particle_type(BurstKind::skill_02), burst_particle_type(BurstKind::stickman_skill_motion));
    const ParticleType t = burst_particle_type(BurstKind::excal);
    EXPECT_EQ(t.colour_count, 3);
    EXPECT_EQ(t.colours[0], 533111u);
    EXPECT_EQ(t.colours[2], 5658505u);
    EXPECT_EQ(t.alpha_count, 3);
    EXPECT_DOUBLE_EQ(t.alphas[1], 0.48);
    EXPECT_EQ(t.size, (ParticleRange{0.1, 0.69, 0.24, 1}));
    EXPECT_EQ(t.xscale, 2.02);
    EXPECT_EQ(t.yscale, 0.2);
    EXPECT_EQ(t.speed, (ParticleRange{6.21, 7, -0.27, 5}));
    EXPECT_EQ(t.direction, (ParticleRange{63, 279, -1, 3}));
    EXPECT_EQ(t.orientation, (ParticleRange{32, 312, -0.6, 8}));
    EXPECT_TRUE(t.orientation_relative);
    // One kind with the flag and one without, so a value fixed for all kinds would fail.
    EXPECT_FALSE(burst_particle_type(BurstKind::attack_motion).orientation_relative);
}

// However the creator's event falls in the frame, the emitter streams exactly once.
TEST_F(ParticleBurstsTest, OnePuffWhicheverEventMakesTheBurst) {
    struct Way {
        const char* name;
        // Takes the maker and the function to run, and stores that function in the event this
        // entry stands for.
        std::function<void(t_burst_maker&, std::function<void(t_burst_maker&)>)> hook;
    };
    // The alarm entry also sets alarm 0 to 1, because that event does not come round by itself
    // each frame as the other three do.
    const Way ways[] = {
        {"begin step", [](t_burst_maker& m, auto f) { m.on_begin_step = f; }},
        {"alarm", [](t_burst_maker& m, auto f) { m.on_alarm = f; m.set_alarm(0, 1); }},
        {"step", [](t_burst_maker& m, auto f) { m.on_step = f; }},
        {"end step", [](t_burst_maker& m, auto f) { m.on_end_step = f; }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        auto* m = room().create<t_burst_maker>(0, 0);
        obj_particle_failed* b = nullptr;
        bool once = false;
        w.hook(*m, [&](t_burst_maker& self) {
            // A step hook runs in each of the five frames, so without this guard it would make
            // five bursts instead of one.
            if (once) return;
            once = true;
            b = self.room().create<obj_particle_failed>(100, 100);
        });
        frames(5);
        ASSERT_NE(b, nullptr);
        // Exactly five means one puff: 0 would mean the emitter was removed before it streamed,
        // and 10 that it streamed twice.
        EXPECT_EQ(b->system()->count(), 5);
        EXPECT_EQ(b->system()->emitter_count(), 0);
        room().destroy_all<particle_burst>();
        // The hook holds references to b and once, which end with this pass of the loop, so the
        // maker must not outlive it.
        m->destroy();
        frames(1);
    }
}

TEST_F(ParticleBurstsTest, SystemIsKeptFiveSecondsAtTheRoomSpeedOfItsCreation) {
    struct Case {
        const char* room;
        int frames;
    };
    // Five seconds at each speed: 5 x 60 = 300, 5 x 45 = 225 and 5 x 30 = 150.
    for (const Case c : {Case{kRoom, 300}, Case{kRoom45, 225}, Case{kOtherRoom, 150}}) {
        SCOPED_TRACE(c.room);
        rt.room_goto(c.room);
        // The frame carries out the room change, so the burst below is made in the new room and
        // counts by its speed.
        frames(1);
        auto* b = room().create<obj_stickman_skill_motion>(640, 360);
        const ParticleSystemId id = b->Sname;
        EXPECT_EQ(b->get_alarm(0), c.frames);
        // Stopping one frame short and then running one more fixes the end to the exact frame, for
        // the system and the instance together.
        frames(c.frames - 1);
        EXPECT_TRUE(world().system_exists(id));
        EXPECT_TRUE(room().exists<obj_stickman_skill_motion>());
        frames(1);
        EXPECT_FALSE(world().system_exists(id));
        EXPECT_FALSE(room().exists<particle_burst>());
    }
}

TEST_F(ParticleBurstsTest, CriticalDropsItsSystemAtItsSecondStep) {
    maker_in_step(make<obj_particle_critical>, 640, 360);
    frames(1);
    // The maker was given the creator for this very type, so the cast holds; it is needed to reach
    // particle1.
    auto* b = static_cast<obj_particle_critical*>(made);
    const ParticleSystemId id = b->Sname;
    ASSERT_EQ(b->system()->count(), 5);
    frames(1);  // first step: emitter and type removed, particles still showing
    ASSERT_TRUE(world().system_exists(id));
    EXPECT_EQ(b->system()->emitter_count(), 0);
    EXPECT_EQ(b->system()->count(), 5);
    EXPECT_FALSE(b->particle1.has_value());
    frames(1);  // second step: the whole system goes, well before the particles' own life
    EXPECT_FALSE(world().system_exists(id));
    EXPECT_EQ(world().particle_count(), 0);
    frames(10);  // later steps change nothing; the burst waits for its timer
    EXPECT_TRUE(room().exists<obj_particle_critical>());
    // With the 13 frames already run this makes 313, past the 300 of the timer in this room.
    frames(300);
    EXPECT_FALSE(room().exists<obj_particle_critical>());
}

TEST_F(ParticleBurstsTest, RoomChangeRemovesSystemsAndParticlesAtOnce) {
    room().create<obj_particle_excal>(100, 100);
    room().create<obj_particle_skill_04>(200, 100)->persistent = true;  // even a carried one ends
    frames(2);
    ASSERT_EQ(world().system_count(), 2);
    // Two bursts with five particles each.
    ASSERT_EQ(world().particle_count(), 10);
    rt.room_goto(kOtherRoom);
    frames(1);
    EXPECT_EQ(world().system_count(), 0);
    EXPECT_EQ(world().particle_count(), 0);
    EXPECT_FALSE(room().exists<particle_burst>());
}

TEST_F(ParticleBurstsTest, RemovingABurstEarlyFreesItsSystem) {
    auto* b = room().create<obj_particle_skill_05>(10, 10);
    // The id is copied first because b may no longer be read after destroy.
    const ParticleSystemId id = b->Sname;
    frames(3);
    b->destroy();
    // No frame runs between the two, so the system has to be freed by destroy itself and not by a
    // later clean-up.
    EXPECT_FALSE(world().system_exists(id));
}

TEST_F(ParticleBurstsTest, EffectsSwitchOffStopsOnlyTheBurstsMadeThroughIt) {
    global.screen_effect_bolean = 0;
    // With effects off the helper returns null and creates nothing, so a caller has to check the
    // result before using it.
    EXPECT_EQ(create_burst_if_effects<obj_particle_attack>(room(), 10, 10), nullptr);
    EXPECT_EQ(create_burst_if_effects<obj_particle_excal>(room(), 10, 10), nullptr);
    EXPECT_FALSE(room().exists<particle_burst>());
    EXPECT_EQ(world().system_count(), 0);
    // The wind-up, celebration, bolt and boss-death bursts are made regardless.
    EXPECT_NE(room().create<obj_stickman_skill_motion>(10, 10), nullptr);
    EXPECT_NE(room().create<obj_particle_skill06>(10, 10), nullptr);
    frames(1);
    // Both direct creations streamed their five particles although the switch is off.
    EXPECT_EQ(world().particle_count(), 10);

    global.screen_effect_bolean = 1;
    auto* b = create_burst_if_effects<obj_particle_attack>(room(), 10, 10);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, 10);
    // The two bursts made directly are still alive, and the helper adds the third.
    EXPECT_EQ(room().count<particle_burst>(), 3);
}

// The core cannot include the hero's headers; it gets the two kinds it makes handed over.
TEST_F(ParticleBurstsTest, CoreIsHandedTheBurstsItMakes) {
    const CoreNeighbours& n = core_neighbours();
    ASSERT_TRUE(n.particle_critical);
    ASSERT_TRUE(n.particle_attack_motion);
    // The entries return a plain Instance pointer, so the real kind is checked below; two entries
    // swapped by mistake would still create two bursts and pass a check on the count alone.
    Instance* a = n.particle_critical.create(room(), 5, 6);
    Instance* b = n.particle_attack_motion.create(room(), 7, 8);
    EXPECT_TRUE(a->is<obj_particle_critical>());
    EXPECT_TRUE(b->is<obj_particle_attack_motion>());
    EXPECT_EQ(world().system_count(), 2);
}

// The wind-up makes a burst every 5 frames; at 45 frames a second it holds 45 systems at most.
TEST_F(ParticleBurstsTest, FrequentCreatorHoldsAtMostFiveSecondsOfSystems) {
    rt.room_goto(kRoom45);
    frames(1);
    auto* m = room().create<t_burst_maker>(0, 0);
    int n = 0;
    m->on_step = [&n](t_burst_maker& self) {
        // n starts at 0, so the first burst comes on the first step and the next ones on every
        // fifth after it.
        if (n++ % 5 == 0) self.room().create<obj_stickman_skill_motion>(self.x, self.y);
    };
    int most = 0;
    // Twelve seconds, so bursts have long been expiring as fast as new ones appear. Each lives 225
    // frames and one comes every 5, which gives 225 / 5 = 45 at once.
    for (int i = 0; i < 45 * 12; ++i) {
        frames(1);
        most = std::max(most, world().system_count());
    }
    EXPECT_EQ(most, 45);
    // One system for each live burst: none is left behind by a burst that has ended.
    EXPECT_EQ(world().system_count(), room().count<particle_burst>());
}

// ---- damage numbers

class DamageTextTest : public ParticleBurstsTest {};

TEST_F(DamageTextTest, LivesFortyFrames) {
    room().create<obj_damage_text>(0, 300);
    room().create<obj_damage_text02>(0, 300);
    // Both kinds are still there after 40 frames and gone after the next one, which pins the limit
    // from both sides.
    frames(40);
    EXPECT_TRUE(room().exists<obj_damage_text>());
    EXPECT_TRUE(room().exists<obj_damage_text02>());
    frames(1);
    EXPECT_FALSE(room().exists<obj_damage_text>());
    EXPECT_FALSE(room().exists<obj_damage_text02>());
}

TEST_F(DamageTextTest, MovesOnlyByTheMotionItsCreatorGives) {
    struct Case {
        const char* creator;
        double vspeed, hspeed, gravity;
    };
    const Case cases[] = {
        {"most monsters", -6, 0, 0.2}, {"fliers", -6, 3, 0.2},     {"dungeon boss 01", -6, 0, 0.4},
        {"air bomb", -5, 0, 0},        {"Excalibur, Mjolnir", -2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.creator);
        auto* d = room().create<obj_damage_text>(400, 500);
        const double x0 = d->x, y0 = d->y;
        frames(1);
        EXPECT_EQ(d->y, y0);  // made with no motion, it stays put
        d->vspeed = c.vspeed;
        d->hspeed = c.hspeed;
        d->gravity = c.gravity;
        // With the motionless frame before it this makes 13 frames, well inside the 40 a number
        // lives.
        const int n = 12;
        frames(n);
        // Gravity is added to the speed before each move.
        EXPECT_NEAR(d->y, y0 + n * c.vspeed + c.gravity * n * (n + 1) / 2, 1e-9);
        EXPECT_NEAR(d->x, x0 + n * c.hspeed, 1e-9);
        d->destroy();
    }
}

TEST_F(DamageTextTest, DrawsItsPointOutlinedAndFullyOpaque) {
    auto* red = room().create<obj_damage_text>(300, 200);
    red->point = damage_label(30);
    auto* white = room().create<obj_damage_text02>(600, 200);
    white->point = damage_label(195.5);
    frames(30);  // most of its life spent: still fully opaque

    TextRecorder rec;
    // A different alpha is left on the canvas first, so the number has to set full opacity itself
    // for the check on 1 to pass.
    rec.set_alpha(0.3);
    rt.draw(rec);
    // Ten draws for each of the two numbers: the shadow first, then the outline, and the coloured
    // text last so that it lies on top.
    ASSERT_EQ(rec.texts.size(), 20u);
    struct Want {
        // Index of the number's first draw. The values 0 and 10 rely on the red number, which was
        // made first, being drawn first.
        std::size_t first;
        const char* s;
        double x;
        Colour shadow, outline, text;
    };
    for (const Want w : {Want{0, "-30", 300, 0, 16777215, make_colour_rgb(136, 0, 0)},
                         Want{10, "-195.50", 600, 0, 0, 16777215}}) {
        SCOPED_TRACE(w.s);
        EXPECT_EQ(rec.texts[w.first].colour, w.shadow);
        EXPECT_EQ(rec.texts[w.first].x, w.x + 2);
        EXPECT_EQ(rec.texts[w.first + 1].colour, w.outline);
        EXPECT_EQ(rec.texts[w.first + 9].colour, w.text);
        EXPECT_EQ(rec.texts[w.first + 9].x, w.x);
        for (std::size_t i = w.first; i < w.first + 10; ++i) {
            EXPECT_EQ(rec.texts[i].s, w.s);
            EXPECT_EQ(rec.texts[i].font, 7);
            EXPECT_EQ(rec.texts[i].alpha, 1);
        }
    }
}

TEST_F(DamageTextTest, DamageIsWrittenTheGameWay) {
    // A whole number is written without decimals and a fraction with two, so 195.5 becomes
    // -195.50; the minus sign is part of the label.
    EXPECT_EQ(damage_label(30), "-30");
    EXPECT_EQ(damage_label(195.5), "-195.50");
    EXPECT_EQ(damage_label(66), "-66");
    EXPECT_EQ(damage_label(0.25), "-0.25");
    EXPECT_EQ(obj_damage_text().point, "0");  // before the creator sets it
}

TEST_F(DamageTextTest, OnlyTheWhiteNumberHasARoomEndRule) {
    // Both are made persistent, so both would be carried into the next room; the white one is gone
    // there because of its own rule at the room's end.
    room().create<obj_damage_text>(0, 0)->persistent = true;
    room().create<obj_damage_text02>(0, 0)->persistent = true;
    rt.room_goto(kOtherRoom);
    frames(1);
    EXPECT_TRUE(room().exists<obj_damage_text>());
    EXPECT_FALSE(room().exists<obj_damage_text02>());
}

}  // namespace
}  // namespace zembo
