/*
 * Tests the particle engine frame by frame, from single systems through the world that owns them
 * to the one-shot effects. Most tests start from the type made by still(), change a few settings,
 * call update or step a known number of times and read the particles back. Drawing is checked with
 * a canvas that counts calls and paints nothing. Randomness comes from one shared generator, which
 * the fixture seeds before each test and some tests seed again to compare runs.
 */
#include "engine/particles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/gml.h"

namespace zembo {
namespace {

// Counts what is drawn and checks the transform stack stays balanced.
class RecordingCanvas : public Canvas {
public:
    int shapes = 0;
    int pushes = 0;
    int pops = 0;
    int max_depth = 0;
    int depth = 0;
    int add_blend_shapes = 0;
    int bad_alpha = 0;  // shapes drawn with alpha outside (0, 1]
    // Positions handed to push_transform, in call order. Tests give systems distinct x values and
    // read the drawing order from this list.
    std::vector<double> push_x, push_y;

    // The blend is kept in the base class, and shape() reads it back for each shape drawn.
    void set_blend(Blend b) override { Canvas::set_blend(b); }
    void rectangle(double, double, double, double, bool) override { shape(); }
    void rectangle_colour(double, double, double, double, Colour, Colour, Colour, Colour, bool) override { shape(); }
    void round_rect_colour(double, double, double, double, double, Colour, Colour, bool) override { shape(); }
    void line(double, double, double, double, double) override { shape(); }
    void circle(double, double, double, bool) override { shape(); }
    void circle_colour(double, double, double, Colour, Colour, bool) override { shape(); }
    void ellipse(double, double, double, double, bool) override { shape(); }
    void triangle(double, double, double, double, double, double, bool) override { shape(); }
    void text(double, double, std::string_view, double, double, double) override { shape(); }
    TextSize measure_line(std::string_view s) override { return {static_cast<int>(s.size()) * 8, 16}; }
    std::unique_ptr<Surface> create_surface(int, int) override { return nullptr; }
    void set_target(Surface*) override {}
    void clear(Colour, double) override {}
    void draw_surface(Surface&, double, double, double, double, double) override {}
    void draw_surface_part(Surface&, int, int, int, int, double, double, double) override {}
    void set_view(double, double, double, double, double) override {}
    void reset_view() override {}
    // Only the position is recorded. The depth is raised before it is compared, so one transform
    // that is not nested gives a max_depth of 1.
    void push_transform(double x, double y, double, double, double) override {
        ++pushes;
        max_depth = std::max(max_depth, ++depth);
        push_x.push_back(x);
        push_y.push_back(y);
    }
    void pop_transform() override {
        ++pops;
        --depth;
    }

private:
    // Every shape call ends here and is judged by the canvas state at that moment. The alpha test
    // is a negated range, so a NaN alpha counts as bad too; written as two outside-the-range
    // comparisons it would slip through.
    void shape() {
        ++shapes;
        if (blend() == Blend::add) ++add_blend_shapes;
        if (!(alpha() > 0 && alpha() <= 1)) ++bad_alpha;
    }
};

// Says it is a null canvas yet still counts, so a test can see whether drawing was skipped.
class NullishCanvas : public RecordingCanvas {
public:
    bool is_null() const override { return true; }
};

// A disk with a fixed life and all other settings at their defaults, under which a particle stays
// where it was made. Tests rely on that when they recognise particles by position.
ParticleType still(int life) {
    ParticleType t;
    t.shape = ParticleShape::disk;
    t.life_min = t.life_max = life;
    return t;
}

class ParticlesTest : public ::testing::Test {
protected:
    // The generator is shared by the whole program, so without a fresh seed a test's numbers would
    // depend on which tests ran before it.
    void SetUp() override { rng().set_seed(1234); }
};

// ---- life and motion ----

TEST_F(ParticlesTest, ParticleEndsAfterItsLifeInFrames) {
    // A life of n lasts through n - 1 updates and ends on the nth: with life 10, three particles
    // remain after nine updates and none after the tenth.
    for (int life : {1, 2, 10, 45}) {
        ParticleSystem s;
        s.create(still(life), 0, 0, 3);
        for (int i = 0; i < life - 1; ++i) s.update();
        EXPECT_EQ(s.count(), 3) << "life " << life;
        s.update();
        EXPECT_EQ(s.count(), 0) << "life " << life;
    }
}

TEST_F(ParticlesTest, LifeRangeIsHeldToItsEnds) {
    ParticleType t = still(0);
    t.life_min = 5;
    t.life_max = 9;
    ParticleSystem s;
    s.create(t, 0, 0, 200);
    // Four updates are one short of the shortest life, so all 200 must still be there.
    for (int i = 0; i < 4; ++i) s.update();
    EXPECT_EQ(s.count(), 200);
    s.update();
    EXPECT_LT(s.count(), 200);  // some of 200 drew the shortest life
    // These bring the total to nine updates, the longest life, by which time none may be left.
    for (int i = 0; i < 4; ++i) s.update();
    EXPECT_EQ(s.count(), 0);
}

// A life of 0 acts like a life of 1: the particles exist from creation until the first update, so
// one draw in between can show them.
TEST_F(ParticlesTest, ZeroOrNegativeLifeStillShowsOneFrame) {
    ParticleSystem s;
    s.create(still(0), 0, 0, 2);
    EXPECT_EQ(s.count(), 2);
    s.update();
    EXPECT_EQ(s.count(), 0);
}

TEST_F(ParticlesTest, CreateWithNoCountMakesNothing) {
    ParticleSystem s;
    s.create(still(10), 0, 0, 0);
    s.create(still(10), 0, 0, -5);
    EXPECT_EQ(s.count(), 0);
}

// The y axis points down, so direction 90 makes y smaller and gravity makes it larger. The
// expected sums also fix the order within an update: speed and gravity change first, then the
// particle moves.
TEST_F(ParticlesTest, MotionFollowsSpeedDirectionAndGravity) {
    struct Case {
        const char* what;
        double speed, speed_incr, direction, gravity;
        int frames;
        double dx, dy;
    };
    // In the slowing case the speed goes from 1 to 0.6, 0.2 and then 0, for 0.8 in all. Moving
    // before slowing would give 1.8, and a speed allowed below 0 would carry the particle
    // backwards.
    const Case cases[] = {
        {"right", 2, 0, 0, 0, 1, 2, 0},
        {"up is 90", 2, 0, 90, 0, 1, 0, -2},
        {"left", 1.5, 0, 180, 0, 2, -3, 0},
        {"gravity pulls down, adding up", 0, 0, 0, 0.5, 3, 0, 3},  // 0.5 + 1 + 1.5
        {"slowing stops at rest", 1, -0.4, 0, 0, 4, 0.8, 0},    // 0.6 + 0.2 + 0 + 0
        {"gravity against an upward throw", 3, 0, 90, 1, 2, 0, -3},  // -2, then -1
    };
    for (const Case& c : cases) {
        ParticleType t = still(100);
        // The first two numbers are the ends of the starting range, the third the change per frame
        // and the fourth the wiggle. Equal ends and no wiggle leave nothing random, so the
        // distances can be exact.
        t.speed = {c.speed, c.speed, c.speed_incr, 0};
        t.direction = {c.direction, c.direction, 0, 0};
        t.gravity = c.gravity;
        ParticleSystem s;
        s.create(t, 100, 200, 1);
        for (int i = 0; i < c.frames; ++i) s.update();
        ASSERT_EQ(s.count(), 1) << c.what;
        EXPECT_NEAR(s.particles()[0].x - 100, c.dx, 1e-9) << c.what;
        EXPECT_NEAR(s.particles()[0].y - 200, c.dy, 1e-9) << c.what;
    }
}

// Unchecked, both values would cross zero on the fourth update: size 0.5 - 4 * 0.13 = -0.02 and
// speed 1 - 4 * 0.3 = -0.2. They must stop at exactly 0 and stay there for the other sixteen.
TEST_F(ParticlesTest, SizeAndSpeedNeverGoNegative) {
    ParticleType t = still(50);
    t.size = {0.5, 0.5, -0.13, 0};
    t.speed = {1, 1, -0.3, 0};
    ParticleSystem s;
    s.create(t, 0, 0, 1);
    for (int i = 0; i < 20; ++i) s.update();
    EXPECT_EQ(s.particles()[0].size, 0);
    EXPECT_EQ(s.particles()[0].speed, 0);
}

TEST_F(ParticlesTest, DirectionIncreaseTurnsAndStaysInOneTurn) {
    // The life outlasts the 725 updates below, so the particle is still there to be read.
    ParticleType t = still(800);
    t.direction = {10, 10, -1, 0};
    ParticleSystem s;
    s.create(t, 0, 0, 1);
    for (int i = 0; i < 725; ++i) s.update();
    const double d = s.particles()[0].direction;
    EXPECT_GE(d, 0);
    EXPECT_LT(d, 360);
    // The turn ends at 10 - 725 = -715, which is 5 within one turn. Four whole turns are added
    // first because fmod keeps the sign of its argument.
    EXPECT_NEAR(d, std::fmod(10 - 725 + 1440, 360), 1e-6);
}

// ---- colour and alpha over a life ----

TEST_F(ParticlesTest, ColoursAndAlphasBlendOverTheLife) {
    ParticleType t;
    t.set_colours(colour::red, colour::lime, colour::blue).set_alphas(1, 0.5, 0);
    EXPECT_EQ(t.colour_at(0), colour::red);
    EXPECT_EQ(t.colour_at(0.5), colour::lime);
    EXPECT_EQ(t.colour_at(1), colour::blue);
    // With three colours the middle one sits at half life, so 0.25 is halfway from red to lime.
    // Each channel is 127.5 there and rounds to 128; the alpha is likewise halfway between 1 and
    // 0.5.
    EXPECT_EQ(t.colour_at(0.25), make_colour_rgb(128, 128, 0));
    EXPECT_DOUBLE_EQ(t.alpha_at(0.25), 0.75);
    EXPECT_DOUBLE_EQ(t.alpha_at(1), 0);

    // A shorter list replaces the longer one: two colours now span the whole life, and half life
    // gives their grey mean, not the earlier middle colour.
    t.set_colours(colour::black, colour::white).set_alphas(0.2, 0.8);
    EXPECT_EQ(t.colour_at(0.5), make_colour_rgb(128, 128, 128));
    EXPECT_DOUBLE_EQ(t.alpha_at(0.5), 0.5);

    t.set_colours(colour::yellow).set_alphas(0.3);
    EXPECT_EQ(t.colour_at(0.9), colour::yellow);
    EXPECT_DOUBLE_EQ(t.alpha_at(0.9), 0.3);
}

// ---- emitters ----

TEST_F(ParticlesTest, PointEmitterStreamedOnceGivesOnePuff) {
    // The shape of every game burst: stream 5 a frame, remove the emitter at the first step.
    ParticleWorld w;
    const ParticleSystemId id = w.system_create();
    ParticleSystem& s = *w.system(id);
    const EmitterId e = s.emitter_create();
    // Equal ends shrink the region to a single point, so every particle must appear at exactly
    // (300, 400).
    s.emitter_region(e, 300, 300, 400, 400);
    s.emitter_stream(e, still(40), 5);
    // Setting a stream makes nothing by itself; the first particles come with the next step.
    EXPECT_EQ(s.count(), 0);
    w.step();
    EXPECT_EQ(s.count(), 5);
    for (const Particle& p : s.particles()) {
        EXPECT_EQ(p.x, 300);
        EXPECT_EQ(p.y, 400);
    }
    // Removing the emitter stops new particles but leaves the five that are out.
    s.emitter_destroy(e);
    EXPECT_FALSE(s.emitter_exists(e));
    // The step that made the particles takes nothing from their life of 40: they last 39 more
    // steps and go on the fortieth.
    for (int i = 0; i < 39; ++i) w.step();
    EXPECT_EQ(s.count(), 5);
    w.step();
    EXPECT_EQ(s.count(), 0);
}

TEST_F(ParticlesTest, StreamKeepsMakingUntilStopped) {
    ParticleSystem s;
    const EmitterId e = s.emitter_create();
    s.emitter_stream(e, still(1000), 3);
    for (int i = 0; i < 4; ++i) s.update();
    EXPECT_EQ(s.count(), 12);
    // A stream of 0 stops the emitter without removing it, and the 12 particles made so far stay.
    s.emitter_stream(e, still(1000), 0);
    s.update();
    EXPECT_EQ(s.count(), 12);
}

// A stream of -4 makes one particle with a chance of one in four per update, so 4000 updates give
// about 1000. The standard deviation is about 27, which puts the limits more than seven deviations
// away. The long life keeps any from ending during the count.
TEST_F(ParticlesTest, NegativeStreamIsAChancePerFrame) {
    ParticleSystem s;
    const EmitterId e = s.emitter_create();
    s.emitter_stream(e, still(100000), -4);
    for (int i = 0; i < 4000; ++i) s.update();
    EXPECT_GT(s.count(), 800);  // about 1000
    EXPECT_LT(s.count(), 1200);
}

TEST_F(ParticlesTest, BurstFillsTheRegionOfEachShape) {
    struct Case {
        EmitterShape shape;
        bool (*inside)(double u, double v);  // u, v in -1..1 across the box
    };
    const Case cases[] = {
        {EmitterShape::rectangle, [](double u, double v) { return std::fabs(u) <= 1 && std::fabs(v) <= 1; }},
        {EmitterShape::ellipse, [](double u, double v) { return u * u + v * v <= 1 + 1e-9; }},
        {EmitterShape::diamond, [](double u, double v) { return std::fabs(u) + std::fabs(v) <= 1 + 1e-9; }},
        {EmitterShape::line, [](double u, double v) { return std::fabs(u - v) < 1e-9; }},
    };
    for (const Case& c : cases) {
        ParticleSystem s;
        const EmitterId e = s.emitter_create();
        s.emitter_region(e, 100, 300, 50, 150, c.shape);
        // A burst makes its particles at once, so they are counted without an update.
        s.emitter_burst(e, still(10), 400);
        ASSERT_EQ(s.count(), 400);
        // Both start at the opposite end, so the first particle replaces them and the extremes
        // come from real positions.
        double umin = 1, umax = -1;
        for (const Particle& p : s.particles()) {
            // Maps the box to -1..1 around its centre (200, 100), with half sizes 100 and 50. The
            // point (250, 75) becomes (0.5, -0.5): inside the ellipse, on the edge of the diamond,
            // and off the line, which runs from the top left corner to the bottom right.
            const double u = (p.x - 200) / 100, v = (p.y - 100) / 50;
            EXPECT_TRUE(c.inside(u, v)) << static_cast<int>(c.shape) << " at " << p.x << "," << p.y;
            umin = std::min(umin, u);
            umax = std::max(umax, u);
        }
        EXPECT_LT(umin, -0.8) << static_cast<int>(c.shape);  // spread over the region, not bunched
        EXPECT_GT(umax, 0.8) << static_cast<int>(c.shape);
    }
}

// An id that was not handed out makes each call do nothing; in particular, a burst or stream does
// not create an emitter for it.
TEST_F(ParticlesTest, EmitterCallsOnUnknownIdsAreIgnored) {
    ParticleSystem s;
    s.emitter_region(99, 0, 1, 0, 1);
    s.emitter_burst(99, still(10), 5);
    s.emitter_stream(99, still(10), 5);
    s.emitter_destroy(99);
    s.update();
    EXPECT_EQ(s.count(), 0);
    EXPECT_EQ(s.emitter_count(), 0);
}

TEST_F(ParticlesTest, ClearKeepsEmittersResetForgetsThem) {
    ParticleSystem s;
    const EmitterId e = s.emitter_create();
    s.emitter_stream(e, still(100), 2);
    s.update();
    s.create(still(100), 0, 0, 7);
    // Two from the stream and seven made directly.
    EXPECT_EQ(s.count(), 9);
    s.clear();
    EXPECT_EQ(s.count(), 0);
    // The emitter and its stream outlived clear(), so this update makes two again. After reset()
    // below, the same call makes none.
    s.update();
    EXPECT_EQ(s.count(), 2);
    s.reset();
    s.update();
    EXPECT_EQ(s.count(), 0);
    EXPECT_EQ(s.emitter_count(), 0);
}

TEST_F(ParticlesTest, ManyColoursKeepEachParticleItsOwnSettings) {
    // Effects bake their colour into the type; old types are dropped while live ones keep theirs.
    ParticleSystem s;
    ParticleType keep = still(1000);
    keep.set_colours(0x123456);
    s.create(keep, 5, 5, 1);
    const EmitterId e = s.emitter_create();
    ParticleType streamed = still(1000);
    streamed.set_colours(0x654321);
    for (int i = 0; i < 300; ++i) {
        // The stream runs in the updates for i = 10 to 299, one particle each, which gives the 290
        // expected at the end.
        if (i == 10) s.emitter_stream(e, streamed, 1);  // its type lands behind types that die
        ParticleType t = still(2);
        t.set_colours(static_cast<Colour>(i * 97));
        s.create(t, 0, 0, 1);
        s.update();
    }
    int kept = 0, streamed_seen = 0;
    for (const Particle& p : s.particles()) {
        // The type is looked up through the system for each particle, so a lookup left pointing at
        // the wrong entry after old types were dropped would show as a wrong colour.
        const Colour c = s.type_of(p).colours[0];
        if (p.x == 5) {
            ++kept;
            EXPECT_EQ(c, 0x123456u);
        } else if (p.life == 1000) {
            ++streamed_seen;
            EXPECT_EQ(c, 0x654321u);
        }
    }
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(streamed_seen, 290);
}

// ---- the world ----

TEST_F(ParticlesTest, WorldHandlesGoStaleWhenTheirSystemIsDestroyed) {
    // Callers hold a handle and turn it into a pointer through system(), which gives null once the
    // system is gone. The handle carries more than the slot number, so a new system in the same
    // slot does not answer to the old handle.
    ParticleWorld w;
    const ParticleSystemId a = w.system_create();
    ParticleSystem* pa = w.system(a);
    ASSERT_NE(pa, nullptr);
    std::vector<ParticleSystemId> many;
    // Enough further systems that storage which moved its elements while growing would probably
    // change the first one's address.
    for (int i = 0; i < 50; ++i) many.push_back(w.system_create());
    EXPECT_EQ(w.system(a), pa);  // systems never move
    EXPECT_EQ(w.system_count(), 51);

    w.system_destroy(a);
    EXPECT_FALSE(w.system_exists(a));
    w.system_destroy(a);  // twice is harmless
    const ParticleSystemId b = w.system_create();
    EXPECT_EQ(b.slot, a.slot);  // the slot is reused ...
    EXPECT_FALSE(w.system_exists(a));  // ... but the old handle stays dead
    EXPECT_TRUE(w.system_exists(b));
    // A default handle and one with a slot beyond those in use both give null rather than reaching
    // outside the table.
    EXPECT_EQ(w.system(ParticleSystemId{}), nullptr);
    EXPECT_EQ(w.system(ParticleSystemId{9999, 1}), nullptr);
}

TEST_F(ParticlesTest, ReusedSlotStartsEmpty) {
    ParticleWorld w;
    // The first system is given particles, an emitter, the other layer and no automatic drawing,
    // so anything left over in the slot would show in the system that takes it next.
    const ParticleSystemId a = w.system_create(ParticleLayer::below);
    w.system(a)->create(still(100), 0, 0, 10);
    w.system(a)->emitter_create();
    w.system(a)->set_automatic_draw(false);
    w.system_destroy(a);
    const ParticleSystemId b = w.system_create();
    const ParticleSystem& s = *w.system(b);
    EXPECT_EQ(s.count(), 0);
    EXPECT_EQ(s.emitter_count(), 0);
    EXPECT_EQ(s.layer(), ParticleLayer::above);
    EXPECT_TRUE(s.automatic_draw());
}

TEST_F(ParticlesTest, WorldStepsAndDrawsOnlyAutomaticSystems) {
    ParticleWorld w;
    const ParticleSystemId a = w.system_create();
    const ParticleSystemId m = w.system_create();
    w.system(a)->create(still(1), 0, 0, 1);
    w.system(m)->create(still(1), 0, 0, 1);
    w.system(m)->set_automatic_update(false);
    w.system(m)->set_automatic_draw(false);
    RecordingCanvas c;
    w.draw_above(c);
    // One particle costs one push, so this shows that only the automatic system was drawn.
    EXPECT_EQ(c.pushes, 1);
    w.step();
    EXPECT_EQ(w.system(a)->count(), 0);
    // The world's step passed this system by, so its particle with a life of 1 is still there; the
    // direct update() below ends it.
    EXPECT_EQ(w.system(m)->count(), 1);
    w.system(m)->update();
    EXPECT_EQ(w.system(m)->count(), 0);
}

TEST_F(ParticlesTest, LayersAndNullCanvas) {
    ParticleWorld w;
    // The x values 1 to 4 mark the source of each particle, so the lists of pushed positions below
    // spell out the drawing order.
    w.system(w.system_create(ParticleLayer::below))->create(still(10), 1, 0, 2);
    w.system(w.system_create(ParticleLayer::above))->create(still(10), 2, 0, 3);
    w.effect_create_below(EffectKind::ring, 3, 0, 1, colour::red);
    w.effect_create_above(EffectKind::spark, 4, 0, 1, colour::red);
    RecordingCanvas below, above;
    w.draw_below(below);
    w.draw_above(above);
    ASSERT_EQ(below.push_x.size(), 3u);
    ASSERT_EQ(above.push_x.size(), 4u);
    EXPECT_EQ(below.push_x, (std::vector<double>{3, 1, 1}));  // effects below, then systems
    EXPECT_EQ(above.push_x, (std::vector<double>{2, 2, 2, 4}));  // systems, then effects above
    // Particles of systems and effects are counted together: 2 + 3 from the systems and one from
    // each effect.
    EXPECT_EQ(w.particle_count(), 7);

    NullishCanvas n;
    w.draw_below(n);
    w.draw_above(n);
    // A null canvas has to be passed over before any transform is pushed, not just before the
    // shapes.
    EXPECT_EQ(n.shapes + n.pushes, 0);
}

// Unlike effect_clear(), which spares the systems, reset() removes systems and effects alike, and
// handles from before it no longer find anything.
TEST_F(ParticlesTest, ResetRemovesEverySystemAndEffect) {
    ParticleWorld w;
    const ParticleSystemId a = w.system_create();
    w.system(a)->create(still(10), 0, 0, 5);
    w.effect_create_above(EffectKind::explosion, 0, 0, 2, colour::white);
    w.reset();
    EXPECT_FALSE(w.system_exists(a));
    EXPECT_EQ(w.system_count(), 0);
    EXPECT_EQ(w.particle_count(), 0);
}

// ---- drawing ----

TEST_F(ParticlesTest, EveryShapeDrawsAndRestoresTheCanvas) {
    // Runs over the numeric values of the enum, so a shape added within particle_shape_count is
    // tested without a change here.
    for (int i = 0; i < particle_shape_count; ++i) {
        for (bool additive : {false, true}) {
            ParticleType t = still(30);
            t.shape = static_cast<ParticleShape>(i);
            t.size = {0.3, 0.9, -0.02, 2};  // a big wiggle swings the drawn size through 0
            t.xscale = 1.7;
            t.yscale = 0.5;
            t.orientation = {0, 360, 3, 4};
            t.orientation_relative = true;
            t.set_colours(colour::red, colour::white, colour::blue).set_alphas(0.9, 0.5, 0);
            t.additive = additive;
            ParticleSystem s;
            s.create(t, 640, 360, 20);
            RecordingCanvas c;
            // Colour and alpha are set to unusual values first, so drawing that put back fixed
            // defaults instead of the caller's state would be caught.
            c.set_colour(colour::green);
            c.set_alpha(0.4);
            // One draw before each of the 30 updates covers the whole life, including the fading
            // end where the alpha nears 0.
            for (int f = 0; f < 30; ++f) {
                s.draw(c);
                s.update();
            }
            EXPECT_GT(c.shapes, 0) << "shape " << i;
            EXPECT_EQ(c.pushes, c.pops) << "shape " << i;
            // Each particle's transform is popped before the next is pushed; nested ones would add
            // up and displace the later particles.
            EXPECT_EQ(c.max_depth, 1) << "shape " << i;
            EXPECT_EQ(c.bad_alpha, 0) << "shape " << i;
            // Holds both ways: additive types must use the add blend at least once, and the others
            // not at all.
            EXPECT_EQ(c.add_blend_shapes > 0, additive) << "shape " << i;
            EXPECT_EQ(c.colour(), colour::green);
            EXPECT_DOUBLE_EQ(c.alpha(), 0.4);
            EXPECT_EQ(c.blend(), Blend::normal);
        }
    }
}

// With an alpha or size of 0 a particle is skipped entirely, without even a transform.
TEST_F(ParticlesTest, InvisibleParticlesAreNotDrawn) {
    ParticleSystem s;
    ParticleType clear = still(10);
    clear.set_alphas(0);
    ParticleType tiny = still(10);
    tiny.size = {0, 0, 0, 0};
    s.create(clear, 0, 0, 5);
    s.create(tiny, 0, 0, 5);
    RecordingCanvas c;
    s.draw(c);
    EXPECT_EQ(c.shapes + c.pushes, 0);
}

// ---- one-shot effects ----

TEST_F(ParticlesTest, EffectKindsFollowTheGameNumbers) {
    EXPECT_EQ(effect_kind_from_int(0), EffectKind::explosion);
    EXPECT_EQ(effect_kind_from_int(1), EffectKind::ring);
    EXPECT_EQ(effect_kind_from_int(2), EffectKind::ellipse);
    EXPECT_EQ(effect_kind_from_int(7), EffectKind::spark);
    EXPECT_EQ(effect_kind_from_int(8), EffectKind::flare);
    EXPECT_EQ(effect_kind_from_int(11), EffectKind::snow);
    // Numbers outside 0 to 11 give no value rather than a cast to an effect that does not exist,
    // so the caller decides what to do with them.
    EXPECT_EQ(effect_kind_from_int(-1), std::nullopt);
    EXPECT_EQ(effect_kind_from_int(12), std::nullopt);
}

// The area an effect covers a few frames in: its particles' spread plus their drawn size.
double footprint(EffectKind k, int size) {
    ParticleSystem s;
    Effects::spawn(s, k, 640, 360, size, colour::yellow);
    for (int i = 0; i < 6; ++i) s.update();
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const Particle& p : s.particles()) {
        const ParticleType& t = s.type_of(p);
        // Half the drawn width before the type's own x and y scales, which are applied separately
        // below.
        const double r = particle_shape_base(t.shape) * p.size / 2;
        x0 = std::min(x0, p.x - r * t.xscale);
        x1 = std::max(x1, p.x + r * t.xscale);
        y0 = std::min(y0, p.y - r * t.yscale);
        y1 = std::max(y1, p.y + r * t.yscale);
    }
    // Without the check, an empty system would multiply the two starting spans, -2e9 by -2e9, and
    // pass as a huge area.
    return s.count() == 0 ? 0 : (x1 - x0) * (y1 - y0);
}

TEST_F(ParticlesTest, EveryEffectGrowsWithItsSize) {
    for (int k = 0; k < effect_kind_count; ++k) {
        const auto kind = static_cast<EffectKind>(k);
        // Starting from 0 means that even the smallest size has to cover some area.
        double last = 0;
        for (int size = 0; size <= 3; ++size) {
            // The same seed for every size keeps luck out of the comparison, so a larger area
            // comes from the size.
            rng().set_seed(77);
            const double f = footprint(kind, size);
            EXPECT_GT(f, last) << "kind " << k << " size " << size;
            last = f;
        }
        // Sizes outside 0..3 are held to the nearest end.
        auto seeded = [kind](int size) {
            rng().set_seed(77);
            return footprint(kind, size);
        };
        // Equal seeds make the footprints exactly equal if -3 is treated as 0 and 9 as 3, so no
        // tolerance is needed.
        EXPECT_EQ(seeded(-3), seeded(0)) << "kind " << k;
        EXPECT_EQ(seeded(9), seeded(3)) << "kind " << k;
    }
}

TEST_F(ParticlesTest, EveryEffectEndsByItselfAndDrawsCleanly) {
    for (int k = 0; k < effect_kind_count; ++k) {
        Effects fx;
        fx.create_above(static_cast<EffectKind>(k), 640, 20, 3, 4235519);
        fx.create_below(static_cast<EffectKind>(k), 100, 600, 0, colour::white);
        EXPECT_GT(fx.above().count(), 0) << "kind " << k;
        EXPECT_GT(fx.below().count(), 0) << "kind " << k;
        RecordingCanvas c;
        int frames = 0;
        // The cap keeps the test from hanging on an effect that does not end; the count check
        // after the loop then reports it.
        while (fx.count() > 0 && frames < 1000) {
            fx.draw_below(c);
            fx.draw_above(c);
            fx.step();
            ++frames;
        }
        EXPECT_EQ(fx.count(), 0) << "kind " << k;
        EXPECT_LE(frames, 300) << "kind " << k;  // within the game's five-second clear-out
        EXPECT_GT(c.shapes, 0) << "kind " << k;
        EXPECT_EQ(c.pushes, c.pops);
        EXPECT_EQ(c.bad_alpha, 0) << "kind " << k;
    }
}

TEST_F(ParticlesTest, SnowAtTheLargestSizeSpansTheRoom) {
    Effects fx;
    fx.create_above(EffectKind::snow, 640, 20, 3, 4235519);
    double x0 = 1e9, x1 = -1e9;
    // Read right after creation, without a step, so these are the starting positions: inside the
    // room's 1280 width and reaching within 100 of both sides.
    for (const Particle& p : fx.above().particles()) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        EXPECT_EQ(fx.above().type_of(p).colours[0], 4235519u);
    }
    EXPECT_LT(x0, 100);
    EXPECT_GT(x1, 1180);
    EXPECT_GE(x0, 0);
    EXPECT_LE(x1, 1280);
}

TEST_F(ParticlesTest, EffectClearRemovesAboveAndBelow) {
    ParticleWorld w;
    for (int i = 0; i < 20; ++i) {
        w.effect_create_above(EffectKind::explosion, i * 10, 0, 1, 12632256);
        w.effect_create_below(EffectKind::ellipse, i * 10, 0, 1, colour::red);
    }
    const ParticleSystemId keep = w.system_create();
    w.system(keep)->create(still(50), 0, 0, 4);
    // Empties both effect layers at once; the four particles of the ordinary system must remain.
    w.effect_clear();
    EXPECT_EQ(w.effects().count(), 0);
    EXPECT_EQ(w.particle_count(), 4);  // particle systems are not effects
}

// ---- replay ----

std::vector<Particle> run_scene(std::uint64_t seed) {
    // Seeding comes before anything is made, so every random choice in the scene follows from the
    // seed.
    rng().set_seed(seed);
    ParticleWorld w;
    ParticleType t;
    t.shape = ParticleShape::flare;
    t.size = {0.4, 0.8, -0.02, 1};
    t.speed = {6.79, 9.75, -0.01, 5};
    t.direction = {0, 333, 0, 3};
    t.orientation = {23, 358, -0.6, 7};
    t.gravity = 0.3;
    // Even the shortest life is longer than the 40 steps below, so all 40 * 5 = 200 streamed
    // particles are still present at the end.
    t.life_min = 58;
    t.life_max = 82;
    const ParticleSystemId id = w.system_create();
    ParticleSystem& s = *w.system(id);
    const EmitterId e = s.emitter_create();
    s.emitter_region(e, 100, 200, 100, 150, EmitterShape::ellipse);
    s.emitter_stream(e, t, 5);
    for (int i = 0; i < 40; ++i) {
        // Fires at i = 0, 7, 14, 21, 28 and 35, with sizes 0, 1, 2, 0, 1, 2, mixing effects into
        // the same sequence of random numbers as the stream.
        if (i % 7 == 0) w.effect_create_above(EffectKind::firework, i * 20, 300, i % 3, colour::aqua);
        w.step();
    }
    // A copy, because the world and its particles are gone when the function returns.
    std::vector<Particle> out = s.particles();
    const auto& fx = w.effects().above().particles();
    out.insert(out.end(), fx.begin(), fx.end());
    return out;
}

// Compares with == on purpose: a replay has to match to the last bit, since a small difference
// would grow over later frames. The sizes are checked first, so the loop can index both lists.
bool same(const std::vector<Particle>& a, const std::vector<Particle>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].size != b[i].size || a[i].life != b[i].life ||
            a[i].orientation != b[i].orientation)
            return false;
    }
    return true;
}

TEST_F(ParticlesTest, SameSeedReplaysTheSameParticles) {
    const auto a = run_scene(42);
    const auto b = run_scene(42);
    // Keeps the comparison from passing on two empty or nearly empty lists.
    ASSERT_GT(a.size(), 100u);
    EXPECT_TRUE(same(a, b));
    // Shows that the comparison can fail and that the seed really reaches the scene.
    EXPECT_FALSE(same(a, run_scene(43)));
}

TEST_F(ParticlesTest, DrawingDrawsNoRandomNumbers) {
    ParticleSystem s;
    ParticleType t = still(50);
    t.shape = ParticleShape::explosion;
    s.create(t, 0, 0, 50);
    // A copy of the generator's state. If drawing took even one number, the live generator would
    // be ahead of the copy and their next numbers would differ. Drawing has to leave it alone, or
    // the number of draws would change how the particles move.
    Random before = rng();
    RecordingCanvas c;
    s.draw(c);
    EXPECT_EQ(rng().next_u64(), before.next_u64());
}

// ---- cost ----

TEST_F(ParticlesTest, ABurstOf200StepsAndDrawsQuickly) {
    ParticleType t;
    t.shape = ParticleShape::flare;
    t.size = {0.43, 0.93, -0.04, 0};
    t.speed = {4.73, 5.94, 0.14, 2};
    t.direction = {200, 330, 1, 5};
    t.orientation = {27, 211, -0.6, 8};
    t.gravity = 0.2;
    t.set_colours(colour::white, colour::aqua, 8776944).set_alphas(0.68, 0.6, 0.07);
    // Longer than the 200 frames measured, so every frame carries the full 200 particles; the
    // count check after the loop confirms it.
    t.life_min = t.life_max = 1000;
    ParticleSystem s;
    s.create(t, 640, 360, 200);
    RecordingCanvas c;
    constexpr int kFrames = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
        s.update();
        s.draw(c);
    }
    // The mean time for one update and one draw together. The canvas only counts calls, so the
    // cost of painting is not included.
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kFrames;
    EXPECT_EQ(s.count(), 200);
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(us, 100.0);
#else
    EXPECT_LT(us, 1000.0);  // instrumented builds run several times slower
#endif
    // Puts the measured time into the test report, so a slowdown can be seen before it reaches the
    // limit.
    RecordProperty("microseconds_per_frame", std::to_string(us));
}

}  // namespace
}  // namespace zembo
