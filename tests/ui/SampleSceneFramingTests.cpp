// Every sample scene as it opens: each planet inside the picture, large
// enough to see, not behind a coordinate arrow or an axis letter, and drawn
// where the scene's own camera, projection and scales put it.
#include "UiTestSupport.h"

#include "PatientWait.h"
#include "app/MainFrame.h"
#include "render/geometry/CameraPose.h"
#include "render/geometry/PlanetGeometry.h"
#include "render/geometry/Projection.h"
#include "view/OrbivistaView.h"

#include <QDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

// The axes are arrows ten units long: a shaft of radius 0.1 to five units,
// a cone from radius 0.3 at three units to a point at ten.
constexpr double AxisLength = 10.0;
double AxisRadiusAt(double along)
{
    const double shaft = along <= 5.0 ? 0.1 : 0.0;
    const double cone = along >= 3.0 ? 0.3 * (AxisLength - along) / 7.0 : 0.0;
    return std::max(shaft, cone);
}

// An axis letter is 36 pixels high and rises right of its raster position.
constexpr double LetterSize = 36.0;

// A picture of a planet: its centre and radius on the screen.
struct CPlanetImage {
    std::string Name;
    QPointF Centre;
    double Radius; // pixels
    double Depth;
};

class SampleSceneFramingTest : public CFrameTest, public ::testing::WithParamInterface<const char*>
{
protected:
    // The frame at a given client size: its picture, and where the camera
    // of the first frame puts each drawn planet.
    QImage RenderAt(const QSize& viewSize, std::vector<CPlanetImage>& planets)
    {
        Frame().resize(Frame().size() + viewSize - View().size());
        EXPECT_TRUE(QTest::qWaitFor([&] { return View().size() == viewSize; }, PatientWaitMs));
        const QImage picture = GrabFrame();
        CLiveScene& scene = View().Scene;
        CViewSettings view = scene.ViewSettings;
        const CCameraPose pose = ComputeCameraPose(view, scene.Planets, scene.DrawingSettings,
                                                   View().Camera.CameraOffset);
        Projection = ComputeProjection(picture.width(), picture.height(), scene.FunSettings.FieldOfView,
                                       View().Camera.CameraOffset);
        Eye = pose.Eye;
        Target = pose.Target;
        const double s = scene.DrawingSettings.GetDistanceScale();
        planets.clear();
        for (std::size_t i = 0; i < scene.Planets.GetSize(); ++i) {
            if (IsEyePlanet(view, i))
                continue;
            const CPlanet& planet = scene.Planets[i];
            const CProjectedPoint centre = Project(picture.size(), s * planet.GetPosition());
            const double radius = PlanetDrawnRadius(scene.DrawingSettings, planet.Radius,
                                                    IsSelectedPlanet(scene.DrawingSettings, i))
                                      .value_or(0.0);
            planets.push_back({planet.Name, centre.Pixel, radius * centre.Scale, centre.Depth});
        }
        return picture;
    }

    CProjectedPoint Project(const QSize& size, const CVector3& point) const
    {
        return ProjectPoint(Eye, Target, Projection->FieldOfViewY, size, point);
    }

    // An arrow or a letter in front of the planet's disc.
    std::optional<std::string> CoveringDecoration(const CPlanetImage& planet, const QSize& size)
    {
        const CEnvironmentSettings& environment = View().Scene.EnvironmentSettings;
        const CVector3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        const char* letters[] = {"X", "Y", "Z"};
        for (int a = 0; a < 3; ++a) {
            for (double along = 0.0; environment.AxesDisplay && along <= AxisLength; along += 0.05) {
                const CProjectedPoint point = Project(size, along * axes[a]);
                const double reach = planet.Radius + AxisRadiusAt(along) * point.Scale;
                if (point.Depth > 0.0 && point.Depth < planet.Depth &&
                    QLineF(point.Pixel, planet.Centre).length() < reach)
                    return std::string(letters[a]) + " axis";
            }
            const CProjectedPoint letter = Project(size, AxisLength * axes[a]);
            const QRectF box(letter.Pixel.x(), letter.Pixel.y() - LetterSize, LetterSize, LetterSize);
            const QRectF disc(planet.Centre - QPointF(planet.Radius, planet.Radius),
                              QSizeF(2 * planet.Radius, 2 * planet.Radius));
            if (environment.AxesLabelsDisplay && letter.Depth > 0.0 && box.intersects(disc))
                return std::string(letters[a]) + " label";
        }
        return std::nullopt;
    }

    std::optional<CProjection> Projection;
    CVector3 Eye, Target;
};

TEST_P(SampleSceneFramingTest, EveryPlanetIsInViewLargeEnoughAndUncovered)
{
    StartFrame(QDir(ORBIVISTA_SCENES_DIR).filePath(GetParam()));
    const QColor background = View().Scene.EnvironmentSettings.ReverseBackground ? Qt::white : Qt::black;
    // The view of a maximised window on a 5:4 screen, and on a wide one.
    for (const QSize& size : {QSize(1200, 900), QSize(1200, 675)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        std::vector<CPlanetImage> planets;
        const QImage picture = RenderAt(size, planets);
        ASSERT_FALSE(planets.empty());
        for (const CPlanetImage& planet : planets) {
            SCOPED_TRACE(planet.Name);
            const QRectF inside = QRectF(picture.rect()).adjusted(planet.Radius, planet.Radius, -planet.Radius,
                                                                  -planet.Radius);
            EXPECT_GT(planet.Depth, Projection->NearPlane);
            EXPECT_TRUE(inside.contains(planet.Centre)) << planet.Centre.x() << "," << planet.Centre.y();
            EXPECT_GE(planet.Radius, 1.0);
            EXPECT_EQ(CoveringDecoration(planet, picture.size()), std::nullopt);
            // Drawn there, and lit: not the background.
            const QPoint centre(static_cast<int>(planet.Centre.x()), static_cast<int>(planet.Centre.y()));
            const QColor pixel = picture.pixelColor(centre);
            EXPECT_FALSE(SameColour(pixel, background, 40)) << pixel.name().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SampleSceneFramingTest, ::testing::ValuesIn(SampleScenes),
                         [](const auto& info) { return SampleSceneTestName(info.param); });

} // namespace
