#pragma once

#include "sim/PairKernel.h"
#include "sim/Vector3.h"

#include <vector>

// The force law as the potential needs it, with the engine's touch test:
// planets touch when DistanceScale x distance < RadiusSumScale x (the sum of
// their touch radii).
struct CPotentialLaw
{
    double G = 1.0;
    double Exponent = 2.0;
    double DistanceScale = 1.0;
    double RadiusSumScale = 1.0;
};

// The potential energy of the law whose force is G mi mj / r^p, summed over
// every unordered pair once: -G mi mj / ((p-1) r^(p-1)) for p != 1 and
// G mi mj ln r for p = 1. Pairs that exert no force on each other (touching
// or coincident planets) contribute nothing either. The pairs are summed in
// one fixed order, so the result does not change from call to call.
double PotentialEnergy(const CPairBodies& bodies, const CPotentialLaw& law);

// The potential per unit mass at each point: the pair terms of a massless
// planet of no radius there with every planet, under the same law and touch
// test (planets it touches add nothing).
void PotentialAtPoints(const CPairBodies& bodies, const CPotentialLaw& law, const std::vector<CVector3>& points,
                       std::vector<double>& potentials);
