// The counting labels: the numbers they show on the way to a target, their text, and
// their pulse and sparkles while they count.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/particles.h"
#include "support/room_fixture.h"
#include "ui/ui_ani_control.h"
#include "ui/ui_counting.h"

namespace zembo {
namespace {

class CountingLabelTest : public ::testing::Test {
protected:
    void SetUp() override { f.start(); }

    // The numbers shown after each frame until the count rests (at most `limit` frames).
    std::vector<double> run(UiCountingLabel& l, int limit = 50) {
        std::vector<double> shown;
        for (int i = 0; i < limit; ++i) {
            f.frames(1);
            shown.push_back(l.lscurval);
            if (l.lsdelta == 0) break;
        }
        return shown;
    }
    // Counts to `target` by a step as fast as possible, so a test starts from there.
    void settle(UiCountingLabel& l, double target) {
        l.uiScoreInc = 1e9;
        l.uiSetScore = target;
        f.frames(1);
        ASSERT_DOUBLE_EQ(l.lscurval, target);
    }

    RoomFixture f;
};

TEST_F(CountingLabelTest, CountSequences) {
    struct Row {
        double from, to, step;
        std::vector<double> shown;
    };
    const Row rows[] = {
        {0, 25, 10, {10, 25}},       // the second step lands on the target
        {0, 20, 10, {10, 20}},
        {0, 5, 10, {5}},             // a first step longer than the distance is pulled back
        {100, 0, 30, {70, 40, 0}},   // down
        {10, 10.5, 0.25, {10.25, 10.5}},
        {0, 0, 10, {0}},             // nothing to count
    };
    for (const Row& r : rows) {
        auto* l = f.room().create<ui_gold>(100, 100);
        settle(*l, r.from);
        l->uiScoreInc = r.step;
        l->uiSetScore = r.to;
        EXPECT_EQ(run(*l), r.shown) << r.from << " -> " << r.to << " by " << r.step;
        EXPECT_EQ(l->ischanging, 0);
        EXPECT_DOUBLE_EQ(l->uiSetScore, -1);
        f.frames(3);
        EXPECT_DOUBLE_EQ(l->lscurval, r.to) << "stays at rest";
        l->destroy();
    }
}

TEST_F(CountingLabelTest, EveryLabelStartsAtZeroAndIsChangingWhileItCounts) {
    auto* l = f.room().create<ui_egg>(100, 100);
    f.frames(1);
    EXPECT_EQ(l->uiTextValue, "0");
    l->uiSetScore = 35;
    f.frames(1);
    EXPECT_EQ(l->uiTextValue, "10");
    EXPECT_EQ(l->ischanging, 1);
    f.frames(1);
    EXPECT_EQ(l->ischanging, 1);
    f.frames(1);
    EXPECT_EQ(l->uiTextValue, "35");
    EXPECT_EQ(l->ischanging, 0);
    EXPECT_DOUBLE_EQ(l->lsdisnum, 35);
}

TEST_F(CountingLabelTest, StepOfZeroJumpsToTheTarget) {
    // A gold counter set up with a step of the gold held, when that was 0.
    auto* l = f.room().create<ui_gold>(100, 100);
    l->uiScoreInc = 0;
    l->uiSetScore = 150;
    f.frames(1);
    EXPECT_DOUBLE_EQ(l->lscurval, 150);
    EXPECT_EQ(l->uiTextValue, "150");
    EXPECT_EQ(l->ischanging, 0);
    EXPECT_DOUBLE_EQ(l->lsdelta, 0);
}

TEST_F(CountingLabelTest, NegativeStepStillCountsTowardTheTarget) {
    auto* l = f.room().create<ui_monster>(100, 100);
    l->uiScoreInc = -10;
    l->uiSetScore = 30;
    EXPECT_EQ(run(*l), (std::vector<double>{10, 20, 30}));
}

TEST_F(CountingLabelTest, NewRequestRetargetsFromTheShownNumber) {
    auto* l = f.room().create<ui_time_01>(100, 100);
    l->uiSetScore = 100;
    f.frames(3);
    ASSERT_DOUBLE_EQ(l->lscurval, 30);
    l->uiSetScore = 0;
    EXPECT_EQ(run(*l), (std::vector<double>{20, 10, 0}));
    // A step changed mid-count is taken at the next request only.
    l->uiSetScore = 100;
    f.frames(1);
    l->uiScoreInc = 50;
    f.frames(1);
    EXPECT_DOUBLE_EQ(l->lscurval, 20);
    l->uiSetScore = 200;
    EXPECT_EQ(run(*l), (std::vector<double>{70, 120, 200}));
}

TEST_F(CountingLabelTest, TextFormat) {
    struct Row {
        double value, decimals;
        int length;
        const char* text;
    };
    const Row rows[] = {
        {42, 0, 5, "   42"},   {42, 0, 1, "42"},     {3.14159, 2, 1, "3.14"}, {3.14159, 2, 4, "   3.14"},
        {7.4, 0.6, 1, "7"},     {12.75, 1.9, 1, "12.8"}, {-0.2, 0, 1, "0"},    {-25, 0, 4, " -25"},
        {123456, 0, 3, "123456"}, {0.5, 0, 1, "0"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(counting_text(r.value, r.decimals, r.length), r.text)
            << r.value << " dec " << r.decimals << " len " << r.length;
}

TEST_F(CountingLabelTest, EveryKindCountsAndOnlyTheStoresTakeASuffix) {
    using Make = std::function<UiCountingLabel*(Room&)>;
    struct Row {
        const char* name;
        Make make;
        bool suffix;
    };
    const Row rows[] = {
        {"ui_monster", [](Room& r) { return r.create<ui_monster>(0, 0); }, false},
        {"ui_gold", [](Room& r) { return r.create<ui_gold>(0, 0); }, false},
        {"ui_egg", [](Room& r) { return r.create<ui_egg>(0, 0); }, false},
        {"ui_time_01", [](Room& r) { return r.create<ui_time_01>(0, 0); }, false},
        {"ui_label_score", [](Room& r) { return r.create<ui_label_score>(0, 0); }, false},
        {"ui_productivity_gold", [](Room& r) { return r.create<ui_productivity_gold>(0, 0); }, true},
        {"ui_productivity_ticket", [](Room& r) { return r.create<ui_productivity_ticket>(0, 0); }, true},
        {"ui_productivity_catnip", [](Room& r) { return r.create<ui_productivity_catnip>(0, 0); }, true},
    };
    for (const Row& r : rows) {
        UiCountingLabel* l = r.make(f.room());
        EXPECT_STREQ(l->kind_name(), r.name);
        EXPECT_TRUE(l->is<ui_label>()) << r.name;
        EXPECT_EQ(l->uiAlign, 1) << r.name;
        if (auto* p = dynamic_cast<UiCountingPlus*>(l)) p->uiTextPlus = "/3000";
        EXPECT_EQ(dynamic_cast<UiCountingPlus*>(l) != nullptr, r.suffix) << r.name;
        l->uiScoreLength = 5;
        l->uiSetScore = 120;
        f.frames(12);
        EXPECT_EQ(l->uiTextValue, std::string("  120") + (r.suffix ? "/3000" : "")) << r.name;
        l->destroy();
    }
}

TEST_F(CountingLabelTest, WrittenTextIsOverwrittenAndSuffixShowsNextStep) {
    auto* l = f.room().create<ui_productivity_gold>(0, 0);
    settle(*l, 120);
    l->uiTextValue = "junk";
    l->uiTextPlus = "/3000";
    f.frames(1);
    EXPECT_EQ(l->uiTextValue, "120/3000");
}

TEST_F(CountingLabelTest, AnimatedCounterPulsesOnlyWhileCounting) {
    auto* l = f.room().create<ui_gold>(100, 100);
    l->uiAnimated = 1;
    l->uiPulse = 0.1;
    f.frames(1);  // the base starts the pulse in its draw
    ui_ani_control* pulse = nullptr;
    f.room().each<ui_ani_control>([&](ui_ani_control& r) {
        if (r.EaseControl == l) pulse = &r;
    });
    ASSERT_NE(pulse, nullptr);
    f.frames(1);
    EXPECT_EQ(pulse->EasePause, 1) << "at rest from the start";
    EXPECT_EQ(l->lsanimated, 0);

    l->uiSetScore = 30;
    f.frames(1);
    EXPECT_EQ(pulse->EasePause, 0);
    EXPECT_EQ(l->lsanimated, 1);
    f.frames(2);
    EXPECT_DOUBLE_EQ(l->lscurval, 30);
    EXPECT_EQ(pulse->EasePause, 1);

    // Asking for the number it already shows does not wake it.
    l->uiSetScore = 30;
    f.frames(2);
    EXPECT_EQ(pulse->EasePause, 1);
    EXPECT_EQ(l->lsanimated, 0);
}

TEST_F(CountingLabelTest, EffectsEverySixFramesWhileCounting) {
    auto* l = f.room().create<ui_gold>(100, 100);
    l->uiEffectAbove = static_cast<int>(EffectKind::star);
    const Effects& fx = f.rt.particles().effects();
    f.frames(12);
    EXPECT_EQ(fx.count(), 0) << "nothing at rest";

    l->uiScoreInc = 1;
    l->uiSetScore = 1000;
    int shown = 0;
    int last = fx.above().count();
    for (int i = 1; i <= 18; ++i) {
        f.frames(1);
        EXPECT_EQ(fx.below().count(), 0);
        if (l->lseffectcount == 0) ++shown;
        last = fx.above().count();
    }
    EXPECT_GT(last, 0);
    EXPECT_EQ(shown, 3);

    // Both layers, in the label's colour.
    l->uiEffectBelow = static_cast<int>(EffectKind::ring);
    f.frames(6);
    EXPECT_GT(fx.below().count(), 0);
}

}  // namespace
}  // namespace zembo
