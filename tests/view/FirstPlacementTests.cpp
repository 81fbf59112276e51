/*
 * Checks FirstControlsPosition, which places a window of the given width and height beside a view
 * on its screen and returns the window's top-left corner. Each row holds the screen and the view
 * as x, y, width, height, then the size and the expected corner; PrintTo shows positions as (x, y)
 * in failures.
 */
#include "view/FirstPlacement.h"

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const CScreenPosition& p, std::ostream* os)
{
    *os << "(" << p.X << ", " << p.Y << ")";
}

namespace {

TEST(FirstPlacement, BesideTheViewWhereTheScreenHasRoom)
{
    struct Case {
        const char* Name;
        CScreenRect Screen;
        CScreenRect View;
        int Width, Height;
        CScreenPosition Expected;
    };
    // In the first row the corner sits at the view's right edge, 100 + 1000 = 1100; in the fifth,
    // 720 - 600 = 120 keeps the 600-high window on the screen.
    const Case cases[] = {
        {"room on the right", {0, 0, 1920, 1080}, {100, 80, 1000, 800}, 500, 600, {1100, 88}},
        {"room on the left only", {0, 0, 1920, 1080}, {800, 80, 1000, 800}, 500, 600, {300, 88}},
        {"the view fills the screen: over its right edge", {0, 0, 1920, 1080}, {0, 60, 1500, 1020}, 500, 600,
         {992, 68}},
        {"a second screen to the right", {1920, 0, 1920, 1080}, {1920, 60, 1920, 1020}, 500, 600, {3332, 68}},
        {"kept on the screen at the bottom", {0, 0, 1280, 720}, {0, 500, 600, 220}, 500, 600, {600, 120}},
        {"larger than the screen: its title on the screen", {0, 0, 800, 600}, {0, 0, 800, 600}, 900, 700, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Expected, FirstControlsPosition(c.Screen, c.View, c.Width, c.Height)) << c.Name;
}

} // namespace
