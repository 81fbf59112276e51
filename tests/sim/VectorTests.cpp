/*
 * Checks the vector helpers against exact or closed-form answers: the near-zero tolerance, degree
 * and radian conversion, arithmetic, normalizing, angles, rotation, reflection and projection, and
 * then the growable point array. Most geometry tests are parameterized, each case carrying its
 * input and expected vector. Exact results use EXPECT_EQ, and results that rounding can shift use
 * a stated tolerance. The array tests follow indexes counted from the first point ever added,
 * which must survive trimming and skipping.
 */
#include "SimTestSupport.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

// Tolerance for results off only by double rounding; checks that pass through single-precision pi
// use looser ones.
constexpr double Tight = 1e-12;

struct ZeroCase {
    double value;
    bool nearZero;
};

class IsNearZeroTest : public testing::TestWithParam<ZeroCase> {};

TEST_P(IsNearZeroTest, BothBoundsAreStrict)
{
    EXPECT_EQ(IsNearZero(GetParam().value), GetParam().nearZero) << GetParam().value;
}

// The cases pin the bound at 1e-13 from both sides: 9.9e-14 counts as zero but 1e-13 does not, so
// the bound is strict on the magnitude, and NaN, which fails every comparison, is not near zero.
INSTANTIATE_TEST_SUITE_P(Tolerance, IsNearZeroTest,
                         testing::Values(ZeroCase{0.0, true}, ZeroCase{9.9e-14, true}, ZeroCase{-9.9e-14, true},
                                         ZeroCase{1e-13, false}, ZeroCase{-1e-13, false}, ZeroCase{1.0, false},
                                         ZeroCase{NAN, false}));

TEST(AngleConversion, UsesSinglePrecisionPiBothWays)
{
    // Exact equality: 180 degrees must give pi rounded to float and widened to double, not the
    // double pi.
    EXPECT_EQ(DegreesToRadians(180.0), 3.1415927410125732);
    EXPECT_NEAR(RadiansToDegrees(3.1415927410125732), 180.0, Tight);
    EXPECT_NEAR(RadiansToDegrees(DegreesToRadians(37.25)), 37.25, Tight);
}

TEST(VectorArithmetic, ComponentWiseOperationsDotAndCross)
{
    const CVector3 a(1, 2, 3);
    const CVector3 b(-4, 5, 0.5);
    EXPECT_EQ(a + b, CVector3(-3, 7, 3.5));
    EXPECT_EQ(a - b, CVector3(5, -3, 2.5));
    EXPECT_EQ(2.0 * a, CVector3(2, 4, 6));
    EXPECT_EQ(a * -1.0, -a);
    EXPECT_EQ(Dot(a, b), -4 + 10 + 1.5);
    EXPECT_EQ(Cross(CVector3(1, 0, 0), CVector3(0, 1, 0)), CVector3(0, 0, 1));
    // Each expected component is the cross-product formula written out, e.g. x = a.y*b.z - a.z*b.y
    // = 1 - 15 = -14.
    EXPECT_EQ(Cross(a, b), CVector3(2 * 0.5 - 3 * 5, 3 * -4 - 1 * 0.5, 1 * 5 - 2 * -4));
    EXPECT_EQ(CVector3(3, 0, 4).Length(), 5.0);
}

TEST(VectorNormalize, ScalesToUnitLength)
{
    CVector3 v(3, 0, 4);
    EXPECT_TRUE(v.Normalize());
    EXPECT_VECTOR_NEAR(v, CVector3(0.6, 0, 0.8), Tight);
}

TEST(VectorNormalize, LeavesVectorsShorterThanTheToleranceUnchanged)
{
    // A length of 1e-14 is refused just like zero: Normalize returns false and the vector must
    // stay exactly as it was.
    for (const CVector3& original : {CVector3(1e-14, 0, 0), CVector3()}) {
        CVector3 v = original;
        EXPECT_FALSE(v.Normalize());
        EXPECT_EQ(v, original);
    }
}

struct AngleCase {
    CVector3 a;
    CVector3 b;
    double radians;
};

class AngleToTest : public testing::TestWithParam<AngleCase> {};

TEST_P(AngleToTest, IsSymmetricAndIndependentOfLength)
{
    const AngleCase& c = GetParam();
    // acos is steep near 1: one rounding in the cosine gives about 2e-8.
    constexpr double tolerance = 1e-7;
    EXPECT_NEAR(c.a.AngleTo(c.b), c.radians, tolerance);
    EXPECT_NEAR(c.b.AngleTo(c.a), c.radians, tolerance);
    EXPECT_NEAR((7.5 * c.a).AngleTo(c.b), c.radians, tolerance);
}

// The first case expects 0 against the zero vector, so AngleTo must not return NaN when a length
// is zero; the last checks that parallel vectors of different lengths meet at 0.
INSTANTIATE_TEST_SUITE_P(
    Angles, AngleToTest,
    testing::Values(AngleCase{CVector3(1, 0, 0), CVector3(0, 0, 0), 0.0},
                    AngleCase{CVector3(1, 0, 0), CVector3(-2, 0, 0), std::numbers::pi},
                    AngleCase{CVector3(1, 0, 0), CVector3(0, 3, 0), std::numbers::pi / 2},
                    AngleCase{CVector3(1, 1, 0), CVector3(1, 0, 0), std::numbers::pi / 4},
                    AngleCase{CVector3(1, 2, 3), CVector3(2, 4, 6), 0.0}));

TEST(VectorAngleTo, CosineRoundedAboveOneGivesZeroNotNaN)
{
    // For this vector dot(v, v) / (|v| |v|) rounds to 1.0000000000000002.
    const CVector3 v(0.1, 0.38, 1.0);
    // Unless the raw cosine really rounds above 1, the check below could not show that AngleTo
    // keeps acos from receiving it, which would give NaN.
    ASSERT_GT(Dot(v, v) / (v.Length() * v.Length()), 1.0);
    EXPECT_EQ(v.AngleTo(v), 0.0);
    EXPECT_NEAR(v.AngleTo(-v), std::numbers::pi, Tight);
}

struct RotationCase {
    CVector3 v;
    CVector3 axis;
    double degrees;
    CVector3 expected;
};

class RotateAboutAxisTest : public testing::TestWithParam<RotationCase> {};

TEST_P(RotateAboutAxisTest, TurnsCounterClockwiseSeenFromTheAxisTip)
{
    const RotationCase& c = GetParam();
    CVector3 v = c.v;
    v.RotateAboutAxis(c.axis, c.degrees);
    // Single-precision pi leaves about 1e-7 per unit of length.
    EXPECT_VECTOR_NEAR(v, c.expected, 1e-5);
}

// The first three cases turn x to y about z, y to z about x and z to x about y, which fixes the
// sense of rotation; a negative angle turns the other way, and a full turn about a non-unit axis
// comes back to the start.
INSTANTIATE_TEST_SUITE_P(
    Rotations, RotateAboutAxisTest,
    testing::Values(RotationCase{CVector3(1, 0, 0), CVector3(0, 0, 1), 90, CVector3(0, 1, 0)},
                    RotationCase{CVector3(0, 1, 0), CVector3(1, 0, 0), 90, CVector3(0, 0, 1)},
                    RotationCase{CVector3(0, 0, 1), CVector3(0, 1, 0), 90, CVector3(1, 0, 0)},
                    RotationCase{CVector3(1, 0, 0), CVector3(0, 0, 1), -90, CVector3(0, -1, 0)},
                    RotationCase{CVector3(2, 3, 4), CVector3(1, 1, 1), 360, CVector3(2, 3, 4)},
                    // The component along the axis stays: (1, 0, 1) about z.
                    RotationCase{CVector3(1, 0, 1), CVector3(0, 0, 1), 180, CVector3(-1, 0, 1)}));

TEST(VectorRotateAboutAxis, AxisLengthDoesNotMatter)
{
    CVector3 byUnit(1, 2, 3);
    CVector3 byLong(1, 2, 3);
    byUnit.RotateAboutAxis(CVector3(0, 0, 1), 33.0);
    byLong.RotateAboutAxis(CVector3(0, 0, 5), 33.0);
    // Compared exactly, so the axis's length must drop out completely, not just within rounding.
    EXPECT_EQ(byLong, byUnit);
}

TEST(VectorRotateAboutAxis, KeepsLengthForAnObliqueAxis)
{
    CVector3 v(1, -2, 0.5);
    v.RotateAboutAxis(CVector3(0.3, 1, -2), 71.0);
    EXPECT_NEAR(v.Length(), CVector3(1, -2, 0.5).Length(), Tight);
}

struct ReflectCase {
    CVector3 v;
    CVector3 direction;
    CVector3 expected;
};

class ReflectAboutLineTest : public testing::TestWithParam<ReflectCase> {};

TEST_P(ReflectAboutLineTest, ReversesTheComponentAcrossTheLine)
{
    const ReflectCase& c = GetParam();
    CVector3 v = c.v;
    v.ReflectAboutLine(c.direction);
    EXPECT_VECTOR_NEAR(v, c.expected, 1e-6);
}

// d is normalized first, so 2(v·d)d − v reflects v through the line along d; with d along x, v =
// (1, 1, 0) gives (2, 0, 0) − (1, 1, 0) = (1, −1, 0), the first case below.
CVector3 ClosedFormReflection(const CVector3& v, CVector3 d)
{
    d.Normalize();
    return 2.0 * Dot(v, d) * d - v;
}

// Vectors on the line stay put whatever the direction's length or sign, a zero direction leaves v
// unchanged, and the zero vector reflects to itself.
INSTANTIATE_TEST_SUITE_P(
    Reflections, ReflectAboutLineTest,
    testing::Values(ReflectCase{CVector3(1, 1, 0), CVector3(1, 0, 0), CVector3(1, -1, 0)},
                    ReflectCase{CVector3(2, 0, 0), CVector3(1, 0, 0), CVector3(2, 0, 0)},
                    ReflectCase{CVector3(-2, 0, 0), CVector3(3, 0, 0), CVector3(-2, 0, 0)},
                    ReflectCase{CVector3(1, 2, 3), CVector3(0, 0, 0), CVector3(1, 2, 3)},
                    ReflectCase{CVector3(0, 0, 0), CVector3(1, 0, 0), CVector3(0, 0, 0)},
                    ReflectCase{CVector3(1, 2, 3), CVector3(-1, 0.5, 2),
                                ClosedFormReflection(CVector3(1, 2, 3), CVector3(-1, 0.5, 2))},
                    ReflectCase{CVector3(-4, 1, 0.25), CVector3(0, 3, 3),
                                ClosedFormReflection(CVector3(-4, 1, 0.25), CVector3(0, 3, 3))}));

struct ProjectCase {
    CVector3 v;
    CVector3 normal;
    CVector3 expected;
};

class ProjectOntoPlaneTest : public testing::TestWithParam<ProjectCase> {};

TEST_P(ProjectOntoPlaneTest, KeepsThePartInThePlane)
{
    const ProjectCase& c = GetParam();
    CVector3 v = c.v;
    v.ProjectOntoPlane(c.normal);
    EXPECT_VECTOR_NEAR(v, c.expected, 1e-6);
}

// Subtracting the component along the unit normal leaves the part in the plane: (1, 1, 0) with
// normal along x loses 1 in x and becomes (0, 1, 0).
CVector3 ClosedFormProjection(const CVector3& v, CVector3 n)
{
    n.Normalize();
    return v - Dot(v, n) * n;
}

INSTANTIATE_TEST_SUITE_P(
    Projections, ProjectOntoPlaneTest,
    testing::Values(ProjectCase{CVector3(1, 1, 0), CVector3(1, 0, 0), CVector3(0, 1, 0)},
                    ProjectCase{CVector3(0, 1, 0), CVector3(1, 0, 0), CVector3(0, 1, 0)},
                    ProjectCase{CVector3(2, 0, 0), CVector3(1, 0, 0), CVector3(0, 0, 0)},
                    ProjectCase{CVector3(-3, 0, 0), CVector3(1, 0, 0), CVector3(0, 0, 0)},
                    ProjectCase{CVector3(1, 2, 3), CVector3(0.5, -1, 2),
                                ClosedFormProjection(CVector3(1, 2, 3), CVector3(0.5, -1, 2))},
                    ProjectCase{CVector3(-2, 5, 1), CVector3(0, 0, -4),
                                ClosedFormProjection(CVector3(-2, 5, 1), CVector3(0, 0, -4))}));

// Single-precision pi makes acos(0) convert to a hair below 90 degrees; a
// perpendicular vector must still come back exactly.
TEST(VectorProjectOntoPlane, ExactlyPerpendicularVectorIsUntouched)
{
    // The second pair is perpendicular too, since 1·3 + 2·0 + 3·(−1) = 0, so exact equality
    // demands no change at all.
    const CVector3 pairs[][2] = {{CVector3(0, 1, 0), CVector3(1, 0, 0)}, {CVector3(1, 2, 3), CVector3(3, 0, -1)}};
    for (const auto& [original, normal] : pairs) {
        CVector3 v = original;
        v.ProjectOntoPlane(normal);
        EXPECT_EQ(v, original);
    }
}

TEST(VectorArray, AppendsResizesWithZerosAndCopiesDeeply)
{
    CVector3Array points;
    points.SetGrowBy(10000);
    points.Add(CVector3(1, 2, 3));
    // SetSize(3) after one Add pads with zero vectors, so index 2 reads (0, 0, 0); the grow step
    // of 10000 does not show in GetSize.
    points.SetSize(3);
    ASSERT_EQ(points.GetSize(), 3u);
    EXPECT_EQ(points[0], CVector3(1, 2, 3));
    EXPECT_EQ(points[2], CVector3());

    // Changing the copy must leave the original's size and values alone, and RemoveAll on the
    // original must leave the copy's four points, so each array owns its storage.
    CVector3Array copy = points;
    copy[0] = CVector3(9, 9, 9);
    copy.Add(CVector3(4, 4, 4));
    EXPECT_EQ(points.GetSize(), 3u);
    EXPECT_EQ(points[0], CVector3(1, 2, 3));

    points.RemoveAll();
    EXPECT_TRUE(points.IsEmpty());
    EXPECT_EQ(copy.GetSize(), 4u);
}

TEST(VectorArray, IndexOutsideTheArrayIsAnInvalidArgument)
{
    CVector3Array points;
    EXPECT_THROW(points[0], std::invalid_argument);
    points.Add(CVector3());
    EXPECT_NO_THROW(points[0]);
    EXPECT_THROW(points[1], std::invalid_argument);
    const CVector3Array& constPoints = points;
    EXPECT_THROW(constPoints[1], std::invalid_argument);
}

// With a bound, the array holds the newest points in memory that stops
// growing, and every point keeps its index counted from the first one added;
// a lowered bound gives memory back, RemoveAll starts the count again.
TEST(VectorArray, BoundKeepsTheNewestPointsInFlatMemory)
{
    constexpr std::size_t Keep = 100;
    CVector3Array points;
    points.SetGrowBy(10000); // as a planet's history
    points.SetPointsKept(Keep);
    std::size_t mostRoom = 0;
    for (std::size_t n = 1; n <= 20000; ++n) {
        points.Add(CVector3(static_cast<double>(n), 0, 0));
        // After n adds the first kept index plus the kept count is n, so trimming old points moves
        // the first index forward instead of renumbering them.
        ASSERT_EQ(points.GetFirstIndex() + points.GetSize(), n);
        ASSERT_GE(points.GetSize(), std::min(n, Keep));
        ASSERT_EQ(points.Last().x, static_cast<double>(n));
        // Point n has x = n, so the oldest kept point's x is its absolute index plus one.
        ASSERT_EQ(points[0].x, static_cast<double>(points.GetFirstIndex() + 1));
        mostRoom = std::max(mostRoom, points.GetCapacity());
    }
    // With Keep = 100 the capacity never passes 125 despite the grow step of 10000.
    EXPECT_LE(mostRoom, Keep + Keep / 4);

    points.SetPointsKept(10);
    points.Add(CVector3());
    // After lowering the bound to 10, the next Add must bring memory down to at most 2 · (10 + 2)
    // = 24 elements, since 10/4 is 2 in integer division.
    EXPECT_LE(points.GetCapacity(), 2 * (10 + 10 / 4));
    // Points skipped unseen still count: the next one keeps its place.
    points.SkipPoints(7);
    EXPECT_TRUE(points.IsEmpty());
    points.Add(CVector3());
    // 20001 points were added, so after skipping 7 the next point is index 20008.
    EXPECT_EQ(points.GetFirstIndex(), 20001u + 7u);
    points.RemoveAll();
    points.Add(CVector3());
    EXPECT_EQ(points.GetFirstIndex(), 0u);
}

} // namespace
