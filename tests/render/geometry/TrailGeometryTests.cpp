/*
 * Tests of how trails are built from a planet's position history. TrailWalk picks the history
 * indices to draw, newest first, from the history size, the number of points already dropped and
 * the drawing settings. TrailFadeAlpha fades a point by its visit count over the trail length.
 * AppendTrail adds one strip per trail to a shared batch, optionally thinned for a screen scale,
 * and TrailStyleOf maps trail type numbers to styles. A last test shows that a history bounded to
 * TrailLength + 1 points walks to the same points as the full one.
 */
#include "EyeAtOrigin.h"
#include "render/geometry/TrailGeometry.h"
#include "sim/Vector3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// One walk: the history and settings it runs on, and the history indices expected, newest first.
struct CWalkCase {
    std::string Name;
    std::size_t HistorySize;
    std::int32_t TrailType;
    bool Stationary;
    std::int32_t Skip;
    std::int32_t Length;
    std::vector<std::size_t> DrawnIndices;
    std::size_t FirstIndex = 0; // points the history has dropped
};

// Copies the case into drawing settings and keeps only each walked point's history index.
std::vector<std::size_t> DrawnIndices(const CWalkCase& c)
{
    CDrawingSettings drawing;
    drawing.TrailType = c.TrailType;
    drawing.TrailStationary = c.Stationary;
    drawing.TrailNumPointsToSkip = c.Skip;
    drawing.TrailLength = c.Length;
    std::vector<std::size_t> indices;
    for (const CTrailPoint& point : TrailWalk(c.HistorySize, c.FirstIndex, drawing))
        indices.push_back(point.HistoryIndex);
    return indices;
}

// Trail type numbers used in the cases; type 1 also draws as dots.
constexpr std::int32_t Line = 0, Dots = 2, Spline = 3;

class TrailWalkCases : public ::testing::TestWithParam<CWalkCase>
{
};

TEST_P(TrailWalkCases, DrawsTheExpectedHistoryIndicesNewestFirst)
{
    EXPECT_EQ(GetParam().DrawnIndices, DrawnIndices(GetParam()));
}

// With skip 2 the stride is 3. A stationary walk keeps indices that are multiples of 3 counted
// from the start of the run, and for lines and splines also keeps the newest (11 points: 10, 9, 6,
// 3, 0); dots do not add the newest. A moving walk counts its stride from the newest (10, 7, 4,
// 1). A length of 3 gives the newest plus 3, while a zero or negative length gives the newest
// alone, and a negative skip acts as 0. With FirstIndex 5 a stationary walk keeps its alignment to
// the run, not to the held points.
INSTANTIATE_TEST_SUITE_P(
    TrailGeometry, TrailWalkCases,
    ::testing::Values(
        CWalkCase{"StationaryLine", 10, Line, true, 2, 500, {9, 6, 3, 0}},
        CWalkCase{"StationaryLineKeepsNewest", 11, Line, true, 2, 500, {10, 9, 6, 3, 0}},
        CWalkCase{"StationarySplineKeepsNewest", 11, Spline, true, 2, 500, {10, 9, 6, 3, 0}},
        CWalkCase{"MovingLine", 10, Line, false, 2, 500, {9, 6, 3, 0}},
        CWalkCase{"MovingLineShifts", 11, Line, false, 2, 500, {10, 7, 4, 1}},
        // Held points 0 .. 9 are points 5 .. 14 of the run: 12, 9, 6 are drawn.
        CWalkCase{"StationaryLineAfterDroppedPoints", 10, Line, true, 2, 500, {9, 7, 4, 1}, 5},
        CWalkCase{"MovingLineAfterDroppedPoints", 10, Line, false, 2, 500, {9, 6, 3, 0}, 5},
        CWalkCase{"StationaryDots", 10, Dots, true, 2, 500, {9, 6, 3, 0}},
        CWalkCase{"StationaryDotsSkipNewest", 11, Dots, true, 2, 500, {9, 6, 3, 0}},
        CWalkCase{"TypeOneIsDots", 11, 1, true, 2, 500, {9, 6, 3, 0}},
        CWalkCase{"WalkStopsAtLength", 10, Line, false, 0, 3, {9, 8, 7, 6}},
        CWalkCase{"ZeroLengthNewestOnly", 10, Line, false, 0, 0, {9}},
        CWalkCase{"NegativeLengthNewestOnly", 10, Line, false, 0, -7, {9}},
        CWalkCase{"NegativeSkipSkipsNothing", 4, Line, false, -1, 500, {3, 2, 1, 0}},
        CWalkCase{"MostNegativeSkip", 4, Dots, true, INT_MIN, 500, {3, 2, 1, 0}},
        CWalkCase{"LargestSkip", 4, Line, true, INT_MAX, 500, {3, 0}},
        CWalkCase{"LargestLength", 3, Line, false, 0, INT_MAX, {2, 1, 0}},
        CWalkCase{"EmptyHistory", 0, Line, false, 0, 500, {}}),
    [](const ::testing::TestParamInfo<CWalkCase>& info) { return info.param.Name; });

// Visits run from 0 at index 999 to 500 at index 499, so the alpha falls from 1 to 1 - 500/500 =
// 0.
TEST(TrailGeometry, LongHistoryFadesFromOpaqueNewestToTransparentAtTheLength)
{
    CDrawingSettings drawing; // TrailLength 500, no skipping
    const std::vector<CTrailPoint> points = TrailWalk(1000, 0, drawing);
    ASSERT_EQ(501u, points.size());
    EXPECT_EQ(999u, points.front().HistoryIndex);
    EXPECT_FLOAT_EQ(1.0f, TrailFadeAlpha(points.front().Visit, drawing.TrailLength));
    EXPECT_EQ(499u, points.back().HistoryIndex);
    EXPECT_FLOAT_EQ(0.0f, TrailFadeAlpha(points.back().Visit, drawing.TrailLength));
}

TEST(TrailGeometry, ShortHistoryStillFadesOverTheWholeLength)
{
    CDrawingSettings drawing;
    const std::vector<CTrailPoint> points = TrailWalk(10, 0, drawing);
    ASSERT_EQ(10u, points.size());
    // The fade is measured against TrailLength, not against the history's size: the last of 10
    // points is visit 9, alpha 1 - 9/500.
    EXPECT_FLOAT_EQ(1.0f - 9.0f / 500.0f, TrailFadeAlpha(points.back().Visit, drawing.TrailLength));
}

TEST(TrailGeometry, NoLengthToFadeOverLeavesThePointOpaque)
{
    // A zero or negative length has nothing to fade over, so the alpha stays 1.
    EXPECT_FLOAT_EQ(1.0f, TrailFadeAlpha(0, 0));
    EXPECT_FLOAT_EQ(1.0f, TrailFadeAlpha(0, -3));
}

// Clear must empty the vertices an earlier frame left. Each call adds one count and its vertices,
// scaled by SolarSystemUserFactor, so point 9 at (9, -9, 0.9) becomes (18, -18, 1.8). The visit
// counts skipped history points too: index 0 is visit 9, alpha 1 - 9/20. That alpha replaces the
// lit 0.5, while the unfaded trail keeps 0.5.
TEST(TrailGeometry, BatchHoldsEachTrailsDrawnPointsScaledWithTheLitColourAndTheirFade)
{
    CPlanet planet;
    for (int i = 0; i < 10; ++i)
        planet.PositionHistory.Add(CVector3(i, -i, 0.1 * i));
    CDrawingSettings drawing;
    drawing.SolarSystemUserFactor = 2.0;
    drawing.TrailNumPointsToSkip = 2; // history indices 9, 6, 3, 0
    drawing.TrailLength = 20;
    const Rgba lit{0.25f, 0.5f, 0.75f, 0.5f};
    CTrailBatch batch;
    batch.Vertices.resize(99); // whatever a previous frame left
    batch.Clear();
    AppendTrail(planet, drawing, lit, batch);
    drawing.TrailFade = false;
    AppendTrail(planet, drawing, lit, batch);

    EXPECT_EQ((std::vector<int>{4, 4}), batch.Counts);
    ASSERT_EQ(8u, batch.Vertices.size());
    const auto position = [](const CColoredVertex& v) { return std::vector<float>{v.X, v.Y, v.Z}; };
    EXPECT_EQ((std::vector<float>{18.0f, -18.0f, static_cast<float>(2.0 * 0.9)}), position(batch.Vertices[0]));
    EXPECT_EQ((std::vector<float>{0.0f, -0.0f, 0.0f}), position(batch.Vertices[3]));
    const Rgba fadedLast{0.25f, 0.5f, 0.75f, 1.0f - 9.0f / 20.0f};
    EXPECT_EQ(fadedLast, batch.Vertices[3].Color);
    EXPECT_EQ(lit, batch.Vertices.back().Color) << "an unfaded trail keeps its lit alpha";

    CPlanet empty;
    AppendTrail(empty, drawing, lit, batch);
    EXPECT_EQ(2u, batch.Counts.size()) << "a trail with no point adds no strip";
}

// Pixels from `point` to the nearest segment of the strip, at depth 10.
double PixelsFromStrip(const CVector3& point, const std::vector<CColoredVertex>& strip)
{
    double nearest = INFINITY;
    for (std::size_t i = 1; i < strip.size(); ++i) {
        const CVector3 a(strip[i - 1].X, strip[i - 1].Y, strip[i - 1].Z);
        const CVector3 b(strip[i].X, strip[i].Y, strip[i].Z);
        const CVector3 along = b - a;
        const double t = std::clamp(Dot(point - a, along) / Dot(along, along), 0.0, 1.0);
        nearest = std::min(nearest, (point - (a + t * along)).Length() * 5.0);
    }
    return nearest;
}

// A line trail thinned for the screen keeps its ends and passes within the
// tolerance of every point it leaves out; where the trail bends sharply, lies
// behind the eye, or is drawn as dots, every point stays.
TEST(TrailGeometry, ThinnedLineTrailsKeepThePictureToTheTolerance)
{
    // Radius 5 at depth 10, stepping 0.01 radian, so 501 points bend gently.
    const auto circle = [](int i) {
        const double angle = 0.01 * i;
        return CVector3(5.0 * std::cos(angle), 5.0 * std::sin(angle), -10.0);
    };
    // MostKept is an upper bound on the vertices kept; 501 means no thinning is allowed. The
    // zigzag's 1-unit swings are five pixels at depth 10.
    const struct {
        const char* Name;
        std::function<CVector3(int)> Point;
        std::int32_t TrailType;
        std::size_t MostKept; // of 501 points
    } cases[] = {
        {"straight line", [](int i) { return CVector3(-1.0 + 0.004 * i, 0.0, -10.0); }, 0, 20},
        {"gentle circle", circle, 0, 120},
        {"zigzag of five pixels", [](int i) { return CVector3(0.01 * i, i % 2, -10.0); }, 0, 501},
        {"behind the eye", [](int i) { return CVector3(0.001 * i, 0.0, 10.0); }, 0, 501},
        {"dots", circle, 1, 501},
    };
    // Only the second batch gets the screen scale, so the first is the unthinned reference.
    const CScreenScale screen = EyeAtOrigin();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        CPlanet planet;
        for (int i = 0; i < 501; ++i)
            planet.PositionHistory.Add(c.Point(i));
        CDrawingSettings drawing;
        drawing.TrailType = c.TrailType;
        CTrailBatch whole;
        AppendTrail(planet, drawing, {1.0f, 1.0f, 1.0f, 1.0f}, whole);
        CTrailBatch thinned;
        AppendTrail(planet, drawing, {1.0f, 1.0f, 1.0f, 1.0f}, thinned, &screen);

        ASSERT_EQ(1u, thinned.Counts.size());
        const std::vector<CColoredVertex>& kept = thinned.Vertices;
        EXPECT_LE(kept.size(), c.MostKept);
        if (c.MostKept == 501) {
            EXPECT_EQ(whole.Vertices.size(), kept.size());
        }
        const auto same = [](const CColoredVertex& a, const CColoredVertex& b) {
            return a.X == b.X && a.Y == b.Y && a.Z == b.Z && a.Color == b.Color;
        };
        // Both ends must match exactly, colour included, so the fade is kept on the kept points.
        EXPECT_TRUE(same(whole.Vertices.front(), kept.front()));
        EXPECT_TRUE(same(whole.Vertices.back(), kept.back()));
        // Checked only where points were dropped: every original vertex must lie within the
        // tolerance of the thinned strip.
        if (c.TrailType == 0 && c.MostKept < 501) {
            for (const CColoredVertex& v : whole.Vertices)
                ASSERT_LE(PixelsFromStrip(CVector3(v.X, v.Y, v.Z), kept), TrailTolerancePixels + 1e-4);
        }
    }
}

TEST(TrailGeometry, TrailTypesMapToStyles)
{
    EXPECT_EQ(CTrailStyle::Line, TrailStyleOf(0));
    EXPECT_EQ(CTrailStyle::Dots, TrailStyleOf(1));
    EXPECT_EQ(CTrailStyle::Dots, TrailStyleOf(2));
    EXPECT_EQ(CTrailStyle::Spline, TrailStyleOf(3));
    // Any number outside 0 .. 3 draws nothing.
    for (std::int32_t none : {4, -1, 99})
        EXPECT_EQ(CTrailStyle::None, TrailStyleOf(none));
}

// A history that keeps only the newest TrailLength + 1 points draws every
// trail exactly as the full history does, at every point of the run and
// whichever phase of dropping its oldest points it is in.
TEST(TrailGeometry, BoundedHistoryDrawsTheSamePointsAsTheFullOne)
{
    // 36 combinations, each checked after every one of 300 added points. The bounded history
    // starts dropping its oldest points once it holds length + 1, so FirstIndex grows and the
    // stationary alignment must follow it.
    for (const bool stationary : {true, false})
        for (const std::int32_t type : {Line, Dots})
            for (const std::int32_t skip : {0, 2, 6})
                for (const std::int32_t length : {0, 5, 40}) {
                    SCOPED_TRACE("stationary " + std::to_string(stationary) + ", type " + std::to_string(type) +
                                 ", skip " + std::to_string(skip) + ", length " + std::to_string(length));
                    CDrawingSettings drawing;
                    drawing.TrailStationary = stationary;
                    drawing.TrailType = type;
                    drawing.TrailNumPointsToSkip = skip;
                    drawing.TrailLength = length;
                    CVector3Array full;
                    CVector3Array bounded;
                    // A length of 0 keeps one point.
                    bounded.SetPointsKept(static_cast<std::size_t>(length) + 1);
                    for (int step = 0; step < 300; ++step) {
                        const CVector3 point(step, 2.0 * step, -step);
                        full.Add(point);
                        bounded.Add(point);
                        std::vector<CVector3> expected, actual;
                        for (const CTrailPoint& p : TrailWalk(full.GetSize(), full.GetFirstIndex(), drawing))
                            expected.push_back(full[p.HistoryIndex]);
                        for (const CTrailPoint& p : TrailWalk(bounded.GetSize(), bounded.GetFirstIndex(), drawing))
                            actual.push_back(bounded[p.HistoryIndex]);
                        ASSERT_EQ(actual, expected) << "after " << step + 1 << " points";
                    }
                }
}

} // namespace
