// The view's side of the GL context: the surface format asked for, the
// checks on what was granted, and the frame.
#include "view/OrbivistaView.h"

#include "render/geometry/ContextFormat.h"
#include "render/gl/FrameRenderer.h"
#include "view/FirstPlacement.h"
#include "view/OrbivistaControls.h"
#include "view/ThrowTool.h"

#include <QMessageBox>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QScreen>
#include <QSurfaceFormat>

void COrbivistaView::SetDefaultSurfaceFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setDepthBufferSize(24);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    QSurfaceFormat::setDefaultFormat(format);
}

void COrbivistaView::showEvent(QShowEvent* event)
{
    QOpenGLWidget::showEvent(event);
    if (FirstShowDone)
        return;
    FirstShowDone = true;
    // Once the main window is laid out and its context created.
    QTimer::singleShot(0, this, &COrbivistaView::CompleteFirstShow);
}

void COrbivistaView::CompleteFirstShow()
{
    if (!ControlsWindow->RestorePlacement())
        PlaceControlsFirstTime();
    // Without a context the program runs on, without pictures.
    if (!isValid())
        QMessageBox::critical(nullptr, "Orbivista", GLInitFailureMessage);
}

// Without a stored placement (the very first start) the controls open
// beside the view where the screen has room.
void COrbivistaView::PlaceControlsFirstTime()
{
    const QScreen* screen = window()->screen();
    if (!screen) {
        ControlsWindow->show();
        return;
    }
    const QRect available = screen->availableGeometry();
    const QRect view(mapToGlobal(QPoint(0, 0)), size());
    ControlsWindow->adjustSize();
    // The window manager's frame is not known before the window is shown.
    const QSize frame = ControlsWindow->frameGeometry().size().expandedTo(ControlsWindow->size());
    const CScreenPosition position =
        FirstControlsPosition({available.x(), available.y(), available.width(), available.height()},
                              {view.x(), view.y(), view.width(), view.height()}, frame.width(), frame.height());
    ControlsWindow->move(position.X, position.Y);
    ControlsWindow->show();
}

void COrbivistaView::initializeGL()
{
    // A new context (the widget moved to another window) needs its own
    // star list, fonts and meshes.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &COrbivistaView::ReleaseContextObjects);
}

void COrbivistaView::ReleaseContextObjects()
{
    makeCurrent();
    EnvironmentRenderer.ReleaseContextObjects();
    RenderCache.Release();
    doneCurrent();
}

void COrbivistaView::ReportContextFormatOnce()
{
    ContextFormatReported = true;
    QOpenGLFunctions* gl = context()->functions();
    // Read with our framebuffer bound: that is what the frames draw into.
    GLint depthBits = 0;
    gl->glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    const auto* renderer = reinterpret_cast<const char*>(gl->glGetString(GL_RENDERER));
    ReportContextFormat(depthBits, IsSoftwareRenderer(renderer ? renderer : ""));
}

void COrbivistaView::RenderFrame()
{
    makeCurrent();
    paintGL();
    doneCurrent();
}

void COrbivistaView::paintGL()
{
    if (!ContextFormatReported)
        ReportContextFormatOnce();
    const qreal ratio = devicePixelRatioF();
    CFrameInputs frame{Scene,        Camera, RenderCache, qRound(width() * ratio), qRound(height() * ratio),
                       &EnvironmentRenderer, ratio, Thrower->Preview()};
    RenderScene(frame);
}
