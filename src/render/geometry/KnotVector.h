#pragma once

#include <cstddef>
#include <vector>

// The clamped cubic knot vector of `count` knots shared by the spline trail
// and the spline solar plane: four zeros, interior knots in equal pairs evenly
// spaced in 0 .. 1, four ones. 14 knots give 0 0 0 0 .25 .25 .5 .5 .75 .75 1 1 1 1.
std::vector<float> MakeKnotVector(std::size_t count);
