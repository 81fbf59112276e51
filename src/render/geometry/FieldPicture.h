#pragma once

#include "doc/DrawingSettings.h"
#include "doc/EnvironmentSettings.h"
#include "sim/Planet.h"
#include "sim/PotentialKernel.h"
#include "sim/SimulationSettings.h"
#include "sim/Vector3.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

enum FieldVisualizationTypes : std::int32_t {
    FieldNone = 0,
    FieldLines = 1,
    FieldContours = 2,
    FieldVectors = 3,
    FieldPoints = 4,
    // The scene's own gravity: its field lines, and its potential's contours.
    FieldGravityLines = 5,
    FieldPotential = 6,
};

// A contour the picture tries: around which source, at which level, and its
// vertices (x, y, z in drawing units), none when the seed could not be
// snapped to the level.
struct CFieldContour {
    std::size_t Source;
    double Level;
    std::vector<float> Vertices;
};

// The field lines, all in one array: each line's vertices, x, y, z, from
// Firsts[i], Counts[i] of them; and each vertex's colour, the field colour
// with the line's fade, which starts each line from the alpha the line
// before it ended with.
struct CFieldLines {
    std::vector<float> Vertices;
    std::vector<float> Colors; // r, g, b, a of each vertex
    std::vector<int> Firsts;
    std::vector<int> Counts;
};

// The geometry of the field picture in one style, in drawing units and
// single precision, as the GL receives it.
struct CFieldPicture {
    CFieldLines Lines;
    // The lines of the scene's gravity, fading in from far out, and the
    // contours of its potential, coloured by the depth of their level.
    CFieldLines GravityLines;
    CFieldLines PotentialLines;
    std::vector<std::vector<CFieldContour>> PlaneContours; // each plane's, in drawing order
    std::vector<float> Segments;                           // vectors style: two vertices each
    std::vector<float> Points;                             // points style: x, y, z of each grid point
    std::vector<double> PointSizes;                        // and its size in pixels of the screen
};

// The colour of the field picture: opaque blue.
inline constexpr std::array<float, 4> FieldColorRgba{0.0f, 0.0f, 1.0f, 1.0f};
// The lines of the scene's gravity: a light blue that shows on either background.
inline constexpr std::array<float, 3> GravityLineRgb{0.35f, 0.6f, 1.0f};

// The colour of a contour by the depth of its level, from 0 (shallowest,
// blue) through cyan and yellow to 1 (deepest, red).
std::array<float, 3> DepthColor(double depthShare);

// What a field picture is drawn from, in simulation units. The first styles
// use only the positions, each a unit source; the scene's own gravity needs
// the masses, the law with its touch test, the radii the touch test compares
// and those the planets are drawn with, and the plane of the first solar
// plane.
struct CFieldScene {
    std::vector<CVector3> Positions;
    std::vector<double> Masses;
    std::vector<double> TouchRadii;
    std::vector<double> DrawnRadii;
    CPotentialLaw Law;
    CVector3 PlaneNormal{0.0, 0.0, 1.0};

    // Bit for bit, so that a scene of absurd (NaN) values is still recognised.
    bool operator==(const CFieldScene& other) const;
};

// A scene of unit sources only.
CFieldScene SourcesScene(const std::vector<CVector3>& sources);
CFieldScene MakeFieldScene(const CPlanetArray& planets, const CDrawingSettings& drawingSettings,
                           const CSimulationSettings& simulationSettings,
                           const CEnvironmentSettings& environmentSettings);

// The picture of `style` for the scene, drawn at distance scale `scale`;
// empty for a style that draws nothing.
CFieldPicture ComputeFieldPicture(std::int32_t style, const CFieldScene& scene, double scale);

// The picture of the last arrangement asked for, computed again only when
// the style, the scene or the scale has changed: a still scene (a paused
// simulation, a turning camera) draws its field without recomputing it.
class CFieldPictureCache
{
public:
    const CFieldPicture& PictureFor(std::int32_t style, const CFieldScene& scene, double scale);

private:
    struct CArrangement {
        std::int32_t Style;
        CFieldScene Scene;
        double Scale;
        bool operator==(const CArrangement& other) const;
    };
    std::optional<CArrangement> Arrangement;
    CFieldPicture Picture;
};
