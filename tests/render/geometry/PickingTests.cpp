/*
 * Tests CViewProjection, which maps world points to pixels and pixels back to rays, and
 * PickPlanet, which finds the planet under a pixel among the spheres that DrawnSpheres lists as
 * the frame draws them. Each pick case builds a planet array and a selection and turns them into
 * drawn spheres. It then picks at an offset from the centre of the fixed front view.
 */
#include "GeometryTestSupport.h"
#include "render/geometry/Picking.h"

#include <cmath>
#include <string>

namespace {

// The eye 10 units in front of the origin along -y, looking at it: screen x
// runs along +x and screen up along +z; 800 x 600 pixels with a vertical
// field of 60 degrees, so a unit at depth 10 spans 300 / tan(30°) / 10 px.
const CCameraPose FrontPose{{0.0, -10.0, 0.0}, {0.0, 0.0, 0.0}};
const double PixelsPerUnitAt10 = 300.0 / std::tan(30.0 * M_PI / 180.0) / 10.0;
constexpr double CentreX = 400.0;
constexpr double CentreY = 300.0;

CViewProjection FrontView()
{
    return *CViewProjection::Make(FrontPose, 60.0f, 800, 600);
}

TEST(ViewProjection, ProjectsAsTheFrameDrawsAndCastsRaysBack)
{
    const CViewProjection view = FrontView();
    const CScreenPoint right = *view.Project({1.0, 0.0, 0.0});
    EXPECT_NEAR(CentreX + PixelsPerUnitAt10, right.X, 1e-6);
    EXPECT_NEAR(CentreY, right.Y, 1e-9);
    EXPECT_NEAR(10.0, right.Depth, 1e-12);
    const CScreenPoint above = *view.Project({0.0, 5.0, 2.0});
    // The point (0, 5, 2) lies at depth 15, so its 2 units of height shrink by 10 / 15 against
    // depth 10; screen y grows downward, hence the subtraction.
    EXPECT_NEAR(CentreY - 2.0 * PixelsPerUnitAt10 * 10.0 / 15.0, above.Y, 1e-6);

    // Rays back through the projected points meet the points; points on the
    // plane through the target come back whole.
    const CCameraPose tilted{{7.0, -9.0, 6.0}, {1.0, 2.0, -0.5}};
    const CViewProjection oblique = *CViewProjection::Make(tilted, 45.0f, 640, 480);
    for (const CVector3& point : {CVector3(1.0, 2.0, -0.5), CVector3(3.0, 1.0, 2.0), CVector3(-4.0, 8.0, 0.0)}) {
        const CScreenPoint pixel = *oblique.Project(point);
        const CRay ray = oblique.RayThrough(pixel.X, pixel.Y);
        const CVector3 toPoint = point - ray.Origin;
        // Projecting the point onto the ray gives the ray's nearest point to it, which equals the
        // point only if the ray passes through it.
        ExpectNearVector(point, ray.Origin + Dot(toPoint, ray.Direction) * ray.Direction, 1e-9);
    }
    // Adding a vector at right angles to Forward keeps the point on the plane through the target
    // that faces the eye.
    const CVector3 onPlane = CVector3(1.0, 2.0, -0.5) + 2.0 * Cross(oblique.Forward(), CVector3(0.0, 0.0, 1.0));
    const CScreenPoint pixel = *oblique.Project(onPlane);
    ExpectNearVector(onPlane, oblique.OnTargetPlane(pixel.X, pixel.Y), 1e-9);
}

TEST(ViewProjection, NoProjectionWithoutADirectionOrAnArea)
{
    // The first pose puts the eye on its target, the second looks straight along z, which is the
    // screen's up in the front view, and the third has no width; none of them gives a projection.
    EXPECT_FALSE(CViewProjection::Make({{1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}}, 60.0f, 800, 600));
    EXPECT_FALSE(CViewProjection::Make({{0.0, 0.0, 10.0}, {}}, 60.0f, 800, 600));
    EXPECT_FALSE(CViewProjection::Make(FrontPose, 60.0f, 0, 600));
    EXPECT_FALSE(FrontView().Project({0.0, -11.0, 0.0})) << "behind the eye";
}

struct PickCase {
    std::string Name;
    std::vector<CPlanet> Planets;
    std::int32_t Selected;
    double X, Y; // pixels from the centre of the view
    std::optional<std::size_t> Picked;
};

CPlanet At(double x, double y, double z, double radius)
{
    return PlanetAt({x, y, z}, 1.0, radius);
}

TEST(Picking, NearestDrawnSphereOrDotUnderThePoint)
{
    const double px = 1.0 / PixelsPerUnitAt10; // a pixel at depth 10, in units
    // Tiny planets two pixels apart, alternately nearer and farther.
    std::vector<CPlanet> disk;
    for (int i = 0; i < 9; ++i)
        disk.push_back(At((i - 4) * 2.0 * px, (i % 2 == 0 ? 0.3 : -0.3), 0.0, 0.1 * px));
    // In the first disk case the point is 2.2 px right; dot 5 projects to 2 * 10 / 9.7 ≈ 2.06 px
    // and is picked, while its neighbours near 0 and 3.9 px are not. One-pixel dots are hit 2.5 px
    // away but not 3.5 px away. The selected planet's radius of 0.3, tripled to 0.9, covers a
    // point 0.6 units off.
    const PickCase cases[] = {
        {"the centre of a large planet", {At(0, 0, 0, 1.0)}, -1, 0.0, 0.0, 0},
        {"inside its outline", {At(0, 0, 0, 1.0)}, -1, 0.95 * PixelsPerUnitAt10, 0.0, 0},
        {"just outside it: empty space", {At(0, 0, 0, 1.0)}, -1, 1.05 * PixelsPerUnitAt10, 0.0, std::nullopt},
        {"a one-pixel planet, 2.5 px off", {At(0, 0, 0, 0.5 * px)}, -1, 2.5, 0.0, 0},
        {"a one-pixel planet, 2 px off diagonally", {At(0, 0, 0, 0.5 * px)}, -1, 1.5, -1.5, 0},
        {"a one-pixel planet, 3.5 px off", {At(0, 0, 0, 0.5 * px)}, -1, 3.5, 0.0, std::nullopt},
        {"a planet without a drawn size", {At(0, 0, 0, 0.0)}, -1, 0.0, 2.0, 0},
        {"overlapping spheres: the nearer", {At(0, 0, 0, 1.0), At(0.5, -2.0, 0, 1.0)}, -1, 0.0, 0.0, 1},
        {"overlapping spheres: only the farther there",
         {At(0, 0, 0, 1.0), At(0.5, -2.0, 0, 1.0)}, -1, -0.9 * PixelsPerUnitAt10, 0.0, 0},
        {"a planet's own enlargement when selected",
         {At(0, 0, 0, 0.3)}, 0, 0.6 * PixelsPerUnitAt10, 0.0, 0},
        {"the same point misses it unselected", {At(0, 0, 0, 0.3)}, -1, 0.6 * PixelsPerUnitAt10, 0.0, std::nullopt},
        {"enlarged, it covers a planet behind",
         {At(0, 0, 0, 0.3), At(0.6, 3.0, 0, 0.2)}, 0, 0.5 * PixelsPerUnitAt10, 0.0, 0},
        {"a dot in front of a large planet, 2 px off", {At(0, 2.0, 0, 1.0), At(0, -2.0, 0, 0.1 * px)}, -1, 2.0, 0.0, 1},
        {"a dot hidden behind a large planet", {At(0, 2.0, 0, 0.1 * px), At(0, -2.0, 0, 1.0)}, -1, 0.0, 0.0, 1},
        {"dense disk: the dot under the point, not a nearer neighbour", disk, -1, 2.0 + 0.2, 0.0, 5},
        {"dense disk: the dot under the point, farther one", disk, -1, -4.0 - 0.3, 0.0, 2},
        {"dense disk: outside it", disk, -1, 0.0, 4.0, std::nullopt},
        {"behind the eye", {At(0, -12.0, 0, 1.0)}, -1, 0.0, 0.0, std::nullopt},
    };
    const CViewProjection view = FrontView();
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.Name);
        CPlanetArray planets;
        for (const CPlanet& planet : c.Planets)
            planets.Add(planet);
        CDrawingSettings drawing;
        drawing.SelectedPlanet = c.Selected;
        const std::vector<CDrawnSphere> spheres = DrawnSpheres(planets, drawing, CViewSettings());
        // Offsets are added to the centre pixel, and std::nullopt means the point hits nothing.
        EXPECT_EQ(c.Picked, PickPlanet(view, spheres, CentreX + c.X, CentreY + c.Y));
    }
}

TEST(Picking, DrawnSpheresAreThePlanetsAsTheFrameDrawsThem)
{
    CPlanetArray planets;
    planets.Add(At(1, 0, 0, 0.5));
    planets.Add(At(0, 2, 0, 0.5));
    planets.Add(At(0, 0, 3, 0.5));
    CDrawingSettings drawing;
    drawing.SolarSystemScale = 2.0;
    drawing.SelectedPlanet = 1;
    CViewSettings view;
    view.LookFromOption = LookFromPlanetOption;
    view.LookFromPlanet = 2; // the eye sits in it: not drawn, not picked
    const std::vector<CDrawnSphere> spheres = DrawnSpheres(planets, drawing, view);
    // SolarSystemScale 2 doubles the centre (1, 0, 0) to (2, 0, 0) and the radius 0.5 to 1.0; the
    // selected planet is also tripled, 0.5 * 2 * 3 = 3.0. Planet 2 holds the eye, so only two
    // spheres remain.
    ASSERT_EQ(2u, spheres.size());
    EXPECT_EQ(0u, spheres[0].Index);
    ExpectNearVector({2.0, 0.0, 0.0}, spheres[0].Centre);
    EXPECT_DOUBLE_EQ(1.0, spheres[0].Radius);
    EXPECT_EQ(1u, spheres[1].Index);
    EXPECT_DOUBLE_EQ(3.0, spheres[1].Radius);
}

} // namespace
