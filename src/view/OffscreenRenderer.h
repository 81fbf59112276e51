#pragma once

#include "render/gl/EnvironmentRenderer.h"
#include "render/gl/FrameRenderer.h"
#include "render/gl/RenderCache.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSize>

#include <cstdint>
#include <memory>

class CShownScene;

// Draws frames of a live scene without a window, exactly as the view draws
// them: a context of the view's format (the application's default surface
// format) current on a surface that never shows, with the renderers and the
// camera of the scene's saved view. The scene outlives the renderer. Needs
// the application object.
class COffscreenRenderer
{
public:
    COffscreenRenderer(const CShownScene& scene, QSize size);
    ~COffscreenRenderer();
    COffscreenRenderer(const COffscreenRenderer&) = delete;
    COffscreenRenderer& operator=(const COffscreenRenderer&) = delete;

    // False when no GL context can be made current.
    bool Start();
    // Starts the sequence of star skies from `seed` (otherwise a fixed one).
    void SeedSky(std::uint32_t seed) { Environment->SeedSky(seed); }
    // The scene as it is now; a null image when no framebuffer of the size
    // can be made.
    QImage Draw();

private:
    QOpenGLContext Context;
    QOffscreenSurface Surface;
    bool Started = false;
    const CShownScene& Scene;
    QSize Size;
    CRenderCache Cache;
    std::unique_ptr<CEnvironmentRenderer> Environment;
};
