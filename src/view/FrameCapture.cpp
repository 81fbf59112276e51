#include "view/FrameCapture.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>

QImage CaptureFrame(const CFrameInputs& frame)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context || frame.Width <= 0 || frame.Height <= 0)
        return {};
    // Depth as the view's surface has it; without it planets would not hide
    // one another.
    QOpenGLFramebufferObject framebuffer(frame.Width, frame.Height, QOpenGLFramebufferObject::Depth);
    if (!framebuffer.isValid() || !framebuffer.bind())
        return {};
    RenderScene(frame);
    // Blending leaves alpha below 1 in places; the picture is the colour
    // alone, as on the screen.
    QImage image(frame.Width, frame.Height, QImage::Format_RGBX8888);
    QOpenGLFunctions* gl = context->functions();
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl->glReadPixels(0, 0, frame.Width, frame.Height, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    framebuffer.release();
    // GL rows run bottom up.
    return image.mirrored().convertToFormat(QImage::Format_RGB888);
}
