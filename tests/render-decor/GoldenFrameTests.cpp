// Reference frames: every kind of thing the view draws, compared with the
// pictures committed in golden/. Set ORBIVISTA_UPDATE_GOLDEN=1 to write the
// pictures of the present code instead (only when a change of the picture is
// meant; say why in the commit).

#include "DecorGLHarness.h"
#include "GoldenScenes.h"
#include "render/EnvironmentRenderer.h"
#include "render/FrameRenderer.h"
#include "render/MaterialGL.h"
#include "render/StarDrawing.h"
#include "view/QtGlyphRasterizer.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// The size of both the GL context and the rendered frame; golden pictures must have this size.
constexpr int FrameWidth = 320;
constexpr int FrameHeight = 240;
// A fixed seed places the stars the same way on every run.
constexpr std::uint32_t StarSeed = 1234;

QString GoldenPath(const std::string& name)
{
    // ORBIVISTA_GOLDEN_DIR comes from the build; each scene's picture is its name with .png.
    return QString(ORBIVISTA_GOLDEN_DIR) + "/" + QString::fromStdString(name) + ".png";
}

bool UpdatingGoldens()
{
    const char* update = std::getenv("ORBIVISTA_UPDATE_GOLDEN");
    // Only exactly "1" turns updating on.
    return update && std::string(update) == "1";
}

// Compares red, green and blue only; alpha is not looked at.
struct CImageDifference {
    int Pixels = 0;     // pixels that differ at all
    int MaxChannel = 0; // largest difference of one colour channel
};

// Reads actual at every pixel of expected, so the caller must first check that the sizes match.
CImageDifference Compare(const QImage& expected, const QImage& actual)
{
    CImageDifference difference;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QColor a = expected.pixelColor(x, y);
            const QColor b = actual.pixelColor(x, y);
            const int channel = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                          std::abs(a.blue() - b.blue())});
            // A pixel counts once if any of its channels differs.
            difference.Pixels += channel > 0;
            difference.MaxChannel = std::max(difference.MaxChannel, channel);
        }
    return difference;
}

class GoldenFrame : public ::testing::TestWithParam<CGoldenScene>
{
protected:
    void SetUp() override
    {
        // Skips rather than fails where no display can be opened.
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
        // Stars, axes and labels are off first, so only what the scene's Build turns on is drawn.
        environment.StarsDisplay = false;
        environment.AxesDisplay = false;
        environment.AxesLabelsDisplay = false;
        // Set before Build, so a scene may still move the camera or the view position.
        setup.Camera.CameraOffset = setup.Scene.ViewSettings.ViewPosition;
        golden.Build(setup);
        if (setup.SeededStars)
            return DrawSeededStars(*setup.SeededStars);
        std::unique_ptr<IGlyphRasterizer> glyphs;
        if (setup.WithText)
            glyphs = std::make_unique<CQtGlyphRasterizer>();
        CEnvironmentRenderer renderer(environment, setup.Scene.DrawingSettings, setup.Scene.SimulationSettings,
                                      setup.Scene.Planets, setup.Scene.Simulation, std::move(glyphs));
        CFrameInputs frame{setup.Scene, setup.Camera, FrameWidth, FrameHeight, &renderer};
        RenderScene(frame);
        QImage image = GL->ReadFrame();
        // The renderer's GL objects are released while its context is still current, before the
        // renderer goes out of scope.
        renderer.ReleaseContextObjects();
        return image;
    }

    QImage DrawSeededStars(std::int32_t distribution)
    {
        GL->BeginFrame(CVector3(0.0, -15.0, 3.0), CVector3());
        ApplyMaterial(CMaterial(Rgba{1.0f, 1.0f, 1.0f, 1.0f}, Rgba{1.0f, 1.0f, 1.0f, 1.0f}));
        CStarRandom random(StarSeed);
        // 6000 stars placed from the seeded random source, filtered by the scene's distribution.
        DrawStarPoints(PlaceStars(6000, StarFilterFor(distribution), random));
        return GL->ReadFrame();
    }

    std::unique_ptr<CDecorGLContext> GL;
};

TEST_P(GoldenFrame, MatchesTheReferencePicture)
{
    const CGoldenScene& golden = GetParam();
    // Converting to RGB888 gives the saved and the loaded pictures one format, without alpha.
    const QImage actual = Draw(golden).convertToFormat(QImage::Format_RGB888);
    if (UpdatingGoldens()) {
        ASSERT_TRUE(actual.save(GoldenPath(golden.Name)));
        // When updating, the picture is written and nothing is compared.
        return;
    }
    const QImage expected(GoldenPath(golden.Name));
    ASSERT_FALSE(expected.isNull()) << "no reference picture " << GoldenPath(golden.Name).toStdString();
    ASSERT_EQ(expected.size(), actual.size());
    const CImageDifference difference = Compare(expected, actual);
    if (difference.Pixels > 0)
        actual.save(QDir::tempPath() + "/orbivista-golden-" + QString::fromStdString(golden.Name) + ".png");
    // Any differing pixel fails; there is no tolerance, and the largest channel difference is
    // reported.
    EXPECT_EQ(0, difference.Pixels) << "largest channel difference " << difference.MaxChannel;
}

INSTANTIATE_TEST_SUITE_P(ReferenceScenes, GoldenFrame, ::testing::ValuesIn(GoldenScenes()),
                         [](const ::testing::TestParamInfo<CGoldenScene>& info) {
                             std::string name = info.param.Name;
                             // gtest test names may not contain '-', so scene names use '_'
                             // instead.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
