/*
 * Tests the camera's mouse handling: button presses and releases, drags that turn or stretch the
 * eye's offset, and the wheel. CameraMouseDown and CameraMouseUp keep a capture count and the drag
 * flags in CCameraState. CameraMouseMove reads those flags, the view's look-at and look-from
 * options and the client size, changes CameraOffset and stores the last mouse position. The
 * returned bool says whether anything ran that needs a redraw. The drag fixture presses the left
 * button at (0, 0) first, so every drag is measured from there.
 */
#include "GeometryTestSupport.h"
#include "render/geometry/CameraMouse.h"
#include "render/geometry/CameraState.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

constexpr int Width = 800;
constexpr int Height = 400;

// Down returns true only for the first button pressed, and Up only when the count drops back to
// zero. Each Down records the mouse position.
TEST(CameraMouseButtons, CaptureIsHeldFromTheFirstDownToTheLastUp)
{
    CCameraState camera;
    EXPECT_TRUE(CameraMouseDown(camera, true, 10, 20));
    EXPECT_TRUE(camera.LeftDragging);
    EXPECT_EQ(10, camera.LastMouseX);
    EXPECT_EQ(20, camera.LastMouseY);

    EXPECT_FALSE(CameraMouseDown(camera, false, 30, 40));
    EXPECT_TRUE(camera.RightDragging);
    EXPECT_EQ(2, camera.CaptureCount);
    EXPECT_EQ(30, camera.LastMouseX);

    EXPECT_FALSE(CameraMouseUp(camera, true));
    EXPECT_FALSE(camera.LeftDragging);
    EXPECT_EQ(1, camera.CaptureCount);

    EXPECT_TRUE(CameraMouseUp(camera, false));
    EXPECT_EQ(0, camera.CaptureCount);
}

// An Up with no matching Down leaves the count at zero rather than taking it below.
TEST(CameraMouseButtons, UpWithoutDownInTheViewChangesNothing)
{
    CCameraState camera;
    EXPECT_FALSE(CameraMouseUp(camera, true));
    EXPECT_FALSE(CameraMouseUp(camera, false));
    EXPECT_EQ(0, camera.CaptureCount);
}

// A view with a mouse-controlled eye and the left button dragging from (0, 0).
class CameraDragTest : public ::testing::Test
{
protected:
    CCameraState Camera;
    CViewSettings View;

    // Left button down at (0, 0), so each test starts with capture held and the last position at
    // the origin.
    CameraDragTest() { CameraMouseDown(Camera, true, 0, 0); }

    // By default only the left button is held, on an 800 by 400 client area.
    bool Drag(int x, int y, bool left = true, bool right = false, int width = Width, int height = Height)
    {
        return CameraMouseMove(Camera, View, left, right, x, y, width, height);
    }

    // Angle of the offset from +z: 0 straight above, pi straight below.
    double PolarAngle() const { return std::acos(Camera.CameraOffset.z / Camera.CameraOffset.Length()); }
    // Length of the offset's shadow on the xy plane.
    double Horizontal() const { return std::hypot(Camera.CameraOffset.x, Camera.CameraOffset.y); }
};

// With look-at 0 and look-from 2 the mouse controls neither the eye nor the target: nothing moves
// and LastMouseX is not updated. With look-from 1 but the button released, nothing moves either.
TEST_F(CameraDragTest, MovesWithoutCaptureOrMouseOptionChangeNothing)
{
    Camera.CameraOffset = CVector3(15.0, 15.0, 15.0);
    View.LookAtOption = 0;
    View.LookFromOption = 2;
    EXPECT_FALSE(Drag(100, 50));
    EXPECT_EQ(CVector3(15.0, 15.0, 15.0), Camera.CameraOffset);
    EXPECT_EQ(0, Camera.LastMouseX);

    View.LookFromOption = 1;
    CameraMouseUp(Camera, true);
    EXPECT_FALSE(Drag(100, 50));
    EXPECT_EQ(CVector3(15.0, 15.0, 15.0), Camera.CameraOffset);
}

// A mouse-controlled target is enough for a drag to turn the offset, even when the eye sits on a
// planet.
TEST_F(CameraDragTest, MouseControlledTargetAloneAlsoTurns)
{
    Camera.CameraOffset = CVector3(10.0, 0.0, 0.0);
    View.LookAtOption = 1;
    View.LookFromOption = 2;
    EXPECT_TRUE(Drag(8, 0));
    EXPECT_NE(CVector3(10.0, 0.0, 0.0), Camera.CameraOffset);
}

TEST_F(CameraDragTest, AzimuthTurnGrowsWithTheSquareOfTheDrag)
{
    struct Case {
        int Dx;
        double Turn;
    };
    // 8 of 800 pixels turns 0.01 radian and 80 turns 1.0: ten times the drag gives a hundred times
    // the turn. A drag to the right turns clockwise seen from +z, so atan2 comes out negative; the
    // length and z stay the same.
    for (const Case c : {Case{8, 0.01}, Case{80, 1.0}}) {
        SCOPED_TRACE(c.Dx);
        Camera.CameraOffset = CVector3(10.0, 0.0, 0.0);
        Camera.LastMouseX = 0;
        EXPECT_TRUE(Drag(c.Dx, 0));
        EXPECT_NEAR(-c.Turn, std::atan2(Camera.CameraOffset.y, Camera.CameraOffset.x), 1e-6);
        EXPECT_NEAR(10.0, Camera.CameraOffset.Length(), 1e-12);
        EXPECT_NEAR(0.0, Camera.CameraOffset.z, 1e-12);
        EXPECT_EQ(c.Dx, Camera.LastMouseX);
    }
}

TEST_F(CameraDragTest, DraggingDownRaisesTheEye)
{
    Camera.CameraOffset = CVector3(10.0, 0.0, 0.0);
    EXPECT_TRUE(Drag(0, 4)); // a hundredth of the height: 0.01 radian
    EXPECT_NEAR(0.01, std::asin(Camera.CameraOffset.z / 10.0), 1e-6);
}

// Half the height asks for a far larger turn than the angle left to the pole, so the polar angle
// stops just short of it. At the top the horizontal part keeps 1e-7 of the length; at the bottom
// it keeps the value the test expects. z keeps its sign and the length is kept.
TEST_F(CameraDragTest, PolarAngleStopsShortOfThePoles)
{
    Camera.CameraOffset = CVector3(3.0, 0.0, 3.0);
    EXPECT_TRUE(Drag(0, Height / 2));
    EXPECT_NEAR(1e-7, Horizontal() / Camera.CameraOffset.Length(), 1e-12);
    EXPECT_GT(Camera.CameraOffset.z, 0.0);

    Camera.CameraOffset = CVector3(3.0, 0.0, -3.0);
    // LastMouseY is 200 from the first drag, so moving to 0 is an upward drag, and that lowers an
    // eye that is already below.
    EXPECT_TRUE(Drag(0, 0));
    EXPECT_NEAR(std::sin(3.1415926410125734), Horizontal() / Camera.CameraOffset.Length(), 1e-12);
    EXPECT_LT(Camera.CameraOffset.z, 0.0);
    EXPECT_NEAR(std::sqrt(18.0), Camera.CameraOffset.Length(), 1e-12);
}

// A zero offset has no direction to turn, so the call returns false, but the mouse position is
// still recorded.
TEST_F(CameraDragTest, ZeroOffsetCannotBeTurned)
{
    EXPECT_FALSE(Drag(100, 100));
    EXPECT_EQ(CVector3(), Camera.CameraOffset);
    EXPECT_EQ(100, Camera.LastMouseX);
}

TEST_F(CameraDragTest, RightDragStretchesTheOffset)
{
    struct Case {
        std::string Name;
        CVector3 Offset;
        int Dy;
        CVector3 Expected;
    };
    // The shortest nonzero offset the stretch allows, as the tests expect it.
    const double minimum = 0.019999999552965164;
    // The factor fits 1 + 5 dy / height: 80 of 400 gives 2, -40 gives 0.5, -80 gives 0 and -160
    // gives -1. A result that is nonzero but shorter than the minimum is lengthened to it and
    // keeps its sign: 0.1 times (1 - 5 x 84/400) is -0.005, which becomes -minimum, and 0.03 times
    // 0.5 becomes minimum. An exact zero stays zero.
    const Case cases[] = {
        {"down a fifth doubles", {0.0, 3.0, 4.0}, 80, {0.0, 6.0, 8.0}},
        {"up a tenth halves", {0.0, 3.0, 4.0}, -40, {0.0, 1.5, 2.0}},
        {"up exactly a fifth collapses it", {0.0, 3.0, 4.0}, -80, {0.0, 0.0, 0.0}},
        {"up two fifths reverses it", {0.0, 3.0, 4.0}, -160, {0.0, -3.0, -4.0}},
        {"reversed but never shorter than the minimum", {0.0, 0.0, 0.1}, -84, {0.0, 0.0, -minimum}},
        {"shrunk to the minimum", {0.03, 0.0, 0.0}, -40, {minimum, 0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Camera.CameraOffset = c.Offset;
        Camera.LastMouseY = 0;
        EXPECT_TRUE(Drag(0, c.Dy, false, true));
        ExpectNearVector(c.Expected, Camera.CameraOffset, 1e-6);
    }
}

// Once the offset is zero, a stretch multiplies zero and a turn has no direction, so it stays
// zero. The call still returns true.
TEST_F(CameraDragTest, CollapsedOffsetStaysZero)
{
    Camera.CameraOffset = CVector3(0.0, 3.0, 4.0);
    Drag(0, -80, false, true);
    EXPECT_TRUE(Drag(10, 40, true, true)); // the zoom ran, so a redraw is asked for
    EXPECT_EQ(CVector3(), Camera.CameraOffset);
}

// Both buttons turn first and then stretch. 4 of 400 pixels down raises the eye 0.01 radian and
// stretches by 1 + 5 x 0.01, so 10 becomes 10.5.
TEST_F(CameraDragTest, BothButtonsTurnThenStretch)
{
    Camera.CameraOffset = CVector3(10.0, 0.0, 0.0);
    EXPECT_TRUE(Drag(0, 4, true, true));
    EXPECT_NEAR(0.01, std::asin(Camera.CameraOffset.z / Camera.CameraOffset.Length()), 1e-6);
    EXPECT_NEAR(10.5, Camera.CameraOffset.Length(), 1e-6);
}

// A zero or negative client extent counts as no movement along that axis. The call still returns
// true and the offset is unchanged.
TEST_F(CameraDragTest, ZeroClientExtentCountsAsNoMovementAlongIt)
{
    struct Case {
        std::string Name;
        int Width, Height, Dx, Dy;
        bool Right;
        CVector3 Expected;
    };
    const Case cases[] = {
        {"turn in an empty window", 0, 0, 50, 50, false, {10.0, 0.0, 0.0}},
        {"turn with no width", 0, Height, 50, 0, false, {10.0, 0.0, 0.0}},
        {"zoom with no height", Width, 0, 0, 50, true, {10.0, 0.0, 0.0}},
        {"zoom with a negative height", Width, -3, 0, 50, true, {10.0, 0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Camera.CameraOffset = CVector3(10.0, 0.0, 0.0);
        Camera.LastMouseX = Camera.LastMouseY = 0;
        EXPECT_TRUE(Drag(c.Dx, c.Dy, !c.Right, c.Right, c.Width, c.Height));
        ExpectNearVector(c.Expected, Camera.CameraOffset, 1e-12);
    }
}

TEST(CameraMouseWheel, ZoomsAlongTheOffsetAsTheRightButtonDoes)
{
    // One notch forward (120) shortens as a drag upwards by a fiftieth of the
    // height does; turned back, the wheel undoes it; however fast it turns,
    // the offset never reverses.
    const std::pair<int, double> notches[] = {
        {120, 0.9}, {-120, 1.0 / 0.9}, {120 * 30, std::pow(0.9, 30)}, {60, std::sqrt(0.9)}, {-360, 1.0 / 0.729}};
    // Each case fits a factor of 0.9 to the power delta / 120: 60 gives sqrt(0.9), and -360 gives
    // 1 / 0.9^3.
    for (const auto& [angleDelta, factor] : notches) {
        SCOPED_TRACE(angleDelta);
        CCameraState camera;
        camera.CameraOffset = CVector3(0.0, 3.0, 4.0);
        EXPECT_TRUE(CameraMouseWheel(camera, CViewSettings(), angleDelta));
        ExpectNearVector(factor * CVector3(0.0, 3.0, 4.0), camera.CameraOffset, 1e-9);
    }
    // The drag's shortest offset holds for the wheel too.
    CCameraState close;
    // 0.021 x 0.9 is 0.0189, below the minimum, so the offset stops at the minimum.
    close.CameraOffset = CVector3(0.021, 0.0, 0.0);
    CameraMouseWheel(close, CViewSettings(), 120);
    ExpectNearVector(CVector3(0.019999999552965164, 0.0, 0.0), close.CameraOffset, 1e-12);
}

// The wheel has the same option gate as the drag; a zero delta also returns false and leaves the
// offset alone.
TEST(CameraMouseWheel, ActsOnlyWhileTheMouseControlsTheEyeOrTheTarget)
{
    CCameraState camera;
    camera.CameraOffset = CVector3(0.0, 3.0, 4.0);
    CViewSettings view;
    view.LookAtOption = 0;
    view.LookFromOption = 2;
    EXPECT_FALSE(CameraMouseWheel(camera, view, 120));
    EXPECT_FALSE(CameraMouseWheel(camera, CViewSettings(), 0));
    EXPECT_EQ(CVector3(0.0, 3.0, 4.0), camera.CameraOffset);
    view.LookAtOption = 1;
    EXPECT_TRUE(CameraMouseWheel(camera, view, 120));
}

} // namespace
