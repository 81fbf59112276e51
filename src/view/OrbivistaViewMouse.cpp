// Mouse rotation (left button) and zoom (right button, wheel) of the camera.
#include "view/OrbivistaView.h"

#include "render/geometry/CameraMouse.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace {

bool IsCameraButton(Qt::MouseButton button)
{
    return button == Qt::LeftButton || button == Qt::RightButton;
}

} // namespace

// Qt grabs the mouse for the widget a button went down in until all buttons
// are up, which is the capture the camera handlers ask for.

void COrbivistaView::mousePressEvent(QMouseEvent* event)
{
    if (!IsCameraButton(event->button())) {
        QOpenGLWidget::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    CameraMouseDown(Camera, event->button() == Qt::LeftButton, point.x(), point.y());
}

void COrbivistaView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!IsCameraButton(event->button())) {
        QOpenGLWidget::mouseReleaseEvent(event);
        return;
    }
    CameraMouseUp(Camera, event->button() == Qt::LeftButton);
}

void COrbivistaView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const Qt::MouseButtons held = event->buttons();
    if (CameraMouseMove(Camera, Scene.ViewSettings, held.testFlag(Qt::LeftButton), held.testFlag(Qt::RightButton),
                        point.x(), point.y(), width(), height()))
        RedrawView();
}

void COrbivistaView::wheelEvent(QWheelEvent* event)
{
    if (CameraMouseWheel(Camera, Scene.ViewSettings, event->angleDelta().y()))
        RedrawView();
    event->accept();
}
