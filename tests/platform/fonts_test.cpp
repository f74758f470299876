/*
 * Checks that the font faces shared by the process open only when text needs them, and that
 * preload() loads the rest in small slices until it returns true.
 */
#include "platform/sdl/fonts.h"

#include <gtest/gtest.h>

#include "platform/headless/null_canvas.h"

namespace zembo {
namespace {

TEST(Fonts, FacesOpenAsTextNeedsThemAndPreloadDoesTheRestInSlices) {
    Fonts& fonts = Fonts::shared();
    ASSERT_TRUE(fonts.available()) << "fonts-nanum missing";
    // Other tests in this process may have opened faces already, so the checks compare with this
    // count.
    const int before = fonts.opened();
    ASSERT_GE(before, 1);
    NullCanvas canvas;
    EXPECT_EQ(fonts.opened(), before) << "a canvas opens no face by itself";
    canvas.set_font(font_count - 1);
    canvas.measure_line("STAGE 12");
    EXPECT_LE(fonts.opened(), before + 1);

    const long long busy = fonts.busy_ns();
    // A budget of zero must still make progress on each call, or the loop below would hit its
    // limit of 100000 slices.
    if (fonts.preload(0.0)) GTEST_SKIP() << "preloaded already, by an earlier repeat in this process";
    int slices = 1;
    while (!fonts.preload(0.0)) ASSERT_LT(++slices, 100000);
    EXPECT_GT(slices, font_count) << "a slice loads a few glyphs, not a face's worth";
    EXPECT_EQ(fonts.opened(), font_count);
    EXPECT_GT(fonts.busy_ns(), busy);
    EXPECT_TRUE(fonts.preload(0.0)) << "nothing left";
}

}  // namespace
}  // namespace zembo
