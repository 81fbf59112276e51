#pragma once

#include "doc/DrawingSettings.h"
#include "render/gl/RenderCache.h"
#include "sim/Planet.h"

#include <vector>

// A planet being thrown, as the frame shows it while the user aims: the new
// planet where it starts, an arrow to where the drag has reached, and the
// path it will follow, all in the scene's lengths.
struct CThrowPreview {
    CPlanet Planet;
    CVector3 DragEnd;
    std::vector<CVector3> Path;
};

// Draws the preview into the frame after the planet pass: the planet lit as
// the others are, the arrow in the velocity arrows' colour, and the path as a
// dotted line in the planet's colour, its dots sized in screen pixels.
void DrawThrowPreview(const CThrowPreview& preview, const CPlanetArray& planets, const CDrawingSettings& drawing,
                      const CVector3& eyePoint, CRenderCache& cache, double pixelRatio);
