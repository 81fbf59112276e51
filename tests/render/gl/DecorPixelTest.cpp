/*
 * Implements the fixture shared by the decoration pixel tests, along with the colour tests they
 * count pixels with. SetUp needs an X display. It builds a square GL context of FrameSize pixels
 * and turns every environment decoration off. Environment creates the renderer on its first call,
 * and DrawEnvironmentFrame sets up a frame, gives that renderer the eye and reads the picture
 * back. TearDown releases the renderer's and the cache's GL objects while the context still
 * exists, then destroys the renderer before the context.
 */
#include "DecorPixelTest.h"

#include "view/QtGlyphRasterizer.h"

#include <cstdlib>

void DecorPixelTest::SetUp()
{
    if (!EnsureGuiApplication())
        GTEST_SKIP() << "no X display; run under xvfb-run";
    GL = std::make_unique<CDecorGLContext>(FrameSize, FrameSize);
    ASSERT_TRUE(GL->IsValid());
    CEnvironmentSettings& environment = Scene.EnvironmentSettings;
    environment.StarsDisplay = false;
    environment.AxesDisplay = false;
    environment.AxesLabelsDisplay = false;
}

void DecorPixelTest::TearDown()
{
    // Context objects go first, while GL and its context are still alive.
    if (Renderer && GL)
        Renderer->ReleaseContextObjects();
    if (GL && GL->IsValid())
        Cache.Release();
    Renderer.reset();
    GL.reset();
}

CEnvironmentRenderer& DecorPixelTest::Environment(bool withGlyphs)
{
    // Built only on the first call: later calls return the same renderer and ignore withGlyphs, so
    // a test that wants no glyphs must ask before anything else builds it.
    if (!Renderer) {
        std::unique_ptr<IGlyphRasterizer> glyphs;
        if (withGlyphs)
            glyphs = std::make_unique<CQtGlyphRasterizer>();
        Renderer = std::make_unique<CEnvironmentRenderer>(Scene.EnvironmentSettings, Scene.DrawingSettings,
                                                          Scene.SimulationSettings, Scene.Planets,
                                                          Scene.Simulation, std::move(glyphs));
    }
    return *Renderer;
}

QImage DecorPixelTest::DrawEnvironmentFrame(const CVector3& eye)
{
    GL->BeginFrame(eye, CVector3(), Scene.EnvironmentSettings.ReverseBackground);
    CEnvironmentRenderer& environment = Environment();
    environment.EyePosition = eye;
    environment.DrawEnvironment(Cache);
    return GL->ReadFrame();
}

bool IsGrey(const QColor& color)
{
    // Lit, with red within 12 of both green and blue: (130, 140, 125) is grey, (130, 145, 125) is
    // not.
    return IsLit(color) && std::abs(color.red() - color.green()) < 12 && std::abs(color.red() - color.blue()) < 12;
}

bool IsMostlyRed(const QColor& color)
{
    return color.red() > 60 && color.green() < color.red() / 3 && color.blue() < color.red() / 3;
}

bool IsMostlyBlue(const QColor& color)
{
    return color.blue() > 60 && color.red() < color.blue() / 3 && color.green() < color.blue() / 3;
}

int CountNear(const QImage& image, const QPoint& point, int radius, bool (*predicate)(const QColor&))
{
    // A square of side 2 * radius + 1 centred on the point; radius 2 gives 5 x 5 pixels.
    const QRect region(point.x() - radius, point.y() - radius, 2 * radius + 1, 2 * radius + 1);
    return CountPixels(image, region, predicate);
}
