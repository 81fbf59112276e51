#pragma once

#include "sim/Vector3.h"

#include <QColor>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPoint>
#include <QRect>

#include <functional>
#include <memory>

// A QGuiApplication on the X11 platform (GL needs it; Qt's offscreen platform
// has none). False without a display: run under xvfb-run.
bool EnsureGuiApplication();

// A compatibility-profile GL context current on an offscreen framebuffer of
// width x height pixels, in which a frame is set up the way the frame pipeline
// does it, so the decoration renderers can be drawn and read back.
class CDecorGLContext
{
public:
    CDecorGLContext(int width, int height);
    ~CDecorGLContext();
    CDecorGLContext(const CDecorGLContext&) = delete;
    CDecorGLContext& operator=(const CDecorGLContext&) = delete;

    bool IsValid() const { return Framebuffer != nullptr; }

    // Perspective, background, the frame state (depth test, blending,
    // smoothing, lighting with full ambient and no lights) and the camera.
    void BeginFrame(const CVector3& eye, const CVector3& target, bool whiteBackground = false);
    // The two-dimensional pass: window pixels from the lower left corner.
    void BeginOverlay();
    // Where a point of the current frame lands, in image coordinates (y down).
    QPoint Project(const CVector3& point) const;
    QImage ReadFrame();

    const int Width;
    const int Height;

private:
    // Made only once the application exists.
    std::unique_ptr<QOpenGLContext> Context;
    std::unique_ptr<QOffscreenSurface> Surface;
    std::unique_ptr<QOpenGLFramebufferObject> Framebuffer;
};

int CountPixels(const QImage& image, const QRect& region, const std::function<bool(const QColor&)>& predicate);
bool IsLit(const QColor& color); // anything but the black background
