// Values a scene file can hold that the pages never produce: every frame
// still finishes, and what can be drawn is drawn.

#include "DecorPixelTest.h"
#include "render/gl/FieldDrawing.h"
#include "render/gl/MotionVectors.h"
#include "render/gl/Trails.h"

#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

class AbsurdValues : public DecorPixelTest
{
protected:
    void SetUp() override
    {
        DecorPixelTest::SetUp();
        CPlanet planet;
        for (int i = 0; i < 20; ++i)
            planet.PositionHistory.Add(CVector3(i * 0.25, 0.0, 0.0));
        planet.Mass = 5.0;
        planet.Velocity = CVector3(0.0, 1.0, 0.0);
        Scene.Planets.Add(planet);
        Scene.Planets.UpdateMaxAbsMass();
    }

    QImage DrawWholeFrame()
    {
        GL->BeginFrame(DefaultEye, CVector3());
        CEnvironmentRenderer& environment = Environment();
        environment.EyePosition = DefaultEye;
        environment.DrawEnvironment(Cache);
        for (const CPlanet& planet : Scene.Planets)
            DrawMotionVectors(planet, Scene.DrawingSettings, Cache.Arrows);
        DrawTrails(Scene.Planets, Scene.DrawingSettings, 1.0, Cache.Trails);
        GL->BeginOverlay();
        environment.DrawStatus(FrameSize, FrameSize);
        return GL->ReadFrame();
    }
};

TEST_F(AbsurdValues, TrailSettingsThatWouldDivideByZeroOrWalkTheWholeHistory)
{
    CDrawingSettings& drawing = Scene.DrawingSettings;
    drawing.TrailNumPointsToSkip = -1;
    drawing.TrailLength = -5;
    drawing.TrailSize = NaN;
    for (const std::int32_t type : {0, 1, 2, 3}) {
        drawing.TrailType = type;
        EXPECT_GT(CountPixels(DrawWholeFrame(), WholeFrame, IsLit), 0) << "trail type " << type;
    }
}

TEST_F(AbsurdValues, ImpossibleStarCountIsBounded)
{
    Scene.EnvironmentSettings.StarsDisplay = true;
    Scene.EnvironmentSettings.StarsNumber = 2000000000;
    EXPECT_GT(CountPixels(DrawWholeFrame(), WholeFrame, IsLit), 100);
}

TEST_F(AbsurdValues, ImpossiblePlaneResolutionSizeAndLocalization)
{
    for (const bool disk : {true, false}) {
        CSolarPlane plane;
        plane.Display = true;
        plane.Disk = disk;
        plane.Warp = true;
        plane.Spline = disk;
        plane.Resolution = 1e12;
        plane.WarpLocalization = 0.0;
        Scene.EnvironmentSettings.SolarPlanes.push_back(plane);
        plane.Size = NaN;
        plane.Warp = false;
        Scene.EnvironmentSettings.SolarPlanes.push_back(plane);
    }
    EXPECT_GT(CountPixels(DrawWholeFrame(), WholeFrame, IsGrey), 100);
}

TEST_F(AbsurdValues, FieldWithSizeThatIsNotANumber)
{
    Scene.DrawingSettings.TrailSize = NaN;
    for (const std::int32_t type : {FieldLines, FieldContours, FieldVectors, FieldPoints}) {
        Scene.EnvironmentSettings.FieldVisualizationType = type;
        DrawWholeFrame();
    }
}

} // namespace
