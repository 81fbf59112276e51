/*
 * Checks TrailPointsKept, which decides how many position points each planet keeps for its trail
 * under a memory budget. Wanted is the trail length plus one for the current position, or just one
 * when trails are off or the length is not positive. Kept equals Wanted while planets × Wanted ×
 * TrailBytesPerPoint fits the budget; otherwise it drops to what fits, but never below one.
 * Shortened reports when Kept is less than Wanted.
 */
#include "doc/TrailMemory.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// One budget case. The trail type is TrailLine unless a case gives another.
struct BudgetCase {
    const char* name;
    std::int32_t trailLength;
    std::size_t planets;
    std::size_t budget;
    std::size_t kept;
    bool shortened;
    std::int32_t trailType = TrailLine;
};

class TrailBudgetTest : public testing::TestWithParam<BudgetCase> {};

// Every planet keeps the points its trail visits while they all fit in the
// budget; beyond it all trails shrink alike, never below the position itself.
TEST_P(TrailBudgetTest, KeepsWhatFitsForEveryPlanet)
{
    const BudgetCase& c = GetParam();
    CDrawingSettings drawing;
    drawing.TrailLength = c.trailLength;
    drawing.TrailType = c.trailType;
    const CTrailPointsKept points = TrailPointsKept(drawing, c.planets, c.budget);
    EXPECT_EQ(points.Kept, c.kept);
    EXPECT_EQ(points.Shortened(), c.shortened);
    // A negative trail length counts as zero visited points.
    const std::int32_t visited = c.trailType == TrailNone ? 0 : std::max(c.trailLength, 0);
    EXPECT_EQ(points.Wanted, static_cast<std::size_t>(visited) + 1);
    if (c.shortened) {
        // The floor of one point per planet can exceed the budget, so the bound is the larger of
        // the budget and one point for each planet. In NoRoomAtAll the budget is 0, and 1000
        // points must still fit.
        EXPECT_LE(points.Kept * c.planets * TrailBytesPerPoint, std::max(c.budget, c.planets * TrailBytesPerPoint));
    }
}

// One mebibyte, 2^20 bytes.
constexpr std::size_t MB = std::size_t{1} << 20;

// In JustFits, a length of 99 wants 100 points, and 100 × 1000 planets × TrailBytesPerPoint equals
// the budget exactly, so nothing is shortened. OnePointShort wants 101 and keeps 100. LongestTrail
// expects the int32 maximum plus one, computed in size_t without overflow. No planets never exceed
// any budget, and dots keep the same count as lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrailBudgetTest,
    testing::Values(BudgetCase{"DefaultScene", 500, 10, DefaultTrailMemoryBudget, 501, false},
                    BudgetCase{"NoPlanets", 500, 0, DefaultTrailMemoryBudget, 501, false},
                    BudgetCase{"NoTrail", 0, 1000, DefaultTrailMemoryBudget, 1, false},
                    BudgetCase{"NegativeLength", -5, 1000, DefaultTrailMemoryBudget, 1, false},
                    BudgetCase{"TrailsOff", 500, 1000, DefaultTrailMemoryBudget, 1, false, TrailNone},
                    BudgetCase{"TrailsOffBeyondTheBudget", 500, 1000, 0, 1, false, TrailNone},
                    BudgetCase{"DotsAsLines", 500, 10, DefaultTrailMemoryBudget, 501, false, TrailDots},
                    BudgetCase{"JustFits", 99, 1000, 100 * 1000 * TrailBytesPerPoint, 100, false},
                    BudgetCase{"OnePointShort", 100, 1000, 100 * 1000 * TrailBytesPerPoint, 100, true},
                    BudgetCase{"HundredThousandPlanets", 500, 100000, 256 * MB,
                               256 * MB / TrailBytesPerPoint / 100000, true},
                    BudgetCase{"NoRoomAtAll", 500, 1000, 0, 1, true},
                    BudgetCase{"LongestTrail", std::numeric_limits<std::int32_t>::max(), 1,
                               std::numeric_limits<std::size_t>::max(),
                               std::size_t{std::numeric_limits<std::int32_t>::max()} + 1, false}),
    [](const testing::TestParamInfo<BudgetCase>& info) { return std::string(info.param.name); });

} // namespace
