#pragma once

#include "doc/DrawingSettings.h"
#include "doc/EnvironmentSettings.h"
#include "sim/Planet.h"

#include <cstdint>

enum FieldVisualizationTypes : std::int32_t {
    FieldNone = 0,
    FieldLines = 1,
    FieldContours = 2,
    FieldVectors = 3,
    FieldPoints = 4,
};

// Draws the gravitational field around the planets in the style of
// FieldVisualizationType (any other value draws nothing). Made for one frame;
// nothing is kept between frames. Line widths and point sizes are in pixels
// of the screen, each pixelRatio device pixels.
class CFieldVisualizer
{
public:
    CFieldVisualizer(const CPlanetArray& planets, const CDrawingSettings& drawingSettings,
                     const CEnvironmentSettings& environmentSettings, double pixelRatio);

    void Draw();

    // Six lines leaving every planet, fading along their length.
    void DrawFieldLines();
    // Contours at five field strengths around every planet in the planes z = -3 .. 3.
    void DrawContours();
    void DrawPlaneContours(double z);
    // Unit segments toward the planets on a grid.
    void DrawFieldVectors();
    // Points on a grid, sized by the field strength.
    void DrawFieldPoints();

private:
    const CPlanetArray& Planets;
    const CDrawingSettings& DrawingSettings;
    const CEnvironmentSettings& EnvironmentSettings;
    double PixelRatio;
};
