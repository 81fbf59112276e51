// The view's picture as an image of any size, for export and recording.
#include "view/OrbivistaView.h"

#include "render/gl/FrameRenderer.h"
#include "view/FrameCapture.h"

QImage COrbivistaView::CaptureImage(int width, int height)
{
    // Without a context there is nothing to draw with.
    if (!isValid())
        return QImage();
    makeCurrent();
    CFrameInputs frame{Scene, Camera, RenderCache, width, height, &EnvironmentRenderer};
    const QImage image = CaptureFrame(frame);
    doneCurrent();
    return image;
}
