#pragma once

#include "doc/DrawingSettings.h"
#include "doc/EnvironmentSettings.h"
#include "render/geometry/FieldPicture.h"
#include "sim/Planet.h"
#include "sim/SimulationSettings.h"

// Draws the gravitational field around the planets in the style of
// FieldVisualizationType (any other value draws nothing): the designed
// pictures of unit sources, or the field lines and potential of the scene's
// own gravity. Made for one frame;
// the geometry comes from a cache that recomputes it only when the planets,
// the style or the distance scale have changed. Line widths and point sizes
// are in pixels of the screen, each pixelRatio device pixels.
class CFieldVisualizer
{
public:
    CFieldVisualizer(const CPlanetArray& planets, const CDrawingSettings& drawingSettings,
                     const CEnvironmentSettings& environmentSettings, const CSimulationSettings& simulationSettings,
                     double pixelRatio, CFieldPictureCache& cache);

    void Draw();

private:
    // Six lines leaving every planet, fading along their length.
    void DrawFieldLines(const CFieldPicture& picture) const;
    // Contours at five field strengths around every planet in the planes z = -3 .. 3.
    void DrawContours(const CFieldPicture& picture) const;
    void DrawPlaneContours(const std::vector<CFieldContour>& contours) const;
    // Unit segments toward the planets on a grid.
    void DrawFieldVectors(const CFieldPicture& picture) const;
    // Points on a grid, sized by the field strength.
    void DrawFieldPoints(const CFieldPicture& picture) const;

    const CPlanetArray& Planets;
    const CDrawingSettings& DrawingSettings;
    const CEnvironmentSettings& EnvironmentSettings;
    const CSimulationSettings& SimulationSettings;
    double PixelRatio;
    CFieldPictureCache& Cache;
};
