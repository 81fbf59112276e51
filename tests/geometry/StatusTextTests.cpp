/*
 * Checks both overlay lines: the step counter, and the current time, which is built from
 * FormatElapsedTime.
 */
#include "doc/ValueText.h"
#include "render/StatusText.h"

#include <gtest/gtest.h>

namespace {

TEST(StatusText, LinesOfTheOverlay)
{
    EXPECT_EQ("Steps Calculated: 1234 of 100000", StepsCalculatedText(1234, 100000));
    EXPECT_EQ("Current Time: " + FormatElapsedTime(3725.5), CurrentTimeText(3725.5));
}

} // namespace
