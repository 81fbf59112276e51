#pragma once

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
