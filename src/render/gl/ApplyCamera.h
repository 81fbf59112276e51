#pragma once

#include "doc/DrawingSettings.h"
#include "doc/ViewSettings.h"
#include "render/geometry/CameraPose.h"
#include "sim/Planet.h"

// Multiplies the viewing transform (up +z) into the current matrix; returns
// the pose it looks from.
CCameraPose ApplyCamera(const CViewSettings& view, const CPlanetArray& planets, const CDrawingSettings& drawing,
                        const CVector3& cameraOffset);
