#pragma once

#include "doc/DrawingSettings.h"
#include "doc/ViewSettings.h"
#include "render/geometry/PlanetPoints.h"
#include "render/gl/PlanetMeshes.h"
#include "render/gl/StreamVertexBuffer.h"
#include "sim/Planet.h"

#include <vector>

class CRenderCache;

// What the planets drawn as points keep from frame to frame in the GL
// context: the capacity of their array and the buffer the GL draws them from.
struct CPlanetPointCache {
    std::vector<CColoredVertex> Vertices;
    CStreamVertexBuffer Buffer;
};

// The planet pass: ordinary planets lit by the light-source planets and the
// ambient level, then the light-source planets lit only by a light at the
// eye; planets too small for a sphere as points of the colour their sphere
// would show, all at once; then the trails, their sizes scaled by the
// screen's pixel ratio.
void DrawPlanets(const CPlanetArray& planets, const CDrawingSettings& drawing, const CViewSettings& view,
                 const CVector3& eyePoint, CRenderCache& cache, double pixelRatio);

// Enables GL_LIGHT1 onwards for the light-source planets; returns them.
std::vector<CPointLight> SetupPlanetLights(const CPlanetArray& planets, const CDrawingSettings& drawing);

// The current transform and projection, to tell how large things appear.
CScreenScale CurrentScreenScale();

// Sphere and rings of one planet with its material, as finely tessellated as
// their size on the screen asks for, however small; nothing when they are
// wholly out of view. Inside a CMeshDrawing.
void DrawPlanet(const CPlanet& planet, const CDrawingSettings& drawing, bool selected, CPlanetMeshes& meshes,
                const CScreenScale& screen);
