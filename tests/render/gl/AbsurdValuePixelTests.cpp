// Values a scene file can hold that the pages never produce: every frame
// still finishes, and each absurd value draws exactly what the value it
// falls back to draws.

#include "DecorPixelTest.h"
#include "render/gl/FieldDrawing.h"
#include "render/gl/MotionVectors.h"
#include "render/gl/Trails.h"
#include "render/geometry/SolarPlaneGeometry.h"
#include "render/geometry/StarField.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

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
            DrawMotionVectors(planet, Scene.DrawingSettings, CArrowScales(), Cache.Arrows);
        DrawTrails(Scene.Planets, Scene.DrawingSettings, 1.0, Cache.Trails);
        GL->BeginOverlay();
        environment.DrawStatus(FrameSize, FrameSize);
        return GL->ReadFrame();
    }

    // The frame with the absurd settings is the frame with the ones they
    // stand for, and shows something. (A warm-up frame first: the first
    // frame of a field's contours differs from later ones in the shades of
    // a few pixels.)
    void ExpectDrawnAs(const std::function<void()>& absurd, const std::function<void()>& meant, const std::string& what)
    {
        meant();
        DrawWholeFrame();
        absurd();
        const QImage drawn = DrawWholeFrame();
        meant();
        const QImage expected = DrawWholeFrame();
        EXPECT_GT(CountPixels(expected, WholeFrame, IsLit), 0) << what;
        EXPECT_TRUE(drawn == expected) << what << ": " << CountPixels(drawn, WholeFrame, IsLit) << " lit pixels, not "
                                       << CountPixels(expected, WholeFrame, IsLit);
    }
};

// A negative skip steps through every point, a negative length keeps the
// whole history as 0 does, and a size that is no number draws one pixel wide.
TEST_F(AbsurdValues, TrailSettingsThatWouldDivideByZeroOrWalkTheWholeHistory)
{
    CDrawingSettings& drawing = Scene.DrawingSettings;
    for (const std::int32_t type : {0, 1, 2, 3}) {
        drawing.TrailType = type;
        ExpectDrawnAs(
            [&] {
                drawing.TrailNumPointsToSkip = -1;
                drawing.TrailLength = -5;
                drawing.TrailSize = NaN;
            },
            [&] {
                drawing.TrailNumPointsToSkip = 0;
                drawing.TrailLength = 0;
                drawing.TrailSize = 1.0;
            },
            "trail type " + std::to_string(type));
    }
}

// Beyond the Environment page's limit the sky has the limit's stars.
TEST_F(AbsurdValues, ImpossibleStarCountIsBounded)
{
    Scene.EnvironmentSettings.StarsDisplay = true;
    const auto sky = [this](std::int32_t stars) {
        return [this, stars] {
            Scene.EnvironmentSettings.StarsNumber = stars;
            Environment().SeedSky(7);
            Environment().StarsDirty = true;
        };
    };
    ExpectDrawnAs(sky(2000000000), sky(MaxStars), "stars");
}

// A resolution beyond the largest is the largest; a plane whose size is no
// number is not drawn.
TEST_F(AbsurdValues, ImpossiblePlaneResolutionSizeAndLocalization)
{
    std::vector<CSolarPlane>& planes = Scene.EnvironmentSettings.SolarPlanes;
    const auto drawnPlanes = [&](double resolution, bool withShapeless) {
        return [&, resolution, withShapeless] {
            planes.clear();
            for (const bool disk : {true, false}) {
                CSolarPlane plane;
                plane.Display = true;
                plane.Disk = disk;
                plane.Warp = true;
                plane.Spline = disk;
                plane.Resolution = resolution;
                plane.WarpLocalization = 0.0;
                planes.push_back(plane);
                plane.Size = NaN;
                plane.Warp = false;
                if (withShapeless)
                    planes.push_back(plane);
            }
        };
    };
    ExpectDrawnAs(drawnPlanes(1e12, true), drawnPlanes(MaxPlaneResolution, false), "planes");
    EXPECT_GT(CountPixels(DrawWholeFrame(), WholeFrame, IsGrey), 100);
}

// The field's lines and points take the trail size, drawn one pixel wide
// when it is no number.
TEST_F(AbsurdValues, FieldWithSizeThatIsNotANumber)
{
    for (const std::int32_t type : {FieldLines, FieldContours, FieldVectors, FieldPoints}) {
        Scene.EnvironmentSettings.FieldVisualizationType = type;
        ExpectDrawnAs([this] { Scene.DrawingSettings.TrailSize = NaN; },
                      [this] { Scene.DrawingSettings.TrailSize = 1.0; }, "field type " + std::to_string(type));
    }
}

} // namespace
