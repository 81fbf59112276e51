#pragma once

#include "sim/Vector3.h"

#include <array>
#include <cstddef>
#include <vector>

// RGBA colours, one per control point of a curve.
using CColorArray = std::vector<std::array<double, 4>>;

// A cubic NURBS curve through the control points, sampled every 25 pixels of
// its path, optionally with a colour curve over the same knots (its colours
// become the current colour, which lit lines do not show). Nothing is drawn
// with fewer control points than the curve's order (4), or with a colour
// count that differs from the point count. GLU samples and evaluates the
// curve itself, the same samples the GL's evaluators would compute to within
// single-precision rounding, and the GL draws them in one call.
void DrawNurbsCurve(const std::vector<CVector3>& points, const CColorArray& colors, bool useColors);

// A cubic NURBS surface over a grid of rows of `rowLength` points, drawn as
// patch outlines through the GL's evaluators; nothing with fewer than 4 rows
// or 4 points a row.
void DrawNurbsSurface(const std::vector<CVector3>& grid, std::size_t rowLength);
