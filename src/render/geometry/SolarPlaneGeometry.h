#pragma once

#include "doc/EnvironmentSettings.h"
#include "render/geometry/QuadricMesh.h"
#include "sim/Planet.h"
#include "sim/Vector3.h"

#include <vector>

// How a solar plane is drawn.
enum class CPlaneDrawing {
    Hidden,
    FlatDisk,     // a GLU line disk
    QuadGrid,     // quad strips between the grid's rows, as lines
    NurbsSurface, // a warped grid as a cubic NURBS surface
};
CPlaneDrawing PlaneDrawingOf(const CSolarPlane& plane);

// The grid has Rows + 1 rows of Columns + 1 points. A disk has Resolution
// rays (at least 3) of 0.4 x Resolution divisions (at least 1), the last ray
// repeating the first; a square Resolution divisions per side (at least 1).
// A scene file can ask for any resolution, 1e12 even, which no memory holds;
// beyond the Environment page's own maximum a single frame already takes
// seconds, so a larger resolution draws as that maximum. NaN counts as none.
inline constexpr int MaxPlaneResolution = 100;
struct CPlaneGridSize {
    int Rows;    // A
    int Columns; // B
    std::size_t PointCount() const;
};
CPlaneGridSize PlaneGridSize(const CSolarPlane& plane);

// Radius of a disk: Size within 0 .. 100 (NaN as 0).
double DiskRadius(double size);

// The unwarped grid, row after row, in the plane through the origin whose
// normal is plane.Normal. A square spans -0.7 .. 0.7 x Size each way.
std::vector<CVector3> FlatPlaneGrid(const CSolarPlane& plane);

// The normal curve of width `localization` at distance d; no warp at all for
// a width that is not positive (0 would divide by zero).
double WarpNormalCurve(double d, double localization);

// The grid warped by the planets at distance scale s: out of the plane into
// wells along -Normal weighted by mass, or within the plane toward the
// planets weighted by radius, never past the nearest one. Distances are
// measured on the flat grid.
std::vector<CVector3> WarpPlaneGrid(const CSolarPlane& plane, const std::vector<CVector3>& flat,
                                    const CPlanetArray& planets, double scale);

// The grid as it is drawn: one quad strip between each pair of neighbouring
// rows, in single precision, without normals.
CMesh PlaneQuadStrips(const std::vector<CVector3>& grid, const CPlaneGridSize& size);

// Everything a plane's picture depends on, as numbers to compare bit for bit:
// its settings, and for a warped plane the distance scale and the position,
// mass and radius of every planet. An unchanged key, an unchanged picture.
std::vector<double> PlanePictureKey(const CSolarPlane& plane, const CPlanetArray& planets, double scale);
