/*
 * Checks that MakeKnotVector(n) returns n knots, four zeros and four ones at the ends, with
 * interior knots in equal pairs rising evenly, non-decreasing within 0 to 1.
 */
#include "render/geometry/KnotVector.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(KnotVector, ClampedCubicWithEvenlySpacedInteriorPairs)
{
    EXPECT_EQ((std::vector<float>{0, 0, 0, 0, 0.25f, 0.25f, 0.5f, 0.5f, 0.75f, 0.75f, 1, 1, 1, 1}),
              MakeKnotVector(14));
    // Three interior knots make one and a half pairs, so the step is 1 / (1.5 + 1) = 0.4, and the
    // last pair loses its second knot to the clamped end.
    EXPECT_EQ((std::vector<float>{0, 0, 0, 0, 0.4f, 0.4f, 0.8f, 1, 1, 1, 1}), MakeKnotVector(11));
    EXPECT_EQ((std::vector<float>{0, 0, 0, 0, 1, 1, 1, 1}), MakeKnotVector(8));
    // The one interior knot: its pair partner is overwritten by the clamped end.
    EXPECT_EQ((std::vector<float>{0, 0, 0, 0, 1 / 1.5f, 1, 1, 1, 1}), MakeKnotVector(9));
}

TEST(KnotVector, LongVectorsStayNonDecreasingWithinZeroToOne)
{
    const std::vector<float> knots = MakeKnotVector(505);
    ASSERT_EQ(505u, knots.size());
    for (std::size_t i = 1; i < knots.size(); ++i)
        EXPECT_LE(knots[i - 1], knots[i]);
    EXPECT_EQ(0.0f, knots.front());
    EXPECT_EQ(1.0f, knots.back());
}

} // namespace
