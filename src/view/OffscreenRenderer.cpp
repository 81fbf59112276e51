/*
 * Start makes a private GL context current on an offscreen surface. Each Draw makes it current
 * again and captures one frame of the scene's planets from its saved view position, through this
 * renderer's own cache and environment renderer.
 */
#include "view/OffscreenRenderer.h"

#include "doc/ShownScene.h"
#include "view/FrameCapture.h"
#include "view/QtGlyphRasterizer.h"

COffscreenRenderer::COffscreenRenderer(const CShownScene& scene, QSize size)
    : Scene(scene), Size(size), Environment(std::make_unique<CEnvironmentRenderer>(std::make_unique<CQtGlyphRasterizer>()))
{
}

COffscreenRenderer::~COffscreenRenderer()
{
    // The display lists and buffers belong to the context: free them while it is current.
    if (Started && Context.makeCurrent(&Surface)) {
        // Freed before the members are destroyed, while their context is still current.
        Environment->ReleaseContextObjects();
        Cache.Release();
    }
}

bool COffscreenRenderer::Start()
{
    if (!Context.create())
        return false;
    Surface.setFormat(Context.format());
    Surface.create();
    // Draw and the destructor check Started, so after a failed Start both do nothing.
    Started = Surface.isValid() && Context.makeCurrent(&Surface);
    return Started;
}

QImage COffscreenRenderer::Draw()
{
    if (!Started || !Context.makeCurrent(&Surface))
        return {};
    const CFrameInputs frame{FrameSceneOf(Scene), Scene.ViewSettings.ViewPosition, Cache, Size.width(), Size.height(),
                             Environment.get()};
    return CaptureFrame(frame);
}
