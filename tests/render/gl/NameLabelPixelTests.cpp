// "Show Names": each name beside its planet, readable on the black and on the
// white background and over a bright planet, and as large on the screen at
// any pixel ratio.
#include "DecorPixelTest.h"

#include "render/geometry/ViewProjection.h"

namespace {

class NameLabelPixels : public DecorPixelTest
{
protected:
    static constexpr CVector3 Eye{0.0, -10.0, 0.0};

    // The names of the planets in the overlay of a frame.
    QImage DrawNames(double ratio, bool whiteBackground)
    {
        Scene.EnvironmentSettings.ReverseBackground = whiteBackground;
        Environment().SetPixelRatio(ratio);
        GL->BeginFrame(Eye, CVector3(), whiteBackground);
        const CViewProjection view = *CViewProjection::Make({Eye, CVector3()}, 60.0f, GL->Width, GL->Height);
        const CScreenPoint sun = *view.Project(CVector3());
        Sun = QPoint(qRound(sun.X), qRound(sun.Y));
        GL->BeginOverlay();
        Environment().DrawPlanetNames(Scene.Planets, Scene.DrawingSettings, Scene.ViewSettings, view);
        return GL->ReadFrame();
    }

    QPoint Sun; // in the last frame drawn

    void SetUp() override
    {
        DecorPixelTest::SetUp();
        CPlanet sun;
        sun.Name = "Sun";
        sun.Radius = 0.3;
        sun.SetPosition(CVector3());
        Scene.Planets.Add(sun);
        Scene.DrawingSettings.ShowNames = true;
    }
};

QRect Bounds(const QImage& image, bool (*predicate)(const QColor&))
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (predicate(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool IsWhite(const QColor& c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}

bool IsBlack(const QColor& c)
{
    return c.red() < 55 && c.green() < 55 && c.blue() < 55;
}

TEST_F(NameLabelPixels, NameBesideItsPlanetInLettersOfTheOtherShade)
{
    const QImage onBlack = DrawNames(1.0, false);
    const QRect letters = Bounds(onBlack, IsWhite);
    ASSERT_TRUE(letters.isValid());
    // Right of the sun's disc (13 px across at this distance), on its line.
    EXPECT_GT(letters.left(), Sun.x() + 6);
    EXPECT_LT(letters.left(), Sun.x() + 14);
    EXPECT_LE(letters.top(), Sun.y());
    EXPECT_GE(letters.bottom(), Sun.y() - 2);

    const QImage onWhite = DrawNames(1.0, true);
    const QRect dark = Bounds(onWhite, IsBlack);
    ASSERT_TRUE(dark.isValid());
    EXPECT_LE((dark.center() - letters.center()).manhattanLength(), 2);
}

// Over a light planet the dark rim keeps white letters apart from it.
TEST_F(NameLabelPixels, LettersKeepADarkRimOverALightPlanet)
{
    GL->BeginFrame(Eye, CVector3());
    GL->BeginOverlay();
    glDisable(GL_LIGHTING);
    glColor3f(1.0f, 1.0f, 1.0f);
    glRecti(0, 0, GL->Width, GL->Height); // all light, as a huge sun would be
    ASSERT_EQ(0, CountPixels(GL->ReadFrame(), WholeFrame, IsBlack));
    Environment().SetPixelRatio(1.0);
    const CViewProjection view = *CViewProjection::Make({Eye, CVector3()}, 60.0f, GL->Width, GL->Height);
    Environment().DrawPlanetNames(Scene.Planets, Scene.DrawingSettings, Scene.ViewSettings, view);
    const QImage frame = GL->ReadFrame();
    EXPECT_GT(CountPixels(frame, WholeFrame, IsBlack), 20);
}

TEST_F(NameLabelPixels, NameTwiceAsLargeAtPixelRatioTwo)
{
    GL.reset();
    GL = std::make_unique<CDecorGLContext>(2 * FrameSize, 2 * FrameSize);
    ASSERT_TRUE(GL->IsValid());
    // The sun twice as large in device pixels too, as it is on such a screen.
    Scene.Planets[0].Radius = 0.15;
    const QRect single = Bounds(DrawNames(1.0, false), IsWhite);
    const int singleGap = single.left() - Sun.x();
    Scene.Planets[0].Radius = 0.3;
    const QRect twice = Bounds(DrawNames(2.0, false), IsWhite);
    ASSERT_TRUE(single.isValid());
    EXPECT_NEAR(2.0, double(twice.width()) / single.width(), 0.25);
    EXPECT_NEAR(2.0, double(twice.height()) / single.height(), 0.25);
    EXPECT_NEAR(2.0, double(twice.left() - Sun.x()) / singleGap, 0.4);
}

} // namespace
