// Trails and motion vectors of one planet, read back from a frame.

#include "DecorPixelTest.h"
#include "render/MotionVectors.h"
#include "render/Trails.h"

namespace {

// The eye sits behind the path at negative y and raised in z; each trail frame looks from here at
// the origin.
const CVector3 TrailEye(0.0, -20.0, 10.0);

class TrailPixels : public DecorPixelTest
{
protected:
    void SetUp() override
    {
        // The base fixture's SetUp runs first; the planet and the drawing settings are set after
        // it.
        DecorPixelTest::SetUp();
        // Pure red, so the IsMostlyRed checks pick out the trail.
        Planet.Color = CMaterial(Rgba{1.0f, 0.0f, 0.0f, 1.0f});
        // Fifty points from x = -5 to x = 5; the newest is the last.
        for (int i = 0; i < 50; ++i)
            Planet.PositionHistory.Add(CVector3(-5.0 + i * 10.0 / 49.0, 0.0, 0.0));
        Drawing.TrailSize = 3.0;
    }

    QImage DrawTrailFrame()
    {
        GL->BeginFrame(TrailEye, CVector3());
        DrawTrail(Planet, Drawing);
        return GL->ReadFrame();
    }

    // Checks three sample points on the path, x = -3, 0 and 3; each scores 1 if any mostly red
    // pixel lies within 2 pixels of its projection. A result of 3 means the trail shows at both
    // ends and in the middle.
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
    // Styles 0 to 3 must each light all three sample points.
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
    // x = -3 is about 39 steps back from the newest point, since points are 10/49 apart, so it
    // lies outside the ten steps drawn.
    EXPECT_EQ(0, CountNear(frame, GL->Project(CVector3(-3, 0, 0)), 3, IsLit));
}

TEST_F(TrailPixels, StandardVelocityArrowPointsAlongTheVelocity)
{
    Planet.PositionHistory.RemoveAll();
    Planet.SetPosition(CVector3());
    Planet.Color = CMaterial(Rgba{0.0f, 1.0f, 0.0f, 1.0f});
    Planet.Velocity = CVector3(0.0, 5.0, 0.0);
    Drawing.VectorsDisplayVelocity = true;
    // The eye looks along +x, across the y-directed arrow, so its length shows on the screen.
    GL->BeginFrame(CVector3(-20.0, 0.0, 5.0), CVector3());
    DrawMotionVectors(Planet, Drawing);
    const QImage frame = GL->ReadFrame();
    // The planet is green, so red near (0, 4, 0) is the arrow, on the side the velocity points to;
    // the opposite side stays dark.
    EXPECT_GT(CountNear(frame, GL->Project(CVector3(0, 4, 0)), 2, IsMostlyRed), 0);
    EXPECT_EQ(0, CountNear(frame, GL->Project(CVector3(0, -4, 0)), 3, IsLit));
    EXPECT_EQ(0, CountNear(frame, GL->Project(CVector3(0, 6, 0)), 2, IsLit)); // five units long
}

} // namespace
