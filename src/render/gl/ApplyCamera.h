#pragma once

#include "doc/DrawingSettings.h"
#include "doc/ViewSettings.h"
#include "render/geometry/CameraState.h"
#include "sim/Planet.h"

// Multiplies the viewing transform (up +z) into the current matrix and records
// the pose in `camera`; the offset is copied back into view.ViewPosition so a
// saved scene keeps the last view.
void ApplyCamera(CCameraState& camera, CViewSettings& view, const CPlanetArray& planets,
                 const CDrawingSettings& drawing);
