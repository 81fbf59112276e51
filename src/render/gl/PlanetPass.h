#pragma once

#include "doc/DrawingSettings.h"
#include "doc/ViewSettings.h"
#include "render/gl/PlanetMeshes.h"
#include "render/gl/RenderCache.h"
#include "sim/Planet.h"

// The planet pass: ordinary planets lit by the light-source planets and the
// ambient level, then the light-source planets lit only by a light at the eye;
// then the trails, their sizes scaled by the screen's pixel ratio.
void DrawPlanets(const CPlanetArray& planets, const CDrawingSettings& drawing, const CViewSettings& view,
                 const CVector3& eyePoint, CRenderCache& cache, double pixelRatio);

// Enables GL_LIGHT1 onwards for the light-source planets; returns their number.
int SetupPlanetLights(const CPlanetArray& planets, const CDrawingSettings& drawing);

// The current transform and projection, to tell how large things appear.
CScreenScale CurrentScreenScale();

// Sphere and rings of one planet with its material, as finely tessellated as
// their size on the screen asks for; nothing when they are wholly out of
// view. Inside a CMeshDrawing.
void DrawPlanet(const CPlanet& planet, const CDrawingSettings& drawing, bool selected, CPlanetMeshes& meshes,
                const CScreenScale& screen);
