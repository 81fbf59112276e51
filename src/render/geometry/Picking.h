#pragma once

#include "doc/DrawingSettings.h"
#include "doc/ViewSettings.h"
#include "render/geometry/ViewProjection.h"
#include "sim/Planet.h"

#include <cstddef>
#include <optional>
#include <vector>

// A planet as the frame draws it, in drawing units.
struct CDrawnSphere {
    std::size_t Index;
    CVector3 Centre;
    double Radius;
};

// The planets the frame draws, with the radii it draws them at (the selected
// planet enlarged); the planet the eye sits in is not drawn. A planet too
// small to have a drawn radius still stands at its place, as a point.
std::vector<CDrawnSphere> DrawnSpheres(const CPlanetArray& planets, const CDrawingSettings& drawing,
                                       const CViewSettings& view);

// A planet drawn smaller than this many pixels across its radius is picked
// when the point falls this close to its centre, so that a dot can be hit.
inline constexpr double PickTolerancePixels = 3.0;

// The planet under the point (x, y) of the view, in pixels: of the spheres
// the ray through it meets, the nearest; a small planet drawn in front of
// that one and within the tolerance of the point wins over it, and of
// several such the one drawn closest to the point. Nothing when the point
// is on empty space.
std::optional<std::size_t> PickPlanet(const CViewProjection& view, const std::vector<CDrawnSphere>& spheres,
                                      double x, double y, double tolerancePixels = PickTolerancePixels);
