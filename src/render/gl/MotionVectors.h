#pragma once

#include "doc/DrawingSettings.h"
#include "render/geometry/ArrowScales.h"
#include "render/gl/Arrow.h"
#include "sim/Material.h"
#include "sim/Planet.h"

// Arrow colours when the settings ask for the standard ones.
extern const CMaterial VelocityVectorColor;     // red
extern const CMaterial AccelerationVectorColor; // magenta

// The velocity and acceleration arrows of one planet, as the settings ask,
// their lengths multiplied by the frame's readable scales; none for a vector
// of (near) zero length. Runs in the planet pass under the eye light.
void DrawMotionVectors(const CPlanet& planet, const CDrawingSettings& drawing, const CArrowScales& scales,
                       CArrowMeshes& arrows);
