#pragma once

#include "sim/PairKernel.h"
#include "sim/PotentialKernel.h"
#include "sim/Vector3.h"

#include <cstddef>
#include <vector>

// Field lines of the scene's own gravity: the pull G m / r^p of every planet
// (p the distance exponent), none from a planet the point touches, as
// touching planets do not pull each other. Gravity only attracts, so a line
// comes in from far away and ends in a planet; it never runs from one planet
// to another.
//
// The lines start on a sphere far around the planets, evenly spaced over it.
// Far out the field is that of all the mass at one point, the same through
// every part of the sphere, so the lines share out among the planets as
// their pull does: under the inverse-square law the number of lines ending
// in a planet follows its mass.

// The field at p: the acceleration a massless planet of no radius would have there.
CVector3 GravityAt(const CPairBodies& bodies, const CPotentialLaw& law, const CVector3& p);

struct CGravityFieldLine {
    // From the far sphere to the first point inside the planet it ends in;
    // each step goes along the field at its start.
    std::vector<CVector3> Points;
    std::size_t Planet = 0;
    // The centre around which the lines started, and the sphere's radius.
    CVector3 Centre;
    double StartRadius = 0.0;
};

// The lines that end in a planet (a line that reaches no planet, as around a
// point where the pulls cancel, is left out). endRadii: the radius of each
// planet within which a line has arrived, in simulation units; a planet is
// also entered where it stops pulling.
inline constexpr int GravityFieldLineCount = 120;
std::vector<CGravityFieldLine> TraceGravityFieldLines(const CPairBodies& bodies, const CPotentialLaw& law,
                                                      const std::vector<double>& endRadii,
                                                      int lineCount = GravityFieldLineCount);
