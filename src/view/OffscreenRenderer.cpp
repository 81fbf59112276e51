#include "view/OffscreenRenderer.h"

#include "doc/LiveScene.h"
#include "view/FrameCapture.h"
#include "view/QtGlyphRasterizer.h"

COffscreenRenderer::COffscreenRenderer(CLiveScene& scene, QSize size)
    : Environment(std::make_unique<CEnvironmentRenderer>(scene.EnvironmentSettings, scene.DrawingSettings,
                                                         scene.SimulationSettings, scene.Planets, scene.Simulation,
                                                         std::make_unique<CQtGlyphRasterizer>())),
      Frame{scene, Camera, Cache, size.width(), size.height(), Environment.get()}
{
    Camera.CameraOffset = scene.ViewSettings.ViewPosition;
}

COffscreenRenderer::~COffscreenRenderer()
{
    // The display lists and buffers belong to the context: free them while it is current.
    if (Started && Context.makeCurrent(&Surface)) {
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
    Started = Surface.isValid() && Context.makeCurrent(&Surface);
    return Started;
}

QImage COffscreenRenderer::Draw()
{
    if (!Started || !Context.makeCurrent(&Surface))
        return {};
    return CaptureFrame(Frame);
}
