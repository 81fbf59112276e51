#pragma once

#include "doc/DrawingSettings.h"
#include "render/TrailGeometry.h"
#include "sim/Planet.h"

// The trail of one planet from its position history, in the style of
// TrailType, optionally fading toward its far end. Runs after the planet
// pass's lit blocks, with no light but the frame's full ambient. TrailSize is
// in pixels of the screen, each pixelRatio device pixels. `scratch` holds the
// trail's vertices on their way to the GL (its capacity is reused).
void DrawTrail(const CPlanet& planet, const CDrawingSettings& drawing, double pixelRatio, CTrailVertices& scratch);
