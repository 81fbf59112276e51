/*
 * Tests of the solar plane geometry functions: how grid rows and columns follow the resolution,
 * the disk's clamped radius, the flat disk and square point grids and their turn into the plane of
 * the normal, which drawing a plane's flags select, quad strips built from a grid, the key that
 * decides when a plane's picture changes, and the warp that planets give to grid points. Every
 * plane starts from Plane, which sets Display, the shape, the resolution and the size and leaves
 * all other fields at their defaults. The warp tests share one fixture: a warped 5 by 5 square, a
 * planet array and three probe points.
 */
#include "GeometryTestSupport.h"
#include "render/geometry/SolarPlaneGeometry.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Builds a displayed plane of the given shape; size defaults to 10, which several grid positions
// below are checked against.
CSolarPlane Plane(bool disk, double resolution, double size = 10.0)
{
    CSolarPlane plane;
    plane.Display = true;
    plane.Disk = disk;
    plane.Resolution = resolution;
    plane.Size = size;
    return plane;
}

// One expected grid size for a shape and a resolution; Name also names the generated test.
struct CGridCase {
    std::string Name;
    bool Disk;
    double Resolution;
    int Rows, Columns;
};

class PlaneGridSizeCases : public ::testing::TestWithParam<CGridCase>
{
};

TEST_P(PlaneGridSizeCases, RowsAndColumnsFromTheResolution)
{
    const CPlaneGridSize size = PlaneGridSize(Plane(GetParam().Disk, GetParam().Resolution));
    EXPECT_EQ(GetParam().Rows, size.Rows);
    EXPECT_EQ(GetParam().Columns, size.Columns);
}

// The table shows the smallest grids: a disk never goes below 3 rows and 1 column, and a square
// never goes below 1 by 1. Zero, negative and NaN resolutions fall to these. At 2.9 a disk gets 3
// by 1 but a square 2 by 2, and 1e12 is held to MaxPlaneResolution rows, with the disk keeping 40
// columns.
INSTANTIATE_TEST_SUITE_P(
    SolarPlaneGeometry, PlaneGridSizeCases,
    ::testing::Values(CGridCase{"DefaultDisk", true, 48, 48, 19}, CGridCase{"SmallDisk", true, 2.9, 3, 1},
                      CGridCase{"SmallSquare", false, 2.9, 2, 2}, CGridCase{"ZeroSquare", false, 0, 1, 1},
                      CGridCase{"NegativeDisk", true, -40, 3, 1}, CGridCase{"NaNDisk", true, NaN, 3, 1},
                      CGridCase{"HugeDisk", true, 1e12, MaxPlaneResolution, 40},
                      CGridCase{"HugeSquare", false, 1e12, MaxPlaneResolution, MaxPlaneResolution}),
    [](const ::testing::TestParamInfo<CGridCase>& info) { return info.param.Name; });

// The radius is the size clamped to 0 .. 100; a NaN size gives 0.
TEST(SolarPlaneGeometry, DiskRadiusIsTheSizeWithinZeroToHundred)
{
    EXPECT_EQ(10.0, DiskRadius(10.0));
    EXPECT_EQ(100.0, DiskRadius(150.0));
    EXPECT_EQ(0.0, DiskRadius(-3.0));
    EXPECT_EQ(0.0, DiskRadius(NaN));
}

// Resolution 48 gives 49 rays of 20 points: 48 rows plus a closing ray that repeats the first, and
// 19 columns plus the centre. Point 0 is the centre, point 19 the rim at size 10, point 1 one
// nineteenth of the way out, and ray 12 of 48 is the quarter turn.
TEST(SolarPlaneGeometry, DiskGridHasRaysOfEvenlySpacedPointsClosingOnTheFirst)
{
    const std::vector<CVector3> grid = FlatPlaneGrid(Plane(true, 48));
    ASSERT_EQ(49u * 20u, grid.size());
    ExpectNearVector(CVector3(0, 0, 0), grid[0]);
    ExpectNearVector(CVector3(10, 0, 0), grid[19]);
    ExpectNearVector(CVector3(10.0 / 19.0, 0, 0), grid[1]);
    ExpectNearVector(CVector3(0, 10, 0), grid[12 * 20 + 19], 1e-5); // a quarter turn
    ExpectNearVector(grid[19], grid.back(), 1e-5);
}

// At resolution 4 the square has 5 by 5 points spanning 1.4 × 150 = 210, so its corners are at
// ±105. The disk's clamp to 100 does not apply. grid[2] is the middle of the first row, so the
// first row holds x at -105 while y varies.
TEST(SolarPlaneGeometry, SquareSpansOnePointFourTimesItsSizeUnclamped)
{
    const std::vector<CVector3> grid = FlatPlaneGrid(Plane(false, 4, 150.0));
    ASSERT_EQ(25u, grid.size());
    ExpectNearVector(CVector3(-105, -105, 0), grid.front());
    ExpectNearVector(CVector3(105, 105, 0), grid.back());
    ExpectNearVector(CVector3(-105, 0, 0), grid[2]);
}

// Includes a non-unit normal (1, 2, 3); each point must lie in the plane through the origin
// perpendicular to it.
TEST(SolarPlaneGeometry, NormalTurnsTheGridIntoItsPlane)
{
    for (const CVector3& normal : {CVector3(0, 1, 0), CVector3(1, 0, 0), CVector3(0, 0, -1), CVector3(1, 2, 3)}) {
        CSolarPlane plane = Plane(false, 6);
        plane.Normal = normal;
        for (const CVector3& point : FlatPlaneGrid(plane))
            EXPECT_NEAR(0.0, Dot(point, normal), 1e-5); // angles pass through single-precision pi
    }
}

// From these checks: hiding wins over everything; without Warp a disk is FlatDisk and a square
// QuadGrid; with Warp a square with Spline is NurbsSurface, while a disk without Spline is
// QuadGrid.
TEST(SolarPlaneGeometry, DrawingFollowsDisplayWarpSplineAndShape)
{
    CSolarPlane plane = Plane(true, 48);
    EXPECT_EQ(CPlaneDrawing::FlatDisk, PlaneDrawingOf(plane));
    plane.Spline = true; // without Warp it changes nothing
    EXPECT_EQ(CPlaneDrawing::FlatDisk, PlaneDrawingOf(plane));
    plane.Disk = false;
    EXPECT_EQ(CPlaneDrawing::QuadGrid, PlaneDrawingOf(plane));
    plane.Warp = true;
    EXPECT_EQ(CPlaneDrawing::NurbsSurface, PlaneDrawingOf(plane));
    plane.Spline = false;
    plane.Disk = true;
    EXPECT_EQ(CPlaneDrawing::QuadGrid, PlaneDrawingOf(plane));
    plane.Display = false;
    EXPECT_EQ(CPlaneDrawing::Hidden, PlaneDrawingOf(plane));
}

// Resolution 2 gives 2 strips, one per adjacent pair of rows. Each strip holds 6 vertices of 3
// floats, and no normals are made. Vertex 6 opens the second strip and equals grid[3], and vertex
// 7 equals grid[6], so a strip alternates a point of one row with the matching point of the next.
TEST(SolarPlaneGeometry, QuadStripsPairEachRowWithTheNext)
{
    const CSolarPlane square = Plane(false, 2); // 3 rows of 3 points
    const CMesh strips = PlaneQuadStrips(FlatPlaneGrid(square), PlaneGridSize(square));
    ASSERT_EQ(2u, strips.Runs.size());
    EXPECT_EQ(CMeshPrimitive::QuadStrip, strips.Runs[1].Primitive);
    EXPECT_EQ(6, strips.Runs[1].First);
    EXPECT_EQ(6, strips.Runs[1].Count);
    EXPECT_TRUE(strips.Normals.empty());
    // The second strip begins with point (1, 0), then (2, 0): x from the row, y from the column.
    const std::vector<CVector3> grid = FlatPlaneGrid(square);
    EXPECT_FLOAT_EQ(static_cast<float>(grid[3].x), strips.Positions[3 * 6]);
    EXPECT_FLOAT_EQ(static_cast<float>(grid[6].x), strips.Positions[3 * 7]);
    EXPECT_FLOAT_EQ(static_cast<float>(grid[6].y), strips.Positions[3 * 7 + 1]);
}

// A flat plane's key ignores planet positions and the scale but changes with the resolution; a
// warped plane's key changes with the scale and with a planet's position, mass or radius.
TEST(SolarPlaneGeometry, PictureKeyFollowsWhatThePictureDependsOn)
{
    CPlanetArray planets;
    planets.Add(PlanetAt(CVector3(1, 2, 3), 5.0, 1.0));
    planets.UpdateMaxAbsMass();
    CSolarPlane plane = Plane(true, 48);
    const std::vector<double> flat = PlanePictureKey(plane, planets, 1.0);
    planets[0].SetPosition(CVector3(4, 5, 6));
    EXPECT_EQ(flat, PlanePictureKey(plane, planets, 2.0)) << "a flat plane ignores the planets and the scale";
    plane.Resolution = 47.0;
    EXPECT_NE(flat, PlanePictureKey(plane, planets, 1.0));

    plane.Warp = true;
    const std::vector<double> warped = PlanePictureKey(plane, planets, 1.0);
    EXPECT_NE(warped, PlanePictureKey(plane, planets, 2.0));
    // The unary plus turns each captureless lambda into a plain function pointer, so that the
    // initializer list has a single element type.
    for (const auto change : {+[](CPlanet& p) { p.SetPosition(CVector3(4, 5, 7)); }, +[](CPlanet& p) { p.Mass = 6.0; },
                              +[](CPlanet& p) { p.Radius = 2.0; }}) {
        CPlanetArray changed = planets;
        change(changed[0]);
        EXPECT_NE(warped, PlanePictureKey(plane, changed, 1.0));
    }
}

// Fixture for the warp tests; each test adjusts Warped and adds planets before calling Warp.
class PlaneWarp : public ::testing::Test
{
protected:
    CSolarPlane Warped = [] {
        CSolarPlane plane = Plane(false, 4);
        plane.Warp = true;
        return plane;
    }();
    CPlanetArray Planets;
    const std::vector<CVector3> Probes{CVector3(0, 0, 0), CVector3(2, 0, 0), CVector3(-1, 3, 0)};

    // Keeps the array's largest absolute mass current after each addition.
    void AddPlanet(const CVector3& position, double mass, double radius = 1.0)
    {
        Planets.Add(PlanetAt(position, mass, radius));
        Planets.UpdateMaxAbsMass();
    }
    // Warps only the three probes, not a whole grid, with the given distance scale.
    std::vector<CVector3> Warp(double scale = 1.0) const { return WarpPlaneGrid(Warped, Probes, Planets, scale); }
};

// The constant is 2π rounded to single precision. The depth is therefore -2 / (2·√2π) ≈ -0.39894.
// The probe 2 units away sinks by that depth times exp(-0.5).
TEST_F(PlaneWarp, HeaviestPlanetSinksAWellOfTheNormalCurve)
{
    AddPlanet(CVector3(0, 0, 0), 5.0);
    const std::vector<CVector3> warped = Warp();
    const double depth = -2.0 / (2.0 * std::sqrt(6.2831854820251465));
    EXPECT_NEAR(-0.3989422804, depth, 1e-7);
    ExpectNearVector(CVector3(0, 0, depth), warped[0]);
    ExpectNearVector(CVector3(2, 0, depth * std::exp(-0.5)), warped[1]);
}

// With WarpScaling 1 the origin probe does not move at all, so the massless planet cancels the
// heavy planet's well there; with 0 the well of about -0.399 returns.
TEST_F(PlaneWarp, UniformScalingGivesAMasslessPlanetAnEqualBump)
{
    AddPlanet(CVector3(0, 0, 0), 5.0);
    AddPlanet(CVector3(0, 0, 0), 0.0);
    Warped.WarpScaling = 1.0;
    ExpectNearVector(Probes[0], Warp()[0]);
    Warped.WarpScaling = 0.0; // true weights: the massless planet weighs nothing
    EXPECT_LT(Warp()[0].z, -0.39);
}

// The probe one unit from the planet sinks by twice the single-planet centre depth, with a normal
// of length 2 and a distance scale of 2.
TEST_F(PlaneWarp, NormalLengthAndDistanceScaleEnterTheWell)
{
    AddPlanet(CVector3(1, 0, 0), 1.0);
    Warped.Normal = CVector3(0, 0, 2);
    const double depth = -2.0 / (2.0 * std::sqrt(6.2831854820251465));
    ExpectNearVector(CVector3(2, 0, 2.0 * depth), Warp(2.0)[1]);
}

// The probes must come back exactly equal, for localizations of zero, negative and NaN, and in
// both out-of-plane and in-plane modes.
TEST_F(PlaneWarp, LocalizationThatIsNotPositiveLeavesThePlaneFlat)
{
    AddPlanet(CVector3(0, 0, 0), 5.0);
    for (const double localization : {0.0, -2.0, NaN}) {
        Warped.WarpLocalization = localization;
        for (const bool outOfPlane : {true, false}) {
            Warped.WarpOutOfPlane = outOfPlane;
            EXPECT_EQ(Probes, Warp()) << localization;
        }
    }
}

// With an empty planet array, both warp modes return the input points unchanged.
TEST_F(PlaneWarp, WithoutPlanetsNothingMoves)
{
    EXPECT_EQ(Probes, Warp());
    Warped.WarpOutOfPlane = false;
    EXPECT_EQ(Probes, Warp());
}

// The big planet sits 0.5 above the plane, yet every warped point must keep z within 1e-6 of 0. No
// point may move farther than its distance to the nearer planet.
TEST_F(PlaneWarp, InPlanePullMovesTowardThePlanetNeverPastItAndStaysInThePlane)
{
    AddPlanet(CVector3(3, 0, 0.5), 1.0, 50.0); // a large radius: an overwhelming pull
    AddPlanet(CVector3(-4, 4, 0), 1.0, 0.1);
    Warped.WarpOutOfPlane = false;
    Warped.WarpScalingFactor = 10.0;
    const std::vector<CVector3> flat = FlatPlaneGrid(Warped);
    const std::vector<CVector3> warped = WarpPlaneGrid(Warped, flat, Planets, 1.0);
    for (std::size_t k = 0; k < flat.size(); ++k) {
        const CVector3 moved = warped[k] - flat[k];
        const double nearest = std::min((Planets[0].GetPosition() - flat[k]).Length(),
                                        (Planets[1].GetPosition() - flat[k]).Length());
        EXPECT_LE(moved.Length(), nearest + 1e-9);
        EXPECT_NEAR(0.0, warped[k].z, 1e-6);
    }
    // The grid point nearest the big planet is pulled right up to it, not beyond.
    const CVector3 pulled = WarpPlaneGrid(Warped, {CVector3(1, 0, 0)}, Planets, 1.0)[0];
    // Starting 2 units short of the big planet, the point must end past x = 2.5 but not beyond the
    // planet's x of 3.
    EXPECT_GT(pulled.x, 2.5);
    EXPECT_LE(pulled.x, 3.0 + 1e-9);
}

} // namespace
