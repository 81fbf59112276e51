#pragma once

#include "doc/LiveScene.h"
#include "render/geometry/CameraState.h"
#include "render/gl/RenderCache.h"

class CEnvironmentRenderer;
struct CThrowPreview;

struct CFrameInputs {
    CLiveScene& Scene; // records, Planets
    CCameraState& Camera;
    CRenderCache& Cache; // of the context the frame is drawn in
    int Width; // client rectangle, device pixels
    int Height;
    // Planes, field, axes, stars and the status overlay; none drawn without it.
    CEnvironmentRenderer* Environment = nullptr;
    // Device pixels to each pixel of the user's screen (2 at a scale factor of
    // 2): text, line widths and point sizes are given in screen pixels.
    double PixelRatio = 1.0;
    // A planet being thrown, drawn over the scene; none without.
    const CThrowPreview* Throw = nullptr;
};

// One whole frame into the current context: projection, background, frame
// state, camera, environment, planets, overlay. Returns at once when a frame
// is already being drawn.
void RenderScene(CFrameInputs& frame);
bool IsFrameInProgress();

// The GL state every renderer of a frame relies on (depth test, blending,
// smoothing, lighting with full ambient light); RenderScene sets it up.
void SetFrameState();

// After the context exists: appends the two start-up warnings to the error log
// when due (software renderer, fewer than 24 depth bits).
void ReportContextFormat(int depthBits, bool softwareRenderer);

inline constexpr const char* GLInitFailureMessage = "Failed to properly initialize GL.   ";
