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

// SI scenes count seconds, astronomical ones days; both read in years, days
// and hours. A dimensionless scene's time is a plain number.
TEST(StatusText, CurrentTimeInTheScenesUnits)
{
    const struct {
        double Time;
        EUnitSystem Units;
        const char* Text;
    } cases[] = {
        {3725.5, EUnitSystem::SI, "Current Time: 0 years, 0 days, 1:2:5.5"},
        {31536000.0 + 2 * 86400.0 + 1.56, EUnitSystem::SI, "Current Time: 1 years, 2 days, 0:0:1.56"},
        {367.5, EUnitSystem::Astronomical, "Current Time: 1 years, 2 days, 12:0:0"},
        {-0.25, EUnitSystem::Astronomical, "Current Time: - 0 years, 0 days, 6:0:0"},
        {1.56, EUnitSystem::Dimensionless, "Current Time: 1.56"},
        {123456.789, EUnitSystem::Dimensionless, "Current Time: 123456.79"},
        {1.56, static_cast<EUnitSystem>(7), "Current Time: 0 years, 0 days, 0:0:1.56"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CurrentTimeText(c.Time, c.Units), c.Text) << c.Time;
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
    // A change of units alone is a new line as well.
    lines.Update(3726.0, 1235, 5000, EUnitSystem::Dimensionless);
    EXPECT_EQ("Current Time: 3726", lines.CurrentTime());
}

} // namespace
