#pragma once

#include "doc/ViewSettings.h"
#include "render/geometry/CameraState.h"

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
