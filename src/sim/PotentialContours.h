#pragma once

#include "sim/PairKernel.h"
#include "sim/PotentialKernel.h"
#include "sim/Vector3.h"

#include <vector>

// Equipotential lines of the scene's potential (the diagnostics' law and
// touch test, per unit mass) in a plane through the origin, over a square
// that holds the planets. Wells are measured by their depth: below zero for
// laws whose potential vanishes far away (exponents above 1), below the
// highest value in the square otherwise. The levels are spaced evenly in the
// logarithm of the depth, so that the small well of a light planet shows
// beside the deep one of a heavy planet; the shallowest level is deeper than
// anywhere on the square's sides, so every contour closes inside the square;
// the deepest level keeps a few grid cells away from the planets, where the
// square grid still draws round wells. The square holds the planets' places in the plane with a margin,
// and a lone planet five times its radius. Inside a planet the potential is
// taken as at its surface (where the planet hides it), so the contours do
// not crowd at its edge.
struct CContourLine {
    std::vector<CVector3> Points; // closed lines end where they start
    // Its level's place among the levels: 0 the shallowest, 1 the deepest.
    double Depth = 0.0;
};

struct CPotentialContours {
    std::vector<CContourLine> Lines;
    // The depths of the levels, shallowest first.
    std::vector<double> Levels;
};

inline constexpr int PotentialGridCells = 128;
inline constexpr int PotentialLevels = 30;

// normal: the plane's normal (the z axis when it has no direction);
// endRadii: the radius of each planet in simulation units.
CPotentialContours ComputePotentialContours(const CPairBodies& bodies, const CPotentialLaw& law,
                                            const std::vector<double>& endRadii, const CVector3& normal,
                                            int cells = PotentialGridCells);
