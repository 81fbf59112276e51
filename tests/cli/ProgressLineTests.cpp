// The text of the progress line, as data.
#include "cli/ProgressLine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ProgressLine, TextCountsRatesAndTimeLeftAsAPersonReadsThem)
{
    EXPECT_EQ(ProgressText(0, 500, "steps", "simulated time 0", 0.0), "0 of 500 steps, simulated time 0");
    // At 1 step per second, the 750 remaining steps take 750 s, which is shown as 12 min 30 s.
    EXPECT_EQ(ProgressText(250, 1000, "steps", "simulated time 2.5", 1.0),
              "250 of 1000 steps, simulated time 2.5, 1 steps/s, 12 min 30 s left");
    // The 99750 remaining steps at 1234.4 per second take about 80.8 s, which rounds to 1 min 21
    // s. The rate is shown without decimals.
    EXPECT_EQ(ProgressText(250, 100000, "steps", "", 1234.4), "250 of 100000 steps, 1234 steps/s, 1 min 21 s left");
    EXPECT_EQ(ProgressText(3, 10, "frames", "", 2.5), "3 of 10 frames, 2.5 frames/s, 3 s left");
    // One remaining frame at 0.1234 per second takes about 8.1 s, shown as 8 s, while the rate is
    // shown as 0.123.
    EXPECT_EQ(ProgressText(1, 2, "frames", "", 0.1234), "1 of 2 frames, 0.123 frames/s, 8 s left");

    struct CCase { double Seconds; const char* Text; };
    // Seconds are rounded before the unit is chosen, so 59.6 s becomes 1 min 00 s and 3599.6 s
    // becomes 1 h 00 min. Negative and NaN inputs both show 0 s.
    const CCase cases[] = {
        {0.4, "0 s"},           {59.4, "59 s"},         {59.6, "1 min 00 s"}, {3599.6, "1 h 00 min"},
        {7 * 3600 + 5 * 60, "7 h 05 min"}, {3 * 86400 + 4 * 3600, "3 d 04 h"}, {-5.0, "0 s"},
        {NAN, "0 s"},          {INFINITY, "104166666666 d 16 h"},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(DurationText(c.Seconds), c.Text) << c.Seconds;
}

} // namespace
