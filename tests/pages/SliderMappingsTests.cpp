/*
 * Checks the mappings between integer slider positions 0 to 100 and stored values. The blend
 * mapping runs between 0 and 1, and the power mapping is measured against a reference position
 * that maps to 1.0. The tests check fixed points, that the blend curve rises everywhere, and that
 * a round trip through a mapping loses at most one position to truncation. They also check that
 * stored values no slider could show (NaN, negative, huge or infinite) still give a defined
 * position.
 */
#include "pages/SliderMappings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(SliderMappings, MidpointsAndUnitValues)
{
    EXPECT_EQ(SliderToBlend(50), 0.5);
    EXPECT_EQ(BlendToSlider(0.5), 50);
    EXPECT_EQ(SliderToPower(50, 50.0), 1.0);
    EXPECT_EQ(PowerToSlider(1.0, 30.0), 30);
    EXPECT_EQ(SliderToPower(0, 50.0), 0.0);
    // EXPECT_DOUBLE_EQ rather than EXPECT_EQ, since pow may differ in the last bits; 100 against
    // reference 50 is a ratio of 2, so 2^2.5 ≈ 5.66.
    EXPECT_DOUBLE_EQ(SliderToPower(100, 50.0), std::pow(2.0, 2.5));
}

TEST(SliderMappings, BlendEnds)
{
    EXPECT_EQ(SliderToBlend(0), 0.0);
    EXPECT_EQ(SliderToBlend(100), 1.0);
    EXPECT_EQ(BlendToSlider(0.0), 0);
    EXPECT_EQ(BlendToSlider(1.0), 100);
    // The mapping truncates rather than rounds: 0.9999 gives 99.99, which lands on 99.
    EXPECT_EQ(BlendToSlider(0.9999), 99);
}

TEST(SliderMappings, BlendCurveRisesAndIsFlatAtTheEnds)
{
    for (int position = 1; position <= 100; ++position)
        EXPECT_GT(SliderToBlend(position), SliderToBlend(position - 1)) << position;
    // The curve is flat near the ends: the step from 0 to 1 must be smaller than the step from 50
    // to 51.
    EXPECT_LT(SliderToBlend(1) - SliderToBlend(0), SliderToBlend(51) - SliderToBlend(50));
}

TEST(SliderMappings, PositionsSurviveARoundTripUpToTruncation)
{
    for (int position = 0; position <= 100; ++position) {
        const int blend = BlendToSlider(SliderToBlend(position));
        // The mapped double can land just below the exact value, and truncation then gives the
        // position below.
        EXPECT_TRUE(blend == position || blend == position - 1) << position << " -> " << blend;
        const int power = PowerToSlider(SliderToPower(position, 40.0), 40.0);
        EXPECT_TRUE(power == position || power == position - 1) << position << " -> " << power;
    }
}

// A stored value with the positions expected from the power mapping (reference 30) and from the
// blend mapping.
struct CAbsurdCase {
    double Value;
    std::int32_t Power;
    std::int32_t Blend;
};

// Lets gtest print a failing case by its value alone instead of by the bytes of the struct.
void PrintTo(const CAbsurdCase& absurd, std::ostream* out)
{
    *out << absurd.Value;
}

class AbsurdRecordValues : public ::testing::TestWithParam<CAbsurdCase>
{
};

TEST_P(AbsurdRecordValues, GiveAPositionInsteadOfUndefinedBehaviour)
{
    EXPECT_EQ(PowerToSlider(GetParam().Value, 30.0), GetParam().Power);
    EXPECT_EQ(BlendToSlider(GetParam().Value), GetParam().Blend);
}

// 2.0 clamps to 100 as a blend, but as a power it gives 30 × 2^(1/2.5) ≈ 39.6, truncated to 39;
// 1e300 and infinity saturate at the largest int32 instead of overflowing.
INSTANTIATE_TEST_SUITE_P(Values, AbsurdRecordValues,
                         ::testing::Values(CAbsurdCase{NaN, 0, 0}, CAbsurdCase{-1.0, 0, 0},
                                           CAbsurdCase{2.0, 39, 100},
                                           CAbsurdCase{1e300, std::numeric_limits<std::int32_t>::max(), 100},
                                           CAbsurdCase{std::numeric_limits<double>::infinity(),
                                                       std::numeric_limits<std::int32_t>::max(), 100}));

} // namespace
