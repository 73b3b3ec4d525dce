/*
 * Checks how a 1280 × 720 screen is fitted into windows of other shapes, and that points map
 * between window, screen and GUI coordinates and back.
 */
#include <gtest/gtest.h>

#include "platform/sdl/Letterbox.h"

using namespace platform;
using namespace platform::sdl;

namespace {

TEST(LetterboxTest, FitsTheScreenCentredWithBarsOnTheLeftoverSides) {
    struct Case {
        int windowW, windowH;
        float scale, left, top;
    };
    const Case cases[] = {
        {1280, 720, 1, 0, 0},     {2560, 1440, 2, 0, 0}, {1920, 720, 1, 320, 0},  // wide: bars left and right
        {1280, 1024, 1, 0, 152},  // tall: bars above and below
        {640, 720, 0.5f, 0, 180},
    };
    for (const Case& c : cases) {
        // The smaller of the two ratios wins and the leftover is halved. A 640 × 720 window gives
        // 0.5 across and 1 down, so the picture is 360 tall and starts at (720 − 360) / 2 = 180.
        const Letterbox box(1280, 720, c.windowW, c.windowH);
        EXPECT_FLOAT_EQ(box.scale(), c.scale) << c.windowW << "x" << c.windowH;
        EXPECT_FLOAT_EQ(box.left(), c.left) << c.windowW << "x" << c.windowH;
        EXPECT_FLOAT_EQ(box.top(), c.top) << c.windowW << "x" << c.windowH;
        // The screen's bottom-left corner is the picture's bottom-left, and back again.
        const Vector2 corner = box.ScreenToWindow({0, 0});
        EXPECT_FLOAT_EQ(corner.x, c.left);
        EXPECT_FLOAT_EQ(corner.y, c.top + 720 * c.scale);
        const Vector2 back = box.WindowToScreen(box.ScreenToWindow({300, 200}));
        EXPECT_NEAR(back.x, 300, 1e-3);
        EXPECT_NEAR(back.y, 200, 1e-3);
        // GUI pixels count from the top.
        const Vector2 gui = box.GuiToWindow({300, 720 - 200});
        EXPECT_NEAR(gui.x, box.ScreenToWindow({300, 200}).x, 1e-3);
        EXPECT_NEAR(gui.y, box.ScreenToWindow({300, 200}).y, 1e-3);
    }
}

TEST(LetterboxTest, AMinimisedWindowMapsEveryPointToTheMiddle) {
    // A window of no size gives a scale of zero, which cannot be divided by, so the answer is the
    // screen's middle.
    const Letterbox box(1280, 720, 0, 0);
    const Vector2 p = box.WindowToScreen({10, 10});
    EXPECT_FLOAT_EQ(p.x, 640);
    EXPECT_FLOAT_EQ(p.y, 360);
}

}  // namespace
