/*
 * An offscreen OpenGL context and frame helpers for pixel tests. The constructor needs a
 * QGuiApplication, made once on demand when DISPLAY is set. It then creates a
 * compatibility-profile context, an offscreen surface and a framebuffer object with a depth
 * buffer. When a step fails it returns early and leaves the later members empty. BeginFrame sets a
 * perspective camera and clears the frame, BeginOverlay switches to pixel coordinates, ReadFrame
 * copies the framebuffer into a QImage, and CountPixels counts pixels that pass a test such as
 * IsLit.
 */
#include "DecorGLHarness.h"

#include "render/gl/FrameRenderer.h"

#include <QGuiApplication>
#include <QSurfaceFormat>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdlib>

namespace {

constexpr double FieldOfView = 60.0;
constexpr double NearPlane = 0.01;
constexpr double FarPlane = 1100.0;

} // namespace

// Reuses any existing application. Without one and without DISPLAY it returns false, so callers
// can skip. QGuiApplication keeps references to argc and argv, which is why they and the
// application are statics that live until the program ends.
bool EnsureGuiApplication()
{
    if (QGuiApplication::instance())
        return true;
    if (!std::getenv("DISPLAY"))
        return false;
    qputenv("QT_QPA_PLATFORM", "xcb");
    static int argc = 1;
    static char name[] = "orbivista_decor";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    return true;
}

// Any failure leaves Context, Surface or Framebuffer null from that point on.
CDecorGLContext::CDecorGLContext(int width, int height) : Width(width), Height(height)
{
    if (!EnsureGuiApplication())
        return;
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    Context = std::make_unique<QOpenGLContext>();
    Context->setFormat(format);
    if (!Context->create())
        return;
    Surface = std::make_unique<QOffscreenSurface>();
    Surface->setFormat(Context->format());
    Surface->create();
    if (!Context->makeCurrent(Surface.get()))
        return;
    auto framebuffer = std::make_unique<QOpenGLFramebufferObject>(width, height, QOpenGLFramebufferObject::Depth);
    // The framebuffer is kept only when it could be bound, so a set Framebuffer means drawing goes
    // into it.
    if (framebuffer->bind())
        Framebuffer = std::move(framebuffer);
}

CDecorGLContext::~CDecorGLContext()
{
    // Releases the framebuffer while the context is still current, then releases the context.
    Framebuffer.reset();
    if (Context && Context->isValid())
        Context->doneCurrent();
}

void CDecorGLContext::BeginFrame(const CVector3& eye, const CVector3& target, bool whiteBackground)
{
    glViewport(0, 0, Width, Height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Aspect ratio Width / Height. The far plane at 1100 bounds what a frame can show.
    gluPerspective(FieldOfView, static_cast<double>(Width) / Height, NearPlane, FarPlane);
    const GLclampf level = whiteBackground ? 1.0f : 0.0f;
    glClearColor(level, level, level, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetFrameState();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The camera looks from eye to target with z as up.
    gluLookAt(eye.x, eye.y, eye.z, target.x, target.y, target.z, 0.0, 0.0, 1.0);
}

void CDecorGLContext::BeginOverlay()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Maps one unit to one pixel, with the origin at the bottom left.
    gluOrtho2D(0.0, Width, 0.0, Height);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

QPoint CDecorGLContext::Project(const CVector3& point) const
{
    GLdouble modelview[16];
    GLdouble projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble x = 0.0, y = 0.0, z = 0.0;
    gluProject(point.x, point.y, point.z, modelview, projection, viewport, &x, &y, &z);
    // Truncates to whole pixels and flips y so that the point matches a row of the image from
    // ReadFrame, whose rows run top down.
    return QPoint(static_cast<int>(x), Height - 1 - static_cast<int>(y));
}

QImage CDecorGLContext::ReadFrame()
{
    // Blending leaves alpha below 1 in places; the picture is the colour alone.
    QImage image(Width, Height, QImage::Format_RGBX8888);
    // Four bytes per RGBA pixel, so with alignment 4 the rows carry no padding and match the
    // QImage's layout.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    return image.mirrored(); // GL rows run bottom up
}

int CountPixels(const QImage& image, const QRect& region, const std::function<bool(const QColor&)>& predicate)
{
    // Only the part of the region inside the image is counted; a region wholly outside counts 0.
    const QRect clipped = region.intersected(image.rect());
    int count = 0;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            count += predicate(image.pixelColor(x, y));
    return count;
}

bool IsLit(const QColor& color)
{
    // A pixel is lit when any channel is above 30 of 255.
    return color.red() > 30 || color.green() > 30 || color.blue() > 30;
}
