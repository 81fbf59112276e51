// Trails and motion vectors of one planet, read back from a frame.

#include "DecorPixelTest.h"
#include "render/gl/MotionVectors.h"
#include "render/gl/Trails.h"

#include <GL/gl.h>

#include <algorithm>

namespace {

const CVector3 TrailEye(0.0, -20.0, 10.0);

class TrailPixels : public DecorPixelTest
{
protected:
    void SetUp() override
    {
        DecorPixelTest::SetUp();
        Planet.Color = CMaterial(Rgba{1.0f, 0.0f, 0.0f, 1.0f});
        // Fifty points from x = -5 to x = 5; the newest is the last.
        for (int i = 0; i < 50; ++i)
            Planet.PositionHistory.Add(CVector3(-5.0 + i * 10.0 / 49.0, 0.0, 0.0));
        Drawing.TrailSize = 3.0;
    }

    QImage DrawTrailFrame()
    {
        GL->BeginFrame(TrailEye, CVector3());
        DrawPlanetTrail();
        return GL->ReadFrame();
    }

    void DrawPlanetTrail()
    {
        CPlanetArray planets;
        planets.Add(Planet);
        DrawTrails(planets, Drawing, 1.0, Cache.Trails);
    }

    int RedAlongTheTrail(const QImage& frame) const
    {
        int red = 0;
        for (double x : {-3.0, 0.0, 3.0})
            red += CountNear(frame, GL->Project(CVector3(x, 0, 0)), 2, IsMostlyRed) > 0;
        return red;
    }

    CPlanet Planet;
    CDrawingSettings Drawing;
};

TEST_F(TrailPixels, EveryTrailStyleIsVisibleAlongThePath)
{
    for (const std::int32_t type : {0, 1, 2, 3}) {
        Drawing.TrailType = type;
        EXPECT_EQ(3, RedAlongTheTrail(DrawTrailFrame())) << "trail type " << type;
    }
}

TEST_F(TrailPixels, TypeFourDrawsNoTrail)
{
    Drawing.TrailType = TrailNone;
    EXPECT_EQ(0, CountPixels(DrawTrailFrame(), WholeFrame, IsLit));
}

TEST_F(TrailPixels, ShortTrailStopsAtItsLength)
{
    Drawing.TrailLength = 10; // the newest ten steps: x from about 3 to 5
    const QImage frame = DrawTrailFrame();
    EXPECT_GT(CountNear(frame, GL->Project(CVector3(4, 0, 0)), 2, IsMostlyRed), 0);
    EXPECT_EQ(0, CountNear(frame, GL->Project(CVector3(-3, 0, 0)), 3, IsLit));
}

// Trails are drawn from a buffer kept between frames: a frame with more
// points than the last one had must still show them all.
TEST_F(TrailPixels, LongerTrailAfterAShortOneIsDrawnWhole)
{
    for (const std::int32_t type : {TrailLine, TrailDots}) {
        Drawing.TrailType = type;
        Drawing.TrailLength = 10;
        DrawTrailFrame();
        Drawing.TrailLength = 100;
        EXPECT_EQ(3, RedAlongTheTrail(DrawTrailFrame())) << "trail type " << type;
    }
}

// A faded trail shows its material unlit: emission plus the ambient colour at
// the frame's full ambient light, with the diffuse alpha set by the fade. Over
// black a channel reads colour x alpha; over white colour x alpha + 1 - alpha.
class FadedTrailPixels : public TrailPixels
{
protected:
    void SetUp() override
    {
        TrailPixels::SetUp();
        // Ambient and emission show, the diffuse colour does not.
        Planet.Color.Ambient = {0.2f, 0.6f, 0.0f, 1.0f};
        Planet.Color.Diffuse = {0.0f, 0.0f, 0.9f, 1.0f};
        Planet.Color.Emission = {0.4f, 0.0f, 0.0f, 0.0f};
        // Eleven points from x = -5 to 5 fading over ten steps: alpha (x + 5) / 10.
        Planet.PositionHistory.RemoveAll();
        for (int i = 0; i <= 10; ++i)
            Planet.PositionHistory.Add(CVector3(-5.0 + i, 0.0, 0.0));
        Drawing.TrailLength = 10;
    }

    // The trail seen square on, so alpha runs linearly along it on the screen.
    QImage DrawFadedFrame(bool whiteBackground)
    {
        GL->BeginFrame(CVector3(0.0, -12.0, 0.0), CVector3(), whiteBackground);
        DrawPlanetTrail();
        return GL->ReadFrame();
    }

    // The most covered pixel near the point: smoothing thins the edges.
    QColor FullyCoveredNear(const QImage& frame, const CVector3& point, bool whiteBackground) const
    {
        const QPoint centre = GL->Project(point);
        QColor best = frame.pixelColor(centre);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QColor here = frame.pixelColor(centre + QPoint(dx, dy));
                if (whiteBackground ? here.blue() < best.blue() : here.red() > best.red())
                    best = here;
            }
        return best;
    }
};

TEST_F(FadedTrailPixels, ShowsEmissionPlusAmbientWithTheFadeAlpha)
{
    // Smooth dots wider than three pixels come out brighter than their alpha
    // on llvmpipe, whose point coverage exceeds 1 toward their centre.
    struct Case {
        std::int32_t TrailType;
        double Size;
        double X;     // a vertex for dots, midway between two for a line
        double Alpha; // (x + 5) / 10
    };
    const Case cases[] = {{TrailLine, 7.0, -0.5, 0.45},
                          {TrailLine, 7.0, 3.5, 0.85},
                          {TrailDots, 3.0, -1.0, 0.4},
                          {TrailDots, 3.0, 3.0, 0.8}};
    const double shown[] = {0.6, 0.6, 0.0}; // emission + ambient
    for (const Case& c : cases) {
        Drawing.TrailType = c.TrailType;
        Drawing.TrailSize = c.Size;
        const CVector3 point(c.X, 0.0, 0.0);
        const QColor overBlack = FullyCoveredNear(DrawFadedFrame(false), point, false);
        const QColor overWhite = FullyCoveredNear(DrawFadedFrame(true), point, true);
        const int black[] = {overBlack.red(), overBlack.green(), overBlack.blue()};
        const int white[] = {overWhite.red(), overWhite.green(), overWhite.blue()};
        for (int channel = 0; channel < 3; ++channel) {
            const double colour = shown[channel] * c.Alpha;
            EXPECT_NEAR(255.0 * colour, black[channel], 4.0) << "type " << c.TrailType << " x " << c.X;
            EXPECT_NEAR(255.0 * (colour + 1.0 - c.Alpha), white[channel], 4.0)
                << "type " << c.TrailType << " x " << c.X;
        }
    }
}

// What is drawn next starts from the material a faded trail leaves: its last
// point's material on both faces, the current colour as it was, and no colour
// tracking left on.
TEST_F(FadedTrailPixels, LeavesTheMaterialOfItsLastPointInForce)
{
    const GLfloat currentColour[] = {0.25f, 0.5f, 0.75f, 1.0f};
    CMaterial last = Planet.Color;
    last.SetAlpha(0.0f); // the oldest point, ten steps back
    for (const std::int32_t type : {TrailLine, TrailDots}) {
        Drawing.TrailType = type;
        GL->BeginFrame(TrailEye, CVector3());
        glColor4fv(currentColour);
        DrawPlanetTrail();
        EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL)) << "type " << type;
        GLfloat colour[4];
        glGetFloatv(GL_CURRENT_COLOR, colour);
        EXPECT_TRUE(std::equal(colour, colour + 4, currentColour)) << "type " << type;
        for (const GLenum face : {GL_FRONT, GL_BACK}) {
            Rgba ambient, diffuse, specular, emission;
            glGetMaterialfv(face, GL_AMBIENT, ambient.data());
            glGetMaterialfv(face, GL_DIFFUSE, diffuse.data());
            glGetMaterialfv(face, GL_SPECULAR, specular.data());
            glGetMaterialfv(face, GL_EMISSION, emission.data());
            EXPECT_EQ(last.Ambient, ambient) << "type " << type;
            EXPECT_EQ(last.Diffuse, diffuse) << "type " << type;
            EXPECT_EQ(last.Specular, specular) << "type " << type;
            EXPECT_EQ(last.Emission, emission) << "type " << type;
        }
    }
}

TEST_F(TrailPixels, StandardVelocityArrowPointsAlongTheVelocity)
{
    Planet.PositionHistory.RemoveAll();
    Planet.SetPosition(CVector3());
    Planet.Color = CMaterial(Rgba{0.0f, 1.0f, 0.0f, 1.0f});
    Planet.Velocity = CVector3(0.0, 5.0, 0.0);
    Drawing.VectorsDisplayVelocity = true;
    GL->BeginFrame(CVector3(-20.0, 0.0, 5.0), CVector3());
    DrawMotionVectors(Planet, Drawing, CArrowScales(), Cache.Arrows);
    const QImage frame = GL->ReadFrame();
    EXPECT_GT(CountNear(frame, GL->Project(CVector3(0, 4, 0)), 2, IsMostlyRed), 0);
    EXPECT_EQ(0, CountNear(frame, GL->Project(CVector3(0, -4, 0)), 3, IsLit));
    EXPECT_EQ(0, CountNear(frame, GL->Project(CVector3(0, 6, 0)), 2, IsLit)); // five units long
}

} // namespace
