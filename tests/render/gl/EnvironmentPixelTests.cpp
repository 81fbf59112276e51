// Stars, axes, their letters and the status overlay, read back from a frame.

#include "DecorPixelTest.h"

#include <GL/gl.h>

namespace {

bool IsDark(const QColor& color)
{
    // All three channels below 128, so black stars and letters on the reversed white background
    // count.
    return color.red() < 128 && color.green() < 128 && color.blue() < 128;
}

bool IsWhite(const QColor& color)
{
    return color.red() > 200 && color.green() > 200 && color.blue() > 200;
}

using EnvironmentPixels = DecorPixelTest;

TEST_F(EnvironmentPixels, NothingTurnedOnDrawsNothing)
{
    EXPECT_EQ(0, CountPixels(DrawEnvironmentFrame(), WholeFrame, IsLit));
}

TEST_F(EnvironmentPixels, StarsFillTheSkyInBothDistributions)
{
    Scene.EnvironmentSettings.StarsDisplay = true;
    for (const std::int32_t distribution : {StarsRandom, StarsGalaxy}) {
        Scene.EnvironmentSettings.StarDistribution = distribution;
        // Without StarsDirty the renderer would replay the sky of the first distribution instead
        // of building the second.
        Environment().StarsDirty = true;
        EXPECT_GT(CountPixels(DrawEnvironmentFrame(CVector3(0.0, -15.0, 1.0)), WholeFrame, IsLit), 100)
            << "distribution " << distribution;
    }
}

TEST_F(EnvironmentPixels, StarListIsReplayedUntilInvalidated)
{
    Scene.EnvironmentSettings.StarsDisplay = true;
    const QImage built = DrawEnvironmentFrame();
    Scene.EnvironmentSettings.StarsDisplay = false;
    // A frame with stars off must keep the star list that the first frame built.
    DrawEnvironmentFrame();
    Scene.EnvironmentSettings.StarsDisplay = true;
    // Changing StarsNumber alone does not mark the list dirty, so the frame must equal the first
    // one pixel for pixel.
    Scene.EnvironmentSettings.StarsNumber = 10; // not rebuilt: the old sky comes back
    EXPECT_EQ(built, DrawEnvironmentFrame());
    Environment().StarsDirty = true;
    // Only once it is marked dirty is the sky rebuilt with 10 stars, which light fewer pixels than
    // the default sky did.
    EXPECT_LT(CountPixels(DrawEnvironmentFrame(), WholeFrame, IsLit), CountPixels(built, WholeFrame, IsLit));
}

TEST_F(EnvironmentPixels, ReversedBackgroundShowsBlackStarsOnWhite)
{
    Scene.EnvironmentSettings.StarsDisplay = true;
    Scene.EnvironmentSettings.ReverseBackground = true;
    EXPECT_GT(CountPixels(DrawEnvironmentFrame(), WholeFrame, IsDark), 100);
}

TEST_F(EnvironmentPixels, AxesAreGreyArrowsAlongThePositiveAxes)
{
    Scene.EnvironmentSettings.AxesDisplay = true;
    const QImage frame = DrawEnvironmentFrame();
    // Grey must show within two pixels of the point 5 units out on each positive axis, while the
    // same distance along negative x stays black, so the axes run one way from the origin.
    for (const CVector3& alongAxis : {CVector3(5, 0, 0), CVector3(0, 5, 0), CVector3(0, 0, 5)})
        EXPECT_GT(CountNear(frame, GL->Project(alongAxis), 2, IsGrey), 0);
    EXPECT_EQ(0, CountNear(frame, GL->Project(CVector3(-5, 0, 0)), 2, IsLit));
}

// Light letters on black; dark ones on the reversed, white background.
bool ReadsOn(bool whiteBackground, const QColor& color)
{
    // On white any dark pixel counts; on black only lit pixels with lightness above 150 do.
    return whiteBackground ? IsDark(color) : IsLit(color) && color.lightness() > 150;
}

TEST_F(EnvironmentPixels, AxisLettersStandAtTheEndsOfTheAxesAndReadOnEitherBackground)
{
    Scene.EnvironmentSettings.AxesLabelsDisplay = true;
    for (const bool white : {false, true}) {
        SCOPED_TRACE(white ? "white background" : "black background");
        Scene.EnvironmentSettings.ReverseBackground = white;
        const QImage frame = DrawEnvironmentFrame();
        for (const CVector3& end : {CVector3(10, 0, 0), CVector3(0, 10, 0), CVector3(0, 0, 10)}) {
            const QPoint origin = GL->Project(end); // the letter rises right of it
            // The box spans columns origin.x to origin.x + 35 and rows origin.y - 36 to origin.y,
            // so its lower left corner is the projected axis end.
            const QRect letter(origin.x(), origin.y() - 36, 36, 37);
            EXPECT_GT(CountPixels(frame, letter, IsGrey), 20);
            EXPECT_GT(CountPixels(frame, letter, [white](const QColor& c) { return ReadsOn(white, c); }), 20);
        }
    }
}

class StatusPixels : public DecorPixelTest
{
protected:
    QImage DrawStatusFrame(bool withGlyphs)
    {
        // The status text is drawn after BeginOverlay, in window pixels from the lower left, which
        // is what StatusArea and the row boxes below assume.
        GL->BeginFrame(DefaultEye, CVector3(), Scene.EnvironmentSettings.ReverseBackground);
        GL->BeginOverlay();
        Environment(withGlyphs).DrawStatus(FrameSize, FrameSize);
        return GL->ReadFrame();
    }
    // The two lines sit 10 and 30 pixels above the bottom edge, 10 from the left.
    const QRect StatusArea{10, FrameSize - 46, FrameSize - 10, 40};
};

// White on black, and black on the reversed white background.
TEST_F(StatusPixels, TwoLinesAtTheLowerLeftThatReadOnEitherBackground)
{
    Scene.Simulation.StepCount = 1234;
    for (const bool white : {false, true}) {
        SCOPED_TRACE(white ? "white background" : "black background");
        Scene.EnvironmentSettings.ReverseBackground = white;
        // Text is tested with IsWhite on black, but everything drawn is counted with IsLit, so the
        // dimmer edges of the letters count too.
        const auto text = white ? IsDark : IsWhite;
        const auto drawn = white ? IsDark : IsLit;
        const QImage frame = DrawStatusFrame(true);
        // Rows 232 to 245 hold the lower line; the next check uses rows 212 to 225 for the upper
        // one.
        EXPECT_GT(CountPixels(frame, QRect(10, FrameSize - 24, FrameSize - 10, 14), text), 50);
        EXPECT_GT(CountPixels(frame, QRect(10, FrameSize - 44, FrameSize - 10, 14), text), 50);
        // Every drawn pixel of the frame lies inside StatusArea, so nothing is drawn anywhere
        // else.
        EXPECT_EQ(CountPixels(frame, WholeFrame, drawn), CountPixels(frame, StatusArea, drawn));
    }
}

TEST_F(StatusPixels, NoGlyphsNoText)
{
    // The renderer is first built here, so withGlyphs false takes effect and there is no
    // rasterizer to draw text with.
    EXPECT_EQ(0, CountPixels(DrawStatusFrame(false), WholeFrame, IsLit));
}

TEST_F(StatusPixels, EmptyClientAreaDrawsNothing)
{
    GL->BeginFrame(DefaultEye, CVector3());
    // A client area of zero width with full height must leave the frame as bare background.
    Environment().DrawStatus(0, FrameSize);
    EXPECT_EQ(0, CountPixels(GL->ReadFrame(), WholeFrame, IsLit));
}

} // namespace
