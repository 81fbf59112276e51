#pragma once

#include "doc/DrawingSettings.h"
#include "render/geometry/TrailGeometry.h"
#include "render/gl/StreamVertexBuffer.h"
#include "sim/Planet.h"

// What trails keep from frame to frame in the GL context: the capacity of
// their arrays and the buffer the GL draws line and dot trails from.
struct CTrailCache {
    CTrailBatch Batch;
    CStreamVertexBuffer Buffer;
};

// The trails of the unlocked planets from their position histories, in the
// style of TrailType, optionally fading toward their far ends. Runs after the
// planet pass's lit blocks, with no light enabled but the scene's ambient
// light. TrailSize is in pixels of the screen, each pixelRatio device pixels.
// Afterwards the material of the last trail drawn stays current,
// with the alpha of its last point.
void DrawTrails(const CPlanetArray& planets, const CDrawingSettings& drawing, double pixelRatio, CTrailCache& cache);
