// The mouse in the view: rotation (left button) and zoom (right button,
// wheel) of the camera, a click that picks a planet, a double click that
// looks at it, the tooltip of the planet under the mouse, and the Throw
// Planet tool, which takes the left button while it is in use.
#include "view/OrbivistaView.h"

#include "render/geometry/CameraMouse.h"
#include "render/geometry/CameraPose.h"
#include "render/geometry/Picking.h"
#include "view/PlanetTip.h"
#include "view/ThrowTool.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>

namespace {

// A press released within this many pixels of where it went down is a
// click, not a drag of the camera.
constexpr int ClickSlop = 4;

bool IsCameraButton(Qt::MouseButton button)
{
    return button == Qt::LeftButton || button == Qt::RightButton;
}

} // namespace

std::optional<CViewProjection> COrbivistaView::CurrentViewProjection() const
{
    CViewSettings view = Scene.ViewSettings; // the pose corrects planet indices in its copy
    const CCameraPose pose = ComputeCameraPose(view, Scene.Planets, Scene.DrawingSettings, Camera.CameraOffset);
    return CViewProjection::Make(pose, Scene.FunSettings.FieldOfView, width(), height());
}

std::optional<std::size_t> COrbivistaView::PlanetAt(const QPointF& point) const
{
    const std::optional<CViewProjection> projection = CurrentViewProjection();
    if (!projection)
        return std::nullopt;
    return PickPlanet(*projection, DrawnSpheres(Scene.Planets, Scene.DrawingSettings, Scene.ViewSettings), point.x(),
                      point.y());
}

void COrbivistaView::SelectPickedPlanet(std::size_t index)
{
    emit PlanetPicked(index);
}

void COrbivistaView::LookAtPlanet(std::size_t index)
{
    Scene.ViewSettings.LookAtOption = LookAtPlanetOption;
    Scene.ViewSettings.LookAtPlanet = static_cast<std::int32_t>(index);
    emit LookAtChanged();
    SceneChanged("Look At Planet", 0);
    RedrawView();
}

// Qt grabs the mouse for the widget a button went down in until all buttons
// are up, which is the capture the camera handlers ask for.

void COrbivistaView::mousePressEvent(QMouseEvent* event)
{
    if (Thrower->Press(event->position(), event->button()))
        return;
    if (!IsCameraButton(event->button())) {
        QOpenGLWidget::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        PickPress = point;
    CameraMouseDown(Camera, event->button() == Qt::LeftButton, point.x(), point.y());
}

void COrbivistaView::mouseReleaseEvent(QMouseEvent* event)
{
    if (Thrower->Release(event->position(), event->button()))
        return;
    if (!IsCameraButton(event->button())) {
        QOpenGLWidget::mouseReleaseEvent(event);
        return;
    }
    const bool left = event->button() == Qt::LeftButton;
    if (left && PickPress) {
        PickPress.reset();
        // A click on empty space keeps the selection.
        if (const std::optional<std::size_t> planet = PlanetAt(event->position()))
            SelectPickedPlanet(*planet);
    }
    CameraMouseUp(Camera, left);
}

void COrbivistaView::mouseMoveEvent(QMouseEvent* event)
{
    if (Thrower->Move(event->position()))
        return;
    const QPoint point = event->position().toPoint();
    if (PickPress && (point - *PickPress).manhattanLength() > ClickSlop)
        PickPress.reset();
    const Qt::MouseButtons held = event->buttons();
    if (CameraMouseMove(Camera, Scene.ViewSettings, held.testFlag(Qt::LeftButton), held.testFlag(Qt::RightButton),
                        point.x(), point.y(), width(), height()))
        RedrawView();
}

// Qt sends press, release, double click, release: the double click selects
// the planet (the first click has done so already, as a rule) and turns the
// camera to it, which moves the picture under the mouse, so its release
// picks nothing; it is otherwise a press of the camera.
void COrbivistaView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || Thrower->IsActive()) {
        mousePressEvent(event);
        return;
    }
    if (const std::optional<std::size_t> planet = PlanetAt(event->position())) {
        SelectPickedPlanet(*planet);
        LookAtPlanet(*planet);
    }
    const QPoint point = event->position().toPoint();
    CameraMouseDown(Camera, true, point.x(), point.y());
}

void COrbivistaView::wheelEvent(QWheelEvent* event)
{
    if (CameraMouseWheel(Camera, Scene.ViewSettings, event->angleDelta().y()))
        RedrawView();
    event->accept();
}

bool COrbivistaView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QOpenGLWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const std::optional<std::size_t> planet = Thrower->IsThrowing() ? std::nullopt : PlanetAt(help->pos());
    if (!planet) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // The tip goes when the mouse leaves the planet's surroundings.
    const QRect area(help->pos() - QPoint(ClickSlop, ClickSlop), QSize(2 * ClickSlop, 2 * ClickSlop));
    QToolTip::showText(help->globalPos(), QString::fromStdString(PlanetTipText(Scene.Planets, *planet, Scene.SimulationSettings.UnitSystem)), this, area);
    return true;
}
