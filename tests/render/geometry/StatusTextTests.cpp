#include "doc/ValueText.h"
#include "render/geometry/StatusText.h"

#include <gtest/gtest.h>

namespace {

TEST(StatusText, LinesOfTheOverlay)
{
    EXPECT_EQ("Steps Calculated: 1234 of 100000", StepsCalculatedText(1234, 100000));
    EXPECT_EQ("Current Time: " + FormatElapsedTime(3725.5), CurrentTimeText(3725.5));
    // Only once the adaptive integrator's sub-step has met its floor.
    EXPECT_EQ("", SubstepFloorText(0));
    EXPECT_EQ("Sub-step floor reached in 1 step: orbits may be inaccurate", SubstepFloorText(1));
    EXPECT_EQ("Sub-step floor reached in 12 steps: orbits may be inaccurate", SubstepFloorText(12));
}

TEST(StatusText, LinesFollowEveryCounter)
{
    CStatusLines lines;
    lines.Update(3725.5, 1234, 100000);
    EXPECT_EQ(CurrentTimeText(3725.5), lines.CurrentTime());
    EXPECT_EQ("Steps Calculated: 1234 of 100000", lines.StepsCalculated());
    const struct {
        double Time;
        std::int32_t Steps, Limit;
    } changes[] = {{3725.5, 1235, 100000}, {3725.5, 1235, 5000}, {3726.0, 1235, 5000}};
    for (const auto& change : changes) {
        lines.Update(change.Time, change.Steps, change.Limit);
        EXPECT_EQ(CurrentTimeText(change.Time), lines.CurrentTime());
        EXPECT_EQ(StepsCalculatedText(change.Steps, change.Limit), lines.StepsCalculated());
    }
}

} // namespace
