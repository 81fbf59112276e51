#pragma once

#include "doc/DrawingSettings.h"
#include "doc/ViewSettings.h"
#include "sim/Planet.h"
#include "sim/Vector3.h"

#include <cstdint>

// The view's camera members: the mouse-controlled offset, the eye and target
// of the last frame, and the state of a mouse drag.
struct CCameraState {
    CVector3 CameraOffset, LookAtPoint, EyePoint; // zero at construction
    bool LeftDragging = false, RightDragging = false;
    std::int32_t CaptureCount = 0;
    std::int32_t LastMouseX = 0, LastMouseY = 0;
};

struct CCameraPose {
    CVector3 Eye;
    CVector3 Target;
};

// Where the eye sits and where it looks, in drawing units. A planet index that
// the chosen options use is corrected to 0 in `view` when it is negative or
// past the last planet; with no planets at all the missing planet stands at
// the origin.
CCameraPose ComputeCameraPose(CViewSettings& view, const CPlanetArray& planets,
                              const CDrawingSettings& drawing, const CVector3& cameraOffset);

// Multiplies the viewing transform (up +z) into the current matrix and records
// the pose in `camera`; the offset is copied back into view.ViewPosition so a
// saved scene keeps the last view.
void ApplyCamera(CCameraState& camera, CViewSettings& view, const CPlanetArray& planets,
                 const CDrawingSettings& drawing);

// Mouse handlers; they only change `camera`.
// True: the view should take the mouse capture.
bool CameraMouseDown(CCameraState& camera, bool leftButton, int x, int y);
// True: the view should release the mouse capture.
bool CameraMouseUp(CCameraState& camera, bool leftButton);
// Left drag turns CameraOffset, right drag stretches it. A client width or
// height of zero counts as no movement along that axis. True: redraw.
bool CameraMouseMove(CCameraState& camera, const CViewSettings& view, bool leftHeld, bool rightHeld,
                     int x, int y, int clientWidth, int clientHeight);

// The wheel zooms as the right button does: one notch forward (angleDelta
// +120, in eighths of a degree) shortens CameraOffset as a drag upwards by a
// fiftieth of the height would, a notch back lengthens it by the inverse.
// Acts, as a drag does, only while the mouse controls the eye or the target.
// True: redraw.
inline constexpr int WheelNotch = 120;
inline constexpr double WheelNotchZoom = 0.9;
bool CameraMouseWheel(CCameraState& camera, const CViewSettings& view, int angleDelta);
