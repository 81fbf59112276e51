// Whole frames drawn into an offscreen framebuffer and read back.

#include "GeometryTestSupport.h"
#include "render/geometry/Projection.h"
#include "render/gl/EnvironmentRenderer.h"
#include "render/gl/FrameGuard.h"
#include "render/gl/FrameRenderer.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

namespace {

constexpr int FrameSize = 64;
constexpr int Centre = FrameSize / 2;
// ExpectPixel lets each channel differ by up to 12 of 255 from the expected value.
constexpr int Tolerance = 12;

const Rgba Red{1.0f, 0.0f, 0.0f, 1.0f};

struct CPixel {
    int Red, Green, Blue;
};

void ExpectPixel(const CPixel& expected, const QColor& actual)
{
    EXPECT_NEAR(expected.Red, actual.red(), Tolerance);
    EXPECT_NEAR(expected.Green, actual.green(), Tolerance);
    EXPECT_NEAR(expected.Blue, actual.blue(), Tolerance);
}

class FramePixelTest : public ::testing::Test
{
protected:
    // Runs once for the suite. Without DISPLAY no application is made, and SetUp then skips every
    // test.
    static void SetUpTestSuite()
    {
        if (!std::getenv("DISPLAY"))
            return;
        // GL needs the X11 platform; the offscreen platform has none.
        qputenv("QT_QPA_PLATFORM", "xcb");
        // QGuiApplication keeps references to argc and argv for its whole life, so they must
        // outlive it.
        static int argc = 1;
        static char name[] = "orbivista_render_pixel_tests";
        static char* argv[] = {name, nullptr};
        Application = std::make_unique<QGuiApplication>(argc, argv);
    }

    // The application is destroyed only after every test of the suite has run.
    static void TearDownTestSuite() { Application.reset(); }

    void SetUp() override
    {
        if (!Application)
            GTEST_SKIP() << "no X display; run under xvfb-run";
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGL);
        // A compatibility profile, because the fixed-function calls used here, such as
        // glMatrixMode and gluPerspective, need one.
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        format.setDepthBufferSize(24);
        Context.setFormat(format);
        ASSERT_TRUE(Context.create());
        // The surface takes the format the context actually got, so makeCurrent can pair the two.
        Surface.setFormat(Context.format());
        Surface.create();
        ASSERT_TRUE(Context.makeCurrent(&Surface));
        // Frames are drawn into this framebuffer object, not into the surface; Depth gives it a
        // depth buffer for depth testing.
        Framebuffer = std::make_unique<QOpenGLFramebufferObject>(FrameSize, FrameSize,
                                                                 QOpenGLFramebufferObject::Depth);
        ASSERT_TRUE(Framebuffer->bind());
        // The camera sits 3 units from its target along each axis; LightSourcePlanetGlows checks
        // that the eye lands at (3, 3, 3).
        Camera.CameraOffset = CVector3(3.0, 3.0, 3.0);
    }

    void TearDown() override
    {
        // Cache's GL objects are released only while the context is valid, and before the
        // framebuffer goes.
        if (Context.isValid())
            Cache.Release();
        Framebuffer.reset();
        if (Context.isValid())
            Context.doneCurrent();
    }

    // No environment renderer is passed, so no stars, axes or planes are drawn, only the planets
    // and the background.
    QImage Render(int width = FrameSize, int height = FrameSize)
    {
        CFrameInputs frame{Scene, Camera, Cache, width, height};
        RenderScene(frame);
        return Framebuffer->toImage();
    }

    // Where a point lands in the image of the last frame drawn.
    QPoint ProjectToImage(const CVector3& point) const
    {
        // Rebuilds the projection and camera matrices from the same inputs, with z as up, then
        // projects the point with gluProject.
        const std::optional<CProjection> projection =
            ComputeProjection(FrameSize, FrameSize, Scene.FunSettings.FieldOfView, Camera.CameraOffset);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(projection->FieldOfViewY, projection->Aspect, projection->NearPlane, projection->FarPlane);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        const CVector3 eye = Camera.EyePoint, target = Camera.LookAtPoint;
        gluLookAt(eye.x, eye.y, eye.z, target.x, target.y, target.z, 0.0, 0.0, 1.0);
        GLdouble modelView[16], perspective[16];
        GLint viewport[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
        glGetDoublev(GL_PROJECTION_MATRIX, perspective);
        glGetIntegerv(GL_VIEWPORT, viewport);
        GLdouble x = 0.0, y = 0.0, z = 0.0;
        gluProject(point.x, point.y, point.z, modelView, perspective, viewport, &x, &y, &z);
        // gluProject counts y up from the bottom row while the image counts it down, so window y =
        // 0 becomes row FrameSize - 1 = 63.
        return QPoint(static_cast<int>(x), FrameSize - 1 - static_cast<int>(y));
    }

    CPlanet& AddPlanet(const CVector3& position, double radius, bool lightSource)
    {
        CPlanet planet = PlanetAt(position, radius);
        planet.LightSource = lightSource;
        Scene.Planets.Add(planet);
        // The copy was appended, so the last element is the planet just added; callers set its
        // colour or velocity through this reference.
        return Scene.Planets[Scene.Planets.GetSize() - 1];
    }

    static inline std::unique_ptr<QGuiApplication> Application;
    QOpenGLContext Context;
    QOffscreenSurface Surface;
    std::unique_ptr<QOpenGLFramebufferObject> Framebuffer;
    CLiveScene Scene;
    CCameraState Camera;
    CRenderCache Cache;
};

TEST_F(FramePixelTest, BackgroundIsBlackOrReversedWhite)
{
    // In an empty scene the centre pixel is black, and white once the background is reversed.
    ExpectPixel({0, 0, 0}, Render().pixelColor(Centre, Centre));
    Scene.EnvironmentSettings.ReverseBackground = true;
    ExpectPixel({255, 255, 255}, Render().pixelColor(Centre, Centre));
}

TEST_F(FramePixelTest, LightSourcePlanetGlowsInItsColourUnderTheEyeLight)
{
    AddPlanet({}, 1.0, true).Color = CMaterial(Red);
    const QImage image = Render();
    // Its red emission plus the grey eye light striking the face head-on.
    ExpectPixel({255, 128, 128}, image.pixelColor(Centre, Centre));
    // The corner at (2, 2) is outside the unit sphere and stays background.
    ExpectPixel({0, 0, 0}, image.pixelColor(2, 2));
    EXPECT_EQ(CVector3(3.0, 3.0, 3.0), Camera.EyePoint);
    // A planet at the origin and an offset of (3, 3, 3) put the eye at (3, 3, 3), and the frame
    // records it as the view position too.
    EXPECT_EQ(CVector3(3.0, 3.0, 3.0), Scene.ViewSettings.ViewPosition);
}

TEST_F(FramePixelTest, OrdinaryPlanetShowsTheAmbientLevelWithoutLightSources)
{
    AddPlanet({}, 1.0, false); // default colour: green
    // Green lit only by the ambient level: 26 of 255, about a tenth.
    ExpectPixel({0, 26, 0}, Render().pixelColor(Centre, Centre));
}

TEST_F(FramePixelTest, LightSourcePlanetLightsTheOthersFromItsPosition)
{
    AddPlanet({}, 1.0, false);
    AddPlanet({6.0, 6.0, 6.0}, 0.1, true); // behind the eye, lighting the face it sees
    EXPECT_GT(Render().pixelColor(Centre, Centre).green(), 200);
}

TEST_F(FramePixelTest, SelectedPlanetIsDrawnThreeTimesLarger)
{
    AddPlanet({}, 1.0, true).Color = CMaterial(Red);
    const int outsideUnselected = Centre + 20; // the unit sphere reaches about 11 pixels from the centre
    // Twenty pixels right of the centre lies outside the unselected sphere, but inside the
    // selected one, which at three times about 11 pixels reaches about 33.
    ExpectPixel({0, 0, 0}, Render().pixelColor(outsideUnselected, Centre));
    Scene.DrawingSettings.SelectedPlanet = 0;
    EXPECT_GT(Render().pixelColor(outsideUnselected, Centre).red(), 200);
}

TEST_F(FramePixelTest, PlanetTheEyeSitsInIsNotDrawn)
{
    AddPlanet({}, 5.0, true).Color = CMaterial(Red);
    AddPlanet({10.0, 0.0, 0.0}, 1.0, true).Color = CMaterial(Red);
    // The eye is inside the large planet 0 and looks at planet 1; if planet 0 were drawn it would
    // cover the whole frame.
    Scene.ViewSettings.LookFromOption = LookFromPlanetOption;
    Scene.ViewSettings.LookFromPlanet = 0;
    Scene.ViewSettings.LookAtOption = LookAtPlanetOption;
    Scene.ViewSettings.LookAtPlanet = 1;
    const QImage image = Render();
    EXPECT_GT(image.pixelColor(Centre, Centre).red(), 200);
    // Red at the centre is planet 1, and the black corner shows that planet 0 covers nothing.
    ExpectPixel({0, 0, 0}, image.pixelColor(2, 2));
}

// Light-source planets and arrows take turns: planet 0, its arrows, planet 1,
// its arrows. The translucent arrow of planet 0 is therefore drawn before
// the glowing green planet 1 far behind it, which the arrow then hides.
// (Far: an arrow longer than the planets stand apart would be shortened.)
TEST_F(FramePixelTest, EachLightSourceIsFollowedByItsOwnArrows)
{
    CPlanet& first = AddPlanet({-6.0, 0.0, 0.0}, 0.2, true);
    first.Color = CMaterial(Rgba{1.0f, 0.0f, 0.0f, 0.5f});
    first.Velocity = CVector3(10.0, 0.0, 0.0); // an arrow from x = -6 to 4, its head from -3
    AddPlanet({-5.0, 14.0, 0.0}, 2.0, true).Color = CMaterial(Rgba{0.0f, 1.0f, 0.0f, 1.0f});
    Scene.DrawingSettings.VectorsDisplayVelocity = true;
    Scene.DrawingSettings.UseStandardVectorColors = false;
    Camera.CameraOffset = CVector3(0.0, -6.0, 0.0);
    const QImage image = Render();
    // x = -1.5 lies inside the arrow head, which runs from -3 to the tip at 4.
    const QColor head = image.pixelColor(ProjectToImage({-1.5, 0.0, 0.0}));
    EXPECT_GT(head.red(), 40) << "the arrow head is drawn there";
    EXPECT_LT(head.green(), 20) << "planet 1 shows through the arrow of planet 0";
}

TEST_F(FramePixelTest, AbsurdFieldOfViewStillDrawsThePlanet)
{
    AddPlanet({}, 1.0, true).Color = CMaterial(Red);
    // NaN, zero and a negative field of view must each still show the red planet at the centre.
    for (const float fieldOfView : {std::numeric_limits<float>::quiet_NaN(), 0.0f, -40.0f}) {
        SCOPED_TRACE(fieldOfView);
        Scene.FunSettings.FieldOfView = fieldOfView;
        EXPECT_GT(Render().pixelColor(Centre, Centre).red(), 200);
    }
}

TEST_F(FramePixelTest, AbsurdSceneValuesDrawAFrame)
{
    // Negative and NaN radii, rings on a planet turned upside down, and a selection and look-at
    // index past the three planets, drawn in wireframe: the frame must still come out.
    AddPlanet({}, -1.0, false);
    AddPlanet({}, std::numeric_limits<double>::quiet_NaN(), true).HasRings = true;
    AddPlanet({1.0, 0.0, 0.0}, 0.5, true).Orientation = CVector3(0.0, 0.0, -1.0);
    Scene.Planets[2].HasRings = true;
    Scene.DrawingSettings.SelectedPlanet = 99;
    Scene.DrawingSettings.WireframeMode = true;
    Scene.ViewSettings.LookAtOption = LookAtPlanetOption;
    Scene.ViewSettings.LookAtPlanet = 42;
    Scene.EnvironmentSettings.ReverseBackground = true;
    const QImage image = Render();
    // An out-of-range look-at planet is reset to 0 while the frame is drawn.
    EXPECT_EQ(0, Scene.ViewSettings.LookAtPlanet);
    ExpectPixel({255, 255, 255}, image.pixelColor(2, 2));
    // glGetError returns the error flag raised since the last call, so any GL error during the
    // frame shows up here.
    EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
}

TEST_F(FramePixelTest, EmptyClientAreaDrawsWithoutFailing)
{
    AddPlanet({}, 1.0, true);
    // Zero height, then zero width; neither may raise a GL error or leave a frame marked as in
    // progress.
    Render(FrameSize, 0);
    Render(0, FrameSize);
    EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
    EXPECT_FALSE(IsFrameInProgress());
}

TEST_F(FramePixelTest, NestedFrameReturnsWithoutDrawing)
{
    // The blue clear is the marker: a nested Render that drew would replace it with the reversed
    // white background.
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    Scene.EnvironmentSettings.ReverseBackground = true;
    {
        // Holding an outer frame guard makes the Render inside it a nested frame.
        const CFrameGuard outerFrame;
        ASSERT_TRUE(outerFrame.Acquired());
        ExpectPixel({0, 0, 255}, Render().pixelColor(Centre, Centre));
        EXPECT_TRUE(IsFrameInProgress()) << "the nested frame must not end the outer one";
    }
    EXPECT_FALSE(IsFrameInProgress());
    // Once the outer guard is gone, a frame draws again, on white.
    ExpectPixel({255, 255, 255}, Render().pixelColor(Centre, Centre));
}

} // namespace

namespace {

// Counts pixels whose qGray exceeds 40 of 255, so the black background and faint edges are left
// out.
int LitPixels(const QImage& image)
{
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > 40)
                ++lit;
    return lit;
}

TEST_F(FramePixelTest, EnvironmentPassDrawsPlanesAxesAndStarsIntoTheFrame)
{
    Scene.EnvironmentSettings.CreateDefaultSolarPlanes();
    // Solar planes are turned on, but without an environment renderer none of them is drawn.
    EXPECT_EQ(LitPixels(Render()), 0); // no environment renderer: nothing but the background

    CEnvironmentRenderer environment(Scene.EnvironmentSettings, Scene.DrawingSettings, Scene.SimulationSettings,
                                     Scene.Planets, Scene.Simulation, nullptr);
    // The same frame with the renderer passed as the sixth input, so the environment pass runs.
    CFrameInputs frame{Scene, Camera, Cache, FrameSize, FrameSize, &environment};
    RenderScene(frame);
    const int withEverything = LitPixels(Framebuffer->toImage());
    // More than 4096 / 20 = 204.8, so at least 205 of the 64 x 64 pixels must be lit.
    EXPECT_GT(withEverything, FrameSize * FrameSize / 20);
    // The frame builds the star list, which clears StarsDirty, and hands the renderer the camera's
    // eye.
    EXPECT_FALSE(environment.StarsDirty);
    EXPECT_EQ(environment.EyePosition, Camera.EyePoint);

    Scene.EnvironmentSettings.AxesDisplay = false;
    Scene.EnvironmentSettings.SolarPlanes[0].Display = false;
    RenderScene(frame);
    // With the axes and the first plane off, fewer pixels are lit, which shows both were drawn
    // before.
    EXPECT_LT(LitPixels(Framebuffer->toImage()), withEverything);
    // Frees the renderer's GL objects while this test's context is still current.
    environment.ReleaseContextObjects();
}

} // namespace
