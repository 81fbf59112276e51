// Dragging in the view turns (left button) and stretches (right button) the
// camera offset; the wheel stretches it too.
#include "UiTestSupport.h"

#include "app/MainFrame.h"
#include "view/OrbivistaView.h"

#include <QTest>
#include <QWheelEvent>

#include <cmath>

namespace {

// The camera's drag arithmetic, written out from its definition: the drag
// as a fraction of the client extent in single precision, the turn growing
// with the distance moved.
CVector3 Turned(const CVector3& offset, float fx, float fy)
{
    // Single-precision speed: the length of the drag as a fraction of the view, times 100. A
    // longer drag turns by more per unit moved.
    const float speed = std::sqrt(fx * fx + fy * fy) * 100.0f;
    const double r = offset.Length();
    // theta is the azimuth and phi the polar angle, both reduced by speed times the drag fraction.
    // r is kept, which is why the test also compares lengths.
    const double theta = std::atan2(offset.y, offset.x) - speed * fx;
    const double phi = std::acos(offset.z / r) - speed * fy;
    return r * CVector3(std::sin(phi) * std::cos(theta), std::sin(phi) * std::sin(theta), std::cos(phi));
}

// A right drag down by fy of the height scales the offset by 1 + 5·fy; the test's 20 pixels give 1
// + 100/height.
CVector3 Stretched(const CVector3& offset, float fy)
{
    return (fy * 5.0f + 1.0f) * offset;
}

// Absolute tolerance of 1e-9 on each coordinate, so the drag formula has to be matched almost
// exactly.
void ExpectNear(const CVector3& actual, const CVector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// A single move between press and release, so the camera sees the whole drag as one step from
// `from` to `to`.
void Drag(QWidget* view, Qt::MouseButton button, QPoint from, QPoint to)
{
    QTest::mousePress(view, button, Qt::NoModifier, from);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, button, Qt::NoModifier, to);
}

class MouseTest : public CFrameTest
{
};

TEST_F(MouseTest, LeftDragTurnsAndRightDragStretchesTheOffset)
{
    StartFrame();
    COrbivistaView& view = View();
    const float width = static_cast<float>(view.width());
    const float height = static_cast<float>(view.height());
    const CVector3 start = view.Camera.CameraOffset;
    // The starting offset of a new scene; its length is 15·√3, about 25.98.
    ASSERT_EQ(start, CVector3(15.0, 15.0, 15.0));

    // 16 pixels right and 9 up, giving fx = 16/width and fy = -9/height.
    Drag(&view, Qt::LeftButton, QPoint(200, 150), QPoint(216, 141));
    const CVector3 turned = Turned(start, 16.0f / width, -9.0f / height);
    ExpectNear(view.Camera.CameraOffset, turned);
    EXPECT_NEAR(view.Camera.CameraOffset.Length(), start.Length(), 1e-9);

    Drag(&view, Qt::RightButton, QPoint(200, 150), QPoint(200, 170));
    ExpectNear(view.Camera.CameraOffset, Stretched(turned, 20.0f / height));
    // Once the button is released the camera holds no mouse capture.
    EXPECT_EQ(view.Camera.CaptureCount, 0);

    // Every frame stores the offset for the next save.
    view.grabFramebuffer();
    // grabFramebuffer renders a frame, and rendering copies the camera offset into the view
    // settings.
    EXPECT_EQ(view.Scene.ViewSettings.ViewPosition, view.Camera.CameraOffset);
}

TEST_F(MouseTest, MovingWithoutAButtonLeavesTheOffset)
{
    StartFrame();
    COrbivistaView& view = View();
    const CVector3 start = view.Camera.CameraOffset;
    // A move with no button held must leave the offset as it is.
    QMouseEvent move(QEvent::MouseMove, QPointF(250, 200), view.mapToGlobal(QPointF(250, 200)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    EXPECT_EQ(view.Camera.CameraOffset, start);
}

TEST_F(MouseTest, WheelZoomsAndRedrawsWhatTheNextFrameShows)
{
    StartFrame();
    COrbivistaView& view = View();
    const QPointF centre(view.width() / 2.0, view.height() / 2.0);
    const auto turnWheel = [&](int angleDelta) {
        QWheelEvent wheel(centre, view.mapToGlobal(centre), QPoint(), QPoint(0, angleDelta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &wheel);
    };
    // Two notches forward scale the offset by 0.9 each, giving 0.81. One notch back undoes one of
    // them: 0.81 / 0.9 = 0.9.
    turnWheel(2 * 120);
    ExpectNear(view.Camera.CameraOffset, 0.81 * CVector3(15.0, 15.0, 15.0));
    turnWheel(-120);
    ExpectNear(view.Camera.CameraOffset, 0.9 * CVector3(15.0, 15.0, 15.0));
    // As with dragging, the frame rendered after the wheel carries the offset into the saved view
    // position.
    view.grabFramebuffer();
    EXPECT_EQ(view.Scene.ViewSettings.ViewPosition, view.Camera.CameraOffset);
}

} // namespace
