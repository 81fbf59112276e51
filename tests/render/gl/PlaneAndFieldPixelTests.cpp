// Solar planes and the field picture, read back from a frame.

#include "DecorPixelTest.h"
#include "render/gl/FieldDrawing.h"

namespace {

// Iterates over a's size only, so both images must have the same dimensions.
int DifferingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

// The fixture holds one square plane with resolution 20 and warp factor 10, around a single planet
// of mass 5 and radius 1 at the origin. Plane() returns that plane as the first in the list.
class PlanePixels : public DecorPixelTest
{
protected:
    void SetUp() override
    {
        DecorPixelTest::SetUp();
        CSolarPlane plane;
        plane.Display = true;
        plane.Disk = false;
        plane.Resolution = 20.0;
        plane.WarpScalingFactor = 10.0;
        Scene.EnvironmentSettings.SolarPlanes.push_back(plane);
        CPlanet planet;
        planet.Mass = 5.0;
        planet.Radius = 1.0;
        planet.SetPosition(CVector3());
        Scene.Planets.Add(planet);
        // Called after Add so the scene's maximum absolute mass includes this planet's 5.
        Scene.Planets.UpdateMaxAbsMass();
    }
    CSolarPlane& Plane() { return Scene.EnvironmentSettings.SolarPlanes.front(); }
};

TEST_F(PlanePixels, DefaultFlatDiskIsDrawnGrey)
{
    Scene.EnvironmentSettings.CreateDefaultSolarPlanes();
    const QImage frame = DrawEnvironmentFrame();
    EXPECT_GT(CountPixels(frame, WholeFrame, IsGrey), 200);
    // Equal counts mean every lit pixel is grey.
    EXPECT_EQ(CountPixels(frame, WholeFrame, IsLit), CountPixels(frame, WholeFrame, IsGrey));
}

TEST_F(PlanePixels, HiddenPlaneDrawsNothing)
{
    Plane().Display = false;
    EXPECT_EQ(0, CountPixels(DrawEnvironmentFrame(), WholeFrame, IsLit));
}

TEST_F(PlanePixels, WarpedPlanesDifferFromTheFlatOne)
{
    // The frame is drawn flat, then warped out of the plane, then warped within it, and then as a
    // spline with out-of-plane warping restored. Each stage is compared with the flat frame or the
    // warped one.
    const QImage flat = DrawEnvironmentFrame();
    ASSERT_GT(CountPixels(flat, WholeFrame, IsGrey), 200);
    Plane().Warp = true;
    const QImage wells = DrawEnvironmentFrame();
    EXPECT_GT(DifferingPixels(flat, wells), 200);
    Plane().WarpOutOfPlane = false;
    EXPECT_GT(DifferingPixels(flat, DrawEnvironmentFrame()), 200);
    // Restored so the spline frame differs from the out-of-plane warped frame only by Spline.
    Plane().WarpOutOfPlane = true;
    Plane().Spline = true;
    const QImage spline = DrawEnvironmentFrame();
    EXPECT_GT(CountPixels(spline, WholeFrame, IsGrey), 200);
    EXPECT_GT(DifferingPixels(wells, spline), 200);
}

class FieldPixels : public DecorPixelTest
{
protected:
    void SetUp() override
    {
        DecorPixelTest::SetUp();
        for (const double x : {-2.0, 2.0}) {
            CPlanet planet;
            planet.SetPosition(CVector3(x, 0.0, 0.0));
            // The two planets sit symmetrically at x = -2 and x = 2.
            planet.Mass = 1.0; // the scene's own gravity needs it; the designed styles ignore it
            Scene.Planets.Add(planet);
        }
    }
};

// Default planes are hidden so only the field can light pixels. FieldNone and the out-of-range
// values 7 and -1 must draw nothing.
TEST_F(FieldPixels, EveryStyleDrawsAndOtherTypesDoNot)
{
    Scene.EnvironmentSettings.CreateDefaultSolarPlanes();
    for (CSolarPlane& plane : Scene.EnvironmentSettings.SolarPlanes)
        plane.Display = false;
    for (const std::int32_t type :
         {FieldLines, FieldContours, FieldVectors, FieldPoints, FieldGravityLines, FieldPotential}) {
        Scene.EnvironmentSettings.FieldVisualizationType = type;
        EXPECT_GT(CountPixels(DrawEnvironmentFrame(), WholeFrame, IsLit), 100) << "type " << type;
    }
    for (const std::int32_t type : {std::int32_t{FieldNone}, 7, -1}) {
        Scene.EnvironmentSettings.FieldVisualizationType = type;
        EXPECT_EQ(0, CountPixels(DrawEnvironmentFrame(), WholeFrame, IsLit)) << "type " << type;
    }
}

// Doubling SolarSystemUserFactor moves the blue found near the projection of (-3, 0, 0) to the
// projection of (-6, 0, 0), and more pixels light up.
TEST_F(FieldPixels, FieldLinesAreBlueAndGrowWithTheDistanceScale)
{
    Scene.EnvironmentSettings.FieldVisualizationType = FieldLines;
    const QImage unit = DrawEnvironmentFrame(CVector3(0, -30, 10));
    EXPECT_GT(CountNear(unit, GL->Project(CVector3(-3, 0, 0)), 2, IsMostlyBlue), 0);
    Scene.DrawingSettings.SolarSystemUserFactor = 2.0;
    const QImage doubled = DrawEnvironmentFrame(CVector3(0, -30, 10));
    EXPECT_GT(CountNear(doubled, GL->Project(CVector3(-6, 0, 0)), 2, IsMostlyBlue), 0);
    EXPECT_GT(CountPixels(doubled, WholeFrame, IsLit), CountPixels(unit, WholeFrame, IsLit));
}

} // namespace
