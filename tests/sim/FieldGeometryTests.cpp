/*
 * Checks the geometry behind the field pictures. Sources are plain position lists taken from
 * planets without their masses, and the field points away from each source as 1/r². The tests
 * cover field lines traced from a source in steps of 0.25 and contours at five levels in planes of
 * constant z. They also cover an 11 × 11 × 11 grid of arrows and sized points. One or two sources
 * at unit spacing keep every expectation workable by hand.
 */
#include "GeometryTestSupport.h"
#include "sim/FieldGeometry.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

const std::vector<CVector3> LoneSource{CVector3(0, 0, 0)};
const std::vector<CVector3> SourcePair{CVector3(0, 0, 0), CVector3(2, 0, 0)};

TEST(FieldGeometry, FieldIsInverseSquareAwayFromEachSourceIgnoringOneAtThePoint)
{
    // At r = 2, 1/r² = 0.25, pointing from the source toward the point. The last argument asks for
    // a unit vector, as (0, 0, -1) below shows.
    ExpectNearVector(CVector3(0.25, 0, 0), EvaluateField(LoneSource, CVector3(2, 0, 0), false));
    ExpectNearVector(CVector3(0, 0, -1), EvaluateField(LoneSource, CVector3(0, 0, -3), true));
    // At a source's centre only the other sources count.
    ExpectNearVector(CVector3(-0.25, 0, 0), EvaluateField(SourcePair, CVector3(0, 0, 0), false));
    // Midway the two pulls cancel; normalizing a zero field gives zero, not NaN.
    ExpectNearVector(CVector3(), EvaluateField(SourcePair, CVector3(1, 0, 0), true));
}

TEST(FieldGeometry, SlopePointsTowardTheSourcesWithInverseFourthPowerWeight)
{
    // Each source adds its offset toward it weighted by 1/|d|⁴: at distance 2 that is 2/16 = 0.125
    // along -x.
    ExpectNearVector(CVector3(-0.125, 0, 0), EvaluateFieldSlope(LoneSource, CVector3(2, 0, 0), false));
    ExpectNearVector(CVector3(1, 0, 0), EvaluateFieldSlope(SourcePair, CVector3(0, 0, 0), true));
}

TEST(FieldGeometry, MassesDoNotEnterTheSources)
{
    CPlanetArray light;
    light.Add(PlanetAt(CVector3(1, 2, 3), 1.0));
    CPlanetArray heavy;
    heavy.Add(PlanetAt(CVector3(1, 2, 3), 1e6));
    EXPECT_EQ(FieldSources(light), FieldSources(heavy));
}

TEST(FieldGeometry, LinesOfALoneSourceRunStraightAlongTheAxesFor77Vertices)
{
    for (const CVector3& seed : FieldLineSeeds) {
        const std::vector<CVector3> line = TraceFieldLine(LoneSource, 0, seed);
        // 77 vertices 0.25 apart span 76 steps, so a unit seed ends 19 from the source.
        ASSERT_EQ(FieldLineMaxVertices, line.size());
        for (std::size_t n = 0; n < line.size(); ++n)
            ExpectNearVector(0.25 * static_cast<double>(n) * seed, line[n]);
        EXPECT_NEAR(19.0, line.back().Length(), 1e-9);
    }
}

TEST(FieldGeometry, LineTowardAnotherSourceEndsAtItsCentre)
{
    const std::vector<CVector3> line = TraceFieldLine(SourcePair, 0, CVector3(1, 0, 0));
    EXPECT_LT(line.size(), FieldLineMaxVertices);
    // The equality is exact: the trace ends on the centre itself, not a fraction of a step short.
    EXPECT_EQ(SourcePair[1], line.back());
}

TEST(FieldGeometry, LineStepStopsAtTheFirstSourceWithinReach)
{
    // The pair's field cancels at (1, 0, 0), yet the step still heads +x, so the direction here is
    // not simply the normalised field.
    const CFieldLineStep far = FieldLineDirection(SourcePair, 0, CVector3(1, 0, 0));
    EXPECT_FALSE(far.HitSource);
    ExpectNearVector(CVector3(1, 0, 0), far.Direction);
    // 0.1 from source 1 is within reach, so the step reports index 1 and a zero direction.
    const CFieldLineStep near = FieldLineDirection(SourcePair, 0, CVector3(1.9, 0, 0));
    ASSERT_TRUE(near.HitSource);
    EXPECT_EQ(1u, *near.HitSource);
    EXPECT_EQ(CVector3(), near.Direction);
}

TEST(FieldGeometry, LineVerticesFadeFromOpaqueToTransparent)
{
    EXPECT_FLOAT_EQ(1.0f, FieldLineAlpha(1));
    // The values fit a linear fade (76 − n)/75: n = 2 gives 74/75, compared exactly after widening
    // the float.
    EXPECT_EQ(0.9866666793823242, static_cast<double>(FieldLineAlpha(2)));
    EXPECT_NEAR(0.0, FieldLineAlpha(76), 1e-6);
}

TEST(FieldGeometry, FiveContourLevelsPerSource)
{
    const std::vector<double> levels = ContourLevels();
    ASSERT_EQ(5u, levels.size());
    const double expected[] = {0.8, 0.65, 0.5, 0.35, 0.2};
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_NEAR(expected[i], levels[i], 1e-12);
}

TEST(FieldGeometry, ALoneSourceHasNoContourInAnyPlane)
{
    for (double z : ContourPlaneHeights)
        for (double level : ContourLevels())
            EXPECT_FALSE(PlaneContour(LoneSource, 0, level, z)) << "z " << z << " level " << level;
}

TEST(FieldGeometry, ContourSeedMovesAwayFromTheOtherSourcesWithinReach)
{
    // Level 0.25: a lone source reaches it 2 units away; the plane is 1 below.
    ExpectNearVector(CVector3(-1, 0, -1), ContourSeed(SourcePair, 0.25, 0, -1.0));
    // Source 1 moves the other way, to +x. For level 0.8 the lone-source reach is 1/√0.8 ≈ 1.12,
    // short of the plane 3 away, so that seed is only projected.
    ExpectNearVector(CVector3(3, 0, -1), ContourSeed(SourcePair, 0.25, 1, -1.0));
    // Beyond reach the seed is the source projected onto the plane.
    ExpectNearVector(CVector3(2, 0, 3), ContourSeed(SourcePair, 0.8, 1, 3.0));
}

// Turning angle of the closed polygon around `centre`, in the xy plane.
double Winding(const std::vector<CVector3>& loop, const CVector3& centre)
{
    double turned = 0.0;
    for (std::size_t i = 1; i < loop.size(); ++i) {
        const CVector3 a = loop[i - 1] - centre;
        const CVector3 b = loop[i] - centre;
        // atan2 of the cross and dot products gives each edge's signed turn. The sum is ±2π for a
        // loop that goes once around the centre. The closing edge counts only because the loop
        // repeats its first point at the end.
        turned += std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
    }
    return turned;
}

TEST(FieldGeometry, ContourOfAPairStartsAtItsLevelAndClosesAroundItsSourceWithinItsPlane)
{
    const std::vector<CVector3> sources{CVector3(-1.5, 0, 0), CVector3(1.5, 0, 0)};
    const double level = 0.8;
    const std::optional<std::vector<CVector3>> contour = PlaneContour(sources, 0, level, 0.0);
    ASSERT_TRUE(contour);
    EXPECT_NEAR(level, EvaluateField(sources, contour->front(), false).Length(), 0.01);
    EXPECT_EQ(contour->front(), contour->back());
    EXPECT_LT(contour->size(), static_cast<std::size_t>(ContourMaxSteps));
    // fabs accepts either direction of travel; 2π means the loop goes around source 0 exactly
    // once.
    EXPECT_NEAR(2.0 * M_PI, std::fabs(Winding(*contour, sources[0])), 1e-6);
    for (const CVector3& point : *contour)
        EXPECT_EQ(0.0, point.z);
}

TEST(FieldGeometry, SnapFailsWhereTheLevelCannotBeReached)
{
    CVector3 p(0, 0, 0);
    // With no sources the field is zero everywhere, so no point reaches 0.5 and p stays at the
    // origin.
    EXPECT_FALSE(SnapToFieldLevel({}, p, 0.5));
    EXPECT_EQ(CVector3(), p);
}

TEST(FieldGeometry, AbsurdSourcesEndEveryTraceWithinItsBounds)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<CVector3> sources{CVector3(nan, 0, 0), CVector3(1, 0, 0)};
    // A NaN position spreads through every sum it enters. The checks only ask that both traces
    // still stop within their caps, with the contour allowed three points beyond ContourMaxSteps.
    EXPECT_LE(TraceFieldLine(sources, 1, CVector3(0, 1, 0)).size(), FieldLineMaxVertices);
    EXPECT_LE(TraceContour(sources, CVector3(2, 0, 0)).size(), static_cast<std::size_t>(ContourMaxSteps) + 3);
}

TEST(FieldGeometry, GridStylesVisitAll1331PointsXOutermost)
{
    const std::vector<CVector3> grid = FieldGridPoints();
    // There are 11 values per axis, from -5 to 5. z varies fastest, then y, then x, so (x, y, z)
    // sits at index (x + 5)·121 + (y + 5)·11 + (z + 5).
    ASSERT_EQ(1331u, grid.size());
    EXPECT_EQ(CVector3(-5, -5, -5), grid.front());
    EXPECT_EQ(CVector3(-5, -5, -4), grid[1]);
    EXPECT_EQ(CVector3(-4, -5, -5), grid[121]);
    EXPECT_EQ(CVector3(5, 5, 5), grid.back());
}

TEST(FieldGeometry, VectorSegmentsAreUnitTowardTheSourcesOrZero)
{
    const std::vector<CFieldSegment> segments = FieldVectorSegments(LoneSource);
    ASSERT_EQ(1331u, segments.size());
    const CFieldSegment& onAxis = segments[8 * 121 + 5 * 11 + 5]; // (3, 0, 0)
    EXPECT_EQ(CVector3(3, 0, 0), onAxis.From);
    // Each segment runs one unit from its point toward the source. It has zero length at the
    // source itself and everywhere when there are no sources.
    ExpectNearVector(CVector3(2, 0, 0), onAxis.To);
    const CFieldSegment& atSource = segments[5 * 121 + 5 * 11 + 5];
    EXPECT_EQ(atSource.From, atSource.To);
    for (const CFieldSegment& segment : FieldVectorSegments({}))
        EXPECT_EQ(segment.From, segment.To);
}

TEST(FieldGeometry, PointSizesAreTenTimesTheStrength)
{
    const std::vector<CFieldPoint> points = FieldStrengthPoints(LoneSource);
    // Strength is 1/r²: 1 at distance 1 and 0.25 at distance 2. At the source it counts as zero,
    // not infinite.
    EXPECT_DOUBLE_EQ(10.0, points[6 * 121 + 5 * 11 + 5].Size);  // (1, 0, 0)
    EXPECT_DOUBLE_EQ(2.5, points[5 * 121 + 7 * 11 + 5].Size);   // (0, 2, 0)
    EXPECT_DOUBLE_EQ(0.0, points[5 * 121 + 5 * 11 + 5].Size);   // at the source
}

} // namespace
