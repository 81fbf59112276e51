// Reference frames: every kind of thing the view draws, compared with the
// pictures committed in golden/. Set ORBIVISTA_UPDATE_GOLDEN=1 to write the
// pictures of the present code instead (only when a change of the picture is
// meant; say why in the commit).
//
// The pictures must be identical, but for two things. Spheres and rings less
// than FullDetailPixels across are tessellated more coarsely than GLU's
// 25 x 25 spheres and 35 x 10 ring disks, so within their footprint on the
// screen (widened by two pixels for the outline and its smoothing) any
// difference is accepted. And the vertices of dot and spline trails agree
// with the reference's only to single-precision rounding (the dots are no
// longer each moved into place by a matrix, GLU evaluates the splines rather
// than the GL): a smoothed one-pixel dot or line edge then lands a pixel
// over here and there. So in those scenes a differing pixel may also lie
// next to (within a pixel of) the reference's trail, as long as such pixels
// stay few: RoundingShare of the reference's lit pixels at most.

#include "DecorGLHarness.h"
#include "GoldenScenes.h"
#include "render/geometry/PlanetGeometry.h"
#include "render/geometry/Projection.h"
#include "render/gl/EnvironmentRenderer.h"
#include "render/gl/FrameRenderer.h"
#include "render/gl/MaterialGL.h"
#include "render/gl/StarDrawing.h"
#include "view/QtGlyphRasterizer.h"

#include <gtest/gtest.h>

#include <QDir>

#include <GL/glu.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace {

constexpr int FrameWidth = 320;
constexpr int FrameHeight = 240;
constexpr std::uint32_t StarSeed = 1234;

QString GoldenPath(const std::string& name)
{
    return QString(ORBIVISTA_GOLDEN_DIR) + "/" + QString::fromStdString(name) + ".png";
}

bool UpdatingGoldens()
{
    const char* update = std::getenv("ORBIVISTA_UPDATE_GOLDEN");
    return update && std::string(update) == "1";
}

struct CDisc {
    QPointF Centre;
    double Radius;
    bool Contains(int x, int y) const
    {
        const double dx = x - Centre.x(), dy = y - Centre.y();
        return dx * dx + dy * dy <= Radius * Radius;
    }
};
constexpr double OutlineMargin = 2.0; // pixels
constexpr double RoundingShare = 0.03;
// A sphere off the axis of view looks wider than on it, by up to this much
// within the field of view of these scenes.
constexpr double OffAxisWidening = 1.2;

struct CImageDifference {
    int Pixels = 0;      // pixels that differ at all
    int Unaccepted = 0;  // of them, outside the coarsely tessellated footprints
    int NextToLit = 0;   // of those, next to a lit pixel of the reference
    int MaxChannel = 0;  // largest difference of one colour channel
    int LitReference = 0; // pixels of the reference that are not background
};

bool IsBackground(const QImage& image, int x, int y)
{
    return image.pixel(x, y) == image.pixel(0, 0);
}

bool NextToLit(const QImage& image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(x + dx, y + dy) && !IsBackground(image, x + dx, y + dy))
                return true;
    return false;
}

CImageDifference Compare(const QImage& expected, const QImage& actual, const std::vector<CDisc>& accepted)
{
    CImageDifference difference;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            difference.LitReference += !IsBackground(expected, x, y);
            const QColor a = expected.pixelColor(x, y);
            const QColor b = actual.pixelColor(x, y);
            const int channel = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                          std::abs(a.blue() - b.blue())});
            if (channel == 0)
                continue;
            ++difference.Pixels;
            difference.MaxChannel = std::max(difference.MaxChannel, channel);
            const bool inFootprint =
                std::any_of(accepted.begin(), accepted.end(), [&](const CDisc& disc) { return disc.Contains(x, y); });
            if (inFootprint)
                continue;
            ++difference.Unaccepted;
            difference.NextToLit += NextToLit(expected, x, y);
        }
    return difference;
}

class GoldenFrame : public ::testing::TestWithParam<CGoldenScene>
{
protected:
    void SetUp() override
    {
        if (!EnsureGuiApplication())
            GTEST_SKIP() << "no X display; run under xvfb-run";
        GL = std::make_unique<CDecorGLContext>(FrameWidth, FrameHeight);
        ASSERT_TRUE(GL->IsValid());
    }

    // The frame of the scene as the view draws it, with nothing but what the
    // scene turns on (text only where it asks for it: its glyphs come from
    // the fonts of the machine).
    QImage Draw(const CGoldenScene& golden)
    {
        CGoldenSetup setup;
        CEnvironmentSettings& environment = setup.Scene.EnvironmentSettings;
        environment.StarsDisplay = false;
        environment.AxesDisplay = false;
        environment.AxesLabelsDisplay = false;
        setup.Camera.CameraOffset = setup.Scene.ViewSettings.ViewPosition;
        golden.Build(setup);
        if (setup.SeededStars)
            return DrawSeededStars(*setup.SeededStars);
        std::unique_ptr<IGlyphRasterizer> glyphs;
        if (setup.WithText)
            glyphs = std::make_unique<CQtGlyphRasterizer>();
        CEnvironmentRenderer renderer(environment, setup.Scene.DrawingSettings, setup.Scene.SimulationSettings,
                                      setup.Scene.Planets, setup.Scene.Simulation, std::move(glyphs));
        CRenderCache cache;
        CFrameInputs frame{setup.Scene, setup.Camera, cache, FrameWidth, FrameHeight, &renderer};
        RenderScene(frame);
        QImage image = GL->ReadFrame();
        renderer.ReleaseContextObjects();
        cache.Release();
        CoarseFootprints = FootprintsBelowFullDetail(setup);
        return image;
    }

    // Where each planet drawn at less than full detail covers the frame.
    std::vector<CDisc> FootprintsBelowFullDetail(CGoldenSetup& setup)
    {
        const CLiveScene& scene = setup.Scene;
        const std::optional<CProjection> projection =
            ComputeProjection(FrameWidth, FrameHeight, scene.FunSettings.FieldOfView, setup.Camera.CameraOffset);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(projection->FieldOfViewY, projection->Aspect, projection->NearPlane, projection->FarPlane);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        const CVector3 eye = setup.Camera.EyePoint, target = setup.Camera.LookAtPoint;
        gluLookAt(eye.x, eye.y, eye.z, target.x, target.y, target.z, 0.0, 0.0, 1.0);
        std::array<double, 16> modelView{}, perspective{};
        glGetDoublev(GL_MODELVIEW_MATRIX, modelView.data());
        glGetDoublev(GL_PROJECTION_MATRIX, perspective.data());
        const CScreenScale screen(modelView, perspective, FrameHeight);

        std::vector<CDisc> footprints;
        const CDrawingSettings& drawing = scene.DrawingSettings;
        for (std::size_t i = 0; i < scene.Planets.GetSize(); ++i) {
            const CPlanet& planet = scene.Planets[i];
            const std::optional<double> sphere = PlanetDrawnRadius(drawing, planet.Radius, IsSelectedPlanet(drawing, i));
            if (!sphere)
                continue;
            const CVector3 centre = drawing.GetDistanceScale() * planet.GetPosition();
            std::vector<double> reaches{*sphere};
            if (planet.HasRings)
                reaches.push_back(RingBands(*sphere).back().Outer);
            for (const double reach : reaches) {
                const double diameter = screen.PixelDiameter(centre, reach);
                if (DetailLevelFor(diameter) > 0)
                    footprints.push_back({QPointF(GL->Project(centre)), OffAxisWidening * diameter / 2 + OutlineMargin});
            }
        }
        return footprints;
    }

    QImage DrawSeededStars(std::int32_t distribution)
    {
        GL->BeginFrame(CVector3(0.0, -15.0, 3.0), CVector3());
        ApplyMaterial(CMaterial(Rgba{1.0f, 1.0f, 1.0f, 1.0f}, Rgba{1.0f, 1.0f, 1.0f, 1.0f}));
        CStarRandom random(StarSeed);
        DrawStarPoints(PlaceStars(6000, StarFilterFor(distribution), random), 1.0);
        return GL->ReadFrame();
    }

    std::unique_ptr<CDecorGLContext> GL;
    std::vector<CDisc> CoarseFootprints;
};

TEST_P(GoldenFrame, MatchesTheReferencePicture)
{
    const CGoldenScene& golden = GetParam();
    const QImage actual = Draw(golden).convertToFormat(QImage::Format_RGB888);
    if (UpdatingGoldens()) {
        ASSERT_TRUE(actual.save(GoldenPath(golden.Name)));
        return;
    }
    const QImage expected(GoldenPath(golden.Name));
    ASSERT_FALSE(expected.isNull()) << "no reference picture " << GoldenPath(golden.Name).toStdString();
    ASSERT_EQ(expected.size(), actual.size());
    const CImageDifference difference = Compare(expected, actual, CoarseFootprints);
    if (difference.Pixels > 0)
        actual.save(QDir::tempPath() + "/orbivista-golden-" + QString::fromStdString(golden.Name) + ".png");
    std::ostringstream details;
    details << difference.Pixels << " pixels differ, by up to " << difference.MaxChannel << "; "
            << difference.NextToLit << " of them next to the reference's " << difference.LitReference
            << " lit pixels";
    if (golden.Tolerance == CGoldenTolerance::Exact) {
        EXPECT_EQ(0, difference.Unaccepted) << details.str();
        return;
    }
    EXPECT_EQ(difference.NextToLit, difference.Unaccepted) << details.str();
    EXPECT_LE(difference.NextToLit, RoundingShare * difference.LitReference) << details.str();
}

INSTANTIATE_TEST_SUITE_P(ReferenceScenes, GoldenFrame, ::testing::ValuesIn(GoldenScenes()),
                         [](const ::testing::TestParamInfo<CGoldenScene>& info) {
                             std::string name = info.param.Name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
